#pragma once
// "Krachtenplan": the force diagram (Cremona) of the calculated truss in a
// modeless window of its own: the load line, the reactions and every bar
// force parallel to its bar, to a force scale shown on it, tension blue and
// compression red as in the drawing. Clicking a bar's line asks the main
// window to mark that bar; the bar marked in the drawing is marked here. The
// window keeps a copy of the diagram it shows, never the truss.
#include "analysis/cremona.h"
#include "explain/stapregels.h"

#include <QDialog>
#include <QPointF>
#include <QWidget>

class QLabel;
class QPushButton;

namespace zd {

class Cremonablad : public QWidget {
    Q_OBJECT
public:
    explicit Cremonablad(QWidget* parent = nullptr);
    void zetPlan(Krachtenplan plan, QChar decimaalteken);
    void zetGemarkeerd(int staaf);
    int gemarkeerd() const { return gemarkeerd_; }
    const Krachtenplan& plan() const { return plan_; }
    QChar decimaalteken() const { return sep_; }

    // Where a point of the diagram lands on the widget, and the scale.
    QPointF naarScherm(Cremonapunt p) const;
    Krachtschaal schaal() const;
    // The bar whose line passes within 4 pixels of `p`; of several, the one
    // whose middle is nearest. 0 if none.
    int staafBij(QPointF p) const;

signals:
    void staafAangeklikt(int staaf);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    struct Indeling {
        double ppk = 1;
        double cx = 0, cy = 0;
        Krachtschaal schaal;
    };
    Indeling indeling() const;
    Krachtenplan plan_;
    QChar sep_ = QLatin1Char('.');
    int gemarkeerd_ = 0;
};

class Tkrachtenplandlg : public QDialog {
    Q_OBJECT
public:
    explicit Tkrachtenplandlg(QWidget* parent = nullptr);
    // Shows the diagram (or why there is none) with `gemarkeerd` marked;
    // nothing is redrawn when nothing changed.
    void toon(const Krachtenplan& plan, int gemarkeerd, QChar decimaalteken);

    Cremonablad* blad = nullptr;
    QLabel* melding = nullptr;       // why no diagram can be drawn
    QLabel* toelichting = nullptr;   // colours, letters and the zero-force bars
    QPushButton* Sluiten1 = nullptr;

signals:
    void staafAangeklikt(int staaf);
};

} // namespace zd
