#include "vibration/startup/vib_startup.h"

#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/env/app_env.h"
#include "common/exchange/vib_exchange_layout.h"
#include "common/startup/command_line.h"
#include "common/text/split_fields.h"
#include "common/textfile/text_file.h"
#include "common/xlsx/sheet_book.h"
#include "platform/core/environment.h"

namespace vibration {
namespace {

namespace fs = std::filesystem;

bool IsUpperHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

constexpr char kSheetCopiesName[] = "SheetCopies.lst";

bool IsPlainFile(const fs::path& path) {
  std::error_code kind;
  return fs::is_regular_file(fs::symlink_status(path, kind)) && !kind;
}

// A workbook as the program left it: its size and its time of writing.
// The list names each workbook with them; a user who saved the workbook
// in place changed them, and the workbook is the user's.
std::string StampOf(const fs::path& book) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(book, ec);
  if (ec) return "";
  const fs::file_time_type written = fs::last_write_time(book, ec);
  if (ec) return "";
  return std::to_string(size) + "\t" + std::to_string(written.time_since_epoch().count());
}

// Removes the workbooks a list of the work folder names that are as the
// program left them: only names of the workbooks a paste writes, plain
// files of the folder itself, whose size and time of writing are the
// listed ones. A workbook changed since (saved by the user in its
// spreadsheet), or listed without them, stays.
void RemoveListedSheetCopies(const fs::path& list) {
  std::vector<std::string> rows;
  try {
    rows = textfile::ReadLines(list.string());
  } catch (const std::exception&) {
    return;
  }
  std::error_code ec;
  for (const std::string& row : rows) {
    const std::size_t tab = row.find('\t');
    if (tab == std::string::npos) continue;
    const std::string name = row.substr(0, tab);
    const fs::path copy = list.parent_path() / name;
    if (!xlsx::IsSheetBookName(name) || fs::path(name).filename() != name || !IsPlainFile(copy)) continue;
    if (StampOf(copy) == row.substr(tab + 1)) fs::remove(copy, ec);
  }
}

// A work file's name after the program's prefix and the process id (the
// name is one WorkFileProcess takes).
std::string_view NameAfterProcess(std::string_view name, const std::string& tempPrefix) {
  name.remove_prefix(tempPrefix.size());
  while (!name.empty() && IsUpperHex(name.front())) name.remove_prefix(1);
  return name;
}

// Removes the regular files of the folder whose names are work files of
// the program that `gone` says are to go; a list of workbooks with them
// when withCopies (its workbooks first), else it stays.
template <class Gone>
void RemoveWorkFiles(const VibWorkFiles& files, const Gone& gone, bool withCopies) {
  if (files.WorkFolder.empty() || files.TempPrefix.empty()) return;
  std::error_code ec;
  std::vector<fs::path> found;
  for (fs::directory_iterator it(files.WorkFolder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::optional<std::uint32_t> pid = WorkFileProcess(name, files.TempPrefix);
    if (!pid || !gone(*pid)) continue;
    // Only plain files of the program's making: never a folder (the film's
    // frames and the film itself), never through a link.
    if (!IsPlainFile(it->path())) continue;
    if (NameAfterProcess(name, files.TempPrefix) == kSheetCopiesName) {
      if (!withCopies) continue;
      RemoveListedSheetCopies(it->path());
    }
    found.push_back(it->path());
  }
  for (const fs::path& p : found) fs::remove(p, ec);
}

}  // namespace

const char* VibTempPrefix(VibProgram program) {
  return program == VibProgram::Response ? "QXRESPTMP_" : "QXMODETMP_";
}

env::EnvSetupResult InitVibEnv(VibProgram program, const env::EnvInputs& inputs, VibEnvironment& environment) {
  env::EnvSetupResult r = env::InitAppEnv(VibTempPrefix(program), inputs, environment.Paths, environment.Process);
  if (r.Ok) RemoveEndedProcessesWorkFiles(WorkFilesOf(program, environment));
  return r;
}

VibWorkFiles WorkFilesOf(VibProgram program, const VibEnvironment& environment) {
  const fs::path work(environment.Paths.WorkDir);
  const std::string& prefix = environment.Process.ProcessPrefix;
  const bool mode = program == VibProgram::Mode;
  VibWorkFiles f;
  f.WorkFolder = environment.Paths.WorkDir;
  f.TempPrefix = environment.Process.TempPrefix;
  f.ProcessId = environment.Process.ProcessId;
  f.ExchangeFile = (work / exchange::kVibExchangeFileName).string();
  f.SolverInput = (work / (prefix + (mode ? "SolverRV1.dat" : "SolverRV2.dat"))).string();
  f.MatrixEcho = (work / (prefix + (mode ? "SolverRV1V.dat" : "SolverRV2V.dat"))).string();
  f.Report = (work / (prefix + (mode ? "SolverRV1V.rep" : "SolverRV2V.rep"))).string();
  f.ReportData = (work / (prefix + (mode ? "ZN3DVIB1DATA.TMP" : "ZN3DVIB2DATA.TMP"))).string();
  f.ReportPicture = (work / (prefix + (mode ? "ZN3DVIB1IMG.TMP" : "ZN3DVIB2IMG.TMP"))).string();
  f.SheetCopies = (work / (prefix + kSheetCopiesName)).string();
  return f;
}

const char* VibResultType(VibProgram program) { return program == VibProgram::Mode ? "ZM12" : "ZR12"; }

VibCommandLine ReadVibCommandLine(VibProgram program, const std::string& commandLine) {
  VibCommandLine c;
  const std::string path = env::GetLongPath(startup::StripQuotes(commandLine));
  if (path.empty()) return c;
  const fs::path p(path);
  c.Folder = p.parent_path().string();
  c.FileName = p.filename().string();
  std::string type = c.FileName.size() >= 4 ? c.FileName.substr(c.FileName.size() - 4) : "";
  for (char& ch : type) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  c.SavedResult = type == VibResultType(program);
  return c;
}

std::optional<std::uint32_t> WorkFileProcess(const std::string& fileName, const std::string& tempPrefix) {
  if (tempPrefix.empty() || fileName.compare(0, tempPrefix.size(), tempPrefix) != 0) return std::nullopt;
  std::uint32_t pid = 0;
  std::size_t i = tempPrefix.size();
  while (i < fileName.size() && IsUpperHex(fileName[i])) {
    if (i - tempPrefix.size() == 8) return std::nullopt;
    const char c = fileName[i++];
    pid = pid * 16 + static_cast<std::uint32_t>(c <= '9' ? c - '0' : c - 'A' + 10);
  }
  if (i == tempPrefix.size() || i == fileName.size()) return std::nullopt;
  return pid;
}

void RemoveEndedProcessesWorkFiles(const VibWorkFiles& files) {
  RemoveWorkFiles(
      files, [&](std::uint32_t pid) { return pid != files.ProcessId && !platform::ProcessRuns(pid); }, true);
}

void RemoveOwnWorkFiles(const VibWorkFiles& files) {
  RemoveWorkFiles(files, [&](std::uint32_t pid) { return pid == files.ProcessId; }, false);
}

void KeepSheetCopy(const VibWorkFiles& files, const std::string& workbookPath) {
  if (files.SheetCopies.empty()) return;
  std::vector<std::string> rows;
  std::error_code ec;
  if (fs::exists(files.SheetCopies, ec)) rows = textfile::ReadLines(files.SheetCopies);
  const std::string name = fs::path(workbookPath).filename().string();
  // A workbook written again in place is listed as it is now.
  std::erase_if(rows, [&name](const std::string& row) { return row.substr(0, row.find('\t')) == name; });
  const std::string stamp = StampOf(workbookPath);
  // Without its stamp the workbook is listed as one that stays.
  rows.push_back(stamp.empty() ? name : name + "\t" + stamp);
  textfile::WriteLines(files.SheetCopies, rows);
}

std::string CutFileExt(const std::string& name) { return text::CutExtension(name); }

}  // namespace vibration
