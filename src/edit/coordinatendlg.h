#pragma once
// The position of one node in millimetres, as the node table shows it: for a
// node made at typed coordinates and for moving a node exactly.
#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zd {

class UserDialogs;
struct Model;

class Tcoordinatendlg : public QDialog {
    Q_OBJECT
public:
    explicit Tcoordinatendlg(QWidget* parent = nullptr);

    // Caption, and x and y in mm written with the decimal separator sep.
    void begin(const QString& caption, double xmm, double ymm, char sep);

    QLabel* Label1 = nullptr;
    QLineEdit* xedit = nullptr;
    QLineEdit* yedit = nullptr;
    QPushButton* okbtn = nullptr;
    QPushButton* cancelbtn = nullptr;
};

struct Positie;

// Shows the dialog and reads both numbers (system separator sep). Nothing
// when cancelled, or when a text is not a number or out of range: that is
// said in the usual warning, and the caller changes nothing.
std::optional<Positie> vraagPositie(UserDialogs& ui, Tcoordinatendlg& dlg, const QString& caption, double xmm,
                                    double ymm, char sep);

} // namespace zd
