/*
 * Writes the fixture picture set and tells which colour each file holds. kKinds pairs each image
 * kind with the catalogue list whose items it pictures; writePictureSet walks those pairs and
 * writes one flat kPictureSize-square PNG per item, and colourOf works out the same colour from
 * the kind and the item's index in its list. repaint overwrites one file with blue 10, which no
 * colourOf colour has since they all carry blue 200. encoded gives an image's bytes in a format
 * without writing to disk.
 */
#include "FixturePictures.h"

#include "banpick/Catalogue.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

using namespace bp;

namespace fixture {

namespace {

struct KindList {
    ImageKind kind;
    ListId list;
};

constexpr KindList kKinds[] = {
    {ImageKind::Map, ListId::Maps},          {ImageKind::Sur, ListId::Survivors},
    {ImageKind::SurBan, ListId::Survivors},  {ImageKind::SurHalf, ListId::Survivors},
    {ImageKind::SurBig, ListId::Survivors},  {ImageKind::Hun, ListId::Hunters},
    {ImageKind::HunBan, ListId::Hunters},    {ImageKind::HunHalf, ListId::Hunters},
    {ImageKind::HunBig, ListId::Hunters},
};

ListId listOf(ImageKind kind)
{
    for (const KindList& k : kKinds) {
        if (k.kind == kind)
            return k.list;
    }
    // Reached only for a kind that kKinds does not list.
    return ListId::None;
}

void writeFlat(const QString& path, QColor colour)
{
    QImage image(kPictureSize, kPictureSize, QImage::Format_ARGB32);
    image.fill(colour);
    image.save(path, "png");
}

} // namespace

QColor colourOf(ImageKind kind, const QString& item)
{
    // Red tells the kind, green the item; blue keeps every colour away from the keyed green and the backgrounds.
    const int itemIndex = catalogueItems(listOf(kind)).indexOf(item);
    // For example, a kind whose enum value is 2 and an item at index 3 give (70, 25, 200). An item
    // missing from the list has index -1 and gives green 5.
    return QColor(20 + 25 * static_cast<int>(kind), 10 + 5 * itemIndex, 200);
}

void writePictureSet(const QString& runDir)
{
    for (const KindList& k : kKinds) {
        const QString dir = runDir + QStringLiteral("/pic/") + kindDirectory(k.kind);
        QDir().mkpath(dir);
        for (const QString& item : catalogueItems(k.list)) {
            // The blank item " " gets no file.
            if (item != QStringLiteral(" "))
                writeFlat(dir + u'/' + item + QStringLiteral(".png"), colourOf(k.kind, item));
        }
    }
}

QByteArray encoded(const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // quality is passed to QImage::save as it is; -1 uses the format's default.
    image.save(&buffer, format, quality);
    return bytes;
}

QColor repaint(const QString& runDir, ImageKind kind, const QString& item)
{
    const QColor colour(250, 120, 10);
    writeFlat(runDir + QStringLiteral("/pic/") + kindDirectory(kind) + u'/' + item + QStringLiteral(".png"), colour);
    return colour;
}

} // namespace fixture
