/*
 * Works on the fixed 100-slot truss tables: emptying the model, closing gaps in the node range,
 * finding free slots, bar geometry queries and a fingerprint of the force inputs. Slot state is
 * read from the data itself (x == 0 for a free node, begin == 0 for a free bar), so these
 * functions keep those markers intact. herstelknooparray does the moving, sluitknoopgaten works
 * out the new numbers beforehand and moves the supports, and meldingOpleggingenWeg words what was
 * removed.
 */
#include "model/model.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace zd {

void initieren(Model& m)
{
    m.afbreken = false;
    m.deelberekend = false;
    m.ritteractief = false;
    m.ritterkenmerk = 0;
    m.schaal = 40.0;
    m.aantalknopen = 0;
    m.aantalstaven = 0;
    m.rolknoop = 0;
    m.scharnierknoop = 0;
    m.knoop.fill(Knoop{});
    m.staaf.fill(Staaf{});
    m.last.fill(Last{});
    m.rolreactiex = m.rolreactiey = 0.0;
    m.scharnierreactiex = m.scharnierreactiey = 0.0;
    // Only two length bytes are cleared; the other profile fields keep their bytes.
    for (int i = 1; i <= kSlots; ++i) {
        m.profielgegevens[i][kProfielNaamOffset] = 0;
        m.profielgegevens[i][kProfielTraagheidsstraalOffset] = 0;
    }
    m.staafkracht.fill(Real6{});
    m.geselecteerd.fill(0);
    m.berekend.fill(0);
}

void herstelknooparray(Model& m)
{
    // Each pass removes only the first gap found and then rescans, until no slot in
    // 1..aantalknopen has both x and y equal to 0.
    for (;;) {
        int k = 0;
        for (int i = 1; i <= m.aantalknopen; ++i) {
            if (m.knoop[i].x == 0.0 && m.knoop[i].y == 0.0) {
                k = i;
                break;
            }
        }
        if (k == 0)
            return;
        const int n = m.aantalknopen;
        // Every end in k..k+n drops by one, each at most once.
        for (int s = 1; s <= m.aantalstaven; ++s) {
            for (std::uint16_t* end : {&m.staaf[s].begin, &m.staaf[s].eind}) {
                if (*end >= k && *end <= k + n)
                    --*end;
            }
        }
        // With aantalknopen 4 and a gap at 2, nodes 3 and 4 move to 2 and 3, slot 4 is cleared and
        // aantalknopen becomes 3.
        for (int j = k; j < n; ++j) {
            m.knoop[j] = m.knoop[j + 1];
            m.last[j] = m.last[j + 1];
        }
        m.knoop[n] = Knoop{};
        m.last[n] = Last{};
        m.aantalknopen = n - 1;
    }
}

Knoopgaten sluitknoopgaten(Model& m)
{
    // Every new number is worked out before herstelknooparray moves anything.
    Knoopgaten g;
    const int oud = std::min(m.aantalknopen, kSlots);
    for (int j = 1; j <= kSlots; ++j) {
        const bool gat = j <= oud && m.knoop[j].x == 0.0 && m.knoop[j].y == 0.0;
        g.gesloten += gat;
        // A slot after k gaps gets j - k: gaps at 2 and 5 give old 3 -> 2 and old 6 -> 4, while
        // slots past the old range keep their number.
        g.nieuw[static_cast<std::size_t>(j)] = gat ? 0 : j > oud ? j : j - g.gesloten;
    }
    herstelknooparray(m);
    const auto verplaats = [&](int& steun, int& weg) {
        if (steun < 1 || steun > kSlots)
            return;
        const int n = g.nieuw[static_cast<std::size_t>(steun)];
        // The support goes when its node was a gap, lies beyond the shrunken range or has a free
        // slot; its old number is kept for the message.
        if (n == 0 || n > m.aantalknopen || !knoopInGebruik(m, n)) {
            weg = steun;
            steun = 0;
        } else {
            steun = n;
        }
    };
    verplaats(m.rolknoop, g.rolWeg);
    verplaats(m.scharnierknoop, g.scharnierWeg);
    return g;
}

std::string meldingOpleggingenWeg(const Knoopgaten& g)
{
    std::string t;
    if (g.scharnierWeg != 0)
        t += "De scharnieroplegging stond op knooppunt " + std::to_string(g.scharnierWeg) +
             ", dat leeg is.\nDeze oplegging is verwijderd.\n";
    if (g.rolWeg != 0)
        t += "De roloplegging stond op knooppunt " + std::to_string(g.rolWeg) +
             ", dat leeg is.\nDeze oplegging is verwijderd.\n";
    if (!t.empty())
        t += "\nPlaats de oplegging opnieuw voordat U het trelmon berekent.";
    return t;
}

std::optional<int> volgendeknoop(Model& m)
{
    for (int i = 1; i < kSlots; ++i) {
        if (m.knoop[i].x == 0.0) {
            m.aantalknopen = std::max(m.aantalknopen, i);
            return i;
        }
    }
    return std::nullopt;
}

std::optional<int> volgendestaaf(Model& m)
{
    for (int i = 1; i < kSlots; ++i) {
        if (m.staaf[i].begin == 0) {
            m.aantalstaven = std::max(m.aantalstaven, i);
            return i;
        }
    }
    return std::nullopt;
}

double knoopx(double x)
{
    // Tested after round6, so an x that is not exactly 0 but would be stored as 0 is also moved to
    // 0.001.
    return round6(x) == 0.0 ? 0.001 : x;
}

void zetknoop(Model& m, int i, double x, double y)
{
    m.knoop[i] = Knoop{knoopx(x), y};
}

void wisstaaf(Model& m, int s)
{
    m.staaf[s] = Staaf{};
}

double staaflengte(const Model& m, int s)
{
    const Knoop& a = m.knoop[m.staaf[s].begin];
    const Knoop& b = m.knoop[m.staaf[s].eind];
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // Drawing units times schaal: an offset of 3 by 4 at schaal 40 gives 200.
    return round6(std::sqrt(dx * dx + dy * dy) * m.schaal);
}

bool staaftussen(const Model& m, int a, int b)
{
    for (int s = 1; s <= std::max(1, m.aantalstaven); ++s) {
        const Staaf& st = m.staaf[s];
        if ((st.begin == a && st.eind == b) || (st.begin == b && st.eind == a))
            return true;
    }
    return false;
}

bool staafexists(const Model& m, int n)
{
    for (int s = 1; s <= m.aantalstaven; ++s) {
        if (m.staaf[s].begin == n || m.staaf[s].eind == n)
            return true;
    }
    return false;
}

std::uint64_t krachtenkenmerk(const Model& m)
{
    // FNV-1a over the values as stored.
    std::uint64_t h = 0xcbf29ce484222325ULL;
    const auto meng = [&h](std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 0x100000001b3ULL;
        }
    };
    const auto reeel = [&](double d) { meng(std::bit_cast<std::uint64_t>(d)); };
    meng(static_cast<std::uint64_t>(m.aantalknopen));
    meng(static_cast<std::uint64_t>(m.aantalstaven));
    meng(static_cast<std::uint64_t>(m.rolknoop));
    meng(static_cast<std::uint64_t>(m.scharnierknoop));
    reeel(m.rolhoek);
    for (int i = 1; i <= kSlots; ++i) {
        reeel(m.knoop[i].x);
        reeel(m.knoop[i].y);
        reeel(m.last[i].h);
        reeel(m.last[i].v);
        // Begin and end are packed into one value, so swapping a bar's ends changes the
        // fingerprint.
        meng(static_cast<std::uint64_t>(m.staaf[i].begin) << 16 | m.staaf[i].eind);
    }
    return h;
}

} // namespace zd
