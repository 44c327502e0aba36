// Files the reader accepts may break the invariants the editing commands
// keep: bar ends and supports beyond the node range, bars to node 0. No
// key, click or command may trip over them.
#include "app/paintbox.h"
#include "app/tform1.h"
#include "model/trussfile.h"
#include "support/truss.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

using namespace zd;

namespace {

struct Vreemd {
    const char* naam;
    Model m;
};

// Builds four models that break one invariant each, kept in the form they are written so the
// reader sees exactly these values.
std::vector<Vreemd> vreemdeBestanden()
{
    std::vector<Vreemd> v;
    // Bars end at node 0 or node 50 with only three nodes, and both supports stand on nodes 60 and
    // 70, past the node count.
    Model a = zd::test::truss({{100, 100}, {300, 100}, {200, 250}}, {{1, 2}, {2, 3}, {1, 0}, {3, 50}, {0, 2}});
    a.rolknoop = 60;
    a.scharnierknoop = 70;
    a.last[2].v = 10;
    v.push_back({"eindenBuitenBereik", a});
    // Bars and supports exist with no node at all.
    Model b = zd::test::truss({}, {{1, 2}, {5, 6}});
    b.rolknoop = 3;
    b.scharnierknoop = 4;
    v.push_back({"geenKnopen", b});
    // Bar 1 runs from node 1 to itself, so its length is zero, and both supports share node 2.
    Model c = zd::test::truss({{100, 100}, {300, 100}, {200, 250}}, {{1, 1}, {2, 3}, {1, 3}});
    c.rolknoop = 2;
    c.scharnierknoop = 2;
    v.push_back({"nulLengte", c});
    // The bar count is raised to 100, so slot 100 is in range while its end node 100 and the
    // roller node 100 are not.
    Model d = zd::test::truss({{100, 100}, {300, 100}, {200, 250}}, {{1, 2}, {2, 3}, {1, 3}});
    d.rolknoop = 100;
    d.scharnierknoop = 1;
    d.aantalstaven = 100;
    d.staaf[100] = {3, 100};
    v.push_back({"slot100", d});
    return v;
}

class Robuust : public zd::test::WindowTest {};

} // namespace

TEST_F(Robuust, OddFilesSurviveEveryKeyAndClick)
{
    start();
    ui.asked.clear();
    for (const Vreemd& f : vreemdeBestanden()) {
        SCOPED_TRACE(f.naam);
        const QString pad = dir.filePath(QString::fromLatin1(f.naam) + ".trm");
        // A false result from the writer is taken as success here, as in the other tests.
        ASSERT_FALSE(schrijffile(pad.toStdString(), f.m));
        ui.answer(std::optional<QString>(pad));
        ASSERT_NO_THROW(form->Open1Click());
        // The reader must take each odd file silently and keep its bars unchanged, so every later
        // step starts from the odd data.
        ASSERT_TRUE(ui.of(zd::test::Asked::Error).empty());
        ASSERT_EQ(m().staaf, f.m.staaf);
        ASSERT_NO_THROW(form->FormActivate());
        for (int key : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8,
                        Qt::Key_R, Qt::Key_K, Qt::Key_C, Qt::Key_F4, Qt::Key_F3})
            ASSERT_NO_THROW(form->FormKeyDown(key, Qt::NoModifier)) << key;
        ASSERT_NO_THROW(form->FormKeyDown(Qt::Key_C, Qt::ControlModifier));
        ASSERT_NO_THROW(form->PaintBox1->repaintNow());
        // Moves the pointer over a grid of 72 rows (y = 0 to 497, step 7) by 9 columns (x = 0 to
        // 776, step 97), 648 hover positions in all.
        for (int y = 0; y < 500; y += 7)
            for (int x = 0; x < 800; x += 97) {
                ASSERT_NO_THROW(form->PaintBox1MouseMove(Qt::NoModifier, Qt::NoButton, x, y));
            }
        ASSERT_NO_THROW(klik(10, 10, Qt::AltModifier));
        ASSERT_NO_THROW(sleep(Qt::LeftButton, Qt::NoModifier, {0, 0}, {799, 499}));
        ASSERT_NO_THROW(form->FormKeyDown(Qt::Key_Right, Qt::ControlModifier));
        ASSERT_NO_THROW(form->FormKeyDown(Qt::Key_Left, Qt::ShiftModifier));
        ASSERT_NO_THROW(sleep(Qt::LeftButton, Qt::ControlModifier, {100, 100}, {120, 90}));
        ASSERT_NO_THROW(form->Krachten1Click());
        ASSERT_NO_THROW(form->FormKeyDown(Qt::Key_Delete, Qt::NoModifier));
        ASSERT_NO_THROW(form->FormKeyDown(Qt::Key_Z, Qt::ControlModifier));
        ASSERT_NO_THROW(form->FormActivate());
        ASSERT_NO_THROW(form->FormKeyDown(Qt::Key_Insert, Qt::NoModifier));
        ASSERT_NO_THROW(klik(100, 399));
        ASSERT_NO_THROW(klik(300, 399));
        ASSERT_NO_THROW(form->OpbergenClick());
        // Starts a new truss so the next odd file is opened over an empty one.
        ASSERT_NO_THROW(form->Nieuw1Click());
    }
}
