#pragma once

#include "windows/Layout.h"

#include <QStringList>

namespace bp {

// The items a combo box carries, led by the blank item " " that empties a slot's choice.
QStringList catalogueItems(ListId list);

} // namespace bp
