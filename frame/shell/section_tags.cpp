/*
 * Copies the constant section shapes into the caller's table, which is cleared first, and derives
 * the closing tags from the opening ones.
 */
#include "frame/shell/section_tags.h"

#include "frame/document/report_sections.h"

namespace frame {

// The fill loop uses one row number for both tables, so their row counts must agree at compile
// time.
static_assert(SectionTagTable::kUsedRows == kReportSectionRows);

void FillSectionTagTable(SectionTagTable& table) {
  table.SectionTag.Reset();
  table.SectionEndTag.Reset();
  table.SectionColumns.Reset();
  table.SectionHeadRows.Reset();
  for (int row = 1; row <= SectionTagTable::kUsedRows; ++row) {
    const ReportSectionShape& r = kReportSections[static_cast<std::size_t>(row)];
    table.SectionTag[row] = std::string(r.Tag);
    table.SectionColumns[row] = static_cast<std::int16_t>(r.Columns);
    table.SectionHeadRows[row] = static_cast<std::int16_t>(r.HeaderRows);
  }
  for (int row = 1; row <= SectionTagTable::kUsedRows; ++row) {
    table.SectionEndTag[row] = table.SectionTag[row] + "_END";
  }
}

}  // namespace frame
