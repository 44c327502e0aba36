#include "ui/userdialogs.h"

#include <QCoreApplication>
#include <QDialog>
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

} // namespace
} // namespace zd
