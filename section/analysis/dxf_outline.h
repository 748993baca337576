#pragma once
// A section outline from the ENTITIES section of an ASCII DXF drawing, read
// as strict (group code, value) pairs: lines, polylines (their vertices
// joined by straight lines, closed when the flag says so), arcs and circles
// of one layer or of all, in mm. A drawing far from the origin is moved so
// that its lower-left corner is the origin; coordinates are rounded to the
// internal unit. A drawing that ends before its ENTITIES section does, or
// holds a pair that is not one, a coordinate that is no number or a flag
// (group 70) that is no whole number within an int, is refused at its line.

#include <string>
#include <string_view>
#include <vector>

#include "section/analysis/outline_loops.h"
#include "section/document/section_model.h"

namespace section {

inline constexpr int kMaxDxfLayerNames = 100;

struct DxfLayerScan {
  std::vector<std::string> layers;  // of importable entities, in the order met, at most 100
  bool insertFound = false;         // a block reference, which is not imported
};

struct DxfOutline {
  OutlineShape shape;
  bool moved = false;  // the drawing lay far from the origin and was moved
};

// The drawing's text (UTF-8) with the name to give in a refusal.
DxfLayerScan ScanDxfLayers(std::string_view text, const std::string& fileName);
// The elements of the layer (empty: every layer); at most the table's rows
// of each kind, the rest left out. roundToGrid: coordinates and radii to
// 1/50000 mm, as the mesh keeps them.
DxfOutline ReadDxfOutline(std::string_view text, const std::string& fileName, const std::string& layer,
                          bool roundToGrid = true);

// The same from a file of code page 932.
DxfLayerScan ScanDxfLayerFile(const std::string& path);
DxfOutline ReadDxfOutlineFile(const std::string& path, const std::string& layer, bool roundToGrid = true);

// Puts the outline into the model in place of its shape; grid, mesh and
// results go. The caller records the undo step and the data-changed mark
// (and asks before discarding unsaved data) and runs the topology pass.
void ApplyDxfOutline(SectionModel& model, const DxfOutline& outline);

}  // namespace section
