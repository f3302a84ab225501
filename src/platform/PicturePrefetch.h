#pragma once

#include "platform/PictureSlot.h"
#include "platform/WindowId.h"

#include <QAnyStringView>
#include <QByteArray>

#include <memory>
#include <vector>

namespace bp {

struct Placement;

// The pictures an action is about to give its boxes, decoded and fitted side by side before the action gives
// them one by one: its own steps then find every picture ready and apply them in their own order. Sets nothing
// itself; content already fitted for its box costs a hash and no decode.
class PictureBatch {
public:
    PictureBatch();
    ~PictureBatch();
    PictureBatch(const PictureBatch&) = delete;
    PictureBatch& operator=(const PictureBatch&) = delete;

    // A slot about to receive these bytes and then this back type.
    PictureBatch& slot(const PictureSlot& slot, const QByteArray& bytes, BackType type);
    // A slot about to receive these bytes, keeping the back type it has.
    PictureBatch& slot(const PictureSlot& slot, const QByteArray& bytes);
    // A plain picture box about to receive these bytes.
    PictureBatch& box(WindowId id, QAnyStringView control, const QByteArray& bytes);

    // Returns when every picture of the batch is in the cache, or known not to be a picture.
    void prepare();

private:
    void add(const QByteArray& bytes, const Placement& placement);

    struct Content;
    std::vector<std::unique_ptr<Content>> contents_;
};

} // namespace bp
