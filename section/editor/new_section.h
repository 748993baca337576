#pragma once
// The new-section command once the user has agreed: nothing of the
// section before stays, neither its outline and dimensions nor its grid,
// mesh, results, flags or undo history.

#include <string>

#include "section/editor/edit_steps.h"

namespace section {

// BtnNew_Click after OK: every mode ended, the undo history and this
// instance's snapshots cleared, an empty outline without dimensions, grid,
// mesh or results, no file name, no data-changed mark, the shape-check and
// the line-integral-only flags cleared, the view of the whole picture. The
// settings block, the calculation settings and the kept settings stay.
// Every part of the document is touched: each is reset for the new section.
void StartNewSection(SectionModel& model, SectionSession& session, SectionView& view);

// BtnBuild_Click once the built-up generator has put its outline into the
// shape table: a new undo history, no dimensions and no mode, the outline
// pass, the snap pitch from the new extent, the section's name as the
// current data name (the caption's), and a grid to be placed anew; no
// results shown and the data-changed mark set.
void TakeBuiltUpSection(SectionModel& model, SectionSession& session, ShapeEditState& edit, const std::string& name,
                        const EditorSteps& steps);

}  // namespace section
