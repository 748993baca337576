// The element detail page: the member chosen, the coordinates and
// displacements along it and its member results, copied from the detail
// grids as they show them (no marks, no filter).

#include <array>

#include "frame/html/html_sections.h"
#include "frame/report/report_member_tables.h"
#include "frame/report/result_data_tables.h"

namespace frame {
namespace {

using platform::FlexGridModel;

// The omit flag and heading of each section, in the order of
// HtmlDetailSection and ElementDetailTable's kinds.
struct DetailRule {
  int omit, heading;
  bool equivalent = false;
};

constexpr std::array<DetailRule, kElementDetailKinds> kDetailRules{{
    {31, 21}, {32, 22}, {33, 23}, {34, 24, true}, {35, 25, true}, {36, 26},
}};

}  // namespace

void HtmlElementDetailBasicData(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(28)) return;
  b.Heading(page, 18);
  const std::array<std::string, 4>& l = b.shown.ResultPages.LblShosai;
  page.OpenTable();
  page.Row({"表示要素番号", "始点節点No", "終点節点No", "材料No", "部材回転角"});
  page.Row({b.in.Window.ShosaiText, l[0], l[1], l[2], l[3]});
  page.CloseTable();
}

void HtmlElementDetailNodeTable(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(30)) return;
  b.Heading(page, 20);
  const FlexGridModel& g = b.shown.Grids.GridNode2;
  page.OpenTable();
  for (int r = 0; r < g.Rows(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c <= 10; ++c) row.push_back(Cell(g, r, c));
    page.Row(row);
  }
  page.CloseTable();
}

void HtmlElementDetailTable(const HtmlBuild& b, HtmlPage& page, HtmlDetailSection section) {
  const auto kind = static_cast<std::size_t>(section);
  const DetailRule& rule = kDetailRules.at(kind);
  if (b.Omitted(rule.omit)) return;
  if (rule.equivalent && b.model.ClcSet.ChkCompStress != 0) return;
  b.Heading(page, rule.heading);
  const FlexGridModel& g = b.shown.Grids.GridForce2;
  const tables::Table<int> table = ElementDetailTable(g, kind);
  page.OpenTable();
  page.Row(tables::Texts(table.Headings(tables::Format::Html)));
  for (int r = 1; r < g.Rows(); ++r) page.Row(tables::Texts(table.Cells(r, tables::Format::Html)));
  page.CloseTable();
}

}  // namespace frame
