#pragma once
// The CAD program list PLOTWAY.INI of the work folder, which every program
// of the suite reads: the index of the chosen program (0 for none), then one
// record of name and executable per program, in list order from index 1.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/textfile/file_error.h"

namespace env {

inline constexpr const char* kCadListFile = "PLOTWAY.INI";
inline constexpr int kMaxCadPrograms = 100;

struct ProgramPaths;

// The user's CAD program list: PLOTWAY.INI of the user's own folder, or of
// the work folder when there is none. Every program reads and writes the
// list there, so that the CAD program a program starts is the user's own
// choice even when the work folder is shared.
std::string CadListPath(const ProgramPaths& paths);

struct CadProgram {
  std::string Name;
  std::string Exe;
  bool operator==(const CadProgram&) const = default;
};

struct CadListRead {
  bool Damaged = false;
  // Why a damaged list was refused: the file, the line and the cause.
  std::optional<textfile::FileError> Fault;
  std::int16_t Index = 0;
  std::vector<CadProgram> Programs;
};

// The list as its first line (the index alone) and then a line per program
// (its name and its path, the fields as the runtime's Input # reads them),
// an empty last line allowed. Anything else marks the list as damaged, with
// the line at fault: an empty or unreadable file, an index that is not a
// number or lies outside 0..kMaxCadPrograms, more than kMaxCadPrograms
// entries, a name without its path or a line of more fields, a text that
// the list cannot hold (UnwritableCadText), so that it is never written
// back altered.
CadListRead ReadCadList(const std::string& path);

// A name or an executable that the list cannot hold: the file quotes its
// texts, so a double quote would end the text early for every reader. The
// first such text, or "" when all can be written.
std::string UnwritableCadText(const std::vector<CadProgram>& programs);

// Writes the list whole (atomically). Throws std::invalid_argument for a
// list with an unwritable text, basic::RuntimeError for a text the code page
// cannot hold and textfile::FileError when the file cannot be written.
void WriteCadList(const std::string& path, std::int16_t index, const std::vector<CadProgram>& programs);

}  // namespace env
