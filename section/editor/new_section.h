#pragma once
// The new-section command once the user has agreed: nothing of the
// section before stays, neither its outline and dimensions nor its grid,
// mesh, results, flags or undo history.

#include "section/document/section_doc.h"

namespace section {

// BtnNew_Click after OK: every mode ended, the undo history and this
// instance's snapshots cleared, an empty outline without dimensions, grid,
// mesh or results, no file name, no data-changed mark, the shape-check and
// the line-integral-only flags cleared, the view of the whole picture. The
// settings block, the calculation settings and the kept settings stay.
void StartNewSection(SectionDoc& doc);

}  // namespace section
