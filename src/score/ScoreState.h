#pragma once

#include <cstdint>
#include <limits>

namespace bp {

// The match score of both teams. Counters belong to teams, not to sides, and have no bounds.
struct ScoreState {
    std::int32_t homeWins = 0;
    std::int32_t homeDraws = 0;
    std::int32_t homeLosses = 0;
    std::int32_t homeSmall = 0;
    std::int32_t homeTotalSmall = 0;
    std::int32_t awayWins = 0;
    std::int32_t awayDraws = 0;
    std::int32_t awayLosses = 0;
    std::int32_t awaySmall = 0;
    std::int32_t awayTotalSmall = 0;
};

// One team's five counters within the score.
struct TeamCounters {
    std::int32_t ScoreState::*wins;
    std::int32_t ScoreState::*draws;
    std::int32_t ScoreState::*losses;
    std::int32_t ScoreState::*small;
    std::int32_t ScoreState::*totalSmall;
};

inline constexpr TeamCounters kHomeCounters{&ScoreState::homeWins, &ScoreState::homeDraws, &ScoreState::homeLosses,
                                            &ScoreState::homeSmall, &ScoreState::homeTotalSmall};
inline constexpr TeamCounters kAwayCounters{&ScoreState::awayWins, &ScoreState::awayDraws, &ScoreState::awayLosses,
                                            &ScoreState::awaySmall, &ScoreState::awayTotalSmall};

// Counters stop at the 32-bit limits instead of wrapping: a wrapped score would be a wrong score on air.
constexpr void addTo(std::int32_t& counter, std::int32_t delta)
{
    const std::int64_t sum = std::int64_t{counter} + delta;
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    counter = static_cast<std::int32_t>(sum < lowest ? lowest : sum > highest ? highest : sum);
}

} // namespace bp
