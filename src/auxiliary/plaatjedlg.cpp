/*
 * Implements the tracing window. Tbeeld keeps an off-screen RGB32 image that receives all drawing
 * and that paintEvent copies to the screen; Tplaatjedlg draws on it. Every showing calls
 * FormActivate, which clears the surface, asks for a bitmap, stretches it to the window's outer
 * width and then crosses every placed node. Presses travel from Tbeeld's ingedrukt signal to
 * Image1MouseDown, which hands them to plaatjelinks or plaatjerechts and toggles the crosses of
 * the nodes made or removed.
 */
#include "auxiliary/plaatjedlg.h"

#include "ui/userdialogs.h"
#include "auxiliary/plaatje.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace zd {

Tbeeld::Tbeeld(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Image1"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Tbeeld::wis()
{
    // At least the screen: a maximised window may get its final size only
    // after the picture has been drawn.
    QSize maat = size().expandedTo(QSize(1, 1));
    // Example: a 300 x 200 widget on a 1920 x 1040 available area gets a 1920 x 1040 surface.
    if (const QScreen* s = screen())
        maat = maat.expandedTo(s->availableGeometry().size());
    surface_ = QImage(maat, QImage::Format_RGB32);
    surface_.fill(Qt::white);
    update();
}

void Tbeeld::resizeEvent(QResizeEvent*)
{
    // Growing keeps what was drawn; the surface never shrinks.
    const QSize nieuw = surface_.size().expandedTo(size());
    if (nieuw == surface_.size())
        return;
    // The old contents are copied at (0, 0) onto a white image of the larger size.
    QImage groter(nieuw, QImage::Format_RGB32);
    groter.fill(Qt::white);
    QPainter p(&groter);
    p.drawImage(0, 0, surface_);
    p.end();
    surface_ = groter;
}

void Tbeeld::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // White first, for any part of the widget the surface does not cover.
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, surface_);
}

void Tbeeld::mousePressEvent(QMouseEvent* e)
{
    const QPoint pt = e->position().toPoint();
    // The widget-local position in whole pixels, the same coordinates as on the surface.
    emit ingedrukt(e->button(), pt.x(), pt.y());
}

Tplaatjedlg::Tplaatjedlg(Model& m, ViewState& v, EditState& e, UserDialogs& ui, PlaatjeHooks hooks,
                         QWidget* parent)
    : QDialog(parent), m_(m), v_(v), e_(e), ui_(ui), hooks_(std::move(hooks))
{
    setWindowTitle(QStringLiteral("plaatjedlg"));
    // Starts maximised, which buitenbreedte relies on to take the screen's width.
    setWindowState(Qt::WindowMaximized);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QMenuBar(this);
    layout->setMenuBar(bar);
    image_ = new Tbeeld(this);
    layout->addWidget(image_);

    QMenu* bestand = bar->addMenu(QStringLiteral("Bestand"));
    connect(bestand->addAction(QStringLiteral("Plaatje inlezen")), &QAction::triggered, this,
            &Tplaatjedlg::Plaatjeinlezen1Click);
    bestand->addAction(QStringLiteral("Plaatje opslaan Als..."));
    connect(bestand->addAction(QStringLiteral("Afsluiten")), &QAction::triggered, this,
            &Tplaatjedlg::Afsluiten1Click);
    QMenu* bewerken = bar->addMenu(QStringLiteral("Bewerken"));
    connect(bewerken->addAction(QStringLiteral("Scherper")), &QAction::triggered, this,
            &Tplaatjedlg::scherper1Click);
    bewerken->addAction(QStringLiteral("Knopen zoeken"));

    connect(image_, &Tbeeld::ingedrukt, this, &Tplaatjedlg::Image1MouseDown);
}

void Tplaatjedlg::showEvent(QShowEvent* e)
{
    // The base class runs first, so the window is already visible when the picture question
    // appears.
    QDialog::showEvent(e);
    FormActivate();
}

void Tplaatjedlg::hideEvent(QHideEvent* e)
{
    // The cross cursor goes on close; Plaatjeinlezen1Click sets it again.
    image_->unsetCursor();
    QDialog::hideEvent(e);
}

void Tplaatjedlg::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        Afsluiten1Click();
    else
        QDialog::keyPressEvent(e);
}

void Tplaatjedlg::FormActivate()
{
    Plaatjeinlezen1Click();
}

int Tplaatjedlg::buitenbreedte() const
{
    // Right after showing, a maximised window may not have its final frame.
    if (isMaximized())
        if (const QScreen* s = screen())
            return s->availableGeometry().width();
    return frameGeometry().width();
}

void Tplaatjedlg::Plaatjeinlezen1Click()
{
    // The surface is cleared and the size zeroed before asking, so a cancelled or failed read
    // leaves a blank picture reported as 0 x 0.
    image_->unsetCursor();
    image_->wis();
    pw_ = ph_ = 0;
    // Cancelling skips the picture, but the crosses for the nodes are still drawn below.
    if (auto naam = ui_.openFileName(QStringLiteral("plaatje (*.BMP *.bmp)"), QString())) {
        // Opening a pipe would wait for a writer for ever, and a device has
        // no end: only a regular file is read.
        if (QFileInfo(*naam).exists() && !QFileInfo(*naam).isFile()) {
            ui_.error(QStringLiteral("Het plaatje kan niet worden ingelezen:\n%1\n\n%2")
                          .arg(*naam, QStringLiteral("Dit is geen gewoon bestand (maar bijvoorbeeld een map, een "
                                                     "apparaat of een pijp).")));
            return;
        }
        // A name that does not exist passes the check above and fails here, with the reader's
        // error text.
        QImageReader lezer(*naam);
        const QImage plaatje = lezer.read();
        if (plaatje.isNull()) {
            ui_.error(QStringLiteral("Het plaatje kan niet worden ingelezen:\n%1\n\n%2")
                          .arg(*naam, lezer.errorString()));
            return;
        }
        // The picture gets the outer width and keeps its aspect ratio. Example: an 800 x 600
        // bitmap in a 1920-wide window is drawn 1920 x 1440, clipped to the surface.
        const int W = buitenbreedte();
        pw_ = W;
        ph_ = zd::plaatjehoogte(plaatje.width(), plaatje.height(), W);
        QPainter p(&image_->surface());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(0, 0, pw_, ph_), plaatje);
    }
    image_->setCursor(Qt::CrossCursor);
    // Crosses are drawn over the picture for every node that has a pixel place.
    for (int i = 1; i <= m_.aantalknopen; ++i) {
        int X = 0, Y = 0;
        if (plaatjepixel(m_, v_.tekenhoogte, i, X, Y))
            kruis(X, Y);
    }
    image_->update();
}

void Tplaatjedlg::kruis(int cx, int cy)
{
    QPainter p(&image_->surface());
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // Pen width 0 draws cosmetic one-pixel lines.
    p.setPen(QPen(QColor(0, 255, 255), 0));
    // In floating point: a node near the 32-bit limit would wrap the arms
    // around into a line across the whole picture.
    const double x = cx, y = cy;
    p.drawLine(QLineF(x, y - 12, x, y + 12));
    p.drawLine(QLineF(x - 12, y, x + 12, y));
    p.end();
    image_->update();
}

void Tplaatjedlg::scherper1Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QImage& s = image_->surface();
    const int W = buitenbreedte();
    // Only the strip of rows 0 to 100 is thresholded, across the outer width and clipped to the
    // surface.
    for (int x = 0; x <= W && x < s.width(); ++x)
        for (int y = 0; y <= 100 && y < s.height(); ++y) {
            const QRgb c = s.pixel(x, y);
            // The colour is packed into the layout wordtzwart tests, so every pixel becomes pure
            // black or white.
            const auto bgr = static_cast<std::uint32_t>(qBlue(c)) * 65536u
                             + static_cast<std::uint32_t>(qGreen(c)) * 256u + static_cast<std::uint32_t>(qRed(c));
            s.setPixel(x, y, wordtzwart(bgr) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    QApplication::restoreOverrideCursor();
    update();
    image_->update();
}

void Tplaatjedlg::Afsluiten1Click()
{
    reject();
}

void Tplaatjedlg::Image1MouseDown(Qt::MouseButton button, int X, int Y)
{
    // The main drawing gets the press point before the truss is touched.
    if (hooks_.drukpunt)
        hooks_.drukpunt(X, Y);
    const int H = v_.tekenhoogte;
    if (button == Qt::LeftButton) {
        // plaatjelinks calls the backup hook itself, and only when it really makes a node.
        const PlaatjeKlik k = plaatjelinks(m_, H, X, Y, hooks_.backup);
        if (!k.melding.empty())
            ui_.warning(QString::fromStdString(k.melding));
        // The new node sits exactly at (X, Y) on the picture, since plaatjepixel maps model (X, H
        // - Y) back there.
        if (k.knoop != 0)
            kruis(X, Y);
    } else if (button == Qt::RightButton) {
        // For a right click, the hook runs before the removal pass.
        if (hooks_.backup)
            hooks_.backup();
        const PlaatjeWeg w = plaatjerechts(m_, e_, H, X, Y);
        // Drawing each cross a second time erases it from the surface.
        for (const auto& p : w.verwijderd)
            kruis(p.x, p.y);
        if (!w.melding.empty())
            ui_.warning(QString::fromStdString(w.melding));
    }
}

} // namespace zd
