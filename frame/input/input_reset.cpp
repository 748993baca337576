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
  const GradeEntry* first = nullptr;
  if (grades.Current >= 0 && grades.Current < static_cast<int>(grades.Groups.size())) {
    const GradeGroup& group = grades.Groups[static_cast<std::size_t>(grades.Current)];
    if (!group.Grades.empty()) first = &group.Grades.front();
  }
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

void ResetInputModel(FrameDoc& doc, bool keepMaterials) {
  doc.ClcSet.SelfWeightFactors = {"0", "0", "-1"};
  const MatTable kept = doc.Model.Materials;
  ResetModel(doc.Model, doc.ClcSet);
  ModelTables& m = doc.Model;
  m.MassInNewton = 0;
  if (keepMaterials) {
    m.Materials = kept;
  } else {
    ResetMaterials(m.Materials, doc.Grades, m.Units);
  }
  doc.Juusin.Valid = 0;
  ViewState& view = doc.Settings.View;
  view.GroupNodeIn.fill(0);
  view.GroupElemIn.fill(0);
  doc.Batch.Flag = 0;
  ClrCalcFlag(doc, 0);
  doc.ResultShown = false;
  doc.DataChanged = false;
}

void ResetInputGrids(FrameDoc& doc) {
  for (platform::FlexGridModel* grid : RowGrids(doc.Grids)) {
    grid->SetRows(grid->FixedRows());
    const std::vector<std::string> captions = GridHeaderCaptions(*grid, doc.Model);
    for (int c = 0; c < grid->Cols() && c < static_cast<int>(captions.size()); ++c) {
      grid->SetTextMatrix(0, c, captions[static_cast<std::size_t>(c)]);
    }
  }
  platform::FlexGridModel& materials = doc.Grids.GridZairyo;
  ShowMaterialRowCaptions(doc.MatRowCaptions, doc.Settings.SectionUnitLabels, materials);
  for (int c = 1; c <= kMaxMaterials && c < materials.Cols(); ++c) {
    materials.SetTextMatrix(mat_row::kNumber, c, std::to_string(c));
    for (int r = mat_row::kSection; r <= mat_row::kTruss; ++r) materials.SetTextMatrix(r, c, "");
  }
}

}  // namespace frame
