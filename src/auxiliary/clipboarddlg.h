#pragma once
// Shows the picture on the system clipboard, read again at every repaint, so
// that an earlier screen capture can be compared with the drawing. Modeless
// (show()), stays on top.
#include <QDialog>

class QPainter;

namespace zd {

class Tclipboarddlg : public QDialog {
    Q_OBJECT
public:
    explicit Tclipboarddlg(QWidget* parent = nullptr);

    // The clipboard image unscaled at (0, 0); nothing without an image.
    void PaintBox1Paint(QPainter& p);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace zd
