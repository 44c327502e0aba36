/*
 * Turns the argument list into one action for the program and supplies the help and version texts.
 * leesOpdrachtregel first sorts every argument, then picks one action in a fixed priority: help,
 * version, unknown option, too many files, empty file name, start.
 */
#include "desktop/opdrachtregel.h"

namespace zd {

Opdrachtregel leesOpdrachtregel(const std::vector<std::string>& args)
{
    Opdrachtregel r;
    bool help = false, versie = false, opties = true;
    std::vector<std::string> bestanden;
    std::string onbekend;
    for (const std::string& a : args) {
        // After "--", opties stays false, so even "-h" is a file name: {"--", "-h"} gives Starten
        // with bestand "-h".
        if (opties && a == "--") {
            opties = false;
        } else if (opties && (a == "-h" || a == "--help")) {
            help = true;
        } else if (opties && (a == "-v" || a == "--version")) {
            versie = true;
        } else if (opties && a.size() > 1 && a[0] == '-') {
            if (onbekend.empty())
                onbekend = a;
        } else {
            bestanden.push_back(a);
        }
    }
    // Help wins over everything else: {"-x", "-h"} gives Help, not Fout.
    if (help) {
        r.actie = Opdrachtregel::Actie::Help;
    } else if (versie) {
        r.actie = Opdrachtregel::Actie::Versie;
    } else if (!onbekend.empty()) {
        r.actie = Opdrachtregel::Actie::Fout;
        r.melding = "onbekende optie " + onbekend;
    } else if (bestanden.size() > 1) {
        r.actie = Opdrachtregel::Actie::Fout;
        r.melding = "geef hoogstens één bestand";
    } else if (bestanden.size() == 1) {
        // An empty argument counts as a file but is refused.
        if (bestanden[0].empty()) {
            r.actie = Opdrachtregel::Actie::Fout;
            r.melding = "de bestandsnaam is leeg";
        } else {
            r.bestand = bestanden[0];
        }
    }
    return r;
}

std::string gebruikstekst()
{
    return "Gebruik: zavadidar [BESTAND.trm]\n"
           "\n"
           "Tekent en berekent vlakke vakwerken (trelmons). Met een bestand opent het\n"
           "programma dat trelmon, anders het voorbeeld voorbeeld.trm.\n"
           "\n"
           "  -h, --help     deze uitleg\n"
           "  -v, --version  de versie van het programma\n"
           "\n"
           "Trelmonbestanden controleren zonder vensters: zavadidar-bereken --help\n";
}

std::string versietekst()
{
    return std::string("zavadidar ") + ZD_VERSIE + "\n";
}

} // namespace zd
