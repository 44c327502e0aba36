#include "ui/vensterwacht.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QVariant>
#include <algorithm>

namespace zd {

namespace {
// Icon, the three buttons and the margins of a common title bar.
constexpr int kTitelbalkExtra = 130;

bool bewaakt(QObject* o)
{
    auto* d = qobject_cast<QDialog*>(o);
    return d && d->isWindow();
}

void opScherm(QWidget& w)
{
    const QScreen* s = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect scherm = s->availableGeometry();
    const QRect frame = w.frameGeometry();
    int x = frame.left(), y = frame.top();
    // The title bar belongs on the screen, and the left end with the icon.
    if (frame.right() > scherm.right())
        x = std::max(scherm.left(), scherm.right() - frame.width() + 1);
    if (x < scherm.left())
        x = scherm.left();
    if (y < scherm.top())
        y = scherm.top();
    if (x != frame.left() || y != frame.top())
        w.move(x, y);
}

// A message box fixes its size as it shows, from its layout and from Qt's
// own idea of a title bar, narrower than a window manager's: a spacer row
// makes the layout as wide as the title needs. (Resizing it while it shows
// can cost it its place over its window.)
void titelruimte(QMessageBox& box)
{
    constexpr const char* kGedaan = "zdTitelruimte";
    auto* rooster = qobject_cast<QGridLayout*>(box.layout());
    if (!rooster || box.property(kGedaan).toBool())
        return;
    box.setProperty(kGedaan, true);
    const QMargins m = rooster->contentsMargins();
    rooster->addItem(new QSpacerItem(titelbreedte(box) - m.left() - m.right(), 0, QSizePolicy::Fixed,
                                     QSizePolicy::Minimum),
                     rooster->rowCount(), 0, 1, rooster->columnCount());
}
} // namespace

int titelbreedte(const QWidget& venster)
{
    QFont f = QApplication::font();
    f.setBold(true);
    return QFontMetrics(f).horizontalAdvance(venster.windowTitle()) + kTitelbalkExtra;
}

Vensterwacht::Vensterwacht(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

Vensterwacht::~Vensterwacht()
{
    qApp->removeEventFilter(this);
}

bool Vensterwacht::eventFilter(QObject* watched, QEvent* e)
{
    if ((e->type() != QEvent::Show && e->type() != QEvent::Move) || !watched->isWidgetType() || !bewaakt(watched))
        return false;
    auto& w = static_cast<QWidget&>(*watched);
    // Watched from its showing until the window manager has framed it;
    // after that the user may put it wherever he likes.
    constexpr const char* kNetGetoond = "zdNetGetoond";
    if (e->type() == QEvent::Show) {
        w.setProperty(kNetGetoond, true);
        if (auto* box = qobject_cast<QMessageBox*>(&w))
            titelruimte(*box);
        if (w.width() < titelbreedte(w))
            w.resize(titelbreedte(w), w.height());
    } else if (!w.property(kNetGetoond).toBool()) {
        return false;
    }
    opScherm(w);
    if (e->type() == QEvent::Move && w.frameGeometry() != w.geometry())
        w.setProperty(kNetGetoond, false);
    return false;
}

} // namespace zd
