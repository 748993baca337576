// The material quantity summary and the comment, which close the report
// data file.

#include <string_view>

#include "common/basic/string_functions.h"
#include "frame/report/report_data_sections.h"
#include "frame/report/report_member_tables.h"

namespace frame {
namespace {

// The report's table font is fixed-pitch: a character that takes one byte
// in code page 932 is half an em wide, any other a whole em; one point is
// 0.3528 mm.
double FixedPitchWidthMm(std::string_view character, double points) {
  return static_cast<double>(basic::SjisByteLen(character)) * points * 0.3528 / 2;
}

}  // namespace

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
  const std::string& text = b.model.Model.Comment;
  std::size_t start = 0;  // first byte of the line being measured
  std::size_t pos = 0;
  double used = 0;
  auto emit = [&](std::size_t end) { AddRow(s, {TextField(text.substr(start, end - start))}); };
  while (pos < text.size()) {
    const char c = text[pos];
    if (c == '\r' || c == '\n') {
      emit(pos);
      pos += c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
      start = pos;
      used = 0;
      continue;
    }
    const std::size_t length = basic::Utf8CharLength(text, pos);
    const std::string_view character(text.data() + pos, length);
    const double w = b.in.CharWidthMm ? b.in.CharWidthMm(character, points) : FixedPitchWidthMm(character, points);
    if (used + w > width && pos > start) {
      emit(pos);
      start = pos;
      used = 0;
    }
    used += w;
    pos += length;
  }
  if (pos > start) emit(pos);
}

}  // namespace frame
