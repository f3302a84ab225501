/*
 * Converts numbers to and from text. toText prints ints and reals, and toInteger reads the leading
 * signed digits of text and clamps the result to the int range.
 */
#include "platform/Numbers.h"

#include <cmath>
#include <limits>

namespace bp {

QString toText(int value)
{
    return QString::number(value);
}

QString toText(double value)
{
    // Whole values below 1e15 print with no fraction, so 4.0 gives "4". Anything else, including
    // NaN, infinity or 2.5, goes through 17 significant digits.
    if (std::isfinite(value) && std::floor(value) == value && std::fabs(value) < 1e15)
        return QString::number(value, 'f', 0);
    return QString::number(value, 'g', 17);
}

int toInteger(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // After the magnitude passes 2^32, later digits are skipped, so it never overflows.
    // "99999999999" stops at 9999999999 and is clamped to INT_MAX.
    constexpr long long limit = 1LL << 32; // past either end of the range; stop growing there
    long long magnitude = 0;
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        if (magnitude < limit)
            magnitude = magnitude * 10 + (text[i].unicode() - u'0');
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace bp
