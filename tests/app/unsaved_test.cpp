// Unsaved changes: the title's mark, and the question before New, Open and
// closing, with each of its answers.
#include "app/tform1.h"
#include "model/trussfile.h"
#include "support/truss.h"
#include "window_fixture.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

using namespace zd;
using zd::test::Asked;
using Antwoord = zd::UserDialogs::SaveAnswer;

namespace {

// Prefix every window title is expected to start with; the tests append the file name and the Qt
// "[*]" placeholder, where the modified mark appears.
const QString kTitel = QStringLiteral("**** ZAVADIDAR ****      ");

// Three nodes and three bars, with both support fields and one load set, so the saved file holds a
// complete small truss; each wijzig() then brings it to four nodes.
Model driehoek()
{
    Model m = zd::test::truss({{100, 100}, {300, 100}, {200, 250}}, {{1, 2}, {2, 3}, {1, 3}});
    m.scharnierknoop = 1;
    m.rolknoop = 2;
    m.last[3] = {0, 10};
    return m;
}

class Opslaan : public zd::test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // schrijffile and leesfile return a false value on success, hence ASSERT_FALSE; the file
        // must exist before start(), whose first activation is expected to show voorbeeld.trm in
        // the title.
        ASSERT_FALSE(schrijffile(pad("voorbeeld.trm").toStdString(), driehoek()));
        // The exact bytes are kept so a test can prove the file was left untouched.
        bestand = leesBytes("voorbeeld.trm");
        start();
    }
    QString pad(const char* naam) const { return dir.filePath(QString::fromLatin1(naam)); }
    QByteArray leesBytes(const char* naam) const
    {
        QFile f(pad(naam));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void wijzig() { klik(600, 200, Qt::AltModifier); }   // a new node
    // A QCloseEvent starts out accepted, so false means the form ignored it and the window stays
    // open.
    bool sluit()
    {
        QCloseEvent e;
        QCoreApplication::sendEvent(form.get(), &e);
        return e.isAccepted();
    }
    // The scripted dialogs keep every question asked, so this list grows over a whole test.
    std::vector<QString> vragen() const
    {
        std::vector<QString> out;
        for (const Asked& a : ui.of(Asked::SaveQuestion))
            out.push_back(a.text);
        return out;
    }

    QByteArray bestand;   // voorbeeld.trm as written
};

} // namespace

TEST_F(Opslaan, TheTitleMarksChangesUntilSavedOrUndone)
{
    EXPECT_EQ(form->windowTitle(), kTitel + "voorbeeld.trm[*]");
    EXPECT_FALSE(form->isWindowModified());
    wijzig();
    EXPECT_TRUE(form->isWindowModified());
    form->Undo1Click();                                      // back to what the file holds
    EXPECT_FALSE(form->isWindowModified());
    form->Opnieuw1Click();
    EXPECT_TRUE(form->isWindowModified());
    form->OpbergenClick();
    EXPECT_FALSE(form->isWindowModified());
    // Selecting, zooming and recalculating change nothing that is saved.
    sleep(Qt::LeftButton, Qt::NoModifier, {0, 0}, {799, 499});
    form->FormKeyDown(Qt::Key_Plus, Qt::KeypadModifier);
    form->FormKeyDown(Qt::Key_F3, Qt::NoModifier);
    EXPECT_FALSE(form->isWindowModified());
    // None of these steps asked the save question.
    EXPECT_TRUE(vragen().empty());
}

TEST_F(Opslaan, NewAsksAndEachAnswerDoesWhatItSays)
{
    wijzig();
    const int knopen = m().aantalknopen;

    form->Nieuw1Click();                                     // no answer: Annuleren
    EXPECT_EQ(vragen(), std::vector<QString>{"Wijzigingen in voorbeeld.trm opslaan?"});
    EXPECT_EQ(m().aantalknopen, knopen);
    EXPECT_EQ(form->bestandsnaam(), "voorbeeld.trm");
    EXPECT_TRUE(form->isWindowModified());

    // The queued answer is used by the next question only.
    ui.answer(Antwoord::DontSave);
    form->Nieuw1Click();
    EXPECT_EQ(m().aantalknopen, 0);
    EXPECT_EQ(form->bestandsnaam(), "");
    EXPECT_EQ(form->windowTitle(), kTitel + "naamloos[*]");
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_EQ(leesBytes("voorbeeld.trm"), bestand);          // the file is left alone

    form->Nieuw1Click();                                     // nothing unsaved: no question
    // Still the two questions asked before.
    EXPECT_EQ(vragen().size(), 2u);
}

TEST_F(Opslaan, SaveAnswerWritesTheFileBeforeNew)
{
    wijzig();
    ui.answer(Antwoord::Save);
    form->Nieuw1Click();
    EXPECT_EQ(m().aantalknopen, 0);
    Model terug;
    ASSERT_FALSE(leesfile(pad("voorbeeld.trm").toStdString(), terug));
    // Three nodes from the file plus the added one: the changed model was written before New
    // emptied it.
    EXPECT_EQ(terug.aantalknopen, 4);
    EXPECT_EQ(ui.of(Asked::Information).back().text, "Het trelmon is opgeslagen in voorbeeld.trm");
}

TEST_F(Opslaan, AfterNewCtrlSAsksForANameAndNeverOverwritesTheOldFile)
{
    form->Nieuw1Click();
    wijzig();
    // Nothing was asked: New ran with no changes, and adding a node asks nothing.
    EXPECT_EQ(vragen(), std::vector<QString>{});
    form->FormKeyDown(Qt::Key_S, Qt::ControlModifier);       // name dialog cancelled
    // The name dialog was shown once, although no answer was queued.
    ASSERT_EQ(ui.of(Asked::SaveFile).size(), 1u);
    EXPECT_EQ(leesBytes("voorbeeld.trm"), bestand);
    EXPECT_TRUE(form->isWindowModified());
    EXPECT_EQ(form->windowTitle(), kTitel + "naamloos[*]");

    ui.answer(std::optional<QString>(pad("nieuw.trm")));
    form->FormKeyDown(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(leesBytes("voorbeeld.trm"), bestand);
    Model terug;
    ASSERT_FALSE(leesfile(pad("nieuw.trm").toStdString(), terug));
    // Only the node added after New.
    EXPECT_EQ(terug.aantalknopen, 1);
    EXPECT_EQ(form->bestandsnaam(), pad("nieuw.trm"));
    EXPECT_FALSE(form->isWindowModified());

    // With a name, Ctrl+S saves without asking.
    wijzig();
    form->FormKeyDown(Qt::Key_S, Qt::ControlModifier);
    // Still two: with a name, the third save showed no name dialog.
    EXPECT_EQ(ui.of(Asked::SaveFile).size(), 2u);
    EXPECT_FALSE(form->isWindowModified());
}

TEST_F(Opslaan, OpenAsksFirst)
{
    // A second file with two nodes to open.
    ASSERT_FALSE(schrijffile(pad("ander.trm").toStdString(), zd::test::truss({{50, 50}, {80, 50}})));
    wijzig();
    form->Open1Click();                                      // Annuleren: no file dialog
    EXPECT_EQ(vragen().size(), 1u);
    EXPECT_TRUE(ui.of(Asked::OpenFile).empty());
    // The three file nodes plus the added one.
    EXPECT_EQ(m().aantalknopen, 4);

    ui.answer(Antwoord::DontSave);
    // Answers are used in order: DontSave for the save question, then this name for the file
    // dialog.
    ui.answer(std::optional<QString>(pad("ander.trm")));
    form->Open1Click();
    EXPECT_EQ(m().aantalknopen, 2);
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_EQ(leesBytes("voorbeeld.trm"), bestand);

    // A truss without a name and the dialog cancelled: nothing is reloaded.
    form->Nieuw1Click();
    wijzig();
    ui.answer(Antwoord::DontSave);
    form->Open1Click();
    // The unnamed model keeps its single node, because no file name was queued, so the file dialog
    // was cancelled.
    EXPECT_EQ(m().aantalknopen, 1);
    EXPECT_TRUE(ui.of(Asked::Error).empty());
    // The queue is empty, so DontSave was used by the save question.
    EXPECT_TRUE(ui.queue.empty());
}

TEST_F(Opslaan, ClosingAsksAndEachAnswerDoesWhatItSays)
{
    wijzig();
    EXPECT_FALSE(sluit());                                   // Annuleren
    EXPECT_EQ(vragen().size(), 1u);
    EXPECT_TRUE(ui.of(Asked::Confirm).empty());              // the save question replaces "Close application ?"

    ui.answer(Antwoord::DontSave);
    EXPECT_TRUE(sluit());
    EXPECT_EQ(leesBytes("voorbeeld.trm"), bestand);
}

TEST_F(Opslaan, AFailedSaveKeepsTheWindowOpen)
{
    QDir().mkpath(pad("weg"));
    ASSERT_FALSE(schrijffile(pad("weg/a.trm").toStdString(), driehoek()));
    ui.answer(std::optional<QString>(pad("weg/a.trm")));
    // The window's file now lies inside weg.
    form->Open1Click();
    wijzig();
    QDir(pad("weg")).removeRecursively();                   // its folder is gone
    ui.answer(Antwoord::Save);
    // Saving to the removed folder fails. The close is refused, one error is shown and the changes
    // stay marked.
    EXPECT_FALSE(sluit());
    EXPECT_EQ(ui.of(Asked::Error).size(), 1u);
    EXPECT_TRUE(form->isWindowModified());
}

TEST_F(Opslaan, SavingFromTheCloseQuestionThenCloses)
{
    form->Nieuw1Click();
    wijzig();
    ui.answer(Antwoord::Save);                               // naamloos: the name dialog is cancelled
    // The close is refused because nothing was saved.
    EXPECT_FALSE(sluit());
    ui.answer(Antwoord::Save);
    ui.answer(std::optional<QString>(pad("gered.trm")));
    // This time the name dialog receives gered.trm, so the save succeeds and the window closes.
    EXPECT_TRUE(sluit());
    EXPECT_TRUE(QFileInfo::exists(pad("gered.trm")));
}

TEST_F(Opslaan, EscapeAsksTheSaveQuestionWhenThereAreChanges)
{
    form->FormKeyDown(Qt::Key_Escape, Qt::NoModifier);       // nothing unsaved: the old question
    EXPECT_EQ(ui.of(Asked::Confirm).back().text, "Close application ?");
    wijzig();
    form->FormKeyDown(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(vragen(), std::vector<QString>{"Wijzigingen in voorbeeld.trm opslaan?"});
    // With changes, only the save question is asked, so the Confirm count stays at the earlier
    // one.
    EXPECT_EQ(ui.of(Asked::Confirm).size(), 1u);
}
