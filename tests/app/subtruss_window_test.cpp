// The sub-truss workflow through the main window: replace a part by a bar,
// calculate the main truss, open the part file and calculate it with the
// replacing bar's force.
#include "app/tform1.h"
#include "model/trussfile.h"
#include "subtruss/axiaaldlg.h"
#include "support/fuzzy.h"
#include "support/truss.h"
#include "window_fixture.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace zd;
using zd::test::Asked;

namespace {

Model geheel() { return zd::test::deelEnRest(); }

class SubtrussWindow : public zd::test::WindowTest {};

} // namespace

TEST_F(SubtrussWindow, PartCalculatedFromItsBarForceMatchesTheWholeTruss)
{
    ASSERT_FALSE(schrijffile(dir.filePath("geheel.trm").toStdString(), geheel()));
    start();
    ui.answer(std::optional<QString>(dir.filePath("geheel.trm")));
    form->Open1Click();
    double verwacht[8] = {};
    for (int s = 1; s <= 7; ++s) {
        ASSERT_EQ(m().berekend[s], 1);
        verwacht[s] = m().staafkracht[s];
    }

    for (int i = 1; i <= 3; ++i)
        m().geselecteerd[i] = 1;
    ui.answer(true);                                             // go on
    ui.answer(std::optional<QString>(dir.filePath("deel.trm")));
    ui.answer(false);                                            // do not save the main truss now
    form->Vervangen1Click();
    ASSERT_EQ(m().staaf[1], (Staaf{1, 2}));
    EXPECT_FALSE(knoopInGebruik(m(), 3));
    form->uitrekenen();
    ASSERT_EQ(m().berekend[1], 1);
    const double kracht = m().staafkracht[1];
    // The loads moved onto L and R are equivalent: the rest of the truss keeps its forces.
    for (int s = 4; s <= 7; ++s)
        EXPECT_NEAR_TOL(m().staafkracht[s], verwacht[s], 1e-6 * (1 + std::fabs(verwacht[s])));

    ui.answer(UserDialogs::SaveAnswer::DontSave);               // the changed main truss is not kept
    ui.answer(std::optional<QString>(dir.filePath("deel.trm")));
    form->Open1Click();
    EXPECT_EQ(m().aantalknopen, 3);
    EXPECT_TRUE(form->Panel5->isHidden());
    // The dialog proposes the replacing bar's force as calculated, to the
    // last digit: Ok takes it as it stands.
    QString voorgesteld;
    ui.onDialog([&voorgesteld](QDialog& d) {
        auto& a = dynamic_cast<Taxiaaldlg&>(d);
        voorgesteld = a.Edit1->text();
        a.okbtn->click();
        return a.result();
    });
    form->Geenopleggingen1Click();
    EXPECT_EQ(voorgesteld.toDouble(), kracht);
    EXPECT_EQ(form->findChild<Taxiaaldlg*>()->axiaalkracht, -kracht);
    EXPECT_FALSE(form->Panel5->isHidden());
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(m().berekend[s], 1) << "bar " << s;
        EXPECT_NEAR_TOL(m().staafkracht[s], verwacht[s], 1e-6 * (1 + std::fabs(verwacht[s])));
    }
    EXPECT_TRUE(ui.of(Asked::Warning).empty());
}

// After the replacement the window's file name names the part file, but that
// file holds the part: saving the changed main truss asks for a name and
// never writes over the part.
TEST_F(SubtrussWindow, SavingAfterTheReplacementNeverOverwritesThePart)
{
    ASSERT_FALSE(schrijffile(dir.filePath("geheel.trm").toStdString(), geheel()));
    start();
    ui.answer(std::optional<QString>(dir.filePath("geheel.trm")));
    form->Open1Click();
    for (int i = 1; i <= 3; ++i)
        m().geselecteerd[i] = 1;
    const QString deel = dir.filePath("deel.trm");
    ui.answer(true);                                             // go on
    ui.answer(std::optional<QString>(deel));
    ui.answer(false);                                            // do not save the main truss now
    form->Vervangen1Click();
    ASSERT_EQ(form->bestandsnaam(), deel);
    QFile f(deel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray deelbytes = f.readAll();
    f.close();

    ui.asked.clear();
    form->FormKeyDown(Qt::Key_S, Qt::ControlModifier);           // cancelled
    ASSERT_EQ(ui.of(Asked::SaveFile).size(), 1u);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), deelbytes);
    f.close();

    const QString hoofd = dir.filePath("hoofd.trm");
    ui.answer(std::optional<QString>(hoofd));
    form->FormKeyDown(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(form->bestandsnaam(), hoofd);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), deelbytes);
    f.close();
    Model gelezen;
    ASSERT_FALSE(leesfile(hoofd.toStdString(), gelezen));
    EXPECT_EQ(gelezen.aantalknopen, 4);                          // the main truss, its gap closed

    // From now on the name is the main truss's own: saved without asking.
    ui.asked.clear();
    form->FormKeyDown(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(ui.of(Asked::SaveFile).empty());
}

// The main truss keeps the freed slot of the part's inner node when it is
// saved; reopened, its nodes close up and the supports must move with them.
TEST_F(SubtrussWindow, ReplacedPartSavedAndReopenedCalculatesTheSame)
{
    ASSERT_FALSE(schrijffile(dir.filePath("geheel.trm").toStdString(), geheel()));
    start();
    ui.answer(std::optional<QString>(dir.filePath("geheel.trm")));
    form->Open1Click();
    for (int i = 1; i <= 3; ++i)
        m().geselecteerd[i] = 1;
    ui.answer(true);                                             // go on
    ui.answer(std::optional<QString>(dir.filePath("deel.trm")));
    ui.answer(true);                                             // save the main truss now
    ui.answer(std::optional<QString>(dir.filePath("hoofd.trm")));
    form->Vervangen1Click();
    form->uitrekenen();
    const Model voor = m();
    ASSERT_FALSE(knoopInGebruik(voor, 3));
    ASSERT_EQ(voor.rolknoop, 4);

    ui.asked.clear();
    ui.answer(std::optional<QString>(dir.filePath("hoofd.trm")));
    form->Open1Click();
    EXPECT_TRUE(ui.of(Asked::Warning).empty());
    EXPECT_EQ(m().aantalknopen, 4);
    EXPECT_EQ(m().rolknoop, 3);
    EXPECT_EQ(m().scharnierknoop, 1);
    EXPECT_EQ(m().knoop[m().rolknoop], voor.knoop[voor.rolknoop]);
    for (int s = 1; s <= voor.aantalstaven; ++s) {
        if (!staafInGebruik(voor, s))
            continue;
        ASSERT_EQ(m().berekend[s], 1) << "bar " << s;
        EXPECT_EQ(m().knoop[m().staaf[s].begin], voor.knoop[voor.staaf[s].begin]);
        EXPECT_EQ(m().knoop[m().staaf[s].eind], voor.knoop[voor.staaf[s].eind]);
        EXPECT_NEAR_TOL(m().staafkracht[s], voor.staafkracht[s], 1e-9 * (1 + std::fabs(voor.staafkracht[s])));
    }
    EXPECT_NEAR_TOL(m().rolreactiey, voor.rolreactiey, 1e-9 * (1 + std::fabs(voor.rolreactiey)));
    EXPECT_NEAR_TOL(m().scharnierreactiex, voor.scharnierreactiex, 1e-9 * (1 + std::fabs(voor.scharnierreactiex)));
}

// A file whose support stands on an empty slot loses that support, and the
// window says so before the calculation's own messages.
TEST_F(SubtrussWindow, SupportOnAFreeSlotIsRemovedWithAWarning)
{
    Model m0 = geheel();
    m0.knoop[3] = Knoop{};
    m0.staaf[2] = m0.staaf[3] = Staaf{};
    m0.rolknoop = 3;
    ASSERT_FALSE(schrijffile(dir.filePath("los.trm").toStdString(), m0));
    start();
    ui.asked.clear();
    ui.answer(std::optional<QString>(dir.filePath("los.trm")));
    form->Open1Click();
    EXPECT_EQ(m().rolknoop, 0);
    EXPECT_EQ(m().scharnierknoop, 1);
    ASSERT_FALSE(ui.of(Asked::Warning).empty());
    EXPECT_EQ(ui.of(Asked::Warning)[0].text,
              QStringLiteral("De roloplegging stond op knooppunt 3, dat leeg is.\nDeze oplegging is verwijderd.\n"
                             "\nPlaats de oplegging opnieuw voordat U het trelmon berekent."));
}

TEST_F(SubtrussWindow, OnlyThePartWrittenInThisSessionGetsAProposal)
{
    // The part file of another session: nothing is known about its bar.
    Model deel = zd::test::truss({{100, 100}, {300, 100}, {200, 250}}, {{1, 2}, {1, 3}, {2, 3}});
    deel.last[3] = {0, 10};
    deel.last[1] = {0, -5};
    deel.last[2] = {0, -5};
    ASSERT_FALSE(schrijffile(dir.filePath("oud.trm").toStdString(), deel));
    ASSERT_FALSE(schrijffile(dir.filePath("geheel.trm").toStdString(), geheel()));
    start();
    ui.answer(std::optional<QString>(dir.filePath("oud.trm")));
    form->Open1Click();
    QString voorgesteld = QStringLiteral("niet gevraagd");
    const auto lees = [&voorgesteld](QDialog& d) {
        voorgesteld = dynamic_cast<Taxiaaldlg&>(d).Edit1->text();
        return int(QDialog::Rejected);
    };
    ui.onDialog(lees);
    form->Geenopleggingen1Click();
    EXPECT_EQ(voorgesteld, QString());

    // Replaced in this session, but the main truss was not calculated since:
    // no force is known yet.
    ui.answer(std::optional<QString>(dir.filePath("geheel.trm")));
    form->Open1Click();
    for (int i = 1; i <= 3; ++i)
        m().geselecteerd[i] = 1;
    ui.answer(true);
    ui.answer(std::optional<QString>(dir.filePath("deel.trm")));
    ui.answer(false);
    form->Vervangen1Click();
    ui.answer(std::optional<QString>(dir.filePath("deel.trm")));
    form->Open1Click();
    ui.onDialog(lees);
    form->Geenopleggingen1Click();
    EXPECT_EQ(voorgesteld, QString());
}
