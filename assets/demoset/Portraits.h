#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace demoset {

enum class Role { Survivor, Hunter };

// How large the picture is shown, which decides its composition.
enum class Use {
    Preview, // small operator preview: bust and a name band
    Ban, // tiny ban box: the name fills the card over a faint bust
    Half, // overlay pick box
    Big, // interlude portrait
};

// `index` is the item's place in its list, the blank item not counted; it picks the colour and the variant.
QImage characterPortrait(Role role, Use use, QSize size, int index, const QString& name);

QImage mapCard(QSize size, int index, const QString& name);

} // namespace demoset
