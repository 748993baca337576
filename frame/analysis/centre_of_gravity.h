#pragma once
// The centre of gravity of the model: the mass-weighted mean of the node
// masses and the member masses (self weight from density and added mass per
// length, lumped at the member's midpoint), under the same mass rules as the
// analysis. Computed straight from the model tables: the model, its undo log
// and the results of every pattern stay untouched.

#include <optional>

#include "frame/document/analysis_tables.h"
#include "frame/document/model_tables.h"
#include "platform/core/message_box.h"

namespace frame {

struct CentreOfGravity {
  double TotalMass = 0;  // kg, node and member masses
  double X = 0, Y = 0, Z = 0;  // model length unit; meaningful only when TotalMass > 0
};

// Centre of gravity of all node and member masses, with the masses the
// analysis counts (NodeMassKg, MemberMassGrams). Throws std::out_of_range
// for a member whose node or material number lies outside its table.
CentreOfGravity CalcCentreOfGravity(const ModelTables& model);

// The calculate command: stores the centre in `juusin` (valid and shown) and
// returns nothing, or, for a model without mass, leaves `juusin` as it was
// and returns the message to show.
std::optional<platform::MsgShown> ExecJuusinCalc(const ModelTables& model, JuusinResult& juusin);

// The display toggle: shown becomes hidden, anything else shown.
void ToggleJuusinShow(JuusinResult& juusin);

// Texts of the command's message.
inline constexpr const char* kJuusinTitle = "重心計算";
inline constexpr const char* kJuusinNoMassText =
    "質量がありません。節点の質量、または材料の密度・付加質量を入力してから重心計算を実行してください。";

}  // namespace frame
