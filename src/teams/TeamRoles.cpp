/*
 * Maps each team to its backstage controls and each side to its display controls. It works out
 * which team plays which side from the role caption text in the backstage window. No role is
 * stored: each lookup reads the caption as it stands at that moment.
 */
#include "teams/TeamRoles.h"

#include "platform/Controls.h"

namespace bp {

namespace {

using S = ConsoleState;

// clang-format off
constexpr TeamControls kHome {"nowm", "mtn", {"ms1", "ms2", "ms3", "ms4"}, "mh", "logo1"};
constexpr TeamControls kAway {"nowk", "ktn", {"ks1", "ks2", "ks3", "ks4"}, "kh", "logo2"};

// The survivor and hunter rows list the same fields in the same order; the logo entries also hold
// member pointers to the PictureSlot in ConsoleState that paints them.
constexpr SideDisplays kSurvivorSide {
    WindowId::SurvivorCard, "sur", "wlds", "sx", "logos", &S::overlayLogos, "ts", "logos", &S::interludeLogos};
constexpr SideDisplays kHunterSide {
    WindowId::HunterCard,   "hun", "wldh", "hx", "logoh", &S::overlayLogoh, "th", "logoh", &S::interludeLogoh};
// clang-format on

bool captionIs(Team team, const QString& caption)
{
    return text(WindowId::Backstage, controlsOf(team).roleLabel) == caption;
}

} // namespace

const TeamControls& controlsOf(Team team)
{
    return team == Team::Home ? kHome : kAway;
}

const SideDisplays& displaysOf(Side side)
{
    return side == Side::Survivor ? kSurvivorSide : kHunterSide;
}

Team otherTeam(Team team)
{
    return team == Team::Home ? Team::Away : Team::Home;
}

Side otherSide(Side side)
{
    return side == Side::Survivor ? Side::Hunter : Side::Survivor;
}

Side sideOf(Team team)
{
    // Any caption other than the survivor one counts as the hunter side, for either team.
    return captionIs(team, kSurvivorCaption) ? Side::Survivor : Side::Hunter;
}

Team survivorTeam()
{
    // Only Home's caption is read, and Away is inferred; if Home's caption is neither one,
    // survivorTeam and hunterTeam both return Away.
    return captionIs(Team::Home, kSurvivorCaption) ? Team::Home : Team::Away;
}

Team hunterTeam()
{
    return captionIs(Team::Home, kHunterCaption) ? Team::Home : Team::Away;
}

QString teamName(Team team)
{
    return text(WindowId::Backstage, controlsOf(team).nameBox);
}

} // namespace bp
