#include "export/rapport.h"

#include "brug.h"
#include "model/fixedformat.h"

#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zd {
namespace {

using test::beeld;
using test::brug;

const Titelgegevens kTitel{QStringLiteral("brug.trm"), QStringLiteral("01-02-2025")};

// A long Warren girder of 99 nodes and 99 bars: the tables run over pages.
Model lang()
{
    Model m;
    initieren(m);
    for (int i = 0; i < 99; ++i)
        test::addNode(m, 20 + 10 * i, i % 2 ? 60 : 20);
    for (int i = 1; i < 99; ++i)
        test::addBar(m, i, i + 1);
    test::addBar(m, 1, 3);
    for (int i = 1; i <= 99; ++i)
        m.last[i] = {0.0, 1.0 * i};
    m.scharnierknoop = 1;
    m.rolknoop = 99;
    return m;
}

class Rapport : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!test::heeftPoppler())
            GTEST_SKIP() << "poppler-utils ontbreekt";
    }
    // Writes the report and checks what every page carries: the file name
    // and "Pagina i van n", n being the real number of pages.
    int schrijf(const Model& m, const ViewState& v)
    {
        const std::optional<Blad> b = Blad::maak(m, v, QLatin1Char('.'), kTitel);
        EXPECT_TRUE(b);
        if (!b)
            return 0;
        EXPECT_EQ(schrijfRapport(*b, rapporttabellen(m, '.'), pad), std::nullopt);
        const int n = test::pdfInfo(pad).paginas;
        for (int i = 1; i <= n; ++i) {
            const QString tekst = test::pdfTekst(pad, i);
            EXPECT_TRUE(tekst.contains(QStringLiteral("Pagina %1 van %2").arg(i).arg(n))) << tekst.toStdString();
            EXPECT_TRUE(tekst.contains("ZAVADIDAR") && tekst.contains("brug.trm") && tekst.contains("01-02-2025"));
        }
        return n;
    }
    QTemporaryDir dir;
    QString pad = dir.filePath("rapport.pdf");
};

// The drawing on page 1 at the truss's own scale, then every table with its
// units, the bars' forces and the reactions.
TEST_F(Rapport, DrawingThenTablesWithUnits)
{
    const Model m = brug();
    ASSERT_EQ(schrijf(m, beeld()), 2);
    const QString eerste = test::pdfTekst(pad, 1);
    EXPECT_TRUE(eerste.contains("Rapport van brug.trm"));
    EXPECT_TRUE(eerste.contains("1:250"));
    EXPECT_TRUE(eerste.contains(test::scharnierlabel(m)));
    const QString tabellen = test::pdfTekst(pad, 2);
    for (const char* s : {"Knooppunten", "Knoopnr.", "x [mm]", "y [mm]", "Staven", "lengte [mm]", "staafhoek",
                          "staafkracht [kN]", "Lasten", "Horizontaal [kN]", "Verticaal [kN]", "Oplegreacties",
                          "Qx [kN]", "Scharnier", "Rol (hoek 0.0", "trek positief"})
        EXPECT_TRUE(tabellen.contains(QString::fromUtf8(s))) << s << "\n" << tabellen.toStdString();
    // Each bar's row with its nodes and force.
    for (int s = 1; s <= m.aantalstaven; ++s) {
        const QString rij = QStringLiteral("%1\\s+%2\\s*-\\s*%3\\s.*\\s%4\\s*$")
                                .arg(s)
                                .arg(m.staaf[s].begin)
                                .arg(m.staaf[s].eind)
                                .arg(QRegularExpression::escape(QString::fromStdString(krachtFormat(m.staafkracht[s], '.'))));
        EXPECT_TRUE(tabellen.contains(QRegularExpression(rij, QRegularExpression::MultilineOption))) << rij.toStdString();
    }
}

TEST_F(Rapport, LongTablesRunOnWithTheirTitlesAndAReducedDrawing)
{
    const int n = schrijf(lang(), beeld());
    EXPECT_GE(n, 4);
    const QString alles = test::pdfTekst(pad);
    EXPECT_TRUE(alles.contains("Staven (vervolg)"));
    EXPECT_TRUE(alles.contains("Lasten (vervolg)"));
    // The girder is wider than the page: the drawing shrinks and says so.
    const QRegularExpressionMatch schaal = QRegularExpression("1:(\\d+)").match(test::pdfTekst(pad, 1));
    ASSERT_TRUE(schaal.hasMatch());
    EXPECT_GT(schaal.captured(1).toInt(), 100);   // lang() keeps the scale of 1:100
    // All 99 bars and loads are listed once.
    for (int s : {1, 50, 99})
        EXPECT_TRUE(alles.contains(QRegularExpression(QStringLiteral("^\\s*%1\\s+%2\\s*-").arg(s).arg(s == 99 ? 1 : s),
                                                      QRegularExpression::MultilineOption)))
            << s;
}

TEST_F(Rapport, DrawingAloneIsOnePage)
{
    const std::optional<Blad> b = Blad::maak(brug(), beeld(), QLatin1Char('.'), kTitel);
    ASSERT_TRUE(b);
    {
        QPdfWriter pdf(pad);
        pdf.setResolution(b->dpi());
        ASSERT_TRUE(drukPaginas(pdf, *b, nullptr));
    }
    EXPECT_EQ(test::pdfInfo(pad).paginas, 1);
    const QString tekst = test::pdfTekst(pad);
    EXPECT_TRUE(tekst.contains("Pagina 1 van 1"));
    EXPECT_FALSE(tekst.contains("Knooppunten"));
}

} // namespace
} // namespace zd
