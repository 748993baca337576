#pragma once
// The body the saved results of both vibration programs end with, after
// each program's own head: the node masses added in the program, the
// structure's node and element counts, the exchanged structure's lines, the
// program's report under its own marker, and the title and comment blocks
// as the exchange file holds them, so that the structure reads back
// through the exchange reader.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/basic/seq_file.h"
#include "common/textfile/line_source.h"

namespace vibration {

struct SavedResultBody {
  std::vector<double> AddedMasses;  // kg, node 1 first
  std::int32_t ModelNodeCount = 0, ModelElemCount = 0;
  std::vector<std::string> ExchangeLines;  // the title and comment blocks last
  std::vector<std::string> ReportLines;

  bool operator==(const SavedResultBody&) const = default;
};

// Writes the body; the title goes in as the program's field for it.
void WriteSavedResultBody(basic::SeqWriter& w, const SavedResultBody& body, std::string_view reportMarker,
                          const basic::WriteField& title, const std::string& comment);

// Where the body's blocks stand in the file read: the exchange lines (up
// to the report's marker, then the title and comment blocks after the
// report) and the report's lines, so that a reader over a block names the
// file's lines.
struct SavedResultPlaces {
  std::vector<textfile::LineRun> Exchange{textfile::LineRun{}};
  std::vector<textfile::LineRun> Report{textfile::LineRun{}};
  // The line of the head's member divisions, which the model is built with.
  int Divisions = 0;
  // The lines of the conditions the report was computed with: the damping
  // coefficients, and the analysis time of each force page (the fixed
  // page's line holds its step count too).
  int Damping = 0;
  std::array<int, 3> CalcTime{};
  // The line of the analysis model's node and element counts.
  int Counts = 0;
};

// Reads the body from the line after the program's head; a file without the
// report's marker, with other mass rows than its count or more masses than
// nodes can have, or that ends before the title block after the report (a
// file cut short) fails at its line. places, when given, gets where the
// blocks stand in the file.
SavedResultBody ReadSavedResultBody(textfile::LineSource& in, std::string_view reportMarker,
                                    SavedResultPlaces* places = nullptr);

// The body's counts are those of the model rebuilt from its structure (the
// report was computed for it); else the file is refused at their line.
void CheckModelCounts(const textfile::LineSource& in, const SavedResultBody& body, const SavedResultPlaces& places,
                      int nodes, int elems);

}  // namespace vibration
