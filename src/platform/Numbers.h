#pragma once

#include <QString>

namespace bp {

// Plain decimal, a minus sign when negative, no leading zeros or blanks.
QString toText(int value);
// A whole-valued real prints like an integer, with no fraction, so that toInteger reads it back.
QString toText(double value);

// Leading blanks, an optional sign, then digits up to the first other character; no digits give 0. Values beyond
// the 32-bit range are clamped to it.
int toInteger(const QString& text);

} // namespace bp
