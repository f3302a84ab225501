/*
 * Entry points that each return one generated picture as a QImage.
 */
#pragma once

#include <QImage>

namespace artgen {

QImage overlayBackground();
QImage interludeBackground();
QImage nameboardBackground();
QImage noBanMark();
QImage backstageIcon();

} // namespace artgen
