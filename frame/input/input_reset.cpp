/*
 * Puts the model and its grids back to an empty starting state in two independent steps. The model
 * step clears the tables, then restores or rebuilds the materials and drops results and session
 * flags. The grid step reads the model for its header captions, so it belongs after the model
 * step.
 */
#include "frame/input/input_reset.h"

#include "frame/document/model_reset.h"
#include "frame/document/unit_factors.h"
#include "frame/files/model_files.h"
#include "frame/input/grid_layouts.h"

namespace frame {
namespace {

// Every material takes the first grade of the current group, held in kgf
// and mm, in the model's units.
void ResetMaterials(MatTable& materials, const GradeGroups& grades, const UnitCodes& units) {
  // Stays null when the current group index is out of range or the group is empty; the materials
  // then end as default records.
  const GradeEntry* first = nullptr;
  if (grades.Current >= 0 && grades.Current < static_cast<int>(grades.Groups.size())) {
    const GradeGroup& group = grades.Groups[static_cast<std::size_t>(grades.Current)];
    if (!group.Grades.empty()) first = &group.Grades.front();
  }
  // Stress is force over length squared: a length factor of 0.1 and a force factor of 1 give 1 /
  // 0.01 = 100. Density and Poisson's ratio are copied unscaled.
  const double length = LengthFactor(units.Length);
  const double stress = ForceFactor(units.Force) / (length * length);
  for (int m = 1; m <= kMaxMaterials; ++m) {
    MaterialRecord& r = materials.Rec[m];
    r = MaterialRecord{};
    if (first == nullptr) continue;
    r.Grade = first->Grade;
    r.E = first->E * stress;
    for (std::size_t i = 0; i < r.Strength.size(); ++i) r.Strength[i] = first->Strength[i] * stress;
    r.Density = first->Density;
    r.Poisson = first->Poisson;
  }
}

}  // namespace

void ResetInputModel(FrameModel& model, FrameSession& session, bool keepMaterials) {
  model.ClcSet.SelfWeightFactors = {"0", "0", "-1"};
  // A full copy, taken before ResetModel runs on the tables that hold the materials.
  const MatTable kept = model.Model.Materials;
  ResetModel(model.Model, model.ClcSet);
  ModelTables& m = model.Model;
  m.MassInNewton = 0;
  if (keepMaterials) {
    m.Materials = kept;
  } else {
    ResetMaterials(m.Materials, model.Grades, m.Units);
  }
  model.Juusin.Valid = 0;
  ViewState& view = session.Settings.View;
  view.GroupNodeIn.fill(0);
  view.GroupElemIn.fill(0);
  model.Batch.Flag = 0;
  ClrCalcFlag(model, 0);
  session.ResultShown = false;
  session.DataChanged = false;
}

void ResetInputGrids(const FrameModel& model, const FrameSettings& settings, FrameGrids& grids,
                     MatRowCaptionTable& captions) {
  for (platform::FlexGridModel* grid : RowGrids(grids)) {
    grid->SetRows(grid->FixedRows());
    const std::vector<std::string> captions = GridHeaderCaptions(*grid, model.Model);
    // Stops at the shorter of the grid's columns and the caption list.
    for (int c = 0; c < grid->Cols() && c < static_cast<int>(captions.size()); ++c) {
      grid->SetTextMatrix(0, c, captions[static_cast<std::size_t>(c)]);
    }
  }
  platform::FlexGridModel& materials = grids.GridZairyo;
  ShowMaterialRowCaptions(captions, settings.SectionUnitLabels, materials);
  // Column c belongs to material c; column 0 is left alone.
  for (int c = 1; c <= kMaxMaterials && c < materials.Cols(); ++c) {
    materials.SetTextMatrix(mat_row::kNumber, c, std::to_string(c));
    for (int r = mat_row::kSection; r <= mat_row::kTruss; ++r) materials.SetTextMatrix(r, c, "");
  }
}

}  // namespace frame
