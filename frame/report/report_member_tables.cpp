/*
 * Supplies what the member tables need from a grid: bounds-checked cell text, captions cut into
 * two header records, and the list of tables with their columns and cuts. The report sections walk
 * that list in order and write one section per entry. Cell is the one read of the grid here, so
 * the other functions can be given a row or column the grid does not have.
 */
#include "frame/report/report_member_tables.h"

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/tables/table.h"
#include "frame/report/report_data_sections.h"
#include "frame/results/result_text.h"

namespace frame {

using platform::FlexGridModel;

// The member sections are written in this order. Example: {4, 4} takes grid column 4 and puts the
// first four characters of its caption into the upper header record.
const std::vector<MemberTable> kMemberTables{
    {19, {{3, 7}, {4, 4}, {5, 0}, {6, 7}, {7, 4}, {8, 0}}},           // bending
    {20, {{9, 8}, {10, 5}, {11, 0}}},                                 // torsion
    {21, {{12, 4}, {13, 5}, {14, 0}, {15, 4}, {16, 5}, {17, 0}}},     // shear
    {22, {{18, 2}, {19, 3}, {20, 0}, {21, 0}, {22, 4}, {23, 0}}},     // axial force, length, buckling
    {23, {{24, 9}, {25, 6}, {26, 0}, {27, 9}, {28, 6}, {29, 0}}},     // equivalent bending
    {24, {{30, 10}, {31, 7}, {32, 0}}},                               // equivalent torsion
    {25, {{33, 7}, {34, 0}, {35, 6}, {36, 0}, {37, 7}, {38, 0}}},     // combined stresses
};

const std::string& Cell(const FlexGridModel& grid, int r, int c) {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kEmpty;
  if (r < 0 || r >= grid.Rows() || c < 0 || c >= grid.Cols()) return kEmpty;
  return grid.TextMatrix(r, c);
}

std::vector<ReportRow> CutCaptionRows(const FlexGridModel& grid, const std::vector<std::string>& lead1,
                                      const std::vector<std::string>& lead2, const std::vector<Cut>& cuts) {
  std::vector<ReportRow> rows(2);
  for (const std::string& t : lead1) rows[0].push_back(TextField(t));
  for (const std::string& t : lead2) rows[1].push_back(TextField(t));
  // Each cut adds one field to both records, so the two stay aligned as long as lead1 and lead2
  // are equally long.
  for (const Cut& cut : cuts) {
    const std::string& caption = Cell(grid, 0, cut.col);
    auto [first, rest] = tables::CutHeading(caption, cut.split);
    rows[0].push_back(TextField(std::move(first)));
    rows[1].push_back(TextField(std::move(rest)));
  }
  return rows;
}

std::string MemberEndsField(const FrameModel& model, const FlexGridModel& grid, int r) {
  const double member = NumberOfText(Cell(grid, r, 0));
  // The range is tested before the conversion, so the rounded number stays within 0 to kMaxElems
  // and can index the element table; 2.6 gives record 3, and anything out of range gives record 0.
  const int e = member >= 0.5 && member < kMaxElems + 0.5 ? basic::CInt(member) : 0;
  return Cell(grid, r, 1) + " > " + basic::CStr(static_cast<std::int32_t>(model.Model.Elems.Rec[e].EndNode));
}

// Tests the text and not the number: a cell showing 0 still counts as torsion, a cell of blanks
// does not.
bool HasTorsion(const FlexGridModel& grid, int r) { return !basic::Trim(Cell(grid, r, 9)).empty(); }

}  // namespace frame
