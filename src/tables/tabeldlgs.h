#pragma once
// The three modeless table windows: nodes (F6), bars (F7) and loads (F8).
// Each refills its grid from the model whenever it is shown or activated and
// writes nothing to the model; the bar table only sets the marked bar.
// Numbers use the decimal separator of the window's locale (setLocale).
#include "model/model.h"
#include "tables/tablerows.h"

#include <QDialog>
#include <QTableWidget>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QLocale;
class QPushButton;

namespace zd {

class UserDialogs;

// Decimal separator of a locale as one character for fixedFormat.
char decimaalteken(const QLocale& locale);

// The grid of the table windows: reports clicks on data cells, arrow-key
// moves of the current cell and right-button presses.
class TabelGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TabelGrid(QWidget* parent = nullptr);
    int vasteRijen = 0;       // rows painted and treated as titles
    int vasteKolommen = 0;

signals:
    void dataCelGeklikt();
    void rechtsGeklikt(int row);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool isDataCel(int row, int column) const;
};

// Common behaviour: stay on top, fill on activation, close on a data-cell
// click, Escape or the window's own function key. Below the grid "Kopiëren"
// (also Ctrl+C) puts the table on the clipboard as tab-separated text, and
// "Opslaan als CSV ..." writes it as a CSV file.
class TabelDlg : public QDialog {
    Q_OBJECT
public:
    TabelGrid* StringGrid1 = nullptr;
    QWidget* Knoppen = nullptr;
    QPushButton* Kopieren1 = nullptr;
    QPushButton* OpslaanCSV1 = nullptr;

    virtual void FormActivate() = 0;
    // Shows the truss as it is now, while the window stays open over a
    // changing truss; place, size and marked bar stay.
    virtual void ververs() = 0;
    void StringGrid1Click();
    // True when the key was used.
    bool FormKeyDown(int key);

    // Who asks for the CSV file's name, and the truss file the name is
    // proposed from.
    void koppel(UserDialogs& ui, std::function<QString()> bestandsnaam);
    void Kopieren1Click();
    void OpslaanCSV1Click();
    // The table as last shown, titles first.
    const std::vector<Row>& rijen() const { return rijen_; }

protected:
    // `csvNaam` ends the proposed CSV file name ("brug-knooppunten.csv").
    TabelDlg(const Model& m, int eigenToets, const QString& csvNaam, QWidget* parent);
    void vulGrid(const std::vector<std::vector<std::string>>& rows);
    void vulGridAlsAnders(const std::vector<std::vector<std::string>>& rows);
    char separator() const { return decimaalteken(locale()); }
    // Top-left corner of the screen and a height that still fits on it.
    void plaats(int breedte, int hoogte);
    // Widens every column that is narrower than its widest text (titles
    // included) to fit it; returns the width of all columns together.
    int pasKolommenAan(int kolombreedte);

    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

    const Model& m_;

private:
    int eigenToets_;
    QString csvNaam_;
    UserDialogs* ui_ = nullptr;
    std::function<QString()> bestandsnaam_;
    std::vector<Row> rijen_;
};

class Tknoopdlg : public TabelDlg {
    Q_OBJECT
public:
    explicit Tknoopdlg(const Model& m, QWidget* parent = nullptr);
    void FormActivate() override;
    void ververs() override;
};

class Tstaaftabeldlg : public TabelDlg {
    Q_OBJECT
public:
    // `gemarkeerdestaaf` is the view's marked bar; the window keeps a
    // reference to it.
    Tstaaftabeldlg(const Model& m, int& gemarkeerdestaaf, QWidget* parent = nullptr);
    void FormActivate() override;
    void ververs() override;
    // Right button on a row: mark that bar and close. The title row and rows
    // without a bar mark nothing and leave the window open.
    void StringGrid1MouseDown(int row);

    QLabel* Label1 = nullptr;

signals:
    void staafGemarkeerd(int staaf);

private:
    int& gemarkeerdestaaf_;
};

class Tlasttabeldlg : public TabelDlg {
    Q_OBJECT
public:
    explicit Tlasttabeldlg(const Model& m, QWidget* parent = nullptr);
    void FormActivate() override;
    void ververs() override;
};

} // namespace zd
