#include "windows/Fonts.h"

#include <QStringList>

namespace bp {

namespace {

struct FontRow {
    FontId id;
    const char* face;
    int pixelHeight;
    bool bold;
};

// Faces as the layouts name them; a face that begins with "@" is the vertical form, drawn here as its base face
// (those labels only ever show digits).
// clang-format off
constexpr FontRow kFonts[] = {
    {FontId::Gui,     "宋体",            12,  false},
    {FontId::Summary, "宋体",            16,  false},
    {FontId::F1,      "汉仪铸字木头人W", 24,  false},
    {FontId::F2,      "微软雅黑",        56,  true },
    {FontId::F3,      "微软雅黑",        19,  false},
    {FontId::F4,      "汉仪铸字木头人W", 32,  false},
    {FontId::F5,      "汉仪铸字木头人W", 32,  true },
    {FontId::F6,      "汉仪铸字木头人W", 29,  false},
    {FontId::F7,      "汉仪铸字木头人W", 35,  false},
    {FontId::F8,      "标题体",          56,  false},
    {FontId::F9,      "标题体",          48,  true },
    {FontId::F10,     "标题体",          16,  true },
    {FontId::F11,     "标题体",          29,  true },
    {FontId::F12,     "DFPOP1W5-B5",     56,  true },
    {FontId::F13,     "DFPOP1W5-B5",     133, true },
};
// clang-format on

// Simplified-Chinese glyph forms whatever the locale; the second face is a small alternative install.
const QStringList kFallbackFaces = {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei")};

} // namespace

QFont fontOf(FontId id)
{
    for (const FontRow& row : kFonts) {
        if (row.id != id)
            continue;
        QFont font;
        font.setFamilies(QStringList{QString::fromUtf8(row.face)} + kFallbackFaces);
        // Heights are in device pixels so that layouts stay exact at any desktop scale.
        font.setPixelSize(row.pixelHeight);
        font.setWeight(row.bold ? QFont::Bold : QFont::Normal);
        font.setStyleStrategy(QFont::PreferAntialias);
        return font;
    }
    return {};
}

} // namespace bp
