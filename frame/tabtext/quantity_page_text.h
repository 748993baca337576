#pragma once
// The material quantity page as tab-separated text: the title line, the
// page heading (template variant, heading 28), every row of GridShuukei
// from its caption row on (nine cells each, as the page shows them) and the
// comment line, which the template's "コメントは出力しない" (omit flag 39)
// leaves out.

#include <string>

#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/document/shown_view.h"
#include "frame/report/report_data_writer.h"

namespace frame {

void AppendQuantityPageText(std::string& text, const FrameModel& model, const FrameSession& session,
                            const ShownView& shown, const ReportDataInputs& in, bool withTemplate);

}  // namespace frame
