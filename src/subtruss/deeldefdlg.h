#pragma once
#include "model/model.h"

#include <QDialog>
#include <QImage>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zd {

// Picture of a part: red bars on aqua at 0.33 pixel per part unit, y up,
// with the numbers of the attachment nodes a and R.
QImage tekenDeel(const Model& deel, int a, int R, QSize grootte);

// Where a part is placed: the main-truss node of part node a and the bar it
// replaces. Moves to the top-left corner of the screen when shown.
class Tdeeldefdlg : public QDialog {
    Q_OBJECT
public:
    explicit Tdeeldefdlg(QWidget* parent = nullptr);

    // Fills the dialog for one part; Edit2 and Edit3 are emptied.
    void begin(const QString& caption, const QString& lengte, int a, const QImage& beeld);
    QSize beeldgrootte() const;

    QFrame* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QPushButton* okbtn = nullptr;
    QPushButton* Cancelbtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace zd
