// Export, report and print from the main window's menu, answered by the
// scripted dialogs; the files are read back.
#include "app/tform1.h"
#include "model/trussfile.h"
#include "support/truss.h"
#include "window_fixture.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace zd;
using zd::test::Asked;
using zd::test::ScriptedDialogs;

namespace {

// Square of four nodes 200 apart on the drawing, with bars around it and the diagonal 1-3. It sets
// field h of node 3's load to 10, node 1 as the hinge and node 2 as the roller. The export width
// check depends on this 200 x 200 extent.
Model vierkant()
{
    Model m = zd::test::truss({{100, 100}, {300, 100}, {300, 300}, {100, 300}}, {{1, 2}, {2, 3}, {3, 4}, {1, 4}, {1, 3}});
    m.last[3].h = 10;
    m.scharnierknoop = 1;
    m.rolknoop = 2;
    return m;
}

// Runs poppler's pdfinfo and returns the integer after the "Pages:" line of its output. It returns
// -1 when no such line comes, for instance when pdfinfo could not start or gave no output within
// 30 seconds.
int pdfPaginas(const QString& pad)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pad});
    // The result of the wait is not checked; whatever output has arrived by then is parsed.
    p.waitForFinished(30000);
    for (const QString& regel : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (regel.startsWith(QLatin1String("Pages:")))
            return regel.mid(6).trimmed().toInt();
    return -1;
}

class Uitvoer : public zd::test::WindowTest {
protected:
    void SetUp() override
    {
        // The base setup runs first; the truss file is then written, and ASSERT_FALSE means
        // schrijffile must return false for the test to go on.
        WindowTest::SetUp();
        ASSERT_FALSE(schrijffile(dir.filePath("voorbeeld.trm").toStdString(), vierkant()));
        start();
        // Dialogs asked during start-up are dropped, so each test counts only the ones its own
        // menu choices raise.
        ui.asked.clear();
    }
    // Looks up the menu action by its object name and triggers it, as a menu click would.
    void kies(const char* naam) { form->findChild<QAction*>(QString::fromLatin1(naam))->trigger(); }
    // True when pdfinfo is on the search path; every test that reads PDFs back skips without it.
    bool poppler() const { return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(); }
    // A print answer: prints to the PDF file `pad`, the report option as given.
    ScriptedDialogs::PrintScript naarPdf(const QString& pad, bool rapport)
    {
        // pad and rapport are captured by value because the script runs later, when the print
        // dialog is shown. When no option is passed, only the printer is set. Returning true
        // stands for an accepted dialog.
        return [pad, rapport](QPrinter& printer, PrintOptie* optie) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pad);
            if (optie)
                optie->aan = rapport;
            return true;
        };
    }
};

TEST_F(Uitvoer, ExportWritesTheChosenTypeAndSaysWhere)
{
    const QString png = dir.filePath("tekening.png");
    // The queued answer is taken by the save dialog that Exporteren1 raises.
    ui.answer(std::optional<QString>(png));
    kies("Exporteren1");
    ASSERT_EQ(ui.of(Asked::SaveFile).size(), 1u);
    EXPECT_EQ(ui.of(Asked::SaveFile)[0].text, "PNG-afbeelding (*.png);;SVG-tekening (*.svg);;PDF-document (*.pdf)");
    ASSERT_EQ(ui.of(Asked::Information).size(), 1u);
    EXPECT_EQ(ui.of(Asked::Information)[0].text, "De tekening is opgeslagen in " + png);
    const QImage beeld(png);
    ASSERT_FALSE(beeld.isNull());
    // Sized to the truss (200 x 200 pixels on screen), not to the window.
    EXPECT_LT(beeld.width(), 500);
    // Together with the bound above, a width of 200 to 500 pixels shows the image follows the
    // truss and not the window.
    EXPECT_GT(beeld.width(), 200);

    // Cancel writes nothing and says nothing.
    ui.asked.clear();
    // No answer is queued for this second export.
    kies("Exporteren1");
    EXPECT_TRUE(ui.of(Asked::Information).empty());
    EXPECT_TRUE(ui.of(Asked::Error).empty());

    // Another extension is refused with a message.
    ui.answer(std::optional<QString>(dir.filePath("tekening.gif")));
    kies("Exporteren1");
    ASSERT_EQ(ui.of(Asked::Error).size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("tekening.gif")));
}

TEST_F(Uitvoer, ZoomedTooFarIsRefusedBeforeAnyDialog)
{
    // The zoom is set so large that each of the four menu items must stop at its size check.
    v().vergroting = 1000.0;
    for (const char* item : {"Exporteren1", "Rapport1", "Afdrukken1", "Afdrukvoorbeeld1"}) {
        ui.asked.clear();
        kies(item);
        // Exactly one dialog, the warning, shows that neither the file dialog nor the print dialog
        // was reached.
        ASSERT_EQ(ui.asked.size(), 1u) << item;
        EXPECT_EQ(ui.asked[0].kind, Asked::Warning);
        EXPECT_TRUE(ui.asked[0].text.startsWith("De tekening is bij deze vergroting te groot"));
    }
}

TEST_F(Uitvoer, ReportIsAPdfOfDrawingAndTables)
{
    if (!poppler())
        GTEST_SKIP() << "poppler-utils ontbreekt";
    const QString pdf = dir.filePath("verslag.pdf");
    ui.answer(std::optional<QString>(pdf));
    kies("Rapport1");
    EXPECT_EQ(ui.of(Asked::Information).at(0).text, "Het rapport is opgeslagen in " + pdf);
    // Two pages: the drawing and the tables.
    EXPECT_EQ(pdfPaginas(pdf), 2);
}

// The print dialog offers the report; the answer decides the pages, and is
// offered again next time.
TEST_F(Uitvoer, PrintTheDrawingOrTheReport)
{
    if (!poppler())
        GTEST_SKIP() << "poppler-utils ontbreekt";
    const QString alleen = dir.filePath("alleen.pdf"), alles = dir.filePath("alles.pdf");
    ui.answer(naarPdf(alleen, false));
    kies("Afdrukken1");
    ASSERT_EQ(ui.of(Asked::Print).size(), 1u);
    EXPECT_EQ(ui.of(Asked::Print)[0].text, "Ook het rapport afdrukken (tabellen en oplegreacties)");
    // With the report option off, only the drawing is printed: one page.
    EXPECT_EQ(pdfPaginas(alleen), 1);

    // Starts as true, so reading false at 138 proves that the option was offered off, as the
    // previous answer left it.
    bool aangeboden = true;
    ui.answer(ScriptedDialogs::PrintScript([&](QPrinter& p, PrintOptie* o) {
        aangeboden = o->aan;
        return naarPdf(alles, true)(p, o);
    }));
    kies("Afdrukken1");
    EXPECT_FALSE(aangeboden);
    EXPECT_EQ(pdfPaginas(alles), 2);
    // This script reads the option and then cancels; it should now be on, from the answer before.
    ui.answer(ScriptedDialogs::PrintScript([&](QPrinter&, PrintOptie* o) {
        aangeboden = o->aan;
        return false;
    }));
    kies("Afdrukken1");
    EXPECT_TRUE(aangeboden);
    EXPECT_TRUE(ui.of(Asked::Error).empty());

    // Cancelled: nothing printed.
    kies("Afdrukken1");
    // Four print dialogs in all; the last was answered with no script and printed nothing.
    EXPECT_EQ(ui.of(Asked::Print).size(), 4u);
}

TEST_F(Uitvoer, PreviewPaintsThePagesOfTheChoice)
{
    if (!poppler())
        GTEST_SKIP() << "poppler-utils ontbreekt";
    const QString pdf = dir.filePath("voorbeeld.pdf");
    ui.answer(naarPdf(pdf, true));
    kies("Afdrukvoorbeeld1");
    ASSERT_EQ(ui.of(Asked::PrintPreview).size(), 1u);
    EXPECT_EQ(pdfPaginas(pdf), 2);
    // No answer is queued for the second preview; it must still be counted as shown.
    kies("Afdrukvoorbeeld1");   // closed without printing
    EXPECT_EQ(ui.of(Asked::PrintPreview).size(), 2u);
}

} // namespace

// A truss without a file is "naamloos" on paper too, as in the title bar.
TEST_F(Uitvoer, ANamelessTrussIsNamelessOnPaper)
{
    if (!poppler())
        GTEST_SKIP() << "poppler-utils ontbreekt";
    // Nieuw1Click gives a truss with no file name; the square is then put into it directly,
    // without saving.
    form->Nieuw1Click();
    m() = vierkant();
    const QString pdf = dir.filePath("zonder naam.pdf");
    ui.answer(std::optional<QString>(pdf));
    kies("Rapport1");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(tekst.contains(QStringLiteral("Rapport van naamloos"))) << tekst.toStdString();
    // Counts every occurrence in the extracted text, so a fifth mention of the name would fail the
    // test.
    EXPECT_EQ(tekst.count(QStringLiteral("naamloos")), 4);  // two page headers, the title, the title block
}
