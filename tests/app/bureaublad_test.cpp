// The main window as a desktop program: a file from the command line and the
// recent-files menu, both through Open.
#include "app/tform1.h"
#include "model/trussfile.h"
#include "support/truss.h"
#include "window_fixture.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <gtest/gtest.h>

using namespace zd;
using zd::test::Asked;

namespace {

const QString kTitel = QStringLiteral("**** ZAVADIDAR ****      ");

// A truss of n + 2 nodes: distinguishable by its node count.
Model trelmon(int n)
{
    Model m = test::truss({{100, 100}, {300, 100}});
    for (int i = 0; i < n; ++i)
        test::addNode(m, 100 + 20 * i, 200);
    return m;
}

class Bureaublad : public zd::test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        QSettings(QStringLiteral("zavadidar"), QStringLiteral("zavadidar")).clear();
    }
    QString schrijf(const QString& naam, const Model& m)
    {
        const QString pad = dir.filePath(naam);
        EXPECT_FALSE(schrijffile(pad.toStdString(), m));
        return pad;
    }
    QStringList recent() const
    {
        QStringList l;
        for (QAction* a : form->recentMenu()->actions())
            if (a->isEnabled())
                l << a->toolTip();
        return l;
    }
    QAction* recentActie(int n) const
    {
        return form->recentMenu()->findChild<QAction*>(QStringLiteral("Recent%1").arg(n));
    }
};

TEST_F(Bureaublad, FileFromTheCommandLineOpensInsteadOfTheExample)
{
    schrijf("voorbeeld.trm", trelmon(0));
    const QString brug = schrijf("brug.trm", trelmon(3));
    TForm1& f = start(true, brug);
    EXPECT_TRUE(ui.of(Asked::Error).empty());
    EXPECT_EQ(ui.asked.front().kind, Asked::Dialog);   // the title screen first
    EXPECT_EQ(f.model().aantalknopen, 5);
    EXPECT_EQ(f.bestandsnaam(), brug);
    EXPECT_EQ(f.windowTitle(), kTitel + brug + "[*]");
    EXPECT_FALSE(f.isWindowModified());
    EXPECT_EQ(recent(), QStringList{brug});
}

// A missing or damaged file: the usual error, then the empty truss, and the
// example is not read instead.
TEST_F(Bureaublad, UnreadableFileFromTheCommandLineLeavesTheTrussEmpty)
{
    schrijf("voorbeeld.trm", trelmon(2));
    QFile kapot(dir.filePath("kapot.trm"));
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    kapot.write("\x01\x00\x02", 3);
    kapot.close();
    for (const QString& naam : {dir.filePath("weg.trm"), dir.filePath("kapot.trm")}) {
        SCOPED_TRACE(naam.toStdString());
        ui.asked.clear();
        TForm1& f = start(true, naam);
        ASSERT_EQ(ui.of(Asked::Error).size(), 1u);
        EXPECT_TRUE(ui.of(Asked::Error)[0].text.startsWith(QStringLiteral("Het bestand \"%1\" kan niet worden gelezen.").arg(naam)));
        EXPECT_EQ(f.model().aantalknopen, 0);
        EXPECT_EQ(f.model().aantalstaven, 0);
        EXPECT_TRUE(recent().isEmpty());
        // Nameless: Ctrl+S asks where to save and never writes over the example.
        EXPECT_TRUE(f.bestandsnaam().isEmpty());
        f.FormKeyDown(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(ui.of(Asked::SaveFile).size(), 1u);
        ui.asked.clear();
    }
    Model voorbeeld;
    ASSERT_FALSE(leesfile(dir.filePath("voorbeeld.trm").toStdString(), voorbeeld));
    EXPECT_EQ(voorbeeld.aantalknopen, 2 + 2);
}

TEST_F(Bureaublad, RecentFilesAreTheLastFiveNewestFirst)
{
    TForm1& f = start();
    QStringList paden;
    for (int i = 0; i < 6; ++i)
        paden << schrijf(QStringLiteral("t%1.trm").arg(i), trelmon(i));
    for (const QString& p : paden) {
        ui.answer(std::optional<QString>(p));
        f.Open1Click();
    }
    ui.answer(std::optional<QString>(paden[2]));   // opened again: to the front, once
    f.Open1Click();
    EXPECT_EQ(recent(), (QStringList{paden[2], paden[5], paden[4], paden[3], paden[1]}));
    EXPECT_EQ(recentActie(2)->text(), "&2  t5.trm");

    // An entry opens its file through Open.
    recentActie(4)->trigger();
    EXPECT_EQ(f.model().aantalknopen, 3 + 2);
    EXPECT_EQ(f.bestandsnaam(), paden[3]);
    EXPECT_EQ(recent().front(), paden[3]);

    // Saving under a new name puts that name in front.
    const QString nieuw = dir.filePath("nieuw.trm");
    ui.answer(std::optional<QString>(nieuw));
    f.Opbergenals1Click();
    EXPECT_EQ(recent().front(), nieuw);
    EXPECT_EQ(recent().size(), 5);

    // The list outlives the window.
    const QStringList voor = recent();
    form.reset();
    start();
    EXPECT_EQ(recent(), voor);
}

// A recent file opens through Open, so unsaved changes are asked about first.
TEST_F(Bureaublad, RecentFileAsksAboutUnsavedChangesFirst)
{
    TForm1& f = start();
    const QString a = schrijf("a.trm", trelmon(1)), b = schrijf("b.trm", trelmon(2));
    for (const QString& p : {a, b}) {
        ui.answer(std::optional<QString>(p));
        f.Open1Click();
    }
    test::addNode(f.model(), 500, 500);   // an unsaved change
    ui.asked.clear();
    recentActie(2)->trigger();             // a.trm; the question cancelled
    ASSERT_EQ(ui.of(Asked::SaveQuestion).size(), 1u);
    EXPECT_EQ(f.bestandsnaam(), b);
    EXPECT_EQ(f.model().aantalknopen, 5);
    // The cancelled entry leaves nothing behind: Open asks for its file.
    ui.answer(UserDialogs::SaveAnswer::DontSave);
    f.Open1Click();
    EXPECT_EQ(ui.of(Asked::OpenFile).size(), 1u);
    EXPECT_EQ(f.bestandsnaam(), b);
    test::addNode(f.model(), 500, 500);

    ui.answer(UserDialogs::SaveAnswer::DontSave);
    recentActie(2)->trigger();
    EXPECT_EQ(f.bestandsnaam(), a);
    EXPECT_EQ(f.model().aantalknopen, 3);
}

TEST_F(Bureaublad, MissingRecentFileIsRemovedWithAMessage)
{
    TForm1& f = start();
    const QString a = schrijf("a.trm", trelmon(1)), b = schrijf("b.trm", trelmon(2));
    for (const QString& p : {a, b}) {
        ui.answer(std::optional<QString>(p));
        f.Open1Click();
    }
    ASSERT_TRUE(QFile::remove(a));
    const Model voor = f.model();
    ui.asked.clear();
    recentActie(2)->trigger();
    ASSERT_EQ(ui.of(Asked::Warning).size(), 1u);
    EXPECT_EQ(ui.of(Asked::Warning)[0].text,
              QStringLiteral("Het bestand \"%1\" bestaat niet meer.\nHet is uit de lijst van recent geopende bestanden verwijderd.").arg(a));
    EXPECT_EQ(recent(), QStringList{b});
    EXPECT_EQ(f.model().knoop, voor.knoop);
    EXPECT_EQ(f.bestandsnaam(), b);
    EXPECT_TRUE(ui.of(Asked::Error).empty());
}

} // namespace

// The help text explains every entry of the Bestand menu, the recent files,
// the exports and printing among them, and the table windows' buttons.
TEST_F(Bureaublad, HelpTellsAboutEveryEntryOfTheFileMenu)
{
    start();
    QFile f(QStringLiteral(ZD_TEST_DATA_DIR "/help.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString help = QString::fromUtf8(f.readAll());
    QMenu* bestand = form->menuBar()->actions().at(0)->menu();
    ASSERT_TRUE(bestand);
    QStringList entries;
    for (QAction* a : bestand->actions()) {
        // "Staaf-tabel  F7": the name without the key it is reached by.
        const QString naam = a->text().remove(QLatin1Char('&')).split(QStringLiteral("  ")).first().trimmed();
        if (!naam.isEmpty())
            entries << naam;
    }
    ASSERT_GE(entries.size(), 12);
    for (const QString& naam : entries + QStringList{QStringLiteral("Kopiëren"), QStringLiteral("Opslaan als CSV")})
        EXPECT_TRUE(help.contains(naam)) << naam.toStdString();
}
