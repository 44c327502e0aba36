#pragma once
// Comparing a student's truss with the teacher's model answer. Nodes are
// paired by their position in millimetres (so the drawing scale does not
// matter) after the one translation that pairs the most nodes and bars, so
// neither the numbering nor where the truss was drawn matters; bars are
// paired by their paired end nodes. Then supports, loads and the force of
// every paired bar are compared.
//
//   const Bestandsuitkomst model = leesEnBereken("model.trm");
//   const Vergelijking v = vergelijk(model, leesEnBereken("jan.trm"));
//   if (!v.goed) for (const std::string& r : v.redenen) ...
#include "grading/bestandsuitkomst.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace zd {

struct Vergelijkopties {
    double tolerantieMm = 1.0;   // nodes closer than this (after the translation) are one
};

// Loads and forces within half the shown 0.01 kN count as equal.
inline constexpr double kKrachttolerantie = 0.005;

struct Knoopkoppeling {
    int model = 0;
    int student = 0;
};

struct Staafkoppeling {
    int model = 0;                       // bar numbers
    int student = 0;
    std::optional<double> modelkracht;   // kN, as best known (see Bestandsuitkomst::kracht)
    std::optional<double> studentkracht;
    std::optional<double> verschil;      // student - model, when both are known
    bool gelijk = true;
};

struct Lastverschil {
    int model = 0;                       // node numbers
    int student = 0;
    double modelH = 0, modelV = 0;       // kN, vertical positive downward
    double studentH = 0, studentV = 0;
};

struct Oplegverschil {
    std::string soort;                   // "scharnier" or "rol"
    int model = 0;                       // node in the model, 0 = none
    int student = 0;                     // node in the student's file, 0 = none
    int studentAlsModel = 0;             // the model node the student's support stands on, 0 = none
    double modelhoek = 0, studenthoek = 0;   // roller angle in degrees
    bool hoekAnders = false;
};

struct Vergelijking {
    std::string bestand;                 // the student's file
    Bestandsstatus status = Bestandsstatus::Onleesbaar;   // the student's
    Bestandsstatus modelstatus = Bestandsstatus::Onleesbaar;
    std::string fout;                    // why the student's file is unreadable
    bool goed = false;                   // everything below matches
    bool statusAnders = false;           // the calculation ended otherwise than the model's
    double verschuivingX = 0, verschuivingY = 0;   // mm: student position = model position + this

    std::vector<Knoopkoppeling> knopen;
    std::vector<int> ontbrekendeKnopen;  // model nodes without a partner
    std::vector<int> extraKnopen;        // student nodes without a partner
    std::vector<Staafkoppeling> staven;
    std::vector<int> ontbrekendeStaven;  // model bars
    std::vector<int> extraStaven;        // student bars
    std::vector<Oplegverschil> opleggingen;
    std::vector<Lastverschil> lasten;
};

Vergelijking vergelijk(const Bestandsuitkomst& model, const Bestandsuitkomst& student,
                       const Vergelijkopties& opties = {});

// Why the verdict is "fout", one Dutch line each (`sep`: decimal separator).
std::vector<std::string> redenen(const Vergelijking& v, const Bestandsuitkomst& model, const Bestandsuitkomst& student,
                                 char sep);

// The comparison as text (`sep`: decimal separator) and as one JSON object.
std::string alsTekst(const Vergelijking& v, const Bestandsuitkomst& model, const Bestandsuitkomst& student, char sep);
nlohmann::ordered_json alsJson(const Vergelijking& v, const Bestandsuitkomst& model, const Bestandsuitkomst& student);

} // namespace zd
