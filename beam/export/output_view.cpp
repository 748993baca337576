#include "beam/export/output_view.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "beam/shell/unit_captions.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/engineering/section_units.h"

namespace beam {
namespace {

std::string LabelCaption(const std::vector<std::pair<std::string, std::string>>& captions, const std::string& name) {
  for (const auto& [label, caption] : captions) {
    if (label == name) return caption;
  }
  return {};
}

}  // namespace

BeamOutputView OutputViewOf(const BeamDoc& doc, const ResultTableSettings& results, const std::string& headerLine) {
  BeamOutputView v;
  v.Units = UnitCaptionsOf(doc.Units);
  v.Mass = MassCaption(doc.Nodes.Mass);
  const MatGradeGroup* group = nullptr;
  if (doc.Grades.Current >= 0 && doc.Grades.Current < static_cast<int>(doc.Grades.Groups.size())) {
    group = &doc.Grades.Groups[static_cast<std::size_t>(doc.Grades.Current)];
  }
  v.GroupName = group ? group->Name : doc.Materials.GroupName;
  v.GroupComment = group ? group->Note : std::string();
  v.StrengthCaption = group ? group->StrengthCaption : std::string();
  v.Stress2 = LabelCaption(UnitLabelCaptions(doc.Units, v.StrengthCaption), "LblMOTan2");
  v.Sections = SectionCaptionsOf(doc.SectionUnit);
  if (const std::optional<engineering::SectionUnits> units = engineering::SectionUnitsOf(doc.SectionUnit)) {
    v.AreaFactor = units->Scale[0];
    v.SecondMomentFactor = units->Scale[1];
    v.ModulusFactor = units->Scale[2];
  }
  v.SigDigits = doc.Settings.ZaiSele.SigDigits;
  v.ExpSwitch = doc.Settings.ZaiSele.ExpForm;
  v.ShearAreaOption = doc.Settings.ZaiSele.ShearArea != 0;
  v.TotalMassLabel = basic::Str(doc.Results.TotalMass);

  const BeamLoadPattern& pattern = doc.Patterns.Rec[doc.Patterns.Current];
  v.Pattern = doc.Patterns.Current;
  v.PatternName = pattern.Name;
  v.Comments = pattern.Comments;
  v.GVText = basic::CStr(pattern.GV);
  v.ShortTerm = pattern.SafetyClass != 0;

  for (int i = 1; i <= doc.Nodes.Count; ++i) {
    const BeamNode& n = doc.Nodes.Rec[i];
    const bool spring = n.SupportKind == kSupportSpring || n.SupportKind == kSupportSpringOld;
    v.NodeGrid.push_back({basic::Str(i), basic::Str(n.X), n.SupportKind, spring ? basic::Str(n.SpringK) : "",
                          basic::Str(n.Mass), n.Flag});
    if (i < doc.Nodes.Count) v.ElemMaterial.push_back(basic::Str(static_cast<std::int32_t>(n.MaterialNo)));
  }
  for (int i = 1; i <= doc.Nodes.Count; ++i) v.LoadGrid.push_back({basic::Str(doc.LoadWork.P[i]), basic::Str(doc.LoadWork.M[i])});
  for (int k = 1; k <= doc.LoadWork.TrapCount; ++k) {
    v.TrapGrid.push_back({basic::Str(doc.LoadWork.Trap[k].StartValue), basic::Str(doc.LoadWork.Trap[k].EndValue)});
  }
  for (int k = 1; k <= kBasePoints; ++k) v.BaseXTexts[static_cast<std::size_t>(k - 1)] = basic::Str(doc.MoveNodes.BaseX[static_cast<std::size_t>(k)]);
  for (int j = 1; j <= doc.MoveNodes.Count; ++j) {
    const MoveNode& m = doc.MoveNodes.Rec[j];
    const double x = doc.MoveNodes.BaseX[static_cast<std::size_t>(m.BaseNo)] + m.Distance;
    v.MoveGrid.push_back({"m" + std::to_string(j), basic::Str(static_cast<std::int32_t>(m.BaseNo)),
                          basic::Str(m.Distance), basic::Str(x), m.SupportKind, basic::Str(m.SpringK), basic::Str(m.P),
                          basic::Str(m.M), basic::Str(m.Mass)});
  }
  v.Results = DspGridRes(doc, results);
  v.AccuracyName = doc.ClcSet.AccuracyName;
  v.Divisions = doc.ClcSet.PrecisionFactor;
  v.HeaderLine = headerLine;
  v.Title = doc.Info.Title;
  v.Comment = doc.Info.Comment;
  return v;
}

StrengthBasis StrengthBasisOf(const BeamOutputView& view) {
  StrengthBasis basis{view.StrengthCaption, 1};
  if (view.ShortTerm && basic::Left(view.StrengthCaption, 2) == "長期") {
    basis.Caption = "短期" + basic::Mid(view.StrengthCaption, 3);
    basis.Factor = 1.5;
  }
  return basis;
}

std::string GradeSymbol(const std::string& grade) {
  const std::size_t blank = basic::InStr(grade, " ");
  return blank > 1 ? basic::Left(grade, blank - 1) : grade;
}

double LeadingNumber(const std::string& text) { return basic::ValOrZero(text); }

bool HasMarkColumns(const BeamOutTemplate& tpl) { return tpl.NotOutPut2[2] == 1 || tpl.NotOutPut2[3] == 1; }

ResultRowMarks MarksOfRow(const ResultGridRow& row, const ResultMaxima& maxima, const BeamOutTemplate& tpl) {
  ResultRowMarks r;
  const std::array<double, 3> values{std::abs(LeadingNumber(row[5])), std::abs(LeadingNumber(row[7])),
                                     std::abs(LeadingNumber(row[10]))};
  const std::array<double, 3> maxes{maxima.Reaction, maxima.BendingStress, maxima.ShearStress};
  bool large = false;
  for (std::size_t q = 0; q < 3; ++q) {
    const double v = values[q], m = maxes[q];
    if (v > tpl.OutPutLevel[1] * m / 100) large = true;
    if (m <= 0) continue;
    std::string mark;
    if (tpl.NotOutPut2[2] == 1 && v > tpl.OutPutLevel[2] * m / 100) mark = tpl.MaxMark[1];
    if (tpl.NotOutPut2[3] == 1 && std::abs(v / m - 1) < 0.001) mark = tpl.MaxMark[2];
    if (!mark.empty()) r.Marks[q] = "(" + mark + ")";
  }
  r.Shown = tpl.NotOutPut2[1] == 0 || large;
  return r;
}

std::vector<std::vector<std::string>> ResultTableRows(const BeamModel& m, const BeamOutputView& v,
                                                      const BeamOutTemplate& tpl) {
  const bool marks = HasMarkColumns(tpl);
  const bool safety = tpl.NotOutPut[8] == 0;
  // The cells in table order; the mark and safety cells only when asked.
  const auto layout = [&](const std::array<std::string, 12>& c, const std::array<std::string, 3>& mark) {
    std::vector<std::string> cells(c.begin(), c.begin() + 6);
    if (marks) cells.push_back(mark[0]);
    cells.push_back(c[6]);
    cells.push_back(c[7]);
    if (marks) cells.push_back(mark[1]);
    if (safety) cells.push_back(c[8]);
    cells.push_back(c[9]);
    cells.push_back(c[10]);
    if (marks) cells.push_back(mark[2]);
    if (safety) cells.push_back(c[11]);
    return cells;
  };
  std::vector<std::vector<std::string>> rows;
  rows.push_back(layout({"節点No", "節点条件", "Ｘ座標" + v.Units.Length, "たわみ" + v.Units.Deflection,
                         "たわみ角" + v.Units.Angle, "支持点反力" + v.Units.Force, "曲げﾓｰﾒﾝﾄＭ" + v.Units.Moment,
                         "曲げ応力σ" + v.Units.Stress, "σ安全率", "せん断力Fτ" + v.Units.Force,
                         "せん断応力τ" + v.Units.Stress, "τ安全率"},
                        {}));
  const int count = std::min<int>(m.Results.RowCount, static_cast<int>(v.Results.Cells.size()) - 1);
  for (int r = 1; r <= count; ++r) {
    const ResultGridRow& g = v.Results.Cells[static_cast<std::size_t>(r)];
    const ResultRowMarks rm = MarksOfRow(g, v.Results.Maxima, tpl);
    if (rm.Shown) rows.push_back(layout(g, rm.Marks));
  }
  return rows;
}

}  // namespace beam
