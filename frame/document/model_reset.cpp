/*
 * Builds fresh tables, copies over what outlives a reset and replaces the model in one move;
 * whatever is not copied here falls back to its initialiser.
 */
#include "frame/document/model_reset.h"

#include "common/basic/number_text.h"

namespace frame {

void SetResetDefaults(ModelTables& fresh, const ClcSettings& clc) {
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    // Unused patterns get the values too, replacing the record's initial GZ of -1.
    LoadPatternRecord& r = fresh.Patterns.Rec[p];
    r.GX = basic::Val(clc.SelfWeightFactors[0]);
    r.GY = basic::Val(clc.SelfWeightFactors[1]);
    r.GZ = basic::Val(clc.SelfWeightFactors[2]);
    r.InclinedBasis = clc.InclinedLengthOption;
  }
  fresh.PLoadWork.InclinedBasis = clc.InclinedLengthOption;
}

void ResetModel(ModelTables& model, const ClcSettings& clc) {
  ModelTables fresh;
  fresh.Units = model.Units;
  fresh.MassInNewton = model.MassInNewton;
  fresh.Title = model.Title;
  fresh.Comment = model.Comment;
  fresh.Materials.GradeGroup = model.Materials.GradeGroup;
  SetResetDefaults(fresh, clc);
  model = std::move(fresh);
}

}  // namespace frame
