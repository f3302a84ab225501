/*
 * Creates the console's global state, starts the console and binds picture slots to display
 * controls. startConsole installs the windows, wires every handler, then loads the backstage
 * window. That window's create handler, initBackstage, opens the nameboard, interlude and overlay
 * windows, binds the overlay and interlude logo slots and turns every ban slot on. The interlude's
 * own create handler binds its five portrait slots. Each slot table pairs a ConsoleState member
 * pointer with a window and box name, so binding is one loop per table.
 */
#include "app/Startup.h"

#include "app/Wiring.h"
#include "platform/GuiApplication.h"
#include "platform/Windows.h"
#include "windows/WindowBuilder.h"

namespace bp {

namespace {

// One slot to bind: which ConsoleState member, and the window and box whose control handle it
// attaches to.
struct SlotBinding {
    PictureSlot ConsoleState::*slot;
    WindowId window;
    const char* box;
};

// In the order the slots are bound.
// clang-format off
constexpr SlotBinding kDisplaySlots[] = {
    {&ConsoleState::overlaySb1,     WindowId::Overlay,   "sb1"},
    {&ConsoleState::overlaySb2,     WindowId::Overlay,   "sb2"},
    {&ConsoleState::overlaySb3,     WindowId::Overlay,   "sb3"},
    {&ConsoleState::overlaySb4,     WindowId::Overlay,   "sb4"},
    {&ConsoleState::overlaySb5,     WindowId::Overlay,   "sb5"},
    {&ConsoleState::overlaySb6,     WindowId::Overlay,   "sb6"},
    {&ConsoleState::overlaySb7,     WindowId::Overlay,   "sb7"},
    {&ConsoleState::overlaySp1,     WindowId::Overlay,   "sp1"},
    {&ConsoleState::overlaySp2,     WindowId::Overlay,   "sp2"},
    {&ConsoleState::overlaySp3,     WindowId::Overlay,   "sp3"},
    {&ConsoleState::overlaySp4,     WindowId::Overlay,   "sp4"},
    {&ConsoleState::overlayHp,      WindowId::Overlay,   "hp"},
    {&ConsoleState::overlayHb1,     WindowId::Overlay,   "hb1"},
    {&ConsoleState::overlayHb2,     WindowId::Overlay,   "hb2"},
    {&ConsoleState::overlayHb3,     WindowId::Overlay,   "hb3"},
    {&ConsoleState::overlayMap,     WindowId::Overlay,   "map"},
    {&ConsoleState::overlayLogos,   WindowId::Overlay,   "logos"},
    {&ConsoleState::overlayLogoh,   WindowId::Overlay,   "logoh"},
    {&ConsoleState::interludeLogos, WindowId::Interlude, "logos"},
    {&ConsoleState::interludeLogoh, WindowId::Interlude, "logoh"},
};

// The interlude portraits, bound by the interlude's create handler rather than with the display
// slots.
constexpr SlotBinding kInterludePortraits[] = {
    {&ConsoleState::interludeHun,  WindowId::Interlude, "hun"},
    {&ConsoleState::interludeSur1, WindowId::Interlude, "sur1"},
    {&ConsoleState::interludeSur2, WindowId::Interlude, "sur2"},
    {&ConsoleState::interludeSur3, WindowId::Interlude, "sur3"},
    {&ConsoleState::interludeSur4, WindowId::Interlude, "sur4"},
};
// clang-format on

// Sent to the bottom one after another, the hunter ends lowest and each survivor lies over the next one.
constexpr const char* kPortraitRestack[] = {"sur1", "sur2", "sur3", "sur4", "hun"};
constexpr int kToBottom = 2;

} // namespace

// Every PictureSlot starts unbound and every ban flag starts at 0 until initBackstage sets it.
std::unique_ptr<ConsoleState> createPictureSlots()
{
    return std::make_unique<ConsoleState>();
}

// Resetting the owning pointer destroys the state and its slots and leaves the caller's pointer
// null.
void releasePictureSlots(std::unique_ptr<ConsoleState>& state)
{
    state.reset();
}

// Runs as the backstage window's create handler. The display windows load first because
// attachDisplaySlots looks up control handles in the overlay and interlude windows. Every ban flag
// is set to 1, so all ten ban slots begin in play and the settings window shows them checked.
void initBackstage(ConsoleState& state)
{
    loadWindow(WindowId::Nameboard, Modality::Modeless);
    loadWindow(WindowId::Interlude, Modality::Modeless);
    loadWindow(WindowId::Overlay, Modality::Modeless);
    attachDisplaySlots(state);
    BanSlotFlags& flags = state.banSlots;
    for (std::int32_t* flag : {&flags.survivorSlot1, &flags.survivorSlot2, &flags.survivorSlot3, &flags.survivorSlot4,
                               &flags.survivorSlot5, &flags.survivorSlot6, &flags.survivorSlot7, &flags.hunterSlot1,
                               &flags.hunterSlot2, &flags.hunterSlot3})
        *flag = 1;
}

void attachDisplaySlots(ConsoleState& state)
{
    for (const SlotBinding& binding : kDisplaySlots)
        (state.*binding.slot).attach(controlHandle(binding.window, binding.box));
}

// Every portrait is attached first, then each gets fit-centred backgrounds, and the restack runs
// last.
void attachInterludePortraits(ConsoleState& state)
{
    for (const SlotBinding& binding : kInterludePortraits)
        (state.*binding.slot).attach(controlHandle(binding.window, binding.box));
    for (const SlotBinding& binding : kInterludePortraits)
        (state.*binding.slot).setBackType(BackType::FitCentred);
    // Trace: sur1 goes to the bottom, then sur2 beneath it, then sur3, then sur4, then hun,
    // leaving hun lowest and sur1 above the other portraits.
    for (const char* box : kPortraitRestack)
        adjustLayer(WindowId::Interlude, box, kToBottom);
}

// Wiring precedes the backstage load so that the create handler registered by wireConsole is in
// place when the window is created and can finish start-up.
void startConsole(ConsoleState& state)
{
    installWindows();
    wireConsole(state);
    loadWindow(WindowId::Backstage, Modality::Modeless);
}

// setMainWindow hands the backstage window quitEventLoop, so app.run returns once that window is
// gone; the desktop is then reset and the state released.
int runConsole(int argc, char** argv)
{
    GuiApplication app(argc, argv);
    auto state = createPictureSlots();
    // The picture boxes here need no start-up of their own; the slots go with the state at the end.
    setMainWindow(WindowId::Backstage, quitEventLoop);
    startConsole(*state);
    app.run();
    resetDesktop();
    releasePictureSlots(state);
    return 0;
}

} // namespace bp
