#include "common/recent/recent_files.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"

namespace recent {
namespace {

namespace fs = std::filesystem;

constexpr int kListLines = 38;
constexpr char kPathsCaption[] = "最近使ったパス";
constexpr char kFilesCaption[] = "最近使ったファイル";
constexpr char kDlgHideCaption[] = "最近使ったダイアログ　0=表示、1=非表示";
constexpr char kSortCaption[] = "ソート　0=しない、1=する";

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool IsFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// newest first, then the kept entries of old that still exist and differ
// from it, at most limit in all.
std::vector<std::string> WithNewest(const std::string& newest, const std::vector<std::string>& old, int limit,
                                    bool (*exists)(const std::string&)) {
  std::vector<std::string> list{newest};
  for (const std::string& entry : old) {
    if (static_cast<int>(list.size()) >= limit) break;
    if (!entry.empty() && entry != newest && exists(entry)) list.push_back(entry);
  }
  return list;
}

void AppendBlock(std::vector<std::string>& lines, const std::vector<std::string>& entries, int count) {
  for (int i = 0; i < count; ++i) {
    lines.push_back(i < static_cast<int>(entries.size()) ? entries[static_cast<std::size_t>(i)] : std::string());
  }
}

// A flag line as the runtime printed a number: a blank, the digits, a blank.
std::string FlagLine(std::int16_t flag) { return basic::Str(static_cast<std::int32_t>(flag)) + " "; }

// 1 when the line's numeric value is above 0, else 0; a line whose number
// cannot be read leaves the flag as it is.
void ReadFlag(const std::string& line, std::int16_t& flag) {
  try {
    flag = basic::Val(line) > 0 ? 1 : 0;
  } catch (const basic::RuntimeError&) {
  }
}

}  // namespace

void AddRecentFile(RecentState& recent, const RecentOptions& options, std::string& folder,
                   const std::string& fileName, const std::string& listPath) {
  if (folder.empty() || fileName.empty()) return;
  // The root folder keeps its only separator.
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  const std::string filePath = (folder == "/" ? folder : folder + "/") + fileName;
  if (!IsFolder(folder) || !IsFile(filePath)) return;

  recent.RecentPaths = WithNewest(folder, recent.RecentPaths, kRecentPathCount, IsFolder);
  recent.RecentFiles = WithNewest(filePath, recent.RecentFiles, kRecentFileCount, IsFile);

  std::vector<std::string> lines;
  lines.reserve(kListLines);
  lines.emplace_back(kPathsCaption);
  AppendBlock(lines, recent.RecentPaths, kRecentPathCount);
  lines.emplace_back(kFilesCaption);
  AppendBlock(lines, recent.RecentFiles, kRecentFileCount);
  lines.emplace_back(kDlgHideCaption);
  lines.push_back(FlagLine(options.RecentDlgHide));
  lines.emplace_back(kSortCaption);
  lines.push_back(FlagLine(options.RecentSort));
  textfile::WriteLines(listPath, lines);
}

void ReadRecentFile(RecentState& recent, RecentOptions& options, const std::string& listPath) {
  recent.RecentPaths.clear();
  recent.RecentFiles.clear();
  if (!IsFile(listPath)) return;
  std::vector<std::string> lines;
  try {
    textfile::LineSource in = textfile::LineSource::Open(listPath);
    while (!in.Eof() && in.LineNo() < kListLines) lines.push_back(in.Next());
  } catch (const textfile::FileError&) {
    return;
  }
  lines.resize(kListLines);  // lines after the end of the file read as empty
  // Line 1 and 14 are captions.
  for (int i = 1; i <= kRecentPathCount; ++i) {
    const std::string& line = lines[static_cast<std::size_t>(i)];
    if (!line.empty() && IsFolder(line)) recent.RecentPaths.push_back(line);
  }
  for (int i = 14; i < 14 + kRecentFileCount; ++i) {
    const std::string& line = lines[static_cast<std::size_t>(i)];
    if (!line.empty() && IsFile(line)) recent.RecentFiles.push_back(line);
  }
  // Lines 35 and 37 are captions of the two flags on 36 and 38.
  ReadFlag(lines[35], options.RecentDlgHide);
  ReadFlag(lines[37], options.RecentSort);
}

}  // namespace recent
