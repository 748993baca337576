/*
 * Lays the report's data sections out on pages. The report kind gives an ordered list of sections;
 * each is tested against the template's hide flags and the model's settings, turned into a page
 * table and handed to the page composer. A second set of rules decides whether a section that
 * printed nothing still takes up the height of its control. Sections, hide flags and controls have
 * separate numberings, so a change to one usually has to be followed through the section order,
 * the skip test, the collapse test and the control mapping.
 */
#include "frame/report/layout/report_layout.h"

#include <algorithm>
#include <utility>

#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/document/report_sections.h"
#include "frame/drawing/picture_furniture.h"
#include "frame/report/report_template.h"

namespace frame {
namespace {

using platform::RGB;

constexpr double kLayoutWidth = report::kLayoutWidthTwips;
constexpr double kControlHeight = 283;  // a sub-report control that is not collapsed

// Indexed by the section number itself, with a bounds check.
const ReportSectionShape& Shape(int section) { return kReportSections.at(static_cast<std::size_t>(section)); }

}  // namespace

ReportTableTemplate ReadReportTableTemplate(const OutTemplate& r) {
  ReportTableTemplate t;
  for (int k = 1; k <= 41; ++k) t.NotOutFlg[k] = r.NotOutFlg[k];
  // Only the listed groups are copied from the template. The rest stay 0, which counts as a
  // heading that is shown.
  t.NotOutKomoku.fill(0);
  for (const int g : kKomokuGroups) t.NotOutKomoku[g] = r.NotOutKomoku[g];
  for (int s = 1; s <= 41; ++s) {
    // Columns count from 1, and at most nine widths are read for a section, even if its shape has
    // more columns.
    for (int i = 1; i <= Shape(s).Columns && i <= 9; ++i) t.ColW[s][i] = r.ColW[s][i];
  }
  t.OutMat = r.OutMat;
  t.LargeColour = RGB(r.OutPutCol1[2], r.OutPutCol1[3], r.OutPutCol1[4]);
  t.MaxColour = RGB(r.OutPutCol2[2], r.OutPutCol2[3], r.OutPutCol2[4]);
  return t;
}

ReportLayoutSettings LayoutSettingsFor(const FrameModel& model, const FrameSession& session) {
  const report::ReportSettings& p = session.Settings.PreView;
  ReportLayoutSettings s;
  // Assigns only the page settings part of the object; the fields that belong to the report layout
  // are filled in below.
  static_cast<report::PageSettings&>(s) =
      report::PageSettingsOf(p, session.Build.PlaneBuild ? "ゼンク12－平面" : "ゼンク12－立体");
  s.ReportKind = p.ReportKind;
  s.NoCompStress = model.ClcSet.ChkCompStress == 1;
  // Both spring kinds share section 3, so it is left out only when neither exists: 0 springs and 2
  // rotation springs give 2, and the section stays.
  s.Springs = model.Model.Springs.Count + model.Model.RotSprings.Count;
  s.Kyousei = model.Model.Kyousei.Count;
  s.Joints = model.Model.Joints.Count;
  return s;
}

int NextSection(int section) {
  const int next = section + 1;
  // Section 41 is printed between 17 and 18, so the order runs 16, 17, 41, 18, 19. Reaching 41
  // from 40 needs no special case, as it is the plain next number.
  if (next == 18) return 41;
  if (next == 42) return 18;
  return next;
}

namespace {

// The first section of a report kind and how many to walk through from there with NextSection.
struct KindPlan {
  int First = 0;
  int Tables = 0;
};

KindPlan PlanOf(int kind) {
  switch (kind) {
    case 0:
    case 3:
    case 4:
      // The 28 tables are sections 1 to 17, then 41, then 18 to 27.
      return {1, 28};
    case 1:
      return {28, 11};
    case 2:
      return {39, 3};
    case 5:
      return {2, 4};
    case 6:
      return {6, 1};
    case 7:
      return {7, 4};
    default:
      // An unknown kind has no tables, so its report holds no sections.
      return {};
  }
}

}  // namespace

std::vector<int> SectionsOfKind(int kind) {
  const KindPlan plan = PlanOf(kind);
  std::vector<int> sections;
  int c = plan.First;
  for (int k = 0; k < plan.Tables; ++k) {
    sections.push_back(c);
    c = NextSection(c);
  }
  return sections;
}

bool SectionSkipped(const ReportLayoutSettings& s, const ReportTableTemplate& t, int c) {
  // A hide flag counts as set only when it is exactly 1.
  const auto flag = [&](int k) { return t.NotOutFlg.at(static_cast<std::size_t>(k)) == 1; };
  const int kind = s.ReportKind;
  if (kind == 0 || kind == 3 || kind == 4) {
    if (kind == 3) {
      if ((c >= 2 && c <= 6) || c == 11 || (c >= 13 && c <= 17) || c == 41) return true;
      // Kind 3 prints the material sections 7 to 10 whatever their flags and the material option
      // say, so this has to return before the switch.
      if (c >= 7 && c <= 10) return false;
    }
    // What remains of kind 4 (sections 1, 16, 17, 19 to 27 and 41) still goes through the ordinary
    // flags below.
    if (kind == 4 && ((c >= 2 && c <= 15) || c == 18)) return true;
    switch (c) {
      case 1:
        return flag(1);
      case 2:
        return flag(2);
      case 3:
        return flag(2) || s.Springs == 0;
      case 4:
        return flag(2) || s.Kyousei == 0;
      case 5:
        return flag(2) || s.Joints == 0;
      case 6:
        return flag(3);
      case 7:
      case 9:
        // Sections 7 to 10 and section 11 exclude each other: a material option of 0 allows the
        // first group, any other value allows only 11.
        return flag(4) || t.OutMat != 0;
      case 8:
        return flag(4) || flag(5) || t.OutMat != 0;
      case 10:
        return flag(4) || flag(6) || t.OutMat != 0;
      case 11:
        return flag(4) || t.OutMat == 0;
      case 12:
      case 13:
      case 14:
        return flag(7);
      case 15:
        return flag(8);
      case 16:
        return flag(9) || flag(10);
      case 17:
        return flag(9) || flag(11);
      case 18:
        return flag(12);
      case 19:
      case 20:
      case 21:
      case 22:
        // Flag 13 hides all four sections; each also has its own flag, 15 for section 19 up to 18
        // for section 22.
        return flag(13) || flag(c - 4);
      case 23:
        return flag(20) || flag(22) || s.NoCompStress;
      case 24:
        return flag(20) || flag(23) || s.NoCompStress;
      case 25:
        return flag(20) || flag(24);
      case 26:
        return flag(25) || flag(26);
      case 27:
        return flag(25) || flag(27);
      case 41:
        return flag(41) || s.Joints == 0;
      default:
        return false;
    }
  }
  switch (kind) {
    case 1:
      if (c >= 28 && c <= 36 && flag(c)) return true;
      if ((c == 34 || c == 35) && s.NoCompStress) return true;
      if (c == 37) return flag(37) || flag(38);
      if (c == 38) return flag(37) || flag(39);
      return false;
    case 2:
      // Section 41 belongs to the plan of kind 2 but is not printed there, which leaves 39 and 40.
      return (c == 40 && flag(40)) || c == 41;
    case 5:
      if (c == 3) return s.Springs == 0;
      if (c == 4) return s.Kyousei == 0;
      if (c == 5) return s.Joints == 0;
      return c > 5;
    case 6:
      return c > 6;
    case 7:
      return c > 10;
    default:
      return false;
  }
}

namespace {

// The sub-report controls (1 .. 28) whose height is set to 0: they take no
// space while their table prints nothing.
std::array<bool, 29> CollapsedControls(const ReportLayoutSettings& s, const ReportTableTemplate& t) {
  // Entries are only ever set to true, so overlapping rules add up and their order does not
  // matter. The indexes are control numbers, not section numbers. The compressive stress setting
  // plays no part here: a section skipped for that reason alone still takes the control's height.
  std::array<bool, 29> c{};
  const auto flag = [&](int k) { return t.NotOutFlg.at(static_cast<std::size_t>(k)) == 1; };
  const auto range = [&](int from, int to) {
    for (int k = from; k <= to; ++k) c[static_cast<std::size_t>(k)] = true;
  };
  const int kind = s.ReportKind;
  if (kind == 0 || kind == 3 || kind == 4) {
    if (flag(1)) range(1, 1);
    if (flag(2)) range(2, 5);
    if (s.Springs == 0) range(3, 3);
    if (s.Kyousei == 0) range(4, 4);
    if (s.Joints == 0) range(5, 5);
    if (flag(3)) range(6, 6);
    if (flag(4)) range(7, 11);
    if (flag(5)) range(8, 8);
    if (flag(6)) range(10, 10);
    if (t.OutMat == 0) range(11, 11);
    else range(7, 10);
    if (flag(7)) range(12, 14);
    if (flag(8)) range(15, 15);
    if (flag(9)) range(16, 17);
    if (flag(10)) range(16, 16);
    if (flag(11)) range(17, 17);
    if (flag(12)) range(18, 18);
    if (flag(13)) range(19, 22);
    for (int k = 15; k <= 18; ++k)
      if (flag(k)) range(k + 4, k + 4);
    if (flag(20)) range(23, 25);
    for (int k = 22; k <= 24; ++k)
      if (flag(k)) range(k + 1, k + 1);
    if (flag(25)) range(26, 27);
    if (flag(26)) range(26, 26);
    if (flag(27)) range(27, 27);
    if (flag(41)) range(28, 28);
    if (kind == 3) {
      range(2, 6);
      range(11, 11);
      range(13, 17);
      range(28, 28);
    }
    if (kind == 4) {
      range(2, 15);
      range(18, 18);
      range(28, 28);
    }
  } else if (kind == 1) {
    for (int k = 1; k <= 9; ++k)
      if (flag(27 + k)) range(k, k);
    if (flag(37)) range(10, 11);
    if (flag(38)) range(10, 10);
    if (flag(39)) range(11, 11);
    range(12, 28);
  } else if (kind == 2) {
    range(3, 28);
  } else if (kind == 6) {
    range(2, 4);
  }
  // Kinds 5 and 7 use four controls at most; kind 6 has already collapsed 2 to 4 and keeps only
  // the first.
  if (kind >= 5) range(5, 28);
  return c;
}

// The control of a table in print order (k from 0): in the 28-table
// kinds the section 41 table is control 28, printed after control 17.
int ControlOf(int kind, int k) {
  if (kind == 0 || kind == 3 || kind == 4) {
    // Positions 0 to 16 give controls 1 to 17, position 17 gives 28, and positions 18 to 27 give
    // the control of the same number.
    if (k < 17) return k + 1;
    if (k == 17) return 28;
    return k;
  }
  return k + 1;
}

}  // namespace

report::ColumnGeometry ColumnsOf(const ReportLayoutSettings& s, const ReportTableTemplate& t, int c, double ratio) {
  const int n = Shape(c).Columns;
  report::ColumnGeometry g;
  // Columns are numbered from 1, so the arrays have an unused slot 0 and one spare slot past the
  // last column, both zero.
  g.Width.assign(static_cast<std::size_t>(n) + 2, 0.0);
  g.Left.assign(static_cast<std::size_t>(n) + 2, 0.0);
  for (int i = 1; i <= n; ++i) g.Width[static_cast<std::size_t>(i)] = t.ColW[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)];
  // A single-column table ignores the template's width and takes the full layout width, scaled by
  // the ratio.
  if (n == 1) g.Width[1] = kLayoutWidth * ratio;
  // Only kind 0 blanks columns. The widths are zeroed before the columns are placed, so the
  // placement works with the final widths.
  if (s.ReportKind == 0) {
    const auto blank = [&](std::initializer_list<int> cols) {
      for (const int i : cols) g.Width[static_cast<std::size_t>(i)] = 0;
    };
    const auto flag = [&](int k) { return t.NotOutFlg.at(static_cast<std::size_t>(k)) == 1; };
    if (flag(14) && (c == 19 || c == 21 || c == 22)) blank({6, 9});
    if (flag(14) && c == 20) blank({6});
    if (flag(19) && c == 22) blank({7, 8, 9});
    if (flag(21) && c == 23) blank({6, 9});
    if (flag(21) && c == 24) blank({6});
    if (flag(21) && c == 25) blank({5, 7, 9});
  }
  report::PlaceColumns(g, n);
  return g;
}

namespace {

// The table of section c as the page composer takes it: its heading line
// unless the template hides it, its caption rows, and its complete rows
// (rows a cut-short section ends with are not printed: the engine ends the
// table at the fetch that meets the end tag).
report::PageTable TableOf(int c, const ReportDataSection& section, const ReportLayoutSettings& s,
                          const ReportTableTemplate& t, double widthRatio) {
  report::PageTable table;
  const int n = Shape(c).Columns;
  table.Columns = n;
  table.Geometry = ColumnsOf(s, t, c, widthRatio);
  const int heading = Shape(c).Heading;
  // A heading number of 0 means the section has no group that could show a title.
  if (heading != 0 && t.NotOutKomoku.at(static_cast<std::size_t>(heading)) != 1) table.Heading = section.Title;
  const auto texts = [](const ReportRow& row) {
    std::vector<std::string> out;
    out.reserve(row.size());
    for (const ReportField& f : row) out.push_back(f.Text);
    return out;
  };
  for (const ReportRow& header : section.Headers) table.Captions.push_back(texts(header));
  for (const ReportRow& row : section.Rows)
    if (static_cast<int>(row.size()) >= n) table.Rows.push_back(texts(row));
  table.RepeatCaptions = c != 18;
  table.Plain = c == 1 || c == 7 || c == 9 || c == 10;
  // The marker texts include their leading space; the colours are the two read from the template.
  table.Marks = {{" CBIG", t.LargeColour}, {" CMAX", t.MaxColour}};
  return table;
}

}  // namespace

report::ReportPages LayoutReport(const ReportDataFile& data, const std::optional<report::ReportPicture>& picture,
                                 const ReportLayoutSettings& settings, const ReportTableTemplate& tpl) {
  report::PageComposer pages(settings);
  // The composer is begun before any table is added and finished after the last one.
  pages.Begin({data.Title, data.FileDateLine}, picture, kPatternLabelTopTwips);
  const std::array<bool, 29> collapsed = CollapsedControls(settings, tpl);
  const std::vector<int> sections = SectionsOfKind(settings.ReportKind);
  for (std::size_t k = 0; k < sections.size(); ++k) {
    const int c = sections[k];
    bool printed = false;
    if (!SectionSkipped(settings, tpl, c)) {
      // A section missing from the data counts as not printed, just like a skipped one, and goes
      // on to the height rule below.
      if (const ReportDataSection* section = data.Find(c)) {
        printed = pages.Table(TableOf(c, *section, settings, tpl, pages.Frame().WidthRatio));
      }
    }
    // Uses the position in the full section list, so skipped sections must stay in the loop;
    // filtering them out beforehand would shift the control numbers.
    const int control = ControlOf(settings.ReportKind, static_cast<int>(k));
    // A control that is not collapsed keeps its own height while its table
    // prints nothing.
    if (!printed && !collapsed[static_cast<std::size_t>(control)]) pages.Advance(kControlHeight);
  }
  return pages.Finish();
}

}  // namespace frame
