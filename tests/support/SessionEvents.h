#pragma once

#include "ScoreModel.h"

#include "platform/WindowId.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <span>

// Operator sessions as data: every action the console offers, recorded so that a sequence can be generated
// from a seed, written out, replayed in a fresh console, cut down and printed.
namespace session {

enum class Action {
    Type, // text typed into an edit box or a combo box's field
    Key, // one key pressed in an edit box or a combo box
    Choose, // an item chosen from a combo box's list
    Click, // a button or a check box
    Tick, // a timer period elapsing
    Logo, // a logo button, with the file the operator picks in the dialog
    CloseBox, // the window's own close box
    Modal, // a button that opens a modal window; the events after it that belong to that window run inside
};

enum class Key { Return, KeypadEnter, Backspace, Delete, Home, End, Up, Down, Escape, SelectAll };
enum class LogoFile { Good, Large, Missing, NotAPicture, Empty, Directory, Fifo, Cancel };
// How a modal window ends; Confirm is the confirm window's "确定", which ends the console.
enum class ModalEnd { CloseBox, Cancel, Confirm };

struct Event {
    Action action = Action::Click;
    bp::WindowId window = bp::WindowId::Backstage;
    QString control; // the target; for a modal, the button that opens it
    QString text; // typed text or chosen item
    int value = 0; // a Key, a LogoFile or a ModalEnd
    bp::WindowId modal = bp::WindowId::Backstage;
};

// The score buttons as the model knows them: results on the panel, corrections in the manual window.
struct ResultButton {
    const char* name;
    model::GameResult result;
};
struct CorrectionButton {
    const char* name; // a minus button's name carries "负" where its caption carries "-1"
    model::Team team;
    model::Counter counter;
    int delta;
};
std::span<const ResultButton> resultButtons();
std::span<const CorrectionButton> correctionButtons();

struct Session {
    std::uint64_t seed = 0;
    // Counters the console starts with: near the 32-bit limits in three sessions of four, where saturation shows.
    model::TeamScore startHome;
    model::TeamScore startAway;
    QList<Event> events;
};

// A long random session, the same for the same seed and count, ending with the console's closing.
Session generateSession(std::uint64_t seed, int eventCount);

QByteArray toJson(const Session& session);
Session fromJson(const QByteArray& json);

const char* windowName(bp::WindowId id);
// Events that run inside the modal window opened before them, and may also run outside any window.
bool runsInside(const Event& event, bp::WindowId modal);
QString describe(const Event& event);
// The whole session as a numbered list, modal contents indented.
QString describe(const Session& session);

// The files the logo dialog answers with, under `runDir`; Missing names a file that is not there and Cancel none.
void writeLogoFiles(const QString& runDir);
QString logoPath(const QString& runDir, LogoFile file);

} // namespace session
