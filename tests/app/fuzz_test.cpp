// Damaged and random truss files: whatever the reader accepts can be
// calculated, drawn and tabulated without an exception, and nothing NaN or
// infinite ends up in the model.
#include "analysis/analysis.h"
#include "model/trussfile.h"
#include "tables/tablerows.h"
#include "view/render.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>

using namespace zd;

namespace {

std::vector<std::uint8_t> voorbeeld()
{
    // A missing file gives an empty vector, which the size check below rejects.
    std::ifstream f(ZD_TEST_DATA_DIR "/voorbeeld.trm", std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

bool eindig(const Model& m)
{
    // Every slot up to kSlots is checked, not only those within the counts, so a stray value in an
    // unused slot also fails.
    for (int i = 1; i <= kSlots; ++i) {
        if (!std::isfinite(m.staafkracht[i]) || !std::isfinite(m.knoop[i].x) || !std::isfinite(m.knoop[i].y))
            return false;
    }
    return std::isfinite(m.rolreactiex) && std::isfinite(m.rolreactiey) && std::isfinite(m.scharnierreactiex) &&
           std::isfinite(m.scharnierreactiey);
}

} // namespace

TEST(Fuzz, AcceptedFilesAreCalculatedDrawnAndTabulated)
{
    const std::vector<std::uint8_t> basis = voorbeeld();
    ASSERT_GT(basis.size(), 20u);
    // A fixed seed makes every round repeatable; SCOPED_TRACE names the round that fails.
    std::mt19937 rng(20261212);
    QImage beeld(640, 400, QImage::Format_RGB32);
    int gelezen = 0;
    for (int ronde = 0; ronde < 1500; ++ronde) {
        std::vector<std::uint8_t> bytes = basis;
        // Flip a few bytes: counts, node numbers, reals, supports.
        const int wijzigingen = 1 + static_cast<int>(rng() % 6);
        for (int w = 0; w < wijzigingen; ++w)
            bytes[rng() % bytes.size()] = static_cast<std::uint8_t>(rng());
        // One round in five is also cut short, to between 0 and size - 1 bytes.
        if (ronde % 5 == 0)
            bytes.resize(rng() % bytes.size());
        Model m;
        // A true result means the reader refused the bytes; only accepted files go on.
        if (leesbytes(bytes, m))
            continue;
        ++gelezen;
        SCOPED_TRACE(ronde);
        ASSERT_NO_THROW(uitrekenen(m));
        ASSERT_TRUE(eindig(m));
        // At least 1, so the modulo never divides by zero on a file without bars. The three bar
        // numbers may coincide.
        const int s = std::max(1, m.aantalstaven);
        ASSERT_NO_THROW(ritterstap(m, 1 + int(rng() % s), 1 + int(rng() % s), 1 + int(rng() % s)));
        ASSERT_TRUE(eindig(m));
        ViewState v;
        v.tekenhoogte = 399;
        // Even rounds draw forces, lengths and resultant; odd rounds draw none.
        v.toonkrachten = v.toonlengten = v.resultante = (ronde % 2) == 0;
        beeld.fill(Qt::white);
        {
            QPainter p(&beeld);
            ASSERT_NO_THROW(PaintBox1Paint(p, m, v, QChar('.')));
        }
        ASSERT_NO_THROW(knooptabel(m, '.'));
        ASSERT_NO_THROW(staaftabel(m, '.'));
        ASSERT_NO_THROW(lasttabel(m, '.'));
        ASSERT_NO_THROW(staaftabeltekst(m));
        std::vector<std::uint8_t> terug;
        ASSERT_FALSE(schrijfbytes(m, terug));
    }
    // Keeps the test from passing when nearly every mutated file is refused.
    EXPECT_GT(gelezen, 300);   // the run really exercised accepted files
}
