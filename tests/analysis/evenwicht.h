#pragma once
// Independent checks for the analysis tests: node equilibrium of reported
// forces, a direct solution of the whole truss by Gaussian elimination, the
// equilibrium matrix with its singular values, and a generator of trusses
// that the method of joints solves completely.
#include "model/model.h"
#include "fixtures.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace zd::test {

// Unit vector along bar s away from node n, y upward, from the coordinates.
inline void eenheid(const Model& m, int s, int n, double& ux, double& uy)
{
    const int ver = m.staaf[s].begin == n ? m.staaf[s].eind : m.staaf[s].begin;
    const double dx = m.knoop[ver].x - m.knoop[n].x, dy = m.knoop[ver].y - m.knoop[n].y;
    const double l = std::hypot(dx, dy);
    ux = dx / l;
    uy = dy / l;
}

inline double grootsteLast(const Model& m)
{
    double g = 0;
    for (int i = 1; i <= m.aantalknopen; ++i)
        g = std::max({g, std::fabs(double(m.last[i].h)), std::fabs(double(m.last[i].v))});
    return g;
}

// Largest out-of-balance force over the nodes whose bars are all calculated.
// Returns -1 when there is no such node.
inline double grootsteOnbalans(const Model& m)
{
    double grootste = -1;
    for (int n = 1; n <= m.aantalknopen; ++n) {
        double fx = m.last[n].h, fy = -m.last[n].v;
        if (n == m.rolknoop) {
            fx += m.rolreactiex;
            fy -= m.rolreactiey;
        }
        if (n == m.scharnierknoop) {
            fx += m.scharnierreactiex;
            fy -= m.scharnierreactiey;
        }
        bool heeftStaaf = false, alles = true;
        for (int s = 1; s <= m.aantalstaven; ++s) {
            if (m.staaf[s].begin != n && m.staaf[s].eind != n)
                continue;
            heeftStaaf = true;
            if (!m.berekend[s]) {
                alles = false;
                break;
            }
            double ux, uy;
            eenheid(m, s, n, ux, uy);
            fx += m.staafkracht[s] * ux;
            fy += m.staafkracht[s] * uy;
        }
        if (heeftStaaf && alles)
            grootste = std::max(grootste, std::hypot(fx, fy));
    }
    return grootste;
}

// Bar forces of the whole truss (indexed by slot, 0 for free slots) from the
// 2k node equations in the bar forces and the three support unknowns.
inline std::vector<double> gaussKrachten(const Model& m)
{
    std::vector<int> staven, knopen;
    for (int s = 1; s <= m.aantalstaven; ++s)
        if (staafInGebruik(m, s))
            staven.push_back(s);
    for (int n = 1; n <= m.aantalknopen; ++n)
        if (knoopInGebruik(m, n))
            knopen.push_back(n);
    const int nb = int(staven.size()), nu = nb + 3, nr = 2 * int(knopen.size());
    std::vector<std::vector<double>> a(nr, std::vector<double>(nu + 1, 0.0));
    for (int r = 0; r < int(knopen.size()); ++r) {
        const int n = knopen[r];
        for (int j = 0; j < nb; ++j) {
            const int s = staven[j];
            if (m.staaf[s].begin != n && m.staaf[s].eind != n)
                continue;
            double ux, uy;
            eenheid(m, s, n, ux, uy);
            a[2 * r][j] += ux;
            a[2 * r + 1][j] += uy;
        }
        if (n == m.scharnierknoop) {
            a[2 * r][nb] = 1;
            a[2 * r + 1][nb + 1] = 1;
        }
        if (n == m.rolknoop) {
            a[2 * r][nb + 2] = -std::sin(m.rolhoek);
            a[2 * r + 1][nb + 2] = std::cos(m.rolhoek);
        }
        a[2 * r][nu] = -m.last[n].h;
        a[2 * r + 1][nu] = m.last[n].v;
    }
    for (int c = 0; c < nu; ++c) {
        int p = c;
        for (int r = c + 1; r < nr; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[p][c]))
                p = r;
        std::swap(a[c], a[p]);
        for (int r = 0; r < nr; ++r) {
            if (r == c || a[r][c] == 0)
                continue;
            const double f = a[r][c] / a[c][c];
            for (int k = c; k <= nu; ++k)
                a[r][k] -= f * a[c][k];
        }
    }
    std::vector<double> kracht(kSlots + 1, 0.0);
    for (int j = 0; j < nb; ++j)
        kracht[staven[j]] = a[j][nu] / a[j][j];
    return kracht;
}

// A triangle, then nodes joined by two bars each to earlier nodes, with
// random loads and supports: always solvable completely by joints.
inline Model willekeurigTrelmon(unsigned zaad, int knopen)
{
    std::mt19937 rng(zaad);
    const auto geheel = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Model m;
    voegKnoopToe(m, geheel(80, 200), geheel(80, 200));
    voegKnoopToe(m, geheel(350, 500), geheel(80, 200));
    voegKnoopToe(m, geheel(250, 300), geheel(300, 400));
    voegStaafToe(m, 1, 2);
    voegStaafToe(m, 1, 3);
    voegStaafToe(m, 2, 3);
    while (m.aantalknopen < knopen) {
        const int p = geheel(1, m.aantalknopen);
        int q = geheel(1, m.aantalknopen - 1);
        if (q >= p)
            ++q;
        const double x = geheel(20, 1500), y = geheel(20, 1000);
        bool goed = true;
        for (int i = 1; i <= m.aantalknopen && goed; ++i)
            goed = std::hypot(m.knoop[i].x - x, m.knoop[i].y - y) >= 40;
        if (!goed)
            continue;
        // Keep the two new bars well away from parallel.
        const double a1 = std::atan2(m.knoop[p].y - y, m.knoop[p].x - x);
        const double a2 = std::atan2(m.knoop[q].y - y, m.knoop[q].x - x);
        if (std::fabs(std::sin(a1 - a2)) < std::sin(20 * std::numbers::pi / 180))
            continue;
        const int n = voegKnoopToe(m, x, y);
        voegStaafToe(m, p, n);
        voegStaafToe(m, q, n);
    }
    for (int i = 1; i <= m.aantalknopen; ++i)
        if (geheel(0, 1))
            m.last[i] = Last{double(geheel(-1000, 1000)), double(geheel(-1000, 1000))};
    const int hoeken[] = {0, 30, 45, 60, 90, 135, -30};
    for (;;) {
        const int h = geheel(1, m.aantalknopen);
        const int r = geheel(1, m.aantalknopen);
        const int graden = hoeken[geheel(0, 6)];
        if (h == r)
            continue;
        steunen(m, h, r, graden);
        const double a = m.rolhoek;
        const double dx = m.knoop[r].x - m.knoop[h].x, dy = m.knoop[r].y - m.knoop[h].y;
        if (std::fabs(dx * std::cos(a) + dy * std::sin(a)) >= 0.3 * std::hypot(dx, dy))
            break;
    }
    return m;
}

} // namespace zd::test

namespace zd::test {

// The equilibrium matrix built straight from its definition: rows x and y of
// every node in use (increasing number), columns the bars in use
// (increasing slot), then the hinge (x, y) and the roller along its normal.
inline Eigen::MatrixXd evenwichtsmatrix(const Model& m)
{
    std::vector<int> staven, knopen;
    for (int s = 1; s <= m.aantalstaven; ++s)
        if (staafInGebruik(m, s))
            staven.push_back(s);
    for (int n = 1; n <= m.aantalknopen; ++n)
        if (knoopInGebruik(m, n))
            knopen.push_back(n);
    const int nb = int(staven.size());
    Eigen::MatrixXd a = Eigen::MatrixXd::Zero(2 * int(knopen.size()), nb + 3);
    for (int r = 0; r < int(knopen.size()); ++r) {
        const int n = knopen[r];
        for (int j = 0; j < nb; ++j) {
            const Staaf st = m.staaf[staven[j]];
            if ((st.begin != n && st.eind != n) || st.begin == st.eind)
                continue;
            double ux, uy;
            eenheid(m, staven[j], n, ux, uy);
            if (std::isfinite(ux) && std::isfinite(uy)) {
                a(2 * r, j) += ux;
                a(2 * r + 1, j) += uy;
            }
        }
        if (n == m.scharnierknoop) {
            a(2 * r, nb) = 1;
            a(2 * r + 1, nb + 1) = 1;
        }
        if (n == m.rolknoop) {
            a(2 * r, nb + 2) = std::sin(m.rolhoek);
            a(2 * r + 1, nb + 2) = -std::cos(m.rolhoek);
        }
    }
    return a;
}

// Singular values of a matrix, largest first.
inline Eigen::VectorXd singuliereWaarden(const Eigen::MatrixXd& a)
{
    return Eigen::JacobiSVD<Eigen::MatrixXd>(a).singularValues();
}

} // namespace zd::test
