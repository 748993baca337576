#pragma once
// The detail page of one member as tab-separated text, for the page copy
// and the spreadsheet paste: the title line, the member line, the
// coordinates and displacements of its points (GridNode2), its forces and
// stresses along the member (GridForce2) in six blocks, and the calculation
// conditions. Every value is copied as the page shows it.
//
// With the template, omit flags 28 to 39 leave blocks out (28 the member
// line only) and headings 18 to 27 go before them; the complete variant
// writes every block without headings. Both leave the equivalent bending
// and torsion blocks out while the equivalent stresses are switched off.
// With no member chosen the detail grids hold no rows at all: the point
// blocks then give no line and each force block its caption line "節点No"
// alone.

#include <string>

#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/document/shown_view.h"
#include "frame/report/report_data_writer.h"

namespace frame {

// Appends the page to text; withTemplate false ignores the output template.
void AppendMemberDetailText(std::string& text, const FrameModel& model, const FrameSession& session,
                            const ShownView& shown, const ReportDataInputs& in, bool withTemplate);

}  // namespace frame
