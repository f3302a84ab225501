/*
 * Registers every console handler against its window and control, grouped into start-up and
 * closing, ban/pick, teams and score. Nothing runs here; each lambda forwards its event to a
 * subsystem function. Handlers capture ConsoleState by reference, so the state given to
 * wireConsole must outlive every window. Create handlers chain start-up: backstage creation runs
 * initBackstage, and interlude creation binds the portraits.
 */
#include "app/Wiring.h"

#include "app/Closing.h"
#include "app/Startup.h"
#include "banpick/BanPick.h"
#include "platform/Events.h"
#include "score/Score.h"
#include "teams/Teams.h"

namespace bp {

namespace {

// Wires one character slot three ways: typing only selects the combo item, Enter in the
// abbreviation box loads the slot, and choosing from the combo loads it too. The slot is captured
// by reference, so it must outlive its handlers.
void wireCharacterSlot(ConsoleState& state, const CharacterSlot& slot, void (*load)(ConsoleState&, const CharacterSlot&))
{
    onTextChange(WindowId::Backstage, slot.abbreviationBox, [&slot] { selectByAbbreviation(slot); });
    onKeyPress(WindowId::Backstage, slot.abbreviationBox, [&state, &slot, load](int key) {
        if (key == kEnterKey)
            load(state, slot);
    });
    onSelect(WindowId::Backstage, slot.combo, [&state, &slot, load] { load(state, slot); });
}

void wireBanPick(ConsoleState& state)
{
    for (const CharacterSlot& slot : banSlots())
        wireCharacterSlot(state, slot, loadBanSlot);
    for (const CharacterSlot& slot : survivorPicks())
        wireCharacterSlot(state, slot, loadPickSlot);
    wireCharacterSlot(state, hunterPick(), loadPickSlot);
    onSelect(WindowId::Backstage, "地图选择", [&state] { loadMap(state); });

    // swapAwB exchanges survivor picks A and B.
    for (int a = 1; a <= 4; ++a) {
        for (int b = 1; b <= 4; ++b) {
            if (a != b)
                onClick(WindowId::Backstage, QStringLiteral("swap%1w%2").arg(a).arg(b),
                        [&state, a, b] { swapPicks(state, a, b); });
        }
    }

    onClick(WindowId::Backstage, "按钮1", openBanSlotSettings);
    onCreate(WindowId::BanSlots, [&state] { showBanSlotFlags(state); });
    // Ten check boxes, indices 0 to 9, each handler capturing its own index for setBanSlotFlag.
    for (int slot = 0; slot < kBanSlotCount; ++slot)
        onClick(WindowId::BanSlots, banSlotCheckBox(slot), [&state, slot] { setBanSlotFlag(state, slot); });

    onTick(WindowId::Backstage, "时钟1", tickCountdown);
    onClick(WindowId::Backstage, "计时启动", startCountdown);
    onClick(WindowId::Backstage, "计时停止", hideCountdown);

    onClick(WindowId::Backstage, "重置", resetBanPick);
}

void wireTeams(ConsoleState& state)
{
    // Each team has a name box, four survivor boxes and a hunter box; a survivor handler captures
    // its position 1 to 4 and is bound to box position minus 1.
    for (Team team : {Team::Home, Team::Away}) {
        const TeamControls& own = controlsOf(team);
        onKeyPress(WindowId::Backstage, own.nameBox, [&state, team](int key) { commitTeamName(state.score, team, key); });
        for (int position = 1; position <= 4; ++position)
            onKeyPress(WindowId::Backstage, own.survivorBoxes[position - 1],
                       [position](int key) { setCurrentSurvivor(position, key); });
        onKeyPress(WindowId::Backstage, own.hunterBox, setCurrentHunter);
    }
    // These boxes are shared by both teams: whenever their text changes, the player display for
    // that position is updated.
    for (int position = 1; position <= 4; ++position)
        onTextChange(WindowId::Backstage, kCurrentSurvivors[position - 1], [position] { showSurvivorPlayer(position); });
    onTextChange(WindowId::Backstage, kCurrentHunter, showHunterPlayer);

    onClick(WindowId::Backstage, "换主场队伍LOGO", [&state] { changeLogo(state, Team::Home); });
    onClick(WindowId::Backstage, "换客场队伍LOGO", [&state] { changeLogo(state, Team::Away); });
    onClick(WindowId::Backstage, "swap", [&state] { swapSides(state); });
}

void wireScore(ConsoleState& state)
{
    onClick(WindowId::Backstage, "打开比分面板", openScorePanel);
    onCreate(WindowId::ScorePanel, [&state] { initScorePanel(state); });
    onCreate(WindowId::SurvivorCard, [&state] { showScoreCard(state, Side::Survivor); });
    onCreate(WindowId::HunterCard, [&state] { showScoreCard(state, Side::Hunter); });

    // The result is copied into the capture, so each handler keeps its own value after the loop
    // ends.
    for (const ResultButton& button : resultButtons())
        onClick(WindowId::ScorePanel, button.name, [&state, result = button.result] { applyResult(state, result); });
    onClick(WindowId::ScorePanel, "大比分结算", [&state] { settleGame(state); });
    onClick(WindowId::ScorePanel, "总清零", [&state] { resetScores(state); });
    onClick(WindowId::ScorePanel, "打开手动控制面板", openManualScore);

    // Here the button itself is captured by reference, so the objects listed by correctionButtons
    // must stay alive as long as the handlers.
    for (const CorrectionButton& button : correctionButtons())
        onClick(WindowId::ManualScore, button.name,
                [&state, &button] { adjustCounter(state, button.team, button.counter, button.delta); });
    onClick(WindowId::ManualScore, "小比分清零", [&state] { resetSmallScores(state); });
}

} // namespace

// The backstage and interlude create handlers are registered here, before startConsole loads the
// backstage window that triggers them.
void wireConsole(ConsoleState& state)
{
    onCreate(WindowId::Backstage, [&state] { initBackstage(state); });
    onCreate(WindowId::Interlude, [&state] { attachInterludePortraits(state); });
    // The overlay's create handler does nothing; its slots are bound by initBackstage.
    onCreate(WindowId::Overlay, [] {});
    onClick(WindowId::Backstage, "一键关闭", openConfirmClose);
    onClick(WindowId::Backstage, "版权信息", openAbout);
    onClick(WindowId::ConfirmClose, "确定", closeConsole);
    onClick(WindowId::ConfirmClose, "取消", cancelClose);

    wireBanPick(state);
    wireTeams(state);
    wireScore(state);
}

} // namespace bp
