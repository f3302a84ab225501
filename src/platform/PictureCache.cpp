/*
 * Keeps process-wide, behind one mutex, what has been learned about picture contents. That is: the
 * keys of recently seen bytes, each content's size or its failure to decode, fitted images per
 * content and fit, and up to four shared whole decodes. Picture::fromBytes keys the bytes and
 * reuses a known size and shared decode, decoding only unknown content. Picture::fitted serves a
 * cached fit or builds one from a decode. A shared decode is dropped by sweepDecodes once its list
 * entry is the only holder left.
 */
#include "platform/PictureCache.h"

#include "platform/PictureDecode.h"

#include <QCache>
#include <QCryptographicHash>
#include <QHashFunctions>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>
#include <deque>

namespace bp {

namespace {

// Fitted pictures are at most box-sized: this holds every picture of a whole match at the demo sizes.
constexpr qsizetype kFittedBudgetKib = qsizetype { 32 } * 1024;
// Counted in entries, because rememberSize inserts each size with QCache's default cost of 1.
constexpr int kKnownSizes = 4096;
// The files of the last few actions, recognised by comparing their bytes, which costs far less than hashing:
// a step finds the key its prefetch computed, and a swap or a reload hashes nothing. Mostly the very bytes the
// boxes hold, so they cost little memory of their own.
constexpr std::size_t kRecentKeys = 16;
constexpr qsizetype kRecentKeyBytes = qsizetype { 32 } * 1024 * 1024;
// Whole decodes shared by the boxes of one action until they have all drawn.
constexpr std::size_t kRecentDecodes = 4;

// Fitted images are keyed by content plus the exact source rectangle and target size, so different
// cuts of one file get separate entries.
struct FitKey {
    QByteArray content;
    QRect source;
    QSize size;
    bool operator==(const FitKey&) const = default;
};

size_t qHash(const FitKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.content, key.source.x(), key.source.y(), key.source.width(), key.source.height(),
        key.size.width(), key.size.height());
}

struct RecentKey {
    QByteArray bytes;
    QByteArray key;
};

struct RecentDecode {
    QByteArray key;
    QImage image;
};

struct Store {
    QMutex mutex;
    QCache<QByteArray, QSize> sizes { kKnownSizes };
    QCache<FitKey, QImage> fitted { kFittedBudgetKib };
    std::deque<RecentKey> recentKeys;
    qsizetype recentKeyBytes = 0;
    std::deque<RecentDecode> recentDecodes;
};

Store& store()
{
    static Store s;
    return s;
}

// Equal data pointers mean shared copies of one buffer, and then the byte comparison is skipped.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    return a.size() == b.size()
        && (a.constData() == b.constData() || std::memcmp(a.constData(), b.constData(), a.size()) == 0);
}

void rememberDecode(const QByteArray& key, const QImage& image)
{
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    // Newest entries go first. Past four entries the oldest is dropped, even if a box still holds
    // it.
    s.recentDecodes.push_front({ key, image });
    if (s.recentDecodes.size() > kRecentDecodes)
        s.recentDecodes.pop_back();
}

// A whole decode that no box holds any more has served its action.
void sweepDecodes()
{
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    // isDetached is true when this entry holds the only reference to the image data, so no Picture
    // or caller copy remains.
    std::erase_if(s.recentDecodes, [](const RecentDecode& r) { return r.image.isDetached(); });
}

} // namespace

QByteArray recentContentKey(const QByteArray& bytes)
{
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    const auto hit = std::find_if(
        s.recentKeys.begin(), s.recentKeys.end(), [&](const RecentKey& r) { return sameBytes(r.bytes, bytes); });
    if (hit == s.recentKeys.end())
        return {};
    // Keep the caller's copy, which a box is about to hold, and let the earlier one go; the last used stays.
    QByteArray key = hit->key;
    s.recentKeys.erase(hit);
    s.recentKeys.push_front({ bytes, key });
    return key;
}

QByteArray contentKey(const QByteArray& bytes)
{
    if (QByteArray known = recentContentKey(bytes); !known.isEmpty())
        return known;
    // A miss costs a full BLAKE2b-256 pass over the bytes and yields a 32-byte key, whatever the
    // file size.
    QByteArray key = QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256);
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    // A file over 32 MiB is hashed but not remembered, because it alone would exceed the byte
    // budget.
    if (bytes.size() <= kRecentKeyBytes) {
        s.recentKeys.push_front({ bytes, key });
        s.recentKeyBytes += bytes.size();
        // Evicts from the back until both limits hold. For example, a 20 MiB file added to 15 MiB
        // already remembered pushes out old entries until the total is at most 32 MiB.
        while (s.recentKeys.size() > kRecentKeys || s.recentKeyBytes > kRecentKeyBytes) {
            s.recentKeyBytes -= s.recentKeys.back().bytes.size();
            s.recentKeys.pop_back();
        }
    }
    return key;
}

QImage decodeInUse(const QByteArray& key)
{
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    for (const RecentDecode& r : s.recentDecodes) {
        if (r.key == key)
            return r.image;
    }
    return {};
}

Known knownSize(const QByteArray& key, QSize* size)
{
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    const QSize* hit = s.sizes.object(key);
    if (!hit)
        return Known::Unknown;
    if (size)
        *size = *hit;
    // An invalid QSize is the stored marker for content that failed to decode.
    return hit->isValid() ? Known::Picture : Known::NotAPicture;
}

void rememberSize(const QByteArray& key, QSize size)
{
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    s.sizes.insert(key, new QSize(size));
}

void rememberNotAPicture(const QByteArray& key)
{
    rememberSize(key, QSize());
}

bool hasFitted(const QByteArray& key, const PictureFit& fit)
{
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    return s.fitted.object(FitKey { key, fit.source, fit.size }) != nullptr;
}

void rememberFitted(const QByteArray& key, const PictureFit& fit, const QImage& image)
{
    if (image.isNull())
        return;
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    // The cost is in KiB plus one. A 400x300 ARGB32 image is 480000 bytes and costs 469 of the
    // 32768 budget. QCache refuses an image costing more than the whole budget.
    s.fitted.insert(FitKey { key, fit.source, fit.size }, new QImage(image), 1 + image.sizeInBytes() / 1024);
}

QImage fitPicture(const QImage& whole, const PictureFit& fit)
{
    if (whole.isNull() || fit.isEmpty())
        return {};
    // Copies only when a cut is needed, and returns the cut unscaled when it already has the
    // target size.
    const QImage part = fit.source == whole.rect() ? whole : whole.copy(fit.source);
    if (part.size() == fit.size)
        return part;
    return part.scaled(fit.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

Picture Picture::fromBytes(const QByteArray& bytes)
{
    Picture picture;
    if (bytes.isEmpty())
        return picture;
    picture.bytes_ = bytes;
    picture.key_ = contentKey(bytes);
    sweepDecodes();
    QSize size;
    switch (knownSize(picture.key_, &size)) {
    case Known::NotAPicture:
        return picture;
    case Known::Picture:
        picture.size_ = size;
        // May be null when no box holds a decode of this content. In that case fitted finds the
        // fit cached or decodes again.
        picture.decoded_ = decodeInUse(picture.key_);
        return picture;
    case Known::Unknown:
        break;
    }
    QImage whole = decodePicture(bytes);
    if (whole.isNull()) {
        rememberNotAPicture(picture.key_);
        return picture;
    }
    rememberSize(picture.key_, whole.size());
    rememberDecode(picture.key_, whole);
    picture.size_ = whole.size();
    picture.decoded_ = std::move(whole);
    return picture;
}

QImage Picture::fitted(const PictureFit& fit) const
{
    if (isNull() || fit.isEmpty())
        return {};
    {
        Store& s = store();
        QMutexLocker lock(&s.mutex);
        if (const QImage* hit = s.fitted.object(FitKey { key_, fit.source, fit.size }))
            return *hit;
    }
    QImage whole = decoded_.isNull() ? decodeInUse(key_) : decoded_;
    if (whole.isNull()) {
        whole = decodePicture(bytes_);
        if (whole.isNull())
            return {};
        rememberDecode(key_, whole);
    }
    QImage image = fitPicture(whole, fit);
    rememberFitted(key_, fit, image);
    return image;
}

void Picture::releaseDecode()
{
    if (decoded_.isNull())
        return;
    decoded_ = QImage();
    // If this picture held the last outside reference, the shared entry is now detached and the
    // sweep drops it.
    sweepDecodes();
}

void clearPictureCache()
{
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    s.sizes.clear();
    s.fitted.clear();
    s.recentKeys.clear();
    s.recentKeyBytes = 0;
    s.recentDecodes.clear();
}

} // namespace bp
