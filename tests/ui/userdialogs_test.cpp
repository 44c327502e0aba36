#include "ui/userdialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace zd {
namespace {

// What a modal dialog's window flags were while it was open.
Qt::WindowFlags vlaggenTijdensOpen(QtUserDialogs& ui, QDialog& dlg)
{
    Qt::WindowFlags tijdens;
    QTimer::singleShot(0, &dlg, [&] {
        tijdens = dlg.windowFlags();
        dlg.reject();
    });
    EXPECT_EQ(ui.exec(dlg), QDialog::Rejected);
    return tijdens;
}

// The table windows stay on top of the main window, at the same corner of
// the screen as the dialogs: a dialog opened meanwhile must not end up
// beneath one of them, where nobody can reach its buttons.
TEST(QtUserDialogs, ADialogStaysAboveATableWindowThatStaysOnTop)
{
    QWidget hoofdvenster;
    hoofdvenster.show();
    QtUserDialogs ui(&hoofdvenster);
    QDialog dlg(&hoofdvenster);

    EXPECT_FALSE(vlaggenTijdensOpen(ui, dlg) & Qt::WindowStaysOnTopHint) << "no table window open";

    QDialog tabel(&hoofdvenster, Qt::Dialog | Qt::WindowStaysOnTopHint);
    tabel.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(vlaggenTijdensOpen(ui, dlg) & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowStaysOnTopHint) << "only while it is open";

    tabel.hide();
    EXPECT_FALSE(vlaggenTijdensOpen(ui, dlg) & Qt::WindowStaysOnTopHint);
}

// The pages are printed whole (drawing, then the report's tables): the
// dialog does not offer a page range that the printing would ignore, and
// it still offers the report.
TEST(QtUserDialogs, PrintDialogOffersTheReportAndNoPageRange)
{
    QtUserDialogs ui;
    QPrinter printer;
    bool gezien = false, bereik = true;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dlg);
        gezien = true;
        bereik = dlg->testOption(QAbstractPrintDialog::PrintPageRange);
        dlg->reject();
    });
    PrintOptie optie{QStringLiteral("Ook het rapport afdrukken"), true};
    EXPECT_FALSE(ui.printDialog(printer, &optie));
    EXPECT_TRUE(gezien);
    EXPECT_FALSE(bereik);
    EXPECT_TRUE(optie.aan);
}

} // namespace
} // namespace zd
