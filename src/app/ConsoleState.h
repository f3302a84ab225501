#pragma once

#include "banpick/BanSlotFlags.h"
#include "platform/PictureSlot.h"
#include "score/ScoreState.h"

#include <QString>

namespace bp {

// The one record of globals; every other piece of state lives in the controls.
struct ConsoleState {
    PictureSlot overlaySb1, overlaySb2, overlaySb3, overlaySb4, overlaySb5, overlaySb6, overlaySb7;
    PictureSlot overlayHb1, overlayHb2, overlayHb3;
    PictureSlot overlaySp1, overlaySp2, overlaySp3, overlaySp4;
    PictureSlot overlayHp;
    PictureSlot overlayMap;
    PictureSlot overlayLogos, overlayLogoh;
    PictureSlot interludeLogos, interludeLogoh;
    PictureSlot interludeSur1, interludeSur2, interludeSur3, interludeSur4;
    PictureSlot interludeHun;

    ScoreState score;
    BanSlotFlags banSlots;
    QString swapText; // the temporary through which two texts are exchanged
};

} // namespace bp
