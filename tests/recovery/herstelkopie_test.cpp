/*
 * Tests the recovery copy, which writes the unsaved model and its file name into a folder and
 * removes both once nothing is unsaved. A Herstelkopie asks its callback for the current contents.
 * An empty result means nothing is unsaved. wijziging writes at most once per pause, and tik
 * writes what is still pending. zoek offers only copies whose writer no longer holds a lock: it
 * takes the newest readable one and deletes damaged ones on the way. The window tests then check
 * the start-up question, the restore or removal of a found copy, and the copy the window keeps
 * while its edits are unsaved.
 */
#include "recovery/herstelkopie.h"

#include "app/tform1.h"
#include "model/trussfile.h"
#include "support/truss.h"
#include "../app/window_fixture.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zd;
using zd::test::Asked;

namespace {

// Builds a triangle with supports at nodes 1 and 2, a load on node 3 and scale 25, so its bytes
// differ clearly from an empty model.
Model driehoek()
{
    Model m = zd::test::truss({{100, 100}, {300, 100}, {200, 250}}, {{1, 2}, {2, 3}, {1, 3}});
    m.scharnierknoop = 1;
    m.rolknoop = 2;
    m.last[3] = {2, 10};
    m.schaal = 25;
    return m;
}

// schrijfbytes returns false on success, as the EXPECT_FALSE shows, so comparing two byte vectors
// compares two whole models.
std::vector<std::uint8_t> bytes(const Model& m)
{
    std::vector<std::uint8_t> b;
    EXPECT_FALSE(schrijfbytes(m, b));
    return b;
}

// Reads a truss file and serializes it again, so a file on disk and a model in memory are compared
// in the same byte form.
std::vector<std::uint8_t> bytes(const QString& pad)
{
    Model m;
    EXPECT_FALSE(leesfile(pad.toStdString(), m));
    return bytes(m);
}

// A file that cannot be opened gives the marker "<geen>" rather than empty text, so a missing name
// file fails any comparison.
QString tekst(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<geen>");
}

// Replaces the last four characters, the ".trm", by ".naam": herstel-1-1.trm becomes
// herstel-1-1.naam.
QString naamVan(const QString& trm)
{
    return trm.left(trm.size() - 4) + QStringLiteral(".naam");
}

// Each test gets its own folder; inhoud is what the copy's callback returns, and an empty optional
// stands for nothing unsaved.
class Kopie : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::optional<Herstelkopie::Inhoud> inhoud;
};

} // namespace

TEST_F(Kopie, WrittenAtAChangeAtMostOncePerPauseAndRemovedWhenNothingIsUnsaved)
{
    // The callback captures this, so every call sees the current inhoud. A 60000 ms pause means
    // only the first write and explicit tik calls write during the test.
    auto k = std::make_unique<Herstelkopie>([this] { return inhoud; }, dir.path(), 60'000);
    k->wijziging();                                          // nothing unsaved: no file
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // The space and the accented letter check that the name file keeps the file name as UTF-8
    // text.
    inhoud = Herstelkopie::Inhoud{driehoek(), QStringLiteral("/ergens/brug é.trm")};
    k->wijziging();
    ASSERT_TRUE(QFileInfo::exists(k->pad()));
    EXPECT_EQ(bytes(k->pad()), bytes(driehoek()));
    EXPECT_EQ(tekst(naamVan(k->pad())), QStringLiteral("/ergens/brug é.trm"));

    // Within the pause a change waits for the timer's tick.
    inhoud->model.knoop[3].y = 300;
    // A second change inside the pause leaves the file holding the first model.
    k->wijziging();
    EXPECT_EQ(bytes(k->pad()), bytes(driehoek()));
    // tik writes the pending change at once.
    k->tik();
    EXPECT_EQ(bytes(k->pad()), bytes(inhoud->model));

    // Saved: the copy goes at once, whatever the pause.
    const QString pad = k->pad();
    // An empty inhoud means everything is saved.
    inhoud.reset();
    k->wijziging();
    EXPECT_FALSE(QFileInfo::exists(pad));
    EXPECT_FALSE(QFileInfo::exists(naamVan(pad)));
    // On failure the message lists whatever entries are still in the folder.
    EXPECT_TRUE(QDir(dir.path()).isEmpty()) << QDir(dir.path()).entryList().join(' ').toStdString();
}

TEST_F(Kopie, OnlyCopiesOfProgramsThatNoLongerRunAreOffered)
{
    inhoud = Herstelkopie::Inhoud{driehoek(), QString()};
    // A pause of 0 makes wijziging write at once. b's callback reports nothing unsaved, so b only
    // searches.
    auto a = std::make_unique<Herstelkopie>([this] { return inhoud; }, dir.path(), 0);
    a->wijziging();
    Herstelkopie b([] { return std::nullopt; }, dir.path());
    // A copy still locked by the Herstelkopie that wrote it is offered neither to another instance
    // nor to its writer.
    EXPECT_FALSE(b.zoek()) << "the copy of a running program";
    EXPECT_FALSE(a->zoek()) << "its own copy";

    // The program ends without cleaning up: the copy stays, its lock goes.
    const QString pad = a->pad();
    a.reset();
    // Destroying the writer without wijziging on empty contents leaves the file in place.
    ASSERT_TRUE(QFileInfo::exists(pad));
    const auto g = b.zoek();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->pad, pad);
    // A copy written with an empty file name comes back with an empty bestandsnaam.
    EXPECT_EQ(g->bestandsnaam, QString());
    EXPECT_EQ(bytes(g->model), bytes(driehoek()));
    // geschreven is the copy's write time, so it lies within a minute of now.
    EXPECT_LE(std::abs(g->geschreven.secsTo(QDateTime::currentDateTime())), 60);
    // verwijder removes the copy and its name file, leaving the folder empty.
    Herstelkopie::verwijder(*g);
    EXPECT_FALSE(b.zoek());
    EXPECT_TRUE(QDir(dir.path()).isEmpty()) << QDir(dir.path()).entryList().join(' ').toStdString();
}

TEST_F(Kopie, ADamagedCopyIsRemovedAndTheNewestReadableOneOffered)
{
    // Three copies are made by hand: a three-byte damaged one, an older readable one and a newest
    // readable one.
    QFile kapot(dir.filePath("herstel-1-1.trm"));
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    kapot.write("\x01\x00\x05", 3);
    kapot.close();
    Model oud = driehoek();
    oud.knoop[1].x = 50;
    ASSERT_FALSE(schrijffile(dir.filePath("herstel-2-2.trm").toStdString(), oud));
    QFile f(dir.filePath("herstel-2-2.trm"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Setting the modification time back an hour makes herstel-3-3 the newest by time.
    f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    f.close();
    ASSERT_FALSE(schrijffile(dir.filePath("herstel-3-3.trm").toStdString(), driehoek()));

    Herstelkopie k([] { return std::nullopt; }, dir.path());
    auto g = k.zoek();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->pad, dir.filePath("herstel-3-3.trm"));
    Herstelkopie::verwijder(*g);
    // After the newest copy is removed, the older one is offered, recognised by node 1 at x = 50.
    // The damaged file has been deleted by the search.
    g = k.zoek();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->model.knoop[1].x, 50.0);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("herstel-1-1.trm")));
}

namespace {

class Herstel : public zd::test::WindowTest {
protected:
    // A copy as a program that crashed leaves it.
    void laatKopieAchter(const Model& model, const QString& naam)
    {
        // tik writes at once whatever the pause. k then goes out of scope, which releases its lock
        // and leaves the file behind, as a crash would.
        Herstelkopie k([&] { return std::optional<Herstelkopie::Inhoud>({model, naam}); }, herstelmap());
        k.tik();
        achtergelaten = k.pad();
    }
    QString achtergelaten;
};

} // namespace

TEST_F(Herstel, ACopyFoundAtStartIsOfferedAndRestored)
{
    // A one-node example is on disk, so the tests can tell the restored model from the example.
    ASSERT_FALSE(schrijffile(dir.filePath("voorbeeld.trm").toStdString(), zd::test::truss({{10, 10}})));
    Model verloren = driehoek();
    laatKopieAchter(verloren, dir.filePath("brug.trm"));
    // The question shows the copy's modification time, not the time the truss was lost.
    const QDateTime geschreven = QFileInfo(achtergelaten).lastModified();

    // The scripted dialogs answer yes to the single confirmation.
    ui.answer(true);
    start();
    ASSERT_EQ(ui.of(Asked::Confirm).size(), 1u);
    const QString vraag = ui.of(Asked::Confirm)[0].text;
    EXPECT_TRUE(vraag.contains("herstelkopie van brug.trm")) << vraag.toStdString();
    // The date appears in Dutch as day, full month name, year, "om" and the time to the second.
    const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
    EXPECT_TRUE(vraag.contains(nl.toString(geschreven, QStringLiteral("d MMMM yyyy 'om' HH:mm:ss"))))
        << vraag.toStdString();
    EXPECT_TRUE(vraag.contains(nl.monthName(geschreven.date().month())));

    EXPECT_EQ(bytes(m()), bytes(verloren));
    EXPECT_EQ(form->bestandsnaam(), dir.filePath("brug.trm"));
    // The title carries the original file name, and "[*]" shows the window as modified because the
    // restored model is unsaved.
    EXPECT_EQ(form->windowTitle(), "**** ZAVADIDAR ****      " + dir.filePath("brug.trm") + "[*]");
    EXPECT_TRUE(form->isWindowModified());
    // The restored model arrives calculated, and the undo action is disabled, so restoring starts
    // an empty history.
    EXPECT_EQ(m().berekend[1], 1);
    EXPECT_FALSE(form->findChild<QAction*>("Undo1")->isEnabled());
    // The window keeps its own copy now; the old one is gone.
    EXPECT_FALSE(QFileInfo::exists(achtergelaten));
    ASSERT_TRUE(QFileInfo::exists(form->herstelkopie().pad()));
    EXPECT_EQ(bytes(form->herstelkopie().pad()), bytes(verloren));

    // Saved where it belonged: no copy is left.
    form->OpbergenClick();
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_TRUE(QDir(herstelmap()).entryList({"herstel-*"}).isEmpty());
}

TEST_F(Herstel, ADeclinedCopyIsRemovedAndTheExampleStays)
{
    ASSERT_FALSE(schrijffile(dir.filePath("voorbeeld.trm").toStdString(), zd::test::truss({{10, 10}})));
    laatKopieAchter(driehoek(), QString());
    ui.answer(false);
    start();
    ASSERT_EQ(ui.of(Asked::Confirm).size(), 1u);
    // A copy without a file name is called "naamloos" in the question.
    EXPECT_TRUE(ui.of(Asked::Confirm)[0].text.contains("herstelkopie van naamloos"));
    // The one-node example stays loaded and unmodified.
    EXPECT_EQ(m().aantalknopen, 1);
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_FALSE(QFileInfo::exists(achtergelaten));
    // Activating the window again does not ask a second time.
    form->FormActivate();                                    // asked once only
    EXPECT_EQ(ui.of(Asked::Confirm).size(), 1u);
}

TEST_F(Herstel, TheWindowKeepsACopyWhileChangesAreUnsaved)
{
    ASSERT_FALSE(schrijffile(dir.filePath("voorbeeld.trm").toStdString(), driehoek()));
    start();
    // The path lies in herstelmap, but no file exists until the first unsaved change.
    const QString pad = form->herstelkopie().pad();
    EXPECT_TRUE(pad.startsWith(herstelmap()));
    EXPECT_FALSE(QFileInfo::exists(pad));

    // The Alt-click edits the truss, and this first change is written at once.
    klik(600, 200, Qt::AltModifier);
    ASSERT_TRUE(QFileInfo::exists(pad));
    EXPECT_EQ(bytes(pad), bytes(m()));
    // The name file holds the absolute path of the opened example, not the bare name.
    EXPECT_EQ(tekst(naamVan(pad)), QDir::current().absoluteFilePath("voorbeeld.trm"));

    // Undoing back to the saved state leaves nothing to keep. Redo makes the model unsaved again,
    // and tik writes it.
    form->Undo1Click();                                      // back to the file: nothing to keep
    EXPECT_FALSE(QFileInfo::exists(pad));
    form->Opnieuw1Click();
    form->herstelkopie().tik();
    ASSERT_TRUE(QFileInfo::exists(pad));
    EXPECT_EQ(bytes(pad), bytes(m()));

    // Closing without saving is a clean end: the copy goes.
    QCloseEvent e;
    // The scripted answer to the save question is DontSave, so the close is accepted without
    // saving.
    ui.answer(UserDialogs::SaveAnswer::DontSave);
    QCoreApplication::sendEvent(form.get(), &e);
    EXPECT_TRUE(e.isAccepted());
    EXPECT_TRUE(QDir(herstelmap()).entryList({"herstel-*"}).isEmpty());
}

// The example is named without a folder; a copy restored in another working
// directory must still save where the lost truss belonged, not over a file
// of the same name there.
TEST_F(Herstel, ARestoredCopySavesWhereItsTrussBelonged)
{
    // The window writes a copy and is destroyed without cleanup. The next start runs in a new
    // working folder that holds a different voorbeeld.trm.
    ASSERT_FALSE(schrijffile(dir.filePath("voorbeeld.trm").toStdString(), driehoek()));
    start();
    klik(600, 200, Qt::AltModifier);
    form->herstelkopie().tik();
    const Model verloren = m();
    form.reset();                                            // ends without cleaning up

    QTemporaryDir elders;
    ASSERT_TRUE(elders.isValid());
    // The working folder changes, so a bare "voorbeeld.trm" would now mean the file in elders.
    QDir::setCurrent(elders.path());
    const Model ander = zd::test::truss({{10, 10}, {20, 10}});
    ASSERT_FALSE(schrijffile(QDir(elders.path()).filePath("voorbeeld.trm").toStdString(), ander));
    ui.answer(true);
    start();
    ASSERT_EQ(bytes(m()), bytes(verloren));
    EXPECT_TRUE(ui.of(Asked::Confirm)[0].text.contains("herstelkopie van voorbeeld.trm"));
    // Ctrl+S saves to the absolute path from the name file. The file in elders keeps its own
    // truss, and the one in dir gets the restored model.
    form->FormKeyDown(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(bytes(QDir(elders.path()).filePath("voorbeeld.trm")), bytes(ander));
    EXPECT_EQ(bytes(dir.filePath("voorbeeld.trm")), bytes(verloren));
}
