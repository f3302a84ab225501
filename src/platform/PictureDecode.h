#pragma once

#include <QByteArray>
#include <QImage>

namespace bp {

// The first frame of a whole picture file, premultiplied for fast drawing; a null image for empty or
// undecodable bytes.
QImage decodePicture(const QByteArray& bytes);

} // namespace bp
