#pragma once
// The list of section shapes a program offers, built from the section
// library folders: one entry per usable CSV file, folder by folder, and the
// arbitrary section "任意" last.

#include <string>
#include <vector>

#include "common/sections/section_library.h"

namespace sections {

// The shapes of secFolders (their order gives the folder numbers). Within a
// folder the entries follow the text "shape name,file name" compared without
// regard to letter case; a shape name "key:name" sorts by its key and is
// listed as name. A shape is offered when its name ends in "鋼管", "丸鋼" or
// "平鋼", or when fields 8 and 9 of its first size row (line 3) are both
// above 0. At most 1901 file entries; "任意" follows with the number of the
// last folder; no folder gives an empty list.
//
// A CSV file that cannot be read or ends before its third line is passed
// over: its path is added to skippedFiles and the scan goes on. What a
// registration into a folder left half done when it was stopped is
// completed first (CompleteInterruptedRegistration), where it can be, and
// the folder is read under its lock (LockLibraryForReading).
SectionLibrary ReadZaiCsvList(const std::vector<std::string>& secFolders, std::vector<std::string>& skippedFiles);

// The notice after a re-read of the library that names the files it could
// not read (the first ten of them); empty when it read them all.
std::string SkippedSectionFilesNotice(const std::vector<std::string>& skippedFiles);

// The ordering of the folder's list: true when a comes before b.
bool SectionListLess(const std::string& a, const std::string& b);

// What the section dialog's folder list shows after a rebuild: the position
// of the first folder equal to secCurrentFolder, else the first position
// (-1 for an empty list); the list is disabled when it holds one folder only.
struct SectionFolderChoice {
  int Index = -1;
  bool Enabled = true;
  bool operator==(const SectionFolderChoice&) const = default;
};
SectionFolderChoice SelectSectionFolder(const std::vector<std::string>& secFolders,
                                        const std::string& secCurrentFolder);

}  // namespace sections
