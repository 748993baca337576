#pragma once
// The body the saved results of both vibration programs end with, after
// each program's own head: the node masses added in the program, the
// structure's node and element counts, the exchanged structure's lines, the
// program's report under its own marker, and the title and comment blocks
// as the exchange file holds them, so that the structure reads back
// through the exchange reader.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/basic/seq_file.h"
#include "common/textfile/line_source.h"
#include "vibration/exchange/accuracy_levels.h"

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
  // The line of the count of the added masses.
  int MassCount = 0;
};

// Reads the body from the line after the program's head; a file without the
// report's marker, with other mass rows than its count or more masses than
// nodes can have, or that ends before the title block after the report (a
// file cut short) fails at its line. places, when given, gets where the
// blocks stand in the file.
SavedResultBody ReadSavedResultBody(textfile::LineSource& in, std::string_view reportMarker,
                                    SavedResultPlaces* places = nullptr);

// A head's accuracy record ("計算精度", the level's name, "精度係数", the
// divisions the model is built with) as both programs write it: the
// divisions a member can have (1 to 32767), and those its level sets
// unless the level is "任意"; a name the list does not hold only when
// otherNames allows it (the divisions then stand as written). Anything
// else is refused at the record's line.
struct SavedAccuracy {
  std::string Name;
  int Divisions = 0;
  int Level = -1;  // index in kAccuracyLevels; -1 for another name
};
enum class OtherAccuracyNames { Refuse, Keep };
SavedAccuracy ReadSavedAccuracy(textfile::LineSource& in, OtherAccuracyNames otherNames);

// A head's record of labelled values: its fields as the writer writes them
// (labels at the odd fields), the labels checked; what names it.
textfile::RecordFields NextHeadRecord(textfile::LineSource& in, std::initializer_list<const char*> labels,
                                      const std::string& what);

// The body's counts are those of the model rebuilt from its structure (the
// report was computed for it); else the file is refused at their line.
void CheckModelCounts(const textfile::LineSource& in, const SavedResultBody& body, const SavedResultPlaces& places,
                      int nodes, int elems);

// The masses are given for every node of the structure, or for none; else
// the file is refused at the masses' count.
void CheckMassCount(const textfile::LineSource& in, const SavedResultBody& body, const SavedResultPlaces& places,
                    int structureNodes);

}  // namespace vibration
