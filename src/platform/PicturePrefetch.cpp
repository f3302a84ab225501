#include "platform/PicturePrefetch.h"

#include "platform/BoundPictureBox.h"
#include "platform/PictureCache.h"
#include "platform/PictureDecode.h"
#include "platform/PlainPictureBox.h"
#include "platform/Windows.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <latch>
#include <mutex>

namespace bp {

// One content of the batch and every placement it is about to be drawn with.
struct PictureBatch::Content {
    QByteArray bytes;
    std::vector<Placement> placements;
};

namespace {

// Its own threads, so that the image library's own use of the global pool never waits behind a decode.
QThreadPool& decodePool()
{
    static QThreadPool pool;
    static std::once_flag once;
    std::call_once(once, [] { pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 4)); });
    return pool;
}

// Nothing to do for content that is known and already fitted for every box of the batch.
bool ready(const QByteArray& key, const std::vector<Placement>& placements)
{
    QSize size;
    switch (knownSize(key, &size)) {
    case Known::Unknown:
        return false;
    case Known::NotAPicture:
        return true;
    case Known::Picture:
        break;
    }
    return std::all_of(placements.begin(), placements.end(), [&](const Placement& p) {
        const PictureFit fit = p.place(size).fit;
        return fit.isEmpty() || hasFitted(key, fit);
    });
}

void prepareContent(const QByteArray& bytes, const std::vector<Placement>& placements)
{
    const QByteArray key = contentKey(bytes);
    if (ready(key, placements))
        return;
    const Known known = knownSize(key, nullptr);
    const QImage inUse = known == Known::Picture ? decodeInUse(key) : QImage();
    const QImage whole = inUse.isNull() ? decodePicture(bytes) : inUse;
    if (whole.isNull()) {
        rememberNotAPicture(key);
        return;
    }
    rememberSize(key, whole.size());
    for (const Placement& placement : placements) {
        const PictureFit fit = placement.place(whole.size()).fit;
        if (!fit.isEmpty() && !hasFitted(key, fit))
            rememberFitted(key, fit, fitPicture(whole, fit));
    }
}

} // namespace

PictureBatch::PictureBatch() = default;
PictureBatch::~PictureBatch() = default;

void PictureBatch::add(const QByteArray& bytes, const Placement& placement)
{
    if (bytes.isEmpty())
        return;
    // The same file read for two boxes is decoded once.
    for (const auto& content : contents_) {
        if (content->bytes == bytes) {
            content->placements.push_back(placement);
            return;
        }
    }
    contents_.push_back(std::make_unique<Content>(Content { bytes, { placement } }));
}

PictureBatch& PictureBatch::slot(const PictureSlot& slot, const QByteArray& bytes, BackType type)
{
    if (const BoundPictureBox* target = slot.box())
        add(bytes, target->placement(type));
    return *this;
}

PictureBatch& PictureBatch::slot(const PictureSlot& slot, const QByteArray& bytes)
{
    if (const BoundPictureBox* target = slot.box())
        add(bytes, target->placement(target->backType()));
    return *this;
}

PictureBatch& PictureBatch::box(WindowId id, QAnyStringView control, const QByteArray& bytes)
{
    if (auto* target = qobject_cast<PlainPictureBox*>(findControl(id, control)))
        add(bytes, target->placement());
    return *this;
}

void PictureBatch::prepare()
{
    // Files shown lately are recognised here at once; only the others need hashing, and maybe decoding.
    std::erase_if(contents_, [](const std::unique_ptr<Content>& content) {
        const QByteArray key = recentContentKey(content->bytes);
        return !key.isEmpty() && ready(key, content->placements);
    });
    if (contents_.empty())
        return;
    // The calling thread takes the first content itself and waits for the others.
    std::latch done(static_cast<std::ptrdiff_t>(contents_.size()));
    auto run = [&done](const Content* content) {
        // Whatever goes wrong here, the steps decode for themselves; nobody may wait forever.
        try {
            prepareContent(content->bytes, content->placements);
        } catch (...) {
        }
        done.count_down();
    };
    for (std::size_t i = 1; i < contents_.size(); ++i)
        decodePool().start([run, content = contents_[i].get()] { run(content); });
    run(contents_.front().get());
    done.wait();
}

} // namespace bp
