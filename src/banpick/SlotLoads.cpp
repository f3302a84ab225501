#include "banpick/BanPick.h"

#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/PicturePrefetch.h"

namespace bp {

namespace {

// Every target reads the combo text and its file itself: a picture replaced on disk shows at the next load.
QByteArray pictureFor(const CharacterSlot& slot, ImageKind kind)
{
    return readFileBytes(picturePath(kind, comboText(WindowId::Backstage, slot.combo)));
}

// Display pictures are fitted and centred in their boxes; the type is given again after every image.
void setDisplayPicture(PictureSlot& picture, const QByteArray& bytes)
{
    picture.setBackImage(bytes);
    picture.setBackType(BackType::FitCentred);
}

// A pick reads three files: they are decoded side by side first, then the steps below apply them in their order.
void preparePick(ConsoleState& state, const CharacterSlot& slot)
{
    const QByteArray overlay = pictureFor(slot, slot.overlay.kind);
    PictureBatch()
        .slot(state.*slot.overlay.slot, overlay, BackType::FitCentred)
        .box(WindowId::Backstage, slot.preview.box,
            slot.preview.kind == slot.overlay.kind ? overlay : pictureFor(slot, slot.preview.kind))
        .slot(state.*slot.interlude.slot, pictureFor(slot, slot.interlude.kind))
        .prepare();
}

} // namespace

void loadBanSlot(ConsoleState& state, const CharacterSlot& slot)
{
    setDisplayPicture(state.*slot.overlay.slot, pictureFor(slot, slot.overlay.kind));
    setPicture(WindowId::Backstage, slot.preview.box, pictureFor(slot, slot.preview.kind));
    setVisible(WindowId::Backstage, slot.preview.box, true);
    setVisible(WindowId::Overlay, slot.overlay.box, true);
}

void loadPickSlot(ConsoleState& state, const CharacterSlot& slot)
{
    preparePick(state, slot);
    setDisplayPicture(state.*slot.overlay.slot, pictureFor(slot, slot.overlay.kind));
    setPicture(WindowId::Backstage, slot.preview.box, pictureFor(slot, slot.preview.kind));
    setVisible(WindowId::Overlay, slot.overlay.box, true);
    setVisible(WindowId::Backstage, slot.preview.box, true);
    // The interlude portraits keep the back type they were given at start-up.
    (state.*slot.interlude.slot).setBackImage(pictureFor(slot, slot.interlude.kind));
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
