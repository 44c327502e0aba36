/*
 * Checks that leesOpdrachtregel turns an argument list into an action, an optional file name and
 * an error message. It also checks that the usage and version texts start and read as expected. A
 * table of argument lists drives the first test: each row's expectations are compared field by
 * field, and the argument list is printed on failure.
 */
#include "desktop/opdrachtregel.h"

#include <gtest/gtest.h>

namespace zd {
namespace {

using A = Opdrachtregel::Actie;

TEST(Opdrachtregel, Cases)
{
    // The rows pin the precedence: help beats version in either order and beats an unknown option,
    // and version drops a file name. After "--", or standing alone as "-", an argument is taken as
    // a file.
    const struct {
        std::vector<std::string> args;
        A actie;
        std::string bestand;
    } gevallen[] = {
        {{}, A::Starten, ""},
        {{"brug.trm"}, A::Starten, "brug.trm"},
        {{"/home/jan/Mijn trussen/brug.TRM"}, A::Starten, "/home/jan/Mijn trussen/brug.TRM"},
        {{"--help"}, A::Help, ""},
        {{"-h"}, A::Help, ""},
        {{"brug.trm", "--version"}, A::Versie, ""},
        {{"-v"}, A::Versie, ""},
        {{"--version", "--help"}, A::Help, ""},       // help wins
        {{"--onzin", "--help"}, A::Help, ""},
        {{"--onzin"}, A::Fout, ""},
        {{"-x", "brug.trm"}, A::Fout, ""},
        {{"a.trm", "b.trm"}, A::Fout, ""},
        {{""}, A::Fout, ""},
        {{"--", "--help"}, A::Starten, "--help"},     // a file named like an option
        {{"--", "-"}, A::Starten, "-"},
        {{"-"}, A::Starten, "-"},
    };
    for (const auto& g : gevallen) {
        const Opdrachtregel r = leesOpdrachtregel(g.args);
        EXPECT_EQ(r.actie, g.actie) << ::testing::PrintToString(g.args);
        EXPECT_EQ(r.bestand, g.bestand) << ::testing::PrintToString(g.args);
        // The message is empty for every action except Fout, and only Fout carries one.
        EXPECT_EQ(r.melding.empty(), g.actie != A::Fout) << ::testing::PrintToString(g.args);
    }
    EXPECT_EQ(leesOpdrachtregel({"--onzin"}).melding, "onbekende optie --onzin");
    EXPECT_EQ(leesOpdrachtregel({"a", "b"}).melding, "geef hoogstens één bestand");
}

TEST(Opdrachtregel, Texts)
{
    // rfind from position 0 only matches at the start, so this is a starts-with test.
    EXPECT_EQ(gebruikstekst().rfind("Gebruik: zavadidar [BESTAND.trm]\n", 0), 0u);
    EXPECT_NE(gebruikstekst().find("--version"), std::string::npos);
    EXPECT_EQ(versietekst(), std::string("zavadidar ") + ZD_VERSIE + "\n");
}

} // namespace
} // namespace zd
