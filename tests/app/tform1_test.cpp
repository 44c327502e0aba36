/*
 * Tests of the main window TForm1, driven through the WindowTest fixture. Each test writes truss
 * files into the fixture's folder with schrijffile, starts the form, and answers its dialogs
 * through the scripted ui. It then checks what the ui recorded as asked (ui.asked, ui.of) along
 * with the form's model, title, status panels and view. The tests cover start-up, opening, saving,
 * New, the close question, and table windows that follow the truss.
 */
#include "app/tform1.h"
#include "model/trussfile.h"
#include "support/scripteddialogs.h"
#include "support/truss.h"
#include "tables/tabeldlgs.h"
#include "tables/tablerows.h"
#include "window_fixture.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zd;
using zd::test::Asked;
using zd::test::ScriptedDialogs;

namespace {

// A square of four nodes with four sides and a diagonal from node 1 to node 3. It has an h of 10
// on the load of node 3, the hinge at node 1, the roller at node 2 and a scale of 100. Nodes are
// numbered from 1, so knoop[1] is the node at (100, 100).
Model vierkant()
{
    Model m = zd::test::truss({{100, 100}, {300, 100}, {300, 300}, {100, 300}}, {{1, 2}, {2, 3}, {3, 4}, {1, 4}, {1, 3}});
    m.last[3].h = 10;
    m.scharnierknoop = 1;
    m.rolknoop = 2;
    m.schaal = 100.0;
    return m;
}

class MainWindow : public zd::test::WindowTest {
protected:
    // schrijffile returns false on success, so a file that cannot be written fails the test here
    // rather than later when the form reads it.
    void schrijf(const char* naam, const Model& m) { ASSERT_FALSE(schrijffile(dir.filePath(naam).toStdString(), m)); }
};

// The fixed prefix of every window title, trailing spaces included. The file name and Qt's "[*]"
// modified marker follow it.
const QString kTitel = QStringLiteral("**** ZAVADIDAR ****      ");

} // namespace

TEST_F(MainWindow, StartsWithTitleScreenAndTheExampleTruss)
{
    schrijf("voorbeeld.trm", vierkant());
    // Starting runs the first activation, which shows the title screen and reads voorbeeld.trm
    // from the fixture's folder.
    TForm1& f = start();
    ASSERT_FALSE(ui.asked.empty());
    EXPECT_EQ(ui.asked.front().kind, Asked::Dialog);          // the title screen comes first
    EXPECT_TRUE(ui.of(Asked::Error).empty());
    EXPECT_EQ(f.model().aantalknopen, 4);
    EXPECT_EQ(f.model().aantalstaven, 5);
    EXPECT_EQ(f.windowTitle(), kTitel + "voorbeeld.trm[*]");
    EXPECT_EQ(f.Panel6->text(), "1:250");
    EXPECT_TRUE(f.Panel5->isHidden());
    EXPECT_TRUE(f.Panel1->isHidden());
    // The working folder is the fixture's folder with a trailing slash added.
    EXPECT_EQ(f.werkmap(), dir.path() + "/");

    // Later activations neither show the title screen nor read the file again.
    f.model().knoop[1].x = 150;
    // A second activation must not reread the file: the edit to x = 150 survives and still only
    // one dialog is recorded.
    f.FormActivate();
    EXPECT_EQ(ui.of(Asked::Dialog).size(), 1u);
    EXPECT_EQ(f.model().knoop[1].x, 150.0);
}

TEST_F(MainWindow, MissingExampleGivesOneErrorAndAnEmptyTruss)
{
    // No file was written, so the example is missing: exactly one error names it, the truss is
    // empty, and the title still names the file.
    TForm1& f = start();
    ASSERT_EQ(ui.of(Asked::Error).size(), 1u);
    EXPECT_TRUE(ui.of(Asked::Error)[0].text.contains("voorbeeld.trm"));
    EXPECT_EQ(f.model().aantalknopen, 0);
    EXPECT_EQ(f.windowTitle(), kTitel + "voorbeeld.trm[*]");
    f.FormActivate();
    EXPECT_EQ(ui.of(Asked::Error).size(), 1u);
}

TEST_F(MainWindow, ExampleIsFoundInTheProgramsDataFolder)
{
    // The example exists only in the "programma" subfolder, yet it is found and bestandsnaam stays
    // the bare file name.
    QDir().mkpath(dir.filePath("programma"));
    ASSERT_FALSE(schrijffile(dir.filePath("programma/voorbeeld.trm").toStdString(), vierkant()));
    start();
    EXPECT_TRUE(ui.of(Asked::Error).empty());
    EXPECT_EQ(form->model().aantalknopen, 4);
    EXPECT_EQ(form->bestandsnaam(), "voorbeeld.trm");

    // Open, then Cancel, reloads the example from where it was found.
    form->model().knoop[1].x = 999;
    // DontSave answers the question about the unsaved change. With no file path scripted, the open
    // dialog counts as cancelled, so the example is read again from the subfolder and x returns to
    // 100.
    ui.answer(UserDialogs::SaveAnswer::DontSave);
    form->Open1Click();
    EXPECT_TRUE(ui.of(Asked::Error).empty());
    EXPECT_EQ(form->model().knoop[1].x, 100.0);
    EXPECT_EQ(form->bestandsnaam(), "voorbeeld.trm");
}

TEST_F(MainWindow, OpenReadsTheChosenFileAndCancelReloadsTheCurrentOne)
{
    TForm1& f = start();
    Model ander = vierkant();
    ander.knoop[4].x = 120;
    schrijf("ander.trm", ander);
    // A path answer picks that file in the open dialog. The title then shows the full path, not
    // the bare name.
    ui.answer(std::optional<QString>(dir.filePath("ander.trm")));
    f.Open1Click();
    EXPECT_EQ(f.model().knoop[4].x, 120.0);
    EXPECT_EQ(f.windowTitle(), kTitel + dir.filePath("ander.trm") + "[*]");
    EXPECT_EQ(f.Panel6->text(), "1:250");

    f.model().knoop[4].x = 999;                                 // an unsaved change
    ui.answer(UserDialogs::SaveAnswer::DontSave);
    f.Open1Click();                                            // dialog cancelled
    EXPECT_EQ(f.model().knoop[4].x, 120.0);
}

TEST_F(MainWindow, DamagedFileLeavesTrussAndNameUnchanged)
{
    schrijf("voorbeeld.trm", vierkant());
    TForm1& f = start();
    QFile kort(dir.filePath("kort.trm"));
    ASSERT_TRUE(kort.open(QIODevice::WriteOnly));
    // Six bytes, too short for a truss file. The single error must name the file and say "te
    // kort", and both model and name must stay as they were.
    kort.write("\x00\x00\x03\x00\x03\x00", 6);
    kort.close();
    const Model voor = f.model();
    ui.answer(std::optional<QString>(dir.filePath("kort.trm")));
    f.Open1Click();
    ASSERT_EQ(ui.of(Asked::Error).size(), 1u);
    EXPECT_TRUE(ui.of(Asked::Error)[0].text.contains("kort.trm"));
    EXPECT_TRUE(ui.of(Asked::Error)[0].text.contains("te kort"));
    EXPECT_EQ(f.model().knoop, voor.knoop);
    EXPECT_EQ(f.model().staaf, voor.staaf);
    EXPECT_EQ(f.bestandsnaam(), "voorbeeld.trm");
}

TEST_F(MainWindow, SaveWritesTheFileAndSaysWhere)
{
    schrijf("voorbeeld.trm", vierkant());
    TForm1& f = start();
    f.model().knoop[1].x = 110;
    // Saving writes to the current name and reports it once. Reading the file back with leesfile,
    // which also returns false on success, shows the edited x of 110.
    f.OpbergenClick();
    ASSERT_EQ(ui.of(Asked::Information).size(), 1u);
    EXPECT_EQ(ui.of(Asked::Information)[0].text, "Het trelmon is opgeslagen in voorbeeld.trm");
    Model terug;
    ASSERT_FALSE(leesfile(dir.filePath("voorbeeld.trm").toStdString(), terug));
    EXPECT_EQ(terug.knoop[1].x, 110.0);

    ui.answer(std::optional<QString>(dir.filePath("kopie.trm")));
    f.Opbergenals1Click();
    EXPECT_EQ(f.bestandsnaam(), dir.filePath("kopie.trm"));
    EXPECT_EQ(f.windowTitle(), kTitel + dir.filePath("kopie.trm") + "[*]");
    EXPECT_TRUE(QFile::exists(dir.filePath("kopie.trm")));

    // No path is scripted this time, so the save-as dialog counts as cancelled. The name is kept
    // and the Information count stays at 2.
    f.Opbergenals1Click();                                     // cancelled: nothing happens
    EXPECT_EQ(f.bestandsnaam(), dir.filePath("kopie.trm"));
    EXPECT_EQ(ui.of(Asked::Information).size(), 2u);
}

TEST_F(MainWindow, FailedSaveKeepsNameAndSays)
{
    schrijf("voorbeeld.trm", vierkant());
    TForm1& f = start();
    // A folder named map.trm makes the write fail: one error, no information, and the old name is
    // kept.
    QDir().mkpath(dir.filePath("map.trm"));
    ui.answer(std::optional<QString>(dir.filePath("map.trm")));
    f.Opbergenals1Click();
    EXPECT_EQ(ui.of(Asked::Error).size(), 1u);
    EXPECT_TRUE(ui.of(Asked::Information).empty());
    EXPECT_EQ(f.bestandsnaam(), "voorbeeld.trm");
}

TEST_F(MainWindow, NewResetsTheViewAndTheStatusBar)
{
    TForm1& f = start();
    // Status bar, view and model are first pushed away from their defaults, so that each reset
    // done by Nieuw1Click can be seen.
    f.Panel5->show();
    f.Panel3->clear();
    f.Scharnierpunt1Click();
    ViewState& v = f.view();
    v.vergroting = 2.5;
    v.verschuivingx = 30;
    v.verschuivingy = -40;
    v.karaktergrootte = 9;
    v.toonstaafnummers = false;
    v.toonkrachten = v.toonlengten = true;
    f.model().afbreken = true;
    f.Nieuw1Click();
    EXPECT_TRUE(f.Panel5->isHidden());
    EXPECT_EQ(f.Panel3->text(), "Staafnummers");
    EXPECT_EQ(f.Panel6->text(), "1:100");
    EXPECT_TRUE(f.Label1->text().isEmpty());
    // The view defaults after New: zoom 1, no shift, character size 6, bar numbers on, lengths and
    // forces off.
    EXPECT_EQ(v.vergroting, 1.0);
    EXPECT_EQ(v.verschuivingx, 0);
    EXPECT_EQ(v.verschuivingy, 0);
    EXPECT_EQ(v.karaktergrootte, 6);
    EXPECT_TRUE(v.toonstaafnummers);
    EXPECT_FALSE(v.toonlengten);
    EXPECT_FALSE(v.toonkrachten);                              // the caption says bar numbers only
    EXPECT_FALSE(f.model().afbreken);
}

TEST_F(MainWindow, CloseAsksAndNoKeepsEverything)
{
    schrijf("voorbeeld.trm", vierkant());
    TForm1& f = start();
    QCloseEvent nee;
    // Answering no to the close question leaves the event ignored and the truss loaded. A yes on a
    // fresh event accepts it.
    ui.answer(false);
    QCoreApplication::sendEvent(&f, &nee);
    EXPECT_FALSE(nee.isAccepted());
    EXPECT_EQ(ui.of(Asked::Confirm).back().text, "Close application ?");
    EXPECT_EQ(f.model().aantalknopen, 4);
    QCloseEvent ja;
    ui.answer(true);
    QCoreApplication::sendEvent(&f, &ja);
    EXPECT_TRUE(ja.isAccepted());
}

// Open table windows follow every change of the truss (a move, an undo),
// not only their own activation.
TEST_F(MainWindow, OpenTablesShowTheTrussOfTheDrawing)
{
    schrijf("vierkant.trm", vierkant());
    start();
    ui.answer(std::optional<QString>(dir.filePath("vierkant.trm")));
    form->Open1Click();
    // F6, F7 and F8 open the node, bar and load tables.
    form->FormKeyDown(Qt::Key_F6, Qt::NoModifier);
    form->FormKeyDown(Qt::Key_F7, Qt::NoModifier);
    form->FormKeyDown(Qt::Key_F8, Qt::NoModifier);
    ASSERT_TRUE(form->knoopdlg().isVisible());
    ASSERT_TRUE(form->staaftabeldlg().isVisible());
    ASSERT_TRUE(form->lasttabeldlg().isVisible());
    // Each open table must hold exactly the rows built from the current model, using the decimal
    // sign of the dialog's locale.
    const auto gelijk = [&] {
        const char sep = decimaalteken(form->knoopdlg().locale());
        EXPECT_EQ(form->knoopdlg().rijen(), knooptabel(m(), sep));
        EXPECT_EQ(form->staaftabeldlg().rijen(), staaftabel(m(), sep));
        EXPECT_EQ(form->lasttabeldlg().rijen(), lasttabel(m(), sep));
    };
    const auto voor = form->knoopdlg().rijen();

    // Node 3 is selected and Ctrl+Right moves it. The node rows must change and still match the
    // model, and after Undo they must equal the rows from before the move.
    m().geselecteerd[3] = 1;
    form->FormKeyDown(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_NE(form->knoopdlg().rijen(), voor);
    gelijk();
    form->Undo1Click();
    EXPECT_EQ(form->knoopdlg().rijen(), voor);
    gelijk();
}
