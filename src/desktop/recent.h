#pragma once
// "Recent geopende bestanden": the last files opened or saved, newest first,
// kept between runs with QSettings.
#include <QStringList>

namespace zd {

class RecenteBestanden {
public:
    static constexpr int kAantal = 5;

    QStringList lijst() const;
    // Puts the file (as an absolute path) in front.
    void voegToe(const QString& pad);
    void verwijder(const QString& pad);

    // `pad` in front of `lijst`, once, and no more than kAantal names.
    static QStringList metVooraan(QStringList lijst, const QString& pad);
};

} // namespace zd
