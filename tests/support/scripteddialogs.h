#pragma once
// Scripted answers for the user dialogs. Every question is recorded; answers
// come from a queue, and an empty queue answers as Cancel would (the default
// text, no file, "not confirmed", Annuleren, a rejected dialog).
#include "ui/userdialogs.h"

#include <QDialog>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace zd::test {

struct Asked {
    enum Kind { Warning, Information, Error, Confirm, SaveQuestion, Input, OpenFile, SaveFile, Dialog, Print, PrintPreview } kind;
    QString text;   // message, prompt, or the dialog's window title
};

class ScriptedDialogs final : public UserDialogs {
public:
    using DialogScript = std::function<int(QDialog&)>;
    // Answers a print dialog or preview: may set the printer (an output
    // file) and the option; true prints (from the preview: paints once).
    using PrintScript = std::function<bool(QPrinter&, PrintOptie*)>;
    using Answer = std::variant<bool, SaveAnswer, QString, std::optional<QString>, DialogScript, PrintScript>;

    void answer(Answer a) { queue.push_back(std::move(a)); }
    // Runs the given function on the dialog (fill fields, press buttons) and
    // returns its result code.
    void onDialog(DialogScript f) { queue.push_back(std::move(f)); }

    void warning(const QString& text) override
    {
        asked.push_back({Asked::Warning, text});
        if (bijWaarschuwing)
            bijWaarschuwing();
    }
    void information(const QString& text) override { asked.push_back({Asked::Information, text}); }
    void error(const QString& text) override { asked.push_back({Asked::Error, text}); }
    bool confirm(const QString& text, Buttons) override;
    SaveAnswer askSave(const QString& text) override;
    QString inputBox(const QString& caption, const QString& prompt, const QString& defaultText) override;
    std::optional<QString> openFileName(const QString& filter, const QString& current) override;
    std::optional<QString> saveFileName(const QString& filter, const QString& defaultSuffix,
                                        const QString& initialName) override;
    int exec(QDialog& dialog) override;
    bool printDialog(QPrinter& printer, PrintOptie* optie) override;
    void printPreview(QPrinter& printer, const std::function<void(QPrinter*)>& tekenen, PrintOptie* optie) override;

    std::vector<Asked> of(Asked::Kind kind) const;
    std::deque<Answer> queue;
    std::vector<Asked> asked;
    // Runs while a warning is shown: what the window looks like behind it.
    std::function<void()> bijWaarschuwing;

private:
    template <class T>
    std::optional<T> next()
    {
        if (queue.empty() || !std::holds_alternative<T>(queue.front()))
            return std::nullopt;
        T v = std::get<T>(queue.front());
        queue.pop_front();
        return v;
    }
};

} // namespace zd::test
