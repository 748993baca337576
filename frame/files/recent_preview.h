#pragma once
// The structure preview of the recent-files dialog: the nodes, members and
// title of a data file read leniently (a damaged file gives what could be
// read, never a failure), and their drawing as a small black-on-white line
// picture in the main window's view direction, with the support symbols.

#include <cstdint>
#include <string>
#include <vector>

#include "common/basic/bounded_table.h"

namespace platform {
class Canvas;
}

namespace frame {

inline constexpr int kPreviewMaxRows = 999;

struct PreviewNode {
  double X = 0, Y = 0, Z = 0;
  std::string SupportKind;  // as stored; "" or "自由" for a free node
  bool operator==(const PreviewNode&) const = default;
};

struct PreviewElem {
  // Node numbers taken to the nearest integer; 0 when the stored number
  // does not fit a 16-bit integer (such a member is never drawn).
  std::int16_t StartNode = 0, EndNode = 0;
  bool operator==(const PreviewElem&) const = default;
};

struct RecentPreviewData {
  int NodeCount = 0;
  basic::BoundedTable<PreviewNode, kPreviewMaxRows> Nodes;
  int ElemCount = 0;
  basic::BoundedTable<PreviewElem, kPreviewMaxRows> Elems;
  std::string Title;
};

// Reads the preview of the data file at path into data. An empty path or a
// path that names no existing file reads nothing and leaves data as it was
// (false). Otherwise data is replaced (true): a file that cannot be read
// gives an empty preview; sections the file does not reach stay empty;
// rows beyond the 999th of a section are passed over.
bool ReadRecentPreview(const std::string& path, RecentPreviewData& data);

// Parses the lines of a data file (UTF-8) into a fresh preview.
RecentPreviewData ParseRecentPreview(const std::vector<std::string>& lines);

// What the preview takes from the main window: the view angles in degrees,
// the model line width (1 to 3 pixels) and the switch that keeps support
// symbols from turning upward.
struct PreviewView {
  double AzimuthDeg = 45;
  double ElevationDeg = 35.26438968;
  int LineWidth = 1;
  bool SupportsNeverTurn = false;
};

// Clears the picture to white and draws the preview fitted into it. With
// fewer than two nodes, or when all nodes project onto one point, the
// picture stays white.
void DrawRecentPreview(platform::Canvas& pic, const RecentPreviewData& data, const PreviewView& view);

}  // namespace frame
