#pragma once
// The picture of the structure about to be added: a fixed isometric
// parallel projection fitted to the picture, with the global axis mark,
// the members and their material numbers (with the offset they will get),
// the nodes, the supports the structure brings, the point and member loads
// of one pattern and a status line with the counts and the turn so far.

#include <string>

#include "frame/generate/structure_addition.h"
#include "platform/core/canvas.h"

namespace frame {

struct AddPreviewSettings {
  int AxisMarkPos = 1;  // 0 none, 1 lower right, 2 lower left, 3 upper left, 4 upper right
  bool ShowNodeNo = false;
  bool ShowNodePoint = false;
  bool ShowMatNo = true;
  int FontSizeIndex = 0;  // 12, 10, 8 points
  std::string SupSizeText = "5", AxisSizeText = "5", NodePointSizeText = "5", LoadSizeText = "5";
  bool ShowSupports = false;
  bool ShowLoads = false;
  int Pattern = 1;
  int MatOffset = 0;
  double RotSum = 0;
};

// Picture point of a model point: +x right and up, +y left and up, +z up.
struct PreviewPoint {
  double X = 0, Y = 0;
};
PreviewPoint AddPreviewProjection(double x, double y, double z);

// Clears the canvas and draws the structure. Nothing but the white
// background when the structure has no nodes or they all project onto one
// point.
void DrawAddPreview(platform::Canvas& canvas, const AddStructure& add, const AddPreviewSettings& settings);

}  // namespace frame
