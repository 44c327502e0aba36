#pragma once
// The drawing as a sheet for export and print: the whole truss exactly as the
// screen draws it (zoom, labels, supports, loads, colours; the grid left
// out), cut to its own size, with a title block below it. One sheet serves every output: PNG, SVG,
// PDF, the report and the printer, all through the screen's renderer.
#include "model/model.h"
#include "view/viewstate.h"

#include <QChar>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

class QPainter;

namespace zd {

struct Titelgegevens {
    QString bestand;   // the truss file's name, without its folder
    QString datum;     // as printed, e.g. "13-12-2025"
};

// Paper millimetres per pixel at the truss's own scale: the ratio "1:N" the
// program shows (N = schaal x 2.5) holds on paper at zoom 1.
constexpr double kPapierMmPerPixel = 0.4;

class Blad {
public:
    // Nothing when the drawing at the present zoom is larger than kMaxPixels
    // either way (or lies beyond the pixel range): zooming out helps then.
    static std::optional<Blad> maak(const Model& m, const ViewState& v, QChar decimaalteken, Titelgegevens titel);
    static constexpr int kMaxPixels = 12000;

    QSize maat() const { return maat_; }            // the sheet, in screen pixels
    QRect tekening() const { return tekening_; }    // the drawing's part of the sheet
    QRect titelblok() const { return titelblok_; }
    // The legend of the tension/compression colours and zero-force marks,
    // left of the title block; empty when the drawing shows neither.
    QRect legenda() const { return legenda_; }
    // The view that draws the truss onto the sheet: the screen's, shifted.
    const ViewState& view() const { return view_; }
    const Model& model() const { return m_; }
    const Titelgegevens& titel() const { return titel_; }
    // Dots per inch the screen's texts are measured at; a vector output
    // paints at this resolution so that labels keep their size.
    int dpi() const { return dpi_; }

    // The sheet with its top-left corner at the painter's origin, in sheet
    // pixels. `verkleining` is the paper size relative to the truss's own
    // scale (1: 0.4 mm per pixel); the title block states the ratio that
    // results.
    void teken(QPainter& p, double verkleining = 1.0) const;
    // "1:250" for the given reduction.
    QString schaaltekst(double verkleining) const;

private:
    Blad() = default;
    void tekenTitelblok(QPainter& p, double verkleining) const;

    Model m_;
    ViewState view_;
    QChar sep_;
    Titelgegevens titel_;
    QSize maat_;
    QRect tekening_;
    QRect titelblok_;
    QRect legenda_;
    int dpi_ = 96;
    int labelBreedte_ = 0;   // title block: width of the label column
    int kopHoogte_ = 0;      // height of its "ZAVADIDAR" row
    int regelHoogte_ = 0;    // height of each further row
};

} // namespace zd
