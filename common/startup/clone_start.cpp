/*
 * Chooses a free clone number, writes the counter file and then the model, and fills in the launch
 * request last. The searching and writing steps each have their own catch, which turns an
 * exception into an error message in the result, so the caller checks Ok instead of catching.
 * Search and writing build their paths with the same helpers, so the names tested are the names
 * written. Nothing is remembered between calls: the files on disk are the only record of the
 * numbers in use.
 */
#include "common/startup/clone_start.h"

#include <exception>
#include <filesystem>
#include <stdexcept>

#include "common/basic/string_functions.h"
#include "common/basic/seq_file.h"
#include "common/env/data_file_path.h"
#include "common/startup/command_line.h"
#include "platform/core/system_error_text.h"

namespace startup {
namespace {
namespace fs = std::filesystem;

using basic::kCrLf;
const char kTitle[] = "クローン起動";

// A text without the mark comes back whole, so a caller can cut at marks that may be absent.
std::string CutBefore(const std::string& text, const std::string& mark) {
  const std::size_t at = text.find(mark);
  return at == std::string::npos ? text : text.substr(0, at);
}

// True when anything, even a dangling link, has this name.
bool NameTaken(const std::string& path) { return fs::exists(fs::symlink_status(path)); }

platform::MsgShown Failure(const std::string& text, const std::string& detail) {
  return platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, kTitle,
                           detail.empty() ? text : text + kCrLf + detail);
}

// Rethrows to recover the exception's type, so error must not be null; the callers pass
// current_exception from inside a catch. A type outside std::exception gives empty text, and
// Failure then leaves out the detail line.
std::string What(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return platform::ErrorText(e);
  } catch (...) {
    return std::string();
  }
}

// The data folder, or the work folder for a model never saved.
std::string CloneFolder(const std::string& dataDir, const std::string& workDir) {
  return dataDir.empty() ? workDir : dataDir;
}

std::string CloneCounterFilePath(const std::string& workDir, const std::string& tempPrefix,
                                 const std::string& cloneFileName) {
  return env::DataFilePath(workDir, tempPrefix + cloneFileName);
}

// The first n whose counter file and clone file in folder are both free; 0
// when every n is taken. Throws std::filesystem::filesystem_error when a
// folder cannot be looked into.
int FindFreeCloneCounter(const CloneInputs& in, const std::string& base, const std::string& folder) {
  // Gaps are filled: with 1 and 3 taken the result is 2. Counting from 1 leaves 0 free to mean
  // that none was found.
  for (int n = 1; n <= kMaxCloneCounter; ++n) {
    const std::string name = CloneFileName(base, n);
    if (!NameTaken(CloneCounterFilePath(in.WorkDir, in.TempPrefix, name)) &&
        !NameTaken(env::DataFilePath(folder, name))) {
      return n;
    }
  }
  return 0;
}

void WriteCloneCounterFile(const std::string& path) {
  basic::SeqWriter writer;
  writer.Write({basic::WriteField::Text("クローンカウンタ用ダミーファイル")});
  writer.SaveAs(path);
}

}  // namespace

std::string CloneBaseName(const std::string& dataFileName, const std::string& dataExtension) {
  // "Beam(ｸﾛｰﾝ2).ZS12" is cut at the mark and "Beam.ZS12" at the extension; both give "Beam".
  return CutBefore(CutBefore(dataFileName, kCloneMark), "." + dataExtension);
}

std::string CloneFileName(const std::string& base, int n) {
  // IsCloneStartFileName must recognise this form, or the second instance would treat the clone as
  // a plain data file and keep it.
  return base + kCloneMark + std::to_string(n) + ").ct$";
}

ClonePrepared PrepareCloneStart(const CloneInputs& in, const WriteDataFileFn& writeDataFile) {
  ClonePrepared out;
  const std::string folder = CloneFolder(in.DataDir, in.WorkDir);
  const std::string base = CloneBaseName(in.DataFileName, in.DataExtension);

  try {
    out.Counter = FindFreeCloneCounter(in, base, folder);
  } catch (...) {
    out.Failure = Failure("クローンデータのファイル名を決められませんでした．", What(std::current_exception()));
    return out;
  }
  if (out.Counter == 0) {
    out.Failure = Failure("クローン番号（1～" + std::to_string(kMaxCloneCounter) +
                              "）がすべて使用中のため、クローン起動できません．",
                          std::string());
    return out;
  }

  const std::string name = CloneFileName(base, out.Counter);
  out.CounterFilePath = CloneCounterFilePath(in.WorkDir, in.TempPrefix, name);
  out.CloneDataPath = env::DataFilePath(folder, name);

  try {
    WriteCloneCounterFile(out.CounterFilePath);
  } catch (...) {
    out.Failure = Failure("クローンカウンタファイル（" + out.CounterFilePath + "）を作成できませんでした．",
                          What(std::current_exception()));
    return out;
  }

  try {
    writeDataFile(folder, name);
    // A callback that returns without throwing but leaves no regular file also counts as a
    // failure; the throw lands in the catch below.
    if (!fs::is_regular_file(out.CloneDataPath)) throw std::runtime_error("no file was written");
  } catch (...) {
    out.Failure = Failure("クローンデータファイル（" + out.CloneDataPath + "）を作成できませんでした．",
                          What(std::current_exception()));
    return out;
  }

  out.Launch.program = env::DataFilePath(in.AppDir, in.ExecutableName);
  out.Launch.args = {out.CloneDataPath};
  // Set last, so every early return above leaves Ok false even though Counter and the paths may
  // already be filled.
  out.Ok = true;
  return out;
}

platform::MsgShown CloneLaunchFailedMessage(const std::string& program, const std::string& detail) {
  return Failure("プログラム（" + program + "）を起動できませんでした．", detail);
}

}  // namespace startup
