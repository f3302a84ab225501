// The controls of the six operator windows. Rows are in tab order; a group box comes before the rows it
// holds, and their places are relative to it.

#include "windows/LayoutTables.h"

namespace bp::layouts {
namespace {

using enum Kind;
using enum FontId;
using enum Align;
using enum Shown;

// The fifteen 80x80 previews use this: sb1–sb7, hb1–hb3, s1–s4 and h. The designated initializer
// names only fit, so list, periodMs and every other Extra member keep the defaults Extra gives
// them.
constexpr Extra kCentred { .fit = Fit::Centre };
// Only the two 64x64 team logos, logo1 and logo2, use this fit. Every preview uses kCentred
// instead, so changing one constant does not touch the other group.
constexpr Extra kStretched { .fit = Fit::Stretch };
// Feeds five survivor ban combos, bans3z to bans7z, and all four survivor pick combos, picks1z to
// picks4z. The first two survivor ban combos take kSurvivorsComposerFirst instead. A change to one
// list therefore leaves either those two or the other nine as they were.
constexpr Extra kSurvivors { .list = ListId::Survivors };
// Used only by bans1z and bans2z, the first two survivor ban slots. To give another slot this
// list, change the extra at the end of that slot's combo row.
constexpr Extra kSurvivorsComposerFirst { .list = ListId::SurvivorsComposerFirst };
// Shared by four combos: the three hunter ban combos, banh1z to banh3z, and the single hunter pick
// combo, pickhz.
constexpr Extra kHunters { .list = ListId::Hunters };
// Only the map combo 地图选择 inside 分组框4 uses this list.
constexpr Extra kMaps { .list = ListId::Maps };
// periodMs is in milliseconds, so 1000 makes 时钟1 fire once a second. 时钟1 is the only row that uses
// this. Its row, like the row of the file dialog 通用对话框1, has zero width and height.
constexpr Extra kEverySecond { .periodMs = 1000 };

// clang-format off

constexpr ControlRow kBackstage[] = {
    // name              kind          left  top  width height text                   font colour  align shown group       extra
    {"分组框2",          GroupBox,        5,   8, 272, 168, "主场队伍选手id",     Gui, kBlack, Left, Yes, nullptr},
    {"分组框3",          GroupBox,      398,   8, 272, 176, "客场队伍选手id",     Gui, kBlack, Left, Yes, nullptr},
    {"分组框1",          GroupBox,      680,   8, 176, 192, "当前选手",           Gui, kBlack, Left, Yes, nullptr},
    {"分组框4",          GroupBox,        8, 192, 144,  48, "地图",               Gui, kBlack, Left, Yes, nullptr},
    {"分组框6",          GroupBox,      160, 184, 328,  80, "ban监管者",          Gui, kBlack, Left, Yes, nullptr},
    {"分组框8",          GroupBox,      500, 190, 120,  72, "pick监管者",         Gui, kBlack, Left, Yes, nullptr},
    {"分组框7",          GroupBox,      726, 240, 440,  80, "pick求生者",         Gui, kBlack, Left, Yes, nullptr},
    {"分组框5",          GroupBox,        8, 368, 712,  80, "ban求生者",          Gui, kBlack, Left, Yes, nullptr},
    {"分组框9",          GroupBox,     1032,  16, 136, 184, "计时器",             Gui, kBlack, Left, Yes, nullptr},

    // home team
    {"标签3",            Label,           8,  24,  56,  24, "求生者",             Gui, kBlack, Left, Yes, "分组框2"},
    {"ms1",              EditBox,        51,  27, 101,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框2"},
    {"ms2",              EditBox,        51,  52, 101,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框2"},
    {"ms3",              EditBox,        53,  79,  99,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框2"},
    {"ms4",              EditBox,        53, 107,  99,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框2"},
    {"标签4",            Label,           8, 132,  48,  24, "监管者",             Gui, kBlack, Left, Yes, "分组框2"},
    {"mh",               EditBox,        52, 136, 100,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框2"},
    {"标签7",            Label,         160,  24,  88,  16, "队伍名",             Gui, kBlack, Left, Yes, "分组框2"},
    {"mtn",              EditBox,       168,  48,  88,  24, nullptr,              Gui, kBlack, Left, Yes, "分组框2"},
    {"标签2",            Label,         163,  88,  40,  24, "当前:",              Gui, kBlack, Left, Yes, "分组框2"},
    {"nowm",             Label,         163, 115,  96,  32, "求生者",             Gui, kBlack, Left, Yes, "分组框2"},

    // away team
    {"标签6",            Label,           8,  24,  56,  24, "求生者",             Gui, kBlack, Left, Yes, "分组框3"},
    {"ks1",              EditBox,        54,  27,  98,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框3"},
    {"ks2",              EditBox,        53,  52,  99,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框3"},
    {"ks3",              EditBox,        53,  79,  99,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框3"},
    {"ks4",              EditBox,        53, 107,  99,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框3"},
    {"标签5",            Label,           8, 132,  48,  24, "监管者",             Gui, kBlack, Left, Yes, "分组框3"},
    {"kh",               EditBox,        52, 136, 100,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框3"},
    {"标签1",            Label,         168,  24,  88,  16, "队伍名",             Gui, kBlack, Left, Yes, "分组框3"},
    {"ktn",              EditBox,       168,  48,  88,  24, nullptr,              Gui, kBlack, Left, Yes, "分组框3"},
    {"标签8",            Label,         170,  88,  80,  24, "当前:",              Gui, kBlack, Left, Yes, "分组框3"},
    {"nowk",             Label,         170, 120,  72,  24, "监管者",             Gui, kBlack, Left, Yes, "分组框3"},

    // current players
    {"标签9",            Label,           9,  21,  80,  24, "求生者",             Gui, kBlack, Left, Yes, "分组框1"},
    {"sn1",              EditBox,         8,  44, 120,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框1"},
    {"sn2",              EditBox,         8,  71, 120,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框1"},
    {"sn3",              EditBox,         8, 102, 120,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框1"},
    {"sn4",              EditBox,         8, 131, 120,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框1"},
    {"标签10",           Label,          11, 160,  48,  16, "监管者",             Gui, kBlack, Left, Yes, "分组框1"},
    {"hn",               EditBox,        56, 158, 112,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框1"},

    // map
    {"地图选择",         ComboBox,        8,  16, 120,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框4", kMaps},

    // ban and pick slots: the abbreviation box above its combo box
    {"bans11",           EditBox,         8,  16,  96,  24, nullptr,              Gui, kBlack, Left, Yes, "分组框5"},
    {"bans1z",           ComboBox,        8,  48,  96,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框5", kSurvivorsComposerFirst},
    {"bans22",           EditBox,       112,  14,  96,  24, nullptr,              Gui, kBlack, Left, Yes, "分组框5"},
    {"bans2z",           ComboBox,      112,  48,  96,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框5", kSurvivorsComposerFirst},
    {"bans33",           EditBox,       216,  16,  96,  24, nullptr,              Gui, kBlack, Left, Yes, "分组框5"},
    {"bans3z",           ComboBox,      216,  48,  96,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框5", kSurvivors},
    {"bans44",           EditBox,       320,  16,  96,  24, nullptr,              Gui, kBlack, Left, Yes, "分组框5"},
    {"bans4z",           ComboBox,      320,  48,  96,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框5", kSurvivors},
    {"bans55",           EditBox,       424,  16,  88,  24, nullptr,              Gui, kBlack, Left, Yes, "分组框5"},
    {"bans5z",           ComboBox,      424,  48,  88,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框5", kSurvivors},
    {"bans66",           EditBox,       519,  16,  88,  24, nullptr,              Gui, kBlack, Left, Yes, "分组框5"},
    {"bans6z",           ComboBox,      520,  48,  88,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框5", kSurvivors},
    {"bans77",           EditBox,       612,  16,  88,  24, nullptr,              Gui, kBlack, Left, Yes, "分组框5"},
    {"bans7z",           ComboBox,      611,  48,  88,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框5", kSurvivors},
    {"banh11",           EditBox,         8,  16,  88,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框6"},
    {"banh1z",           ComboBox,        8,  40,  88,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框6", kHunters},
    {"banh22",           EditBox,       105,  14,  95,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框6"},
    {"banh2z",           ComboBox,      104,  40,  96,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框6", kHunters},
    {"banh33",           EditBox,       214,  13,  95,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框6"},
    {"banh3z",           ComboBox,      216,  40,  96,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框6", kHunters},
    {"picks11",          EditBox,         8,  16,  96,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框7"},
    {"picks1z",          ComboBox,        8,  48,  96,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框7", kSurvivors},
    {"picks22",          EditBox,       112,  16,  96,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框7"},
    {"picks2z",          ComboBox,      112,  48,  96,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框7", kSurvivors},
    {"picks33",          EditBox,       216,  16,  96,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框7"},
    {"picks3z",          ComboBox,      216,  48,  96,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框7", kSurvivors},
    {"picks44",          EditBox,       320,  16,  96,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框7"},
    {"picks4z",          ComboBox,      320,  48,  96,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框7", kSurvivors},
    {"pickh",            EditBox,         8,  16,  96,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框8"},
    {"pickhz",           ComboBox,        8,  40,  96,  20, nullptr,              Gui, kBlack, Left, Yes, "分组框8", kHunters},

    // countdown
    {"标签11",           Label,           8,  24,  56,  24, "时间输入",           Gui, kBlack, Left, Yes, "分组框9"},
    {"cd",               EditBox,         8,  56, 104,  24, "60",                 Gui, kBlack, Left, Yes, "分组框9"},
    {"计时启动",         Button,          8,  96,  72,  32, "启动",               Gui, kBlack, Left, Yes, "分组框9"},
    {"计时停止",         Button,          8, 136,  72,  32, "停止",               Gui, kBlack, Left, Yes, "分组框9"},

    // outside the groups
    {"swap",             Button,        295,  80,  96,  27, "换边",               Gui, kBlack, Left, Yes, nullptr},
    {"重置",             Button,        872,   8, 128,  40, "重置",               Gui, kBlack, Left, Yes, nullptr},
    {"一键关闭",         Button,       1172,  10,  88,  32, "一键关闭",           Gui, kBlack, Left, Yes, nullptr},
    {"换主场队伍LOGO",   Button,        864,  64,  72,  32, "换主场队伍LOGO",     Gui, kBlack, Left, Yes, nullptr},
    {"换客场队伍LOGO",   Button,        947,  63,  72,  32, "换客场队伍LOGO",     Gui, kBlack, Left, Yes, nullptr},
    {"logo1",            PlainPicture,  867, 109,  64,  64, nullptr,              Gui, kBlack, Left, Yes, nullptr, kStretched},
    {"logo2",            PlainPicture,  943, 109,  64,  64, nullptr,              Gui, kBlack, Left, Yes, nullptr, kStretched},
    {"打开比分面板",     Button,        880, 189, 104,  40, "打开比分面板",       Gui, kBlack, Left, Yes, nullptr},
    {"按钮1",            Button,        603, 320, 112,  32, "ban位数量设定面板",  Gui, kBlack, Left, Yes, nullptr},
    {"版权信息",         Button,       1208, 520,  56,  32, "版权信息",           Gui, kBlack, Left, Yes, nullptr},
    {"时钟1",            Timer,         328,   8,   0,   0, nullptr,              Gui, kBlack, Left, Yes, nullptr, kEverySecond},
    {"通用对话框1",      FileDialog,    288,   8,   0,   0, nullptr,              Gui, kBlack, Left, Yes, nullptr},

    // previews: survivor bans, hunter bans, survivor picks, hunter pick
    {"sb1",              PlainPicture,   19, 464,  80,  80, nullptr,              Gui, kWindowColour, Left, Yes, nullptr, kCentred},
    {"sb2",              PlainPicture,  128, 464,  80,  80, nullptr,              Gui, kWindowColour, Left, Yes, nullptr, kCentred},
    {"sb3",              PlainPicture,  232, 464,  80,  80, nullptr,              Gui, kWindowColour, Left, Yes, nullptr, kCentred},
    {"sb4",              PlainPicture,  336, 464,  80,  80, nullptr,              Gui, kWindowColour, Left, Yes, nullptr, kCentred},
    {"sb5",              PlainPicture,  440, 464,  80,  80, nullptr,              Gui, kWindowColour, Left, Yes, nullptr, kCentred},
    {"sb6",              PlainPicture,  536, 464,  80,  80, nullptr,              Gui, kWindowColour, Left, Yes, nullptr, kCentred},
    {"sb7",              PlainPicture,  632, 464,  80,  80, nullptr,              Gui, kWindowColour, Left, Yes, nullptr, kCentred},
    {"hb1",              PlainPicture,  168, 280,  80,  80, nullptr,              Gui, kWindowColour, Left, Yes, nullptr, kCentred},
    {"hb2",              PlainPicture,  272, 280,  80,  80, nullptr,              Gui, kWindowColour, Left, Yes, nullptr, kCentred},
    {"hb3",              PlainPicture,  384, 280,  80,  80, nullptr,              Gui, kWindowColour, Left, Yes, nullptr, kCentred},
    {"s1",               PlainPicture,  736, 328,  80,  80, nullptr,              Gui, kWindowColour, Left, Yes, nullptr, kCentred},
    {"s2",               PlainPicture,  844, 325,  80,  80, nullptr,              Gui, kWindowColour, Left, Yes, nullptr, kCentred},
    {"s3",               PlainPicture,  950, 327,  80,  80, nullptr,              Gui, kWindowColour, Left, Yes, nullptr, kCentred},
    {"s4",               PlainPicture, 1051, 328,  80,  80, nullptr,              Gui, kWindowColour, Left, Yes, nullptr, kCentred},
    {"h",                PlainPicture,  512, 280,  80,  80, nullptr,              Gui, kWindowColour, Left, Yes, nullptr, kCentred},

    // pick-order swaps: swapAwB sits under the preview of pick A and shows B
    {"swap1w2",          Button,        728, 416,  24,  24, "2",                  Gui, kBlack, Left, Yes, nullptr},
    {"swap1w3",          Button,        760, 416,  24,  24, "3",                  Gui, kBlack, Left, Yes, nullptr},
    {"swap1w4",          Button,        792, 416,  24,  24, "4",                  Gui, kBlack, Left, Yes, nullptr},
    {"swap2w1",          Button,        842, 416,  24,  24, "1",                  Gui, kBlack, Left, Yes, nullptr},
    {"swap2w3",          Button,        872, 416,  24,  24, "3",                  Gui, kBlack, Left, Yes, nullptr},
    {"swap2w4",          Button,        904, 416,  24,  24, "4",                  Gui, kBlack, Left, Yes, nullptr},
    {"swap3w1",          Button,        945, 416,  24,  24, "1",                  Gui, kBlack, Left, Yes, nullptr},
    {"swap3w2",          Button,        976, 416,  24,  24, "2",                  Gui, kBlack, Left, Yes, nullptr},
    {"swap3w4",          Button,       1008, 416,  24,  24, "4",                  Gui, kBlack, Left, Yes, nullptr},
    {"swap4w1",          Button,       1048, 416,  24,  24, "1",                  Gui, kBlack, Left, Yes, nullptr},
    {"swap4w2",          Button,       1080, 416,  24,  24, "2",                  Gui, kBlack, Left, Yes, nullptr},
    {"swap4w3",          Button,       1112, 416,  24,  24, "3",                  Gui, kBlack, Left, Yes, nullptr},
};

// Rows stop after the shown column, so group and extra take their defaults, and each place is
// measured in the window itself. The results form three columns: 四跑 and 三跑 at left 24, 平局 at 160,
// 四抓 and 三抓 at 272. The two summary labels start empty and use the Summary font, not Gui. At 440
// wide they are the widest controls in this table.
constexpr ControlRow kScorePanel[] = {
    // name              kind          left  top  width height text                   font     colour  align shown
    {"四跑",             Button,         24,  40, 128,  48, "四跑",               Gui,     kBlack, Left, Yes},
    {"三跑",             Button,         24, 104, 128,  48, "三跑",               Gui,     kBlack, Left, Yes},
    {"平局",             Button,        160,  64, 104,  48, "平局",               Gui,     kBlack, Left, Yes},
    {"四抓",             Button,        272,  32, 120,  48, "四抓",               Gui,     kBlack, Left, Yes},
    {"三抓",             Button,        272, 104, 120,  56, "三抓",               Gui,     kBlack, Left, Yes},
    {"大比分结算",       Button,        136, 176, 144,  40, "大比分结算",         Gui,     kBlack, Left, Yes},
    {"总清零",           Button,        416,  24, 112,  64, "总清零",             Gui,     kBlack, Left, Yes},
    {"打开手动控制面板", Button,        416, 104, 112,  32, "打开手动控制面板",   Gui,     kBlack, Left, Yes},
    {"后台比分情况主场", Label,         552,  32, 440,  56, nullptr,              Summary, kBlack, Left, Yes},
    {"后台比分情况客场", Label,         552, 128, 440,  56, nullptr,              Summary, kBlack, Left, Yes},
};

// The buttons form a grid. Home +1 is at left 8 and home -1 at 112; away +1 is at 248 and away -1
// at 352. The rows at top 8, 80, 144 and 208 hold 胜, 平, 负 and 小比分. Each -1 name is its +1 name
// with 负 inserted before the final 1: 主场胜1 pairs with 主场胜负1, and 主场负1 pairs with 主场负负1. 小比分清零
// stands alone at (464, 80) and is larger, 104x64.
constexpr ControlRow kManualScore[] = {
    // name              kind          left  top  width height text                   font colour  align shown
    {"主场胜1",          Button,          8,   8,  96,  48, "主场胜+1",           Gui, kBlack, Left, Yes},
    {"主场胜负1",        Button,        112,   8,  96,  48, "主场胜-1",           Gui, kBlack, Left, Yes},
    {"客场胜1",          Button,        248,   8,  96,  48, "客场胜+1",           Gui, kBlack, Left, Yes},
    {"客场胜负1",        Button,        352,   8,  96,  48, "客场胜-1",           Gui, kBlack, Left, Yes},
    {"主场平1",          Button,          8,  80,  96,  48, "主场平+1",           Gui, kBlack, Left, Yes},
    {"主场平负1",        Button,        112,  80,  96,  48, "主场平-1",           Gui, kBlack, Left, Yes},
    {"客场平1",          Button,        248,  80,  96,  48, "客场平+1",           Gui, kBlack, Left, Yes},
    {"客场平负1",        Button,        352,  80,  96,  48, "客场平-1",           Gui, kBlack, Left, Yes},
    {"主场负1",          Button,          8, 144,  96,  48, "主场负+1",           Gui, kBlack, Left, Yes},
    {"主场负负1",        Button,        112, 144,  96,  48, "主场负-1",           Gui, kBlack, Left, Yes},
    {"客场负1",          Button,        248, 144,  96,  48, "客场负+1",           Gui, kBlack, Left, Yes},
    {"客场负负1",        Button,        352, 144,  96,  48, "客场负-1",           Gui, kBlack, Left, Yes},
    {"主场小比分1",      Button,          8, 208,  96,  48, "主场小比分+1",       Gui, kBlack, Left, Yes},
    {"主场小比分负1",    Button,        112, 208,  96,  48, "主场小比分-1",       Gui, kBlack, Left, Yes},
    {"客场小比分1",      Button,        248, 208,  96,  48, "客场小比分+1",       Gui, kBlack, Left, Yes},
    {"客场小比分负1",    Button,        352, 208,  96,  48, "客场小比分-1",       Gui, kBlack, Left, Yes},
    {"小比分清零",       Button,        464,  80, 104,  64, "小比分清零",         Gui, kBlack, Left, Yes},
};

// sb1–sb7 and hb1–hb3 also name backstage previews and overlay ban boxes, and 标签1 appears in three
// tables, so a name is only unique within one table. The caption's right-to-left numbering matches
// the overlay, where sb1 is at left 1388 and sb7 at 1061. The hunter boxes read left to right,
// like hb1 at 14 through hb3 at 119 on the overlay.
constexpr ControlRow kBanSlots[] = {
    // name              kind          left  top  width height text                              font colour  align shown
    {"标签1",            Label,           8,  40, 216,  24, "求生者ban位设置（编号从右到左）", Gui, kBlack, Left, Yes},
    {"sb1",              CheckBox,        8,  80,  32,  24, "1",                             Gui, kBlack, Left, Yes},
    {"sb2",              CheckBox,       64,  80,  32,  24, "2",                             Gui, kBlack, Left, Yes},
    {"sb3",              CheckBox,      112,  80,  32,  24, "3",                             Gui, kBlack, Left, Yes},
    {"sb4",              CheckBox,      160,  80,  32,  24, "4",                             Gui, kBlack, Left, Yes},
    {"sb5",              CheckBox,      208,  80,  32,  24, "5",                             Gui, kBlack, Left, Yes},
    {"sb6",              CheckBox,      256,  80,  32,  24, "6",                             Gui, kBlack, Left, Yes},
    {"sb7",              CheckBox,      304,  80,  32,  24, "7",                             Gui, kBlack, Left, Yes},
    {"标签2",            Label,           8, 120, 232,  24, "监管者ban位设置（编号从左到右）", Gui, kBlack, Left, Yes},
    {"hb1",              CheckBox,        8, 168,  32,  24, "1",                             Gui, kBlack, Left, Yes},
    {"hb2",              CheckBox,       56, 168,  32,  24, "2",                             Gui, kBlack, Left, Yes},
    {"hb3",              CheckBox,      104, 168,  32,  24, "3",                             Gui, kBlack, Left, Yes},
};

// Holds only two buttons, 确定 and 取消, side by side at the same top of 32.
constexpr ControlRow kConfirmClose[] = {
    // name              kind          left  top  width height text                   font colour  align shown
    {"确定",             Button,         16,  32,  72,  40, "确定",               Gui, kBlack, Left, Yes},
    {"取消",             Button,        112,  32,  88,  40, "取消",               Gui, kBlack, Left, Yes},
};

// A single label. Adjacent literals join into one string, and its two "\n" breaks split it into
// three lines in a 296x72 box. It is the only row in this file whose alignment is not Left: it
// uses TopLeftWrapped.
constexpr ControlRow kAbout[] = {
    // name              kind          left  top  width height text                   font colour  align           shown
    {"标签1",            Label,           8,   8, 296,  72,
     "直播比赛用的禁选与比分控制台。\n"
     "在后台输入的内容会立即显示到各前台画面上。\n"
     "本程序不保存任何数据，关闭后一切归零。",                                    Gui, kBlack, TopLeftWrapped, Yes},
};

// clang-format on

} // namespace

// Group boxes come first so each child can name an already-listed group, and a child's place is
// relative to its group, not the window. For example, ms1 at (51, 27) is measured from 分组框2, which
// itself sits at (5, 8). Ungrouped rows such as swap and the previews use window coordinates. The
// row order is also the tab order. The span's extent comes from the array, so adding or removing
// rows needs no count.
const std::span<const ControlRow> backstage { kBackstage };
// Each initializer points at a static array and is a constant expression. The spans are therefore
// fixed at constant initialization, before any dynamic initializer could read them.
const std::span<const ControlRow> scorePanel { kScorePanel };
// Seventeen rows: sixteen paired +1/-1 buttons and one reset.
const std::span<const ControlRow> manualScore { kManualScore };
// Twelve rows: two captions, seven survivor boxes and three hunter boxes.
const std::span<const ControlRow> banSlots { kBanSlots };
// Two buttons and no labels.
const std::span<const ControlRow> confirmClose { kConfirmClose };
// One wrapped label.
const std::span<const ControlRow> about { kAbout };

} // namespace bp::layouts
