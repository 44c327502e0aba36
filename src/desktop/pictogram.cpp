#include "desktop/pictogram.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace zd {

QIcon programmaPictogram()
{
    // Drawn here rather than through Qt's SVG icon plug-in, which a system
    // need not have installed.
    QSvgRenderer svg(QStringLiteral(":/zavadidar/zavadidar.svg"));
    QIcon icon;
    if (!svg.isValid())
        return icon;
    for (int maat : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage beeld(maat, maat, QImage::Format_ARGB32_Premultiplied);
        beeld.fill(Qt::transparent);
        QPainter p(&beeld);
        svg.render(&p);
        p.end();
        icon.addPixmap(QPixmap::fromImage(beeld));
    }
    return icon;
}

} // namespace zd
