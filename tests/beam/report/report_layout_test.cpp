// The report's table of results as the pages print it: each column under
// its heading lines, the two safety factors' columns left out when the
// template says so and every other column kept, the shear stress among
// them; and each table of the report at its template's widths.

#include "beam/report/report_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "beam/export/output_tables.h"
#include "beam/report/report_data_file.h"
#include "beam/shell/beam_program.h"
#include "common/basic/string_functions.h"
#include "tests/beam/export/beam_export_fixture.h"

namespace beam {
namespace {

// The texts the pages print from the op whose text is `from` up to the one
// whose text is `to`.
std::vector<std::string> TextsBetween(const report::ReportPages& pages, const std::string& from, const std::string& to) {
  std::vector<std::string> texts;
  bool in = false;
  for (const report::ReportPage& page : pages.Pages) {
    for (const report::PageOp& op : page.Ops) {
      if (op.Kind != report::PageOpKind::Text) continue;
      if (op.Text == from) in = true;
      if (in && op.Text == to) return texts;
      if (in) texts.push_back(op.Text);
    }
  }
  return texts;
}

TEST(BeamReportLayout, TheResultsPrintEveryColumnButTheSafetyFactorsLeftOut) {
  test::CalculatedSample s = test::CalculateSample();
  const BeamOutputView v = test::WindowView(s, "[sample]-2026/7/5");
  for (const bool leftOut : {false, true}) {
    SCOPED_TRACE(leftOut ? "safety factors left out" : "safety factors printed");
    BeamOutTemplate tpl = s.Template;
    tpl.NotOutPut[8] = leftOut ? 1 : 0;
    const report::ReportPages pages = LayoutBeamReport(BeamReportDataRecords(*s.Doc, v, tpl, {}), tpl,
                                                       report::PageSettingsOf({}, kWindowTitle), s.Doc->MoveNodes.Count);
    const std::vector<std::string> printed = TextsBetween(pages, tpl.Komoku[7], tpl.Komoku[8]);
    ASSERT_GT(printed.size(), 20u);
    const auto isPrinted = [&printed](const std::string& text) {
      return std::find(printed.begin(), printed.end(), text) != printed.end();
    };
    const BeamTable table = ResultDataTable(v, tpl);
    const std::array<tables::Row, 2> lines = table.HeadingLines(tables::Format::Report);
    for (int c = 0; c < kResultGridColumns; ++c) {
      const auto column = static_cast<ResultColumn>(c);
      SCOPED_TRACE(CellOf(ResultHeadings(s.Table.Captions), column));
      const bool safety = column == ResultColumn::BendingSafety || column == ResultColumn::ShearSafety;
      const bool kept = !(leftOut && safety);
      for (const tables::Row& line : lines) {
        const std::string& heading = line[static_cast<std::size_t>(c)].Text;
        if (basic::Trim(heading).empty()) continue;
        EXPECT_EQ(isPrinted(heading), kept) << heading;
      }
      // The column's cells of the last row, which no other column repeats.
      const std::string& cell = CellOf(v.Results.Cells.back(), column);
      if (column != ResultColumn::Node && column != ResultColumn::Condition && !basic::Trim(cell).empty()) {
        EXPECT_EQ(isPrinted(cell), kept) << cell;
      }
    }
  }
}

// Every table at its template's widths; the results' safety factors at no
// width when left out, and only they.
TEST(BeamReportLayout, EachTableTakesItsTemplatesWidths) {
  test::CalculatedSample s = test::CalculateSample();
  BeamOutTemplate tpl = s.Template;
  for (std::size_t t = 1; t < kBeamReportTables; ++t) {
    for (std::size_t k = 1; k <= static_cast<std::size_t>(kBeamReportColumns[t]); ++k) {
      tpl.ColW[t][k] = static_cast<std::int16_t>(10 * t + k);
    }
  }
  for (const bool leftOut : {false, true}) {
    tpl.NotOutPut[8] = leftOut ? 1 : 0;
    for (int t = 1; t <= kBeamReportTables; ++t) {
      const report::ColumnGeometry g = BeamColumnsOf(tpl, t);
      double left = 0;
      for (int k = 1; k <= kBeamReportColumns[static_cast<std::size_t>(t)]; ++k) {
        SCOPED_TRACE("table " + std::to_string(t) + " column " + std::to_string(k));
        const bool safety = t == 11 && (k == 9 || k == 12);
        const double width = t == kBeamReportTables ? 210 : leftOut && safety ? 0 : 10 * t + k;
        EXPECT_EQ(g.Width[static_cast<std::size_t>(k)], width);
        EXPECT_EQ(g.Left[static_cast<std::size_t>(k)], left);
        left += width;
      }
    }
  }
}

}  // namespace
}  // namespace beam
