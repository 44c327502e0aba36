#pragma once
#include "model/real6.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zd {

// "Invoer van de axiale last": the force found in the replacing bar.
class Taxiaaldlg : public QDialog {
    Q_OBJECT
public:
    explicit Taxiaaldlg(QWidget* parent = nullptr);

    // Reads Edit1: axiaalkracht becomes minus the entered force, or 0 (and
    // Edit1 "0") when the text is not a number that fits a 6-byte real.
    void okbtnClick();
    // Puts the force in Edit1 exactly (as many digits as it takes, the
    // system's separator), so that Ok reads back the very same number.
    void stelVoor(double kracht);

    Real6 axiaalkracht;
    QLineEdit* Edit1 = nullptr;
    QPushButton* okbtn = nullptr;
    QPushButton* cancelbtn = nullptr;
};

} // namespace zd
