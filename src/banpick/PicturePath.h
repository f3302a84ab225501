#pragma once

#include <QString>

namespace bp {

// The picture directories under the run directory; the name of each is also its directory name.
enum class ImageKind { Map, Sur, SurBan, SurHalf, SurBig, Hun, HunBan, HunHalf, HunBig };
inline constexpr int kImageKindCount = 9;

QString kindDirectory(ImageKind kind);

// The run directory, "/pic/", the kind's directory, "/", the item text taken whole (a blank or empty text
// included) and ".png". Nothing is trimmed, checked or case-folded.
QString picturePath(ImageKind kind, const QString& itemText);

} // namespace bp
