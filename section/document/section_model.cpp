/*
 * Resets the model after an outline edit or for a new section, so that no stale mesh or result
 * counts as current.
 */
#include "section/document/section_model.h"

namespace section {

void SectionModel::OutlineChanged() {
  Mesh.ClearAfterShapeChange();
  Tors.Clear();
  Result.Valid = false;
}

void SectionModel::NewSection() {
  Shape = ShapeElemTable{};
  Dims.Clear();
  Mesh.Clear();
  Scan = ShapeScan{};
  Result = SectionResult{};
  Tors.Clear();
}

}  // namespace section
