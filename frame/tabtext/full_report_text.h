#pragma once
// The full report of the current load pattern as one tab-separated text,
// the copy of the main result page for the clipboard and the spreadsheet:
// the title line, the model summary, the input tables, the load pattern and
// its loads, the maximum displacement, the node results, the joint
// transfer forces, the result maxima, the member forces and stresses, the
// calculation conditions with the units, and the comment, in that order.
//
// TAB between the cells and CR LF after every line, the last one too; no
// empty line between sections. Grid and label texts are copied as the
// window shows them; the model's own values get the number texts of the
// input tables. A control character inside a text (a line break in a
// comment, a TAB in a name) becomes a blank, so that it cannot split a
// cell or a line.
//
// With the output template, sections and columns the template leaves out
// are left out, headings are written as their own lines and large values
// and maxima are marked or filtered; without it every section is written
// without headings. The equivalent bending and torsion sections are left
// out in both while the calculation does not use equivalent stresses.

#include <string>

#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/document/shown_view.h"
#include "frame/report/report_data_writer.h"

namespace frame {

struct FullReportInputs {
  ReportDataInputs Window;  // accelerations, caption, pattern name, date
  ProgramVersion Version;
};

// Appends the full report to `text`.
void AppendFullReport(std::string& text, const FrameModel& model, const FrameSession& session, const ShownView& shown,
                      const FullReportInputs& in, bool withTemplate);

}  // namespace frame
