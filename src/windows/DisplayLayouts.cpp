// The controls of the five windows the broadcast captures. Places are client pixels; the broadcast
// graphics sit exactly on these regions of the background pictures, so nothing here is approximate.

#include "windows/LayoutTables.h"

namespace bp::layouts {
namespace {

using enum Kind;
using enum FontId;
using enum Align;
using enum Shown;

// The no-ban mark is opaque with a green field that the broadcast keys out, so it is stretched over its disc.
constexpr Extra kNoBanMark { .fit = Fit::Stretch, .picture = Builtin::NoBanMark };
// This is separate from the kCentred in ConsoleLayouts.cpp. Each sits in its own unnamed
// namespace, so the same name does not clash between the two files. Only the two card logos use
// it, each 210x210.
constexpr Extra kCentred { .fit = Fit::Centre };

// clang-format off

// Rows run back to front: every no-ban mark must end up in front of its ban box.
constexpr ControlRow kOverlay[] = {
    // name       kind              left  top  width height text        font colour         align   shown
    {"sp1",       BoundPicture,        1, 577, 140, 144, nullptr,    Gui, kWindowColour, Left,   No},
    {"hb1",       BoundPicture,       14, 527,  36,  36, nullptr,    Gui, kWindowColour, Left,   No},
    {"hb2",       BoundPicture,       67, 527,  36,  36, nullptr,    Gui, kWindowColour, Left,   No},
    {"sb1",       BoundPicture,     1388, 525,  41,  41, nullptr,    Gui, kWindowColour, Left,   No},
    {"sb2",       BoundPicture,     1334, 525,  41,  41, nullptr,    Gui, kWindowColour, Left,   No},
    {"sb3",       BoundPicture,     1279, 525,  41,  41, nullptr,    Gui, kWindowColour, Left,   No},
    {"sb4",       BoundPicture,     1227, 525,  41,  41, nullptr,    Gui, kWindowColour, Left,   No},
    {"sb5",       BoundPicture,     1172, 525,  41,  41, nullptr,    Gui, kWindowColour, Left,   No},
    {"sp2",       BoundPicture,      145, 577, 140, 144, nullptr,    Gui, kWindowColour, Left,   No},
    {"sp3",       BoundPicture,      289, 577, 140, 144, nullptr,    Gui, kWindowColour, Left,   No},
    {"sp4",       BoundPicture,      433, 577, 140, 144, nullptr,    Gui, kWindowColour, Left,   No},
    {"hp",        BoundPicture,     1002, 585, 297, 179, nullptr,    Gui, kWindowColour, Left,   No},
    {"map",       BoundPicture,      575, 691, 291, 121, nullptr,    Gui, kWindowColour, Left,   No},
    {"sn1",       TransparentLabel,    2, 767, 132,  40, nullptr,    F6,  kWhite,        Left,   Yes},
    {"sn2",       TransparentLabel,  146, 767, 132,  40, nullptr,    F6,  kWhite,        Left,   Yes},
    {"sn3",       TransparentLabel,  293, 767, 132,  40, nullptr,    F6,  kWhite,        Left,   Yes},
    {"sn4",       TransparentLabel,  438, 767, 132,  40, nullptr,    F6,  kWhite,        Left,   Yes},
    {"hn",        TransparentLabel,  976, 768, 360,  40, nullptr,    F7,  kWhite,        Centre, Yes},
    {"logos",     BoundPicture,       45,   1,  80,  80, nullptr,    Gui, kWindowColour, Left,   No},
    {"logoh",     BoundPicture,     1328,   1,  80,  80, nullptr,    Gui, kWindowColour, Left,   No},
    {"sur",       TransparentLabel,  288,   3, 296,  48, nullptr,    F1,  kWhite,        Centre, Yes},
    {"hun",       TransparentLabel,  864,   3, 296,  48, nullptr,    F1,  kWhite,        Centre, Yes},
    {"wlds",      TransparentLabel,  368,  45, 152,  32, "W0 D0 L0", F3,  kWhite,        Centre, Yes},
    {"wldh",      TransparentLabel,  928,  46, 152,  32, "W0 D0 L0", F3,  kWhite,        Centre, Yes},
    {"sx",        TransparentLabel,  600,   7,  48,  64, "0",        F2,  kWhite,        Left,   Yes},
    {"hx",        TransparentLabel,  805,   6,  48,  64, "0",        F2,  kWhite,        Left,   Yes},
    {"hb3",       BoundPicture,      119, 527,  36,  36, nullptr,    Gui, kWindowColour, Left,   No},
    {"sb6",       BoundPicture,     1116, 525,  41,  41, nullptr,    Gui, kWindowColour, Left,   No},
    {"sb7",       BoundPicture,     1061, 525,  41,  41, nullptr,    Gui, kWindowColour, Left,   No},
    {"cd",        TransparentLabel,  576, 572, 288,  64, "60",       F8,  kBlack,        Centre, No},
    {"snt1",      TransparentLabel,    4, 729, 132,  40, nullptr,    F4,  kWhite,        Left,   Yes},
    {"snt2",      TransparentLabel,  147, 729, 132,  40, nullptr,    F4,  kWhite,        Left,   Yes},
    {"snt3",      TransparentLabel,  293, 729, 132,  40, nullptr,    F5,  kWhite,        Left,   Yes},
    {"snt4",      TransparentLabel,  437, 729, 132,  40, nullptr,    F4,  kWhite,        Left,   Yes},
    {"nobans7",   PlainPicture,     1057, 521,  50,  50, nullptr,    Gui, kWindowColour, Left,   No, nullptr, kNoBanMark},
    {"nobans1",   PlainPicture,     1384, 520,  50,  50, nullptr,    Gui, kWindowColour, Left,   No, nullptr, kNoBanMark},
    {"nobans2",   PlainPicture,     1328, 520,  50,  50, nullptr,    Gui, kWindowColour, Left,   No, nullptr, kNoBanMark},
    {"nobans3",   PlainPicture,     1274, 520,  50,  50, nullptr,    Gui, kWindowColour, Left,   No, nullptr, kNoBanMark},
    {"nobans4",   PlainPicture,     1221, 520,  50,  50, nullptr,    Gui, kWindowColour, Left,   No, nullptr, kNoBanMark},
    {"nobans5",   PlainPicture,     1167, 520,  50,  50, nullptr,    Gui, kWindowColour, Left,   No, nullptr, kNoBanMark},
    {"nobans6",   PlainPicture,     1111, 520,  50,  50, nullptr,    Gui, kWindowColour, Left,   No, nullptr, kNoBanMark},
    {"nobanh1",   PlainPicture,        7, 520,  50,  50, nullptr,    Gui, kWindowColour, Left,   No, nullptr, kNoBanMark},
    {"nobanh2",   PlainPicture,       60, 520,  50,  50, nullptr,    Gui, kWindowColour, Left,   No, nullptr, kNoBanMark},
    {"nobanh3",   PlainPicture,      112, 520,  50,  50, nullptr,    Gui, kWindowColour, Left,   No, nullptr, kNoBanMark},
};

// Rows run back to front; start-up re-stacks the five portraits afterwards.
constexpr ControlRow kInterlude[] = {
    // name       kind              left  top  width height text        font colour         align   shown
    {"logos",     BoundPicture,       40, 728,  82,  82, nullptr,    Gui, kWindowColour, Left,   No},
    {"logoh",     BoundPicture,     1288, 728,  82,  82, nullptr,    Gui, kWindowColour, Left,   No},
    {"ts",        TransparentLabel,  240, 728, 344,  80, nullptr,    F9,  kWhite,        Centre, Yes},
    {"th",        TransparentLabel,  872, 728, 344,  80, nullptr,    F9,  kWhite,        Centre, Yes},
    {"hun",       BoundPicture,      528,   0, 416, 560, nullptr,    Gui, kWindowColour, Left,   No},
    {"sur1",      BoundPicture,       24, 240, 344, 456, nullptr,    Gui, kWindowColour, Left,   No},
    {"sur2",      BoundPicture,      304, 160, 344, 456, nullptr,    Gui, kWindowColour, Left,   No},
    {"sur3",      BoundPicture,      816, 160, 344, 456, nullptr,    Gui, kWindowColour, Left,   No},
    {"sur4",      BoundPicture,     1024, 240, 344, 456, nullptr,    Gui, kWindowColour, Left,   No},
};

// Five centred white labels in F10. They share their names with the backstage current-player boxes
// and the overlay labels. The rows run left to right across the window: sn1 at 112, sn2 at 376, hn
// at 648, sn3 at 942, sn4 at 1171. hn sits highest, at top 376, against 440–442 for the inner
// survivors and 480 for the outer ones.
constexpr ControlRow kNameboard[] = {
    // name       kind              left  top  width height text        font colour         align   shown
    {"sn1",       TransparentLabel,  112, 480, 152,  32, nullptr,    F10, kWhite,        Centre, Yes},
    {"sn2",       TransparentLabel,  376, 440, 152,  32, nullptr,    F10, kWhite,        Centre, Yes},
    {"hn",        TransparentLabel,  648, 376, 160,  32, nullptr,    F10, kWhite,        Centre, Yes},
    {"sn3",       TransparentLabel,  942, 442, 152,  32, nullptr,    F10, kWhite,        Centre, Yes},
    {"sn4",       TransparentLabel, 1171, 480, 152,  32, nullptr,    F10, kWhite,        Centre, Yes},
};

// The hunter card mirrors the survivor card: logo on the right, small score on the left, W D L right to left.
constexpr ControlRow kSurvivorCard[] = {
    // name       kind              left  top  width height text        font colour         align   shown
    {"logo",      PlainPicture,        0,   0, 210, 210, nullptr,    Gui, kBlack,        Left,   Yes, nullptr, kCentred},
    {"teamsn",    TransparentLabel,  216,   0, 208,  64, nullptr,    F11, kBlack,        Centre, Yes},
    {"w",         TransparentLabel,  216,  72,  64,  72, "0",        F12, kBlack,        Centre, Yes},
    {"d",         TransparentLabel,  266,  72,  64,  72, "0",        F12, kBlack,        Centre, Yes},
    {"l",         TransparentLabel,  312,  72,  64,  72, "0",        F12, kBlack,        Centre, Yes},
    {"s",         TransparentLabel,  384,  48,  72, 120, "0",        F13, kRed,          Centre, Yes},
    {"透明标签1", TransparentLabel,  232, 153,  32,  32, "胜",       F11, kBlack,        Centre, Yes},
    {"透明标签2", TransparentLabel,  280, 153,  32,  32, "平",       F11, kBlack,        Centre, Yes},
    {"透明标签3", TransparentLabel,  328, 153,  32,  32, "负",       F11, kBlack,        Centre, Yes},
};

// Both cards use the same control names, so a name picks the same role on either card. Here w, d
// and l run right to left, at 176, 120 and 69. Each caption sits roughly centred under its number.
// For example, on the survivor card w spans 216–280 (centre 248) and 胜 spans 232–264 (centre 248).
constexpr ControlRow kHunterCard[] = {
    // name       kind              left  top  width height text        font colour         align   shown
    {"logo",      PlainPicture,      256,   0, 210, 210, nullptr,    Gui, kBlack,        Left,   Yes, nullptr, kCentred},
    {"teamsn",    TransparentLabel,   40,   0, 208,  64, nullptr,    F11, kBlack,        Centre, Yes},
    {"w",         TransparentLabel,  176,  72,  64,  72, "0",        F12, kBlack,        Centre, Yes},
    {"d",         TransparentLabel,  120,  72,  64,  72, "0",        F12, kBlack,        Centre, Yes},
    {"l",         TransparentLabel,   69,  72,  64,  72, "0",        F12, kBlack,        Centre, Yes},
    {"s",         TransparentLabel,    0,  48,  72, 120, "0",        F13, kRed,          Centre, Yes},
    {"透明标签1", TransparentLabel,  192, 153,  32,  32, "胜",       F11, kBlack,        Centre, Yes},
    {"透明标签2", TransparentLabel,  136, 153,  32,  32, "平",       F11, kBlack,        Centre, Yes},
    {"透明标签3", TransparentLabel,   80, 153,  32,  32, "负",       F11, kBlack,        Centre, Yes},
};

// clang-format on

} // namespace

// Every BoundPicture and every no-ban mark starts hidden, as does the countdown cd. The named
// labels start shown. Each mark is 50x50 and overhangs its ban box on every side. nobans1 at
// (1384, 520) covers 1384–1434, around sb1's 41x41 box at 1388–1429. nobanh1 at (7, 520) covers
// 7–57, around hb1's 36x36 box at 14–50. Because the marks come after the boxes, they draw in
// front of them.
const std::span<const ControlRow> overlay { kOverlay };
// The rows come in left/right pairs: logos at 40 and logoh at 1288, ts at 240 and th at 872, all
// at top 728. The five portraits come last. sur2 (304–648) and sur3 (816–1160) overlap hun
// (528–944). This overlap is why the row order alone does not settle their stacking.
const std::span<const ControlRow> interlude { kInterlude };
// Only five labels and no pictures. The window's background comes from the built-in pictures.
const std::span<const ControlRow> nameboard { kNameboard };
// The survivor card has its logo at left 0 and the small score s at 384.
const std::span<const ControlRow> survivorCard { kSurvivorCard };
// The hunter card has its logo at 256 and s at 0, which mirrors the survivor card.
const std::span<const ControlRow> hunterCard { kHunterCard };

} // namespace bp::layouts
