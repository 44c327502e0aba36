/*
 * Checks the two plain-text forms of a table of cells. alsTabs joins cells with tabs and rows with
 * line feeds, for pasting. alsCsv writes delimited rows that end in CR LF, and csvScheiding
 * chooses the delimiter from the decimal mark, so a decimal comma is never taken for a delimiter.
 */
#include "export/tabeltekst.h"

#include <gtest/gtest.h>

namespace zd {
namespace {

TEST(Tabeltekst, TabsForTheClipboard)
{
    // The last row's empty cell still ends with its tab before the line feed, so that row keeps
    // both columns.
    EXPECT_EQ(alsTabs({{"staaf", "lengte [mm]"}, {"1", "1,5"}, {"2", ""}}), "staaf\tlengte [mm]\n1\t1,5\n2\t\n");
    // A tab or line break inside a cell would split it.
    EXPECT_EQ(alsTabs({{"a\tb", "c\r\nd"}}), "a b\tc  d\n");
    EXPECT_EQ(alsTabs({}), "");
}

TEST(Tabeltekst, CsvQuotesOnlyWhatNeedsIt)
{
    // A comma as decimal mark gives the semicolon delimiter, and a point gives the comma.
    EXPECT_EQ(csvScheiding(','), ';');
    EXPECT_EQ(csvScheiding('.'), ',');
    const struct {
        std::string cel;
        char scheiding;
        std::string csv;
    } gevallen[] = {
        {"1,5", ';', "1,5"},
        {"1,5", ',', "\"1,5\""},
        {"1.5", ',', "1.5"},
        {"a;b", ';', "\"a;b\""},
        {"zeg \"ja\"", ';', "\"zeg \"\"ja\"\"\""},
        {"twee\nregels", ';', "\"twee\nregels\""},
        {"", ';', ""},
        {"staafhoek [\u00B0]", ';', "staafhoek [\u00B0]"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(alsCsv({{g.cel}}, g.scheiding), g.csv + "\r\n") << g.cel;
    EXPECT_EQ(alsCsv({{"staaf", "kracht"}, {"1", "-12"}}, ';'), "staaf;kracht\r\n1;-12\r\n");
}

} // namespace
} // namespace zd
