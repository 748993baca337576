#pragma once
// The beam report laid out as A4 portrait pages by the suite's page
// composer (common/report/page_composer.h), from the records of the report
// data file: the header line with the calculation title and the file-name
// and date line, then the thirteen sections as the output template keeps
// them, each with its heading (unless switched off), its caption rows and
// its rows, the columns in the template's millimetres on the 210 mm page
// scaled to the printable width, large values and maxima in their
// background colours. Sections are found by their tag at the start of a
// record; a section without its end record ends with the records.

#include <optional>
#include <vector>

#include "beam/document/beam_out_template.h"
#include "common/report/page_composer.h"
#include "common/report/report_page.h"
#include "common/report/report_picture_file.h"
#include "common/report/report_records.h"

namespace beam {

// The column geometry of report table t (1..13) in millimetres.
report::ColumnGeometry BeamColumnsOf(const BeamOutTemplate& tpl, int t);

report::ReportPages LayoutBeamReport(const std::vector<report::ReportRow>& records, const BeamOutTemplate& tpl,
                                     const report::PageSettings& settings, int moveNodes,
                                     const std::optional<report::ReportPicture>& picture = std::nullopt);

}  // namespace beam
