#include "tables/tabeldlgs.h"

#include "support/scripteddialogs.h"
#include "support/truss.h"

#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace zd {
namespace {

using test::addBar;
using test::addNode;

std::string cel(const TabelDlg& d, int row, int column)
{
    const QTableWidgetItem* item = d.StringGrid1->item(row, column);
    return item ? item->text().toStdString() : "<geen>";
}

QPoint midden(const TabelDlg& d, int row, int column)
{
    d.StringGrid1->scrollToItem(d.StringGrid1->item(row, column));
    return d.StringGrid1->visualItemRect(d.StringGrid1->item(row, column)).center();
}

void klik(TabelDlg& d, int row, int column, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(d.StringGrid1->viewport(), button, {}, midden(d, row, column));
}

// Seven nodes of a small bridge and eight bars; bar slot 3 is left empty.
class StaafTabel : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 4; ++i)
            addNode(m, 100 + 100 * i, 100);
        for (int i = 0; i < 3; ++i)
            addNode(m, 150 + 100 * i, 200);
        for (int s = 0; s < 8; ++s)
            addBar(m, 1 + s % 4, 5 + s % 3);
        wisstaaf(m, 3);
    }
    Model m;
    int gemarkeerd = 5;
};

TEST_F(StaafTabel, RightClickOnARowMarksThatBarAndCloses)
{
    Tstaaftabeldlg d(m, gemarkeerd);
    d.show();
    EXPECT_EQ(gemarkeerd, 0);   // activation clears an earlier mark
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Staven van het trelmon"));
    // Slot 3 is no bar, as the determinacy check counts.
    EXPECT_EQ(d.Label1->text().toStdString(), "Er zijn 7 staven en 7 knooppunten, dus nog 4 staven te weinig.");
    ASSERT_EQ(d.StringGrid1->rowCount(), 9);
    ASSERT_EQ(cel(d, 7, 0), "7");

    int gemeld = 0;
    QObject::connect(&d, &Tstaaftabeldlg::staafGemarkeerd, [&](int s) { gemeld = s; });
    klik(d, 7, 4, Qt::RightButton);
    EXPECT_EQ(gemarkeerd, 7);
    EXPECT_EQ(gemeld, 7);
    EXPECT_FALSE(d.isVisible());

    d.show();
    EXPECT_EQ(gemarkeerd, 0);
}

TEST_F(StaafTabel, RightClickOnTitleOrEmptyRowMarksNothing)
{
    Tstaaftabeldlg d(m, gemarkeerd);
    d.show();
    klik(d, 0, 2, Qt::RightButton);
    EXPECT_EQ(gemarkeerd, 0);
    EXPECT_TRUE(d.isVisible());
    klik(d, 3, 0, Qt::RightButton);    // slot 3 holds no bar
    EXPECT_EQ(gemarkeerd, 0);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(cel(d, 3, 1), "");
}

TEST_F(StaafTabel, LeftClickClosesOnDataCellsOnly)
{
    Tstaaftabeldlg d(m, gemarkeerd);
    d.show();
    klik(d, 0, 3);      // title row
    EXPECT_TRUE(d.isVisible());
    klik(d, 4, 0);      // bar-number column
    EXPECT_TRUE(d.isVisible());
    klik(d, 4, 3);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(gemarkeerd, 0);
}

TEST_F(StaafTabel, RefillsFromTheModelOnEveryOpening)
{
    Tstaaftabeldlg d(m, gemarkeerd);
    d.show();
    // Every column is at least 80 wide and shows its title whole
    // ("staafkracht [kN]", "lengte [mm]"); the window holds them all.
    int kolommen = 0;
    const QFontMetrics fm(d.StringGrid1->font());
    for (int c = 0; c < 9; ++c) {
        EXPECT_GE(d.StringGrid1->columnWidth(c), 80);
        EXPECT_GT(d.StringGrid1->columnWidth(c), fm.horizontalAdvance(QString::fromStdString(cel(d, 0, c))) + 4) << c;
        kolommen += d.StringGrid1->columnWidth(c);
    }
    EXPECT_EQ(d.geometry().width(), kolommen + 25);
    d.close();
    m.staafkracht[2] = -12.5;
    m.berekend[2] = 1;
    wisstaaf(m, 8);
    m.aantalstaven = 7;
    d.show();
    EXPECT_EQ(d.StringGrid1->rowCount(), 8);
    EXPECT_EQ(cel(d, 2, 4), "-12.5");
    EXPECT_EQ(d.Label1->text().toStdString(), "Er zijn 6 staven en 7 knooppunten, dus nog 5 staven te weinig.");
}

TEST(TabelVensters, AngleWithTheLocaleSeparator)
{
    Model m;
    addNode(m, 200, 100);
    addNode(m, 100, 200);
    addBar(m, 1, 2);
    m.last[2] = {-2.5, 0};
    m.staafkracht[1] = 7.5;
    m.berekend[1] = 1;
    int gemarkeerd = 0;
    Tstaaftabeldlg staven(m, gemarkeerd);
    staven.setLocale(QLocale(QLocale::Dutch, QLocale::Netherlands));
    staven.show();
    EXPECT_EQ(cel(staven, 1, 3), "-45,0");
    EXPECT_EQ(cel(staven, 1, 4), "7,5");
    EXPECT_EQ(cel(staven, 1, 1), "1 - 2");
    Tlasttabeldlg lasten(m);
    lasten.show();   // the C locale of the tests
    EXPECT_EQ(cel(lasten, 2, 1), "-2.5");
}

TEST(TabelVensters, NodeTableClosesOnF6AndEscapeOnly)
{
    Model m;
    m.schaal = 40.0;
    addNode(m, 25, 10);
    addNode(m, 50, 20);
    addNode(m, 75, 10);
    Tknoopdlg d(m);
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Knooppunten ( linksonder=0,0)"));
    EXPECT_FALSE(d.isModal());
    EXPECT_TRUE(d.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(d.pos(), QPoint(0, 0));
    EXPECT_EQ(d.StringGrid1->height(), (3 + 4) * 18);   // the buttons come below the grid
    EXPECT_EQ(cel(d, 0, 1), "x [mm]");
    EXPECT_EQ(cel(d, 1, 1), "1000");
    EXPECT_EQ(cel(d, 2, 2), "800");

    QTest::keyClick(d.StringGrid1, Qt::Key_F7);
    QTest::keyClick(d.StringGrid1, Qt::Key_F8);
    EXPECT_TRUE(d.isVisible());
    QTest::keyClick(d.StringGrid1, Qt::Key_F6);
    EXPECT_FALSE(d.isVisible());
    d.show();
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
}

TEST(TabelVensters, OwnFunctionKeyClosesBarAndLoadTables)
{
    Model m;
    addNode(m, 10, 10);
    addNode(m, 20, 10);
    addBar(m, 1, 2);
    int gemarkeerd = 0;
    Tstaaftabeldlg staven(m, gemarkeerd);
    Tlasttabeldlg lasten(m);
    staven.show();
    lasten.show();
    QTest::keyClick(staven.StringGrid1, Qt::Key_F8);
    QTest::keyClick(lasten.StringGrid1, Qt::Key_F7);
    EXPECT_TRUE(staven.isVisible());
    EXPECT_TRUE(lasten.isVisible());
    QTest::keyClick(staven.StringGrid1, Qt::Key_F7);
    QTest::keyClick(lasten.StringGrid1, Qt::Key_F8);
    EXPECT_FALSE(staven.isVisible());
    EXPECT_FALSE(lasten.isVisible());
}

TEST(TabelVensters, NodeTableTitleRowIsAnOrdinaryCellAndArrowsClose)
{
    Model m;
    addNode(m, 10, 10);
    addNode(m, 20, 10);
    Tknoopdlg d(m);
    d.show();
    klik(d, 0, 0);   // no fixed row in this table
    EXPECT_FALSE(d.isVisible());

    Tlasttabeldlg lasten(m);
    lasten.show();
    klik(lasten, 0, 1);
    EXPECT_TRUE(lasten.isVisible());
    lasten.StringGrid1->setCurrentCell(1, 1);
    QTest::keyClick(lasten.StringGrid1, Qt::Key_Down);
    EXPECT_FALSE(lasten.isVisible());
}

// Like a grid whose current cell never enters the title row or the number
// column: arrows that would leave the data cells move nothing and keep the
// window open; the first arrow press starts from the first data cell.
TEST(TabelVensters, ArrowsStayInTheDataCells)
{
    Model m;
    addNode(m, 10, 10);
    addNode(m, 20, 10);
    addNode(m, 30, 10);
    struct Geval {
        int rij, kolom;   // current cell before the key, -1 for none
        Qt::Key toets;
        bool sluit;
    } gevallen[] = {
        {1, 1, Qt::Key_Up, false},   {1, 1, Qt::Key_Left, false}, {1, 1, Qt::Key_Home, false},
        {-1, -1, Qt::Key_Up, false}, {-1, -1, Qt::Key_Down, true}, {3, 2, Qt::Key_PageUp, true},
        {2, 1, Qt::Key_Right, true},
    };
    for (const Geval& g : gevallen) {
        Tlasttabeldlg lasten(m);
        lasten.show();
        if (g.rij >= 0)
            lasten.StringGrid1->setCurrentCell(g.rij, g.kolom);
        QTest::keyClick(lasten.StringGrid1, g.toets);
        EXPECT_EQ(lasten.isVisible(), !g.sluit) << g.rij << "," << g.kolom << " key " << g.toets;
        const QModelIndex c = lasten.StringGrid1->currentIndex();
        if (c.isValid()) {
            EXPECT_GE(c.row(), 1) << g.toets;
            EXPECT_GE(c.column(), 1) << g.toets;
        }
    }
}

// "Kopiëren" (and Ctrl+C in the grid) puts the table as shown on the
// clipboard, one line per row and tabs between the cells.
TEST_F(StaafTabel, CopyPutsTheWholeTableOnTheClipboardAsTabs)
{
    m.staafkracht[2] = -12.5;
    Tstaaftabeldlg d(m, gemarkeerd);
    d.setLocale(QLocale(QLocale::Dutch, QLocale::Netherlands));
    d.show();
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(d.Kopieren1, Qt::LeftButton);
    const QStringList regels = QGuiApplication::clipboard()->text().split('\n');
    ASSERT_EQ(regels.size(), d.StringGrid1->rowCount() + 1);   // and a final line break
    EXPECT_EQ(regels.back(), "");
    for (int r = 0; r < d.StringGrid1->rowCount(); ++r) {
        const QStringList cellen = regels[r].split('\t');
        ASSERT_EQ(cellen.size(), 9) << r;
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(cellen[c].toStdString(), cel(d, r, c));
    }
    EXPECT_TRUE(regels[2].startsWith("2\t2 - 6\t"));
    EXPECT_TRUE(d.isVisible());

    QGuiApplication::clipboard()->clear();
    d.StringGrid1->setCurrentCell(1, 1);
    QTest::keyClick(d.StringGrid1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().split('\n'), regels);
    EXPECT_TRUE(d.isVisible());
}

// "Opslaan als CSV ..." proposes a name beside the truss file and writes the
// table; under a decimal comma the fields are separated by semicolons.
TEST(TabelVensters, SaveAsCsvBesideTheTrussFile)
{
    Model m;
    addNode(m, 10, 10);
    addNode(m, 20, 10);
    m.last[2] = {-2.5, 0};
    QTemporaryDir dir;
    test::ScriptedDialogs ui;
    Tlasttabeldlg d(m);
    d.koppel(ui, [&] { return dir.filePath("brug.trm"); });
    d.setLocale(QLocale(QLocale::Dutch, QLocale::Netherlands));
    d.show();

    QTest::mouseClick(d.OpslaanCSV1, Qt::LeftButton);   // cancelled
    ASSERT_EQ(ui.of(test::Asked::SaveFile).size(), 1u);
    EXPECT_EQ(ui.of(test::Asked::SaveFile)[0].text, "CSV-bestand (*.csv)");

    const QString pad = dir.filePath("lasten.csv");
    ui.answer(std::optional<QString>(pad));
    QTest::mouseClick(d.OpslaanCSV1, Qt::LeftButton);
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), "Knooppunt;Horizontaal;Verticaal\r\n1;0;0\r\n2;-2,5;0\r\n");
    EXPECT_TRUE(ui.of(test::Asked::Error).empty());

    // A folder that is not there: an error, nothing written.
    ui.answer(std::optional<QString>(dir.filePath("weg/lasten.csv")));
    QTest::mouseClick(d.OpslaanCSV1, Qt::LeftButton);
    ASSERT_EQ(ui.of(test::Asked::Error).size(), 1u);
    EXPECT_TRUE(ui.of(test::Asked::Error)[0].text.contains("weg/lasten.csv"));

    // A read-only file is refused, also for the superuser, and stays as it was.
    f.close();
    ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    m.last[2] = {-7, 0};
    ui.answer(std::optional<QString>(pad));
    QTest::mouseClick(d.OpslaanCSV1, Qt::LeftButton);
    ASSERT_EQ(ui.of(test::Asked::Error).size(), 2u);
    EXPECT_TRUE(ui.of(test::Asked::Error)[1].text.contains("geen schrijfrechten")) << ui.of(test::Asked::Error)[1].text.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), "Knooppunt;Horizontaal;Verticaal\r\n1;0;0\r\n2;-2,5;0\r\n");
}

} // namespace
} // namespace zd
