/*
 * Provides the line writer shared by the result pages. Every overload of Line, and with them the
 * headings, captions, grid rows and title, ends in one call of the sink with a finished list of
 * cells, so a new output form needs only another sink. The template flags are read once at
 * construction and have no effect when withTemplate is false. ConditionsBlock is the closing block
 * the pages have in common, with flag and heading numbers supplied by each page.
 */
#include "frame/tabtext/page_lines.h"

#include <utility>

#include "frame/report/report_member_tables.h"
#include "frame/tabtext/report_header_line.h"

namespace frame {

namespace {
constexpr char kLineEnd[] = "\r\n";
}  // namespace

// Sets the text and the number together, so that a sink may use either.
PageCell PageCell::Integer(int value) {
  PageCell cell(std::to_string(value));
  cell.integer = true;
  cell.number = value;
  return cell;
}

// The sink keeps a reference to text, so the string must outlive this object.
PageLines::PageLines(std::string& text, const FrameModel& m, const FrameSession& s, const ShownView& v,
                     const ReportDataInputs& i, bool withTemplate)
    : PageLines(
          [&text](const PageCells& cells) {
            for (std::size_t c = 0; c < cells.size(); ++c) {
              if (c > 0) text += '\t';
              text += cells[c].text;
            }
            text += kLineEnd;
          },
          PageForm::TabText, m, s, v, i, withTemplate) {}

PageLines::PageLines(PageSink sink, PageForm form, const FrameModel& m, const FrameSession& s, const ShownView& v,
                     const ReportDataInputs& i, bool withTemplate)
    : model(m),
      session(s),
      shown(v),
      in(i),
      report(m, s, v, i),
      sink_(std::move(sink)),
      form_(form),
      flags_(ReadReportTableTemplate(s.OutTemplate)),
      withTemplate_(withTemplate) {}

bool PageLines::Omitted(int k) const { return withTemplate_ && flags_.NotOutFlg.at(static_cast<std::size_t>(k)) != 0; }

// Stricter than Omitted: a flag of 2 counts as left out there but not here.
bool PageLines::OmittedIsOne(int k) const {
  return withTemplate_ && flags_.NotOutFlg.at(static_cast<std::size_t>(k)) == 1;
}

void PageLines::Heading(int h) {
  if (!withTemplate_ || flags_.NotOutKomoku.at(static_cast<std::size_t>(h)) != 0) return;
  Line({report.tpl.Headings.at(static_cast<std::size_t>(h))});
}

void PageLines::Line(const PageCells& cells) { sink_(cells); }

void PageLines::Line(const tables::Row& cells) {
  PageCells line;
  line.reserve(cells.size());
  for (const tables::Cell& c : cells) {
    // An integer cell gets its text anew from the number; the other kinds pass on their text
    // alone.
    line.push_back(c.Kind == tables::CellKind::Integer ? PageCell::Integer(static_cast<int>(c.Number)) : PageCell(c.Text));
  }
  Line(line);
}

void PageLines::CaptionLine(tables::Row headings, const platform::FlexGridModel& grid, std::size_t lead) {
  // Cuts the headings to the first lead ones when the grid is empty. The size test keeps resize
  // from padding a shorter row with blank cells.
  if (grid.Rows() < 1 && headings.size() > lead) headings.resize(lead);
  Line(headings);
}

// lead is taken by value because the grid cells are added to it to form the line.
void PageLines::GridLine(PageCells lead, const platform::FlexGridModel& grid, int r, const std::vector<int>& cols) {
  for (const int c : cols) lead.push_back(Cell(grid, r, c));
  Line(lead);
}

void PageLines::CaptionLine(PageCells lead, const platform::FlexGridModel& grid, const std::vector<int>& cols) {
  // Row 0 holds the captions and does not exist in an empty grid, so only the lead cells are
  // written.
  if (grid.Rows() < 1) {
    Line(lead);
    return;
  }
  GridLine(std::move(lead), grid, 0, cols);
}

void PageLines::Title() {
  const std::vector<std::string> cells = TitleCells(model, session, in);
  Line(PageCells(cells.begin(), cells.end()));
}

void ConditionsBlock(PageLines& p, int allFlag, int accuracyFlag, int commentFlag, int heading) {
  const bool accuracy = !p.Omitted(accuracyFlag);
  const bool comment = !p.Omitted(commentFlag);
  // Tested before the heading, which would otherwise stand alone when both parts are left out.
  if (p.Omitted(allFlag) || (!accuracy && !comment)) return;
  p.Heading(heading);
  if (accuracy) {
    // Only the accuracy line of the report's conditions: these pages list no units.
    const std::vector<std::string> line = ConditionLines(p.report)[0];
    p.Line(PageCells(line.begin(), line.end()));
  }
  if (comment) p.Line({"コメント", p.model.Model.Comment});
}

}  // namespace frame
