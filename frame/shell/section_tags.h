#pragma once
// The sections of the report data file: the tag line that opens each
// section, its closing tag, the number of columns of its table and the
// number of heading rows after the tag line. The report objects, the output
// templates and the template editor look a section up here. Rows 1 to 41 are
// used and fall into four groups read as units (1-27 the standard report,
// 28-38 the detail report, 39-40 the material quantity take-off, 41 the
// joint transfer forces); a tag occurs in several groups with different
// column counts, so a tag is always looked up within its group.

#include "frame/document/program_setup.h"

namespace frame {

// Fills rows 1 to 41 and clears row 0 and rows 42 to 60.
void FillSectionTagTable(SectionTagTable& table);

}  // namespace frame
