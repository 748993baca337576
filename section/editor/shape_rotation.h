#pragma once
// The rotate command: every element turned about the centroid the result
// record holds by the angle typed (degrees, counter-clockwise), exactly on
// quarter turns. The dimension lines go (they would no longer fit), and the
// grid is placed anew.

#include <string>

#include "section/editor/edit_steps.h"

namespace section {

// BtnRot_Click with the text of the angle box. An angle of 0, an empty or a
// non-numeric box does nothing and leaves no undo step; false then.
bool RotateShape(SectionModel& model, ShapeEditState& edit, EditRecorder& record, const std::string& angleText,
                 const EditorSteps& steps);

}  // namespace section
