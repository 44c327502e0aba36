// The main window's "Recent geopende bestanden": the last five files opened
// or saved. An entry opens its file through Open, like the command line.
#include "app/tform1.h"

#include "desktop/recent.h"
#include "tables/tabeldlgs.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace zd {

void TForm1::maakRecentMenu(QMenu* bestand)
{
    recentMenu_ = bestand->addMenu(QStringLiteral("Recent geopende bestanden"));
    recentMenu_->setObjectName(QStringLiteral("Recent1"));
    // Filled when it opens, so that it shows what another run of the
    // program has added meanwhile.
    connect(recentMenu_, &QMenu::aboutToShow, this, &TForm1::vulRecentMenu);
    vulRecentMenu();
}

void TForm1::vulRecentMenu()
{
    recentMenu_->clear();
    const QStringList lijst = RecenteBestanden().lijst();
    int n = 0;
    for (const QString& pad : lijst) {
        ++n;
        QString naam = QFileInfo(pad).fileName();
        naam.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* a = recentMenu_->addAction(QStringLiteral("&%1  %2").arg(n).arg(naam));
        a->setObjectName(QStringLiteral("Recent%1").arg(n));
        a->setToolTip(QDir::toNativeSeparators(pad));
        a->setStatusTip(QDir::toNativeSeparators(pad));
        connect(a, &QAction::triggered, this, [this, pad] { openRecent(pad); });
    }
    if (lijst.isEmpty())
        recentMenu_->addAction(QStringLiteral("(geen)"))->setEnabled(false);
    recentMenu_->setToolTipsVisible(true);
}

void TForm1::openRecent(const QString& pad)
{
    if (!QFileInfo(pad).isFile()) {
        RecenteBestanden().verwijder(pad);
        vulRecentMenu();
        ui_.warning(QStringLiteral("Het bestand \"%1\" bestaat niet meer.\nHet is uit de lijst van recent geopende bestanden verwijderd.")
                        .arg(QDir::toNativeSeparators(pad)));
        return;
    }
    voorgekozen_ = pad;
    Open1Click();
}

void TForm1::onthoudRecent(const QString& pad)
{
    RecenteBestanden().voegToe(pad);
    vulRecentMenu();
}

void TForm1::koppelTabellen()
{
    for (TabelDlg* t : std::initializer_list<TabelDlg*>{knoopdlg_.get(), staaftabeldlg_.get(), lasttabeldlg_.get()})
        t->koppel(ui_, [this] { return bestandsnaam_; });
}

} // namespace zd
