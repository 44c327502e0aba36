#pragma once
// The one way commands ask the user something. The program uses the Qt
// implementation; tests use a scripted one (tests/support/scripteddialogs.h)
// that answers from a queue and records what was asked.
#include <QString>
#include <functional>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace zd {

// One check box a print dialog offers beside the printer's own settings.
struct PrintOptie {
    QString tekst;
    bool aan = false;
};

class UserDialogs {
public:
    enum class Buttons { OkCancel, YesNo };
    enum class SaveAnswer { Save, DontSave, Cancel };

    virtual ~UserDialogs() = default;

    // Refusals: warning icon and an OK button.
    virtual void warning(const QString& text) = 0;
    // Explanations: information icon and an OK button.
    virtual void information(const QString& text) = 0;
    // Failures of file input and output.
    virtual void error(const QString& text) = 0;
    // Confirmations: true only for OK or Yes.
    virtual bool confirm(const QString& text, Buttons buttons) = 0;
    // The unsaved-changes question: Opslaan / Niet opslaan / Annuleren
    // (Escape and closing the box answer Annuleren).
    virtual SaveAnswer askSave(const QString& text) = 0;
    // One-line input box; Cancel returns the default text.
    virtual QString inputBox(const QString& caption, const QString& prompt, const QString& defaultText) = 0;
    // File dialogs; nothing when cancelled. The save dialog adds the default
    // suffix and asks before overwriting an existing file.
    virtual std::optional<QString> openFileName(const QString& filter, const QString& current) = 0;
    virtual std::optional<QString> saveFileName(const QString& filter, const QString& defaultSuffix,
                                                const QString& initialName) = 0;
    // Shows a dialog modally; returns QDialog::Accepted or QDialog::Rejected.
    virtual int exec(QDialog& dialog) = 0;
    // The print dialog for `printer`, with the check box `optie` when given;
    // true when the user chose to print (the printer then holds the choices).
    virtual bool printDialog(QPrinter& printer, PrintOptie* optie) = 0;
    // The print preview: `tekenen` paints the pages on the printer it is
    // handed, for the preview and for printing from it. `optie` again.
    virtual void printPreview(QPrinter& printer, const std::function<void(QPrinter*)>& tekenen, PrintOptie* optie) = 0;
};

class QtUserDialogs final : public UserDialogs {
public:
    explicit QtUserDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void warning(const QString& text) override;
    void information(const QString& text) override;
    void error(const QString& text) override;
    bool confirm(const QString& text, Buttons buttons) override;
    SaveAnswer askSave(const QString& text) override;
    QString inputBox(const QString& caption, const QString& prompt, const QString& defaultText) override;
    std::optional<QString> openFileName(const QString& filter, const QString& current) override;
    std::optional<QString> saveFileName(const QString& filter, const QString& defaultSuffix,
                                        const QString& initialName) override;
    int exec(QDialog& dialog) override;
    bool printDialog(QPrinter& printer, PrintOptie* optie) override;
    void printPreview(QPrinter& printer, const std::function<void(QPrinter*)>& tekenen, PrintOptie* optie) override;

private:
    QWidget* ouder() const;
    QWidget* parent_ = nullptr;
};

} // namespace zd
