/*
 * Drives the point-load dialog TLastdlg with QTest clicks and keys on a small Model, while
 * ScriptedDialogs records warnings and stands in for the direction dialog Thulpdlg. The tests
 * cover how a load is shown as components or as magnitude and angle, what Invoeren and Ok write to
 * m.last, how text that is no number is refused with nothing stored, and how Thulpdlg turns a
 * chosen bar into an angle. The herbereken callback counts stores, so each test can tell whether
 * the model was written and recalculated.
 */
#include "tables/lastdlg.h"

#include "support/scripteddialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace zd {
namespace {

using test::Asked;
using test::ScriptedDialogs;

std::string tekst(const QLineEdit* e)
{
    return e->text().toStdString();
}

// Clears the field and then types key by key, so the dialog reacts to each change as it would for
// a user.
void typ(QLineEdit* e, const QString& t)
{
    e->clear();
    QTest::keyClicks(e, t);
}

// Three nodes, bar 2 from (100, 100) to (200, 200).
class Puntlast : public ::testing::Test {
protected:
    void SetUp() override
    {
        m.aantalknopen = 3;
        m.knoop[1] = {100, 100};
        m.knoop[2] = {200, 200};
        m.knoop[3] = {300, 100};
        m.aantalstaven = 2;
        m.staaf[1] = {1, 3};
        m.staaf[2] = {1, 2};
        m.last[1] = {3.0, 4.0};
        // hulphoek is static and outlives a test; resetting it makes the direction dialog start
        // from angle 0 every time.
        Thulpdlg::hulphoek = 0.0;
        d.herbereken = [this] { ++herberekend; };
    }
    Model m;
    ScriptedDialogs ui;
    // Declared after m and ui, so both exist before the dialog that takes them is built.
    TLastdlg d{m, ui};
    int herberekend = 0;
};

TEST_F(Puntlast, ShowsTheStoredLoadAsComponentsAndAsResultant)
{
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Plaatsen van de  puntlasten");
    EXPECT_EQ(d.Nummerspin->value(), 1);
    // Node 1's load (3, 4) in component mode: h with two decimals, v with three.
    EXPECT_EQ(tekst(d.pxedit), "3.00");
    EXPECT_EQ(tekst(d.pyedit), "4.000");
    EXPECT_FALSE(d.GroupBox1->isVisible());
    EXPECT_FALSE(d.hulpbtn->isVisible());

    // Clicking near the left edge hits the box itself; resultant mode shows the group box and help
    // button and disables typing components.
    QTest::mouseClick(d.CheckBox1, Qt::LeftButton, {}, QPoint(6, d.CheckBox1->height() / 2));
    EXPECT_TRUE(d.GroupBox1->isVisible());
    EXPECT_TRUE(d.hulpbtn->isVisible());
    EXPECT_FALSE(d.pxedit->isEnabled());

    // Stepping away and back reloads node 1 in resultant mode: 5 at -53 degrees, and the component
    // fields are recomputed from those as 3.01 and 3.993.
    d.Nummerspin->setValue(2);
    d.Nummerspin->setValue(1);
    EXPECT_EQ(tekst(d.Edit1), "5.000");
    EXPECT_EQ(d.hoekspin->value(), -53);
    EXPECT_EQ(tekst(d.pxedit), "3.01");
    EXPECT_EQ(tekst(d.pyedit), "3.993");

    // The components stored are the ones shown.
    QTest::mouseClick(d.invoerbtn, Qt::LeftButton);
    // Invoeren stores the components as shown, at round6 precision, recalculates once and leaves
    // the dialog open.
    EXPECT_EQ(m.last[1].h, round6(3.01));
    EXPECT_EQ(m.last[1].v, round6(3.993));
    EXPECT_EQ(herberekend, 1);
    EXPECT_TRUE(d.isVisible());

    // Each opening leaves resultant mode and shows the model's values again.
    d.hide();
    m.last[1] = {-2.5, 0.0};
    d.show();
    EXPECT_FALSE(d.CheckBox1->isChecked());
    EXPECT_EQ(d.hoekspin->value(), 0);
    EXPECT_EQ(tekst(d.pxedit), "-2.50");
    EXPECT_EQ(tekst(d.pyedit), "0.000");
}

TEST_F(Puntlast, TypedComponentsAreStoredOnOk)
{
    d.show();
    d.Nummerspin->setValue(3);
    typ(d.pxedit, QStringLiteral(" -12.5"));
    typ(d.pyedit, QStringLiteral("1e3"));
    QTest::mouseClick(d.okbtn, Qt::LeftButton);
    EXPECT_EQ(m.last[3].h, -12.5);
    EXPECT_EQ(m.last[3].v, 1000.0);
    // Only node 3's slot is written; node 1 keeps its load.
    EXPECT_EQ(m.last[1].h, 3.0);
    EXPECT_EQ(herberekend, 1);
    EXPECT_FALSE(d.isVisible());
    // Ok stores, recalculates once and closes the dialog as accepted.
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(Puntlast, OrderOfMagnitudeAndAngleDecidesTheStoredPrecision)
{
    d.show();
    d.Nummerspin->setValue(2);
    d.CheckBox1->setChecked(true);
    typ(d.Edit1, QStringLiteral("10"));
    d.hoekspin->setValue(10);
    QTest::mouseClick(d.invoerbtn, Qt::LeftButton);
    EXPECT_EQ(m.last[2].h, round6(9.85));
    EXPECT_EQ(m.last[2].v, round6(-1.736));

    d.Nummerspin->setValue(3);
    d.hoekspin->setValue(10);
    typ(d.Edit1, QStringLiteral("10"));
    QTest::mouseClick(d.invoerbtn, Qt::LeftButton);
    EXPECT_EQ(m.last[3].h, round6(9.848));
    EXPECT_EQ(m.last[3].v, round6(-1.736));

    // Changing the angle alone updates the component fields at once: straight down puts all 10 in
    // v.
    d.hoekspin->setValue(-90);
    EXPECT_EQ(tekst(d.pxedit), "0.00");
    EXPECT_EQ(tekst(d.pyedit), "10.000");
}

TEST_F(Puntlast, NodeNumberStaysWithinTheNodes)
{
    d.show();
    // The spin's maximum follows aantalknopen, so 7 and a key up at the top both stay at 3.
    EXPECT_EQ(d.Nummerspin->maximum(), 3);
    d.Nummerspin->setValue(7);
    EXPECT_EQ(d.Nummerspin->value(), 3);
    QTest::keyClick(d.Nummerspin, Qt::Key_Up);
    EXPECT_EQ(d.Nummerspin->value(), 3);
    // A smaller truss at the next opening clamps the kept number.
    d.hide();
    // On the next opening the kept 3 is clamped to the new maximum of 2.
    m.aantalknopen = 2;
    d.show();
    EXPECT_EQ(d.Nummerspin->value(), 2);
}

TEST_F(Puntlast, DirectionDialogPutsTheLoadPerpendicularToABar)
{
    d.show();
    d.CheckBox1->setChecked(true);
    // Ok without choosing a bar: the angle starts at 0, so straight down.
    ui.onDialog([](QDialog& dlg) {
        static_cast<Thulpdlg&>(dlg).okbtn->click();
        return dlg.result();
    });
    QTest::mouseClick(d.hulpbtn, Qt::LeftButton);
    // hulphoek starts at 0 from SetUp, so Ok gives loodrechtehoek(0), which is -90.
    EXPECT_EQ(d.hoekspin->value(), -90);

    ui.onDialog([](QDialog& dlg) {
        auto& h = static_cast<Thulpdlg&>(dlg);
        // Bar 2 rises at 45 degrees, so the load goes to 45 - 90 = -45.
        h.SpinEdit1->setValue(2);
        h.okbtn->click();
        return dlg.result();
    });
    QTest::mouseClick(d.hulpbtn, Qt::LeftButton);
    EXPECT_EQ(d.hoekspin->value(), -45);
    // Each run of Thulpdlg is recorded as an Asked::Dialog with its window title.
    ASSERT_EQ(ui.of(Asked::Dialog).size(), 2u);
    EXPECT_EQ(ui.of(Asked::Dialog)[1].text.toStdString(), "Richting van de resultante");

    // Cancel changes nothing; the chosen bar's angle is kept for the next time.
    d.hoekspin->setValue(7);
    ui.onDialog([](QDialog& dlg) {
        static_cast<Thulpdlg&>(dlg).cancelbtn->click();
        return dlg.result();
    });
    QTest::mouseClick(d.hulpbtn, Qt::LeftButton);
    EXPECT_EQ(d.hoekspin->value(), 7);
    // Cancel leaves the spin at 7, while hulphoek still holds 45 from the earlier Ok on bar 2.
    EXPECT_DOUBLE_EQ(Thulpdlg::hulphoek, 45.0);
}

TEST_F(Puntlast, DirectionDialogRefusesANumberWithoutABar)
{
    d.show();
    d.CheckBox1->setChecked(true);
    d.hoekspin->setValue(12);
    bool bleefOpen = false;
    ui.onDialog([&](QDialog& dlg) {
        auto& h = static_cast<Thulpdlg&>(dlg);
        h.SpinEdit1->setValue(2);
        // Bar 2 is valid but 50 is not; Ok on 50 warns and keeps the dialog open, and hulphoek is
        // not taken from slot 50.
        h.SpinEdit1->setValue(50);
        h.okbtn->click();
        bleefOpen = dlg.result() != QDialog::Accepted;
        h.cancelbtn->click();
        return dlg.result();
    });
    QTest::mouseClick(d.hulpbtn, Qt::LeftButton);
    EXPECT_TRUE(bleefOpen);
    ASSERT_EQ(ui.of(Asked::Warning).size(), 1u);
    EXPECT_EQ(ui.of(Asked::Warning)[0].text.toStdString(), "Er is geen staaf met nummer 50.");
    EXPECT_EQ(d.hoekspin->value(), 12);
    EXPECT_DOUBLE_EQ(Thulpdlg::hulphoek, 45.0);   // from bar 2, not from slot 50
}

TEST_F(Puntlast, DirectionDialogJudgesTheNumberAgainstTheTrussOfNow)
{
    d.show();
    d.CheckBox1->setChecked(true);
    // Bar 3 does not exist yet: refused, then cancelled.
    ui.onDialog([](QDialog& dlg) {
        auto& h = static_cast<Thulpdlg&>(dlg);
        // Slot 3 is still empty here, so Ok warns once before Cancel closes.
        h.SpinEdit1->setValue(3);
        h.okbtn->click();
        h.cancelbtn->click();
        return dlg.result();
    });
    QTest::mouseClick(d.hulpbtn, Qt::LeftButton);
    ASSERT_EQ(ui.of(Asked::Warning).size(), 1u);

    // Once bar 3 exists, Ok on the number still shown takes that bar.
    m.aantalstaven = 3;
    // The next opening runs Ok without setting the number, so it uses the 3 still shown; bar 3 at
    // -45 gives -45 - 90 = -135.
    m.staaf[3] = {2, 3};   // (200, 200) to (300, 100): -45 degrees
    ui.onDialog([](QDialog& dlg) {
        static_cast<Thulpdlg&>(dlg).okbtn->click();
        return dlg.result();
    });
    QTest::mouseClick(d.hulpbtn, Qt::LeftButton);
    // Bar 3 now exists, so no second warning appears.
    EXPECT_EQ(ui.of(Asked::Warning).size(), 1u);
    EXPECT_EQ(d.hoekspin->value(), -135);
}

TEST_F(Puntlast, TextThatIsNoNumberIsRefusedAndNothingStored)
{
    d.show();
    // A px that is no number blocks Ok and the dialog stays open.
    typ(d.pxedit, QStringLiteral("abc"));
    typ(d.pyedit, QStringLiteral("5"));
    QTest::mouseClick(d.okbtn, Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    typ(d.pxedit, QStringLiteral("1"));
    // A py too large is refused too; in the C locale of the tests the limit is written "1.7E38".
    typ(d.pyedit, QStringLiteral("1e39"));
    QTest::mouseClick(d.invoerbtn, Qt::LeftButton);

    // In resultant mode a half-typed magnitude leaves the components and is
    // refused when storing.
    d.CheckBox1->setChecked(true);
    typ(d.Edit1, QStringLiteral("2"));
    // Typing "2" updates the components; "2x" is no number, so they keep what "2" gave.
    const std::string px = tekst(d.pxedit);
    d.Edit1->setText(QStringLiteral("2x"));
    EXPECT_EQ(tekst(d.pxedit), px);
    QTest::mouseClick(d.invoerbtn, Qt::LeftButton);

    // One warning per refused store, in order; the load of node 1 is untouched and herbereken
    // never ran.
    const auto w = ui.of(Asked::Warning);
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0].text.toStdString(), "'abc' is geen geldig getal.");
    EXPECT_EQ(w[1].text.toStdString(), "'1e39' is te groot; een getal mag hoogstens ongeveer 1.7E38 zijn.");
    EXPECT_EQ(w[2].text.toStdString(), "'2x' is geen geldig getal.");
    EXPECT_EQ(m.last[1].h, 3.0);
    EXPECT_EQ(m.last[1].v, 4.0);
    EXPECT_EQ(herberekend, 0);
}

TEST_F(Puntlast, EscapeClosesWithoutStoringButKeepsEarlierLoads)
{
    d.show();
    typ(d.pxedit, QStringLiteral("6"));
    // Invoeren stores 6 first; Escape then closes without taking the typed 8.
    QTest::mouseClick(d.invoerbtn, Qt::LeftButton);
    typ(d.pxedit, QStringLiteral("8"));
    QTest::keyClick(d.pxedit, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(m.last[1].h, 6.0);
    EXPECT_EQ(herberekend, 1);
}

TEST_F(Puntlast, CommaSeparatorOfADutchLocale)
{
    // Under a Dutch locale values show with a comma and are read with ',' as separator, so "2.5"
    // is refused.
    d.setLocale(QLocale(QLocale::Dutch, QLocale::Netherlands));
    m.last[2] = {3.5, -4.25};
    d.show();
    d.Nummerspin->setValue(2);
    EXPECT_EQ(tekst(d.pxedit), "3,50");
    EXPECT_EQ(tekst(d.pyedit), "-4,250");
    typ(d.pxedit, QStringLiteral("2,5"));
    typ(d.pyedit, QStringLiteral("2.5"));
    QTest::mouseClick(d.invoerbtn, Qt::LeftButton);
    ASSERT_EQ(ui.of(Asked::Warning).size(), 1u);
    EXPECT_EQ(ui.of(Asked::Warning)[0].text.toStdString(), "'2.5' is geen geldig getal.");
    typ(d.pyedit, QStringLiteral("0,125"));
    QTest::mouseClick(d.invoerbtn, Qt::LeftButton);
    EXPECT_EQ(m.last[2].h, 2.5);
    EXPECT_EQ(m.last[2].v, 0.125);
}

TEST(PuntlastZonderKnopen, StoresNothingAndSaysWhy)
{
    Model m;
    ScriptedDialogs ui;
    TLastdlg d(m, ui);
    int herberekend = 0;
    d.herbereken = [&] { ++herberekend; };
    d.show();
    EXPECT_FALSE(d.okbtn->isEnabled());
    EXPECT_FALSE(d.invoerbtn->isEnabled());
    d.pxedit->setText(QStringLiteral("5"));
    // Calling the handler directly gets past the disabled button: it returns false, warns with the
    // puntlastweigering text and stores nothing.
    EXPECT_FALSE(d.invoerbtnClick());
    ASSERT_EQ(ui.of(Asked::Warning).size(), 1u);
    EXPECT_EQ(ui.of(Asked::Warning)[0].text.toStdString(),
              "Er zijn nog geen knooppunten: plaats eerst knooppunten, daarna de puntlasten.");
    EXPECT_EQ(m.last[1].h, 0.0);
    EXPECT_EQ(herberekend, 0);
}

} // namespace
} // namespace zd
