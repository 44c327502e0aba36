#pragma once
// Where the step window and the force diagram window first appear: at the
// right of the main window, and not on top of the other one when it is
// already open.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace zd {

// The top-left corner for a window of size `maat` beside the drawing of the
// main window `hoofd`, on the screen `scherm`. With `ander` (the other
// window, open) it goes to the left of that one, or else below it, where
// the screen has room; it always stays on the screen.
QPoint plaatsNaast(QRect hoofd, QSize maat, QRect scherm, std::optional<QRect> ander);

} // namespace zd
