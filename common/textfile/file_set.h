#pragma once
// Several files of one folder replaced as one change, so that a reader finds
// either all of the old files or all of the new ones, whenever the writer
// stops: on an error, or killed at any instant.
//
// Every new file is first written whole beside its target and flushed
// (nothing a reader sees has changed yet). Then a journal that holds the
// names and the whole new contents is put into the folder in one rename:
// from that instant the change is decided. The new files are renamed over
// their targets in the order given, and the journal is removed. A writer
// killed before the journal stood leaves only temporary files, which the
// next write into the folder removes (RemoveStaleTempFiles); one killed
// after it leaves the journal, from which CompleteInterruptedFileSets puts
// every new file in place. An error while the files are put in place puts
// the old ones back.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace textfile {

// One file of a set: its name in the set's folder (no folder part) and its
// whole new contents.
struct FileSetEntry {
  std::string Name;
  std::string Bytes;
  bool operator==(const FileSetEntry&) const = default;
};

// Called after each step of WriteFileSet that changes the folder (each new
// file written beside its target, the journal put in place, each file put
// in place, the journal removed), so that a test can stop the writer there.
using FileSetStep = std::function<void()>;

// Writes the files into folder as one change, the last of them put in place
// last. Every target keeps its mode; a target without write permission (the
// programs' mark of a file not to be changed) or a folder in a target's
// place is refused before anything is written. A set an earlier writer left
// half in place is completed first; a caller that makes the new contents
// from the old ones (a row added to a file) completes the folder itself
// before it reads them. Throws FileError naming the file and why, or the
// folder and the set's files when the journal cannot be put in place; the
// folder is then as it was.
void WriteFileSet(const std::string& folder, const std::vector<FileSetEntry>& files, const FileSetStep& afterStep = {});

// Puts in place every file of the sets that writers on this machine left in
// folder after their change was decided, once the writer has ended (the
// lock it holds on its journal while it runs is free; where the file
// system keeps no locks, the process the journal's name gives has gone):
// what a killed registration left half done is then whole. Only journals
// of the user's own making are followed, and they name files of their own
// folder only. A folder that cannot be listed has nothing to complete.
// Throws FileError when a journal cannot be read or a file of it cannot be
// written; that journal then stays for the next time. The refusal of a
// journal that cannot be read names the folder, the journal and, when the
// caller is about to write into the folder, the files toWrite, and says
// what the user can do (take the journal away once the files are checked).
void CompleteInterruptedFileSets(const std::string& folder, const std::vector<std::string>& toWrite = {});
// True when folder holds the journal of a set a writer of this machine left
// there, or is writing now: there may be something to complete.
bool HasFileSetJournals(const std::string& folder);

// The journal of a set, and the set a journal holds (nullopt for bytes that
// are no journal, or that name a file outside its folder).
std::string FileSetJournalBytes(const std::vector<FileSetEntry>& files);
std::optional<std::vector<FileSetEntry>> ReadFileSetJournal(std::string_view bytes);

}  // namespace textfile
