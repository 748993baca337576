#pragma once
// The bookkeeping of undo and redo: the entry lists and counters of UndoLog,
// the names of the snapshot files that compound commands leave in the work
// folder, their swap at undo and redo, and the reset that deletes them. The
// window replays the texts into its controls; writing and reading the model
// are handed in by the caller.
//
// A snapshot is named process prefix + "U" or "R" + number + ".ct$"; the
// process prefix is the build's temporary-file prefix and the process id in
// upper-case hexadecimal, which keeps the files of instances sharing one work
// folder apart.
//
// A change that cannot be recorded, or an undo or redo that could not be
// carried out, is refused with textfile::FileError, which names the snapshot
// file (and its line, when the model in it could not be read) where a file
// is the cause, and no file when the history itself is the cause. The
// history is as it was before the call.
//
// Each function here that may change what can be undone or redone tells the
// log's Changed once its step is over; an undo or redo that replays an
// entry is over with FinishUndoRedo.

#include <array>
#include <cstdint>
#include <type_traits>
#include <functional>
#include <string>
#include <vector>

#include "common/textfile/file_error.h"

namespace undo {

// The first kind of a snapshot entry: a command that changes the model as a
// whole records one, and every kind from this number up is replayed by
// swapping the model with its snapshot file. The programs number their
// kinds below it.
inline constexpr std::int16_t kFirstSnapshotKind = 90;

// A program names its kinds in an enum of their numbers
// (frame/files/undo_kinds.h, beam/input/undo_kinds.h): the number an entry
// of a kind carries, which box of a row of boxes that starts with `first`
// a kind is, and whether a kind lies in first..last.
template <class Kind>
  requires std::is_enum_v<Kind>
constexpr std::int16_t KindNumber(Kind kind) {
  return static_cast<std::int16_t>(kind);
}
template <class Kind>
  requires std::is_enum_v<Kind>
constexpr int BoxOf(Kind kind, Kind first) {
  return KindNumber(kind) - KindNumber(first);
}
template <class Kind>
  requires std::is_enum_v<Kind>
constexpr bool KindIn(Kind kind, Kind first, Kind last) {
  return kind >= first && kind <= last;
}

// One entry of the undo or redo list: the kind and index as decimal texts,
// the text before and after the change.
struct UndoEntry {
  std::string Kind, Index, OldText, NewText;
  bool operator==(const UndoEntry&) const = default;
};

// The undo and redo history of the model in memory. Entries 1..UndoPos can
// be undone, 1..RedoPos redone; snapshot entries own the "U" and "R"
// snapshot files 1..UndoFileCount and 1..RedoFileCount.
struct UndoLog {
  std::int16_t UndoStep = 100;      // growth step of the entry tables
  std::int16_t UndoCapacity = 100;  // highest entry the tables hold now
  std::vector<UndoEntry> UndoEntries = std::vector<UndoEntry>(101);
  std::vector<UndoEntry> RedoEntries = std::vector<UndoEntry>(101);
  std::int16_t UndoPos = 0;
  std::int16_t RedoPos = 0;
  std::int16_t UndoFileCount = 0;
  std::int16_t RedoFileCount = 0;
  // A change is recorded only while both are on: [0] (RecordingOn1) is the
  // switch of the input editors, [1] (RecordingOn2) the one that compound
  // commands and page changes turn off while they run.
  std::array<bool, 2> UndoSwitches{true, true};
  std::string UndoOldText;  // text of the box being edited before the change
  // Told after every step that changes what can be undone or redone (a
  // change recorded, an undo or redo finished, an entry taken back, a
  // reset), whoever made it: the window's UNDO and REDO follow it.
  std::function<void()> Changed;
};


// Where this process keeps its snapshot files.
struct UndoFiles {
  std::string WorkDir;
  std::string TempPrefix;     // e.g. "ZENK3DTMP_"
  std::string ProcessPrefix;  // TempPrefix and the process id in hexadecimal
  std::uint32_t ProcessId = 0;
};

// Work folder + "/" + process prefix + list ('U' or 'R') + number + ".ct$".
std::string UndoSnapshotPath(const UndoFiles& files, char list, int number);

// The highest entry number and snapshot count the 16-bit counters allow.
constexpr std::int16_t kMaxUndoEntries = 32767;

struct UndoButtons {
  bool Undo = false;  // BtnUndoRedo(0)
  bool Redo = false;  // BtnUndoRedo(1)
  bool operator==(const UndoButtons&) const = default;
};

// Which of the two buttons are enabled.
UndoButtons SetUndoRedoBtn(const UndoLog& log);

// Empties the history to UndoStep entries and deletes snapshot files in the
// work folder: those of this process, those of processes that no longer run
// and, when no snapshot of another running instance is found, every other
// file of the temporary-file prefix with the extension ".ct$" as well. Files
// of a running instance are kept; deletion errors are passed over. The
// recording switches are not touched.
UndoButtons InitUndo(UndoLog& log, const UndoFiles& files);

// Writes the whole model to the path given; throws when it cannot.
using SnapshotWriter = std::function<void(const std::string& path)>;
// Replaces the model by the one in the file; throws, leaving the model as it
// was, when it cannot.
using SnapshotReader = std::function<void(const std::string& path)>;

// Records one change while both recording switches are on and the texts
// differ after trimming blanks; kind 0 is never recorded. A kind of 90 and
// above also writes an undo snapshot of the unchanged model through
// writeSnapshot. A change is refused, leaving the history unchanged, when
// the snapshot cannot be written or the history is full.
UndoButtons AddUndoLog(UndoLog& log, std::int16_t kind, std::int16_t index, const std::string& oldText,
                       const std::string& newText, const UndoFiles& files, const SnapshotWriter& writeSnapshot);

// What the window replays after ExecUndoRedo.
struct UndoReplay {
  bool Done = false;  // false: nothing to undo or redo; the buttons are refreshed only
  bool IsUndo = true;
  std::int16_t Kind = 0;
  std::int16_t Index = 0;
  std::string Text;   // old text for undo, new text for redo, trimmed
  bool Swapped = false;  // a snapshot entry replaced the model
  UndoButtons Buttons;   // the state when Done is false
};

struct SnapshotSwap {
  std::function<void()> CloseEditors;  // commits and closes every row editor; may be empty
  SnapshotWriter Write;
  SnapshotReader Read;
};

// Moves the latest entry from the undo list to the redo list (direction "U")
// or back (any other direction). For a snapshot entry the current model is
// written to the next snapshot of the other list and the model is read from
// the list's last snapshot. When Done, both recording switches are off: the
// window replays the entry by its kind and then calls FinishUndoRedo. A
// snapshot that cannot be written or read is refused with the history, the
// model and the recording switches as they were.
UndoReplay ExecUndoRedo(UndoLog& log, const std::string& direction, const UndoFiles& files,
                        const SnapshotSwap& swap);

// Turns both recording switches on again after the replay.
UndoButtons FinishUndoRedo(UndoLog& log);

// Where the undo list stood before a command recorded its snapshot.
struct UndoMark {
  std::int16_t Pos = 0;
  std::int16_t Files = 0;
};
UndoMark MarkUndo(const UndoLog& log);
// Takes back what was recorded since the mark: a command that recorded its
// snapshot and then changed nothing leaves no undo step. The snapshot file
// stays and is overwritten by the next snapshot of its number.
void WithdrawUndo(UndoLog& log, const UndoMark& mark);
// Drops the redo entry that the undo of a roll back left: the change it
// took back is not offered for redo.
void DropRedoStep(UndoLog& log);

// Undo recording of a compound command stays off while it changes the
// tables (its snapshot holds the state before), and is as it was again at
// every exit.
class CommandRecordingOff {
 public:
  explicit CommandRecordingOff(UndoLog& log) : on_(log.UndoSwitches[1]), was_(on_) { on_ = false; }
  ~CommandRecordingOff() { on_ = was_; }
  CommandRecordingOff(const CommandRecordingOff&) = delete;
  CommandRecordingOff& operator=(const CommandRecordingOff&) = delete;

 private:
  bool& on_;
  bool was_;
};

}  // namespace undo
