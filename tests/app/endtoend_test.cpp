// A truss drawn from nothing with mouse and dialogs, then calculated.
#include "analysis/evenwicht.h"
#include "app/paintbox.h"
#include "app/tform1.h"
#include "edit/editstate.h"
#include "support/fuzzy.h"
#include "support/scripteddialogs.h"
#include "tables/lastdlg.h"
#include "window_fixture.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zd;
using zd::test::Asked;
using zd::test::ScriptedDialogs;

namespace {

class EndToEnd : public zd::test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // start() opens the window. Clearing the record here keeps whatever it asked out of the
        // counts below, so the test's single expected warning is the refused bar.
        start();
        ui.asked.clear();
    }
    // Lets the test click the points of p directly; the modifiers still pass through.
    void klik(QPoint p, Qt::KeyboardModifiers mods = Qt::NoModifier) { WindowTest::klik(p.x(), p.y(), mods); }
};

} // namespace

TEST_F(EndToEnd, DrawSupportLoadAndCalculate)
{
    form->Nieuw1Click();
    const QPoint p[] = {{100, 400}, {400, 400}, {400, 100}, {100, 100}};
    for (QPoint q : p)
        klik(q, Qt::AltModifier);
    ASSERT_EQ(m().aantalknopen, 4);
    EXPECT_EQ(m().knoop[3], (Knoop{400, 399}));

    form->FormKeyDown(Qt::Key_Insert, Qt::NoModifier);
    EXPECT_EQ(form->edit().prompt, kPromptStaaf);
    // Indices into p, so {2, 0} joins nodes 3 and 1. Five accepted bars on four nodes, with a
    // hinge (2 reactions) and a roller (1), give 8 unknowns for 8 equilibrium equations.
    const std::pair<int, int> staven[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {2, 0}, {1, 3}};
    for (auto [a, b] : staven) {
        klik(p[a]);
        klik(p[b]);
    }
    EXPECT_EQ(m().aantalstaven, 5);                            // the sixth is refused
    ASSERT_EQ(ui.of(Asked::Warning).size(), 1u);
    EXPECT_TRUE(ui.of(Asked::Warning)[0].text.startsWith("Dit mag niet!"));
    EXPECT_EQ(m().staaf[5], (Staaf{1, 3}));                    // placed 3 -> 1, stored 1-3
    // Every slot from 1 to 5 holds a bar: the refusal left no empty entry.
    for (int s = 1; s <= 5; ++s)
        EXPECT_NE(m().staaf[s].begin, 0);

    klik({700, 50});                                           // a miss ends bar placement
    EXPECT_TRUE(form->edit().prompt.empty());

    form->Scharnierpunt1Click();
    klik({600, 300});                                          // beside every node: mode stays
    EXPECT_EQ(form->edit().prompt, kPromptScharnier);
    klik(p[0]);
    EXPECT_EQ(m().scharnierknoop, 1);
    // Queued before the roller command, which takes this text answer before its node is clicked.
    ui.answer(QString("0"));
    form->Roloplegging1Click();
    klik(p[1]);
    EXPECT_EQ(m().rolknoop, 2);

    // The scripted load dialog loads node 3 with 10 and 20 and presses OK itself.
    ui.onDialog([](QDialog& d) {
        auto& dlg = dynamic_cast<TLastdlg&>(d);
        dlg.Nummerspin->setValue(3);
        dlg.pxedit->setText("10");
        dlg.pyedit->setText("20");
        dlg.okbtn->click();
        return int(QDialog::Accepted);
    });
    form->PuntlastenClick();
    EXPECT_EQ(m().last[3].h, 10.0);
    EXPECT_EQ(m().last[3].v, 20.0);

    // No calculation command is given. After the load dialog the flags and forces must already
    // match an independent Gaussian solution of the same model.
    const std::vector<double> verwacht = zd::test::gaussKrachten(m());
    for (int s = 1; s <= 5; ++s) {
        EXPECT_EQ(m().berekend[s], 1) << "bar " << s;
        EXPECT_NEAR_TOL(m().staafkracht[s], verwacht[static_cast<std::size_t>(s)], 1e-6);
    }
    // Still only the refused bar's warning, and no information message.
    EXPECT_EQ(ui.of(Asked::Warning).size(), 1u);
    EXPECT_TRUE(ui.of(Asked::Information).empty());
}
