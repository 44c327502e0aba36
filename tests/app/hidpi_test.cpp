// The main window on a screen of device pixel ratio 2: the drawing's backing
// picture has the screen's pixels, clicks still land in drawing units, and
// the XOR selection rectangle restores the picture exactly.
#include "app/paintbox.h"
#include "app/tform1.h"
#include "support/truss.h"
#include "view/render.h"
#include "view/transform.h"
#include "window_fixture.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zd;

namespace {

class HogeDichtheid : public zd::test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        start();
        ASSERT_EQ(form->PaintBox1->devicePixelRatioF(), 2.0);
    }
};

} // namespace

TEST_F(HogeDichtheid, PictureHasTheScreensPixelsAndEqualsTheRenderer)
{
    m() = zd::test::truss({{100, 100}, {300, 100}, {200, 250}}, {{1, 2}, {2, 3}, {1, 3}});
    v().toonkrachten = true;
    v().karaktergrootte = 5;
    form->herteken();
    const QImage& beeld = form->PaintBox1->picture();
    EXPECT_EQ(beeld.size(), QSize(1600, 1000));
    EXPECT_EQ(beeld.devicePixelRatio(), 2.0);
    QImage verwacht(1600, 1000, QImage::Format_RGB32);
    verwacht.setDevicePixelRatio(2);
    verwacht.fill(Qt::white);
    {
        QPainter p(&verwacht);
        PaintBox1Paint(p, m(), v(), QLocale().decimalPoint().at(0));
    }
    EXPECT_EQ(beeld, verwacht);

    // What reaches the screen is that picture, pixel for pixel.
    const QImage getoond = form->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(getoond.size(), QSize(1600, 1000));
    EXPECT_EQ(getoond.pixel(2 * 150, 2 * 399), beeld.pixel(2 * 150, 2 * 399));
    EXPECT_EQ(QColor(getoond.pixel(2 * 150, 2 * 399)), kleur::limoen);
}

TEST_F(HogeDichtheid, ClicksAndTheSelectionRectangleWorkInLogicalPixels)
{
    form->PaintBox1MouseDown(Qt::LeftButton, Qt::AltModifier, Qt::LeftButton, 120, 499 - 80);
    ASSERT_EQ(m().aantalknopen, 1);
    EXPECT_EQ(m().knoop[1], (Knoop{120, 80}));
    const QImage voor = form->PaintBox1->picture().copy();
    form->PaintBox1MouseDown(Qt::LeftButton, Qt::NoModifier, Qt::LeftButton, 50, 50);
    form->PaintBox1MouseMove(Qt::NoModifier, Qt::LeftButton, 300, 450);
    EXPECT_NE(form->PaintBox1->picture(), voor);
    form->PaintBox1MouseMove(Qt::NoModifier, Qt::LeftButton, 311, 461);
    form->PaintBox1->xorRectangle(50, 50, 311, 461);
    EXPECT_EQ(form->PaintBox1->picture(), voor);
    form->PaintBox1->xorRectangle(50, 50, 311, 461);           // back as the release expects it
    form->PaintBox1MouseUp(Qt::LeftButton, Qt::NoModifier, Qt::NoButton, 311, 461);
    EXPECT_EQ(m().geselecteerd[1], 1);
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QLocale::setDefault(QLocale::c());
    // Settings (the recent files) of the run's own, not the user's.
    QTemporaryDir instellingen;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, instellingen.path());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
