#include "platform/FitCentred.h"

namespace bp {

FitRect fitCentred(int cw, int ch, int iw, int ih)
{
    // Products and quotients in double precision, then the integer part, as the layouts were measured that way.
    int w = iw;
    int h = ih;
    if (w > cw) {
        w = cw;
        h = static_cast<int>(static_cast<double>(ih) * cw / iw);
    }
    if (h > ch) {
        w = static_cast<int>(static_cast<double>(w) * ch / h);
        h = ch;
    }
    const int x = static_cast<int>((cw - w) / 2.0);
    const int y = static_cast<int>((ch - h) / 2.0);
    return {x, y, w, h};
}

} // namespace bp
