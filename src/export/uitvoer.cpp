#include "export/uitvoer.h"

#include "model/trussfile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zd {

namespace {

// Device units (at the sheet's dpi) per sheet pixel on paper at 0.4 mm per pixel.
double papierfactor(const Blad& b)
{
    return kPapierMmPerPixel / 25.4 * b.dpi();
}

// A font family as the screen resolved it, with a generic fallback, so that
// a viewer without that family still shows a sans-serif letter.
QByteArray svgFamilie(const QByteArray& gevraagd, QHash<QByteArray, QByteArray>& cache)
{
    auto it = cache.find(gevraagd);
    if (it != cache.end())
        return *it;
    QString familie = QFontInfo(QFont(QString::fromUtf8(gevraagd))).family();
    familie.remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
    return *cache.insert(gevraagd, QStringLiteral("'%1', sans-serif").arg(familie).toHtmlEscaped().toUtf8());
}

// QSvgGenerator writes a straight line as a two-point <polyline> and fonts
// under the name they were asked by; this makes those lines <line> elements
// and names the families in use. The generator's output is regular (double
// quotes, escaped values, empty polyline elements), so a scan suffices,
// which keeps a large drawing fast.
QByteArray nettesvg(const QByteArray& svg)
{
    static const QByteArray kPolyline("<polyline "), kPunten(" points=\""), kFamilie("font-family=\"");
    QByteArray lijnen;
    lijnen.reserve(svg.size());
    qsizetype i = 0;
    for (qsizetype j; (j = svg.indexOf(kPolyline, i)) >= 0;) {
        const qsizetype eind = svg.indexOf("/>", j);
        const qsizetype p = svg.indexOf(kPunten, j);
        if (eind < 0)
            break;
        lijnen.append(svg.constData() + i, j - i);
        i = eind + 2;
        const qsizetype pEind = p >= 0 && p < eind ? svg.indexOf('"', p + kPunten.size()) : -1;
        const QList<QByteArray> punten =
            pEind >= 0 ? svg.mid(p + kPunten.size(), pEind - p - kPunten.size()).simplified().split(' ') : QList<QByteArray>();
        const QList<QByteArray> a = punten.value(0).split(','), b = punten.value(1).split(',');
        if (punten.size() != 2 || a.size() != 2 || b.size() != 2) {
            lijnen.append(svg.constData() + j, i - j);
            continue;
        }
        lijnen.append("<line x1=\"" + a[0] + "\" y1=\"" + a[1] + "\" x2=\"" + b[0] + "\" y2=\"" + b[1] + "\" ");
        lijnen.append(svg.constData() + j + kPolyline.size(), p - j - kPolyline.size());
        lijnen.append(svg.constData() + pEind + 1, i - pEind - 1);
    }
    lijnen.append(svg.constData() + i, svg.size() - i);

    QByteArray uit;
    uit.reserve(lijnen.size() + lijnen.size() / 8);
    QHash<QByteArray, QByteArray> families;
    i = 0;
    for (qsizetype j; (j = lijnen.indexOf(kFamilie, i)) >= 0;) {
        const qsizetype begin = j + kFamilie.size();
        const qsizetype eind = lijnen.indexOf('"', begin);
        if (eind < 0)
            break;
        uit.append(lijnen.constData() + i, begin - i);
        uit.append(svgFamilie(lijnen.mid(begin, eind - begin), families));
        i = eind;
    }
    uit.append(lijnen.constData() + i, lijnen.size() - i);
    return uit;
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
    // The generator writes the title as it is given (the drawing's texts it
    // escapes): a file name may hold '&' or '<'.
    svg.setTitle(titel.toHtmlEscaped());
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

std::optional<QString> schrijfbestand(const QString& pad, const QByteArray& inhoud)
{
    const auto* begin = reinterpret_cast<const std::uint8_t*>(inhoud.constData());
    if (auto fout = schrijfveilig(QFile::encodeName(pad).toStdString(), {begin, begin + inhoud.size()}))
        return schrijfFout(pad, QString::fromStdString(*fout));
    return std::nullopt;
}

std::optional<QString> exporteer(const Blad& blad, const QString& pad)
{
    const std::optional<Formaat> formaat = formaatVan(pad);
    if (!formaat)
        return QStringLiteral("Kies als bestandstype PNG, SVG of PDF (de naam eindigt op .png, .svg of .pdf).");
    const QString titel = QStringLiteral("ZAVADIDAR - ") + blad.titel().bestand;
    QByteArray inhoud;
    QBuffer buffer(&inhoud);
    buffer.open(QIODevice::WriteOnly);
    bool goed = true;
    switch (*formaat) {
    case Formaat::Png:
        goed = alsAfbeelding(blad).save(&buffer, "PNG");
        break;
    case Formaat::Svg:
        inhoud = alsSvg(blad, titel);
        break;
    case Formaat::Pdf:
        goed = schrijfPdf(blad, titel, buffer);
        break;
    }
    buffer.close();
    if (!goed)
        return schrijfFout(pad, QStringLiteral("De tekening kan niet worden omgezet naar dit bestandstype."));
    return schrijfbestand(pad, inhoud);
}

} // namespace zd
