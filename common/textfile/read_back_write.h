#pragma once
// A file that is written only when what it holds opens again: a save the
// program could not open would lose the user's work at the next open, so
// the bytes about to be put in place are read back as the reader will read
// them, and a reading that refuses them leaves the file that was there.

#include <functional>
#include <string>
#include <vector>

#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"

namespace textfile {

// Writes the lines as WriteLines does (code page 932, CR LF, atomically).
// Before the new file replaces the target, its bytes read back into lines
// (as ReadFileLines cuts them, labelled by path) are handed to readBack; a
// readBack that throws leaves the target as it was, and what it threw goes
// on to the caller.
void WriteLinesReadBack(const std::string& path, const std::vector<std::string>& lines,
                        const std::function<void(LineSource&)>& readBack);

// The refusal of a save whose file would not open again: the save's file,
// and the reading's refusal with its line.
FileError UnopenableSave(const std::string& path, const FileError& reading);

}  // namespace textfile
