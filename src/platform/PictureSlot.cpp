/*
 * Binds a picture slot to a box found by window and control name, then passes image bytes and back
 * type on to that box. The handle and the slot both hold the box through a QPointer, so a
 * destroyed box reads as null and both setters then do nothing.
 */
#include "platform/PictureSlot.h"

#include "platform/BoundPictureBox.h"
#include "platform/PictureCache.h"
#include "platform/Windows.h"

namespace bp {

ControlHandle::ControlHandle(BoundPictureBox* box) : box_(box) {}

BoundPictureBox* ControlHandle::box() const
{
    return static_cast<BoundPictureBox*>(box_.data());
}

BoundPictureBox* PictureSlot::box() const
{
    return static_cast<BoundPictureBox*>(box_.data());
}

ControlHandle controlHandle(WindowId id, QAnyStringView box)
{
    // qobject_cast gives nullptr when the control is missing or is not a BoundPictureBox, which
    // leaves the handle empty.
    return ControlHandle(qobject_cast<BoundPictureBox*>(findControl(id, box)));
}

bool PictureSlot::attach(const ControlHandle& handle)
{
    // Replaces any earlier box and returns false for an empty handle.
    box_ = handle.box();
    return !box_.isNull();
}

void PictureSlot::setBackImage(const QByteArray& bytes)
{
    if (auto* target = box())
        target->setPicture(Picture::fromBytes(bytes));
}

void PictureSlot::setBackType(BackType type)
{
    if (auto* target = box())
        target->setBackType(type);
}

} // namespace bp
