#include "auxiliary/plaatjedlg.h"
#include "support/scripteddialogs.h"
#include "support/truss.h"

#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace zd {
namespace {

using test::Asked;

bool rgb(const QImage& img, int x, int y, int r, int g, int b)
{
    const QRgb c = img.pixel(x, y);
    return qRed(c) == r && qGreen(c) == g && qBlue(c) == b;
}

struct PlaatjeFixture : ::testing::Test {
    Model m = test::truss({{100, 450}});   // pixel (100, 50) with H = 500
    ViewState v;
    EditState e;
    test::ScriptedDialogs ui;
    int backups = 0;
    QPoint druk{-1, -1};
    Tplaatjedlg dlg{m, v, e, ui, PlaatjeHooks{[this] { ++backups; }, [this](int x, int y) { druk = {x, y}; }}};
    QTemporaryDir dir;

    PlaatjeFixture() { v.tekenhoogte = 500; }

    // Opens the window as the main window does; the script runs while it is shown.
    void open(std::optional<QString> bestand, std::function<void()> script)
    {
        ui.answer(bestand);
        ui.onDialog([&](QDialog&) { script(); return int(QDialog::Rejected); });
        ui.exec(dlg);
    }
    const QImage& beeld() const { return dlg.Image1()->surface(); }
};

TEST_F(PlaatjeFixture, PictureIsStretchedToTheWindowWidth)
{
    // 400 x 300: left half red, right half blue, the lowest quarter green.
    QImage img(400, 300, QImage::Format_RGB32);
    img.fill(Qt::blue);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            img.setPixel(x, y, y >= 225 ? qRgb(0, 255, 0) : x < 200 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    const QString naam = dir.filePath(QStringLiteral("brug.BMP"));
    ASSERT_TRUE(img.save(naam, "BMP"));

    open(naam, [&] {
        // Maximised on the offscreen screen, 800 pixels wide.
        ASSERT_EQ(dlg.screen()->availableGeometry().width(), 800);
        EXPECT_EQ(dlg.plaatjebreedte(), 800);
        EXPECT_EQ(dlg.plaatjehoogte(), 600);
        EXPECT_TRUE(rgb(beeld(), 380, 200, 255, 0, 0));
        EXPECT_TRUE(rgb(beeld(), 420, 200, 0, 0, 255));
        EXPECT_TRUE(rgb(beeld(), 780, 460, 0, 255, 0));
        EXPECT_TRUE(rgb(beeld(), 780, 440, 0, 0, 255));
    });
    ASSERT_EQ(ui.of(Asked::OpenFile).size(), 1u);
    EXPECT_EQ(ui.of(Asked::OpenFile)[0].text, QStringLiteral("plaatje (*.BMP *.bmp)"));
    EXPECT_TRUE(ui.of(Asked::Error).empty());
}

TEST_F(PlaatjeFixture, CancelMarksTheNodesOnABlankImageAndClicksEditTheModel)
{
    open(std::nullopt, [&] {
        // White XOR cyan is red: the cross arms reach 12 pixels out.
        EXPECT_TRUE(rgb(beeld(), 100, 38, 255, 0, 0));
        EXPECT_TRUE(rgb(beeld(), 112, 50, 255, 0, 0));
        EXPECT_TRUE(rgb(beeld(), 100, 37, 255, 255, 255));
        EXPECT_TRUE(rgb(beeld(), 60, 60, 255, 255, 255));
        EXPECT_EQ(dlg.Image1()->cursor().shape(), Qt::CrossCursor);

        QTest::mouseClick(dlg.Image1(), Qt::LeftButton, {}, QPoint(200, 100));
        EXPECT_EQ(druk, QPoint(200, 100));
        ASSERT_EQ(m.aantalknopen, 2);
        EXPECT_EQ(m.knoop[2].x, 200.0);
        EXPECT_EQ(m.knoop[2].y, 400.0);
        EXPECT_EQ(backups, 1);
        EXPECT_TRUE(rgb(beeld(), 200, 90, 255, 0, 0));

        // A second click on the mark makes nothing.
        QTest::mouseClick(dlg.Image1(), Qt::LeftButton, {}, QPoint(203, 97));
        EXPECT_EQ(m.aantalknopen, 2);

        // A right click 4 pixels off removes node 1 and its mark.
        QTest::mouseClick(dlg.Image1(), Qt::RightButton, {}, QPoint(96, 54));
        EXPECT_EQ(druk, QPoint(96, 54));
        ASSERT_EQ(m.aantalknopen, 1);
        EXPECT_EQ(m.knoop[1].x, 200.0);
        EXPECT_TRUE(rgb(beeld(), 100, 38, 255, 255, 255));
        EXPECT_TRUE(rgb(beeld(), 200, 90, 255, 0, 0));
        EXPECT_EQ(backups, 2);                     // the removal is a step of its own
    });
    EXPECT_TRUE(ui.of(Asked::Warning).empty());
    EXPECT_EQ(dlg.Image1()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(PlaatjeFixture, RefusalsAreReported)
{
    const QString naam = dir.filePath(QStringLiteral("kapot.BMP"));
    QFile f(naam);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("BM geen plaatje");
    f.close();
    test::addBar(m, 1, test::addNode(m, 300, 300));

    open(naam, [&] {
        ASSERT_EQ(ui.of(Asked::Error).size(), 1u);
        EXPECT_TRUE(ui.of(Asked::Error)[0].text.contains(naam));
        // No crosses after a failed load.
        EXPECT_TRUE(rgb(beeld(), 100, 38, 255, 255, 255));

        // A node carrying a bar stays.
        QTest::mouseClick(dlg.Image1(), Qt::RightButton, {}, QPoint(100, 50));
        EXPECT_EQ(m.aantalknopen, 2);
        ASSERT_EQ(ui.of(Asked::Warning).size(), 1u);
    });
}

// A pipe nobody writes to would keep the window waiting for ever; a device
// has no end. Neither is read.
TEST_F(PlaatjeFixture, OnlyRegularFilesAreRead)
{
    const QString pijp = dir.filePath(QStringLiteral("pijp.bmp"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pijp).constData(), 0600), 0);
    for (const QString& naam : {pijp, QStringLiteral("/dev/zero")}) {
        ui.asked.clear();
        open(naam, [&] {
            ASSERT_EQ(ui.of(Asked::Error).size(), 1u);
            EXPECT_TRUE(ui.of(Asked::Error)[0].text.contains(QStringLiteral("geen gewoon bestand")))
                << ui.of(Asked::Error)[0].text.toStdString();
        });
    }
}

TEST_F(PlaatjeFixture, BlackAndWhiteTreatsTheTopHundredAndOneRows)
{
    open(std::nullopt, [&] {
        QImage& s = dlg.Image1()->surface();
        const QRgb donker = qRgb(0x9F, 0x72, 0xC0), licht = qRgb(0xA0, 0x72, 0xC0);
        s.setPixel(300, 100, donker);
        s.setPixel(301, 100, licht);
        s.setPixel(300, 101, donker);
        dlg.scherper1Click();
        EXPECT_TRUE(rgb(s, 300, 100, 0, 0, 0));
        EXPECT_TRUE(rgb(s, 301, 100, 255, 255, 255));
        EXPECT_EQ(s.pixel(300, 101), donker);
        // The cross mark (red on white) is dark enough to turn black.
        EXPECT_TRUE(rgb(s, 100, 38, 0, 0, 0));
    });
}

TEST_F(PlaatjeFixture, NodesFarOffThePictureDrawNothingOnIt)
{
    // Pixels just inside 32 bits: the cross arms must not wrap around.
    test::addNode(m, 2147483640.0, 450);     // row 50, far to the right
    test::addNode(m, -2147483640.0, 440);    // row 60, far to the left
    test::addNode(m, 300, -2147483140.0);    // column 300, far below
    open(std::nullopt, [&] {
        EXPECT_TRUE(rgb(beeld(), 400, 50, 255, 255, 255));
        EXPECT_TRUE(rgb(beeld(), 400, 60, 255, 255, 255));
        EXPECT_TRUE(rgb(beeld(), 300, 200, 255, 255, 255));
        EXPECT_TRUE(rgb(beeld(), 100, 38, 255, 0, 0));
        // A click far from all of them still makes a node.
        QTest::mouseClick(dlg.Image1(), Qt::LeftButton, {}, QPoint(500, 300));
        EXPECT_EQ(m.aantalknopen, 5);
    });
}

} // namespace
} // namespace zd
