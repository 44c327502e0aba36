#include "ui/vensterwacht.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace zd {
namespace {

TEST(Vensterwacht, DialogsOpenWideEnoughForTheirTitleAndStayOnTheScreen)
{
    Vensterwacht wacht;
    QDialog d;
    d.setWindowTitle(QStringLiteral("Weergave van de tekening op het scherm, met een lange titel"));
    d.resize(120, 80);
    d.show();
    EXPECT_GE(d.width(), titelbreedte(d));
    EXPECT_GT(titelbreedte(d), 120);

    // Placed with its title bar above or left of the screen: moved back.
    const QRect scherm = d.screen()->availableGeometry();
    d.move(scherm.left() - 30, scherm.top() - 40);
    EXPECT_EQ(d.frameGeometry().topLeft(), scherm.topLeft());
    // Off the right edge: the title bar comes back on.
    d.move(scherm.right() - 10, scherm.top() + 50);
    EXPECT_LE(d.frameGeometry().right(), scherm.right());
    EXPECT_EQ(d.frameGeometry().top(), scherm.top() + 50);

    // A dialog placed well is left where it is.
    d.move(scherm.left() + 20, scherm.top() + 30);
    EXPECT_EQ(d.frameGeometry().topLeft(), scherm.topLeft() + QPoint(20, 30));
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
