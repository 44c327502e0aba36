#include "ui/userdialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace zd {

void QtUserDialogs::warning(const QString& text)
{
    QMessageBox::warning(parent_, QStringLiteral("Waarschuwing"), text);
}

void QtUserDialogs::information(const QString& text)
{
    QMessageBox::information(parent_, QStringLiteral("Informatie"), text);
}

void QtUserDialogs::error(const QString& text)
{
    QMessageBox::critical(parent_, QStringLiteral("Fout"), text);
}

bool QtUserDialogs::confirm(const QString& text, Buttons buttons)
{
    const bool jaNee = buttons == Buttons::YesNo;
    const auto yes = jaNee ? QMessageBox::Yes : QMessageBox::Ok;
    const auto no = jaNee ? QMessageBox::No : QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Bevestigen"), text, yes | no, parent_);
    box.setDefaultButton(no);
    // Dutch whether or not Qt's own translations are installed.
    box.button(yes)->setText(jaNee ? QStringLiteral("&Ja") : QStringLiteral("OK"));
    box.button(no)->setText(jaNee ? QStringLiteral("&Nee") : QStringLiteral("Annuleren"));
    return box.exec() == yes;
}

UserDialogs::SaveAnswer QtUserDialogs::askSave(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Wijzigingen opslaan"), text, QMessageBox::NoButton, parent_);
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
    const QString text = QInputDialog::getText(parent_, caption, prompt, QLineEdit::Normal, defaultText, &ok);
    return ok ? text : defaultText;
}

std::optional<QString> QtUserDialogs::openFileName(const QString& filter, const QString& current)
{
    const QString name = QFileDialog::getOpenFileName(parent_, QStringLiteral("Open"), QFileInfo(current).absolutePath(), filter);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<QString> QtUserDialogs::saveFileName(const QString& filter, const QString& defaultSuffix,
                                                   const QString& initialName)
{
    QFileDialog dlg(parent_, QStringLiteral("Opbergen als"), QString(), filter);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(defaultSuffix);
    dlg.selectFile(QFileInfo(initialName).absoluteFilePath());
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return dlg.selectedFiles().first();
}

int QtUserDialogs::exec(QDialog& dialog)
{
    return dialog.exec();
}

} // namespace zd
