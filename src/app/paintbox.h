#pragma once
// The drawing sheet of the main window. It keeps the last rendered picture in
// an image so that the selection rectangle can be XORed over it and removed
// again exactly; every repaint renders the whole truss anew.
#include <QImage>
#include <QWidget>
#include <functional>

class QPainter;

namespace zd {

class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);

    // Draws the whole picture; set by the main window.
    std::function<void(QPainter&)> render;

    // Renders into the backing image now and schedules the widget update.
    void repaintNow();
    // XORs a dotted white rectangle outline over the picture; drawing the
    // same rectangle twice restores the picture.
    void xorRectangle(int x1, int y1, int x2, int y2);
    // The last rendered picture, at the screen's device pixel ratio.
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void renderPicture();
    QSize beeldmaat() const;
    QImage picture_;
    bool dirty_ = true;
};

} // namespace zd
