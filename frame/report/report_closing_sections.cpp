// The material quantity summary and the comment, which close the report
// data file.

#include <string>
#include <utility>

#include "common/report/report_records.h"
#include "frame/report/report_data_sections.h"
#include "frame/report/report_member_tables.h"

namespace frame {

void QuantitySection(ReportBuild& b) {
  const platform::FlexGridModel& g = b.shown.Grids.GridShuukei;
  ReportDataSection& s = b.Section(39);
  for (int r = 0; r < g.Rows(); ++r) {
    ReportRow row;
    for (int c = 0; c <= 8; ++c) row.push_back(TextField(Cell(g, r, c)));
    AddRow(s, std::move(row));
  }
  b.Spacer(s);
}

// The comment cut into lines that fit the printed width of the report:
// a line ends where the next character would pass the width, and at each
// line break of the comment (CR LF, CR or LF). Every line takes at least one
// character, so a character wider than the page still makes progress, and
// no line length is capped.
void CommentSection(ReportBuild& b, int row) {
  const report::ReportSettings& pre = b.session.Settings.PreView;
  const double width = 297.0 - pre.MarginLeft - pre.MarginRight;
  const double points = pre.ComboFontSize;
  ReportDataSection& s = b.Section(row);
  for (std::string& line : report::CommentLines(b.model.Model.Comment, width, points, b.in.CharWidthMm)) {
    AddRow(s, {TextField(std::move(line))});
  }
}

}  // namespace frame
