#pragma once

namespace bp {

struct FitRect {
    int x, y, width, height;
    bool operator==(const FitRect&) const = default;
};

// Where an iw x ih image goes in a cw x ch box: never enlarged, aspect kept up to truncation, centred, with an
// odd leftover pixel on the right or at the bottom.
FitRect fitCentred(int cw, int ch, int iw, int ih);

} // namespace bp
