#pragma once
// What the recent-files dialog previews of a beam data file: its length
// unit, its nodes with their supports, its base points and moving
// conditions, and its title, read leniently from the current and the older
// layouts (a damaged or foreign file gives what could be read, never a
// failure), and the texts the dialog shows of them.

#include <cstdint>
#include <string>
#include <vector>

#include "beam/document/beam_tables.h"
#include "common/basic/bounded_table.h"

namespace beam {

struct BeamPreviewNode {
  double X = 0;
  std::string SupportKind;
  bool operator==(const BeamPreviewNode&) const = default;
};

struct BeamPreviewMoveNode {
  std::int16_t BaseNo = 0;  // 1..10 as stored; another number places the node at its distance alone
  double Distance = 0;
  std::string SupportKind;
  bool operator==(const BeamPreviewMoveNode&) const = default;
};

struct BeamPreviewData {
  std::string LengthUnit;  // "(mm)", "(cm)", "(m)"; kept from before for an unknown code
  int NodeCount = 0;
  basic::BoundedTable<BeamPreviewNode, kMaxNodes> Nodes;
  std::array<double, kBasePoints + 1> BaseX{};
  int MoveCount = 0;  // nodes and moving nodes together at most 100
  basic::BoundedTable<BeamPreviewMoveNode, kMaxMoveNodes> MoveNodes;
  std::string Title;
  bool operator==(const BeamPreviewData&) const = default;
};

// Parses the lines of a data file (UTF-8) into data, whose length unit
// stays for a file that names none. A file of fewer than five lines gives
// an empty preview; sections it does not reach stay empty.
void ParseBeamPreview(const std::vector<std::string>& lines, BeamPreviewData& data);

// Reads the preview of the file at path (ReadRecentPreview). An empty path
// or one that names no file reads nothing and leaves data as it was
// (false); otherwise data is replaced, a file that cannot be read giving an
// empty preview (true).
bool ReadBeamPreview(const std::string& path, BeamPreviewData& data);

// The X of the moving node: its base point's X (when its number names one)
// plus its distance.
double PreviewMoveNodeX(const BeamPreviewData& data, int index);

// "全長= " + the total length + " " + the length unit; empty with fewer
// than two nodes or when all nodes share one X.
std::string PreviewLengthText(const BeamPreviewData& data);

// The title as the dialog shows it: the two texts a new file's title box
// starts with show as nothing.
std::string PreviewTitleText(const std::string& title);

}  // namespace beam
