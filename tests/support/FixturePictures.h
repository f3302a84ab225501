#pragma once

#include "banpick/PicturePath.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

// A picture set in which every file is a small flat-coloured PNG, a colour of its own for each kind and item,
// so that one pixel of a window tells which file reached it.
namespace fixture {

inline constexpr int kPictureSize = 16;

// Writes the whole set under `runDir`/pic; the catalogue's blank item gets no file.
void writePictureSet(const QString& runDir);

QColor colourOf(bp::ImageKind kind, const QString& item);

// The whole file a picture saved in `format` ("png", "bmp", "jpg") would be; `quality` as QImage::save takes it
// (100 writes a PNG uncompressed).
QByteArray encoded(const QImage& image, const char* format, int quality = -1);

// Replaces one file with a picture of another colour; returns that colour.
QColor repaint(const QString& runDir, bp::ImageKind kind, const QString& item);

} // namespace fixture
