#include "beam/document/beam_model_ops.h"

#include "common/engineering/unit_texts.h"

namespace beam {

void InitBolkData(BeamModel& model, bool keepMaterials, double gv, const BeamMaterial& defaultMaterial) {
  model.Nodes.Count = 0;
  model.Nodes.Rec.Reset();
  model.Nodes.Mass = MassUnit::Kg;
  MoveNodeTable& move = model.MoveNodes;
  move.Count = 0;
  move.Rec.Reset();
  move.BaseX.fill(0);
  move.StepText.fill("0");
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    BeamLoadPattern& pattern = model.Patterns.Rec[p];
    pattern = BeamLoadPattern{};
    pattern.GV = gv;
  }
  model.Patterns.Current = 1;
  model.LoadWork = BeamLoadWork{};
  if (!keepMaterials) {
    for (int m = 1; m <= kMaxMaterials; ++m) model.Materials.Rec[m] = defaultMaterial;
  }
}

void StoreLoadWork(BeamModel& model) {
  const int p = model.Patterns.Current;
  if (p < 1 || p > kMaxLoadPatterns) return;
  model.Patterns.Rec[p].Loads = model.LoadWork;
}

void LoadLoadWork(BeamModel& model) {
  const int p = model.Patterns.Current;
  if (p < 1 || p > kMaxLoadPatterns) return;
  model.LoadWork = model.Patterns.Rec[p].Loads;
}

void ClearClcFlag(BeamModel& model, int pattern) {
  if (pattern == 0) {
    for (int p = 1; p <= kMaxLoadPatterns; ++p) model.Patterns.Rec[p].ClcFlag = 0;
  } else if (pattern >= 1 && pattern <= kMaxLoadPatterns) {
    model.Patterns.Rec[pattern].ClcFlag = 0;
  }
}

void SwitchMassUnit(BeamModel& model, MassUnit unit) {
  if (model.Nodes.Mass == unit) return;
  const bool toN = unit == MassUnit::N;
  auto convert = [toN](double& mass) {
    if (toN) {
      mass *= engineering::kGravity;
    } else {
      mass /= engineering::kGravity;
    }
  };
  for (int n = 1; n <= model.Nodes.Count; ++n) convert(model.Nodes.Rec[n].Mass);
  for (int c = 1; c <= model.MoveNodes.Count; ++c) convert(model.MoveNodes.Rec[c].Mass);
  model.Nodes.Mass = unit;
}

}  // namespace beam
