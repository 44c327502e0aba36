/*
 * Exercises export of a Blad built from the test bridge truss. The SVG tests parse alsSvg's output
 * with QDomDocument and match each bar's line against naarscherm's projection of its nodes. The
 * PDF test reads the result back through poppler-based helpers and is skipped when they are
 * absent. exporteer picks PNG, SVG or PDF from the extension, and schrijfRapport writes the
 * report. Both must refuse with a Dutch message that leaves the target file untouched, and both
 * must write through symbolic links while keeping the file's permission bits.
 */
#include "export/uitvoer.h"

#include "brug.h"
#include "export/rapport.h"
#include "view/transform.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

namespace zd {
namespace {

using test::beeld;
using test::brug;

// Shared title data; its file name and date reappear below as texts looked for in the SVG and PDF
// output.
const Titelgegevens kTitel{QStringLiteral("brug.trm"), QStringLiteral("01-02-2025")};

// The colour an element is stroked with: its own or its nearest group's.
QString lijnkleur(const QDomElement& e)
{
    // Walks from the element itself up through its ancestors until the parent is no longer an
    // element, so a stroke set on an enclosing group applies to the lines inside it.
    for (QDomNode n = e; n.isElement(); n = n.parentNode())
        if (n.toElement().hasAttribute(QStringLiteral("stroke")))
            return n.toElement().attribute(QStringLiteral("stroke"));
    // With no stroke anywhere up the chain the result is empty, which matches none of the three
    // bar colours.
    return {};
}

using Lijn = std::pair<std::pair<int, int>, std::pair<int, int>>;

Lijn lijn(int x1, int y1, int x2, int y2)
{
    // Orders the two end points so that a line drawn from (5,9) to (1,2) and one from (1,2) to
    // (5,9) both become ((1,2),(5,9)); pairs compare x first, then y.
    return std::minmax(std::pair{x1, y1}, std::pair{x2, y2});
}

// One <line> per bar in the bar colours (red calculated, green not, blue
// marked), from node to node in sheet pixels; the viewBox is the sheet and
// the paper 0.4 mm per pixel; the title block is text.
TEST(Svg, OneLineElementPerBarBetweenItsNodes)
{
    Model m = brug();
    m.berekend[7] = 0;              // one bar left uncalculated: green
    ViewState v = beeld();
    v.gemarkeerdestaaf = 2;         // one marked: blue
    const std::optional<Blad> b = Blad::maak(m, v, QLatin1Char('.'), kTitel);
    ASSERT_TRUE(b);
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(alsSvg(*b, QStringLiteral("brug"))));
    const QDomElement svg = doc.documentElement();
    EXPECT_EQ(svg.tagName(), "svg");
    // The viewBox spans the sheet in pixels, so the coordinates in the file are sheet pixels.
    EXPECT_EQ(svg.attribute("viewBox"), QStringLiteral("0 0 %1 %2").arg(b->maat().width()).arg(b->maat().height()));
    // chopped(2) strips the trailing "mm" before parsing; at 0.4 mm per pixel a 1000-pixel-wide
    // sheet must read about 400, within half a millimetre.
    EXPECT_NEAR(svg.attribute("width").chopped(2).toDouble(), b->maat().width() * 0.4, 0.5);
    EXPECT_TRUE(svg.attribute("width").endsWith("mm"));

    // Expected segments, one per bar from 1 to aantalstaven, projected with the sheet's own view;
    // a multiset keeps two bars between the same nodes as two entries.
    std::multiset<Lijn> verwacht;
    for (int s = 1; s <= m.aantalstaven; ++s) {
        const Pixel a = *naarscherm(b->view(), m.knoop[m.staaf[s].begin].x, m.knoop[m.staaf[s].begin].y);
        const Pixel e = *naarscherm(b->view(), m.knoop[m.staaf[s].eind].x, m.knoop[m.staaf[s].eind].y);
        verwacht.insert(lijn(a.x, a.y, e.x, e.y));
    }
    std::multiset<Lijn> staven;
    int rood = 0, groen = 0, blauw = 0;
    const QDomNodeList lijnen = doc.elementsByTagName("line");
    for (int i = 0; i < lijnen.size(); ++i) {
        const QDomElement l = lijnen.at(i).toElement();
        const QString kleur = lijnkleur(l);
        // Lines stroked in any other colour are not counted as bars.
        if (kleur != "#ff0000" && kleur != "#00ff00" && kleur != "#0000ff")
            continue;
        (kleur == "#ff0000" ? rood : kleur == "#00ff00" ? groen : blauw)++;
        staven.insert(lijn(l.attribute("x1").toInt(), l.attribute("y1").toInt(), l.attribute("x2").toInt(),
                           l.attribute("y2").toInt()));
    }
    // Equal multisets mean each bar has exactly one line with exactly its end points, and there
    // are no extra lines in bar colours.
    EXPECT_EQ(staven, verwacht);
    // The three counts add up to seven, the number of entries the multiset comparison above
    // requires.
    EXPECT_EQ(rood, 5);
    EXPECT_EQ(groen, 1);
    EXPECT_EQ(blauw, 1);
    // Every straight stroke is a line, none is left a two-point polyline.
    const QDomNodeList polylines = doc.elementsByTagName("polyline");
    // Any polyline left must have more than two points, so each straight two-point stroke has to
    // come out as a line element.
    for (int i = 0; i < polylines.size(); ++i)
        EXPECT_GT(polylines.at(i).toElement().attribute("points").split(' ', Qt::SkipEmptyParts).size(), 2);

    QStringList teksten;
    const QDomNodeList t = doc.elementsByTagName("text");
    for (int i = 0; i < t.size(); ++i) {
        teksten << t.at(i).toElement().text();
        EXPECT_FALSE(t.at(i).toElement().attribute("font-family").contains("ariel"));
    }
    // QStringList::contains matches whole entries, so each of these strings must be the entire
    // content of one text element.
    for (const QString& s : {QStringLiteral("ZAVADIDAR"), QStringLiteral("brug.trm"), QStringLiteral("01-02-2025"),
                             QStringLiteral("1:250"), test::scharnierlabel(m)})
        EXPECT_TRUE(teksten.contains(s)) << s.toStdString() << "\n" << teksten.join('|').toStdString();
}

// A file name with the characters XML reserves stays well-formed XML.
TEST(Svg, FileNameWithXmlCharacters)
{
    // The ampersand and angle brackets must be escaped by alsSvg, or setContent below fails to
    // parse the document.
    const Titelgegevens titel{QStringLiteral("brug & dak <2>.trm"), QStringLiteral("01-02-2025")};
    const std::optional<Blad> b = Blad::maak(brug(), beeld(), QLatin1Char('.'), titel);
    ASSERT_TRUE(b);
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(alsSvg(*b, QStringLiteral("ZAVADIDAR - ") + titel.bestand)));
    // After parsing, the DOM gives back the unescaped characters, so the title reads exactly as it
    // was passed in.
    EXPECT_EQ(doc.elementsByTagName("title").at(0).toElement().text(), "ZAVADIDAR - brug & dak <2>.trm");
    QStringList teksten;
    const QDomNodeList t = doc.elementsByTagName("text");
    for (int i = 0; i < t.size(); ++i)
        teksten << t.at(i).toElement().text();
    EXPECT_TRUE(teksten.contains("brug & dak <2>.trm")) << teksten.join('|').toStdString();
}

TEST(Pdf, VectorDrawingSizedToTheSheetWithItsTexts)
{
    // Without the tools the PDF helpers call, the test is skipped rather than failed.
    if (!test::heeftPoppler())
        GTEST_SKIP() << "poppler-utils ontbreekt";
    QTemporaryDir dir;
    const QString pad = dir.filePath("brug.pdf");
    const Model m = brug();
    const std::optional<Blad> b = Blad::maak(m, beeld(), QLatin1Char('.'), kTitel);
    ASSERT_TRUE(b);
    // exporteer returns nullopt on success and a message otherwise.
    ASSERT_EQ(exporteer(*b, pad), std::nullopt);
    const test::PdfInfo info = test::pdfInfo(pad);
    EXPECT_EQ(info.paginas, 1);
    // Points per sheet pixel: 0.4 mm divided by 25.4 mm per inch, times 72 points per inch, about
    // 1.134; a 1000-pixel width is therefore about 1134 points.
    const double punten = 0.4 / 25.4 * 72;
    EXPECT_NEAR(info.breedte, b->maat().width() * punten, 1.0);
    EXPECT_NEAR(info.hoogte, b->maat().height() * punten, 1.0);
    const QString tekst = test::pdfTekst(pad);
    for (const QString& s : {QStringLiteral("ZAVADIDAR"), QStringLiteral("brug.trm"), QStringLiteral("01-02-2025"),
                             QStringLiteral("1:250"), test::scharnierlabel(m)})
        EXPECT_TRUE(tekst.contains(s)) << s.toStdString() << "\n" << tekst.toStdString();
}

// The file type follows the extension, in any case; PNG is the screen's pixels.
TEST(Exporteer, ChoosesTheFormatByExtension)
{
    QTemporaryDir dir;
    const std::optional<Blad> b = Blad::maak(brug(), beeld(), QLatin1Char('.'), kTitel);
    ASSERT_TRUE(b);
    // Each format is recognised by the first bytes of the written file: the PNG signature, an XML
    // declaration, or the PDF header.
    const QByteArray png("\x89PNG"), svg("<?xml"), pdf("%PDF");
    const struct {
        const char* naam;
        QByteArray begin;
    } gevallen[] = {{"a.png", png}, {"b.PNG", png}, {"c.svg", svg}, {"d.Svg", svg}, {"e.pdf", pdf}, {"f.PDF", pdf}};
    for (const auto& g : gevallen) {
        const QString pad = dir.filePath(g.naam);
        ASSERT_EQ(exporteer(*b, pad), std::nullopt) << g.naam;
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().startsWith(g.begin)) << g.naam;
    }
    QImage terug(dir.filePath("a.png"));
    // Reading the PNG back and converting it to RGB32 must give exactly the image alsAfbeelding
    // renders, so size and pixels come through unchanged.
    EXPECT_EQ(terug.convertToFormat(QImage::Format_RGB32), alsAfbeelding(*b));
}

// An unknown extension or a folder that cannot be written: a Dutch reason,
// and an existing file stays as it was.
TEST(Exporteer, RefusalsLeaveFilesAlone)
{
    QTemporaryDir dir;
    const std::optional<Blad> b = Blad::maak(brug(), beeld(), QLatin1Char('.'), kTitel);
    ASSERT_TRUE(b);
    const QString jpg = dir.filePath("brug.jpg");
    // A jpg extension is refused: the message names the accepted formats, and no file is created.
    const std::optional<QString> fout = exporteer(*b, jpg);
    ASSERT_TRUE(fout);
    EXPECT_TRUE(fout->contains("PNG, SVG of PDF"));
    EXPECT_FALSE(QFileInfo::exists(jpg));

    // The parent folder does not exist, so the path cannot be written; the message starts with the
    // quoted path.
    const QString nergens = dir.filePath("bestaat/niet.png");
    const std::optional<QString> fout2 = exporteer(*b, nergens);
    ASSERT_TRUE(fout2);
    EXPECT_TRUE(fout2->startsWith(QStringLiteral("Het bestand \"%1\" kan niet worden geschreven.").arg(nergens)));
}

// A picture or report is saved as a truss is: through a symbolic link to the
// file it names, keeping a private file private, and never over a read-only
// file (not even for the superuser), which stays as it was.
TEST(Exporteer, SavesThroughLinksKeepsPermissionsAndRefusesReadOnlyFiles)
{
    namespace fs = std::filesystem;
    QTemporaryDir dir;
    const std::optional<Blad> b = Blad::maak(brug(), beeld(), QLatin1Char('.'), kTitel);
    ASSERT_TRUE(b);
    // pad places a name in the temporary folder; inhoud reads a file back, or yields a placeholder
    // when it cannot be opened, so a failed comparison still prints something readable.
    const auto pad = [&](const char* naam) { return dir.filePath(naam).toStdString(); };
    const auto inhoud = [](const std::string& p) {
        QFile f(QString::fromStdString(p));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(onleesbaar)");
    };
    const struct {
        const char* soort;
        std::function<std::optional<QString>(const QString&)> schrijf;
        QByteArray begin;
    } schrijvers[] = {
        {"png", [&](const QString& p) { return exporteer(*b, p); }, "\x89PNG"},
        {"pdf", [&](const QString& p) { return schrijfRapport(*b, rapporttabellen(brug(), '.'), p); }, "%PDF"},
    };
    for (const auto& s : schrijvers) {
        SCOPED_TRACE(s.soort);
        const std::string ro = pad("ro.") + s.soort, prive = pad("prive.") + s.soort, doel = pad("doel.") + s.soort,
                          link = pad("link.") + s.soort;
        // Each of the three files first holds "oud", so an untouched file can be told from an
        // overwritten one.
        for (const std::string& p : {ro, prive, doel}) {
            QFile f(QString::fromStdString(p));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("oud");
        }
        // ro is readable by everyone and writable by no one; prive is read and write for its owner
        // only.
        fs::permissions(ro, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        fs::permissions(prive, fs::perms::owner_read | fs::perms::owner_write);
        // link points to doel; writing through link must replace doel's contents and leave link a
        // symbolic link.
        fs::create_symlink(doel, link);

        // The read-only file is refused with a message about write permission, and both its
        // contents and its permission bits stay as they were.
        const std::optional<QString> fout = s.schrijf(QString::fromStdString(ro));
        ASSERT_TRUE(fout);
        EXPECT_TRUE(fout->contains(QStringLiteral("geen schrijfrechten"))) << fout->toStdString();
        EXPECT_EQ(inhoud(ro), "oud");
        EXPECT_EQ(fs::status(ro).permissions(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

        // Writing over the private file succeeds, and its permission bits are not widened by the
        // rewrite.
        EXPECT_EQ(s.schrijf(QString::fromStdString(prive)), std::nullopt);
        EXPECT_TRUE(inhoud(prive).startsWith(s.begin));
        EXPECT_EQ(fs::status(prive).permissions(), fs::perms::owner_read | fs::perms::owner_write);

        EXPECT_EQ(s.schrijf(QString::fromStdString(link)), std::nullopt);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_TRUE(inhoud(doel).startsWith(s.begin));
    }
}

} // namespace
} // namespace zd
