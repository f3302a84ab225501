/*
 * Computes the score the console should show, with no reference to the console's code. Every
 * change goes through add, which first sets a bit in limits when a counter would pass a 32-bit
 * limit and then saturates. applyResult turns a result into points for the survivor side and the
 * hunter side according to homeSurvivor, and addSmall moves small and totalSmall together.
 * settleGame compares the small scores to hand out a win, draw or loss, then zeroes small only.
 * LimitsReached keeps two ten-bit masks: bit i is home's counter i for i < 5, and away's counter i
 * - 5 for bits 5 to 9.
 */
#include "ScoreModel.h"

#include <QStringList>

#include <bit>
#include <limits>

namespace model {

namespace {

const QString kSurvivorCaption = QStringLiteral("求生者");
const QString kHunterCaption = QStringLiteral("监管者");

// Points of a result for the team on survivors and the team on the hunter.
struct Points {
    int survivor;
    int hunter;
};

Points pointsOf(GameResult result)
{
    switch (result) {
    case GameResult::FourEscape:
        return { 5, 0 };
    case GameResult::ThreeEscape:
        return { 3, 1 };
    case GameResult::Draw:
        return { 2, 2 };
    case GameResult::ThreeCatch:
        return { 1, 3 };
    case GameResult::FourCatch:
        return { 0, 5 };
    }
    // Reached only for a value outside the five named results.
    return { 0, 0 };
}

// The ten counters in the order of their bits.
constexpr std::int32_t TeamScore::*kCounters[]
    = { &TeamScore::wins, &TeamScore::draws, &TeamScore::losses, &TeamScore::small, &TeamScore::totalSmall };
const char* const kCounterNames[] = { "wins", "draws", "losses", "small", "total small" };
constexpr int kCounterCount = 10;
// Ten low bits set, which is 1023.
constexpr std::uint32_t kAllCounters = (1u << kCounterCount) - 1;

QString counterName(int bit)
{
    // For example, bit 7 is at least 5, so it is away, and 7 % 5 = 2 picks "losses", giving "away
    // losses".
    return QString::fromLatin1(bit < 5 ? "home " : "away ") + QString::fromLatin1(kCounterNames[bit % 5]);
}

} // namespace

QList<std::int32_t TeamScore::*> countersMoved(Counter counter)
{
    switch (counter) {
    case Counter::Wins:
        return { &TeamScore::wins };
    case Counter::Draws:
        return { &TeamScore::draws };
    case Counter::Losses:
        return { &TeamScore::losses };
    case Counter::Small:
        break;
    }
    // Counter::Small breaks out to here, so it moves both small and totalSmall.
    return { &TeamScore::small, &TeamScore::totalSmall };
}

std::uint32_t counterBit(Team team, std::int32_t TeamScore::*counter)
{
    // For example, away draws gives 5 + 1, so 1 << 6 = 64; a member not in kCounters gives 0.
    const int first = team == Team::Home ? 0 : 5;
    for (int i = 0; i < 5; ++i) {
        if (kCounters[i] == counter)
            return 1u << (first + i);
    }
    return 0;
}

LimitsReached& LimitsReached::operator|=(const LimitsReached& other)
{
    lowest |= other.lowest;
    highest |= other.highest;
    return *this;
}

bool LimitsReached::all() const
{
    // True only when both masks are 1023, that is, every counter has passed both of its limits.
    return lowest == kAllCounters && highest == kAllCounters;
}

QString LimitsReached::count() const
{
    return QStringLiteral("bottom %1/10, top %2/10").arg(std::popcount(lowest)).arg(std::popcount(highest));
}

QString LimitsReached::missing() const
{
    QStringList names;
    for (int bit = 0; bit < kCounterCount; ++bit) {
        if (!(lowest & (1u << bit)))
            names << counterName(bit) + QStringLiteral(" at the bottom");
        if (!(highest & (1u << bit)))
            names << counterName(bit) + QStringLiteral(" at the top");
    }
    return names.join(QStringLiteral(", "));
}

QString LimitsReached::toText() const
{
    // Both masks are written as decimal numbers, such as "1023 64".
    return QStringLiteral("%1 %2").arg(lowest).arg(highest);
}

LimitsReached LimitsReached::fromText(const QString& text)
{
    const QStringList parts = text.split(u' ');
    // Any text not made of exactly two space-separated parts gives empty masks; a part that is not
    // a number reads as 0.
    if (parts.size() != 2)
        return {};
    return { parts[0].toUInt(), parts[1].toUInt() };
}

std::int32_t saturatedAdd(std::int32_t counter, std::int32_t delta)
{
    // The sum is taken in 64 bits so it cannot overflow; for example, INT32_MAX + 1 is clamped
    // back to INT32_MAX.
    const std::int64_t sum = std::int64_t { counter } + delta;
    if (sum > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

void ScoreModel::add(Team team, std::int32_t TeamScore::*counter, int delta)
{
    std::int32_t& value = score(team).*counter;
    const std::int64_t sum = std::int64_t { value } + delta;
    // The bit is set before saturating, so a counter already at its maximum that is pushed again
    // still records the top limit; a delta of 0 never sets a bit.
    if (sum < std::numeric_limits<std::int32_t>::min())
        limits.lowest |= counterBit(team, counter);
    else if (sum > std::numeric_limits<std::int32_t>::max())
        limits.highest |= counterBit(team, counter);
    value = saturatedAdd(value, delta);
}

void ScoreModel::addSmall(Team team, int points)
{
    add(team, &TeamScore::small, points);
    add(team, &TeamScore::totalSmall, points);
}

std::int64_t ScoreModel::distanceToLimit(Team team, std::int32_t TeamScore::*counter, int delta) const
{
    const std::int32_t value = (team == Team::Home ? home : away).*counter;
    // A positive delta measures the distance up to INT32_MAX, and zero or a negative delta
    // measures it down to INT32_MIN; for example, a value of 10 with a positive delta gives
    // 2147483637.
    return delta > 0 ? std::int64_t { std::numeric_limits<std::int32_t>::max() } - value
                     : std::int64_t { value } - std::numeric_limits<std::int32_t>::min();
}

bool ScoreModel::openScorePanel()
{
    const bool created = !panelLoaded;
    // Both cards are marked loaded whether or not the panel was already open; only the return
    // value tells the two cases apart.
    panelLoaded = survivorCardLoaded = hunterCardLoaded = true;
    return created;
}

void ScoreModel::closeConsole()
{
    consoleOpen = panelLoaded = survivorCardLoaded = hunterCardLoaded = false;
}

void ScoreModel::applyResult(GameResult result)
{
    const Points points = pointsOf(result);
    // For example, FourCatch with home on survivors gives home 0 and away 5, in both small and
    // totalSmall.
    addSmall(homeSurvivor ? Team::Home : Team::Away, points.survivor);
    addSmall(homeSurvivor ? Team::Away : Team::Home, points.hunter);
}

void ScoreModel::settleGame()
{
    // Equal small scores, zero against zero included, give both teams a draw; totalSmall keeps its
    // points.
    if (home.small > away.small) {
        add(Team::Home, &TeamScore::wins, 1);
        add(Team::Away, &TeamScore::losses, 1);
    } else if (home.small < away.small) {
        add(Team::Home, &TeamScore::losses, 1);
        add(Team::Away, &TeamScore::wins, 1);
    } else {
        add(Team::Home, &TeamScore::draws, 1);
        add(Team::Away, &TeamScore::draws, 1);
    }
    home.small = away.small = 0;
}

void ScoreModel::resetSmallScores()
{
    // Wins, draws and losses are kept, and no limit bit changes.
    home.small = home.totalSmall = away.small = away.totalSmall = 0;
}

void ScoreModel::adjust(Team team, Counter counter, int delta)
{
    for (std::int32_t TeamScore::*moved : countersMoved(counter))
        add(team, moved, delta);
}

void ScoreModel::rebuildSummary(const QString& homeName, const QString& awayName)
{
    // While the panel is closed the names are left as they were, so an edit made in that time
    // shows up only at a later rebuild.
    if (!panelLoaded)
        return;
    summaryHome = homeName;
    summaryAway = awayName;
}

QString ScoreModel::homeCaption() const
{
    return homeSurvivor ? kSurvivorCaption : kHunterCaption;
}

QString ScoreModel::awayCaption() const
{
    return homeSurvivor ? kHunterCaption : kSurvivorCaption;
}

QString ScoreModel::recordText(const TeamScore& s)
{
    return QStringLiteral("W%1 D%2 L%3").arg(s.wins).arg(s.draws).arg(s.losses);
}

QString ScoreModel::summaryLine(Team team) const
{
    const TeamScore& s = team == Team::Home ? home : away;
    // One substitution pass: a name holding "%2" stays as typed.
    return QStringLiteral("%1 W:%2 D:%3 L:%4 小比分:%5 总小比分:%6")
        .arg(team == Team::Home ? summaryHome : summaryAway, QString::number(s.wins), QString::number(s.draws),
            QString::number(s.losses), QString::number(s.small), QString::number(s.totalSmall));
}

} // namespace model
