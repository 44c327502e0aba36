#include "app/paintbox.h"

#include <QPainter>
#include <QPaintEvent>

namespace zd {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

QSize PaintBox::beeldmaat() const
{
    // Device pixels: on a high-density screen the picture is as sharp as
    // the screen, not drawn at half size and doubled.
    return (QSizeF(size()) * devicePixelRatioF()).toSize().expandedTo(QSize(1, 1));
}

void PaintBox::renderPicture()
{
    if (picture_.size() != beeldmaat() || picture_.devicePixelRatio() != devicePixelRatioF()) {
        picture_ = QImage(beeldmaat(), QImage::Format_RGB32);
        picture_.setDevicePixelRatio(devicePixelRatioF());
    }
    picture_.fill(Qt::white);
    if (render) {
        QPainter p(&picture_);
        render(p);
    }
    dirty_ = false;
}

void PaintBox::repaintNow()
{
    renderPicture();
    update();
}

void PaintBox::xorRectangle(int x1, int y1, int x2, int y2)
{
    if (dirty_)
        renderPicture();
    QPainter p(&picture_);
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen pen(Qt::white, 1, Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // A closed path from the start corner along the horizontal edge first.
    const QPoint pts[] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    p.drawPolygon(pts, 4);
    update();
}

void PaintBox::paintEvent(QPaintEvent* e)
{
    if (dirty_ || picture_.size() != beeldmaat() || picture_.devicePixelRatio() != devicePixelRatioF())
        renderPicture();
    QPainter p(this);
    const qreal r = picture_.devicePixelRatio();
    const QRectF bron(QPointF(e->rect().topLeft()) * r, QSizeF(e->rect().size()) * r);
    p.drawImage(QRectF(e->rect()), picture_, bron);
}

void PaintBox::resizeEvent(QResizeEvent*)
{
    dirty_ = true;
}

} // namespace zd
