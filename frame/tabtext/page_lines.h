#pragma once
// What the detail, frame-plane, per-material and quantity pages share in
// both their forms, the tab-separated text and the CSV file: where the
// lines go (the text: cells joined by one TAB, CR LF after every line, the
// last one too, cell texts as they stand, never quoted, escaped or
// trimmed; the CSV file: a record per line, through its own writer), the
// output template's omit flags and
// heading lines in the variant that follows the template, the title line
// and the closing conditions block. The complete variant ignores the
// template: no heading lines, nothing left out for its sake.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/tables/table.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/document/shown_view.h"
#include "frame/report/layout/report_layout.h"
#include "frame/report/report_data_sections.h"
#include "platform/core/flex_grid_model.h"

namespace frame {

// One cell of a page line: a text, or a number of the model that the CSV
// file writes unquoted (the text form writes both alike).
struct PageCell {
  PageCell(std::string t) : text(std::move(t)) {}  // NOLINT(google-explicit-constructor)
  PageCell(const char* t) : text(t) {}             // NOLINT(google-explicit-constructor)
  static PageCell Integer(int value);
  std::string text;
  bool integer = false;
  int number = 0;  // the value of an integer cell
};
using PageCells = std::vector<PageCell>;

// The two forms of a page. Where they differ the page writers say so.
enum class PageForm { TabText, Csv };
using PageSink = std::function<void(const PageCells&)>;

class PageLines {
 public:
  // The tab-separated text appended to text; withTemplate false: the
  // complete variant.
  PageLines(std::string& text, const FrameModel& model, const FrameSession& session, const ShownView& shown,
            const ReportDataInputs& in, bool withTemplate);
  // Each line handed to sink as its cells, in the given form.
  PageLines(PageSink sink, PageForm form, const FrameModel& model, const FrameSession& session, const ShownView& shown,
            const ReportDataInputs& in, bool withTemplate);

  const FrameModel& model;
  const FrameSession& session;
  const ShownView& shown;
  const ReportDataInputs& in;
  // Unit labels, heading texts, large-value options, the strength word and
  // factor, the number texts of the model's values.
  const ReportBuild report;

  bool WithTemplate() const { return withTemplate_; }
  bool Csv() const { return form_ == PageForm::Csv; }
  // Omit flag k is set; never in the complete variant.
  bool Omitted(int k) const;
  // Omit flag k equals 1: the safety-factor and buckling column flags act
  // on that value only. Never in the complete variant.
  bool OmittedIsOne(int k) const;

  // Heading line h, when the template variant shows it: the heading text
  // alone (an empty text gives an empty line).
  void Heading(int h);
  void Line(const PageCells& cells);
  // A line of a table row: its integers as integer cells.
  void Line(const tables::Row& cells);
  // The caption line of a table copied from grid: its headings; a grid
  // without its caption row gives the first `lead` headings alone.
  void CaptionLine(tables::Row headings, const platform::FlexGridModel& grid, std::size_t lead);
  // The lead cells, then the texts of row r of grid in columns cols; a
  // cell outside the grid reads as empty.
  void GridLine(PageCells lead, const platform::FlexGridModel& grid, int r, const std::vector<int>& cols);
  // A caption line: the lead cells, then the captions (row 0) of columns
  // cols. A grid without its caption row (a detail page with nothing
  // chosen) gives the lead cells alone.
  void CaptionLine(PageCells lead, const platform::FlexGridModel& grid, const std::vector<int>& cols);
  // The first line of the page (report_header_line.h).
  void Title();

 private:
  PageSink sink_;
  PageForm form_;
  ReportTableTemplate flags_;
  bool withTemplate_;
};

// The closing block: heading line `heading`, the accuracy line unless omit
// flag accuracyFlag is set and the comment line unless commentFlag is;
// left out whole when omit flag allFlag is set or both lines are. The
// complete variant always writes both lines.
void ConditionsBlock(PageLines& p, int allFlag, int accuracyFlag, int commentFlag, int heading);

}  // namespace frame
