#include "edit/editing.h"

#include "analysis/analysis.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace zd {

namespace {

int telStaven(const Model& m)
{
    int s = 0;
    for (int i = 1; i <= m.aantalstaven; ++i)
        if (staafInGebruik(m, i))
            ++s;
    return s;
}

int telKnopen(const Model& m)
{
    int k = 0;
    for (int i = 1; i <= m.aantalknopen; ++i)
        if (knoopInGebruik(m, i))
            ++k;
    return k;
}

std::string label3Tekst(int knoop)
{
    return "Beginknoop is " + std::to_string(knoop) + "      Wijs een knooppunt aan voor het staafeinde";
}

void zetStaaf(Model& m, int slot, int a, int b)
{
    m.staaf[slot] = {static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b)};
}

} // namespace

bool wordtonbepaald(const Model& m)
{
    return telStaven(m) + 1 > 2 * telKnopen(m) - 3;
}

void staafcreatie(EditState& e)
{
    e.prompt = kPromptStaaf;
}

StaafKlik staafklik(Model& m, EditState& e, int knoop, bool toonkrachten, const std::function<void()>& backup)
{
    StaafKlik r;
    if (knoop == 0) {
        e.beginknoop = 0;
        e.panel1Zichtbaar = false;
        e.prompt.clear();
        return r;
    }
    if (backup)
        backup();
    // A visible panel without a first end cannot arise here, but a bar must
    // never be stored against node 0, so it is taken as a first end.
    if (!e.panel1Zichtbaar || e.beginknoop == 0) {
        e.panel1Zichtbaar = true;
        e.label3 = label3Tekst(knoop);
        e.beginknoop = knoop;
    } else {
        if (knoop == e.beginknoop)
            return r;
        if (staaftussen(m, e.beginknoop, knoop)) {
            r.waarschuwing = kMeldingStaafBestaat;
            return r;
        }
        if (wordtonbepaald(m)) {
            r.waarschuwing = kMeldingOnbepaald;
            e.beginknoop = 0;
            e.panel1Zichtbaar = false;
            return r;
        }
        const std::optional<int> slot = volgendestaaf(m);
        if (!slot) {
            r.waarschuwing = kMeldingStavenVol;
            return r;
        }
        zetStaaf(m, *slot, std::min(e.beginknoop, knoop), std::max(e.beginknoop, knoop));
        r.geplaatst = *slot;
        e.beginknoop = 0;
        e.panel1Zichtbaar = false;
    }
    r.krachtenAan = !toonkrachten && staafaantal_ok(m);
    // Forces shown stay shown through dialogs and messages: a bar that makes
    // the count right gets them at once, not at the next activation.
    r.herberekenen = toonkrachten && r.geplaatst != 0 && staafaantal_ok(m);
    r.herteken = true;
    return r;
}

void verwijderstaaf(Model& m, int n)
{
    const int last = m.aantalstaven;
    for (int s = n; s < last; ++s) {
        m.staaf[s] = m.staaf[s + 1];
        // The profile belongs to the bar, not to the slot number.
        m.profielgegevens[s] = m.profielgegevens[s + 1];
    }
    // The vacated slot must read as free, or the next bar search would hand
    // out the slot after it and bring the deleted bar back into the range.
    m.staaf[last] = Staaf{};
    m.aantalstaven = last - 1;
    m.berekend.fill(0);
    m.staafkracht.fill(Real6{});
}

bool isStaaf(const Model& m, int a)
{
    return a >= 1 && a <= m.aantalstaven && staafInGebruik(m, a) && Table<Knoop>::inRange(m.staaf[a].begin)
           && Table<Knoop>::inRange(m.staaf[a].eind);
}

std::string meldingGeenStaaf(int a)
{
    return "Er is geen staaf met nummer " + std::to_string(a) + ".";
}

std::string splits(Model& m, int a, int b)
{
    if (!isStaaf(m, a))
        return meldingGeenStaaf(a);
    if (b <= 1)
        return {};
    const int s = m.staaf[a].begin;
    const int e = m.staaf[a].eind;
    const double x1 = m.knoop[s].x, y1 = m.knoop[s].y;
    const double x2 = m.knoop[e].x, y2 = m.knoop[e].y;
    const double L = std::sqrt((y2 - y1) * (y2 - y1) + (x2 - x1) * (x2 - x1));
    if (L == 0.0)
        return "Staaf nr. " + std::to_string(a)
               + " heeft lengte 0 en kan niet in gelijke delen worden gesplitst.";

    // Check the room before anything changes: b - 1 new nodes (the first in
    // the lowest free slot, the others after the end of the range) and b bars
    // (the split bar's own slot becomes free again).
    // A node on the y axis reads as a free slot; one that carries a bar
    // (such as an end of this bar) must not be taken over.
    std::optional<int> eersteKnoop;
    for (int i = 1; i < kSlots && !eersteKnoop; ++i)
        if (m.knoop[i].x == 0.0 && !staafexists(m, i))
            eersteKnoop = i;
    int vrijeStaven = a < kSlots ? 1 : 0;
    for (int i = 1; i < kSlots; ++i)
        if (m.staaf[i].begin == 0)
            ++vrijeStaven;
    if (!eersteKnoop || std::max(m.aantalknopen, *eersteKnoop) + (b - 2) > kSlots)
        return "De knooppuntentabel is te vol om staaf nr. " + std::to_string(a) + " in " + std::to_string(b)
               + " delen te splitsen.";
    if (vrijeStaven < b)
        return "De staaftabel is te vol om staaf nr. " + std::to_string(a) + " in " + std::to_string(b)
               + " delen te splitsen.";

    const double sinus = (y2 - y1) / L;
    const double cosinus = (x2 - x1) / L;
    const double d = L / b;
    wisstaaf(m, a);

    const int m1 = *eersteKnoop;
    m.aantalknopen = std::max(m.aantalknopen, m1);
    zetknoop(m, m1, x1 + d * cosinus, y1 + d * sinus);
    zetStaaf(m, *volgendestaaf(m), s, m1);
    int vorige = m1;
    for (int i = 0; i < b - 2; ++i) {
        const Knoop p = m.knoop[vorige];
        m.aantalknopen += 1;
        zetknoop(m, m.aantalknopen, p.x + d * cosinus, p.y + d * sinus);
        zetStaaf(m, *volgendestaaf(m), vorige, m.aantalknopen);
        vorige = m.aantalknopen;
    }
    zetStaaf(m, *volgendestaaf(m), vorige, e);
    return {};
}

Knoopgaten comprimeerknopen(Model& m, EditState& e)
{
    const int oud = std::min(m.aantalknopen, kSlots);
    const Knoopgaten g = sluitknoopgaten(m);
    const auto hernummer = [&](int n) { return n >= 1 && n <= kSlots ? g.nieuw[static_cast<std::size_t>(n)] : n; };

    const Table<std::uint8_t> selectie = m.geselecteerd;
    for (int j = 1; j <= oud; ++j)
        m.geselecteerd[j] = 0;
    for (int j = 1; j <= oud; ++j)
        if (const int n = hernummer(j); n != 0)
            m.geselecteerd[n] = selectie[j];

    if (e.beginknoop != 0) {
        const int n = hernummer(e.beginknoop);
        if (n == 0) {
            e.beginknoop = 0;
            e.panel1Zichtbaar = false;
        } else if (n != e.beginknoop) {
            e.beginknoop = n;
            e.label3 = label3Tekst(n);
        }
    }
    return g;
}

std::string verwijderselectie(Model& m, EditState& e, const std::function<void()>& backup)
{
    std::string melding;
    bool verwijderd = false;
    for (int i = 1; i <= m.aantalknopen; ++i) {
        if (!m.geselecteerd[i])
            continue;
        if (staafexists(m, i)) {
            melding = kMeldingKnoopMetStaaf;
            break;
        }
        // One snapshot before the first removal, so that Undo brings back
        // every node of the selection.
        if (!verwijderd && backup)
            backup();
        verwijderd = true;
        m.geselecteerd[i] = 0;
        m.knoop[i] = Knoop{};
    }
    if (verwijderd)
        comprimeerknopen(m, e);
    return melding;
}

void knoopmodus(EditState& e)
{
    const bool aan = e.prompt != kPromptKnoop;
    e.prompt = aan ? kPromptKnoop : "";
    e.beginknoop = 0;
    e.panel1Zichtbaar = false;
}

void scharniermodus(EditState& e)
{
    e.prompt = kPromptScharnier;
    e.panel1Zichtbaar = false;
}

void rolmodus(EditState& e)
{
    e.prompt = kPromptRol;
    e.panel1Zichtbaar = false;
}

bool steunpuntklik(Model& m, EditState& e, int knoop)
{
    if (knoop == 0)
        return false;
    if (e.prompt == kPromptScharnier)
        m.scharnierknoop = knoop;
    else if (e.prompt == kPromptRol)
        m.rolknoop = knoop;
    else
        return false;
    e.prompt.clear();
    return true;
}

std::string rolhoekTekst(const Model& m)
{
    // Adding 0.0 turns a rounded -0 into 0.
    const double graden = std::nearbyint(m.rolhoek * 57.29577951308232) + 0.0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", graden);
    return buf;
}

void zetRolhoek(Model& m, long graden)
{
    m.rolhoek = static_cast<double>(graden) * 0.017453292519943295;
}

std::optional<long> geheelGetal(const std::string& tekst)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t b = 0, e = tekst.size();
    while (b < e && blank(tekst[b]))
        ++b;
    while (e > b && blank(tekst[e - 1]))
        --e;
    if (b < e && tekst[b] == '+') {
        ++b;
        if (b < e && (tekst[b] == '+' || tekst[b] == '-'))
            return std::nullopt;
    }
    long long v = 0;
    const auto [p, ec] = std::from_chars(tekst.data() + b, tekst.data() + e, v);
    if (ec != std::errc{} || p != tekst.data() + e || v < std::numeric_limits<std::int32_t>::min()
        || v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<long>(v);
}

std::string meldingGeenGeheelGetal(const std::string& tekst)
{
    return "'" + tekst + "' is geen geheel getal.";
}

} // namespace zd
