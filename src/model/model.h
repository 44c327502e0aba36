#pragma once
// The one truss the program holds: fixed tables of 100 slots, numbered from 1.
// Slot number 0 means "none" wherever a node or bar number is stored; a node
// slot is free when its x is exactly 0, a bar slot when its begin node is 0.
#include "model/real6.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace zd {

constexpr int kSlots = 100;

// A 1-based table whose every access is range-checked: no number from a file
// or a command can reach memory outside slots 1..100.
template <class T>
class Table {
public:
    static bool inRange(int i) { return i >= 1 && i <= kSlots; }
    T& operator[](int i) { check(i); return a_[static_cast<std::size_t>(i - 1)]; }
    const T& operator[](int i) const { check(i); return a_[static_cast<std::size_t>(i - 1)]; }
    void fill(const T& v) { a_.fill(v); }
    bool operator==(const Table&) const = default;

private:
    static void check(int i)
    {
        if (!inRange(i))
            throw std::out_of_range("table slot out of 1..100");
    }
    std::array<T, kSlots> a_{};
};

struct Knoop {
    Real6 x, y;
    bool operator==(const Knoop& o) const { return x == o.x && y == o.y; }
};

struct Staaf {
    std::uint16_t begin = 0;
    std::uint16_t eind = 0;
    bool operator==(const Staaf&) const = default;
};

// Horizontal load positive to the right, vertical load positive DOWNWARD.
struct Last {
    Real6 h, v;
    bool operator==(const Last& o) const { return h == o.h && v == o.v; }
};

// Seven length-prefixed short strings describing a steel profile; no command
// reads them, but they belong to the bar slot and travel with the file.
constexpr int kProfielSize = 85;
using Profiel = std::array<std::uint8_t, kProfielSize>;
constexpr int kProfielNaamOffset = 0;
constexpr int kProfielTraagheidsstraalOffset = 49;

struct Model {
    Table<Knoop> knoop;
    Table<Staaf> staaf;
    Table<Last> last;
    Table<std::uint8_t> geselecteerd;
    Table<Real6> staafkracht;          // tension positive
    Table<std::uint8_t> berekend;
    Table<std::uint16_t> onbekend;
    Table<Profiel> profielgegevens;

    int aantalknopen = 0;              // highest node slot in use
    int aantalstaven = 0;              // highest bar slot in use
    int rolknoop = 0;
    int scharnierknoop = 0;
    Real6 rolhoek;                     // radians, counter-clockwise from horizontal

    // Support reactions, signs as a load: x to the right, y DOWNWARD.
    Real6 rolreactiex, rolreactiey;
    Real6 scharnierreactiex, scharnierreactiey;

    Real6 schaal = 40.0;               // millimetres per drawing unit

    bool ritteractief = false;
    // krachtenkenmerk of the truss the Ritter forces were found for: once
    // the truss differs, those forces belong to no truss shown and go.
    std::uint64_t ritterkenmerk = 0;
    bool deelberekend = false;
    bool afbreken = false;
};

// Refusals shared by every command that adds nodes or bars or moves nodes.
inline constexpr const char* kMeldingKnopenVol =
    "Er kunnen geen knooppunten meer bij:\nhet trelmon heeft al het grootste aantal knooppunten.";
inline constexpr const char* kMeldingStavenVol = "De staaftabel is vol: er kan geen staaf meer worden geplaatst.";
inline constexpr const char* kMeldingTeGroot =
    "De knooppunten kunnen niet zo ver worden verplaatst:\nde coördinaten worden te groot.";

// Empties the truss (model side only; view and window fields are reset by
// their owners).
void initieren(Model& m);

// Closes every gap (x = 0 and y = 0) in the node range, renumbering bar ends.
// Supports and selection keep their old numbers: see sluitknoopgaten.
void herstelknooparray(Model& m);

// New number of every node slot after the gaps are closed, index = old
// number: 0 for a gap, unchanged beyond the old range. Index 0 is unused.
using Hernummering = std::array<int, kSlots + 1>;

struct Knoopgaten {
    Hernummering nieuw{};
    int gesloten = 0;              // number of gaps closed
    int rolWeg = 0;                // old number of a roller removed with its slot, 0 = none
    int scharnierWeg = 0;          // the same for the hinge
};

// herstelknooparray with the supports moved along with their nodes. A
// support that stood on a gap, or names no node in use afterwards, is
// removed. Every caller that closes gaps goes through here, so supports can
// never end up naming another node.
Knoopgaten sluitknoopgaten(Model& m);

// The Dutch text telling which supports sluitknoopgaten removed; empty when
// none was.
std::string meldingOpleggingenWeg(const Knoopgaten& g);

// First free node slot among 1..99, raising aantalknopen when it lies beyond
// the range; nothing when the table is full.
std::optional<int> volgendeknoop(Model& m);
// First free bar slot among 1..99, raising aantalstaven likewise.
std::optional<int> volgendestaaf(Model& m);

void wisstaaf(Model& m, int s);
// Bar length in millimetres, at 6-byte precision.
double staaflengte(const Model& m, int s);
bool staaftussen(const Model& m, int a, int b);
bool staafexists(const Model& m, int n);

// A fingerprint of everything the forces depend on: nodes, bars, loads,
// supports and the roller angle.
std::uint64_t krachtenkenmerk(const Model& m);

// x = 0 marks a free slot, so a node in use is never stored there: every
// command stores node coordinates through zetknoop, which keeps a node that
// would land on the y axis (at 6-byte precision) a thousandth of a drawing
// unit to the right of it. Freeing a slot writes Knoop{} directly.
double knoopx(double x);
void zetknoop(Model& m, int i, double x, double y);

// Slot tests used everywhere.
inline bool knoopInGebruik(const Model& m, int i) { return m.knoop[i].x != 0.0; }
inline bool staafInGebruik(const Model& m, int s) { return m.staaf[s].begin != 0; }

} // namespace zd
