/*
 * Holds the fixed wiring of every ban and pick slot: the backstage combo and abbreviation box, the
 * overlay picture slot and box, the backstage preview box and, for picks, the interlude picture.
 * The accessors hand out read-only views of these static tables, and the reset order reuses
 * pointers into them rather than copies.
 */
#include "banpick/CharacterSlots.h"

namespace bp {

namespace {

using enum ImageKind;
using S = ConsoleState;
// Ban slots carry this null interlude slot; readSlotPictures checks it, so no interlude picture is
// read for them.
constexpr DisplayTarget kNoInterlude{nullptr, nullptr, Map};

// clang-format off
constexpr CharacterSlot kBanSlots[] = {
    // abbreviation  combo      overlay: slot, box, kind             preview
    {"bans11",       "bans1z",  {&S::overlaySb1, "sb1", SurBan},    {"sb1", SurBan}, kNoInterlude},
    {"bans22",       "bans2z",  {&S::overlaySb2, "sb2", SurBan},    {"sb2", SurBan}, kNoInterlude},
    {"bans33",       "bans3z",  {&S::overlaySb3, "sb3", SurBan},    {"sb3", SurBan}, kNoInterlude},
    {"bans44",       "bans4z",  {&S::overlaySb4, "sb4", SurBan},    {"sb4", SurBan}, kNoInterlude},
    {"bans55",       "bans5z",  {&S::overlaySb5, "sb5", SurBan},    {"sb5", SurBan}, kNoInterlude},
    {"bans66",       "bans6z",  {&S::overlaySb6, "sb6", SurBan},    {"sb6", SurBan}, kNoInterlude},
    {"bans77",       "bans7z",  {&S::overlaySb7, "sb7", SurBan},    {"sb7", SurBan}, kNoInterlude},
    {"banh11",       "banh1z",  {&S::overlayHb1, "hb1", HunBan},    {"hb1", HunBan}, kNoInterlude},
    {"banh22",       "banh2z",  {&S::overlayHb2, "hb2", HunBan},    {"hb2", HunBan}, kNoInterlude},
    {"banh33",       "banh3z",  {&S::overlayHb3, "hb3", HunBan},    {"hb3", HunBan}, kNoInterlude},
};

// The first survivor preview alone comes from "sur"; the others show the overlay's half-length picture.
constexpr CharacterSlot kSurvivorPicks[] = {
    // abbreviation  combo      overlay: slot, box, kind             preview          interlude: slot, box, kind
    {"picks11",      "picks1z", {&S::overlaySp1, "sp1", SurHalf},   {"s1", Sur},     {&S::interludeSur1, "sur1", SurBig}},
    {"picks22",      "picks2z", {&S::overlaySp2, "sp2", SurHalf},   {"s2", SurHalf}, {&S::interludeSur2, "sur2", SurBig}},
    {"picks33",      "picks3z", {&S::overlaySp3, "sp3", SurHalf},   {"s3", SurHalf}, {&S::interludeSur3, "sur3", SurBig}},
    {"picks44",      "picks4z", {&S::overlaySp4, "sp4", SurHalf},   {"s4", SurHalf}, {&S::interludeSur4, "sur4", SurBig}},
};

// The hunter pick follows the first survivor pick's pattern: its preview reads from the full
// hunter directory rather than the half-length one, so it needs a file of its own.
constexpr CharacterSlot kHunterPick =
    {"pickh",        "pickhz",  {&S::overlayHp,  "hp",  HunHalf},   {"h",  Hun},     {&S::interludeHun,  "hun",  HunBig}};

// Ban table entries 7 to 9 (the hunter bans) come first, then survivor bans 1 to 7, the hunter
// pick and survivor picks 1 to 4: fifteen pointers, each slot exactly once.
constexpr const CharacterSlot* kResetOrder[] = {
    &kBanSlots[7], &kBanSlots[8], &kBanSlots[9],
    &kBanSlots[0], &kBanSlots[1], &kBanSlots[2], &kBanSlots[3], &kBanSlots[4], &kBanSlots[5], &kBanSlots[6],
    &kHunterPick,
    &kSurvivorPicks[0], &kSurvivorPicks[1], &kSurvivorPicks[2], &kSurvivorPicks[3],
};
// clang-format on

} // namespace

std::span<const CharacterSlot> banSlots()
{
    return kBanSlots;
}

std::span<const CharacterSlot> survivorPicks()
{
    return kSurvivorPicks;
}

const CharacterSlot& hunterPick()
{
    return kHunterPick;
}

std::span<const CharacterSlot* const> allCharacterSlots()
{
    return kResetOrder;
}

} // namespace bp
