#include "banpick/BanPick.h"

#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/PicturePrefetch.h"

namespace bp {

namespace {

QByteArray pictureFor(const CharacterSlot& slot, ImageKind kind)
{
    return readFileBytes(picturePath(kind, comboText(WindowId::Backstage, slot.combo)));
}

// Every load reads its files afresh, so a picture replaced on disk shows at the next load; a file that two
// targets share is read once and both hold the same bytes.
struct SlotPictures {
    QByteArray overlay;
    QByteArray preview;
    QByteArray interlude;
};

SlotPictures readSlotPictures(const CharacterSlot& slot)
{
    SlotPictures pictures;
    pictures.overlay = pictureFor(slot, slot.overlay.kind);
    pictures.preview = slot.preview.kind == slot.overlay.kind ? pictures.overlay : pictureFor(slot, slot.preview.kind);
    if (slot.interlude.slot)
        pictures.interlude = pictureFor(slot, slot.interlude.kind);
    return pictures;
}

// Display pictures are fitted and centred in their boxes; the type is given again after every image.
void setDisplayPicture(PictureSlot& picture, const QByteArray& bytes)
{
    picture.setBackImage(bytes);
    picture.setBackType(BackType::FitCentred);
}

} // namespace

void loadBanSlot(ConsoleState& state, const CharacterSlot& slot)
{
    const SlotPictures pictures = readSlotPictures(slot);
    setDisplayPicture(state.*slot.overlay.slot, pictures.overlay);
    setPicture(WindowId::Backstage, slot.preview.box, pictures.preview);
    setVisible(WindowId::Backstage, slot.preview.box, true);
    setVisible(WindowId::Overlay, slot.overlay.box, true);
}

void loadPickSlot(ConsoleState& state, const CharacterSlot& slot)
{
    const SlotPictures pictures = readSlotPictures(slot);
    // A pick's three pictures are decoded side by side first; the steps below then apply them in their order.
    PictureBatch()
        .slot(state.*slot.overlay.slot, pictures.overlay, BackType::FitCentred)
        .box(WindowId::Backstage, slot.preview.box, pictures.preview)
        .slot(state.*slot.interlude.slot, pictures.interlude)
        .prepare();
    setDisplayPicture(state.*slot.overlay.slot, pictures.overlay);
    setPicture(WindowId::Backstage, slot.preview.box, pictures.preview);
    setVisible(WindowId::Overlay, slot.overlay.box, true);
    setVisible(WindowId::Backstage, slot.preview.box, true);
    // The interlude portraits keep the back type they were given at start-up.
    (state.*slot.interlude.slot).setBackImage(pictures.interlude);
    setVisible(WindowId::Interlude, slot.interlude.box, true);
}

void loadHunterPick(ConsoleState& state)
{
    loadPickSlot(state, hunterPick());
}

void loadMap(ConsoleState& state)
{
    const QString path = picturePath(ImageKind::Map, comboText(WindowId::Backstage, "地图选择"));
    setDisplayPicture(state.overlayMap, readFileBytes(path));
    setVisible(WindowId::Overlay, "map", true);
}

} // namespace bp
