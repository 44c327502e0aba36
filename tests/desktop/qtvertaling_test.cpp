/*
 * Checks that laadQtVertaling makes Qt's standard dialog buttons read in Dutch, and that
 * programmaPictogram draws a usable icon at several pixel sizes. The translation test loads the
 * translators and inspects the buttons of a message box and of both file dialogs. It then removes
 * every translator from the application, so later tests in the run see untranslated texts.
 */
#include "desktop/pictogram.h"
#include "desktop/qtvertaling.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace zd {
namespace {

// Collects the text of every push button under w with the '&' mnemonic markers removed, so
// "&Openen" compares as "Openen".
QStringList knoppen(const QWidget& w)
{
    QStringList l;
    for (const QPushButton* b : w.findChildren<QPushButton*>())
        l << b->text().remove(QLatin1Char('&'));
    return l;
}

// Qt's own buttons speak Dutch whatever the locale of the run (the tests
// pin the C locale).
TEST(QtVertaling, DialogButtonsSayDutch)
{
    ASSERT_TRUE(laadQtVertaling(*qApp));
    QMessageBox vraag(QMessageBox::Question, QStringLiteral("Bevestigen"), QStringLiteral("?"),
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(vraag.button(QMessageBox::Yes)->text().remove('&'), "Ja");
    EXPECT_EQ(vraag.button(QMessageBox::No)->text().remove('&'), "Nee");
    EXPECT_EQ(vraag.button(QMessageBox::Cancel)->text().remove('&'), "Annuleren");

    QFileDialog openen(nullptr, QStringLiteral("Open"));
    // Qt's own widget dialog is needed, because a native dialog has no QPushButton children to
    // find.
    openen.setOptions(QFileDialog::DontUseNativeDialog);
    openen.setAcceptMode(QFileDialog::AcceptOpen);
    EXPECT_TRUE(knoppen(openen).contains("Openen")) << knoppen(openen).join('|').toStdString();
    EXPECT_TRUE(knoppen(openen).contains("Annuleren"));
    QFileDialog opslaan(nullptr, QStringLiteral("Opbergen als"));
    opslaan.setOptions(QFileDialog::DontUseNativeDialog);
    opslaan.setAcceptMode(QFileDialog::AcceptSave);
    EXPECT_TRUE(knoppen(opslaan).contains("Opslaan")) << knoppen(opslaan).join('|').toStdString();

    // Back to Qt's English for the other tests of this run.
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        // The loaded translators are found as children of the application object, so removing and
        // deleting them undoes the load.
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

TEST(Pictogram, DrawnAtEverySize)
{
    const QIcon icon = programmaPictogram();
    ASSERT_FALSE(icon.isNull());
    for (int maat : {16, 32, 48, 256}) {
        const QImage beeld = icon.pixmap(maat, maat).toImage();
        EXPECT_EQ(beeld.size(), QSize(maat, maat));
        // The frame's corner is transparent, its middle drawn.
        EXPECT_EQ(qAlpha(beeld.pixel(0, 0)), 0) << maat;
        EXPECT_EQ(qAlpha(beeld.pixel(maat / 2, maat / 2)), 255) << maat;
    }
}

} // namespace
} // namespace zd
