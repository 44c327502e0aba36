#pragma once
// Qt's own texts in Dutch: the buttons of message boxes ("Ja", "Nee"), file
// dialogs ("Openen", "Opslaan", "Annuleren"), the print dialog and preview.
class QCoreApplication;

namespace zd {

// Installs Qt's Dutch translation (qtbase_nl.qm from Qt's translations
// folder) whatever the system's language; false when it is not there.
bool laadQtVertaling(QCoreApplication& app);

} // namespace zd
