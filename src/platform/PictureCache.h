#pragma once

#include "platform/PicturePlacement.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace bp {

// Pictures are known by the content of their file: a 256-bit hash of the bytes, so two different files never
// share a result. For each content the cache keeps its picture size (or that it does not decode) and its fitted
// pictures, one per fit a box asked for; never a whole decode, which is dropped once the boxes that needed it
// have drawn. Files are still read at every load; a picture changed on disk is new content.
// All functions are safe on any thread.

// The bytes of a whole picture file as a box holds them, with what is known of their picture.
class Picture {
public:
    Picture() = default;
    // Decodes only content not seen before; the decode is kept with the picture until released.
    static Picture fromBytes(const QByteArray& bytes);

    // Empty bytes, or bytes that do not decode as a picture.
    bool isNull() const { return !size_.isValid(); }
    QSize size() const { return size_; }
    const QByteArray& bytes() const { return bytes_; }

    // The picture cut and scaled as `fit` says; from the cache when this content was fitted so before.
    QImage fitted(const PictureFit& fit) const;
    // Lets go of the whole decode once the box has its fitted picture.
    void releaseDecode();

private:
    QByteArray bytes_;
    QByteArray key_;
    QSize size_;
    QImage decoded_;
};

// The content key of some bytes; recently seen bytes are recognised by comparison instead of hashing again.
QByteArray contentKey(const QByteArray& bytes);
// The key of recently seen bytes, without hashing; empty for bytes not seen lately.
QByteArray recentContentKey(const QByteArray& bytes);

// What the cache knows of a content: its picture size, an invalid size when it does not decode, or nothing.
enum class Known { Unknown, Picture, NotAPicture };
Known knownSize(const QByteArray& key, QSize* size);
void rememberSize(const QByteArray& key, QSize size);
void rememberNotAPicture(const QByteArray& key);

// A whole decode of this content that a box still holds, so that nothing decodes it a second time meanwhile.
QImage decodeInUse(const QByteArray& key);

bool hasFitted(const QByteArray& key, const PictureFit& fit);
void rememberFitted(const QByteArray& key, const PictureFit& fit, const QImage& image);

// The picture cut and scaled as `fit` says, from a whole decode.
QImage fitPicture(const QImage& whole, const PictureFit& fit);

// For tests and benchmarks: forget everything.
void clearPictureCache();

} // namespace bp
