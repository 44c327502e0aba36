// What the user can do to the window that once damaged a truss or the view:
// moving a node that carries bars onto the y axis, panning at the edge of the
// 32-bit range, saving over files that are not ours, opening endless input.
#include "app/paintbox.h"
#include "app/tform1.h"
#include "model/trussfile.h"
#include "support/truss.h"
#include "window_fixture.h"

#include <QFile>
#include <climits>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace zd;
using zd::test::Asked;

namespace {

class Betrouwbaar : public zd::test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        start();
        ui.asked.clear();
    }
    // Three nodes, node 1 at x = 10 carrying two bars and the hinge, selected.
    void driehoek()
    {
        m() = zd::test::truss({{10, 100}, {200, 100}, {100, 250}}, {{1, 2}, {1, 3}, {2, 3}});
        m().scharnierknoop = 1;
        m().rolknoop = 2;
        m().geselecteerd[1] = 1;
        form->backup();
    }
};

} // namespace

TEST_F(Betrouwbaar, ANodeMovedOntoTheYAxisKeepsItsBarsAndHinge)
{
    using Zet = std::function<void()>;
    const std::pair<const char*, Zet> manieren[] = {
        {"Ctrl+drag", [&] { sleep(Qt::LeftButton, Qt::ControlModifier, {300, 300}, {290, 300}); }},
        {"Ctrl+arrows", [&] {
             for (int i = 0; i < 10; ++i)
                 form->FormKeyDown(Qt::Key_Left, Qt::ControlModifier);
         }},
    };
    for (const auto& [naam, zet] : manieren) {
        SCOPED_TRACE(naam);
        driehoek();
        zet();
        EXPECT_EQ(m().knoop[1].x.value(), round6(0.001));
        EXPECT_EQ(m().knoop[1].y, 100.0);
        EXPECT_TRUE(knoopInGebruik(m(), 1));
        // A new node gets a slot of its own instead of taking over node 1.
        klik(500, 100, Qt::AltModifier);
        EXPECT_EQ(m().aantalknopen, 4);
        EXPECT_EQ(m().knoop[1].y, 100.0);
        EXPECT_EQ(m().staaf[1], (Staaf{1, 2}));
        EXPECT_EQ(m().scharnierknoop, 1);
    }
}

TEST_F(Betrouwbaar, UndoOfANodeNeverLeavesASupportOnIt)
{
    // Found by the random actions: support mode, Alt+click makes a node and
    // puts the roller on it, Undo removes the node.
    driehoek();
    form->Roloplegging1Click();
    klik(600, 300, Qt::AltModifier);
    ASSERT_EQ(m().rolknoop, 4);
    form->Undo1Click();
    EXPECT_EQ(m().aantalknopen, 3);
    EXPECT_NE(m().rolknoop, 4);
    EXPECT_TRUE(m().rolknoop == 0 || knoopInGebruik(m(), m().rolknoop));
    EXPECT_EQ(m().scharnierknoop, 1);
}

TEST_F(Betrouwbaar, PanningAfterCentringFarAwayStaysInRange)
{
    m() = zd::test::truss({{1.5e38, 1.5e38}, {1.4e38, 1.5e38}});
    form->FormKeyDown(Qt::Key_C, Qt::NoModifier);
    ASSERT_EQ(v().verschuivingx, INT_MIN);
    ASSERT_EQ(v().verschuivingy, INT_MAX);
    sleep(Qt::LeftButton, Qt::ShiftModifier, {400, 100}, {100, 400});
    EXPECT_EQ(v().verschuivingx, INT_MIN);
    EXPECT_EQ(v().verschuivingy, INT_MAX);
    sleep(Qt::LeftButton, Qt::ShiftModifier, {100, 400}, {130, 370});
    EXPECT_EQ(v().verschuivingx, INT_MIN + 30);
    EXPECT_EQ(v().verschuivingy, INT_MAX - 30);
}

TEST_F(Betrouwbaar, SavingOverAReadOnlyFileIsRefusedAndOpeningEndlessInputToo)
{
    driehoek();
    const QString pad = dir.filePath(QStringLiteral("alleenlezen.trm"));
    ASSERT_FALSE(schrijffile(pad.toStdString(), zd::test::truss({{1, 1}})));
    ASSERT_EQ(::chmod(pad.toLocal8Bit().constData(), 0444), 0);
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray oud = f.readAll();
    f.close();

    ui.answer(std::optional<QString>(pad));
    form->Opbergenals1Click();
    ASSERT_EQ(ui.of(Asked::Error).size(), 1u);
    EXPECT_TRUE(ui.of(Asked::Error)[0].text.contains(QStringLiteral("geen schrijfrechten")));
    EXPECT_TRUE(ui.of(Asked::Information).empty()) << "no \"opgeslagen\" after a refusal";
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), oud);
    EXPECT_NE(form->bestandsnaam(), pad);

    // /dev/zero: one message, the unsaved truss stays.
    const Model voor = m();
    ui.asked.clear();
    ui.answer(UserDialogs::SaveAnswer::DontSave);
    ui.answer(std::optional<QString>(QStringLiteral("/dev/zero")));
    form->Open1Click();
    ASSERT_EQ(ui.of(Asked::Error).size(), 1u);
    EXPECT_TRUE(ui.of(Asked::Error)[0].text.contains(QStringLiteral("geen gewoon bestand")));
    EXPECT_EQ(m().knoop, voor.knoop);
    EXPECT_EQ(m().staaf, voor.staaf);
}
