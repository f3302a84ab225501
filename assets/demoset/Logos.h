#pragma once

#include <QImage>
#include <QSize>

namespace demoset {

// Two sample team logos of our own drawing, transparent around their shapes, for trying the logo buttons.
// Both are drawn in proportions of `size`, so any size gives the same picture.
QImage homeLogo(QSize size); // a red shield with a white monogram under a gold star
QImage awayLogo(QSize size); // a blue slanted banner with a white word, twice as wide as high

} // namespace demoset
