#pragma once
// The per-material result page as tab-separated text: the title line, the
// material group line, the material's table row (strengths with the
// grade group's strength word and, for a short-term pattern, 1.5 times the
// long-term values), the load pattern, the six maxima lines of the page,
// the member blocks of GridForce3 (page_member_blocks.h; no filter, marks
// or column drops on this page) and the calculation conditions. Values of
// the page are copied as it shows them; the model's own values are written
// with the section settings' significant digits or the automatic decimals.
//
// The material number of the page and the current pattern number are
// checked before anything is written: a number outside the model's tables
// fails the build with the reason (std::out_of_range), and the page copy
// then keeps the clipboard as it was.

#include <string>

#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/document/shown_view.h"
#include "frame/report/report_data_writer.h"

namespace frame {

void AppendMaterialPageText(std::string& text, const FrameModel& model, const FrameSession& session,
                            const ShownView& shown, const ReportDataInputs& in, bool withTemplate);

}  // namespace frame
