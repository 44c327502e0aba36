#pragma once
// The scale dialog: shows how far the drawing is zoomed and takes the scale
// ratio 1 : n that the user wants.
#include "model/model.h"
#include "view/viewstate.h"

#include <QDialog>
#include <QLocale>
#include <QString>
#include <utility>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zd {

class UserDialogs;

class Tschaaldlg : public QDialog {
    Q_OBJECT
public:
    explicit Tschaaldlg(QWidget* parent = nullptr);

    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Edit1;
    QPushButton* cancelbtn;
    QPushButton* okbtn;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // S and Escape close the dialog from any of its controls.
    bool sluitToets(QKeyEvent* e);
};

// The two information lines for a zoom factor.
std::pair<QString, QString> schaalregels(double vergroting, QChar decimalSeparator);

// "1:" and the ratio schaal * 2.5 as a whole number.
QString schaalTekst(const Model& m, QChar decimalSeparator);
// With the decimal separator of the default locale.
QString schaalTekst(const Model& m);

// Shows the dialog until its text is a number (whichever way it was closed)
// and stores that ratio as the scale. The caller writes the scale field and
// repaints.
void Schaal1Click(UserDialogs& ui, Tschaaldlg& dlg, Model& m, const ViewState& v, const QLocale& locale);

} // namespace zd
