/*
 * Tests three small windows. The help window reads a text file at each opening and searches it
 * with a find dialog and F3. The clipboard window paints only an image taken from the clipboard.
 * The about window plays a sound through a callback. Modal windows run through
 * ScriptedDialogs::exec. Its onDialog callback performs the test steps while the window is shown
 * and returns the result the window closes with. Reports such as "not found" or "cannot open" are
 * recorded as Asked entries, so tests count and read them instead of answering a message box.
 */
#include "auxiliary/aboutdlg.h"
#include "auxiliary/clipboarddlg.h"
#include "auxiliary/helpdlg.h"
#include "support/scripteddialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace zd {
namespace {

using test::Asked;

struct HelpFixture : ::testing::Test {
    QTemporaryDir dir;
    test::ScriptedDialogs ui;
    // The path callback points into the temporary directory, so a test can write, rewrite or
    // delete the help file between openings.
    Thelpdlg dlg{ui, [this] { return dir.filePath(QStringLiteral("help.txt")); }};

    void schrijf(const QByteArray& tekst)
    {
        QFile f(dir.filePath(QStringLiteral("help.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tekst);
    }
    void open(std::function<void()> script)
    {
        // Returning Rejected ends the modal run once the script is done; capturing by reference is
        // fine because exec only returns after the callback.
        ui.onDialog([&](QDialog&) { script(); return int(QDialog::Rejected); });
        ui.exec(dlg);
    }
    QString selectie() const { return dlg.tekst()->textCursor().selectedText(); }
    int selectiestart() const { return dlg.tekst()->textCursor().selectionStart(); }
};

TEST_F(HelpFixture, SearchIsCaseSensitiveAndDoesNotWrap)
{
    // Offsets for the checks below: "Een knoop\n" puts the first "knoop" at 4, and the second line
    // starts at 10, so "elke knoop" puts the second at 32.
    schrijf("Een knoop\nverbindt staven; elke knoop telt.\n");
    open([&] {
        dlg.Zoek1Click();
        EXPECT_TRUE(dlg.FindDialog1()->isVisible());
        EXPECT_EQ(dlg.FindDialog1()->pos(), QPoint(5, 5));

        dlg.FindDialog1()->setZoekwoord(QStringLiteral("Knoop"));
        QTest::mouseClick(dlg.FindDialog1()->zoekknop(), Qt::LeftButton);
        // "Knoop" with a capital is absent, so the case-sensitive search reports it and selects
        // nothing.
        ASSERT_EQ(ui.of(Asked::Information).size(), 1u);
        EXPECT_EQ(ui.of(Asked::Information)[0].text, QStringLiteral("Zoekwoord \nKnoop\nniet gevonden."));
        EXPECT_TRUE(selectie().isEmpty());

        dlg.FindDialog1()->setZoekwoord(QStringLiteral("knoop"));
        QTest::mouseClick(dlg.FindDialog1()->zoekknop(), Qt::LeftButton);
        EXPECT_EQ(selectiestart(), 4);
        EXPECT_EQ(selectie(), QStringLiteral("knoop"));
        // F3 finds the next one.
        QTest::keyClick(dlg.tekst(), Qt::Key_F3);
        EXPECT_EQ(selectiestart(), 32);
        EXPECT_EQ(selectie(), QStringLiteral("knoop"));
        EXPECT_EQ(ui.of(Asked::Information).size(), 1u);

        QTest::keyClick(dlg.tekst(), Qt::Key_F3);
        // No wrap to the top: the third search fails and the selection stays on the hit at 32.
        ASSERT_EQ(ui.of(Asked::Information).size(), 2u);
        EXPECT_EQ(ui.of(Asked::Information)[1].text, QStringLiteral("Zoekwoord \nknoop\nniet gevonden."));
        EXPECT_EQ(selectiestart(), 32);
        EXPECT_EQ(selectie(), QStringLiteral("knoop"));

        // F3 in the find window, which has the focus after a search there,
        // finds the next one too.
        dlg.tekst()->setTextCursor(QTextCursor(dlg.tekst()->document()));
        dlg.FindDialog1()->setZoekwoord(QStringLiteral("e"));
        QTest::mouseClick(dlg.FindDialog1()->zoekknop(), Qt::LeftButton);
        EXPECT_EQ(selectiestart(), 1);
        QTest::keyClick(dlg.FindDialog1()->findChild<QLineEdit*>(), Qt::Key_F3);
        EXPECT_EQ(selectiestart(), 11);
        EXPECT_EQ(selectie(), QStringLiteral("e"));
        EXPECT_EQ(ui.of(Asked::Information).size(), 2u);

        // Escape in the text view closes the window and the find dialog.
        QTest::keyClick(dlg.tekst(), Qt::Key_Escape);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_FALSE(dlg.FindDialog1()->isVisible());
    });
    // These hold after the window has closed.
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Toelichting"));
    EXPECT_EQ(dlg.tekst()->font().family(), QStringLiteral("Courier New"));
    EXPECT_TRUE(dlg.tekst()->isReadOnly());
}

TEST_F(HelpFixture, TextIsReadAgainAtEveryOpeningAndKeptWhenMissing)
{
    schrijf("eerste\n");
    open([&] {
        EXPECT_EQ(dlg.tekst()->toPlainText(), QStringLiteral("eerste\n"));
        // The whole window, title bar included, spans the screen's height.
        const QRect scherm = dlg.screen()->availableGeometry();
        EXPECT_EQ(dlg.frameGeometry().top(), scherm.top());
        EXPECT_EQ(dlg.frameGeometry().height(), scherm.height());
        EXPECT_EQ(dlg.frameGeometry().center().x(), scherm.center().x());
    });
    // The CR LF line end is read as a plain newline.
    schrijf("tweede\r\nregel\n");
    open([&] { EXPECT_EQ(dlg.tekst()->toPlainText(), QStringLiteral("tweede\nregel\n")); });
    EXPECT_TRUE(ui.of(Asked::Error).empty());

    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("help.txt"))));
    // With the file gone, the text from the previous opening stays, and one error is reported.
    open([&] { EXPECT_EQ(dlg.tekst()->toPlainText(), QStringLiteral("tweede\nregel\n")); });
    ASSERT_EQ(ui.of(Asked::Error).size(), 1u);
    EXPECT_TRUE(ui.of(Asked::Error)[0].text.startsWith(QStringLiteral("Het helpbestand kan niet worden geopend")));
}

TEST(Clipboarddlg, ShowsOnlyAnImage)
{
    Tclipboarddlg dlg;
    dlg.resize(200, 150);
    dlg.show();
    // Background colour, sampled before this test puts anything on the clipboard.
    const QColor achtergrond = dlg.grab().toImage().pixelColor(50, 50);

    QApplication::clipboard()->setText(QStringLiteral("alleen tekst"));
    // Text alone draws nothing: both sampled corners show only background.
    QImage leeg = dlg.grab().toImage();
    EXPECT_EQ(leeg.pixelColor(5, 5), achtergrond);
    EXPECT_EQ(leeg.pixelColor(150, 100), achtergrond);

    QImage plaatje(60, 40, QImage::Format_RGB32);
    plaatje.fill(QColor(10, 200, 30));
    QApplication::clipboard()->setImage(plaatje);
    // The 60 x 40 image is drawn from the top left corner, so (59, 39) is inside it and (61, 41)
    // is outside.
    const QImage getoond = dlg.grab().toImage();
    EXPECT_EQ(getoond.pixelColor(0, 0), QColor(10, 200, 30));
    EXPECT_EQ(getoond.pixelColor(59, 39), QColor(10, 200, 30));
    EXPECT_EQ(getoond.pixelColor(61, 41), achtergrond);
    EXPECT_TRUE(dlg.windowFlags() & Qt::WindowStaysOnTopHint);

    // On a high-density screen the capture still maps pixel for pixel.
    QImage scherp(200, 150, QImage::Format_RGB32);
    scherp.fill(Qt::white);
    scherp.setDevicePixelRatio(2.0);
    {
        QPainter p(&scherp);
        dlg.PaintBox1Paint(p);
    }
    EXPECT_EQ(scherp.pixelColor(59, 39), QColor(10, 200, 30));
    EXPECT_EQ(scherp.pixelColor(61, 41), QColor(Qt::white));

    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    // Cleared so the image does not remain on the clipboard.
    QApplication::clipboard()->clear();
}

TEST(Aboutdlg, SoundsOnOpeningAndOnThePictureAndClosesOnAClick)
{
    int geluiden = 0;
    // The sound callback counts each call and always throws; the test shows the dialog carries on
    // regardless.
    TAboutdlg dlg(nullptr, [&] {
        ++geluiden;
        throw std::runtime_error("geen geluidskaart");
    });
    test::ScriptedDialogs ui;
    ui.onDialog([&](QDialog& d) {
        // One sound at opening, before the script runs.
        EXPECT_EQ(geluiden, 1);
        QTest::mouseClick(dlg.Image1(), Qt::LeftButton);
        EXPECT_EQ(geluiden, 2);
        EXPECT_TRUE(d.isVisible());
        // A click on the window itself closes it, and its result becomes what exec returns.
        QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_FALSE(d.isVisible());
        return d.result();
    });
    EXPECT_EQ(ui.exec(dlg), QDialog::Accepted);
    EXPECT_EQ(dlg.Image1()->toolTip(), QStringLiteral("Klik mij . . ."));

    Tauteurdlg auteur;
    auteur.show();
    QTest::keyClick(&auteur, Qt::Key_Escape);
    EXPECT_FALSE(auteur.isVisible());
    EXPECT_EQ(auteur.windowTitle(), QStringLiteral("Auteur"));
}

} // namespace
} // namespace zd
