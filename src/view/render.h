#pragma once
// Drawing the truss: bars, supports with their reactions, node dots, loads
// and the optional labels, redrawn completely from the model and the view
// state on every paint. Works on any QPainter (the widget or an image).
#include "model/model.h"
#include "view/transform.h"
#include "view/viewstate.h"

#include <QChar>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QRectF>
#include <QString>

class QPainter;
class QPaintDevice;

namespace zd {

// Pixel point with room for arithmetic around a 32-bit position.
struct Punt64 {
    long long x = 0;
    long long y = 0;
};

// Everything the drawing operations share during one paint: the painter,
// the data, the label font and its metrics (set up once per paint).
class Tekenblad {
public:
    Tekenblad(QPainter& p, const Model& m, const ViewState& v, QChar decimalSeparator);

    QPainter& p;
    const Model& m;
    const ViewState& v;

    // The force of the bar is shown: calculated, and known at the step the
    // step window shows (if any).
    bool berekend(int staaf) const { return m.berekend[staaf] && (!bekend_ || (*bekend_)[staaf]); }
    // The step shown, when it belongs to the truss drawn.
    const Stapbeeld* stap() const { return stap_; }

    // fixed(7, 0) with the decimal separator of this paint (lengths).
    QString getal(double value) const;
    // A force, reaction or load in kN: krachtFormat with this separator.
    QString kracht(double kN) const;
    int breedte(const QString& s) const { return fm_.horizontalAdvance(s); }
    int hoogte() const { return fm_.height(); }

    // One-pixel line in the current pen; clipped here when it reaches far
    // outside the picture so that no coordinate handed to Qt is extreme.
    void lijn(Punt64 a, Punt64 b);
    void lijnen(std::initializer_list<Punt64> punten);
    // Text with its top-left corner at (left, top) on a white box of its size.
    void tekst(long long left, long long top, const QString& s, const QColor& kleur);
    // The same with the width already measured.
    void tekst(long long left, long long top, const QString& s, const QColor& kleur, int breedte);
    void pen(const QColor& c);
    // The drawing's size in logical pixels (the widget's, not the image's).
    QSizeF maat() const { return maat_; }
    // The picture grown by a margin, in the painter's coordinates: what lies
    // wholly outside it is not drawn.
    const QRectF& zicht() const { return zicht_; }

private:
    const Stapbeeld* stap_ = nullptr;
    const Table<std::uint8_t>* bekend_ = nullptr;
    QChar sep_;
    QFont font_;
    QFontMetrics fm_;
    QSizeF maat_;
    QRectF zicht_;   // the picture, grown by a margin
};

void PaintBox1Paint(QPainter& p, const Model& m, const ViewState& v, QChar decimalSeparator);

// The colour of a calculated bar with the tension/compression colours on.
QColor trekdrukkleur(double kracht);

// The legend of the tension/compression colours and of the zero-force
// marks, for what the view shows of them; an empty size when it shows
// neither. The drawing puts it in its top-left corner (at kLegendaHoek),
// a sheet for export beside its title block.
QSize legendamaat(const QPaintDevice* d, const ViewState& v);
void tekenlegenda(QPainter& p, const ViewState& v, QPoint linksboven);
constexpr int kLegendaHoek = 8;

// The light grid, when it is shown; lines at whole multiples of its spacing.
void tekenraster(Tekenblad& t);

// Bar labels at the midpoint of the pixel ends a, b.
void plaatsnummer(Tekenblad& t, int staaf, Pixel a, Pixel b);
void plaatskracht(Tekenblad& t, int staaf, Pixel a, Pixel b);
void plaatslengte(Tekenblad& t, int staaf, Pixel a, Pixel b);
void plaatsknoopnummer(Tekenblad& t, int knoop, Pixel p);

// The roller symbol hangs along the line of its reaction, (sin a, cos a) on
// the screen for the roller angle a, so its rolling surface is perpendicular
// to the reaction the program computes: at 30 degrees it rises to the right.
void tekenrol(Tekenblad& t, int knoop);
void tekenscharnier(Tekenblad& t, int knoop);

// A mechanism (when it belongs to the truss drawn): each moving node ringed,
// an arrow along its velocity, and the bars at moving nodes dashed in their
// moved position. The fastest node moves kMechanismeSchuif pixels.
void tekenmechanisme(Tekenblad& t, const Mechanisme& mech);
constexpr int kMechanismeSchuif = 40;

// The zero-force bars the rules find, as a light band under each.
void tekennulstaven(Tekenblad& t);
// A band under the marked bar, when the tension/compression colours leave
// it its own colour.
void tekenmarkering(Tekenblad& t, int staaf);
// A ring around each node of the step shown.
void tekenstapknopen(Tekenblad& t, const Stapbeeld& stap);

// Load arrows at the unrounded node position (X, Y).
void tekenhorizontalelast(Tekenblad& t, double X, double Y, double h);
void tekenverticalelast(Tekenblad& t, double X, double Y, double v);
void tekenresultante(Tekenblad& t, double X, double Y, double h, double v);

// Filled circle (current pen and brush) in the square (X - r, Y - r)..(X + r, Y + r).
void cirkel(Tekenblad& t, Punt64 c, int r);

// Turns p about q by alpha radians, clockwise on the screen (y downward).
// p stays unchanged when the angle is not finite.
void draaipunt(Punt64 q, Punt64& p, double alpha);

// The colours of the drawing.
namespace kleur {
inline const QColor rood{255, 0, 0};
inline const QColor limoen{0, 255, 0};
inline const QColor blauw{0, 0, 255};
inline const QColor zwart{0, 0, 0};
inline const QColor wit{255, 255, 255};
inline const QColor magenta{255, 0, 255};
inline const QColor raster{222, 222, 222};
inline const QColor oranje{255, 128, 0};   // a mechanism
inline const QColor grijs{128, 128, 128};  // a calculated bar without force (tension/compression colours)
inline const QColor nulstaaf{205, 170, 255};   // the band under a zero-force bar found by the rules
inline const QColor stap{0, 139, 139};     // the node and bars of the step shown
inline const QColor markering{255, 225, 0};   // the marked bar's band: in the force diagram, and where blue means tension
} // namespace kleur

// Largest roller angle (radians, exclusive) that still gets its label.
constexpr double kRolLabelGrens = 2.1943951023931954;

} // namespace zd
