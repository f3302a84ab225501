#pragma once

#include <QByteArray>
#include <QImage>

namespace bp {

// A picture may declare at most 25 megapixels and a decode may allocate at most 100 MiB: a 6000x4000 photograph
// shows, a small file declaring a huge picture is refused from its header before anything is allocated.
inline constexpr qint64 kMaxPicturePixels = 25'000'000;

// The first frame of a whole picture file, premultiplied for fast drawing; a null image for empty or
// undecodable bytes and for pictures over the size cap. Safe on any thread.
QImage decodePicture(const QByteArray& bytes);

} // namespace bp
