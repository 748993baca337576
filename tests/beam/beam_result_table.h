#pragma once
// The result table of a calculated beam in the model's own units (factors
// 1), as the pictures' and reports' tests read it.

#include "beam/document/beam_model.h"
#include "beam/document/beam_units.h"
#include "beam/results/result_table.h"

namespace beam::test {

inline ResultTable ResultTableInModelUnits(const BeamModel& model) {
  ResultTableSettings settings;
  settings.Factors = {1, 1, 1};
  settings.Captions = UnitCaptionsOf(model.Units);
  return DspGridRes(model, settings);
}

}  // namespace beam::test
