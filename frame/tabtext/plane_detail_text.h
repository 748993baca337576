#pragma once
// The frame-plane detail page as tab-separated text: the title line, the
// reference node and plane, the displacements of the plane's nodes, the
// reactions of its supported nodes, the transfer forces of every joint of
// the model, the seven member blocks of the plane's members
// (page_member_blocks.h) and the calculation conditions. Cells are copied
// as the page shows them.
//
// The reaction block lists the nodes that have a support (the node each
// row shows, looked up in the model) and whose reaction cells are filled,
// whatever their values: a support that carries only vertical force while
// the resultant column shows the horizontal resultant is still listed.
//
// With the template, omit flags 1, 9 to 11, 13 to 27 leave parts out,
// headings 1, 7, 8, 10 to 17 go before them, the reaction and stress
// filters keep only rows with large values, and the safety-factor and
// buckling flags drop their columns; the equivalent bending and torsion
// blocks are left out while the equivalent stresses are switched off. The
// complete variant writes everything, those two blocks included.

#include <string>

#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/document/shown_view.h"
#include "frame/report/report_data_writer.h"

namespace frame {

void AppendPlaneDetailText(std::string& text, const FrameModel& model, const FrameSession& session,
                           const ShownView& shown, const ReportDataInputs& in, bool withTemplate);

}  // namespace frame
