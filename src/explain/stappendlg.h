#pragma once
// "Stap voor stap": a modeless window beside the drawing that lists the steps
// of the last calculation (and, with "Nulstaven aanwijzen", the zero-force
// rules first). The chosen step's force polygon is drawn to a force scale,
// its explanation written below it; the main window shows the step in the
// drawing. The window holds copies of what it shows, never the truss: the
// truss may change under it at any moment, and the main window then hands it
// the lines of the new calculation.
#include "analysis/stappen.h"
#include "explain/stapregels.h"

#include <QDialog>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace zd {

// The force polygon of one step: the known forces head to tail, then the one
// or two found bar forces closing it, each side labelled.
class Veelhoekblad : public QWidget {
    Q_OBJECT
public:
    explicit Veelhoekblad(QWidget* parent = nullptr);
    // An empty polygon shows `leeg` instead.
    void zetVeelhoek(std::vector<Krachtpijl> veelhoek, QString leeg, QChar decimaalteken);

    // Where the polygon lands in a widget of this size: its corners in
    // pixels (one more than sides, the last back at the first when it
    // closes) and the scale.
    struct Indeling {
        std::vector<QPointF> hoeken;
        Krachtschaal schaal;
    };
    static Indeling indeling(const std::vector<Krachtpijl>& veelhoek, QSize maat);
    // The box of a side's label of this size: beside the side from a to b,
    // on the right of it (kant 1, on the screen) or the left (-1), clear of
    // its line.
    static QRectF etiket(QPointF a, QPointF b, QSizeF maat, double kant);
    const std::vector<Krachtpijl>& veelhoek() const { return veelhoek_; }
    const QString& leegtekst() const { return leeg_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<Krachtpijl> veelhoek_;
    QString leeg_;
    QChar sep_ = QLatin1Char('.');
};

class Tstappendlg : public QDialog {
    Q_OBJECT
public:
    explicit Tstappendlg(QWidget* parent = nullptr);

    // Shows these lines. The chosen line stays chosen when it still exists
    // (else the last one is); nothing is redrawn when nothing changed.
    void toon(std::vector<Stapregel> regels, QChar decimaalteken);
    const std::vector<Stapregel>& regels() const { return regels_; }
    int gekozen() const;
    // Choosing by the program (keys of the main window, tests) acts as the
    // user's choice: stapGekozen follows when the line changes.
    void kies(int regel);
    void vorige();
    void volgende();
    // What the drawing shows of the chosen line.
    std::optional<Stapbeeld> beeld() const;

    QListWidget* lijst = nullptr;
    Veelhoekblad* veelhoek = nullptr;
    QLabel* uitleg = nullptr;
    QPushButton* Vorige1 = nullptr;
    QPushButton* Volgende1 = nullptr;
    QPushButton* Sluiten1 = nullptr;

signals:
    void stapGekozen();
    void gesloten();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void toonGekozen();
    std::vector<Stapregel> regels_;
    QChar sep_ = QLatin1Char('.');
    bool vult_ = false;
};

} // namespace zd
