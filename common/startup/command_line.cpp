/*
 * Turns the first program argument into a file to open, and reads that file through callbacks
 * supplied by the program. ParseCommandLine cleans the path, tests the name and records a kind and
 * a reader; the caller passes that record to the read function for its kind. Both read functions
 * go through TryRead, which turns a reader's exception into text, and return a result holding a
 * message for success or failure. No state is kept between calls.
 */
#include "common/startup/command_line.h"

#include <cctype>
#include <exception>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "common/basic/string_functions.h"
#include "common/env/app_env.h"
#include "platform/core/system_error_text.h"

namespace startup {
namespace {

using basic::kCrLf;
// Upper case because it is compared with an upper-cased name ending; its length is the 5 used in
// IsCloneStartFileName.
const char kCloneEnd[] = ").CT$";

bool OneOf(const std::string& name, const std::vector<std::string>& extensions) {
  for (const std::string& ext : extensions) {
    // Only the name is upper-cased, so the extensions in the list must already be upper case:
    // "beam.zs12" matches "ZS12", but would not match an entry "zs12".
    if (basic::UCase(basic::Right(name, basic::Len(ext))) == ext) return true;
  }
  return false;
}

std::string WithDetail(const std::string& text, const std::string& detail) {
  return detail.empty() ? text : text + kCrLf + detail;
}

// Runs a reader; false when it failed, with what it said in failure.
bool TryRead(const DataFileReaderFn& reader, const CommandLineFile& file, std::string& failure) {
  try {
    reader(file.DataDir, file.DataFileName);
    return true;
  } catch (const std::exception& e) {
    failure = platform::ErrorText(e);
  } catch (...) {
    // Nothing can be said about such an exception; the empty text makes WithDetail leave out the
    // detail line.
    failure.clear();
  }
  return false;
}

}  // namespace

std::string CommandLineText(int argc, const char* const* argv) {
  // argv[0] is the program itself, so a path needs at least two entries. Arguments after argv[1]
  // are ignored.
  if (argc < 2 || argv == nullptr || argv[1] == nullptr) return std::string();
  return argv[1];
}

// Each end is handled on its own, so a quote without a partner is removed too. A text of one
// single quote is empty after the first step, which is why emptiness is tested again before
// back().
std::string StripQuotes(const std::string& text) {
  std::string s = text;
  if (!s.empty() && s.front() == '"') s.erase(0, 1);
  if (!s.empty() && s.back() == '"') s.pop_back();
  return s;
}

bool IsAcceptedDataFileName(const std::string& name, const DataFileNames& names) {
  return OneOf(name, names.Current) || OneOf(name, names.Older) || basic::UCase(basic::Right(name, 3)) == "CT$";
}

DataReader ReaderFor(const std::string& name, const DataFileNames& names) {
  if (!IsAcceptedDataFileName(name, names)) return DataReader::None;
  // The older list is asked first, so an extension standing in both lists goes to the old reader.
  // A "CT$" name reaches the current reader unless the older list claims it.
  return OneOf(name, names.Older) ? DataReader::ReadDataFileOld : DataReader::ReadDataFile;
}

bool IsCloneStartFileName(const std::string& name) {
  if (basic::UCase(basic::Right(name, 5)) != kCloneEnd) return false;
  // Cannot wrap below zero: the comparison above has already found five matching characters at the
  // end.
  std::size_t end = name.size() - 5;  // the five characters are ASCII
  // Walks back over the counter. In "Beam(ｸﾛｰﾝ12).ct$" end stands at the closing bracket and
  // digits stops at the "1", so the text before it must end with the mark. The cast in the loop is
  // needed because isdigit is undefined for negative values, which bytes of Japanese text can be
  // where char is signed.
  std::size_t digits = end;
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
  // A mark with no number after it, as in "Beam(ｸﾛｰﾝ).ct$", is not a clone start, so that file is
  // never deleted as one.
  if (digits == end) return false;
  return std::string_view(name).substr(0, digits).ends_with(kCloneMark);
}

std::string CloneNameAfterRead(const std::string& cloneFileName, const std::string& dataExtension) {
  const std::size_t len = basic::Len(cloneFileName);
  // The dot stays with the stem: "Beam(ｸﾛｰﾝ2).ct$" and "ZS12" give "Beam(ｸﾛｰﾝ2).ZS12". A name
  // shorter than three characters leaves an empty stem, and the subtraction is not made.
  const std::string stem = basic::Left(cloneFileName, len >= 3 ? len - 3 : 0);
  return stem + dataExtension;
}

CommandLineFile ParseCommandLine(const std::string& text, const DataFileNames& names) {
  CommandLineFile file;
  const std::string path = env::GetLongPath(StripQuotes(text));
  if (path.empty()) return file;
  // The long form is absolute, so a bare file name has been resolved
  // against the current folder and the path always has a folder.
  const env::PathParts parts = env::SplitAtLastSeparator(path);
  // The fields are filled only after this test, so a refused name returns the same empty record as
  // an empty path, with kind and reader None.
  if (!IsAcceptedDataFileName(parts.Name, names)) return file;
  file.DataDir = parts.Folder;
  file.DataFileName = parts.Name;
  file.Kind = IsCloneStartFileName(parts.Name) ? StartFileKind::CloneStart : StartFileKind::DataFile;
  file.Reader = ReaderFor(parts.Name, names);
  return file;
}

StartFileRead ReadCloneStartFile(const CommandLineFile& file, const std::string& dataExtension,
                                 const DataFileReaderFn& readDataFile) {
  StartFileRead result;
  result.DataFileName = file.DataFileName;
  std::string failure;
  // Must come before the removal below: until the read succeeds, the clone file may be the only
  // copy of the model handed over.
  if (!TryRead(readDataFile, file, failure)) {
    result.Message = CloneLoadFailedMessage(file.DataDir, file.DataFileName, failure);
    return result;
  }
  // The model is in memory now; a clone file that cannot be deleted is only
  // litter in the data folder and does not stop the start.
  std::error_code ec;
  // With ec passed, a failed removal is reported there instead of thrown, so the result is still
  // completed as a success.
  std::filesystem::remove(env::DataFilePath(file.DataDir, file.DataFileName), ec);
  result.Ok = true;
  // Changes only the name in the result; no file of that name is written here.
  result.DataFileName = CloneNameAfterRead(file.DataFileName, dataExtension);
  result.Message = CloneLoadDoneMessage();
  return result;
}

StartFileRead ReadCommandLineDataFile(const CommandLineFile& file, const DataFileReaderFn& readDataFile,
                                      const DataFileReaderFn& readDataFileOld) {
  StartFileRead result;
  result.DataFileName = file.DataFileName;
  const DataFileReaderFn& reader = file.Reader == DataReader::ReadDataFileOld ? readDataFileOld : readDataFile;
  std::string failure;
  // None is tested before the reader is called, because the choice above falls to readDataFile for
  // anything but the old reader. The failure text is then empty and the message carries no detail.
  if (file.Reader == DataReader::None || !TryRead(reader, file, failure)) {
    result.Message = LoadFailedMessage(file.DataDir, file.DataFileName, failure);
    return result;
  }
  result.Ok = true;
  result.Message = LoadDoneMessage(file.DataDir, file.DataFileName);
  return result;
}

// The one message here that asks for a decision; the caller has to act on Ok or Cancel.
platform::MsgShown ReadOnlyPromptMessage(const std::string& dataDir, const std::string& dataFileName) {
  return platform::MakeMsg(
      platform::MsgIcon::Warning, platform::MsgButtons::OkCancel, "既存データを開く:属性チェック",
      env::DataFilePath(dataDir, dataFileName) +
          "は読み取り専用属性になっています。上書きは出来ませんが読み込んでもよろしいですか？");
}

platform::MsgShown LoadDoneMessage(const std::string& dataDir, const std::string& dataFileName) {
  return platform::MakeMsg(platform::MsgIcon::Information, platform::MsgButtons::Ok, "既存データ読込",
                           env::DataFilePath(dataDir, dataFileName) + "の読込が完了しました．");
}

platform::MsgShown CloneLoadDoneMessage() {
  return platform::MakeMsg(platform::MsgIcon::Information, platform::MsgButtons::Ok, "クローン起動",
                           "クローンデータの読込が完了しました．");
}

platform::MsgShown LoadFailedMessage(const std::string& dataDir, const std::string& dataFileName,
                                     const std::string& detail) {
  return platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "既存データ読込",
                           WithDetail(env::DataFilePath(dataDir, dataFileName) + "を読み込めませんでした．", detail));
}

// The text tells the user that the clone file was kept. That holds because ReadCloneStartFile
// returns on a failed read before it reaches the removal; change the two together.
platform::MsgShown CloneLoadFailedMessage(const std::string& dataDir, const std::string& dataFileName,
                                          const std::string& detail) {
  return platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "クローン起動",
                           WithDetail("クローンデータ（" + env::DataFilePath(dataDir, dataFileName) +
                                          "）を読み込めませんでした．" + kCrLf +
                                          "クローンデータファイルは削除せずに残しています．",
                                      detail));
}

}  // namespace startup
