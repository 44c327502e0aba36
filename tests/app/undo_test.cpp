// Undo and redo through the main window: each command undone gives back
// everything the file holds, the sub-truss state and the forces as they were;
// redone, everything as it was after the command.
#include "app/tform1.h"
#include "auxiliary/plaatjedlg.h"
#include "edit/coordinatendlg.h"
#include "edit/geometriedlgs.h"
#include "edit/splitsdlg.h"
#include "model/trussfile.h"
#include "subtruss/axiaaldlg.h"
#include "subtruss/deeldefdlg.h"
#include "support/truss.h"
#include "tables/lastdlg.h"
#include "view/schaaldlg.h"
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <cmath>
#include <functional>
#include <sstream>
#include <vector>

using namespace zd;
using zd::test::Asked;

namespace {

// The part-and-rest truss with a profile record, which undo must keep too.
Model geheel()
{
    Model m = zd::test::deelEnRest();
    m.profielgegevens[5][3] = 42;
    return m;
}

// What a step must give back: the file image (every field the file holds),
// the sub-truss state, and the forces and reactions of the calculation.
struct Stand {
    // Bytes from schrijfbytes, compared whole, so any field the file holds counts.
    std::vector<std::uint8_t> bestand;
    bool deelberekend = false;
    bool deeltrelmon = false;
    // After the bar forces, stand() appends the four reactions in this order: roller x, roller y,
    // hinge x, hinge y. Five bars therefore give nine entries.
    std::vector<double> krachten;   // per bar in range; NaN when not calculated
};

::testing::AssertionResult gelijk(const Stand& a, const Stand& b)
{
    if (a.bestand != b.bestand)
        return ::testing::AssertionFailure() << "file images differ (" << a.bestand.size() << " and "
                                             << b.bestand.size() << " bytes)";
    if (a.deelberekend != b.deelberekend || a.deeltrelmon != b.deeltrelmon)
        return ::testing::AssertionFailure() << "sub-truss state differs";
    if (a.krachten.size() != b.krachten.size())
        return ::testing::AssertionFailure() << "force counts differ";
    for (std::size_t i = 0; i < a.krachten.size(); ++i) {
        const double x = a.krachten[i], y = b.krachten[i];
        if (!(x == y || (std::isnan(x) && std::isnan(y))))
            return ::testing::AssertionFailure() << "force " << i << ": " << x << " and " << y;
    }
    return ::testing::AssertionSuccess();
}

class Geschiedenis : public zd::test::WindowTest {
protected:
    // The ASSERTs here return only from this helper, not from the test that calls it.
    void begin(const Model& model)
    {
        ASSERT_FALSE(schrijffile(dir.filePath("voorbeeld.trm").toStdString(), model));
        start();
        ASSERT_TRUE(ui.of(Asked::Error).empty());
    }
    // deeltrelmon is read from whether Panel5 is shown, not from the model. A bar whose berekend
    // flag is zero gets NaN, while the four reactions are always added as they stand.
    Stand stand()
    {
        Stand s;
        // The test requires schrijfbytes to return false here.
        EXPECT_FALSE(schrijfbytes(m(), s.bestand));
        s.deelberekend = m().deelberekend;
        s.deeltrelmon = !form->Panel5->isHidden();
        for (int i = 1; i <= m().aantalstaven; ++i)
            s.krachten.push_back(m().berekend[i] ? double(m().staafkracht[i]) : std::nan(""));
        for (double r : {m().rolreactiex, m().rolreactiey, m().scharnierreactiex, m().scharnierreactiey})
            s.krachten.push_back(r);
        return s;
    }
    // The state after a command, with the forces the calculation gives it.
    Stand berekendeStand()
    {
        // The forces are calculated right after the command. Later snapshots are taken with
        // stand() and no new calculation, so undo and redo must bring the forces back themselves.
        form->uitrekenen(true);
        return stand();
    }
    QAction* actie(const char* naam) { return form->findChild<QAction*>(QString::fromLatin1(naam)); }
    void selecteer(std::initializer_list<int> knopen)
    {
        // All flags are cleared first, so only the listed node numbers end up selected.
        m().geselecteerd.fill(0);
        for (int k : knopen)
            m().geselecteerd[k] = 1;
    }
    // A command undone gives `voor` back, redone `na`, and undone again `voor`.
    void heenEnTerug(const Stand& voor, const Stand& na, const char* naam)
    {
        SCOPED_TRACE(naam);
        // Without this check, a command that did nothing would pass all three comparisons.
        ASSERT_FALSE(gelijk(voor, na)) << "the command changed nothing";
        // Enabling is checked before each trigger, because QAction::trigger on a disabled action
        // does nothing.
        ASSERT_TRUE(actie("Undo1")->isEnabled());
        actie("Undo1")->trigger();
        EXPECT_TRUE(gelijk(stand(), voor));
        ASSERT_TRUE(actie("Opnieuw1")->isEnabled());
        actie("Opnieuw1")->trigger();
        EXPECT_TRUE(gelijk(stand(), na));
        // The last undo goes through the slot rather than the action, so both paths are tested.
        // The helper always ends in the undone state.
        form->Undo1Click();
        EXPECT_TRUE(gelijk(stand(), voor));
    }
    // A command under test: naam labels failure messages, and opdracht performs the command with
    // its scripted answers.
    struct Geval {
        const char* naam;
        std::function<void()> opdracht;
    };
    // The commands one after the other (nodes 3 and 5 selected for those on
    // a selection), then all of them back and forth: each is one step of its
    // own, and the first state has nothing before it.
    void elkEenStap(const std::vector<Geval>& gevallen)
    {
        // The first entry is the loaded state, without a calculation.
        std::vector<Stand> stappen{stand()};
        for (const Geval& g : gevallen) {
            // The selection is reset before each command, because an earlier command may have
            // changed or deleted nodes.
            selecteer({3, 5});
            g.opdracht();
            stappen.push_back(berekendeStand());
            EXPECT_FALSE(gelijk(stappen[stappen.size() - 2], stappen.back())) << g.naam << " changed nothing";
            // Every queued answer must have been used by its own command. The queue is cleared
            // anyway so that a leftover cannot answer the next command.
            EXPECT_TRUE(ui.queue.empty()) << g.naam;
            ui.queue.clear();
        }
        // Counts i down from size-2 to 0. With three commands there are four states, and the undos
        // compare against states 2, 1 and 0. gevallen[i] names the command just undone.
        for (std::size_t i = stappen.size() - 1; i-- > 0;) {
            form->Undo1Click();
            ASSERT_TRUE(gelijk(stand(), stappen[i])) << gevallen[i].naam;
        }
        EXPECT_FALSE(actie("Undo1")->isEnabled());
        for (std::size_t i = 1; i < stappen.size(); ++i) {
            form->Opnieuw1Click();
            // Redoing to state i redoes command i-1, hence the shifted name.
            ASSERT_TRUE(gelijk(stand(), stappen[i])) << gevallen[i - 1].naam;
        }
    }
    void vervang(std::initializer_list<int> knopen)
    {
        selecteer(knopen);
        // Answers are used in the order the replace command asks its questions, so this order must
        // match.
        ui.answer(true);                                             // go on
        ui.answer(std::optional<QString>(dir.filePath("deel.trm")));
        ui.answer(false);                                            // do not save the main truss now
        form->Vervangen1Click();
    }
};

} // namespace

TEST_F(Geschiedenis, ReplacingAPartIsUndoneWithItsLoads)
{
    begin(geheel());
    const Stand voor = stand();
    vervang({1, 2, 3});
    // Node 3 lies inside the replaced part, so after the replacement it must be free.
    ASSERT_FALSE(knoopInGebruik(m(), 3));
    const Stand na = berekendeStand();
    heenEnTerug(voor, na, "Deel vervangen");
    // heenEnTerug ends undone, so the loads must be those from before the replacement.
    EXPECT_EQ(m().last[3], (Last{3, 10}));
    EXPECT_EQ(m().last[1], (Last{0, 0}));
    EXPECT_TRUE(ui.of(Asked::Warning).empty());
}

TEST_F(Geschiedenis, ImportAfterAReplacementIsUndoneStepByStep)
{
    begin(geheel());
    const Stand begin = stand();
    vervang({1, 2, 3});
    const Stand vervangen = berekendeStand();
    // Bar 1 now runs 1-2: the bar that stands in for the part.
    ASSERT_EQ(m().staaf[1], (Staaf{1, 2}));

    // The stored part goes back in the place of the replacing bar.
    ui.answer(true);
    ui.answer(std::optional<QString>(dir.filePath("deel.trm")));
    ui.onDialog([](QDialog& d) {
        auto& p = dynamic_cast<Tdeeldefdlg&>(d);
        p.Edit2->setText(QStringLiteral("1"));
        p.Edit3->setText(QStringLiteral("1"));
        p.okbtn->click();
        // The part dialog's fields Edit2 and Edit3 are both set to 1 before OK.
        return p.result();
    });
    form->Importeren1Click();
    ASSERT_TRUE(knoopInGebruik(m(), 3));                         // the part's top node in the free slot
    const Stand geimporteerd = berekendeStand();
    heenEnTerug(vervangen, geimporteerd, "Importeren");

    // The helper left the import undone, so one more undo goes back before the replacement. The
    // roller node and the load on node 5 must return with it.
    form->Undo1Click();
    EXPECT_TRUE(gelijk(stand(), begin));
    EXPECT_EQ(m().rolknoop, 4);
    EXPECT_EQ(m().last[5], (Last{5, 20}));
    form->Opnieuw1Click();
    // Two redos redo the replacement and then the import; after that there is nothing left to
    // redo.
    form->Opnieuw1Click();
    EXPECT_TRUE(gelijk(stand(), geimporteerd));
    EXPECT_FALSE(actie("Opnieuw1")->isEnabled());
}

TEST_F(Geschiedenis, CalculatingAPartIsUndoneWithItsPanel)
{
    Model deel = zd::test::truss({{100, 100}, {300, 100}, {200, 250}}, {{1, 2}, {1, 3}, {2, 3}});
    deel.last[3] = {0, 10};
    deel.last[1] = {0, -5};
    deel.last[2] = {0, -5};
    begin(deel);
    const Stand voor = stand();
    ui.onDialog([](QDialog& d) {
        auto& a = dynamic_cast<Taxiaaldlg&>(d);
        a.Edit1->setText(QStringLiteral("12"));
        a.okbtn->click();
        // The dialog is accepted with 12 in Edit1.
        return a.result();
    });
    // The command must set deelberekend and show Panel5; the undo checked at 404 must hide the
    // panel and clear the flag.
    form->Geenopleggingen1Click();
    ASSERT_TRUE(m().deelberekend);
    ASSERT_FALSE(form->Panel5->isHidden());
    heenEnTerug(voor, berekendeStand(), "Deel berekenen");
    EXPECT_TRUE(form->Panel5->isHidden());
    EXPECT_FALSE(m().deelberekend);
}

TEST_F(Geschiedenis, AltClickInHingeModeIsOneStep)
{
    begin(geheel());
    const Stand voor = stand();
    form->Scharnierpunt1Click();
    // In hinge mode, an Alt-click makes node 6 and makes it the hinge. Both must undo together.
    klik(650, 200, Qt::AltModifier);
    ASSERT_EQ(m().aantalknopen, 6);
    ASSERT_EQ(m().scharnierknoop, 6);
    heenEnTerug(voor, berekendeStand(), "Alt+klik in scharniermodus");
    EXPECT_EQ(m().scharnierknoop, 1);
}

TEST_F(Geschiedenis, MovesGeometryLoadsAndScaleAreEachOneStep)
{
    begin(geheel());
    // Installs the given fill function for the next dialog the command opens.
    const auto dialoog = [this](auto vul) { ui.onDialog(vul); };
    const std::vector<Geval> gevallen{
        {"Ctrl+pijl", [&] { form->FormKeyDown(Qt::Key_Right, Qt::ControlModifier); }},
        {"Ctrl+slepen", [&] { sleep(Qt::LeftButton, Qt::ControlModifier, {201, 250}, {223, 240}); }},
        {"Shift+pijl", [&] { form->FormKeyDown(Qt::Key_Up, Qt::ShiftModifier); }},
        {"Afstanden",
         [&] {
             dialoog([](QDialog& d) {
                 auto& a = dynamic_cast<Tafstanddlg&>(d);
                 a.kortst_radio->click();
                 a.Edit1->setText(QStringLiteral("9000"));
                 a.okbtn->click();
                 return a.result();
             });
             form->FormKeyDown(Qt::Key_A, Qt::NoModifier);
         }},
        {"Draaien",
         [&] {
             dialoog([](QDialog& d) {
                 auto& a = dynamic_cast<Tdraaidlg&>(d);
                 a.nummerspin->setValue(1);
                 a.hoekspin->setValue(30);
                 a.okbtn->click();
                 return a.result();
             });
             form->FormKeyDown(Qt::Key_D, Qt::NoModifier);
         }},
        {"Spiegelen verticaal", [&] { ui.answer(QStringLiteral("2")); form->FormKeyDown(Qt::Key_V, Qt::NoModifier); }},
        {"Spiegelen horizontaal", [&] { ui.answer(QStringLiteral("1")); form->FormKeyDown(Qt::Key_H, Qt::NoModifier); }},
        {"Uitlijnen",
         [&] {
             dialoog([](QDialog& d) {
                 auto& a = dynamic_cast<Tuitlijndlg&>(d);
                 a.vert_xradio->click();
                 a.okbtn->click();
                 return a.result();
             });
             form->FormKeyDown(Qt::Key_U, Qt::NoModifier);
         }},
        {"Puntlast",
         [&] {
             dialoog([](QDialog& d) {
                 auto& a = dynamic_cast<TLastdlg&>(d);
                 a.Nummerspin->setValue(2);
                 a.pxedit->setText(QStringLiteral("4"));
                 a.pyedit->setText(QStringLiteral("-7"));
                 a.okbtn->click();
                 return a.result();
             });
             form->PuntlastenClick();
         }},
        {"Schaal",
         [&] {
             dialoog([](QDialog& d) {
                 auto& a = dynamic_cast<Tschaaldlg&>(d);
                 a.Edit1->setText(QStringLiteral("250"));
                 // Accepted is returned directly, without clicking a button; the command then
                 // reads the value typed in Edit1.
                 return int(QDialog::Accepted);
             });
             form->Schaal1Click();
         }},
        {"Rolhoek", [&] { ui.answer(QStringLiteral("30")); form->Roloplegging1Click(); }},
        {"Rol plaatsen", [&] { klik(300, 399); }},
        {"Staaf splitsen",
         [&] {
             // The text answer is queued for a question of its own, and the split dialog is filled
             // separately.
             ui.answer(QStringLiteral("4"));
             dialoog([](QDialog& d) {
                 auto& a = dynamic_cast<Tsplitsdlg&>(d);
                 a.SpinEdit1->setValue(3);
                 a.okbtn->click();
                 return a.result();
             });
             form->Splitsen1Click();
         }},
        {"Staaf verwijderen",
         [&] {
             ui.answer(QStringLiteral("7"));
             ui.answer(true);
             form->Verwijderen1Click();
         }},
        {"Plaatje: knoop erbij",
         [&] {
             dialoog([](QDialog& d) {
                 // The node is added inside the picture dialog, which is then closed as Rejected.
                 // The change must still count as a step.
                 dynamic_cast<Tplaatjedlg&>(d).Image1MouseDown(Qt::LeftButton, 650, 150);
                 return int(QDialog::Rejected);
             });
             form->plaatje1Click();
         }},
        {"Plaatje: knoop weg",
         [&] {
             dialoog([](QDialog& d) {
                 // A right-click one pixel from the node added by the previous entry removes it
                 // again.
                 dynamic_cast<Tplaatjedlg&>(d).Image1MouseDown(Qt::RightButton, 651, 151);
                 return int(QDialog::Rejected);
             });
             form->plaatje1Click();
         }},
    };
    elkEenStap(gevallen);
}

// The drawing commands that came with the node mode, the grid and the pop-up
// for the node or bar under the pointer.
TEST_F(Geschiedenis, NodeModeCoordinatesGridAndPopupCommandsAreEachOneStep)
{
    begin(geheel());
    const auto coordinaten = [this](const char* x, const char* y) {
        // x and y are copied into the fill function, because it runs later, when the coordinates
        // dialog opens.
        ui.onDialog([=](QDialog& d) {
            auto& c = dynamic_cast<Tcoordinatendlg&>(d);
            c.xedit->setText(QString::fromLatin1(x));
            c.yedit->setText(QString::fromLatin1(y));
            c.okbtn->click();
            return c.result();
        });
    };
    // A right-click selects the node or bar under the pointer, for the pop-up entries triggered
    // next.
    const auto rechts = [this](int X, int Y) { klik(X, Y, Qt::NoModifier, Qt::RightButton); };
    const std::vector<Geval> gevallen{
        {"Knooppunten plaatsen",
         [&] {
             // N switches node mode on, the click places a node, and N switches it off again, so
             // later clicks are not node placements.
             form->FormKeyDown(Qt::Key_N, Qt::NoModifier);
             klik(650, 150);
             form->FormKeyDown(Qt::Key_N, Qt::NoModifier);
         }},
        {"Knooppunt op coördinaten", [&] { coordinaten("28000", "4000"); actie("Knoopopcoordinaten1")->trigger(); }},
        {"Knooppunt verplaatsen",
         [&] {
             rechts(500, 399);                                 // node 4
             coordinaten("20000", "2000");
             actie("Knoopverplaatsen2")->trigger();
         }},
        {"Ctrl+slepen op het raster",
         [&] {
             // G asks for the grid size, answered with 500. The drag is made with the grid on, and
             // G then switches the grid off.
             ui.answer(QStringLiteral("500"));
             form->FormKeyDown(Qt::Key_G, Qt::NoModifier);
             sleep(Qt::LeftButton, Qt::ControlModifier, {200, 249}, {213, 241});
             form->FormKeyDown(Qt::Key_G, Qt::NoModifier);
         }},
        {"Staaf splitsen (pop-up)",
         [&] {
             rechts(200, 401);                                 // under bar 1, 1-2
             ui.onDialog([](QDialog& d) {
                 auto& a = dynamic_cast<Tsplitsdlg&>(d);
                 a.SpinEdit1->setValue(2);
                 a.okbtn->click();
                 return a.result();
             });
             actie("Staafsplitsen2")->trigger();
         }},
        {"Staaf verwijderen (pop-up)",
         [&] {
             rechts(400, 424);                                 // on bar 4, 2-4 since node 4 moved
             ui.answer(true);
             actie("Staafwissen2")->trigger();
         }},
    };
    elkEenStap(gevallen);
}

TEST_F(Geschiedenis, TwoAlignStepsThatPutEveryNodeOnOnePointAreUndoneOneByOne)
{
    begin(geheel());
    // keuze is a pointer to the radio-button member to click, so one helper serves both align
    // directions.
    const auto lijn = [this](QRadioButton* Tuitlijndlg::*keuze) {
        ui.onDialog([keuze](QDialog& d) {
            auto& a = dynamic_cast<Tuitlijndlg&>(d);
            (a.*keuze)->click();
            a.okbtn->click();
            return a.result();
        });
        form->Uitlijnen1Click();
    };
    // All five nodes are selected, so two align steps leave every node at node 1's point; the
    // check at 596 shows this.
    selecteer({1, 2, 3, 4, 5});
    const Stand begin = stand();
    lijn(&Tuitlijndlg::hor_yradio);
    const Stand een = berekendeStand();
    lijn(&Tuitlijndlg::vert_xradio);
    for (int i = 2; i <= 5; ++i)
        ASSERT_EQ(m().knoop[i], m().knoop[1]);
    // Ctrl+Z must undo only the second step, even though after it every node stands in the same
    // place.
    form->FormKeyDown(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(gelijk(stand(), een));
    form->FormKeyDown(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(gelijk(stand(), begin));
}

TEST_F(Geschiedenis, AChainOfMixedCommandsIsUndoneToTheStartAndRedoneToTheEnd)
{
    // No file is written first; the history starts from what start() opens.
    start();
    std::vector<Stand> stappen{stand()};
    const auto stap = [&] { stappen.push_back(berekendeStand()); };
    // Four nodes by Alt+click, five bars, the supports and a load.
    const QPoint p[] = {{100, 400}, {400, 400}, {400, 100}, {100, 100}};
    for (QPoint q : p) {
        klik(q.x(), q.y(), Qt::AltModifier);
        stap();
    }
    form->staafcreatie1Click();
    for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}}) {
        // The first click of a pair changes nothing, so a step is recorded only after the second
        // click.
        klik(p[a].x(), p[a].y());                             // the first end is no change
        klik(p[b].x(), p[b].y());
        stap();
    }
    ASSERT_EQ(m().aantalstaven, 5);
    form->Scharnierpunt1Click();
    klik(p[0].x(), p[0].y());
    stap();
    // 0 answers the roller-angle question.
    ui.answer(QStringLiteral("0"));
    form->Roloplegging1Click();
    klik(p[1].x(), p[1].y());
    stap();
    ui.onDialog([](QDialog& d) {
        auto& a = dynamic_cast<TLastdlg&>(d);
        a.Nummerspin->setValue(3);
        a.pxedit->setText(QStringLiteral("10"));
        a.pyedit->setText(QStringLiteral("20"));
        a.okbtn->click();
        return a.result();
    });
    form->PuntlastenClick();
    stap();
    // A node of its own, selected, moved by keys and deleted.
    klik(600, 250, Qt::AltModifier);
    stap();
    selecteer({5});
    form->FormKeyDown(Qt::Key_Down, Qt::ControlModifier);
    stap();
    form->FormKeyDown(Qt::Key_Down, Qt::ControlModifier);
    stap();
    ui.answer(true);
    form->FormKeyDown(Qt::Key_Delete, Qt::NoModifier);
    // The deleted node was node 5, so four nodes remain.
    ASSERT_EQ(m().aantalknopen, 4);
    stap();
    // Bar 1 must be calculated in the last state, so the undo comparisons include real forces.
    ASSERT_EQ(m().berekend[1], 1);
    EXPECT_TRUE(ui.of(Asked::Warning).empty());

    const std::size_t n = stappen.size();
    for (std::size_t i = n - 1; i-- > 0;) {
        form->FormKeyDown(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(gelijk(stand(), stappen[i])) << "undo to step " << i;
    }
    EXPECT_FALSE(actie("Undo1")->isEnabled());
    // Undo2 and Opnieuw2 are the pop-up's entries, and they must follow the menu entries.
    EXPECT_FALSE(actie("Undo2")->isEnabled());
    for (std::size_t i = 1; i < n; ++i) {
        // Odd steps redo with Ctrl+Y and even steps with Ctrl+Shift+Z, so both shortcuts are
        // tested; step 1 uses Ctrl+Y and step 2 uses Ctrl+Shift+Z.
        form->FormKeyDown(i % 2 ? Qt::Key_Y : Qt::Key_Z,
                          i % 2 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(gelijk(stand(), stappen[i])) << "redo to step " << i;
    }
    EXPECT_FALSE(actie("Opnieuw1")->isEnabled());
    EXPECT_FALSE(actie("Opnieuw2")->isEnabled());
}

TEST_F(Geschiedenis, EntriesAreEnabledOnlyWhenThereIsSomethingToUndoOrRedo)
{
    begin(geheel());
    for (const char* naam : {"Undo1", "Undo2", "Opnieuw1", "Opnieuw2"})
        EXPECT_FALSE(actie(naam)->isEnabled()) << naam;
    EXPECT_EQ(actie("Opnieuw1")->text().left(7), "Opnieuw");
    // With nothing to undo, Ctrl+Z must leave the five nodes as they are.
    form->FormKeyDown(Qt::Key_Z, Qt::ControlModifier);        // nothing to undo: nothing happens
    EXPECT_EQ(m().aantalknopen, 5);

    klik(650, 200, Qt::AltModifier);
    EXPECT_TRUE(actie("Undo1")->isEnabled());
    EXPECT_TRUE(actie("Undo2")->isEnabled());
    EXPECT_FALSE(actie("Opnieuw1")->isEnabled());
    actie("Undo2")->trigger();                                // the pop-up's entry
    EXPECT_EQ(m().aantalknopen, 5);
    EXPECT_FALSE(actie("Undo1")->isEnabled());
    EXPECT_TRUE(actie("Opnieuw1")->isEnabled());
    EXPECT_TRUE(actie("Opnieuw2")->isEnabled());
    actie("Opnieuw2")->trigger();
    EXPECT_EQ(m().aantalknopen, 6);

    // View changes and selecting are no steps.
    form->Undo1Click();
    form->FormKeyDown(Qt::Key_Plus, Qt::KeypadModifier);
    form->FormKeyDown(Qt::Key_F4, Qt::NoModifier);
    form->FormKeyDown(Qt::Key_K, Qt::NoModifier);
    sleep(Qt::LeftButton, Qt::NoModifier, {0, 0}, {799, 499});
    EXPECT_FALSE(actie("Undo1")->isEnabled());
    EXPECT_TRUE(actie("Opnieuw1")->isEnabled());
}

TEST_F(Geschiedenis, RefusedCommandsLeaveTheHistoryAsItWas)
{
    begin(geheel());
    // Adding a node and undoing it leaves one redo step, which the refused commands below must not
    // drop.
    klik(650, 200, Qt::AltModifier);
    const Stand na = berekendeStand();
    form->Undo1Click();
    const Stand voor = stand();

    m().geselecteerd.fill(0);
    form->FormKeyDown(Qt::Key_V, Qt::NoModifier);              // no selection: refused
    ui.answer(QStringLiteral("99"));                           // no such bar, then 0 ends
    form->Splitsen1Click();
    klik(100, 399, Qt::AltModifier);                           // on node 1: no new node
    ui.answer(QStringLiteral("3"));                            // not confirmed
    form->Verwijderen1Click();
    // Exactly two of the four refusals warn. The others end without a warning and without a step.
    EXPECT_EQ(ui.of(Asked::Warning).size(), 2u);
    EXPECT_TRUE(gelijk(stand(), voor));
    EXPECT_FALSE(actie("Undo1")->isEnabled());
    ASSERT_TRUE(actie("Opnieuw1")->isEnabled());
    form->Opnieuw1Click();
    EXPECT_TRUE(gelijk(stand(), na));
}

TEST_F(Geschiedenis, ANewChangeAfterUndoingDropsTheRedoSteps)
{
    begin(geheel());
    klik(650, 200, Qt::AltModifier);
    form->Undo1Click();
    selecteer({5});
    // Each Ctrl+arrow moves the selected node one unit, so node 5 goes from 400 to 399. This new
    // change must discard the node that could have been redone.
    form->FormKeyDown(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_FALSE(actie("Opnieuw1")->isEnabled());
    form->Opnieuw1Click();
    EXPECT_EQ(m().aantalknopen, 5);
    EXPECT_EQ(m().knoop[5].x, 399.0);
}

TEST_F(Geschiedenis, NewAndOpenStartAFreshHistory)
{
    begin(geheel());
    klik(650, 200, Qt::AltModifier);
    // The first answer goes to the question about unsaved changes.
    ui.answer(UserDialogs::SaveAnswer::DontSave);
    form->Nieuw1Click();
    EXPECT_FALSE(actie("Undo1")->isEnabled());
    // After Nieuw1Click the history is empty, so undo cannot bring back the opened truss.
    form->Undo1Click();
    EXPECT_EQ(m().aantalknopen, 0);

    klik(650, 200, Qt::AltModifier);
    ui.answer(UserDialogs::SaveAnswer::DontSave);
    // After the save question is answered, the open dialog gets the file written by begin.
    ui.answer(std::optional<QString>(dir.filePath("voorbeeld.trm")));
    form->Open1Click();
    EXPECT_EQ(m().aantalknopen, 5);
    EXPECT_FALSE(actie("Undo1")->isEnabled());
    EXPECT_FALSE(actie("Opnieuw1")->isEnabled());
}

TEST_F(Geschiedenis, MoreThanAHundredArrowPressesAreUndoneOneByOne)
{
    begin(geheel());
    selecteer({3});
    const Stand begin = stand();
    // 120 presses take node 3 from 200 to 320. All 120 must be kept as separate steps for the loop
    // below to pass.
    for (int i = 0; i < 120; ++i)
        form->FormKeyDown(Qt::Key_Right, Qt::ControlModifier);
    ASSERT_EQ(m().knoop[3].x, 320.0);
    const Stand eind = berekendeStand();
    for (int i = 0; i < 120; ++i) {
        form->FormKeyDown(Qt::Key_Z, Qt::ControlModifier);
        // The i-th undo leaves x at 319 - i: the first undo gives 319, and the 120th (i = 119)
        // gives 200.
        ASSERT_EQ(m().knoop[3].x, 319.0 - i) << i;
    }
    EXPECT_TRUE(gelijk(stand(), begin));
    EXPECT_FALSE(actie("Undo1")->isEnabled());
    for (int i = 0; i < 120; ++i)
        form->FormKeyDown(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(gelijk(stand(), eind));
}
