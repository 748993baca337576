/*
 * Keeps undo and redo as two tables with a position marking the top of each, and pairs entries of
 * the snapshot kinds with numbered files. AddUndoLog pushes an entry and empties the redo list;
 * ExecUndoRedo copies the top entry to the other table, swaps the model with a file where the kind
 * asks for it, and returns what to replay. Both recording switches then stay off until
 * FinishUndoRedo. Entries and files are dropped by lowering a counter: the slot or file itself
 * stays until it is overwritten or InitUndo clears it.
 */
#include "common/undo/undo_log.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "platform/core/environment.h"
#include "platform/core/system_error_text.h"

namespace undo {
namespace {

namespace fs = std::filesystem;

constexpr char kSnapshotExt[] = ".ct$";

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The process id in a snapshot name: prefix, upper-case hexadecimal id, "U"
// or "R", the number, ".ct$". Other names give nothing.
std::optional<std::uint32_t> SnapshotPid(const std::string& name, const std::string& prefix) {
  const std::size_t ext = sizeof kSnapshotExt - 1;
  // This test keeps the subtraction below from wrapping round. That the name starts with the
  // prefix and ends with the extension is left to the caller to check.
  if (name.size() <= prefix.size() + ext) return std::nullopt;
  const std::string rest = name.substr(prefix.size(), name.size() - prefix.size() - ext);
  std::size_t i = 0;
  while (i < rest.size() && IsHexDigit(rest[i])) ++i;
  // Neither "U" nor "R" is a hexadecimal digit, so the run of digits ends at the list letter.
  // Eight digits at most fit 32 bits, which also keeps stoul from throwing. With the prefix
  // "ZENK3DTMP_", the name "ZENK3DTMP_1A2CU3.ct$" leaves "1A2CU3" and gives 0x1A2C = 6700.
  if (i == 0 || i > 8 || i + 1 >= rest.size() || (rest[i] != 'U' && rest[i] != 'R')) return std::nullopt;
  for (std::size_t d = i + 1; d < rest.size(); ++d) {
    if (!IsDigit(rest[d])) return std::nullopt;
  }
  return static_cast<std::uint32_t>(std::stoul(rest.substr(0, i), nullptr, 16));
}

bool StartsWith(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

void DeleteSnapshotFiles(const UndoFiles& files) {
  // Without a prefix every ".ct$" file would match, history copies included.
  if (files.WorkDir.empty() || files.TempPrefix.empty()) return;
  struct Found {
    fs::path path;
    std::optional<std::uint32_t> pid;
  };
  // Names are collected first and files removed afterwards: the decision on files without an id
  // needs the whole list, and the folder is not changed by this loop while it is being walked.
  std::vector<Found> found;
  std::error_code ec;
  for (fs::directory_iterator it(files.WorkDir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (StartsWith(name, files.TempPrefix) && EndsWith(name, kSnapshotExt)) {
      found.push_back({it->path(), SnapshotPid(name, files.TempPrefix)});
    }
  }
  // This process's own id does not count as another instance, so a reset deletes its own files
  // too.
  const auto otherRunning = [&](const Found& f) {
    return f.pid && *f.pid != files.ProcessId && platform::ProcessRuns(*f.pid);
  };
  const bool anotherInstance = std::any_of(found.begin(), found.end(), otherRunning);
  for (const Found& f : found) {
    // Files without a process id in their name go only while no other
    // instance is seen to run.
    const bool remove = f.pid ? !otherRunning(f) : !anotherInstance;
    if (remove) fs::remove(f.path, ec);
  }
}

std::int16_t EntryNumber(const std::string& text) {
  const double v = basic::Val(text);
  // The bounds lie half a unit outside the 16-bit range. The test is negated so that a NaN, for
  // which both comparisons are false, also gives 0.
  if (!(v >= -32768.5 && v < 32767.5)) return 0;
  return basic::CInt(v);
}

// Position 0 is accepted: the tables have a slot there although the lists count from 1. The
// reference holds only until the table is resized.
UndoEntry& EntryAt(std::vector<UndoEntry>& entries, int pos) {
  if (pos < 0 || static_cast<std::size_t>(pos) >= entries.size()) {
    throw textfile::FileError("", 0, "操作履歴の番号 " + std::to_string(pos) + " が履歴の範囲外です");
  }
  return entries[static_cast<std::size_t>(pos)];
}

// Makes room for one more undo entry: the tables grow by UndoStep, never
// beyond what the 16-bit counters can number.
void MakeRoom(UndoLog& log) {
  if (log.UndoPos >= kMaxUndoEntries) {
    throw textfile::FileError("", 0,
                              "操作履歴が上限(" + std::to_string(kMaxUndoEntries) +
                                  "件)に達したため、これ以上の変更は元に戻せません。");
  }
  if (log.UndoPos >= log.UndoCapacity) {
    // At UndoPos 100 with capacity 100 and step 100, the capacity becomes 200 and each table gets
    // 201 slots, slot 0 included. A step below 1 counts as 1. The sum is taken in int, so it
    // cannot overflow 16 bits before the cap applies.
    const int step = std::max<int>(log.UndoStep, 1);
    log.UndoCapacity = static_cast<std::int16_t>(std::min<int>(log.UndoCapacity + step, kMaxUndoEntries));
  }
  const auto size = static_cast<std::size_t>(log.UndoCapacity) + 1;
  if (log.UndoEntries.size() < size) log.UndoEntries.resize(size);
  // The redo table is as large as the undo table because undoing step by step moves the entries
  // across.
  if (log.RedoEntries.size() < size) log.RedoEntries.resize(size);
}

void RequireSnapshot(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) throw textfile::FileError(path, 0, "保存しておいたデータが見つかりません。");
}

int NextFileNumber(std::int16_t count) {
  if (count >= kMaxUndoEntries) {
    throw textfile::FileError("", 0, "保存データの数が上限(" + std::to_string(kMaxUndoEntries) + ")に達しています。");
  }
  return count + 1;
}

// The snapshot swap of a snapshot entry: the current model goes to the next
// file of the other list, the model comes from the last file of this list.
// The counters change only once both steps have succeeded.
bool SwapSnapshots(UndoLog& log, bool undo, const UndoFiles& files, const SnapshotSwap& swap) {
  // References, so the last lines change the log itself. With UndoFileCount 2 and RedoFileCount 0,
  // an undo writes R1, reads U2 and leaves both counts at 1.
  std::int16_t& from = undo ? log.UndoFileCount : log.RedoFileCount;
  std::int16_t& to = undo ? log.RedoFileCount : log.UndoFileCount;
  // An entry without a file left on its list is still replayed, but without a swap, and Swapped
  // stays false.
  if (from <= 0) return false;
  const std::string source = UndoSnapshotPath(files, undo ? 'U' : 'R', from);
  // Checked before anything is written, so a missing source is refused while the model and the
  // other list's files are untouched.
  RequireSnapshot(source);
  const int target = NextFileNumber(to);
  if (!swap.Write || !swap.Read) throw textfile::FileError("", 0, "保存データの読み書きができません。");
  // The write must come before the read, which replaces the very model being saved. If the read
  // fails, the new file stays uncounted and a later snapshot of that number overwrites it.
  swap.Write(UndoSnapshotPath(files, undo ? 'R' : 'U', target));
  swap.Read(source);
  to = static_cast<std::int16_t>(target);
  from = static_cast<std::int16_t>(from - 1);
  return true;
}

// The refusal of an undo or redo: what failed, then the cause, at the file
// and line the cause named.
textfile::FileError ReplayFailure(bool undo, const std::exception& e) {
  const std::string failed = std::string(undo ? "元に戻す" : "やり直し") + "操作を実行できませんでした。";
  if (const auto* file = dynamic_cast<const textfile::FileError*>(&e)) {
    return textfile::FileError(file->File(), file->Line(), failed + file->Cause());
  }
  return textfile::FileError("", 0, failed + platform::ErrorText(e));
}

// The step is done: the window's buttons follow the list.
void Notify(const UndoLog& log) {
  // Changed may be unset, and calling an empty std::function throws.
  if (log.Changed) log.Changed();
}

}  // namespace

std::string UndoSnapshotPath(const UndoFiles& files, char list, int number) {
  return files.WorkDir + "/" + files.ProcessPrefix + list + std::to_string(number) + kSnapshotExt;
}

// ExecUndoRedo uses the same conditions to decide whether there is anything to do, so the two must
// change together.
UndoButtons SetUndoRedoBtn(const UndoLog& log) {
  return {log.UndoPos != 0 || log.UndoFileCount != 0, log.RedoPos != 0 || log.RedoFileCount != 0};
}

UndoButtons InitUndo(UndoLog& log, const UndoFiles& files) {
  // Capacity starts again from UndoStep, so tables that had grown shrink here. The clamp turns a
  // step of 0 or less into one entry.
  log.UndoCapacity = static_cast<std::int16_t>(std::clamp<int>(log.UndoStep, 1, kMaxUndoEntries));
  const auto size = static_cast<std::size_t>(log.UndoCapacity) + 1;
  log.UndoEntries.assign(size, UndoEntry{});
  log.RedoEntries.assign(size, UndoEntry{});
  log.UndoPos = 0;
  log.RedoPos = 0;
  log.UndoFileCount = 0;
  log.RedoFileCount = 0;
  DeleteSnapshotFiles(files);
  Notify(log);
  return SetUndoRedoBtn(log);
}

UndoButtons AddUndoLog(UndoLog& log, std::int16_t kind, std::int16_t index, const std::string& oldText,
                       const std::string& newText, const UndoFiles& files, const SnapshotWriter& writeSnapshot) {
  // During a replay both switches are off, so a change reported from the controls then makes no
  // new entry.
  if (!log.UndoSwitches[0] || !log.UndoSwitches[1]) return SetUndoRedoBtn(log);
  // Snapshot kinds go through this test as well: a command must pass two differing texts for its
  // snapshot to be taken.
  if (kind == 0 || basic::Trim(newText) == basic::Trim(oldText)) return SetUndoRedoBtn(log);

  // Room comes first, so a full history is refused before a file is written. Only the tables may
  // grow here; the positions stay as they were if the snapshot then fails.
  MakeRoom(log);
  const int pos = log.UndoPos + 1;
  if (kind >= kFirstSnapshotKind) {
    // The snapshot of the unchanged model comes first: a change whose
    // snapshot is missing could never be undone, so it is not recorded.
    const int number = NextFileNumber(log.UndoFileCount);
    const std::string path = UndoSnapshotPath(files, 'U', number);
    try {
      if (!writeSnapshot) throw std::runtime_error("保存先がありません");
      writeSnapshot(path);
    } catch (const std::exception& e) {
      throw textfile::FileError(path, 0,
                                std::string("元に戻すためのデータを保存できませんでした。この操作は元に戻せません。(") +
                                    platform::ErrorText(e) + ")");
    }
    log.UndoFileCount = static_cast<std::int16_t>(number);
  }
  log.UndoPos = static_cast<std::int16_t>(pos);
  EntryAt(log.UndoEntries, pos) = {std::to_string(kind), std::to_string(index), oldText, newText};
  // A new change ends the redo list. Only the counters fall; the "R" files stay until a later undo
  // overwrites them or InitUndo deletes them.
  log.RedoPos = 0;
  log.RedoFileCount = 0;
  Notify(log);
  return SetUndoRedoBtn(log);
}

UndoReplay ExecUndoRedo(UndoLog& log, const std::string& direction, const UndoFiles& files,
                        const SnapshotSwap& swap) {
  UndoReplay replay;
  replay.IsUndo = direction == "U";
  const bool undo = replay.IsUndo;
  if (undo ? (log.UndoPos == 0 && log.UndoFileCount == 0) : (log.RedoPos == 0 && log.RedoFileCount == 0)) {
    replay.Buttons = SetUndoRedoBtn(log);
    Notify(log);
    return replay;
  }

  // What a failure puts back.
  const std::int16_t keptUndoPos = log.UndoPos, keptRedoPos = log.RedoPos;
  const std::int16_t keptUndoFiles = log.UndoFileCount, keptRedoFiles = log.RedoFileCount;
  const auto keptSwitches = log.UndoSwitches;
  std::vector<UndoEntry>& targetList = undo ? log.RedoEntries : log.UndoEntries;
  // With UndoPos 3 and RedoPos 0, an undo copies entry 3 to redo slot 1, sets RedoPos to 1 and,
  // once everything has worked, UndoPos to 2.
  const int targetPos = (undo ? log.RedoPos : log.UndoPos) + 1;
  // The slot's earlier content, for the handler to put back. It stays empty when the slot itself
  // is out of range, and the handler then leaves the table alone instead of throwing a second
  // time.
  std::optional<UndoEntry> overwritten;
  try {
    UndoEntry& target = EntryAt(targetList, targetPos);
    overwritten = target;
    if (undo) {
      target = EntryAt(log.UndoEntries, log.UndoPos);
      log.RedoPos = static_cast<std::int16_t>(targetPos);
    } else {
      target = EntryAt(log.RedoEntries, log.RedoPos);
      log.UndoPos = static_cast<std::int16_t>(targetPos);
    }
    log.UndoSwitches = {false, false};

    // On redo, UndoPos already points at the copy just made, so this is the entry being replayed
    // in both directions. The position of the source list is lowered only after the swap.
    const UndoEntry& entry = EntryAt(log.UndoEntries, log.UndoPos);
    replay.Kind = EntryNumber(entry.Kind);
    replay.Index = EntryNumber(entry.Index);
    replay.Text = basic::Trim(undo ? entry.OldText : EntryAt(log.RedoEntries, log.RedoPos).NewText);

    if (replay.Kind >= kFirstSnapshotKind) {
      // Editors close after recording went off, so what they commit makes no entry, and before the
      // swap, so that it is part of the model written out.
      if (swap.CloseEditors) swap.CloseEditors();
      replay.Swapped = SwapSnapshots(log, undo, files, swap);
    }
  } catch (const std::exception& e) {
    if (overwritten) EntryAt(targetList, targetPos) = *overwritten;
    log.UndoPos = keptUndoPos;
    log.RedoPos = keptRedoPos;
    log.UndoFileCount = keptUndoFiles;
    log.RedoFileCount = keptRedoFiles;
    log.UndoSwitches = keptSwitches;
    Notify(log);
    throw ReplayFailure(undo, e);
  }

  if (undo) {
    // The position may already be 0 when only the file count let the call through, hence the
    // floor.
    log.UndoPos = static_cast<std::int16_t>(std::max(0, log.UndoPos - 1));
  } else {
    log.RedoPos = static_cast<std::int16_t>(std::max(0, log.RedoPos - 1));
  }
  replay.Done = true;
  replay.Buttons = SetUndoRedoBtn(log);
  return replay;
}

UndoButtons FinishUndoRedo(UndoLog& log) {
  // Both go on whatever they were before the undo; only a failed ExecUndoRedo restores the earlier
  // values.
  log.UndoSwitches = {true, true};
  Notify(log);
  return SetUndoRedoBtn(log);
}

UndoMark MarkUndo(const UndoLog& log) { return {log.UndoPos, log.UndoFileCount}; }

void WithdrawUndo(UndoLog& log, const UndoMark& mark) {
  // The minimum means a mark can lower the counters but not raise them, should entries have been
  // undone since. A mark of 4 entries and 1 file turns 5 and 2 back into 4 and 1. The redo list
  // emptied by the recording stays empty.
  log.UndoPos = std::min(log.UndoPos, mark.Pos);
  log.UndoFileCount = std::min(log.UndoFileCount, mark.Files);
  Notify(log);
}

void DropRedoStep(UndoLog& log) {
  // Both counters fall together, which fits a snapshot entry, as its undo left an entry and a file
  // on the redo list. A counter at 0 stays there.
  if (log.RedoPos > 0) --log.RedoPos;
  if (log.RedoFileCount > 0) --log.RedoFileCount;
  Notify(log);
}

}  // namespace undo
