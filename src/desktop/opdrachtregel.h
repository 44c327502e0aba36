#pragma once
// The program's command line: `zavadidar [BESTAND.trm]`, `--help`, `--version`.
#include <string>
#include <vector>

namespace zd {

struct Opdrachtregel {
    enum class Actie { Starten, Help, Versie, Fout } actie = Actie::Starten;
    std::string bestand;    // the truss file to open instead of the example; may be empty
    std::string melding;    // for Fout: what is wrong, in Dutch
};

// `args` without the program name. Help and version win wherever they stand
// (before "--"); after "--" every argument is a file name.
Opdrachtregel leesOpdrachtregel(const std::vector<std::string>& args);

// The texts printed for --help and --version.
std::string gebruikstekst();
std::string versietekst();

} // namespace zd
