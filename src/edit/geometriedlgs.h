#pragma once
// Dialogs and commands for aligning, setting distances, rotating and
// mirroring the selected nodes. The window creates each dialog once; the
// commands ask through UserDialogs and reach the window through EditHooks.
#include "edit/editcommands.h"
#include "edit/geometrie.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace zd {

class UserDialogs;

// "Selectie manipuleren": one choice among eight align operations.
class Tuitlijndlg : public QDialog {
    Q_OBJECT
public:
    explicit Tuitlijndlg(QWidget* parent = nullptr);

    // Position (mm) of the highest-numbered selected node, offered in Edit1
    // for X_radio and y_radio; the decimal separator of shown numbers.
    void zetLaatste(double x, double y, char sep = '.');
    Uitlijning keuze() const;
    // The edit box whose number the checked operation uses; none for the four
    // line operations.
    QLineEdit* invoer() const;

    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QRadioButton* hor_yradio = nullptr;
    QRadioButton* vert_xradio = nullptr;
    QRadioButton* rechte_radio = nullptr;
    QRadioButton* delen_radio = nullptr;
    QRadioButton* X_radio = nullptr;
    QRadioButton* y_radio = nullptr;
    QRadioButton* dx_radio = nullptr;
    QRadioButton* dy_radio = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label1 = nullptr;   // "mm" beside Edit1
    QLabel* Label2 = nullptr;   // "mm" beside Edit2
    QPushButton* okbtn = nullptr;
    QPushButton* cancelbtn = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ververs();
    QButtonGroup* groep_ = nullptr;
    double laatsteX_ = 0.0;
    double laatsteY_ = 0.0;
    char sep_ = '.';
};

// "Afstand tussen 2 knopen": which node stays and which quantity to set.
// The choices persist between uses.
class Tafstanddlg : public QDialog {
    Q_OBJECT
public:
    explicit Tafstanddlg(QWidget* parent = nullptr);

    // Names the two nodes and keeps their present distance and angles.
    void begin(const Afstandgegevens& g, char sep = '.');
    bool radio1() const;
    Afstandoptie optie() const;
    const Afstandgegevens& gegevens() const { return g_; }
    // Caption of the second group, Edit1 and its unit for the present choice.
    void ververs();

    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QRadioButton* Radio1 = nullptr;
    QRadioButton* Radio2 = nullptr;
    QRadioButton* kortst_radio = nullptr;
    QRadioButton* hoekradio = nullptr;
    QRadioButton* x_radio = nullptr;
    QRadioButton* y_radio = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* okbtn = nullptr;
    QPushButton* cancelbtn = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Afstandgegevens g_;
    char sep_ = '.';
};

// "Selectie draaien": centre node and whole degrees; keeps its values.
class Tdraaidlg : public QDialog {
    Q_OBJECT
public:
    explicit Tdraaidlg(QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QSpinBox* nummerspin = nullptr;
    QSpinBox* hoekspin = nullptr;
    QPushButton* cancelbtn = nullptr;
    QPushButton* okbtn = nullptr;
};

// Menu "Uitlijnen", key U.
void uitlijnen(Model& m, UserDialogs& ui, Tuitlijndlg& dlg, const EditHooks& hooks);
// Menu "Afstanden", key A. Calls no undo hook: the window calls it first.
void afstand_instellen(Model& m, UserDialogs& ui, Tafstanddlg& dlg, const EditHooks& hooks);
// Pop-up "Draaien", key D.
void Selectiedraaien(Model& m, UserDialogs& ui, Tdraaidlg& dlg, const EditHooks& hooks);
// Pop-up "Spiegelen Verticale as" (key V) and "Spiegelen Horizontale as"
// (key H). They call no undo hook: the window calls it first.
void Spiegel_vertas(Model& m, UserDialogs& ui, const EditHooks& hooks);
void Spiegel_horas(Model& m, UserDialogs& ui, const EditHooks& hooks);

} // namespace zd
