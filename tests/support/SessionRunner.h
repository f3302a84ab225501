#pragma once

#include "ScoreModel.h"
#include "SessionEvents.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ConsoleHarness;

namespace session {

// The first broken rule of a session: at which event, which rule, and what the console showed instead.
struct Outcome {
    bool ok = true;
    int index = -1; // the event after which it was seen; -1 right after start-up
    QString check; // names the rule, so that a cut-down sequence can be told to fail the same way
    QString message;
};

// Plays a session on a fresh console beside the reference model and checks the score, the roles and the
// windows after every event. Events whose window is not open do nothing, so any cut of a session plays.
class SessionRunner {
public:
    // `runDir` holds the picture set and the logo files; `beforeEvent` hears each event's index before it runs.
    explicit SessionRunner(QString runDir, std::function<void(int)> beforeEvent = {});
    ~SessionRunner();

    Outcome run(const Session& session);
    // What the last run did: how many events acted, how many found no window, how many modal openings.
    QString statistics() const;
    // The counters the last run pushed past a limit, each checked on the displays right after.
    model::LimitsReached limitsReached() const { return model_.limits; }

private:
    int runTopLevel(const QList<Event>& events, int index);
    int runModal(const QList<Event>& events, int index);
    void runInside(const QList<Event>& events, int index, int end);
    void perform(const Event& event);
    void followClick(bp::WindowId window, const QString& control);
    void rebuildSummary();
    void settle();
    void check(int index);
    void fail(int index, const QString& check, const QString& message);
    void expectText(int index, bp::WindowId window, const char* control, const QString& expected);

    QString runDir_;
    std::function<void(int)> beforeEvent_;
    std::unique_ptr<ConsoleHarness> harness_;
    model::ScoreModel model_;
    std::optional<bp::WindowId> openModal_;
    LogoFile pendingLogo_ = LogoFile::Cancel;
    Outcome outcome_;
    int performed_ = 0;
    int skipped_ = 0;
    int modals_ = 0;
    int scoreChecks_ = 0;
};

} // namespace session
