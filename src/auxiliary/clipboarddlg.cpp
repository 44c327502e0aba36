/*
 * Shows the current clipboard image in a modeless window that stays on top, drawn at the top-left
 * corner. The image is fetched again on every paint, so a repaint shows the latest capture. Escape
 * closes the window.
 */
#include "auxiliary/clipboarddlg.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>

namespace zd {

Tclipboarddlg::Tclipboarddlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Beeld van het Clipboard"));
    setModal(false);
    resize(640, 480);
}

void Tclipboarddlg::PaintBox1Paint(QPainter& p)
{
    QImage kopie = QGuiApplication::clipboard()->image();
    // An empty clipboard or one without an image leaves the window blank.
    if (kopie.isNull())
        return;
    // A screen capture is in device pixels; on a high-density screen it
    // would otherwise be drawn enlarged.
    if (p.device())
        kopie.setDevicePixelRatio(p.device()->devicePixelRatioF());
    p.drawImage(0, 0, kopie);
}

void Tclipboarddlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintBox1Paint(p);
}

void Tclipboarddlg::keyPressEvent(QKeyEvent* e)
{
    // Escape closes the window; every other key goes to the default dialog handling.
    if (e->key() == Qt::Key_Escape)
        close();
    else
        QDialog::keyPressEvent(e);
}

} // namespace zd
