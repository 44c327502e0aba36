#pragma once
// The help text viewer and its find dialog. The text is read again at every
// opening, so edits to the help file show up the next time.
#include <QDialog>
#include <QMargins>
#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zd {

class UserDialogs;

// Modeless find dialog: the search word and a "Zoek" button.
class Tzoekdlg : public QDialog {
    Q_OBJECT
public:
    explicit Tzoekdlg(QWidget* parent = nullptr);
    QString zoekwoord() const;
    void setZoekwoord(const QString& w);
    QPushButton* zoekknop() const { return zoek_; }

signals:
    void zoeken();

protected:
    // F3 finds the next hit also while this window has the focus.
    void keyPressEvent(QKeyEvent* e) override;

private:
    QLineEdit* woord_ = nullptr;
    QPushButton* zoek_ = nullptr;
};

class Thelpdlg : public QDialog {
    Q_OBJECT
public:
    // helpbestand gives the full path of the help text at each opening.
    Thelpdlg(UserDialogs& ui, std::function<QString()> helpbestand, QWidget* parent = nullptr);

    QPlainTextEdit* tekst() const { return tekst_; }
    Tzoekdlg* FindDialog1() const { return zoekdlg_; }

    void FormActivate();
    void Exit1Click();
    void Zoek1Click();
    void FindDialog1Find();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool event(QEvent* e) override;

private:
    // The whole window, frame included, on the screen from top to bottom.
    void pasOpScherm();
    QMargins rand_;                    // the frame the last fit reckoned with
    // Escape and F3, seen before the text view gets them.
    bool FormKeyDown(int key);

    UserDialogs& ui_;
    std::function<QString()> helpbestand_;
    QPlainTextEdit* tekst_ = nullptr;
    Tzoekdlg* zoekdlg_ = nullptr;
};

} // namespace zd
