#include "platform/PictureDecode.h"

#include <QBuffer>
#include <QImageReader>
#include <QSemaphore>

#include <algorithm>
#include <mutex>

namespace bp {

namespace {

// What one decode may allocate: the largest picture accepted, at four bytes a pixel, and no more.
constexpr int kAllocationLimitMib = 100;

void limitAllocations()
{
    static std::once_flag once;
    std::call_once(once, [] { QImageReader::setAllocationLimit(kAllocationLimitMib); });
}

// Decodes running side by side hold at most the largest picture's worth of pixels between them, counted in
// megapixels; a picture that cannot tell its size counts as the largest.
constexpr int kMegapixelsAtOnce = static_cast<int>(kMaxPicturePixels / 1'000'000);

QSemaphore& megapixelsFree()
{
    static QSemaphore free(kMegapixelsAtOnce);
    return free;
}

int megapixelsOf(QSize declared)
{
    if (!declared.isValid())
        return kMegapixelsAtOnce;
    const qint64 pixels = qint64 { declared.width() } * declared.height();
    return static_cast<int>(std::clamp<qint64>((pixels + 999'999) / 1'000'000, 1, kMegapixelsAtOnce));
}

} // namespace

QImage decodePicture(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    limitAllocations();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    // A format that cannot tell its size up front is held by the allocation limit alone.
    const QSize declared = reader.size();
    if (declared.isValid() && qint64 { declared.width() } * declared.height() > kMaxPicturePixels)
        return {};
    const QSemaphoreReleaser held(megapixelsFree(), [&] {
        const int megapixels = megapixelsOf(declared);
        megapixelsFree().acquire(megapixels);
        return megapixels;
    }());
    QImage image = reader.read();
    if (image.isNull() || qint64 { image.width() } * image.height() > kMaxPicturePixels)
        return {};
    // In place where the depth allows, so a large picture is not held twice.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

} // namespace bp
