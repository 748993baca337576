/*
 * Turns the section calls of the full report into tab-separated text. AppendFullReport creates one
 * FullReportBuild that refers to the caller's string, and the section functions append to it
 * through the Line overloads. These put a TAB before every cell but the first and close with CR
 * LF, so a line without cells is still a line end.
 */
#include "frame/tabtext/full_report_text.h"

#include "common/tables/tab_row.h"
#include "frame/tabtext/full_report_sections.h"

namespace frame {
namespace {

// A cell as written: a control character would split the cell or the line
// it stands in, so it becomes a blank.
void AppendCell(std::string& out, std::string_view cell) { tables::AppendTabCell(out, cell); }

}  // namespace

void FullReportBuild::Heading(int h) {
  // A nonzero NotOutKomoku entry hides the heading only; the section's rows depend on Omitted.
  if (!tpl || flags.NotOutKomoku.at(static_cast<std::size_t>(h)) != 0) return;
  Line({report.tpl.Headings.at(static_cast<std::size_t>(h))});
}

void FullReportBuild::Line(const TabCells& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += '\t';
    AppendCell(out, cells[i]);
  }
  out += "\r\n";
}

void FullReportBuild::Line(std::initializer_list<std::string_view> cells) {
  bool first = true;
  for (const std::string_view cell : cells) {
    if (!first) out += '\t';
    first = false;
    AppendCell(out, cell);
  }
  out += "\r\n";
}

void FullReportBuild::Line(const tables::Row& cells) { tables::AppendTabRow(out, cells); }

void FullReportBuild::Line(std::string_view first, const TabCells& rest) {
  AppendCell(out, first);
  for (const std::string& cell : rest) {
    out += '\t';
    AppendCell(out, cell);
  }
  out += "\r\n";
}

void AppendFullReport(std::string& text, const FrameModel& model, const FrameSession& session, const ShownView& shown,
                      const FullReportInputs& in, bool withTemplate) {
  // Lines go straight into text behind what it already holds, in the order of these four calls.
  FullReportBuild b(text, model, session, shown, in, withTemplate);
  FullReportInputSections(b);
  FullReportNodeSections(b);
  FullReportMemberSections(b);
  FullReportClosingSection(b);
}

}  // namespace frame
