#pragma once
// Writing the sheet as a file: PNG (the screen's pixels), SVG and PDF (vector
// drawings at the truss's own scale). Files are replaced only once they have
// been written completely, the way a truss file is saved.
#include "export/blad.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

class QIODevice;

namespace zd {

enum class Formaat { Png, Svg, Pdf };

// By the file's extension, in any case; nothing for another extension.
std::optional<Formaat> formaatVan(const QString& pad);

// Writes finished contents the way a truss file is saved (zd::schrijfveilig):
// through a temporary file and a rename, through a symbolic link to the file
// it names, keeping the old file's permissions, never over a read-only file.
// Nothing on success, otherwise the Dutch message naming the file.
std::optional<QString> schrijfbestand(const QString& pad, const QByteArray& inhoud);

// Writes the sheet as its extension says. Nothing on success, otherwise the
// Dutch reason.
std::optional<QString> exporteer(const Blad& blad, const QString& pad);

// The sheet pixel for pixel as the screen draws it; the image says 0.4 mm
// per pixel, so that printed at that size the truss's ratio holds.
QImage alsAfbeelding(const Blad& blad);
// SVG in sheet pixels (the viewBox) on paper of 0.4 mm per pixel; every
// straight stroke is a <line> element and fonts name the family the screen
// used.
QByteArray alsSvg(const Blad& blad, const QString& titel);
// A one-page PDF the size of the sheet at 0.4 mm per pixel.
bool schrijfPdf(const Blad& blad, const QString& titel, QIODevice& uit);

} // namespace zd
