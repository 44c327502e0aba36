#pragma once
// Geometry on the selected nodes: aligning, setting the distance or angle
// between two nodes, rotating and mirroring. Each operation checks all of
// its results first and then changes everything or nothing; a refusal comes
// back as a Dutch text for a warning box (empty when the operation ran).
#include "model/model.h"

#include <functional>
#include <string>
#include <vector>

namespace zd {

inline constexpr const char* kMeldingNietsUitlijnen = "Ik kan nog niets Uitlijnen.\nMaak svp. eerst een selectie.";
inline constexpr const char* kMeldingTweeKnopen =
    "Er moeten niet meer en niet minder \ndan 2 knooppunten worden geselecteerd\n"
    "om de afstand tussen 2 knooppunten\nte kunnen bepalen.";
inline constexpr const char* kMeldingNietsDraaien =
    "Ik kan nog niets om een bepaald knooppunt Draaien.\nMaak svp. eerst een selectie.";
inline constexpr const char* kMeldingNietsVerticaal =
    "Ik kan nog niet om een Verticale as spiegelen.\nMaak svp. eerst een selectie.";
inline constexpr const char* kMeldingNietsHorizontaal =
    "Ik kan nog niet om een Horizontale as spiegelen .\nMaak svp. eerst een selectie.";

inline constexpr const char* kMeldingVerdelenTweeKnopen =
    "Gelijk verdelen kan pas met 2 of meer geselecteerde knooppunten.";
inline constexpr const char* kMeldingVerdelenEenPlaats =
    "Gelijk verdelen kan niet: alle geselecteerde knooppunten\nliggen op dezelfde plaats.";
inline constexpr const char* kMeldingSamenvallend =
    "De twee knooppunten vallen samen:\nde richting tussen de knooppunten is onbepaald.";

// Refusal when lining up the selection would put nodes a and b on one spot.
std::string meldingSamenvallen(int a, int b);

// Selected nodes in use (a free slot never counts), in increasing number.
std::vector<int> selectie(const Model& m);

// Text for a node number that names no node in use.
std::string meldingGeenKnoop(long nummer);
bool isKnoop(const Model& m, long nummer);

enum class Uitlijning { hoogtengelijk, linksuitlijnen, opeenrechte, gelijkverdelen, zetx, zety, verschuifx, verschuify };

// The align operations on the selection. waarde is the millimetre value of
// the dialog for zetx/zety (a position, as the node table shows it) and
// verschuifx/verschuify (a shift); the others ignore it. Millimetres are
// drawing units times the scale: the zoom and pan of the drawing play no
// part. backup runs once, just before the first change.
// opeenrechte and gelijkverdelen work along the line between the outermost
// selected nodes: lowest to highest when the selection spans more in y than
// in x (each node keeps its y), leftmost to rightmost otherwise (each keeps
// its x). gelijkverdelen places the nodes in their order along that line.
// Both refuse, changing nothing, when two nodes would end on one spot.
std::string hoogtengelijk(Model& m, const std::function<void()>& backup = {});
std::string linksuitlijnen(Model& m, const std::function<void()>& backup = {});
std::string opeenrechte(Model& m, const std::function<void()>& backup = {});
std::string gelijkverdelen(Model& m, const std::function<void()>& backup = {});
std::string zetx(Model& m, double waarde, const std::function<void()>& backup = {});
std::string zety(Model& m, double waarde, const std::function<void()>& backup = {});
std::string verschuifx(Model& m, double waarde, const std::function<void()>& backup = {});
std::string verschuify(Model& m, double waarde, const std::function<void()>& backup = {});
std::string uitlijning(Model& m, Uitlijning op, double waarde, const std::function<void()>& backup = {});

// The align dialog's x and y of the highest-numbered selected node: its
// coordinates in mm as the node table shows them; {0, 0} without a
// selection.
struct Positie {
    double x = 0.0;
    double y = 0.0;
};
Positie laatsteselectie(const Model& m);

// What the distance dialog works with, from the two selected nodes.
struct Afstandgegevens {
    int p1 = 0, p2 = 0;              // lowest and second selected node
    double dxmm = 0.0, dymm = 0.0;   // P2 - P1 in mm
    double afstand = 0.0;            // mm
    double hoek12 = 0.0, hoek21 = 0.0;   // radians
};
// Refusal when not exactly two nodes are selected.
std::string afstandgegevens(const Model& m, Afstandgegevens& g);

enum class Afstandoptie { kortst, hoek, x, y };

// The number the dialog shows for an option (mm, or degrees for hoek);
// radio1 is true when P1 is the fixed node.
double afstandwaarde(const Afstandgegevens& g, bool radio1, Afstandoptie optie);

// Moves the other node so that the chosen quantity becomes v (mm or degrees).
std::string zetafstand(Model& m, const Afstandgegevens& g, bool radio1, Afstandoptie optie, double v);

// Puts node n at (xmm, ymm), millimetres as the node table shows them.
// Refused (nothing changes) for a position the model cannot hold or one where
// another node already stands. backup runs just before the change.
std::string verplaatsknoop(Model& m, int n, double xmm, double ymm, const std::function<void()>& backup = {});

// The node in use standing exactly at (x, y) in drawing units, 0 if none.
int knoopop(const Model& m, double x, double y);
std::string meldingPlaatsBezet(int knoop);

// Rotates the selection about node centrum by graden whole degrees
// (positive turns clockwise on the screen).
std::string roteerselectie(Model& m, long centrum, long graden, const std::function<void()>& backup = {});

// Mirror copies of the selection about the vertical or horizontal line
// through node as. The selected nodes stay where they are and stay selected;
// the copies are not selected and carry no load. A selected node on the axis
// is its own image: it gets no copy, and the vertical mirror's bars attach
// to it (a bar that is there already is not made again). Likewise an image
// that falls on a node already there is that node. Nothing happens for
// as = 0 or as beyond aantalknopen (an empty refusal).
std::string spiegelvertas(Model& m, long as);
std::string spiegelhoras(Model& m, long as);

} // namespace zd
