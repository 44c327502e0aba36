#include "ui/userdialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolBar>
#include <QVBoxLayout>

namespace zd {

QWidget* QtUserDialogs::ouder() const
{
    // Over the window that asks: a table window stays on top of the main
    // window, and would hide a dialog that belonged to the main window.
    QWidget* actief = QApplication::activeWindow();
    return actief && actief->isVisible() ? actief : parent_;
}

void QtUserDialogs::warning(const QString& text)
{
    QMessageBox::warning(ouder(), QStringLiteral("Waarschuwing"), text);
}

void QtUserDialogs::information(const QString& text)
{
    QMessageBox::information(ouder(), QStringLiteral("Informatie"), text);
}

void QtUserDialogs::error(const QString& text)
{
    QMessageBox::critical(ouder(), QStringLiteral("Fout"), text);
}

bool QtUserDialogs::confirm(const QString& text, Buttons buttons)
{
    const bool jaNee = buttons == Buttons::YesNo;
    const auto yes = jaNee ? QMessageBox::Yes : QMessageBox::Ok;
    const auto no = jaNee ? QMessageBox::No : QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Bevestigen"), text, yes | no, ouder());
    box.setDefaultButton(no);
    // Dutch whether or not Qt's own translations are installed.
    box.button(yes)->setText(jaNee ? QStringLiteral("&Ja") : QStringLiteral("OK"));
    box.button(no)->setText(jaNee ? QStringLiteral("&Nee") : QStringLiteral("Annuleren"));
    return box.exec() == yes;
}

UserDialogs::SaveAnswer QtUserDialogs::askSave(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Wijzigingen opslaan"), text, QMessageBox::NoButton, ouder());
    QPushButton* opslaan = box.addButton(QStringLiteral("Opslaan"), QMessageBox::AcceptRole);
    QPushButton* nietOpslaan = box.addButton(QStringLiteral("Niet opslaan"), QMessageBox::DestructiveRole);
    QPushButton* annuleren = box.addButton(QStringLiteral("Annuleren"), QMessageBox::RejectRole);
    box.setDefaultButton(opslaan);
    box.setEscapeButton(annuleren);
    box.exec();
    if (box.clickedButton() == opslaan)
        return SaveAnswer::Save;
    if (box.clickedButton() == nietOpslaan)
        return SaveAnswer::DontSave;
    return SaveAnswer::Cancel;
}

QString QtUserDialogs::inputBox(const QString& caption, const QString& prompt, const QString& defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(ouder(), caption, prompt, QLineEdit::Normal, defaultText, &ok);
    return ok ? text : defaultText;
}

namespace {

// Qt's own file dialog rather than the desktop's, so that it speaks Dutch
// whatever the desktop's language.
constexpr QFileDialog::Options kEigenDialoog = QFileDialog::DontUseNativeDialog;

// The first extension of a name filter: "PDF-document (*.pdf)" gives "pdf".
QString extensieVan(const QString& filter)
{
    static const QRegularExpression patroon(QStringLiteral("\\*\\.(\\w+)"));
    return patroon.match(filter).captured(1);
}

} // namespace

std::optional<QString> QtUserDialogs::openFileName(const QString& filter, const QString& current)
{
    QFileDialog dlg(ouder(), QStringLiteral("Open"), QFileInfo(current).absolutePath(), filter);
    dlg.setOptions(kEigenDialoog);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return dlg.selectedFiles().first();
}

std::optional<QString> QtUserDialogs::saveFileName(const QString& filter, const QString& defaultSuffix,
                                                   const QString& initialName)
{
    QFileDialog dlg(ouder(), QStringLiteral("Opbergen als"), QString(), filter);
    dlg.setOptions(kEigenDialoog);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(defaultSuffix);
    // With several file types the chosen type gives a name typed without
    // extension its extension; the initial name's extension chooses the
    // type shown first.
    const QStringList filters = filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    if (filters.size() > 1) {
        const QString ext = QFileInfo(initialName).suffix();
        for (const QString& f : filters)
            if (extensieVan(f).compare(ext, Qt::CaseInsensitive) == 0) {
                dlg.selectNameFilter(f);
                dlg.setDefaultSuffix(extensieVan(f));
            }
        QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg, [&dlg](const QString& f) {
            if (const QString ext = extensieVan(f); !ext.isEmpty())
                dlg.setDefaultSuffix(ext);
        });
    }
    dlg.selectFile(QFileInfo(initialName).absoluteFilePath());
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return dlg.selectedFiles().first();
}

int QtUserDialogs::exec(QDialog& dialog)
{
    // The table windows stay on top, at the corner where the dialogs open:
    // while one is shown, the dialog must stay on top too, or its buttons
    // lie beneath the table, out of reach.
    bool tabelBoven = false;
    for (const QWidget* w : QApplication::topLevelWidgets())
        tabelBoven = tabelBoven || (w != &dialog && w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint));
    const bool zelfBoven = dialog.windowFlags() & Qt::WindowStaysOnTopHint;
    if (tabelBoven && !zelfBoven)
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    const int uitkomst = dialog.exec();
    if (tabelBoven && !zelfBoven)
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint, false);
    return uitkomst;
}

bool QtUserDialogs::printDialog(QPrinter& printer, PrintOptie* optie)
{
    QPrintDialog dlg(&printer, ouder());
    // The pages are printed whole: a page range would be ignored.
    dlg.setOption(QAbstractPrintDialog::PrintPageRange, false);
    QCheckBox* vak = nullptr;
    if (optie) {
        auto* tab = new QWidget;
        tab->setWindowTitle(QStringLiteral("ZAVADIDAR"));
        auto* v = new QVBoxLayout(tab);
        vak = new QCheckBox(optie->tekst, tab);
        vak->setChecked(optie->aan);
        v->addWidget(vak);
        v->addStretch();
        dlg.setOptionTabs({tab});
    }
    const bool ok = dlg.exec() == QDialog::Accepted;
    if (ok && vak)
        optie->aan = vak->isChecked();
    return ok;
}

void QtUserDialogs::printPreview(QPrinter& printer, const std::function<void(QPrinter*)>& tekenen, PrintOptie* optie)
{
    QPrintPreviewDialog dlg(&printer, ouder());
    dlg.resize(1200, 800);
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [&tekenen](QPrinter* p) { tekenen(p); });
    // The option leads the preview's tool bar (its end may fold away) and
    // redraws the pages.
    auto* balk = dlg.findChild<QToolBar*>();
    auto* voorbeeld = dlg.findChild<QPrintPreviewWidget*>();
    if (optie && balk && voorbeeld) {
        QAction* eerste = balk->actions().value(0);
        auto* vak = new QCheckBox(optie->tekst, balk);
        vak->setChecked(optie->aan);
        balk->insertWidget(eerste, vak);
        balk->insertSeparator(eerste);
        QObject::connect(vak, &QCheckBox::toggled, &dlg, [optie, voorbeeld](bool aan) {
            optie->aan = aan;
            voorbeeld->updatePreview();
        });
    }
    dlg.exec();
}

} // namespace zd
