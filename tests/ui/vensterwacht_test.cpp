#include "ui/vensterwacht.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <gtest/gtest.h>

namespace zd {
namespace {

TEST(Vensterwacht, DialogsOpenWideEnoughForTheirTitleAndOnTheScreen)
{
    Vensterwacht wacht;
    const QRect scherm = QGuiApplication::primaryScreen()->availableGeometry();
    auto open = [](QDialog& d, QPoint waar) {
        d.setWindowTitle(QStringLiteral("Weergave van de tekening op het scherm, met een lange titel"));
        d.resize(120, 80);
        d.move(waar);
        d.show();
        QCoreApplication::processEvents();
    };
    // Placed with its title bar above and left of the screen: moved on.
    QDialog boven;
    open(boven, scherm.topLeft() - QPoint(30, 40));
    EXPECT_GE(boven.width(), titelbreedte(boven));
    EXPECT_GT(titelbreedte(boven), 120);
    EXPECT_EQ(boven.frameGeometry().topLeft(), scherm.topLeft());
    // Off the right edge: it comes back whole.
    QDialog rechts;
    open(rechts, QPoint(scherm.right() - 10, scherm.top() + 50));
    EXPECT_LE(rechts.frameGeometry().right(), scherm.right());
    EXPECT_EQ(rechts.frameGeometry().top(), scherm.top() + 50);
    // A dialog placed well is left where it is.
    QDialog goed;
    open(goed, scherm.topLeft() + QPoint(20, 30));
    EXPECT_EQ(goed.frameGeometry().topLeft(), scherm.topLeft() + QPoint(20, 30));
}

// A message box sizes itself as it shows, for Qt's own idea of a title bar:
// a short text left its title cut off in the window manager's.
TEST(Vensterwacht, MessageBoxesToo)
{
    Vensterwacht wacht;
    QMessageBox box(QMessageBox::Information, QStringLiteral("Informatie"),
                    QStringLiteral("Zoekwoord\nRaster\nniet gevonden."), QMessageBox::Ok);
    box.show();
    QCoreApplication::processEvents();
    EXPECT_GE(box.width(), titelbreedte(box));
    EXPECT_GE(box.minimumWidth(), titelbreedte(box));
}

TEST(Vensterwacht, OnlyWhileInstalled)
{
    QDialog d;
    d.setWindowTitle(QStringLiteral("Een titel die niet in honderd pixels past, hoe dan ook"));
    {
        Vensterwacht wacht;
    }
    d.resize(100, 80);
    d.show();
    EXPECT_EQ(d.width(), 100);
}

} // namespace
} // namespace zd
