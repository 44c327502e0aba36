#include "export/uitvoer.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontInfo>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>

namespace zd {

namespace {

// Device units (at the sheet's dpi) per sheet pixel on paper at 0.4 mm per pixel.
double papierfactor(const Blad& b)
{
    return kPapierMmPerPixel / 25.4 * b.dpi();
}

// A font family as the screen resolved it, with a generic fallback, so that
// a viewer without that family still shows a sans-serif letter.
QString svgFamilie(const QString& gevraagd, QHash<QString, QString>& cache)
{
    auto it = cache.find(gevraagd);
    if (it != cache.end())
        return *it;
    const QString familie = QFontInfo(QFont(gevraagd)).family();
    return *cache.insert(gevraagd, QStringLiteral("'%1', sans-serif").arg(familie));
}

// QSvgGenerator writes a straight line as a two-point <polyline> and fonts
// under the name they were asked by; this makes the lines <line> elements
// and names the families in use. Everything else is copied unchanged.
QByteArray nettesvg(const QByteArray& svg)
{
    QXmlStreamReader r(svg);
    QByteArray uit;
    QXmlStreamWriter w(&uit);
    QHash<QString, QString> families;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement()) {
            if (!r.hasError())
                w.writeCurrentToken(r);
            continue;
        }
        QXmlStreamAttributes attrs = r.attributes();
        QString naam = r.qualifiedName().toString();
        QXmlStreamAttributes nieuw;
        if (naam == QLatin1String("polyline")) {
            const QStringList punten = attrs.value(QLatin1String("points")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const QStringList a = punten.value(0).split(QLatin1Char(','));
            const QStringList b = punten.value(1).split(QLatin1Char(','));
            if (punten.size() == 2 && a.size() == 2 && b.size() == 2) {
                naam = QStringLiteral("line");
                nieuw.append(QStringLiteral("x1"), a[0]);
                nieuw.append(QStringLiteral("y1"), a[1]);
                nieuw.append(QStringLiteral("x2"), b[0]);
                nieuw.append(QStringLiteral("y2"), b[1]);
            }
        }
        w.writeStartElement(naam);
        for (const QXmlStreamNamespaceDeclaration& d : r.namespaceDeclarations())
            w.writeAttribute(d.prefix().isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + d.prefix().toString(),
                             d.namespaceUri().toString());
        for (const QXmlStreamAttribute& a : attrs) {
            const QString an = a.qualifiedName().toString();
            if (naam == QLatin1String("line") && an == QLatin1String("points"))
                continue;
            if (an == QLatin1String("font-family"))
                nieuw.append(an, svgFamilie(a.value().toString(), families));
            else
                nieuw.append(an, a.value().toString());
        }
        w.writeAttributes(nieuw);
    }
    // A generator's output that does not parse is kept as it came.
    return r.hasError() ? svg : uit;
}

std::optional<QString> schrijfFout(const QString& pad, const QString& reden)
{
    return QStringLiteral("Het bestand \"%1\" kan niet worden geschreven.\n%2").arg(pad, reden);
}

} // namespace

std::optional<Formaat> formaatVan(const QString& pad)
{
    const QString ext = QFileInfo(pad).suffix().toLower();
    if (ext == QLatin1String("png"))
        return Formaat::Png;
    if (ext == QLatin1String("svg"))
        return Formaat::Svg;
    if (ext == QLatin1String("pdf"))
        return Formaat::Pdf;
    return std::nullopt;
}

QImage alsAfbeelding(const Blad& blad)
{
    QImage beeld(blad.maat(), QImage::Format_RGB32);
    beeld.fill(Qt::white);
    {
        QPainter p(&beeld);
        blad.teken(p);
    }
    // Only now: the resolution decides the size of the labels while painting.
    const int puntenPerMeter = static_cast<int>(std::lround(1000.0 / kPapierMmPerPixel));
    beeld.setDotsPerMeterX(puntenPerMeter);
    beeld.setDotsPerMeterY(puntenPerMeter);
    return beeld;
}

QByteArray alsSvg(const Blad& blad, const QString& titel)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(blad.dpi());
    // The size sets the paper (0.4 mm per pixel), the viewBox keeps the
    // coordinates in sheet pixels.
    const double k = papierfactor(blad);
    svg.setSize(QSize(static_cast<int>(std::ceil(blad.maat().width() * k)),
                      static_cast<int>(std::ceil(blad.maat().height() * k))));
    svg.setViewBox(QRect(QPoint(0, 0), blad.maat()));
    svg.setTitle(titel);
    svg.setDescription(QStringLiteral("Getekend met ZAVADIDAR"));
    {
        QPainter p(&svg);
        blad.teken(p);
    }
    return nettesvg(buffer.data());
}

bool schrijfPdf(const Blad& blad, const QString& titel, QIODevice& uit)
{
    QPdfWriter pdf(&uit);
    pdf.setResolution(blad.dpi());
    pdf.setTitle(titel);
    pdf.setCreator(QStringLiteral("ZAVADIDAR"));
    // A page size is given upright; the orientation turns it.
    const QSizeF mm = QSizeF(blad.maat()) * kPapierMmPerPixel;
    const QSizeF staand(std::min(mm.width(), mm.height()), std::max(mm.width(), mm.height()));
    pdf.setPageLayout(QPageLayout(QPageSize(staand, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                                  mm.width() > mm.height() ? QPageLayout::Landscape : QPageLayout::Portrait,
                                  QMarginsF(0, 0, 0, 0)));
    QPainter p;
    if (!p.begin(&pdf))
        return false;
    const double k = papierfactor(blad);
    p.scale(k, k);
    blad.teken(p);
    return p.end();
}

std::optional<QString> exporteer(const Blad& blad, const QString& pad)
{
    const std::optional<Formaat> formaat = formaatVan(pad);
    if (!formaat)
        return QStringLiteral("Kies als bestandstype PNG, SVG of PDF (de naam eindigt op .png, .svg of .pdf).");
    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly))
        return schrijfFout(pad, bestand.errorString());
    const QString titel = QStringLiteral("ZAVADIDAR - ") + blad.titel().bestand;
    bool goed = true;
    switch (*formaat) {
    case Formaat::Png:
        goed = alsAfbeelding(blad).save(&bestand, "PNG");
        break;
    case Formaat::Svg:
        goed = bestand.write(alsSvg(blad, titel)) >= 0;
        break;
    case Formaat::Pdf:
        goed = schrijfPdf(blad, titel, bestand);
        break;
    }
    if (!goed) {
        bestand.cancelWriting();
        return schrijfFout(pad, bestand.errorString());
    }
    if (!bestand.commit())
        return schrijfFout(pad, bestand.errorString());
    return std::nullopt;
}

} // namespace zd
