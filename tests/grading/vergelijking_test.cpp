// Comparison with a model answer: geometry paired whatever the numbering,
// position and scale, and the differences a teacher looks for.
#include "grading/vergelijking.h"

#include "grading/hertekend.h"

#include "analysis/evenwicht.h"
#include "analysis/fixtures.h"
#include "model/trussfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace zd {
namespace {

using test::hertekend;

// Gives n, n-1, …, 1: iota through the reverse iterators writes 1 into the last element and n into
// the first. Used as a `volgorde` for hertekend, student node i is then model node n+1-i; for n =
// 3 that is {3, 2, 1}.
std::vector<int> omgekeerd(int n)
{
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.rbegin(), v.rend(), 1);
    return v;
}

// Reads the example truss from the test data folder. leesfile returns an error text on failure, so
// a file that cannot be read fails the calling test here, but the test still goes on with whatever
// `m` then holds.
Model voorbeeld()
{
    Model m;
    EXPECT_FALSE(leesfile(ZD_TEST_DATA_DIR "/voorbeeld.trm", m));
    return m;
}

// Matches a part of a reason rather than the whole text, so a test can check one phrase without
// also fixing the wording around it.
bool bevat(const std::vector<std::string>& redenen, const std::string& deel)
{
    return std::any_of(redenen.begin(), redenen.end(), [&](const std::string& r) { return r.find(deel) != std::string::npos; });
}

// The model side starts as the computed Pratt truss for every test. Each call of met recomputes
// the student side and refills `v` and `r`, so the assertions after a call read that call's
// comparison.
class Vergelijk : public ::testing::Test {
protected:
    // The order is needed: redenen formats the differences in `v` with the node and bar data of
    // both outcomes, so it runs after vergelijk. The '.' separator is why the expected reasons
    // read "90.0 graden".
    Vergelijking met(const Model& student, const Vergelijkopties& opties = {})
    {
        studentUitkomst = bereken("student.trm", student);
        v = vergelijk(modelUitkomst, studentUitkomst, opties);
        r = redenen(v, modelUitkomst, studentUitkomst, '.');
        return v;
    }
    // Must come before met: met compares against whatever model outcome is stored at that moment.
    void zetModel(const Model& m) { modelUitkomst = bereken("model.trm", m); }

    Bestandsuitkomst modelUitkomst = bereken("model.trm", test::pratt());
    Bestandsuitkomst studentUitkomst;
    Vergelijking v;
    std::vector<std::string> r;
};

// Each truss is redrawn with other node numbers, reversed bars, a shift of (1234.5, -300.25) mm
// and half the scale. The comparison must undo all of that: judge the copy right, give no reasons,
// find the shift exactly and pair every node and bar with its original.
TEST_F(Vergelijk, RenumberedShiftedRescaledTrussMatches)
{
    struct Geval {
        const char* naam;
        Model model;
        std::vector<int> volgorde;
    };
    // A fixed seed gives the same shuffled numbering on every run, so a failure can be repeated.
    std::vector<int> geschud = omgekeerd(14);
    std::shuffle(geschud.begin(), geschud.end(), std::mt19937(5));
    const Geval gevallen[] = {
        {"pratt", test::pratt(), {4, 6, 1, 3, 5, 2}},
        {"voorbeeld", voorbeeld(), omgekeerd(12)},
        {"willekeurig", test::willekeurigTrelmon(3, 14), geschud},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        zetModel(g.model);
        ASSERT_EQ(modelUitkomst.status, Bestandsstatus::Berekend);
        // At half the scale every coordinate in the copy's own units doubles while the lengths in
        // mm stay equal, so the pairing only works if it compares in mm.
        met(hertekend(g.model, g.volgorde, 1234.5, -300.25, g.model.schaal / 2));
        EXPECT_TRUE(v.goed);
        EXPECT_TRUE(r.empty()) << r.front();
        EXPECT_NEAR(v.verschuivingX, 1234.5, 1e-6);
        EXPECT_NEAR(v.verschuivingY, -300.25, 1e-6);
        ASSERT_EQ(v.knopen.size(), g.volgorde.size());
        // Student node i was made from model node volgorde[i - 1], hence the -1 on the student
        // number.
        for (const Knoopkoppeling& k : v.knopen)
            EXPECT_EQ(g.volgorde[static_cast<std::size_t>(k.student - 1)], k.model);
        // hertekend skips bar slots that are not in use, so the student bars number 1 to this
        // count with no gaps.
        int staven = 0;
        for (int s = 1; s <= g.model.aantalstaven; ++s)
            staven += staafInGebruik(g.model, s) ? 1 : 0;
        ASSERT_EQ(static_cast<int>(v.staven.size()), staven);
        for (const Staafkoppeling& s : v.staven) {
            // hertekend copies the bars from last to first, so with 9 bars model bar 1 becomes
            // student bar 9 and model bar 9 becomes student bar 1.
            EXPECT_EQ(s.student, staven + 1 - s.model) << "bars come in reverse order";
            ASSERT_TRUE(s.modelkracht && s.studentkracht && s.verschil);
            EXPECT_NEAR(*s.verschil, 0, 1e-6);
            EXPECT_TRUE(s.gelijk);
        }
    }
}

TEST_F(Vergelijk, NodeMissingAtTheHingeStillFindsTheTranslation)
{
    // The regular panels of the example truss would also pair most nodes one
    // panel further on; the true translation pairs more.
    const Model m = voorbeeld();
    zetModel(m);
    std::vector<int> zonderEerste = omgekeerd(12);
    // omgekeerd(12) ends with 1, so dropping the last element drops model node 1. The 11 student
    // nodes are model nodes 12 down to 2, and the model's bars at node 1 find no ends in the copy.
    zonderEerste.pop_back();   // node 1, the hinge, is gone with its bars
    Model student = hertekend(m, zonderEerste, 77, 88, m.schaal);
    // hertekend gives the hinge no node, because model node 1 has no student number. Putting it on
    // student node 5, which is model node 8, makes the support differ as well.
    student.scharnierknoop = 5;
    met(student);
    EXPECT_FALSE(v.goed);
    EXPECT_EQ(v.ontbrekendeKnopen, std::vector<int>{1});
    EXPECT_TRUE(v.extraKnopen.empty());
    EXPECT_EQ(v.ontbrekendeStaven, (std::vector<int>{1, 2}));
    EXPECT_NEAR(v.verschuivingX, 77, 1e-6);
    EXPECT_NEAR(v.verschuivingY, 88, 1e-6);
    for (const Knoopkoppeling& k : v.knopen)
        EXPECT_EQ(k.student, 13 - k.model);
    EXPECT_TRUE(bevat(r, "knooppunt 1 van het model (4000; 8000 mm) ontbreekt")) << r.front();
    EXPECT_TRUE(bevat(r, "scharnier op knooppunt 5 (model 8), in het model staat het scharnier op knooppunt 1"));
}

TEST_F(Vergelijk, MissingBarIsNamedWithItsModelNodes)
{
    Model student = test::pratt();
    student.staaf[9] = {};   // 5-3
    // The identity numbering at the Pratt scale changes neither place nor size, but hertekend
    // still drops the emptied slot and reverses the bars. The missing bar must therefore be found
    // by its nodes.
    met(hertekend(student, {1, 2, 3, 4, 5, 6}, 0, 0, 40));
    EXPECT_FALSE(v.goed);
    EXPECT_EQ(v.ontbrekendeStaven, std::vector<int>{9});
    EXPECT_TRUE(v.extraStaven.empty());
    EXPECT_TRUE(v.ontbrekendeKnopen.empty());
    // Without bar 5-3 the student's truss cannot be solved, so its outcome is "niet bepaald" while
    // the model's was computed.
    EXPECT_EQ(v.status, Bestandsstatus::NietBepaald);
    EXPECT_TRUE(bevat(r, "staaf 9 van het model (knooppunten 5-3) ontbreekt"));
    EXPECT_TRUE(bevat(r, "de berekening is niet bepaald, in het model berekend"));
    // Forces of the remaining bars are unknown on the student's side.
    for (const Staafkoppeling& s : v.staven) {
        EXPECT_TRUE(s.modelkracht);
        EXPECT_FALSE(s.studentkracht);
        EXPECT_FALSE(s.gelijk);
    }
}

TEST_F(Vergelijk, ExtraNodeAndBarsAreNamedWithTheStudentsNumbers)
{
    Model student = test::pratt();
    // At the Pratt truss's scale of 40 the point (500, 500) lies at 20000 mm each way, as the
    // expected reason shows.
    const int n = test::voegKnoopToe(student, 500, 500);
    test::voegStaafToe(student, 5, n);
    test::voegStaafToe(student, n, 6);
    // The second 5-6 bar has the same ends as a model bar but still counts as extra: a model bar
    // is paired with one student bar only.
    test::voegStaafToe(student, 5, 6);   // a doubled bar
    met(student);
    EXPECT_EQ(v.extraKnopen, std::vector<int>{7});
    EXPECT_EQ(v.extraStaven, (std::vector<int>{10, 11, 12}));
    EXPECT_TRUE(v.ontbrekendeStaven.empty());
    EXPECT_TRUE(bevat(r, "extra knooppunt 7 (20000; 20000 mm)"));
    EXPECT_TRUE(bevat(r, "extra staaf 12 (knooppunten 5-6)"));
}

TEST_F(Vergelijk, SupportsThatDiffer)
{
    struct Geval {
        const char* naam;
        int scharnier, rol;
        double rolgraden;
        bool goed;
        const char* reden;
    };
    const Geval gevallen[] = {
        {"rol op een andere knoop", 1, 3, 0, false, "rol op knooppunt 3, in het model staat de rol op knooppunt 4"},
        {"geen scharnier", 0, 4, 0, false, "geen scharnier, in het model staat het scharnier op knooppunt 1"},
        {"rol gedraaid", 1, 4, 90, false, "rolhoek 90.0 graden, in het model 0.0 graden"},
        {"rol een halve slag gedraaid", 1, 4, 180, true, ""},
        {"verwisseld", 4, 1, 0, false, "scharnier op knooppunt 4, in het model staat het scharnier op knooppunt 1"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Model student = test::pratt();
        test::steunen(student, g.scharnier, g.rol, g.rolgraden);
        met(student);
        EXPECT_EQ(v.goed, g.goed) << (r.empty() ? "" : r.front());
        if (*g.reden) {
            EXPECT_TRUE(bevat(r, g.reden)) << r.front();
        }
        // The list of support differences is empty exactly in the cases judged right.
        EXPECT_EQ(v.opleggingen.empty(), g.goed);
    }
}

TEST_F(Vergelijk, DifferentLoadAndTheForcesItChanges)
{
    // With the reversed numbering student node 5 is model node 7 - 5 = 2. The shift of 10 mm each
    // way only moves the drawing.
    Model student = hertekend(test::pratt(), {6, 5, 4, 3, 2, 1}, 10, 10, 40);
    student.last[5] = Last{0, 1200};   // model node 2
    met(student);
    EXPECT_FALSE(v.goed);
    ASSERT_EQ(v.lasten.size(), 1u);
    EXPECT_EQ(v.lasten[0].model, 2);
    EXPECT_EQ(v.lasten[0].student, 5);
    EXPECT_EQ(v.lasten[0].modelV, 1000);
    EXPECT_EQ(v.lasten[0].studentV, 1200);
    EXPECT_TRUE(bevat(r, "last op knooppunt 5: H=0 V=1200 kN, in het model (knooppunt 2) H=0 V=1000 kN"));
    EXPECT_TRUE(bevat(r, "de staafkrachten verschillen in de staven "));
    for (const Staafkoppeling& s : v.staven)
        EXPECT_EQ(s.gelijk, std::fabs(*s.studentkracht - *s.modelkracht) <= kKrachttolerantie);
    EXPECT_TRUE(std::any_of(v.staven.begin(), v.staven.end(), [](const Staafkoppeling& s) { return !s.gelijk; }));

    // Half the shown 0.01 kN is no difference.
    student.last[5] = Last{0, 1000.002};
    // met reruns the whole comparison and returns the new `v`, so the earlier load difference
    // leaves nothing behind.
    EXPECT_TRUE(met(student).goed);
}

TEST_F(Vergelijk, NodesArePairedWithinTheTolerance)
{
    Model student = test::pratt();
    // A node x in drawing units times the scale of 40 gives mm, so 0.8 / 40 moves node 5 by 0.8
    // mm. The default tolerance still pairs it with model node 5.
    student.knoop[5].x = student.knoop[5].x + 0.8 / 40;   // 0.8 mm
    met(student);
    EXPECT_TRUE(v.ontbrekendeKnopen.empty());
    EXPECT_TRUE(v.extraKnopen.empty());
    EXPECT_TRUE(v.lasten.empty());

    Vergelijkopties fijn;
    fijn.tolerantieMm = 0.5;
    // With a tolerance of 0.5 mm node 5 has no partner: it is reported missing from the model side
    // and extra on the student side, both under the number 5.
    met(student, fijn);
    EXPECT_EQ(v.ontbrekendeKnopen, std::vector<int>{5});
    EXPECT_EQ(v.extraKnopen, std::vector<int>{5});
    EXPECT_FALSE(v.goed);
}

TEST_F(Vergelijk, UnreadableStudentFileIsWrong)
{
    // An unreadable file has no model to compare. The comparison is then wrong, with the file's
    // error text as its only reason, and the JSON shows status, verdict and error.
    const Bestandsuitkomst weg = onleesbaar("weg.trm", "Het bestand bestaat niet.");
    const Vergelijking w = vergelijk(modelUitkomst, weg);
    EXPECT_FALSE(w.goed);
    EXPECT_EQ(redenen(w, modelUitkomst, weg, '.'), std::vector<std::string>{"onleesbaar: Het bestand bestaat niet."});
    const nlohmann::ordered_json j = alsJson(w, modelUitkomst, weg);
    EXPECT_EQ(j["status"], "onleesbaar");
    EXPECT_EQ(j["oordeel"], "fout");
    EXPECT_EQ(j["fout"], "Het bestand bestaat niet.");
}

} // namespace
} // namespace zd
