#include "platform/PictureCache.h"

#include "platform/PictureDecode.h"

#include <QCache>
#include <QHashFunctions>

namespace bp {

namespace {

// Budgets in KiB: enough for every portrait of a match at demo sizes several times over.
constexpr qsizetype kDecodedBudgetKib = qsizetype{64} * 1024;
constexpr qsizetype kScaledBudgetKib = qsizetype{32} * 1024;

struct ScaleKey {
    qint64 image;
    int width;
    int height;
    bool operator==(const ScaleKey&) const = default;
};

size_t qHash(const ScaleKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.image, key.width, key.height);
}

qsizetype costKib(const QImage& image, qsizetype extraBytes = 0)
{
    return 1 + (image.sizeInBytes() + extraBytes) / 1024;
}

QCache<QByteArray, QImage>& decodedCache()
{
    static QCache<QByteArray, QImage> cache(kDecodedBudgetKib);
    return cache;
}

QCache<ScaleKey, QImage>& scaledCache()
{
    static QCache<ScaleKey, QImage> cache(kScaledBudgetKib);
    return cache;
}

} // namespace

QImage cachedDecode(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    if (const QImage* hit = decodedCache().object(bytes))
        return *hit;
    QImage image = decodePicture(bytes);
    if (!image.isNull())
        decodedCache().insert(bytes, new QImage(image), costKib(image, bytes.size()));
    return image;
}

QImage cachedScale(const QImage& image, QSize size)
{
    if (image.isNull() || size.isEmpty())
        return {};
    if (image.size() == size)
        return image;
    const ScaleKey key{image.cacheKey(), size.width(), size.height()};
    if (const QImage* hit = scaledCache().object(key))
        return *hit;
    QImage scaled = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaledCache().insert(key, new QImage(scaled), costKib(scaled));
    return scaled;
}

void clearPictureCache()
{
    decodedCache().clear();
    scaledCache().clear();
}

} // namespace bp
