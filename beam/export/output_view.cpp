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

}  // namespace beam
