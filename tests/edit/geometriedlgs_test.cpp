/*
 * Drives the geometry dialogs and mirror commands through ScriptedDialogs: onDialog scripts what
 * happens when a dialog is shown, answer supplies the reply to an input prompt, and every warning
 * and prompt is recorded. The Geometrie fixture counts calls to the backup, uitrekenen and repaint
 * hooks, so each test can check which side effects a command had. Each dialog object lives through
 * its whole test, which shows which choices a dialog keeps between openings and which it resets.
 */
#include "edit/geometriedlgs.h"
#include "geometrie_fixture.h"

#include "support/fuzzy.h"
#include "support/scripteddialogs.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace zd {
namespace {

using test::Asked;
using test::ScriptedDialogs;

using test::K;
using test::maak;

class Geometrie : public ::testing::Test {
protected:
    Geometrie()
    {
        hooks.backup = [this] { ++backups; };
        hooks.uitrekenen = [this] { ++berekeningen; };
        hooks.repaint = [this] { ++hertekeningen; };
    }
    // Texts of the warnings recorded so far, in recorded order.
    std::vector<QString> waarschuwingen() const
    {
        std::vector<QString> out;
        for (const Asked& a : ui.of(Asked::Warning))
            out.push_back(a.text);
        return out;
    }
    void verwachtPositie(int i, double x, double y, double tol = 1e-9)
    {
        EXPECT_NEAR_TOL(m.knoop[i].x, x, tol) << "node " << i;
        EXPECT_NEAR_TOL(m.knoop[i].y, y, tol) << "node " << i;
    }

    Model m;
    ViewState v;
    ScriptedDialogs ui;
    EditHooks hooks;
    int backups = 0, berekeningen = 0, hertekeningen = 0;
};

TEST_F(Geometrie, AlignDialogShowsTheChosenBoxAndRuns)
{
    Tuitlijndlg dlg;
    // Nodes 1 and 2 are selected and node 3 is not; node 2 is the last selected, so choosing y
    // offers 25 times the scale 40, which is 1000 mm.
    m = maak({{13, 7}, {13, 25}, {4, 9, false}});
    QString getoond;
    ui.onDialog([&](QDialog&) {
        EXPECT_TRUE(dlg.hor_yradio->isChecked());
        EXPECT_FALSE(dlg.Edit1->isVisibleTo(&dlg));
        EXPECT_FALSE(dlg.Edit2->isVisibleTo(&dlg));
        EXPECT_EQ(dlg.Edit2->text(), "0");
        dlg.y_radio->click();   // offers the last selected y: 25 * 40
        getoond = dlg.Edit1->text();
        EXPECT_TRUE(dlg.Edit1->isVisibleTo(&dlg));
        EXPECT_FALSE(dlg.Edit2->isVisibleTo(&dlg));
        // 400 mm is y 10, applied to both selected nodes.
        dlg.Edit1->setText("400");
        dlg.okbtn->click();
        return dlg.result();
    });
    uitlijnen(m, ui, dlg, hooks);
    EXPECT_EQ(getoond, "1000");
    EXPECT_EQ(ui.of(Asked::Dialog).at(0).text, "Selectie manipuleren");
    verwachtPositie(1, 13, 10, 0);
    verwachtPositie(2, 13, 10, 0);
    verwachtPositie(3, 4, 9, 0);
    EXPECT_EQ(backups, 1);
    EXPECT_EQ(berekeningen, 1);
    EXPECT_EQ(hertekeningen, 1);

    // Next time the dialog starts again on the first operation.
    ui.onDialog([&](QDialog&) {
        EXPECT_TRUE(dlg.hor_yradio->isChecked());
        // Edit1 is also back to 0, not the 400 typed last time.
        EXPECT_EQ(dlg.Edit1->text(), "0");
        dlg.dx_radio->click();
        EXPECT_TRUE(dlg.Edit2->isVisibleTo(&dlg));
        // -80 mm shifts x by 2, from 13 to 11.
        dlg.Edit2->setText("-80");
        return int(QDialog::Accepted);
    });
    uitlijnen(m, ui, dlg, hooks);
    verwachtPositie(1, 11, 10, 0);
    EXPECT_TRUE(waarschuwingen().empty());
}

TEST_F(Geometrie, AlignRefusalsAndCancel)
{
    Tuitlijndlg dlg;
    m = maak({{10, 10, false}});
    // With nothing selected the command warns and opens no dialog.
    uitlijnen(m, ui, dlg, hooks);
    EXPECT_EQ(waarschuwingen(), std::vector<QString>{"Ik kan nog niets Uitlijnen.\nMaak svp. eerst een selectie."});
    EXPECT_TRUE(ui.of(Asked::Dialog).empty());

    m = maak({{10, 10}, {20, 30}});
    const Model voor = m;
    // Cancel, Escape, a text that is no number, one node to distribute.
    ui.onDialog([&](QDialog&) {
        dlg.rechte_radio->click();
        dlg.cancelbtn->click();
        return dlg.result();
    });
    ui.onDialog([&](QDialog&) {
        dlg.rechte_radio->click();
        // The result is set to Accepted first, so the test shows that Escape itself makes it
        // Rejected and hides the dialog.
        dlg.setResult(QDialog::Accepted);
        QTest::keyClick(&dlg, Qt::Key_Escape);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        return dlg.result();
    });
    ui.onDialog([&](QDialog&) {
        dlg.dy_radio->click();
        dlg.Edit2->setText("12x");
        return int(QDialog::Accepted);
    });
    // The three calls use the three handlers queued above, one each, in order.
    for (int i = 0; i < 3; ++i)
        uitlijnen(m, ui, dlg, hooks);
    EXPECT_TRUE(m.knoop == voor.knoop);
    EXPECT_EQ(dlg.Edit2->text(), "0");
    // Two warnings in all, for the empty selection and for '12x'; cancel and Escape add none, and
    // the bad text resets Edit2 to 0.
    EXPECT_EQ(waarschuwingen().size(), 2u);
    EXPECT_EQ(waarschuwingen().back(), "'12x' is geen geldig getal.");

    // Only node 1 stays selected, too few to distribute.
    m.geselecteerd[2] = 0;
    ui.onDialog([&](QDialog&) {
        dlg.delen_radio->click();
        return int(QDialog::Accepted);
    });
    uitlijnen(m, ui, dlg, hooks);
    EXPECT_EQ(waarschuwingen().back(), kMeldingVerdelenTweeKnopen);
    EXPECT_TRUE(m.knoop == voor.knoop);
    EXPECT_EQ(backups, 0);
    EXPECT_EQ(hertekeningen, 0);
}

TEST_F(Geometrie, DistanceDialogRefreshesAndSetsEachMode)
{
    Tafstanddlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "Afstand tussen 2 knopen");
    EXPECT_TRUE(dlg.kortst_radio->isChecked());
    EXPECT_TRUE(dlg.Radio1->isChecked());
    struct Stap {
        QRadioButton* vast;
        QRadioButton* optie;
        QString getoond, eenheid, kop, invoer;
        std::pair<double, double> p1, p2;
    };
    // P1 = node 1 (10, 10), P2 = node 3 (13, 14): 120 and 160 mm apart.
    const std::vector<Stap> stappen = {
        {dlg.Radio1, dlg.kortst_radio, "200", "mm", "Positie van punt 3  t.o.v. punt 1 ", "400", {10, 10}, {16, 18}},
        {dlg.Radio2, dlg.x_radio, "-120", "mm", "Positie van punt 1 t.o.v. punt 3 ", "-500", {0.5, 10}, {13, 14}},
        {dlg.Radio1, dlg.y_radio, "160", "mm", "Positie van punt 3  t.o.v. punt 1 ", "80", {10, 10}, {13, 12}},
        {dlg.Radio2, dlg.hoekradio, "-127", "graden", "Positie van punt 1 t.o.v. punt 3 ", "180", {8, 14}, {13, 14}},
        {dlg.Radio1, dlg.hoekradio, "53", "graden", "Positie van punt 3  t.o.v. punt 1 ", "90", {10, 10}, {10, 15}},
    };
    // Each step picks the fixed node and the option, checks the shown value, unit and heading,
    // then types a new value. The shown values follow from the 120 by 160 mm offset: 200 mm, -120
    // seen from node 3, 160, and the angles 53 and -127 rounded to whole degrees.
    for (const Stap& s : stappen) {
        SCOPED_TRACE(s.invoer.toStdString());
        // Rebuilt for every step so each starts from the same nodes; node 2 is unselected and must
        // not move.
        m = maak({{10, 10}, {9, 9, false}, {13, 14}});
        ui.onDialog([&](QDialog&) {
            EXPECT_EQ(dlg.Radio1->text(), "punt 1");
            EXPECT_EQ(dlg.Radio2->text(), "punt 3");
            s.vast->click();
            s.optie->click();
            EXPECT_EQ(dlg.Edit1->text(), s.getoond);
            EXPECT_EQ(dlg.Label2->text(), s.eenheid);
            EXPECT_EQ(dlg.GroupBox2->title(), s.kop);
            dlg.Edit1->setText(s.invoer);
            dlg.okbtn->click();
            return dlg.result();
        });
        afstand_instellen(m, ui, dlg, hooks);
        verwachtPositie(1, s.p1.first, s.p1.second);
        verwachtPositie(3, s.p2.first, s.p2.second);
        verwachtPositie(2, 9, 9, 0);
    }
    EXPECT_TRUE(waarschuwingen().empty());
    // The distance command repaints once per step but never calls backup.
    EXPECT_EQ(backups, 0);
    EXPECT_EQ(hertekeningen, 5);

    // The choice persists: the next opening shows the angle again.
    m = maak({{10, 10}, {13, 14}});
    ui.onDialog([&](QDialog&) {
        // The option and fixed node of the last step are kept.
        EXPECT_TRUE(dlg.hoekradio->isChecked());
        EXPECT_EQ(dlg.Edit1->text(), "53");
        return int(QDialog::Accepted);   // Ok on the shown, rounded angle
    });
    afstand_instellen(m, ui, dlg, hooks);
    verwachtPositie(1, 10, 10, 0);
    // Accepting the rounded 53 puts node 2 at exactly 53 degrees and the same 5-unit length, so Ok
    // on an untouched box can still move it slightly.
    verwachtPositie(2, 10 + 5 * std::cos(53 * std::numbers::pi / 180), 10 + 5 * std::sin(53 * std::numbers::pi / 180),
                    1e-9);
}

TEST_F(Geometrie, DistanceRefusals)
{
    Tafstanddlg dlg;
    m = maak({{10, 10}, {13, 14}, {20, 20}});
    afstand_instellen(m, ui, dlg, hooks);
    EXPECT_EQ(waarschuwingen().back(),
              "Er moeten niet meer en niet minder \ndan 2 knooppunten worden geselecteerd\nom de afstand tussen 2 "
              "knooppunten\nte kunnen bepalen.");
    EXPECT_TRUE(ui.of(Asked::Dialog).empty());

    m = maak({{10, 10}, {13, 14}});
    const Model voor = m;
    ui.onDialog([&](QDialog&) {
        dlg.kortst_radio->click();
        dlg.Edit1->setText("abc");
        return int(QDialog::Accepted);
    });
    afstand_instellen(m, ui, dlg, hooks);
    EXPECT_EQ(waarschuwingen().back(), "'abc' is geen geldig getal.");
    // After the bad text the box shows the current distance, 200 mm, again.
    EXPECT_EQ(dlg.Edit1->text(), "200");
    ui.onDialog([&](QDialog&) {
        dlg.Edit1->setText("1000");
        dlg.setResult(QDialog::Accepted);
        QTest::keyClick(&dlg, Qt::Key_Escape);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        return dlg.result();
    });
    afstand_instellen(m, ui, dlg, hooks);
    EXPECT_TRUE(m.knoop == voor.knoop);

    // The shortest-distance option chosen above is still active, and two coinciding nodes give it
    // no direction.
    m = maak({{10, 10}, {10, 10}});
    ui.onDialog([&](QDialog&) { return int(QDialog::Accepted); });
    afstand_instellen(m, ui, dlg, hooks);
    EXPECT_EQ(waarschuwingen().back(), kMeldingSamenvallend);
    // No command in this test got far enough to repaint.
    EXPECT_EQ(hertekeningen, 0);
}

TEST_F(Geometrie, RotateKeepsItsValuesAndChecksTheCentre)
{
    Tdraaidlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "Selectie draaien");
    EXPECT_EQ(dlg.nummerspin->minimum(), 1);
    EXPECT_EQ(dlg.nummerspin->maximum(), 1000);
    EXPECT_EQ(dlg.hoekspin->minimum(), -90);
    EXPECT_EQ(dlg.hoekspin->maximum(), 90);

    m = maak({{10, 10, false}});
    Selectiedraaien(m, ui, dlg, hooks);
    EXPECT_EQ(waarschuwingen().back(), "Ik kan nog niets om een bepaald knooppunt Draaien.\nMaak svp. eerst een selectie.");

    // Node 1 is the centre and is unselected; 90 degrees turns offset (100, 0) into (0, -100) and
    // offset (0, 50) into (50, 0).
    m = maak({{100, 100, false}, {200, 100}, {100, 150}});
    ui.onDialog([&](QDialog&) {
        EXPECT_EQ(dlg.nummerspin->value(), 1);
        EXPECT_EQ(dlg.hoekspin->value(), 0);
        dlg.hoekspin->setValue(90);
        dlg.okbtn->click();
        return dlg.result();
    });
    Selectiedraaien(m, ui, dlg, hooks);
    verwachtPositie(1, 100, 100, 0);
    verwachtPositie(2, 100, 0);
    verwachtPositie(3, 150, 100);
    EXPECT_EQ(backups, 1);
    EXPECT_EQ(berekeningen, 1);

    // Same values offered again; a centre beyond the nodes is refused.
    ui.onDialog([&](QDialog&) {
        EXPECT_EQ(dlg.hoekspin->value(), 90);
        dlg.nummerspin->setValue(7);
        return int(QDialog::Accepted);
    });
    ui.onDialog([&](QDialog&) { return int(QDialog::Rejected); });
    Selectiedraaien(m, ui, dlg, hooks);
    Selectiedraaien(m, ui, dlg, hooks);
    EXPECT_EQ(waarschuwingen().back(), "Knooppunt nr. 7 bestaat niet.");
    verwachtPositie(2, 100, 0);
    // Neither the refusal nor the cancel calls backup.
    EXPECT_EQ(backups, 1);
}

TEST_F(Geometrie, MirrorCommandsAskForTheAxisNode)
{
    struct Case {
        void (*opdracht)(Model&, UserDialogs&, const EditHooks&);
        QString antwoord;
        int knopen, staven;
        QString melding;   // empty: none
    };
    const QString vert = "Door welk knooppunt moet de verticale symmetrie-as gaan?";
    const QString hor = "Door welk knooppunt moet de horizontale symmetrie-as gaan?";
    // With the axis through node 3 at (20, 30), the vertical mirror adds images of nodes 1 and 2
    // and their three bars, giving 5 nodes and 6 bars. The horizontal mirror adds the same two
    // nodes at y 50 and no bars. Axis numbers 0 and 4 lie outside the nodes and pass without a
    // warning.
    const std::vector<Case> cases = {
        {Spiegel_vertas, "3", 5, 6, ""},
        {Spiegel_horas, "3", 5, 3, ""},
        {Spiegel_vertas, "0", 3, 3, ""},
        {Spiegel_horas, "4", 3, 3, ""},
        {Spiegel_vertas, "drie", 3, 3, "'drie' is geen geheel getal."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.antwoord.toStdString());
        m = maak({{10, 10}, {15, 10}, {20, 30}}, {{1, 2}, {2, 3}, {1, 3}});
        // A fresh ScriptedDialogs per case, so the single recorded prompt and any warning belong
        // to this case.
        ui = ScriptedDialogs{};
        ui.answer(c.antwoord);
        hertekeningen = 0;
        c.opdracht(m, ui, hooks);
        ASSERT_EQ(ui.of(Asked::Input).size(), 1u);
        // The expected prompt text is chosen by comparing the function pointer.
        EXPECT_EQ(ui.of(Asked::Input)[0].text, c.opdracht == Spiegel_vertas ? vert : hor);
        EXPECT_EQ(m.aantalknopen, c.knopen);
        EXPECT_EQ(m.aantalstaven, c.staven);
        // A repaint happens only when nodes were added.
        EXPECT_EQ(hertekeningen, c.knopen > 3 ? 1 : 0);
        if (c.melding.isEmpty())
            EXPECT_TRUE(waarschuwingen().empty());
        else
            EXPECT_EQ(waarschuwingen(), std::vector<QString>{c.melding});
    }
    // No mirror run calls backup.
    EXPECT_EQ(backups, 0);

    // With nothing selected, both commands warn without asking for an axis.
    m = maak({{10, 10, false}});
    ui = ScriptedDialogs{};
    Spiegel_vertas(m, ui, hooks);
    Spiegel_horas(m, ui, hooks);
    EXPECT_EQ(waarschuwingen(), (std::vector<QString>{
                                    "Ik kan nog niet om een Verticale as spiegelen.\nMaak svp. eerst een selectie.",
                                    "Ik kan nog niet om een Horizontale as spiegelen .\nMaak svp. eerst een selectie."}));
    EXPECT_TRUE(ui.of(Asked::Input).empty());
}

} // namespace
} // namespace zd
