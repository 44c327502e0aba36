/*
 * Picks the top-left corner for a secondary window. It starts 16 pixels inside the main window's
 * right edge and 60 below its top. If that spot overlaps the other open window, it tries left of
 * that window, then below it, each 8 pixels away, and takes the first that fits fully on screen.
 * If neither fits, it takes the spot covering the least of the other window. The result is always
 * moved onto the screen.
 */
#include "explain/plaatsing.h"

#include <algorithm>

namespace zd {

QPoint plaatsNaast(QRect hoofd, QSize maat, QRect scherm, std::optional<QRect> ander)
{
    constexpr int kRand = 16, kTussen = 8;
    QPoint plek(hoofd.right() - maat.width() - kRand, hoofd.top() + 60);
    const auto past = [&](QPoint p) { return scherm.contains(QRect(p, maat)); };
    const auto opScherm = [&](QPoint p) {
        // The std::max keeps clamp's upper bound at or above its lower one when the window is
        // larger than the screen; the window then sits at the left or top edge.
        p.setX(std::clamp(p.x(), scherm.left(), std::max(scherm.left(), scherm.right() - maat.width())));
        p.setY(std::clamp(p.y(), scherm.top(), std::max(scherm.top(), scherm.bottom() - maat.height())));
        return p;
    };
    if (ander && QRect(plek, maat).intersects(*ander)) {
        const QPoint links(ander->left() - kTussen - maat.width(), plek.y());
        const QPoint onder(plek.x(), ander->bottom() + kTussen);
        if (past(links)) {
            plek = links;
        } else if (past(onder)) {
            plek = onder;
        } else {
            // Neither fits: where it covers the least of the other window.
            const auto bedekt = [&](QPoint p) {
                const QRect r = QRect(opScherm(p), maat).intersected(*ander);
                // The area is measured after moving the spot onto the screen and is held in long
                // long.
                return r.isEmpty() ? 0LL : static_cast<long long>(r.width()) * r.height();
            };
            // Strict less-than keeps the current spot on a tie, and `plek` may change between the
            // two tests.
            for (const QPoint p : {links, onder})
                if (bedekt(p) < bedekt(plek))
                    plek = p;
        }
    }
    return opScherm(plek);
}

} // namespace zd
