#pragma once

#include "platform/WindowId.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QObject>
#include <QPointer>

namespace bp {

class BoundPictureBox;

// How a slot places its image in its box. Any value other than Stretch and FitCentred draws at natural size.
enum class BackType : int { NaturalSize = 0, Stretch = 1, FitCentred = 2 };

// The native handle of a bound picture box, as controlHandle gives it.
class ControlHandle {
public:
    ControlHandle() = default;
    explicit ControlHandle(BoundPictureBox* box);
    BoundPictureBox* box() const;

private:
    QPointer<QObject> box_; // a BoundPictureBox; kept opaque so feature code needs no widget headers
};

ControlHandle controlHandle(WindowId id, QAnyStringView box);

// A true-colour picture control bound to one picture box of a display window. The image and back type belong
// to the box; the slot only knows which box it paints.
class PictureSlot {
public:
    bool attach(const ControlHandle& handle);
    // Empty or undecodable bytes leave the box without an image. Repaints after the handler returns.
    void setBackImage(const QByteArray& bytes);
    // Takes effect at the box's next paint.
    void setBackType(BackType type);

    bool isAttached() const { return !box_.isNull(); }
    BoundPictureBox* box() const;

private:
    QPointer<QObject> box_;
};

} // namespace bp
