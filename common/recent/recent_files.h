#pragma once
// The folders and data files the user last opened or saved, kept in a list
// file of the work folder together with the two options of the recent-files
// dialog. Paths are compared exactly: file names on this system are
// case-sensitive.

#include <cstdint>
#include <string>
#include <vector>

namespace recent {

// What the recent-files dialog and its lists hold besides the two options
// kept with the settings.
struct RecentState {
  std::vector<std::string> RecentPaths;  // at most 12 folders, the latest first
  std::vector<std::string> RecentFiles;  // at most 20 full paths, the latest first
  bool SkipRecentOnce = false;  // the open command restarts straight into its file dialog
};

// The two options of the recent-files dialog, which the program keeps with
// its settings.
struct RecentOptions {
  std::int16_t RecentDlgHide = 0;  // 1: the dialog is not shown
  std::int16_t RecentSort = 0;     // 1: the entries are shown sorted
};

constexpr int kRecentPathCount = 12;
constexpr int kRecentFileCount = 20;

// Puts folder and folder + "/" + fileName at the top of the two lists, drops
// entries that no longer exist or equal the new ones, and rewrites the list
// file at listPath. A trailing "/" of folder is removed, in the caller's
// variable too. Nothing happens for an empty argument or a folder or file
// that does not exist. Throws basic::RuntimeError when the list file cannot
// be written.
void AddRecentFile(RecentState& recent, const RecentOptions& options, std::string& folder,
                   const std::string& fileName, const std::string& listPath);

// Fills both lists (existing entries only, in file order) and both options
// from the list file at listPath. A missing or unreadable file leaves the
// lists empty and the options as they are; lines missing at the end of the
// file read as empty lines.
void ReadRecentFile(RecentState& recent, RecentOptions& options, const std::string& listPath);

}  // namespace recent
