#pragma once
// What the tab-separated texts of the detail, frame-plane, per-material and
// quantity pages share: the text being appended to (cells joined by one
// TAB, CR LF after every line, the last one too; cell texts as they stand,
// never quoted, escaped or trimmed), the output template's omit flags and
// heading lines in the variant that follows the template, the title line
// and the closing conditions block. The complete variant ignores the
// template: no heading lines, nothing left out for its sake.

#include <string>
#include <vector>

#include "frame/document/frame_doc.h"
#include "frame/report/layout/report_layout.h"
#include "frame/report/report_data_sections.h"
#include "platform/core/flex_grid_model.h"

namespace frame {

using PageCells = std::vector<std::string>;

class PageLines {
 public:
  // withTemplate false: the complete variant.
  PageLines(std::string& text, const FrameDoc& doc, const ReportDataInputs& in, bool withTemplate);

  const FrameDoc& doc;
  const ReportDataInputs& in;
  // Unit labels, heading texts, large-value options, the strength word and
  // factor, the number texts of the model's values.
  const ReportBuild report;

  bool WithTemplate() const { return withTemplate_; }
  // Omit flag k is set; never in the complete variant.
  bool Omitted(int k) const;
  // Omit flag k equals 1: the safety-factor and buckling column flags act
  // on that value only. Never in the complete variant.
  bool OmittedIsOne(int k) const;

  // Heading line h, when the template variant shows it: the heading text
  // alone (an empty text gives an empty line).
  void Heading(int h);
  void Line(const PageCells& cells);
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
  std::string& text_;
  ReportTableTemplate flags_;
  bool withTemplate_;
};

// The closing block: heading line `heading`, the accuracy line unless omit
// flag accuracyFlag is set and the comment line unless commentFlag is;
// left out whole when omit flag allFlag is set or both lines are. The
// complete variant always writes both lines.
void ConditionsBlock(PageLines& p, int allFlag, int accuracyFlag, int commentFlag, int heading);

}  // namespace frame
