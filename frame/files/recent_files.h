#pragma once
// The folders and data files the user last opened or saved, kept in the
// work folder's list file together with the two options of the recent-files
// dialog. Paths are compared exactly: file names on this system are
// case-sensitive.

#include <string>

namespace frame {

struct FrameDoc;

constexpr int kRecentPathCount = 12;
constexpr int kRecentFileCount = 20;

// WorkDir + "/" + ProgramPrefix + "RECENT.MNU".
std::string RecentListPath(const FrameDoc& doc);

// Puts folder and folder + "/" + fileName at the top of the two lists, drops
// entries that no longer exist or equal the new ones, and rewrites the list
// file at listPath. A trailing "/" of folder is removed, in the caller's
// variable too. Nothing happens for an empty argument or a folder or file
// that does not exist. Throws basic::RuntimeError when the list file cannot
// be written.
void AddRecentFile(FrameDoc& doc, std::string& folder, const std::string& fileName, const std::string& listPath);

// Fills both lists (existing entries only, in file order) and both options
// from the list file at listPath. A missing or unreadable file leaves the
// lists empty and the options as they are; lines missing at the end of the
// file read as empty lines.
void ReadRecentFile(FrameDoc& doc, const std::string& listPath);

}  // namespace frame
