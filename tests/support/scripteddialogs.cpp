/*
 * Stands in for the user's dialogs in tests. Each dialog method first appends an Asked record to
 * `asked`, holding its kind and the text, prompt, filter or title shown. It then takes its answer
 * from next<T>(). When that yields nothing, it falls back to a refusing default: false, Cancel,
 * the default text, no file name, Rejected, or no printing. `of` filters the record by kind, so a
 * test can check what was asked.
 */
#include "support/scripteddialogs.h"

namespace zd::test {

bool ScriptedDialogs::confirm(const QString& text, Buttons)
{
    asked.push_back({Asked::Confirm, text});
    return next<bool>().value_or(false);
}

UserDialogs::SaveAnswer ScriptedDialogs::askSave(const QString& text)
{
    asked.push_back({Asked::SaveQuestion, text});
    return next<SaveAnswer>().value_or(SaveAnswer::Cancel);
}

QString ScriptedDialogs::inputBox(const QString&, const QString& prompt, const QString& defaultText)
{
    asked.push_back({Asked::Input, prompt});
    return next<QString>().value_or(defaultText);
}

std::optional<QString> ScriptedDialogs::openFileName(const QString& filter, const QString&)
{
    asked.push_back({Asked::OpenFile, filter});
    // An explicit nullopt in the script and an absent entry both mean the file dialog was
    // cancelled.
    return next<std::optional<QString>>().value_or(std::nullopt);
}

std::optional<QString> ScriptedDialogs::saveFileName(const QString& filter, const QString&, const QString&)
{
    asked.push_back({Asked::SaveFile, filter});
    return next<std::optional<QString>>().value_or(std::nullopt);
}

int ScriptedDialogs::exec(QDialog& dialog)
{
    asked.push_back({Asked::Dialog, dialog.windowTitle()});
    // Shown as a real exec would show it, so that its show and activation
    // handlers run before the script fills it in.
    dialog.show();
    int result = QDialog::Rejected;
    // With no script the dialog counts as rejected; otherwise the script's return value becomes
    // exec's result.
    if (auto f = next<DialogScript>())
        result = (*f)(dialog);
    dialog.hide();
    return result;
}

bool ScriptedDialogs::printDialog(QPrinter& printer, PrintOptie* optie)
{
    asked.push_back({Asked::Print, optie ? optie->tekst : QString()});
    const auto f = next<PrintScript>();
    // Printing goes ahead only when a script exists and returns true; optie may be null.
    return f && (*f)(printer, optie);
}

void ScriptedDialogs::printPreview(QPrinter& printer, const std::function<void(QPrinter*)>& tekenen, PrintOptie* optie)
{
    asked.push_back({Asked::PrintPreview, optie ? optie->tekst : QString()});
    // The drawing callback runs only when the script accepts.
    if (const auto f = next<PrintScript>(); f && (*f)(printer, optie))
        tekenen(&printer);
}

std::vector<Asked> ScriptedDialogs::of(Asked::Kind kind) const
{
    std::vector<Asked> out;
    for (const Asked& a : asked)
        if (a.kind == kind)
            out.push_back(a);
    return out;
}

} // namespace zd::test
