#pragma once
// The Ok / Cancel row that most dialogs end with.
#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace zd {

struct Knoppenrij {
    QHBoxLayout* rij = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

enum class Volgorde { OkEerst, CancelEerst };

// Right-aligned "&Ok" and "&Cancel" buttons (named "okbtn" and `cancelNaam`),
// Ok the default button. Cancel rejects the dialog; Ok accepts it unless
// `okAccepteert` is false (the caller then connects its own handler).
Knoppenrij knoppenrij(QDialog* dialoog, Volgorde volgorde, bool okAccepteert = true,
                      const QString& okTekst = QStringLiteral("&Ok"), const char* cancelNaam = "cancelbtn");

} // namespace zd
