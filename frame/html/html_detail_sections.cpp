// The element detail page: the member chosen, the coordinates and
// displacements along it and its member results, copied from the detail
// grids as they show them (no marks, no filter).

#include <utility>

#include "frame/html/html_sections.h"
#include "frame/report/report_member_tables.h"

namespace frame {
namespace {

using platform::FlexGridModel;

struct DetailRule {
  int omit, heading;
  std::vector<std::pair<int, int>> ranges;  // grid columns, first to last
  bool equivalent = false;
};

const DetailRule& RuleOf(HtmlDetailSection section) {
  static const DetailRule kBending{31, 21, {{1, 6}}};
  static const DetailRule kTorsionAxial{32, 22, {{7, 9}, {16, 18}}};
  static const DetailRule kShear{33, 23, {{10, 15}}};
  static const DetailRule kEquivalentBending{34, 24, {{19, 24}}, true};
  static const DetailRule kEquivalentTorsion{35, 25, {{25, 27}}, true};
  static const DetailRule kCombined{36, 26, {{28, 33}}};
  switch (section) {
    case HtmlDetailSection::Bending: return kBending;
    case HtmlDetailSection::TorsionAxial: return kTorsionAxial;
    case HtmlDetailSection::Shear: return kShear;
    case HtmlDetailSection::EquivalentBending: return kEquivalentBending;
    case HtmlDetailSection::EquivalentTorsion: return kEquivalentTorsion;
    case HtmlDetailSection::Combined: break;
  }
  return kCombined;
}

}  // namespace

void HtmlElementDetailBasicData(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(28)) return;
  b.Heading(page, 18);
  const std::array<std::string, 4>& l = b.doc.ResultPages.LblShosai;
  page.OpenTable();
  page.Row({"表示要素番号", "始点節点No", "終点節点No", "材料No", "部材回転角"});
  page.Row({b.in.Window.ShosaiText, l[0], l[1], l[2], l[3]});
  page.CloseTable();
}

void HtmlElementDetailNodeTable(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(30)) return;
  b.Heading(page, 20);
  const FlexGridModel& g = b.doc.Grids.GridNode2;
  page.OpenTable();
  for (int r = 0; r < g.Rows(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c <= 10; ++c) row.push_back(Cell(g, r, c));
    page.Row(row);
  }
  page.CloseTable();
}

void HtmlElementDetailTable(const HtmlBuild& b, HtmlPage& page, HtmlDetailSection section) {
  const DetailRule& rule = RuleOf(section);
  if (b.Omitted(rule.omit)) return;
  if (rule.equivalent && b.doc.ClcSet.ChkCompStress != 0) return;
  b.Heading(page, rule.heading);
  const FlexGridModel& g = b.doc.Grids.GridForce2;
  auto row = [&](int r, std::string first) {
    std::vector<std::string> cells{std::move(first)};
    for (const auto& [from, to] : rule.ranges) {
      for (int c = from; c <= to; ++c) cells.push_back(Cell(g, r, c));
    }
    page.Row(cells);
  };
  page.OpenTable();
  row(0, "節点No");
  for (int r = 1; r < g.Rows(); ++r) row(r, Cell(g, r, 0));
  page.CloseTable();
}

}  // namespace frame
