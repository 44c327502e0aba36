#include "analysis/stabiliteit.h"

#include "analysis/internal.h"

#include <Eigen/Dense>
#include <Eigen/OrderingMethods>
#include <Eigen/SparseCore>
#include <Eigen/SparseQR>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace zd {
namespace {

// Every column is made of unit vectors (a bar's direction at its two ends, a
// support's direction at its node), so one absolute threshold serves every
// truss: a column whose part outside the span of the columns before it is
// shorter than this depends on them. The joint method calls two bars
// parallel at the same sine.
constexpr double kAfhankelijk = 1e-9;
// A node takes part in a mechanism when its share of the null space is above
// this fraction of the largest share; below it is rounding residue.
constexpr double kBeweegt = 1e-6;
// The fictitious supports of a free sub-truss must carry (almost) nothing.
constexpr double kInBalans = 1e-9;

using Matrix = Eigen::SparseMatrix<double>;
// The columns are put in a banded order before the factorisation (below),
// which suits a truss far better than a general fill-reducing ordering.
using SparseOntbinding = Eigen::SparseQR<Matrix, Eigen::NaturalOrdering<int>>;

enum class Soort { Staaf, ScharnierX, ScharnierY, Rol, Vast };

struct Deel {
    int knoop = 0;     // node index
    double x = 0, y = 0;
};

struct Kolom {
    Soort soort = Soort::Staaf;
    int nummer = 0;    // bar index of a bar column
    Deel delen[2];
    int aantal = 0;
    int sleutel = std::numeric_limits<int>::max();   // row pair of its first node in the node order

    void voeg(int knoop, double x, double y)
    {
        delen[aantal++] = Deel{knoop, x, y};
    }
};

// The equilibrium equations A t = -f of one truss: two rows per node (x and
// y upward), one column per bar force and support reaction. Rows without any
// entry (a node no bar or support can hold in that direction) are kept out of
// the matrix: they add nothing to the rank and are a mechanism of their own.
struct Stelsel {
    int knopen = 0;
    std::vector<int> paar;                   // node -> row pair
    std::vector<int> volgorde;               // row pair -> node
    std::vector<Kolom> kolommen;             // in column order
    std::vector<int> compact;                // row -> matrix row, -1 for an empty row
    std::vector<int> leeg;                   // the empty rows
    Matrix A;

    int rijen() const { return 2 * knopen; }
};

Stelsel bouw(const Vakwerk& w)
{
    Stelsel st;
    st.knopen = static_cast<int>(w.knopen.size());
    const auto knoop = [&](int i) { return i >= 0 && i < st.knopen; };
    const auto plek = [&](int i) { return w.knopen[static_cast<std::size_t>(i)]; };

    // Breadth-first node order: a bar then joins nearby rows, whatever the
    // numbering, and the factor stays sparse.
    std::vector<std::vector<int>> buren(static_cast<std::size_t>(st.knopen));
    for (const auto& [a, b] : w.staven) {
        if (knoop(a) && knoop(b) && a != b) {
            buren[static_cast<std::size_t>(a)].push_back(b);
            buren[static_cast<std::size_t>(b)].push_back(a);
        }
    }
    st.paar.assign(static_cast<std::size_t>(st.knopen), -1);
    for (int start = 0; start < st.knopen; ++start) {
        if (st.paar[static_cast<std::size_t>(start)] >= 0)
            continue;
        std::size_t kop = st.volgorde.size();
        st.paar[static_cast<std::size_t>(start)] = static_cast<int>(st.volgorde.size());
        st.volgorde.push_back(start);
        for (; kop < st.volgorde.size(); ++kop) {
            for (int v : buren[static_cast<std::size_t>(st.volgorde[kop])]) {
                if (st.paar[static_cast<std::size_t>(v)] < 0) {
                    st.paar[static_cast<std::size_t>(v)] = static_cast<int>(st.volgorde.size());
                    st.volgorde.push_back(v);
                }
            }
        }
    }

    for (std::size_t j = 0; j < w.staven.size(); ++j) {
        Kolom k;
        k.nummer = static_cast<int>(j);
        const auto [a, b] = w.staven[j];
        if (knoop(a) && knoop(b) && a != b) {
            const double dx = plek(b).x - plek(a).x, dy = plek(b).y - plek(a).y;
            const double l = std::hypot(dx, dy);
            if (l > 0 && std::isfinite(l)) {
                k.voeg(a, dx / l, dy / l);
                k.voeg(b, -dx / l, -dy / l);
            }
        }
        st.kolommen.push_back(k);
    }
    const auto steun = [&](Soort soort, int n, double x, double y) {
        Kolom k;
        k.soort = soort;
        k.voeg(n, x, y);
        st.kolommen.push_back(k);
    };
    if (w.wijze == Steunwijze::Opleggingen) {
        if (knoop(w.scharnier)) {
            steun(Soort::ScharnierX, w.scharnier, 1, 0);
            steun(Soort::ScharnierY, w.scharnier, 0, 1);
        }
        // The roller reaction R acts along (sin a, -cos a), y upward: as a
        // load it is (R sin a, R cos a) with y downward.
        if (knoop(w.rol))
            steun(Soort::Rol, w.rol, std::sin(w.rolhoek), -std::cos(w.rolhoek));
    } else if (st.knopen > 0) {
        // Held at its first node and, across the line to it, at the node
        // farthest from it: that removes the motion as a whole and nothing
        // else.
        int b = -1;
        double verst = 0;
        for (int n = 1; n < st.knopen; ++n) {
            const double d = std::hypot(plek(n).x - plek(0).x, plek(n).y - plek(0).y);
            if (d > verst) {
                verst = d;
                b = n;
            }
        }
        steun(Soort::Vast, 0, 1, 0);
        steun(Soort::Vast, 0, 0, 1);
        if (b >= 0 && std::isfinite(verst))
            steun(Soort::Vast, b, -(plek(b).y - plek(0).y) / verst, (plek(b).x - plek(0).x) / verst);
    }

    for (Kolom& k : st.kolommen)
        for (int i = 0; i < k.aantal; ++i)
            k.sleutel = std::min(k.sleutel, st.paar[static_cast<std::size_t>(k.delen[i].knoop)]);
    std::stable_sort(st.kolommen.begin(), st.kolommen.end(),
                     [](const Kolom& p, const Kolom& q) { return p.sleutel < q.sleutel; });

    // Exact zeros stay out, so that an empty row is exactly a zero row.
    std::vector<Eigen::Triplet<double>> waarden;
    std::vector<int> per(static_cast<std::size_t>(st.rijen()), 0);
    for (std::size_t c = 0; c < st.kolommen.size(); ++c) {
        const Kolom& k = st.kolommen[c];
        for (int i = 0; i < k.aantal; ++i) {
            const int p = st.paar[static_cast<std::size_t>(k.delen[i].knoop)];
            for (int as = 0; as < 2; ++as) {
                const double v = as == 0 ? k.delen[i].x : k.delen[i].y;
                if (v == 0.0)
                    continue;
                waarden.emplace_back(2 * p + as, static_cast<int>(c), v);
                ++per[static_cast<std::size_t>(2 * p + as)];
            }
        }
    }
    st.compact.assign(static_cast<std::size_t>(st.rijen()), -1);
    int rij = 0;
    for (int i = 0; i < st.rijen(); ++i) {
        if (per[static_cast<std::size_t>(i)] > 0)
            st.compact[static_cast<std::size_t>(i)] = rij++;
        else
            st.leeg.push_back(i);
    }
    for (auto& v : waarden)
        v = Eigen::Triplet<double>(st.compact[static_cast<std::size_t>(v.row())], v.col(), v.value());
    st.A.resize(rij, static_cast<Eigen::Index>(st.kolommen.size()));
    st.A.setFromTriplets(waarden.begin(), waarden.end());
    st.A.makeCompressed();
    return st;
}

// Rank and the orthogonal factor of A: sparse, or dense when the sparse
// factorisation declines the matrix.
class Ontbinding {
public:
    explicit Ontbinding(const Matrix& A) : rijen_(A.rows())
    {
        if (A.rows() == 0 || A.cols() == 0)
            return;
        sparse_.setPivotThreshold(kAfhankelijk);
        sparse_.compute(A);
        if (sparse_.info() == Eigen::Success) {
            rang_ = sparse_.rank();
            return;
        }
        dense_.emplace(Eigen::MatrixXd(A));
        dense_->setThreshold(kAfhankelijk);
        rang_ = dense_->rank();
    }

    Eigen::Index rang() const { return rang_; }

    // Column j of the orthogonal factor; the columns from rang() on span the
    // null space of A transposed.
    Eigen::VectorXd kolomQ(Eigen::Index j) const
    {
        const Eigen::VectorXd e = Eigen::VectorXd::Unit(rijen_, j);
        if (dense_)
            return dense_->householderQ() * e;
        return sparse_.matrixQ() * e;
    }

    Eigen::VectorXd los(const Eigen::VectorXd& b) const
    {
        if (dense_)
            return dense_->solve(b);
        return sparse_.solve(b);
    }

private:
    Eigen::Index rijen_ = 0;
    Eigen::Index rang_ = 0;
    SparseOntbinding sparse_;
    std::optional<Eigen::ColPivHouseholderQR<Eigen::MatrixXd>> dense_;
};

// The nodes that can move and one motion in which each of them does.
void beweging(const Stelsel& st, const Ontbinding& o, Vakwerkstabiliteit& uit)
{
    // An orthonormal basis of the null space of A transposed, in rows of
    // the whole system (row pairs in node order).
    std::vector<Eigen::VectorXd> basis;
    for (int r : st.leeg) {
        basis.push_back(Eigen::VectorXd::Zero(st.rijen()));
        basis.back()[r] = 1;
    }
    for (Eigen::Index j = o.rang(); j < st.A.rows(); ++j) {
        const Eigen::VectorXd q = o.kolomQ(j);
        Eigen::VectorXd v = Eigen::VectorXd::Zero(st.rijen());
        for (int i = 0; i < st.rijen(); ++i)
            if (st.compact[static_cast<std::size_t>(i)] >= 0)
                v[i] = q[st.compact[static_cast<std::size_t>(i)]];
        basis.push_back(std::move(v));
    }

    // Weights that differ, so that motions do not cancel at a node.
    Eigen::VectorXd samen = Eigen::VectorXd::Zero(st.rijen());
    Eigen::VectorXd aandeel = Eigen::VectorXd::Zero(st.knopen);
    for (std::size_t j = 0; j < basis.size(); ++j) {
        samen += basis[j] / (1.0 + 0.618 * static_cast<double>(j));
        for (Eigen::Index p = 0; p < aandeel.size(); ++p)
            aandeel[p] += basis[j][2 * p] * basis[j][2 * p] + basis[j][2 * p + 1] * basis[j][2 * p + 1];
    }
    const double grootste = aandeel.size() > 0 ? std::sqrt(aandeel.maxCoeff()) : 0.0;

    uit.snelheid.assign(static_cast<std::size_t>(st.knopen), Knoopsnelheid{});
    double snelst = 0;
    for (int n = 0; n < st.knopen; ++n) {
        const int p = st.paar[static_cast<std::size_t>(n)];
        if (!(std::sqrt(aandeel[p]) > kBeweegt * grootste))
            continue;
        uit.bewegend.push_back(n);
        Knoopsnelheid& v = uit.snelheid[static_cast<std::size_t>(n)];
        v.vx = samen[2 * p];
        v.vy = samen[2 * p + 1];
        snelst = std::max(snelst, std::hypot(v.vx, v.vy));
    }
    if (snelst > 0) {
        for (int n : uit.bewegend) {
            uit.snelheid[static_cast<std::size_t>(n)].vx /= snelst;
            uit.snelheid[static_cast<std::size_t>(n)].vy /= snelst;
        }
    }
}

Vakwerkstabiliteit analyseer(const Stelsel& st)
{
    const Ontbinding o(st.A);
    Vakwerkstabiliteit s;
    s.vergelijkingen = st.rijen();
    s.onbekenden = static_cast<int>(st.kolommen.size());
    s.rang = static_cast<int>(o.rang());
    s.stabiel = s.rang == s.vergelijkingen;
    s.bepaald = s.stabiel && s.onbekenden == s.vergelijkingen;
    if (!s.stabiel)
        beweging(st, o, s);
    return s;
}

bool geldig(int n) { return n >= 1 && n <= kSlots; }

// The model as lists: its nodes (slots in use and any slot a bar in use
// ends on) in increasing number, its bars in use in slot order.
struct Vertaling {
    Vakwerk w;
    std::vector<int> knoopnummer;
    std::vector<int> staafnummer;
};

Vertaling vertaal(const Model& m, Steunwijze wijze)
{
    Vertaling v;
    std::array<bool, kSlots + 1> isKnoop{};
    for (int i = 1; i <= std::min(m.aantalknopen, kSlots); ++i)
        isKnoop[static_cast<std::size_t>(i)] = knoopInGebruik(m, i);
    for (int s = 1; s <= std::min(m.aantalstaven, kSlots); ++s) {
        if (!staafInGebruik(m, s))
            continue;
        v.staafnummer.push_back(s);
        for (int e : {int(m.staaf[s].begin), int(m.staaf[s].eind)})
            if (geldig(e))
                isKnoop[static_cast<std::size_t>(e)] = true;
    }
    std::array<int, kSlots + 1> index;
    index.fill(-1);
    for (int n = 1; n <= kSlots; ++n) {
        if (!isKnoop[static_cast<std::size_t>(n)])
            continue;
        index[static_cast<std::size_t>(n)] = static_cast<int>(v.knoopnummer.size());
        v.knoopnummer.push_back(n);
        v.w.knopen.push_back({m.knoop[n].x, m.knoop[n].y});
    }
    const auto naar = [&](int n) { return geldig(n) ? index[static_cast<std::size_t>(n)] : -1; };
    for (int s : v.staafnummer)
        v.w.staven.emplace_back(naar(m.staaf[s].begin), naar(m.staaf[s].eind));
    v.w.scharnier = naar(m.scharnierknoop);
    v.w.rol = naar(m.rolknoop);
    v.w.rolhoek = m.rolhoek;
    v.w.wijze = wijze;
    return v;
}

} // namespace

Vorm Vorm::van(const Model& m)
{
    Vorm v;
    v.knoop = m.knoop;
    v.staaf = m.staaf;
    v.aantalknopen = m.aantalknopen;
    v.aantalstaven = m.aantalstaven;
    v.rolknoop = m.rolknoop;
    v.scharnierknoop = m.scharnierknoop;
    v.rolhoek = m.rolhoek;
    return v;
}

Vakwerkstabiliteit stabiliteit(const Vakwerk& w)
{
    return analyseer(bouw(w));
}

Stabiliteit stabiliteit(const Model& m, Steunwijze wijze)
{
    const Vertaling v = vertaal(m, wijze);
    const Vakwerkstabiliteit a = stabiliteit(v.w);
    Stabiliteit s;
    s.knopen = static_cast<int>(v.w.knopen.size());
    s.staven = static_cast<int>(v.w.staven.size());
    s.vergelijkingen = a.vergelijkingen;
    s.onbekenden = a.onbekenden;
    s.rang = a.rang;
    s.stabiel = a.stabiel;
    s.bepaald = a.bepaald;
    if (!a.stabiel) {
        Mechanisme mech;
        mech.vorm = Vorm::van(m);
        double arbeid = 0;   // power of the loads in this motion
        for (int i : a.bewegend) {
            const int n = v.knoopnummer[static_cast<std::size_t>(i)];
            const Knoopsnelheid sn = a.snelheid[static_cast<std::size_t>(i)];
            mech.knopen.push_back(n);
            mech.snelheid[static_cast<std::size_t>(n)] = sn;
            arbeid += m.last[n].h * sn.vx - m.last[n].v * sn.vy;
        }
        // Shown the way the loads drive it, which is how it would give way.
        if (arbeid < 0)
            for (int n : mech.knopen)
                mech.snelheid[static_cast<std::size_t>(n)] = {-mech.snelheid[static_cast<std::size_t>(n)].vx,
                                                              -mech.snelheid[static_cast<std::size_t>(n)].vy};
        s.mechanisme = std::move(mech);
    }
    return s;
}

Krachtenoplossing volledigeOplossing(const Model& m, Steunwijze wijze)
{
    Krachtenoplossing uit;
    const Vertaling v = vertaal(m, wijze);
    const Stelsel st = bouw(v.w);
    if (st.rijen() == 0 || !st.leeg.empty() || static_cast<int>(st.kolommen.size()) != st.rijen())
        return uit;
    const Ontbinding o(st.A);
    if (o.rang() != st.rijen())
        return uit;

    // A t = -f with the loads f in model axes: (H, -V).
    Eigen::VectorXd b(st.rijen());
    double schaal = 0;
    for (int i = 0; i < st.knopen; ++i) {
        const Last& last = m.last[v.knoopnummer[static_cast<std::size_t>(i)]];
        const int p = st.paar[static_cast<std::size_t>(i)];
        b[st.compact[static_cast<std::size_t>(2 * p)]] = -last.h;
        b[st.compact[static_cast<std::size_t>(2 * p + 1)]] = last.v;
        schaal = std::max({schaal, std::fabs(double(last.h)), std::fabs(double(last.v))});
    }
    const Eigen::VectorXd t = o.los(b);
    if (!t.allFinite())
        return uit;

    for (std::size_t c = 0; c < st.kolommen.size(); ++c) {
        const Kolom& k = st.kolommen[c];
        const double w = t[static_cast<Eigen::Index>(c)];
        switch (k.soort) {
        case Soort::Staaf:
            uit.staafkracht[static_cast<std::size_t>(v.staafnummer[static_cast<std::size_t>(k.nummer)])] = w;
            break;
        case Soort::ScharnierX:
            uit.scharnierreactiex = w;
            break;
        case Soort::ScharnierY:
            uit.scharnierreactiey = -w;
            break;
        case Soort::Rol:
            uit.rolreactiex = w * std::sin(m.rolhoek);
            uit.rolreactiey = w * std::cos(m.rolhoek);
            break;
        case Soort::Vast:
            if (std::fabs(w) > kInBalans * std::max(schaal, 1.0))
                return Krachtenoplossing{};
            break;
        }
    }
    uit.volledig = true;
    return uit;
}

std::string tekstBeweeglijk(const std::vector<int>& knopen)
{
    std::string wie;
    if (knopen.size() == 1) {
        wie = "Knooppunt " + std::to_string(knopen[0]) + " kan";
    } else if (!knopen.empty()) {
        wie = "De knooppunten " + detail::opsomming(knopen) + " kunnen";
    }
    std::string t = "Het trelmon is beweeglijk (labiel).\n\n";
    if (!wie.empty())
        t += wie + " bewegen zonder dat een staaf\nlanger of korter wordt; de tekening laat zien hoe.\n\n";
    return t + "Een beweeglijk trelmon kan niet elke belasting dragen:\n"
               "de staafkrachten worden daarom niet (alle) berekend.\n"
               "Plaats de staven of de opleggingen anders.";
}

} // namespace zd
