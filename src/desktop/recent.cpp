/*
 * Keeps the recent-files list in QSettings under one key. Every call opens the settings anew,
 * reads the stored list, trims it and writes it back.
 */
#include "desktop/recent.h"

#include <QFileInfo>
#include <QSettings>

namespace zd {

namespace {
const QString kSleutel = QStringLiteral("recent/bestanden");

QSettings instellingen()
{
    return QSettings(QStringLiteral("zavadidar"), QStringLiteral("zavadidar"));
}
} // namespace

QStringList RecenteBestanden::metVooraan(QStringList lijst, const QString& pad)
{
    // Removing before prepending keeps a path once: {"a","b"} with "b" gives {"b","a"}. A sixth
    // name drops the oldest.
    lijst.removeAll(pad);
    lijst.prepend(pad);
    while (lijst.size() > kAantal)
        lijst.removeLast();
    return lijst;
}

QStringList RecenteBestanden::lijst() const
{
    QStringList l = instellingen().value(kSleutel).toStringList();
    // Empty entries in the stored list are dropped before trimming to kAantal.
    l.removeAll(QString());
    while (l.size() > kAantal)
        l.removeLast();
    return l;
}

void RecenteBestanden::voegToe(const QString& pad)
{
    instellingen().setValue(kSleutel, metVooraan(lijst(), QFileInfo(pad).absoluteFilePath()));
}

void RecenteBestanden::verwijder(const QString& pad)
{
    // The path is compared as given, not made absolute as in voegToe.
    QStringList l = lijst();
    l.removeAll(pad);
    instellingen().setValue(kSleutel, l);
}

} // namespace zd
