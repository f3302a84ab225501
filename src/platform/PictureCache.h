#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace bp {

// Decoded pictures kept by the content of their file, and their smooth scalings kept by size. Files are still
// read at every load; only the decoding and scaling of content already seen is skipped, so a picture changed on
// disk decodes anew at its next load. Both caches drop the least recently used pictures past their budget.
QImage cachedDecode(const QByteArray& bytes);
QImage cachedScale(const QImage& image, QSize size);

// For tests and benchmarks: forget everything.
void clearPictureCache();

} // namespace bp
