#pragma once
#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

namespace zd {

// "Staaf verdelen in gelijke delen": the number of equal parts for a bar.
// The spin edit keeps its value between uses.
class Tsplitsdlg : public QDialog {
    Q_OBJECT
public:
    explicit Tsplitsdlg(QWidget* parent = nullptr);

    // Names the bar in Label1.
    void begin(int staaf);

    QLabel* Label1 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QPushButton* cancelbtn = nullptr;
    QPushButton* okbtn = nullptr;
};

} // namespace zd
