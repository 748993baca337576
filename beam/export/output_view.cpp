/*
 * Builds the value the output writers read in place of the window. InputTablesViewOf formats the
 * input side from the model, and OutputViewOf starts from that result and adds the material group,
 * section units, current pattern, result grid and settings. Numbers become texts here, so a later
 * change to the model does not reach a view already built. The small functions at the end
 * interpret caption and grade texts taken from such a view or from the material data.
 */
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

// The pairs are searched in order and the first match wins; an unknown name gives an empty
// caption, not an error.
std::string LabelCaption(const std::vector<std::pair<std::string, std::string>>& captions, const std::string& name) {
  for (const auto& [label, caption] : captions) {
    if (label == name) return caption;
  }
  return {};
}

}  // namespace

BeamOutputView InputTablesViewOf(const BeamModel& model) {
  BeamOutputView v;
  v.Units = UnitCaptionsOf(model.Units);
  v.Mass = MassCaption(model.Nodes.Mass);
  for (int i = 1; i <= model.Nodes.Count; ++i) {
    const BeamNode& n = model.Nodes.Rec[i];
    const bool spring = IsSpringKind(n.SupportKind);
    // The spring cell stays empty for other supports even if the node still stores a constant, so
    // a leftover value does not show.
    v.NodeGrid.push_back({basic::Str(i), basic::Str(n.X), n.SupportKind, spring ? basic::Str(n.SpringK) : "",
                          basic::Str(n.Mass), n.Flag});
    // Materials belong to the spans between nodes, so this list is one shorter than NodeGrid: 5
    // nodes give 4 entries.
    if (i < model.Nodes.Count) v.ElemMaterial.push_back(basic::Str(static_cast<std::int32_t>(n.MaterialNo)));
  }
  for (int i = 1; i <= model.Nodes.Count; ++i) {
    // Loads come from the working copy, not from the stored pattern, so uncommitted edits of the
    // current pattern are included.
    v.LoadGrid.push_back({basic::Str(model.LoadWork.P[i]), basic::Str(model.LoadWork.M[i])});
  }
  for (int k = 1; k <= model.LoadWork.TrapCount; ++k) {
    v.TrapGrid.push_back({basic::Str(model.LoadWork.Trap[k].StartValue), basic::Str(model.LoadWork.Trap[k].EndValue)});
  }
  for (int k = 1; k <= kBasePoints; ++k) {
    v.BaseXTexts[static_cast<std::size_t>(k - 1)] = basic::Str(model.MoveNodes.BaseX[static_cast<std::size_t>(k)]);
  }
  for (int j = 1; j <= model.MoveNodes.Count; ++j) {
    const MoveNode& m = model.MoveNodes.Rec[j];
    // The grid shows the absolute position beside the distance: a base point at 2 with a distance
    // of 0.5 gives 2.5.
    const double x = model.MoveNodes.BaseX[static_cast<std::size_t>(m.BaseNo)] + m.Distance;
    const bool spring = IsSpringKind(m.SupportKind);
    v.MoveGrid.push_back({"m" + std::to_string(j), basic::Str(static_cast<std::int32_t>(m.BaseNo)),
                          basic::Str(m.Distance), basic::Str(x), m.SupportKind, spring ? basic::Str(m.SpringK) : "",
                          basic::Str(m.P), basic::Str(m.M), basic::Str(m.Mass)});
  }
  return v;
}

BeamOutputView OutputViewOf(const BeamModel& model, const BeamSession& session, const ResultTableSettings& results,
                            const std::string& headerLine) {
  BeamOutputView v = InputTablesViewOf(model);
  const MatGradeGroup* group = nullptr;
  // Without a valid selection the pointer stays null: the name then falls back to the one stored
  // with the model, and the comment and strength caption are empty.
  if (session.Grades.Current >= 0 && session.Grades.Current < static_cast<int>(session.Grades.Groups.size())) {
    group = &session.Grades.Groups[static_cast<std::size_t>(session.Grades.Current)];
  }
  v.GroupName = group ? group->Name : model.Materials.GroupName;
  v.GroupComment = group ? group->Note : std::string();
  v.StrengthCaption = group ? group->StrengthCaption : std::string();
  // This needs StrengthCaption, so it must follow the assignment above.
  v.Stress2 = LabelCaption(UnitLabelCaptions(model.Units, v.StrengthCaption), "LblMOTan2");
  v.Sections = SectionCaptionsOf(session.SectionUnit);
  // When the section unit yields no units, the three factors keep their default of 1 and values
  // stay as stored.
  if (const std::optional<engineering::SectionUnits> units = engineering::SectionUnitsOf(session.SectionUnit)) {
    v.AreaFactor = units->Scale[0];
    v.SecondMomentFactor = units->Scale[1];
    v.ModulusFactor = units->Scale[2];
  }
  v.SigDigits = session.Settings.ZaiSele.SigDigits;
  v.ExpSwitch = session.Settings.ZaiSele.ExpForm;
  v.ShearAreaOption = session.Settings.ZaiSele.ShearArea != 0;
  v.TotalMassLabel = basic::Str(model.Results.TotalMass);

  const BeamLoadPattern& pattern = model.Patterns.Rec[model.Patterns.Current];
  v.Pattern = model.Patterns.Current;
  v.PatternName = pattern.Name;
  v.Comments = pattern.Comments;
  v.GVText = basic::CStr(pattern.GV);
  v.ShortTerm = pattern.SafetyClass != 0;

  v.Results = DspGridRes(model, results);
  v.AccuracyName = session.ClcSet.AccuracyName;
  v.Divisions = session.ClcSet.PrecisionFactor;
  v.HeaderLine = headerLine;
  v.Title = model.Info.Title;
  v.Comment = model.Info.Comment;
  return v;
}

StrengthBasis StrengthBasisOf(const BeamOutputView& view) {
  StrengthBasis basis{view.StrengthCaption, 1};
  // Left and Mid count characters from 1, so a caption "長期X" gives "短期" plus "X", which starts at
  // position 3.
  if (view.ShortTerm && basic::Left(view.StrengthCaption, 2) == "長期") {
    basis.Caption = "短期" + basic::Mid(view.StrengthCaption, 3);
    basis.Factor = 1.5;
  }
  return basis;
}

std::string GradeSymbol(const std::string& grade) {
  // Positions start at 1 and 0 means no blank, so the test for more than 1 covers both whole-text
  // cases. "SS400 A" has its blank at 6 and gives the first 5 characters.
  const std::size_t blank = basic::InStr(grade, " ");
  return blank > 1 ? basic::Left(grade, blank - 1) : grade;
}

double LeadingNumber(const std::string& text) { return basic::ValOrZero(text); }

}  // namespace beam
