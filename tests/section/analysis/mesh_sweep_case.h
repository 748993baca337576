#pragma once
// One case of the mesh sweeps: an outline traced as a read of its file
// leaves it, meshed by the mesh command at one accuracy, division factor
// and grid type, and then either checked as the calculation's first step
// checks a mesh (the solver model built with its mid-side nodes, no two
// nodes at one point, no element folded at a Gauss point) or calculated
// in full by the finite elements.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "section/analysis/section_calculation.h"
#include "section/analysis/shape_topology.h"
#include "section/analysis/torsion_engine.h"
#include "section/analysis/torsion_run.h"
#include "section/document/section_model.h"
#include "section/document/section_session.h"

namespace section::sweep {

// The shape's model after the outline pass; null when the outline check
// refused it.
inline std::unique_ptr<SectionModel> TracedModel(const ShapeElemTable& shape) {
  auto model = std::make_unique<SectionModel>();
  model->Shape = shape;
  SectionSession session;
  const TopologyOutcome traced = RefreshOutline(*model, session);
  if (!traced.ran || session.ShapeErrState != 0) return nullptr;
  return model;
}

// The limits' refusals: their openings, and after them what helps.
inline bool IsNodeLimitMessage(const std::string& m) { return m.rfind(kNodeLimitOpening, 0) == 0; }
inline bool IsElementLimitMessage(const std::string& m) { return m.rfind(kElementLimitOpening, 0) == 0; }

inline const char* GridTypeName(GridType t) {
  return t == GridType::A ? "A" : t == GridType::B ? "Ｂ" : "標準";
}

struct SweepOutcome {
  enum class Kind : std::uint8_t { Calculated, Checked, NodeLimit, ElementLimit, PitchTooFine, Refused };
  Kind kind = Kind::Refused;
  std::string why;  // the refusal: the step and its message; at a limit its message
  double area = 0, ix = 0, iy = 0, j = 0;
  std::int32_t elements = 0;
  MeshRemedy remedy;  // at a limit: the setting its message names
};

// The model of one case in `work`: the traced model with the accuracy and
// division factor set. An assignment into a model of the same tables
// copies them without making them anew; a work model that holds the same
// outline already needs only its grid and mesh dropped, for the mesh
// command to lay the grid afresh.
inline void PrepareCase(SectionModel& work, const SectionModel& traced, int accuracy, int factor) {
  if (!(work.Shape == traced.Shape)) {
    work = traced;
  } else {
    work.Mesh.Clear();
    work.Tors.Clear();
    work.Result = traced.Result;
  }
  work.FileSettings.SeidoText = std::to_string(accuracy);
  work.FileSettings.BunKText = std::to_string(factor);
}

// The case in `work`; calculate: the full finite-element calculation, else
// the mesh's checks only.
inline SweepOutcome RunSweepCase(SectionModel& work, const SectionModel& traced, int accuracy, int factor, GridType type,
                                 bool calculate) {
  SweepOutcome out;
  SectionModel* model = &work;
  PrepareCase(work, traced, accuracy, factor);
  const MeshCommandResult mesh = MakeModelMesh(*model, type);
  using Kind = SweepOutcome::Kind;
  switch (mesh.status) {
    case MeshCommandStatus::Done: break;
    case MeshCommandStatus::NodeLimit:
      if (IsNodeLimitMessage(mesh.message)) out.kind = Kind::NodeLimit;
      else out.why = "node limit: " + mesh.message;
      out.remedy = mesh.remedy;
      if (out.kind == Kind::NodeLimit) out.why = mesh.message;
      return out;
    case MeshCommandStatus::ElementLimit:
      if (IsElementLimitMessage(mesh.message)) out.kind = Kind::ElementLimit;
      else out.why = "element limit: " + mesh.message;
      out.remedy = mesh.remedy;
      if (out.kind == Kind::ElementLimit) out.why = mesh.message;
      return out;
    case MeshCommandStatus::NoGrid: {
      // A pitch below twice the tolerance, refused with the accuracy that
      // works, "グリッドピッチ精度をN以下に", and the type it works with
      // where that is another, "特異点タイプを「T」にし，": the setting
      // is read from the text the user reads.
      const std::string named = "グリッドピッチ精度を", typeNamed = "特異点タイプを「";
      const std::size_t at = mesh.message.find(named);
      out.why = "mesh: " + mesh.message;
      if (at == std::string::npos || mesh.message.find("以下に", at) == std::string::npos) return out;
      GridType namedType = type;
      if (const std::size_t t = mesh.message.find(typeNamed); t != std::string::npos && t < at) {
        const std::size_t from = t + typeNamed.size();
        const std::string caption = mesh.message.substr(from, mesh.message.find("」", from) - from);
        namedType = caption == "A" ? GridType::A : caption == "Ｂ" ? GridType::B : GridType::Standard;
      }
      out.kind = Kind::PitchTooFine;
      out.remedy = {true, {std::atoi(mesh.message.c_str() + at + named.size()), namedType}};
      return out;
    }
    default:
      // A fault of the mesher, with the setting that meshes named.
      out.why = "mesh: " + mesh.message;
      out.remedy = mesh.remedy;
      return out;
  }
  out.elements = model->Mesh.ElemCnt;
  if (!calculate) {
    SolverModel solver;
    TorsionRun run;
    // A mesh the mesh step made, the calculation takes: its node limit
    // too.
    switch (BuildSolverModel(CornerMeshOf(model->Mesh), solver, run)) {
      case TorsionRunStatus::Done: break;
      default: out.why = "solver model: " + run.message; return out;
    }
    if (const std::int32_t bad = FirstFoldedElement(solver.mesh); bad >= 0) {
      out.why = "element " + std::to_string(solver.meshElement[static_cast<std::size_t>(bad)] + 1) + " of " +
                std::to_string(model->Mesh.ElemCnt) + " folded";
      return out;
    }
    out.kind = Kind::Checked;
    return out;
  }
  const CalcOutcome calc = Calculate(*model, CalcMethod::FiniteElement, ReadCalcInputs("79000", "1000000", "1000"));
  if (calc.status != CalcStatus::Done) {
    out.why = "calculation: " + calc.message;
    return out;
  }
  out.kind = Kind::Calculated;
  out.area = model->Result.Area;
  out.ix = model->Result.IyB;
  out.iy = model->Result.IzB;
  out.j = model->Result.IxB;
  return out;
}

}  // namespace section::sweep
