#include "common/sections/section_library_lists.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/sections/library_lock.h"
#include "common/text/split_fields.h"
#include "common/textfile/file_error.h"
#include "common/textfile/line_source.h"

namespace sections {
namespace {

namespace fs = std::filesystem;

// Shapes offered without torsion values in their first size row: pipe,
// round bar and flat bar.
bool IsBuiltInShape(std::string_view name) {
  for (std::string_view word : {"鋼管", "丸鋼", "平鋼"}) {
    if (name.ends_with(word)) return true;
  }
  return false;
}

// The CSV files of a folder (extension ".csv" in any letter case, regular
// files only), in the order the folder lists them.
std::vector<std::string> CsvFileNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code typeEc;
    if (basic::UCase(it->path().extension().string()) == ".CSV" && it->is_regular_file(typeEc)) {
      names.push_back(name);
    }
  }
  return names;
}

// The list item "shape name,file name" of one library file; empty when the
// file is not offered. Throws textfile::FileError when the file cannot be
// read, ends before its first size row or holds a number beyond the range.
std::string ListItemOf(const std::string& folder, const std::string& fileName) {
  textfile::LineSource in = textfile::LineSource::Open(folder + "/" + fileName);
  if (in.Eof()) return {};
  const std::string nameLine = in.Next();
  if (nameLine.empty()) return {};
  in.Next();  // the captions
  const text::SplitFields row = text::SplitCsvLine(in.Next(), ",");
  const std::string shapeName = text::SplitCsvLine(nameLine, ",")[1];
  bool offered = IsBuiltInShape(shapeName);
  try {
    offered = offered || (basic::Val(row[8]) > 0 && basic::Val(row[9]) > 0);
  } catch (const basic::RuntimeError& e) {
    in.Fail(std::string("数値を読めません (") + e.what() + ")");
  }
  return offered ? shapeName + "," + fileName : std::string();
}

SectionListEntry EntryOf(const std::string& item, int folderNo) {
  const std::size_t comma = item.find(',');
  std::string name = item.substr(0, comma);
  const std::size_t colon = name.find(':');
  if (colon != std::string::npos) name = name.substr(colon + 1);
  return {name, std::to_string(folderNo), item.substr(comma + 1)};
}

}  // namespace

bool SectionListLess(const std::string& a, const std::string& b) {
  const std::string la = basic::LCase(a), lb = basic::LCase(b);
  if (la != lb) return la < lb;
  return a < b;  // names that differ in case only keep one fixed order
}

SectionLibrary ReadZaiCsvList(const std::vector<std::string>& secFolders, std::vector<std::string>& skippedFiles) {
  SectionLibrary lib;
  int fileEntries = 0;
  for (std::size_t d = 0; d < secFolders.size(); ++d) {
    // A registration stopped part way is completed before the folder is
    // listed, so that no shape is offered with a row and pictures of
    // different registrations; where it cannot be (a folder the user may
    // not write), the folder is listed as it stands.
    try {
      CompleteInterruptedRegistration(secFolders[d]);
    } catch (const textfile::FileError&) {
    }
    // Listed after a registration going on has ended.
    const lock::FolderLock reading = LockLibraryForReading(secFolders[d]);
    std::vector<std::string> items;
    for (const std::string& fileName : CsvFileNames(secFolders[d])) {
      try {
        std::string item = ListItemOf(secFolders[d], fileName);
        if (!item.empty()) items.push_back(std::move(item));
      } catch (const textfile::FileError&) {
        skippedFiles.push_back(secFolders[d] + "/" + fileName);
      }
    }
    std::sort(items.begin(), items.end(), SectionListLess);
    for (const std::string& item : items) {
      if (fileEntries >= kMaxSectionFileEntries) break;
      lib.Entries.push_back(EntryOf(item, static_cast<int>(d)));
      ++fileEntries;
    }
  }
  if (!secFolders.empty()) {
    lib.Entries.push_back({"任意", std::to_string(secFolders.size() - 1), ""});
  }
  return lib;
}

SectionFolderChoice SelectSectionFolder(const std::vector<std::string>& secFolders,
                                        const std::string& secCurrentFolder) {
  SectionFolderChoice choice;
  const auto it = std::find(secFolders.begin(), secFolders.end(), secCurrentFolder);
  if (it != secFolders.end()) {
    choice.Index = static_cast<int>(it - secFolders.begin());
  } else if (!secFolders.empty()) {
    choice.Index = 0;
  }
  choice.Enabled = secFolders.size() != 1;
  return choice;
}

std::string SkippedSectionFilesNotice(const std::vector<std::string>& skippedFiles) {
  if (skippedFiles.empty()) return {};
  std::string list;
  for (std::size_t i = 0; i < skippedFiles.size() && i < 10; ++i) list += "\r\n" + skippedFiles[i];
  if (skippedFiles.size() > 10) list += "\r\n...";
  return "次の断面データファイルは読めなかったため一覧に入れていません．" + list;
}

}  // namespace sections
