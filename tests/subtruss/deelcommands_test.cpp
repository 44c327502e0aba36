/*
 * Tests the sub-truss commands. Vervangen1Click writes the selected part to a file and replaces it
 * by one bar carrying its loads. Geenopleggingen1Click puts an entered axial force on a part
 * without supports. Taxiaaldlg reads that force by locale, and Importeren1Click places a part file
 * into a truss. Venster stands in for the window through DeelHooks and counts the calls.
 * ScriptedDialogs hands out queued answers in order and records every question asked.
 */
#include "model/trussfile.h"
#include "subtruss/axiaaldlg.h"
#include "subtruss/deelcommands.h"
#include "subtruss/deeldefdlg.h"
#include "subtruss/deeltrelmon.h"
#include "support/scripteddialogs.h"
#include "support/truss.h"

#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace zd;
using zd::test::Asked;
using zd::test::ScriptedDialogs;
using zd::test::truss;

namespace {

// The hook lambdas capture this, so a Venster must outlive the hooks it returns. The counters let
// tests check backups, calculations and saves without a window.
struct Venster {
    QString naam = QStringLiteral("hoofd.trm");
    bool panel5 = false;
    int backups = 0, berekeningen = 0, opbergen = 0;
    DeelHooks hooks()
    {
        DeelHooks h;
        h.backup = [this] { ++backups; };
        h.uitrekenen = [this] { ++berekeningen; };
        h.opbergenAls = [this] { ++opbergen; };
        h.toonPanel5 = [this](bool z) { panel5 = z; };
        h.bestandsnaam = [this] { return naam; };
        h.zetBestandsnaam = [this](const QString& n) { naam = n; };
        return h;
    }
};

// L (100,100), R (300,150), loaded inner node 3 (200,100), plus node 4 outside.
Model voorbeeld()
{
    // Only nodes 1, 2 and 3 are selected, so bars 1-3, 3-2 and 1-2 form the part, while bars 1-4
    // and 4-2 stay outside it.
    Model m = truss({{100, 100}, {300, 150}, {200, 100}, {200, 300}}, {{1, 3}, {3, 2}, {1, 2}, {1, 4}, {4, 2}});
    m.last[3] = {0, 1000};
    for (int k : {1, 2, 3})
        m.geselecteerd[k] = 1;
    return m;
}

// Reads the raw file bytes; a missing file gives an empty vector.
std::vector<std::uint8_t> bestand(const QString& pad)
{
    std::ifstream f(pad.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(Vervangen, WritesThePartAndReplacesItByOneBar)
{
    QTemporaryDir dir;
    const QString pad = dir.filePath(QStringLiteral("deel.TRM"));
    Model m = voorbeeld();
    EditState e;
    Venster w;
    ScriptedDialogs ui;
    // With nothing selected the command warns and asks again. The second confirmation is answered
    // no, so two confirmations are recorded.
    ui.answer(true);   // no selection yet: warned, asked again
    ui.answer(false);
    Model leeg = m;
    leeg.geselecteerd.fill(0);
    Vervangen1Click(leeg, e, ui, w.hooks());
    ASSERT_EQ(ui.of(Asked::Warning).size(), 1u);
    EXPECT_EQ(ui.of(Asked::Warning)[0].text, QString::fromUtf8(kMeldingGeenSelectie));
    EXPECT_EQ(ui.of(Asked::Confirm).size(), 2u);

    // Queued for the second run: yes to proceed, the part's file path, then no to saving the main
    // truss.
    ui.answer(true);
    ui.answer(std::optional<QString>(pad));
    ui.answer(false);  // do not save the main truss now

    Vervangen1Click(m, e, ui, w.hooks());
    // The expected file is what maakdeel gives for a fresh example, since m itself is changed by
    // the command.
    const Deelexport verwacht = maakdeel(voorbeeld());
    std::vector<std::uint8_t> bytes;
    ASSERT_FALSE(schrijfbytes(verwacht.deel, bytes));
    EXPECT_EQ(bestand(pad), bytes);
    // The window's file name becomes the part's path.
    EXPECT_EQ(w.naam, pad);
    ASSERT_EQ(ui.of(Asked::Information).size(), 1u);
    EXPECT_EQ(ui.of(Asked::Information)[0].text,
              QStringLiteral("Het deeltrelmon is opgeslagen in \n\n") + pad +
                  QStringLiteral("\n\nOm het deeltrelmon te berekenen\nmoet het onder deze naam worden\nopgehaald."));
    EXPECT_EQ(ui.of(Asked::Confirm).back().text, QString::fromUtf8(kVraagHoofdtrelmon));
    EXPECT_EQ(w.backups, 1);
    EXPECT_EQ(w.opbergen, 0);
    EXPECT_EQ(m.staaf[1], (Staaf{1, 2}));   // lowest free slot
    EXPECT_EQ(m.staaf[3], Staaf{});
    // The inner node 3 and its bars are cleared from the main truss.
    EXPECT_EQ(m.knoop[3], Knoop{});
    // L and R less than 45 degrees apart: a vertical pair, 100000 / 200 on R.
    EXPECT_EQ(m.last[2], (Last{0, 500}));
    EXPECT_EQ(m.last[1], (Last{0, 500}));
}

TEST(Vervangen, CancelOrAFailedWriteChangesNothing)
{
    QTemporaryDir dir;
    // Two cases: cancelling the file choice, and a path in a folder that does not exist, so the
    // write fails. Neither changes the model, the name or the backup count. Only the failed write
    // shows an error.
    for (const std::optional<QString>& keuze :
         {std::optional<QString>(), std::optional<QString>(dir.filePath(QStringLiteral("geen/map/deel.trm")))}) {
        Model m = voorbeeld();
        const Model voor = m;
        EditState e;
        Venster w;
        ScriptedDialogs ui;
        ui.answer(true);
        ui.answer(keuze);
        Vervangen1Click(m, e, ui, w.hooks());
        EXPECT_EQ(m.knoop, voor.knoop);
        EXPECT_EQ(m.staaf, voor.staaf);
        EXPECT_EQ(m.last, voor.last);
        EXPECT_EQ(m.geselecteerd, voor.geselecteerd);
        EXPECT_EQ(w.naam, QStringLiteral("hoofd.trm"));
        EXPECT_EQ(w.backups, 0);
        EXPECT_TRUE(ui.of(Asked::Information).empty());
        EXPECT_EQ(ui.of(Asked::Error).size(), keuze ? 1u : 0u);
    }
}

TEST(Geenopleggingen, AppliesTheEnteredForceOnceAndRefusesSupports)
{
    // The loads balance: 100 on node 3 against -50 on nodes 1 and 2.
    Model m = truss({{100, 100}, {300, 100}, {200, 200}}, {{1, 2}, {2, 3}, {3, 1}});
    m.last[3] = {0, 100};
    m.last[1] = {0, -50};
    m.last[2] = {0, -50};
    Taxiaaldlg dlg;
    Venster w;
    ScriptedDialogs ui;
    // voerIn scripts the next dialog: it types the text, clicks OK and returns the dialog's
    // result.
    const auto voerIn = [&](const QString& tekst) {
        ui.onDialog([tekst](QDialog& d) {
            auto& a = static_cast<Taxiaaldlg&>(d);
            a.Edit1->setText(tekst);
            a.okbtn->click();
            return a.result();
        });
    };

    // A part with a hinge support is refused with an information message before any dialog opens.
    Model steun = m;
    steun.scharnierknoop = 1;
    Geenopleggingen1Click(steun, ui, dlg, w.hooks());
    EXPECT_EQ(ui.of(Asked::Information).at(0).text, QString::fromUtf8(kMeldingGeenDeeltrelmon));
    EXPECT_TRUE(ui.of(Asked::Dialog).empty());

    // Text that is not a number resets Edit1 to "0" and leaves the loads and the panel alone.
    voerIn(QStringLiteral("geen getal"));
    Geenopleggingen1Click(m, ui, dlg, w.hooks());
    EXPECT_EQ(dlg.Edit1->text(), QStringLiteral("0"));
    EXPECT_EQ(m.last[1], (Last{0, -50}));
    EXPECT_FALSE(w.panel5);

    // Entering 1000 gives axiaalkracht -1000. Nodes 1 and 2 get equal and opposite x forces along
    // their horizontal line, and one calculation runs.
    voerIn(QStringLiteral("1000"));
    Geenopleggingen1Click(m, ui, dlg, w.hooks());
    EXPECT_EQ(dlg.axiaalkracht, -1000.0);
    EXPECT_EQ(m.last[1], (Last{-1000, -50}));
    EXPECT_EQ(m.last[2], (Last{1000, -50}));
    EXPECT_TRUE(w.panel5);
    EXPECT_EQ(w.berekeningen, 1);
    EXPECT_TRUE(m.deelberekend);

    const std::size_t gevraagd = ui.asked.size();
    // Once deelberekend is set, another click asks nothing.
    Geenopleggingen1Click(m, ui, dlg, w.hooks());
    EXPECT_EQ(ui.asked.size(), gevraagd);

    // A part whose loads are out of balance is refused and left alone.
    Model scheef = truss({{100, 100}, {300, 100}, {200, 200}}, {{1, 2}, {2, 3}, {3, 1}});
    scheef.last[1] = {50, 0};
    scheef.last[2] = {50, 0};
    const Model scheefVoor = scheef;
    Venster w2;
    voerIn(QStringLiteral("1000"));
    Geenopleggingen1Click(scheef, ui, dlg, w2.hooks());
    EXPECT_EQ(ui.of(Asked::Warning).back().text, QString::fromUtf8(kMeldingGeenEvenwicht));
    EXPECT_EQ(scheef.last, scheefVoor.last);
    EXPECT_EQ(scheef.staafkracht, scheefVoor.staafkracht);
    EXPECT_FALSE(scheef.deelberekend);
    EXPECT_FALSE(w2.panel5);
    EXPECT_EQ(w2.berekeningen, 0);

    // Cancel does not reuse the earlier value.
    m.deelberekend = false;
    // A rejected dialog keeps the loads at their earlier values and starts no calculation.
    ui.onDialog([](QDialog&) { return int(QDialog::Rejected); });
    Geenopleggingen1Click(m, ui, dlg, w.hooks());
    EXPECT_EQ(m.last[1], (Last{-1000, -50}));
    EXPECT_EQ(w.berekeningen, 1);
}

// The force is read with the system's decimal separator only: a thousands
// separator or the other separator must not silently give another value.
TEST(Taxiaaldlg, ReadsTheForceWithTheSystemSeparatorOnly)
{
    struct Geval {
        QLocale locale;
        const char* tekst;
        double axiaalkracht;   // 0: not a number, Edit1 becomes "0"
    };
    const QLocale nl(QLocale::Dutch, QLocale::Netherlands), us(QLocale::English, QLocale::UnitedStates);
    // Under Dutch rules only a comma is a decimal separator, so "1.500", "1.5" and "1.234,5" are
    // all rejected. Under US rules "1,500" is rejected for its thousands separator. Accepted
    // values come back negated.
    const Geval gevallen[] = {
        {nl, "1,5", -1.5}, {nl, "-2500", 2500}, {nl, "1.500", 0}, {nl, "1.5", 0}, {nl, "1.234,5", 0},
        {us, "1.5", -1.5}, {us, "1,500", 0},
    };
    // The default locale is saved so it can be restored after the loop.
    const QLocale voor;
    for (const Geval& g : gevallen) {
        QLocale::setDefault(g.locale);
        Taxiaaldlg dlg;
        dlg.Edit1->setText(QString::fromUtf8(g.tekst));
        dlg.okbtn->click();
        EXPECT_EQ(dlg.axiaalkracht, g.axiaalkracht) << g.locale.name().toStdString() << " " << g.tekst;
        if (g.axiaalkracht == 0) {
            EXPECT_EQ(dlg.Edit1->text(), QStringLiteral("0"));
        }
    }
    QLocale::setDefault(voor);
}

TEST(Importeren, PlacesThePartAndShowsItsPicture)
{
    QTemporaryDir dir;
    const QString pad = dir.filePath(QStringLiteral("deel.trm"));
    // Part: a = 2 at (100,100), R = 3 at (150,100), 1000 mm apart at scale 20.
    Model deel = truss({{125, 150}, {100, 100}, {150, 100}}, {{2, 1}, {1, 3}, {2, 3}});
    deel.schaal = 20;
    ASSERT_FALSE(schrijffile(pad.toStdString(), deel));
    Model m = truss({{100, 50}, {400, 300}, {375, 300}}, {{1, 2}, {2, 3}, {3, 1}});
    EditState e;
    Tdeeldefdlg dlg;
    Venster w;
    ScriptedDialogs ui;
    // plaats queues yes, the part path and a dialog filled with the node and bar entries, then
    // runs the import.
    const auto plaats = [&](const QString& knoop, const QString& staaf) {
        ui.answer(true);
        ui.answer(std::optional<QString>(pad));
        ui.onDialog([knoop, staaf](QDialog& d) {
            auto& p = static_cast<Tdeeldefdlg&>(d);
            p.Edit2->setText(knoop);
            p.Edit3->setText(staaf);
            p.okbtn->click();
            return p.result();
        });
        Importeren1Click(m, e, ui, dlg, w.hooks());
    };

    // "twee" is not a number, so there is a warning and no node is added. The labels are still
    // set: 50 px between a and R at scale 20 gives 1000 mm, and the two lie level, so the angle is
    // 0.
    plaats(QStringLiteral("2"), QStringLiteral("twee"));
    EXPECT_EQ(ui.of(Asked::Warning).back().text, QString::fromUtf8(kMeldingInvoerFout));
    EXPECT_EQ(m.aantalknopen, 3);
    EXPECT_EQ(ui.of(Asked::Dialog).back().text, QStringLiteral("Deeltrelmon  deel.trm"));
    EXPECT_EQ(dlg.Label2->text(), QStringLiteral("De deellengte= 1000 mm"));
    EXPECT_EQ(dlg.Edit1->text(), QStringLiteral("2"));
    EXPECT_EQ(e.label3, "De deelhoek= 0 graden");

    // Picture: aqua ground, the bar 2-3 red at its midpoint (k = 0.33).
    const QImage beeld = dlg.Image1->pixmap().toImage();
    const int H = beeld.height();
    EXPECT_EQ(beeld.pixelColor(beeld.width() - 2, 2), QColor(0, 255, 255));
    EXPECT_EQ(beeld.pixelColor(41, H - 33), QColor(Qt::red));

    // With valid entries the import adds one node and two bars, and it makes its single backup.
    // The rejected attempt made none.
    plaats(QStringLiteral("2"), QStringLiteral("2"));
    EXPECT_EQ(m.aantalknopen, 4);
    EXPECT_EQ(m.aantalstaven, 5);
    EXPECT_EQ(w.backups, 1);
}
