/*
 * Tests the scale dialog, in which the user types the drawing ratio such as 250 for 1:250. Each
 * test queues scripted answers on a ScriptedDialogs. Each answer records what the dialog showed,
 * types text and presses a button. The test then runs Schaal1Click once. That call keeps showing
 * the dialog and warning until an entry is accepted, so the number of recorded snapshots equals
 * the number of times the dialog was shown. The stored m.schaal is the ratio times 0.4, so 250
 * becomes 100.
 */
#include "view/schaaldlg.h"

#include "support/scripteddialogs.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace zd {
namespace {

using test::Asked;
using test::ScriptedDialogs;

// Snapshot of the two information labels and the edit box, taken before the script types anything,
// so it shows what the dialog offered.
struct Seen {
    QString label2, label3, edit;
};

// Answers the dialog once: records what it showed, types the text and
// closes it with the given button.
ScriptedDialogs::DialogScript typ(QString text, bool ok, std::vector<Seen>* seen = nullptr)
{
    return [=](QDialog& d) {
        // Throws std::bad_cast if the dialog shown is not a Tschaaldlg.
        auto& dlg = dynamic_cast<Tschaaldlg&>(d);
        if (seen)
            seen->push_back({dlg.Label2->text(), dlg.Label3->text(), dlg.Edit1->text()});
        dlg.Edit1->setText(text);
        (ok ? dlg.okbtn : dlg.cancelbtn)->click();
        // Hands back the result code that the button click left on the dialog, as if it came from
        // its exec.
        return dlg.result();
    };
}

class Schaal : public ::testing::Test {
protected:
    // Starts each test from the initial model, whose ratio shows as "1:100".
    Schaal() { initieren(m); }
    Model m;
    ViewState v;
    Tschaaldlg dlg;
    ScriptedDialogs ui;
};

TEST_F(Schaal, EnteringARatioStoresItTimesPointFour)
{
    EXPECT_EQ(schaalTekst(m), "1:100");
    std::vector<Seen> seen;
    ui.onDialog(typ("250", true, &seen));
    Schaal1Click(ui, dlg, m, v, QLocale::c());
    // 250 * 0.4 = 100.
    EXPECT_EQ(m.schaal.value(), 100.0);
    EXPECT_EQ(schaalTekst(m), "1:250");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].edit, "100");
    EXPECT_EQ(seen[0].label2, "Inzoomen is mogelijk met +/- toetsen (num.pad)");
    EXPECT_EQ(seen[0].label3, "De tekening is nu onvergroot weergegeven.");
    EXPECT_EQ(ui.of(Asked::Dialog).at(0).text, "Weergave van de tekening op het scherm");
    EXPECT_TRUE(ui.of(Asked::Warning).empty());
}

TEST_F(Schaal, NotANumberWarnsAndShowsTheDialogAgain)
{
    std::vector<Seen> seen;
    ui.onDialog(typ("honderd", true, &seen));
    ui.onDialog(typ("1e40", true, &seen));     // beyond a 6-byte real
    ui.onDialog(typ("1,000", true, &seen));    // no thousands separators
    ui.onDialog(typ("50", false, &seen));      // Cancel still applies the text
    Schaal1Click(ui, dlg, m, v, QLocale::c());
    // Each of the three unreadable entries gets its own warning before the next answer is used.
    ASSERT_EQ(ui.of(Asked::Warning).size(), 3u);
    EXPECT_EQ(ui.of(Asked::Warning)[0].text, "Dit was geen getalwaarde");
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[3].edit, "100");   // offered again with the unchanged scale
    // 50 * 0.4 = 20, even though the last answer pressed Cancel.
    EXPECT_EQ(m.schaal.value(), 20.0);
    EXPECT_EQ(schaalTekst(m), "1:50");
}

TEST_F(Schaal, ARatioOfZeroOrBelowIsRefusedAndAskedAgain)
{
    std::vector<Seen> seen;
    ui.onDialog(typ("0", true, &seen));
    ui.onDialog(typ("-100", true, &seen));
    ui.onDialog(typ("200", true, &seen));
    Schaal1Click(ui, dlg, m, v, QLocale::c());
    ASSERT_EQ(ui.of(Asked::Warning).size(), 2u);
    // Both 0 and -100 draw this warning, once each.
    EXPECT_EQ(ui.of(Asked::Warning)[1].text, "De schaal moet groter dan 0 zijn.");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].edit, "100");
    // 200 * 0.4 = 80, from the third answer.
    EXPECT_EQ(m.schaal.value(), 80.0);
}

TEST_F(Schaal, ARatioThatMakesABarTooLongIsRefusedAndAskedAgain)
{
    // A bar of 200 drawing units: at 1:1e38 its millimetres fit no 6-byte
    // real, so the tables would show "INF" and the truss could not be saved.
    m.aantalknopen = 2;
    zetknoop(m, 1, 10, 10);
    zetknoop(m, 2, 210, 10);
    m.staaf[1] = {1, 2};
    m.aantalstaven = 1;
    ui.onDialog(typ("1e38", true));
    ui.onDialog(typ("200", true));
    Schaal1Click(ui, dlg, m, v, QLocale::c());
    ASSERT_EQ(ui.of(Asked::Warning).size(), 1u);
    EXPECT_TRUE(ui.of(Asked::Warning)[0].text.contains("te lang")) << ui.of(Asked::Warning)[0].text.toStdString();
    // The refused 1e38 leaves no trace, and the model stores 200 * 0.4 = 80.
    EXPECT_EQ(m.schaal.value(), 80.0);
}

TEST_F(Schaal, CancelWithoutEditingKeepsTheWholeRatio)
{
    // The edit box offers the whole number 101 for the ratio 100.75. Rejecting the dialog still
    // applies that text, so the ratio is stored as round6(40.4).
    m.schaal = 40.3;   // ratio 100.75
    ui.onDialog([](QDialog& d) { d.reject(); return d.result(); });
    Schaal1Click(ui, dlg, m, v, QLocale::c());
    EXPECT_EQ(m.schaal.value(), round6(101 * 0.4));
}

TEST_F(Schaal, InformationLinesFollowTheZoom)
{
    struct Case { double zoom; const char* first; const char* second; };
    for (const Case c : {Case{round6(1.1), "De tekening werd ingezoomd.", "De tekening is ca. 1.1 x vergroot weergegeven."},
                         Case{0.8, "De tekening werd uitgezoomd.", "De tekening is ca. 0.8 x vergroot weergegeven."}}) {
        v.vergroting = c.zoom;
        std::vector<Seen> seen;
        ui.onDialog(typ("100", true, &seen));
        Schaal1Click(ui, dlg, m, v, QLocale::c());
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].label2, c.first);
        EXPECT_EQ(seen[0].label3, c.second);
    }
    // The same line built with a comma as decimal separator.
    EXPECT_EQ(schaalregels(0.8, QLatin1Char(',')).second, "De tekening is ca. 0,8 x vergroot weergegeven.");
}

TEST_F(Schaal, DecimalCommaLocaleReadsACommaRatio)
{
    ui.onDialog(typ("12,5", true));
    Schaal1Click(ui, dlg, m, v, QLocale(QLocale::Dutch, QLocale::Netherlands));
    // The Dutch locale reads "12,5" as 12.5, stored as 12.5 * 0.4 = 5.
    EXPECT_EQ(m.schaal.value(), round6(5.0));
}

TEST_F(Schaal, KeysSAndEscapeCloseFromTheEditBox)
{
    for (const Qt::Key key : {Qt::Key_S, Qt::Key_Escape}) {
        dlg.Edit1->setText("75");
        dlg.show();
        ASSERT_TRUE(dlg.isVisible());
        // Only S carries the text "s". The unchanged "75" afterwards shows that the key closes the
        // dialog and is not typed into the box.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_S ? "s" : "");
        QCoreApplication::sendEvent(dlg.Edit1, &press);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.Edit1->text(), "75");
    }
}

} // namespace
} // namespace zd
