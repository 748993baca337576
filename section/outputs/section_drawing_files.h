#pragma once
// The section's drawing for CAD: the outline (lines, arcs, circles, each
// kind in table order) or the mesh (the four corner edges of every element,
// an edge shared by two elements written twice), in millimetres, as the CAD
// program's drawing file and as a DXF file. Only one of the two is drawn.

#include <string>

#include "common/cad/cad_records.h"
#include "section/document/section_mesh.h"
#include "section/document/shape_tables.h"

namespace section {

// What is drawn: the mesh when one is given and it has elements, else the
// outline.
struct SectionDrawing {
  const ShapeElemTable* shape = nullptr;
  const SectionMesh* mesh = nullptr;
};

// The CAD drawing file's lines: the LAYER record (name and colour as typed),
// then the records.
std::string SectionCadText(const SectionDrawing& drawing, const std::string& layer, const std::string& colour);
// The DXF file's text.
std::string SectionDxfText(const SectionDrawing& drawing, const cad::DxfStyle& style);

}  // namespace section
