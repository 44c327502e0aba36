#include "explain/plaatsing.h"

#include <algorithm>

namespace zd {

QPoint plaatsNaast(QRect hoofd, QSize maat, QRect scherm, std::optional<QRect> ander)
{
    constexpr int kRand = 16, kTussen = 8;
    QPoint plek(hoofd.right() - maat.width() - kRand, hoofd.top() + 60);
    const auto past = [&](QPoint p) { return scherm.contains(QRect(p, maat)); };
    if (ander && QRect(plek, maat).intersects(*ander)) {
        const QPoint links(ander->left() - kTussen - maat.width(), plek.y());
        const QPoint onder(plek.x(), ander->bottom() + kTussen);
        if (past(links))
            plek = links;
        else if (past(onder))
            plek = onder;
    }
    plek.setX(std::clamp(plek.x(), scherm.left(), std::max(scherm.left(), scherm.right() - maat.width())));
    plek.setY(std::clamp(plek.y(), scherm.top(), std::max(scherm.top(), scherm.bottom() - maat.height())));
    return plek;
}

} // namespace zd
