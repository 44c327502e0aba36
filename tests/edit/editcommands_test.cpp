/*
 * Drives the edit commands that talk to the user against a small Model: deleting and splitting
 * bars, deleting selected nodes, choosing supports and placing bars by clicks. Answers are queued
 * in order on the scripted dialogs before each command runs, and the command consumes them as it
 * asks; an empty queue gives the default answer. Dialogen forwards every request to those scripted
 * dialogs and also records the arguments of each input box. The Commando fixture counts each hook
 * a command fires, so the tests assert both the model and how often it was snapshotted, recomputed
 * and repainted.
 */
#include "edit/editcommands.h"
#include "edit/splitsdlg.h"

#include "support/scripteddialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include "support/truss.h"

#include <gtest/gtest.h>

namespace zd {
namespace {

using test::Asked;
using test::ScriptedDialogs;

using test::addBar;
using test::addNode;

// Forwards to the scripted dialogs and also keeps caption and default text
// of every input box.
class Dialogen final : public UserDialogs {
public:
    // Caption, prompt and default text of one input-box request.
    struct Invoer {
        QString caption, prompt, standaard;
    };
    // Holds the queued answers and the log of what was asked; every override forwards here.
    ScriptedDialogs s;
    std::vector<Invoer> invoer;

    void warning(const QString& t) override { s.warning(t); }
    void information(const QString& t) override { s.information(t); }
    void error(const QString& t) override { s.error(t); }
    bool confirm(const QString& t, Buttons b) override { return s.confirm(t, b); }
    SaveAnswer askSave(const QString& t) override { return s.askSave(t); }
    QString inputBox(const QString& c, const QString& p, const QString& d) override
    {
        // Recorded before forwarding, so invoer lists one entry per input box in the order asked.
        invoer.push_back({c, p, d});
        return s.inputBox(c, p, d);
    }
    std::optional<QString> openFileName(const QString& f, const QString& c) override { return s.openFileName(f, c); }
    std::optional<QString> saveFileName(const QString& f, const QString& d, const QString& i) override
    {
        return s.saveFileName(f, d, i);
    }
    int exec(QDialog& d) override { return s.exec(d); }
    bool printDialog(QPrinter& p, PrintOptie* o) override { return s.printDialog(p, o); }
    void printPreview(QPrinter& p, const std::function<void(QPrinter*)>& t, PrintOptie* o) override
    {
        s.printPreview(p, t, o);
    }

    // Texts of all logged requests of kind k, in the order they were made.
    std::vector<QString> teksten(Asked::Kind k) const
    {
        std::vector<QString> out;
        for (const Asked& a : s.of(k))
            out.push_back(a.text);
        return out;
    }
};

// Counts what the commands ask of the window.
class Commando : public ::testing::Test {
protected:
    // Each hook counts its calls. The two that switch labels on also set the view flag as the
    // window would, and staafnummersAan clears the prompt, which the deletion test checks.
    Commando()
    {
        hooks.backup = [this] { ++backups; };
        hooks.uitrekenen = [this] { ++berekeningen; };
        hooks.repaint = [this] { ++hertekeningen; };
        hooks.staafnummersAan = [this] {
            v.toonstaafnummers = true;
            e.prompt.clear();
            ++staafnummers;
        };
        hooks.krachtenAan = [this] {
            v.toonkrachten = true;
            ++krachten;
        };
        hooks.verbergPanel5 = [this] { ++panel5; };
    }
    Model m;
    ViewState v;
    EditState e;
    Dialogen ui;
    EditHooks hooks;
    int backups = 0, berekeningen = 0, hertekeningen = 0, staafnummers = 0, krachten = 0, panel5 = 0;
};

// A row of five nodes, bars 1-2, 2-3, 3-4, 4-5, every force computed.
class StaafVerwijderen : public Commando {
protected:
    // Nodes sit at x = 100..500 on y = 100; bar i joins nodes i and i+1 and carries force 100*i,
    // marked computed.
    void SetUp() override
    {
        for (int i = 1; i <= 5; ++i)
            addNode(m, 100 * i, 100);
        for (int i = 1; i <= 4; ++i) {
            addBar(m, i, i + 1);
            m.staafkracht[i] = 100.0 * i;
            m.berekend[i] = 1;
        }
    }
};

TEST_F(StaafVerwijderen, ConfirmedNumberIsDeletedAndLoopEndsOnZero)
{
    // Bar numbers start off, so the command must switch them on through the hook exactly once.
    v.toonstaafnummers = false;
    e.prompt = kPromptStaaf;
    // Queue: bar 2, yes to the confirmation, then 0 to end the loop.
    ui.s.answer(QStringLiteral("2"));
    ui.s.answer(true);
    ui.s.answer(QStringLiteral("0"));

    // Bar 2 goes, bars 3 and 4 move down to slots 2 and 3, slot 4 is emptied, and every force and
    // computed flag is wiped.
    Model verwacht = m;
    verwacht.staaf[2] = {3, 4};
    verwacht.staaf[3] = {4, 5};
    verwacht.staaf[4] = {};
    verwacht.aantalstaven = 3;
    verwacht.staafkracht.fill(Real6{});
    verwacht.berekend.fill(0);

    Verwijderen1Click(m, v, ui, hooks);

    EXPECT_EQ(m.staaf, verwacht.staaf);
    EXPECT_EQ(m.aantalstaven, verwacht.aantalstaven);
    EXPECT_EQ(m.staafkracht, verwacht.staafkracht);
    EXPECT_EQ(m.berekend, verwacht.berekend);
    EXPECT_EQ(m.knoop, verwacht.knoop);
    // One input box for bar 2 and one for the 0 that ends the loop, each with the same caption,
    // prompt and default "0".
    ASSERT_EQ(ui.invoer.size(), 2u);
    for (const auto& i : ui.invoer) {
        EXPECT_EQ(i.caption, "Te verwijderen staaf");
        EXPECT_EQ(i.prompt, "Geef het staafnummer");
        EXPECT_EQ(i.standaard, "0");
    }
    EXPECT_EQ(ui.teksten(Asked::Confirm), std::vector<QString>{"Wilt U echt Staaf nr. 2\nverwijderen?"});
    EXPECT_EQ(backups, 1);
    EXPECT_EQ(staafnummers, 1);
    EXPECT_TRUE(v.toonstaafnummers);
    EXPECT_TRUE(e.prompt.empty());
    EXPECT_EQ(hertekeningen, 1);
    // Every queued answer was consumed.
    EXPECT_TRUE(ui.s.queue.empty());
}

TEST_F(StaafVerwijderen, DeclinedOrOutOfRangeChangesNothing)
{
    const Model voor = m;
    // Bar 3 is declined; then 5 is above the four bars and ends the loop without a warning.
    ui.s.answer(QStringLiteral("3"));
    ui.s.answer(false);
    ui.s.answer(QStringLiteral("5"));  // beyond the bars: ends silently
    Verwijderen1Click(m, v, ui, hooks);
    EXPECT_EQ(m.staaf, voor.staaf);
    EXPECT_EQ(m.staafkracht, voor.staafkracht);
    EXPECT_EQ(m.aantalstaven, 4);
    EXPECT_EQ(backups, 0);
    EXPECT_EQ(hertekeningen, 1);  // the declined round still repaints
    EXPECT_EQ(staafnummers, 0);   // bar numbers were already on
    EXPECT_TRUE(ui.s.of(Asked::Warning).empty());
}

TEST_F(StaafVerwijderen, TextThatIsNoWholeNumberEndsWithWarning)
{
    const Model voor = m;
    // Each call gets one answer that is not a whole number, and "2.5" is refused like "abc". The
    // warning ends the command before any confirmation or repaint.
    for (const char* fout : {"abc", "2.5"}) {
        ui.s.answer(QString::fromLatin1(fout));
        Verwijderen1Click(m, v, ui, hooks);
    }
    EXPECT_EQ(ui.teksten(Asked::Warning),
              (std::vector<QString>{"'abc' is geen geheel getal.", "'2.5' is geen geheel getal."}));
    EXPECT_TRUE(ui.s.of(Asked::Confirm).empty());
    EXPECT_EQ(m.staaf, voor.staaf);
    EXPECT_EQ(m.berekend, voor.berekend);
    EXPECT_EQ(hertekeningen, 0);
}

// Nodes 1 and 2 at distance 300 joined by bar 1.
class StaafSplitsen : public Commando {
protected:
    // Bar 1 runs 300 units along y = 100, so splitting it into 3 puts nodes at x = 200 and x =
    // 300.
    void SetUp() override
    {
        addNode(m, 100, 100);
        addNode(m, 400, 100);
        addBar(m, 1, 2);
    }
    // One dialog object serves every round, so its spin value carries over from one use to the
    // next.
    Tsplitsdlg dlg;
};

TEST_F(StaafSplitsen, OkSplitsCancelStillSnapshotsAndRecomputes)
{
    // Round one splits bar 1 into three, round two picks bar 2 and cancels, and the final 0 ends
    // the loop.
    ui.s.answer(QStringLiteral("1"));
    QString label;
    ui.s.onDialog([&](QDialog&) {
        // Read inside the callback: after the command has set the label for bar 1 and before the
        // spin value is changed.
        label = dlg.Label1->text();
        EXPECT_EQ(dlg.SpinEdit1->value(), 1);
        dlg.SpinEdit1->setValue(3);
        return int(QDialog::Accepted);
    });
    ui.s.answer(QStringLiteral("2"));
    int bewaard = 0;
    ui.s.onDialog([&](QDialog&) {
        bewaard = dlg.SpinEdit1->value();  // not reset between uses
        return int(QDialog::Rejected);
    });
    ui.s.answer(QStringLiteral("0"));

    Splitsen1Click(m, ui, dlg, hooks);

    EXPECT_EQ(label, "Aantal gelijke delen waarin staaf nr. 1 moet worden gesplitst");
    EXPECT_EQ(bewaard, 3);
    EXPECT_EQ(ui.teksten(Asked::Dialog),
              (std::vector<QString>{"Staaf verdelen in gelijke delen", "Staaf verdelen in gelijke delen"}));
    EXPECT_EQ(m.aantalknopen, 4);
    EXPECT_EQ(m.knoop[3], (Knoop{200, 100}));
    EXPECT_EQ(m.knoop[4], (Knoop{300, 100}));
    EXPECT_EQ(m.staaf[1], (Staaf{1, 3}));
    EXPECT_EQ(m.staaf[2], (Staaf{3, 4}));
    EXPECT_EQ(m.staaf[3], (Staaf{4, 2}));
    EXPECT_EQ(m.aantalstaven, 3);
    // Each round snapshots, recomputes and repaints, the cancelled one included.
    EXPECT_EQ(backups, 2);
    EXPECT_EQ(berekeningen, 2);
    EXPECT_EQ(hertekeningen, 2);
    for (const auto& i : ui.invoer) {
        EXPECT_EQ(i.caption, "Staaf aanwijzen");
        EXPECT_EQ(i.prompt, "Geef het staafnummer");
        EXPECT_EQ(i.standaard, "0");
    }
}

TEST_F(StaafSplitsen, OnePartChangesNothingButSnapshotsAndRecomputes)
{
    const Model voor = m;
    ui.s.answer(QStringLiteral("1"));
    ui.s.onDialog([](QDialog&) { return int(QDialog::Accepted); });
    Splitsen1Click(m, ui, dlg, hooks);  // the empty queue answers "0"
    EXPECT_EQ(m.knoop, voor.knoop);
    EXPECT_EQ(m.staaf, voor.staaf);
    EXPECT_EQ(m.aantalknopen, 2);
    EXPECT_EQ(m.aantalstaven, 1);
    EXPECT_EQ(backups, 1);
    EXPECT_EQ(berekeningen, 1);
    EXPECT_EQ(hertekeningen, 1);
}

TEST_F(StaafSplitsen, NumberThatNamesNoBarIsRefusedAndAskedAgain)
{
    const Model voor = m;
    // 7 and -1 name no bar, so each brings a warning and the number is asked again. "x" is not a
    // whole number and ends the command, so no dialog opens and nothing is snapshotted.
    ui.s.answer(QStringLiteral("7"));
    ui.s.answer(QStringLiteral("-1"));
    ui.s.answer(QStringLiteral("x"));
    Splitsen1Click(m, ui, dlg, hooks);
    EXPECT_EQ(ui.teksten(Asked::Warning),
              (std::vector<QString>{"Er is geen staaf met nummer 7.", "Er is geen staaf met nummer -1.",
                                    "'x' is geen geheel getal."}));
    EXPECT_TRUE(ui.s.of(Asked::Dialog).empty());
    EXPECT_EQ(backups, 0);
    EXPECT_EQ(m.staaf, voor.staaf);
    EXPECT_EQ(m.knoop, voor.knoop);
}

TEST_F(StaafSplitsen, FullNodeTableIsReportedAndChangesNothing)
{
    // Nodes 3 through 99 bring the table to 99 entries, and the refusal text from the split
    // reaches the user as a warning.
    for (int i = 3; i <= 99; ++i)
        addNode(m, 500 + i, 500);
    const Model voor = m;
    ui.s.answer(QStringLiteral("1"));
    ui.s.onDialog([&](QDialog&) {
        dlg.SpinEdit1->setValue(2);
        return int(QDialog::Accepted);
    });
    Splitsen1Click(m, ui, dlg, hooks);
    EXPECT_EQ(ui.teksten(Asked::Warning),
              std::vector<QString>{"De knooppuntentabel is te vol om staaf nr. 1 in 2 delen te splitsen."});
    EXPECT_EQ(m.knoop, voor.knoop);
    EXPECT_EQ(m.staaf, voor.staaf);
    EXPECT_EQ(m.aantalknopen, 99);
}

TEST(Splitsdlg, ComponentsAndButtons)
{
    Tsplitsdlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "Staaf verdelen in gelijke delen");
    EXPECT_EQ(dlg.SpinEdit1->objectName(), "SpinEdit1");
    EXPECT_EQ(dlg.Label1->objectName(), "Label1");
    // The spin box allows 1 to 30 parts and starts at 1.
    EXPECT_EQ(dlg.SpinEdit1->minimum(), 1);
    EXPECT_EQ(dlg.SpinEdit1->maximum(), 30);
    EXPECT_EQ(dlg.SpinEdit1->value(), 1);
    EXPECT_EQ(dlg.okbtn->text(), "&Ok");
    EXPECT_EQ(dlg.cancelbtn->text(), "&Cancel");

    // open() shows the dialog without blocking, so the simulated OK click, Escape and Cancel click
    // each set a result that can be read back.
    dlg.open();
    QTest::mouseClick(dlg.okbtn, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    dlg.open();
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    dlg.open();
    QTest::mouseClick(dlg.cancelbtn, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

// Five nodes in a row, bars 3-4 and 4-5.
class KnopenVerwijderen : public Commando {
protected:
    // Nodes 2 and 4 are selected; node 2 is free, but node 4 carries both bars.
    void SetUp() override
    {
        for (int i = 1; i <= 5; ++i)
            addNode(m, 100 * i, 100);
        addBar(m, 3, 4);
        addBar(m, 4, 5);
        m.geselecteerd[2] = 1;
        m.geselecteerd[4] = 1;
    }
};

TEST_F(KnopenVerwijderen, ConfirmedDeletionStopsAtNodeWithBar)
{
    ui.s.answer(true);
    Selectieverwijderen(m, e, ui, hooks);
    EXPECT_EQ(ui.teksten(Asked::Confirm),
              std::vector<QString>{"Wilt U echt de geselecteerde \nknooppunten verwijderen?"});
    EXPECT_EQ(ui.teksten(Asked::Warning),
              std::vector<QString>{"U kunt geen knooppunt verwijderen \nwaar een staaf aan vast zit!\n\n"
                                   "Verwijder dus eerst de staven die aan \ndit knooppunt vast zitten!"});
    // Node 2 is removed and later nodes move down, so old node 3 at (300,100) is now node 2 and
    // the bars read 2-3 and 3-4. Old node 4 is refused and stays selected as node 3.
    EXPECT_EQ(m.aantalknopen, 4);
    EXPECT_EQ(m.knoop[2], (Knoop{300, 100}));
    EXPECT_EQ(m.staaf[1], (Staaf{2, 3}));
    EXPECT_EQ(m.staaf[2], (Staaf{3, 4}));
    EXPECT_EQ(m.geselecteerd[3], 1);
    // One snapshot before the deletion and one repaint after it.
    EXPECT_EQ(backups, 1);
    EXPECT_EQ(hertekeningen, 1);
}

TEST_F(KnopenVerwijderen, DeclinedChangesNothing)
{
    const Model voor = m;
    Selectieverwijderen(m, e, ui, hooks);  // the empty queue declines
    EXPECT_EQ(m.knoop, voor.knoop);
    EXPECT_EQ(m.geselecteerd, voor.geselecteerd);
    // Nothing was confirmed, so there is no snapshot and no repaint.
    EXPECT_EQ(backups, 0);
    EXPECT_EQ(hertekeningen, 0);
}

class SteunpuntCommando : public Commando {
protected:
    void SetUp() override
    {
        addNode(m, 100, 100);
        addNode(m, 400, 100);
        // Panel 1 starts visible so the tests can see each support mode hide it.
        e.panel1Zichtbaar = true;
    }
};

TEST_F(SteunpuntCommando, RollerAngleIsOfferedInWholeDegrees)
{
    // "30" is stored as 30 times the factor the assertion uses. The roller mode then starts,
    // panels 1 and 5 are hidden, and the truss is recomputed and repainted once.
    ui.s.answer(QStringLiteral("30"));
    Roloplegging1Click(m, e, ui, hooks);
    EXPECT_EQ(m.rolhoek, Real6(30 * 0.017453292519943295));
    EXPECT_EQ(e.prompt, kPromptRol);
    EXPECT_FALSE(e.panel1Zichtbaar);
    EXPECT_EQ(panel5, 1);
    EXPECT_EQ(berekeningen, 1);
    EXPECT_EQ(hertekeningen, 1);

    Roloplegging1Click(m, e, ui, hooks);  // Cancel keeps the default
    ASSERT_EQ(ui.invoer.size(), 2u);
    EXPECT_EQ(ui.invoer[0].caption, "Hoek Roloplegging");
    EXPECT_EQ(ui.invoer[0].prompt, QString::fromUtf8("Geef de hoek in graden. (Horizontaal = 0\u00b0)"));
    EXPECT_EQ(ui.invoer[0].standaard, "0");
    // The second box offers the stored angle back as "30", and cancelling it leaves the angle as
    // it was.
    EXPECT_EQ(ui.invoer[1].standaard, "30");
    EXPECT_EQ(m.rolhoek, Real6(30 * 0.017453292519943295));
}

TEST_F(SteunpuntCommando, BadAngleEndsBeforeTheMode)
{
    ui.s.answer(QStringLiteral("dertig"));
    Roloplegging1Click(m, e, ui, hooks);
    EXPECT_EQ(ui.teksten(Asked::Warning), std::vector<QString>{"'dertig' is geen geheel getal."});
    EXPECT_EQ(m.rolhoek, 0.0);
    EXPECT_TRUE(e.prompt.empty());
    // Refused: a part calculated held by its loads stays so.
    EXPECT_EQ(panel5, 0);
    EXPECT_EQ(berekeningen, 0);
}

TEST_F(SteunpuntCommando, HingeModeThenClick)
{
    // Hinge mode has the same side effects as roller mode but asks nothing; a click on node 2 then
    // places the hinge.
    Scharnierpunt1Click(e, hooks);
    EXPECT_EQ(e.prompt, kPromptScharnier);
    EXPECT_FALSE(e.panel1Zichtbaar);
    EXPECT_EQ(panel5, 1);
    EXPECT_EQ(berekeningen, 1);
    EXPECT_TRUE(steunpuntklik(m, e, 2));
    EXPECT_EQ(m.scharnierknoop, 2);
}

// A triangle short of one bar: placing it makes the truss determinate.
TEST_F(Commando, BarClickShowsRefusalsAndSwitchesForcesOn)
{
    addNode(m, 100, 100);
    addNode(m, 300, 100);
    addNode(m, 200, 200);
    addBar(m, 1, 2);
    addBar(m, 2, 3);
    // First attempt: nodes 2 and 1 already share bar 1, so the warning appears and no bar is
    // added. The click on 0 then ends the mode.
    staafcreatie(e);
    staafklikCommand(m, e, v, ui, 2, hooks);
    staafklikCommand(m, e, v, ui, 1, hooks);
    EXPECT_EQ(ui.teksten(Asked::Warning), std::vector<QString>{"Deze staaf is er al."});
    EXPECT_EQ(krachten, 0);
    EXPECT_EQ(m.aantalstaven, 2);
    staafklikCommand(m, e, v, ui, 0, hooks);
    EXPECT_TRUE(e.prompt.empty());

    // Second attempt: bar 1-3 closes the triangle, lands in slot 3 and switches the force labels
    // on once.
    staafcreatie(e);
    staafklikCommand(m, e, v, ui, 3, hooks);
    staafklikCommand(m, e, v, ui, 1, hooks);
    EXPECT_EQ(m.staaf[3], (Staaf{1, 3}));
    EXPECT_EQ(krachten, 1);
    EXPECT_TRUE(v.toonkrachten);
    // Every click on a node takes a snapshot (nodes 2, 1, 3 and 1), while the click on 0 takes
    // none.
    EXPECT_EQ(backups, 4);
    EXPECT_EQ(hertekeningen, 3);  // two first ends and the placed bar
}

} // namespace
} // namespace zd
