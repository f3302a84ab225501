#pragma once

#include "platform/WindowId.h"

#include <QRgb>

#include <span>

namespace bp {

enum class Kind {
    GroupBox,         // holds the rows that name it as their group; their places are relative to it
    Label,            // console label: black text on the window colour
    Button,
    EditBox,
    ComboBox,         // editable drop-down list, no item current at start
    CheckBox,
    PlainPicture,     // shows stored picture bytes over its own background colour
    BoundPicture,     // painted by a PictureSlot over whatever lies beneath it
    TransparentLabel, // text only, no background of its own
    Timer,            // not shown; place is ignored
    FileDialog,       // not shown; place is ignored
};

enum class FontId { Gui, Summary, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13 };

enum class Align { Left, Centre, TopLeftWrapped };

enum class Shown { No, Yes };

// Item lists carried by combo boxes; the blank item " " leads every list.
enum class ListId { None, Survivors, SurvivorsComposerFirst, Hunters, Maps };

enum class Fit { None, Stretch, Centre };

enum class Builtin { None, OverlayBackground, InterludeBackground, NameboardBackground, NoBanMark, Icon };

// Colour of a picture box background or a label's text; alpha 0 means the system window colour.
inline constexpr QRgb kWindowColour = 0x00000000;
inline constexpr QRgb kBlack = 0xff000000;
inline constexpr QRgb kWhite = 0xffffffff;
inline constexpr QRgb kRed = 0xffff0000;
inline constexpr QRgb kGreen = 0xff00ff00;

// What only some kinds need: the list of a combo box, how a plain picture shows, a timer's period.
struct Extra {
    ListId list = ListId::None;
    Fit fit = Fit::None;
    Builtin picture = Builtin::None;
    int periodMs = 0;
};

struct ControlRow {
    const char* name;
    Kind kind;
    int left, top, width, height;
    const char* text; // caption or start text, UTF-8; nullptr for none
    FontId font;
    QRgb colour; // text colour of labels, background of picture boxes
    Align align;
    Shown shown;
    const char* group = nullptr; // enclosing group box, by name
    Extra extra = {};
};

enum class Frame {
    None,        // display screens: no border, no title bar; the client area is the whole window
    FixedTitled, // fixed single border with a title bar
};

struct WindowLayout {
    WindowId id;
    const char* caption;
    int width, height; // outer size as laid out
    int left, top;     // stored place
    Frame frame;
    bool captured;   // broadcast captures its client area, which is then exactly width x height
    QRgb background; // kWindowColour for console windows
    Builtin backgroundPicture;
    bool ownIcon;
    std::span<const ControlRow> controls; // back to front: a later row lies in front of an earlier one
};

const WindowLayout& layoutOf(WindowId id);

} // namespace bp
