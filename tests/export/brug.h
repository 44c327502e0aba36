#pragma once
// A small calculated bridge for the export tests, its view with every label
// on, and readers for the files the exports write.
#include "analysis/analysis.h"
#include "model/fixedformat.h"
#include "model/model.h"
#include "support/truss.h"
#include "view/viewstate.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace zd::test {

// Five nodes, seven bars: hinge at 1, roller at 3, loads on the top nodes.
inline Model brug()
{
    Model m = truss({{100, 100}, {300, 100}, {500, 100}, {200, 250}, {400, 250}},
                    {{1, 2}, {2, 3}, {4, 5}, {1, 4}, {4, 2}, {2, 5}, {5, 3}});
    m.scharnierknoop = 1;
    m.rolknoop = 3;
    m.last[4] = {0.0, 20.0};
    m.last[5] = {15.0, 10.0};
    m.schaal = 100.0;    // shown as 1:250
    uitrekenen(m);
    return m;
}

// The hinge's label on the drawing.
inline QString scharnierlabel(const Model& m)
{
    return QString::fromStdString("Qx=" + krachtFormat(m.scharnierreactiex, '.') + " Qy=" +
                                  krachtFormat(m.scharnierreactiey, '.'));
}

inline ViewState beeld()
{
    ViewState v;
    v.tekenhoogte = 499;
    v.verschuivingx = 40;
    v.toonstaafnummers = v.toonkrachten = v.toonlengten = v.toonknoopnummers = true;
    return v;
}

// The text of a PDF (one page, or all when 0) as pdftotext gives it; empty
// when poppler-utils is not installed.
inline QString pdfTekst(const QString& pad, int pagina = 0)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return {};
    QStringList args{QStringLiteral("-layout")};
    if (pagina > 0)
        args << QStringLiteral("-f") << QString::number(pagina) << QStringLiteral("-l") << QString::number(pagina);
    args << pad << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// "Pages" and "Page size" (in points) from pdfinfo.
struct PdfInfo {
    int paginas = 0;
    double breedte = 0, hoogte = 0;
};
inline PdfInfo pdfInfo(const QString& pad)
{
    PdfInfo info;
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pad});
    p.waitForFinished(30000);
    for (const QString& regel : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList w = regel.simplified().split(QLatin1Char(' '));
        if (regel.startsWith(QLatin1String("Pages:")) && w.size() >= 2)
            info.paginas = w[1].toInt();
        if (regel.startsWith(QLatin1String("Page size:")) && w.size() >= 5) {
            info.breedte = w[2].toDouble();
            info.hoogte = w[4].toDouble();
        }
    }
    return info;
}

inline bool heeftPoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

} // namespace zd::test
