#pragma once
// The point-load dialog and its helper for the direction of the resultant.
// The dialog writes loads into the model it is given and then calls
// `herbereken`, which the main window sets (recalculate and repaint); just
// before it writes a load it calls `backup` (the window's undo hook).
// Numbers are read and written with the decimal separator of the dialog's
// locale (setLocale).
#include "model/model.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace zd {

class UserDialogs;

// "Richting van de resultante": picks a bar; the load is then placed
// perpendicular to it.
class Thulpdlg : public QDialog {
    Q_OBJECT
public:
    Thulpdlg(const Model& m, UserDialogs& ui, QWidget* parent = nullptr);

    // Angle in degrees of the bar last chosen, kept for the whole run.
    static double hulphoek;

    void SpinEdit1Change();
    // Refuses a bar number that names no bar; the dialog then stays open.
    void okbtnClick();

    QSpinBox* SpinEdit1 = nullptr;
    QPushButton* okbtn = nullptr;
    QPushButton* cancelbtn = nullptr;

private:
    const Model& m_;
    UserDialogs& ui_;
    int geenStaaf_ = 0;     // chosen number that names no bar, 0 when fine
};

class TLastdlg : public QDialog {
    Q_OBJECT
public:
    TLastdlg(Model& m, UserDialogs& ui, QWidget* parent = nullptr);

    std::function<void()> backup;
    std::function<void()> herbereken;

    void FormCreate();
    void FormActivate();
    void NummerspinChange();
    void vulvensters();
    void CheckBox1Click();
    void hoekspinChange();
    void Edit1Change();
    // Both store the load; false when a field holds no valid number.
    bool invoerbtnClick();
    void okbtnClick();
    void hulpbtnClick();
    bool FormKeyDown(int key);

    QSpinBox* Nummerspin = nullptr;
    QLineEdit* pxedit = nullptr;
    QLineEdit* pyedit = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QSpinBox* hoekspin = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* hulpbtn = nullptr;
    QPushButton* invoerbtn = nullptr;
    QPushButton* okbtn = nullptr;
    QPushButton* cancelbtn = nullptr;
    Thulpdlg* hulpdlg = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void berekenComponenten(bool hoekGewijzigd);
    char separator() const;
    QString fixed(double v, int p, int d) const;

    Model& m_;
    UserDialogs& ui_;
};

} // namespace zd
