// The calculation as the main window runs it: messages shown by commands,
// never by the recalculation on activation; the Ritter command.
#include "analysis/analysis.h"
#include "app/paintbox.h"
#include "app/ritterdlg.h"
#include "app/tform1.h"
#include "model/trussfile.h"
#include "support/scripteddialogs.h"
#include "support/truss.h"
#include "window_fixture.h"

#include <QDir>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zd;
using zd::test::Asked;
using zd::test::ScriptedDialogs;

namespace {

// Two triangles joined by three bars: every node has three bars, so the
// method of joints cannot start anywhere.
Model prisma()
{
    Model m = zd::test::truss({{100, 100}, {500, 100}, {300, 450}, {220, 180}, {380, 220}, {310, 320}},
                              {{1, 2}, {2, 3}, {1, 3}, {4, 5}, {5, 6}, {4, 6}, {1, 4}, {2, 5}, {3, 6}});
    m.scharnierknoop = 1;
    m.rolknoop = 2;
    m.last[3].v = 10;
    return m;
}

class WindowCalculation : public zd::test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_FALSE(schrijffile(dir.filePath("prisma.trm").toStdString(), prisma()));
        start();
        ui.asked.clear();
    }
};

} // namespace

TEST_F(WindowCalculation, OpenShowsTheLongMessageOnceAndActivationStaysSilent)
{
    ui.answer(std::optional<QString>(dir.filePath("prisma.trm")));
    form->Open1Click();
    ASSERT_EQ(ui.of(Asked::Information).size(), 1u);
    EXPECT_EQ(ui.of(Asked::Information)[0].text.toStdString(), kTekstRitterNodig);
    EXPECT_TRUE(ui.of(Asked::Warning).empty());

    // A modal dialog opened and closed: the window is activated again and
    // recalculates without bringing the message back.
    form->Schaal1Click();
    ASSERT_EQ(ui.of(Asked::Dialog).size(), 1u);
    form->FormActivate();
    form->FormActivate();
    EXPECT_EQ(berichten(), 1);
    EXPECT_EQ(form->model().berekend[1], 0);
}

TEST_F(WindowCalculation, NewEmptyTrussActivatesWithoutTheDeterminacyWarning)
{
    form->Nieuw1Click();
    form->FormActivate();
    EXPECT_EQ(berichten(), 0);
    // Switching the forces on is a command: it shows the warning.
    form->Krachten1Click();
    ASSERT_EQ(ui.of(Asked::Warning).size(), 1u);
    EXPECT_EQ(ui.of(Asked::Warning)[0].text.toStdString(), kTekstNietBepaald);
}

TEST_F(WindowCalculation, RitterRefusesThroughTheDialogAndThenSolves)
{
    ui.answer(std::optional<QString>(dir.filePath("prisma.trm")));
    form->Open1Click();
    ui.asked.clear();
    auto kies = [this](int s1, int s2, int s3) {
        ui.onDialog([=](QDialog& d) {
            auto& r = dynamic_cast<Tritterdlg&>(d);
            EXPECT_EQ(r.staaf1spin->maximum(), 9);
            r.staaf1spin->setValue(s1);
            r.staaf2spin->setValue(s2);
            r.staaf3spin->setValue(s3);
            return int(QDialog::Accepted);
        });
        form->Ritter1Click();
    };
    kies(4, 4, 5);
    ASSERT_EQ(ui.of(Asked::Warning).size(), 1u);
    EXPECT_EQ(ui.of(Asked::Warning)[0].text.toStdString(), kTekstRitterGelijk);

    // Cancel changes nothing and says nothing.
    form->Ritter1Click();
    EXPECT_EQ(berichten(), 1);

    // A section through bars 1-2 and 1-3 (meeting at node 1) and bar 3-6.
    kies(9, 1, 3);
    int berekend = 0;
    for (int s = 1; s <= 9; ++s)
        berekend += form->model().berekend[s];
    EXPECT_GE(berekend, 1);
    EXPECT_TRUE(form->model().ritteractief);
    // A later activation keeps the flags.
    form->FormActivate();
    EXPECT_EQ(form->model().berekend[9], 1);
}
