/*
 * Lets the row editor work on two fields of the node records, a numeric mass and a text flag, with
 * the node number as key. Both are read and written directly in the record, with no working copy
 * in between.
 */
#include "frame/input/mass_flag_rows.h"

#include <cstdint>

#include "common/basic/number_text.h"
#include "frame/document/frame_model.h"
#include "frame/files/undo_kinds.h"
#include "frame/input/grid_layouts.h"
#include "frame/input/grid_refill.h"

namespace frame {
namespace {

// Undo kinds: the mass, the attention flag.
// The mass box takes digits and a decimal point: no minus sign is typed.
constexpr std::int16_t kUnsignedDecimal = 2;

}  // namespace

MassFlagRows::MassFlagRows(FrameModel& model) : model_(model) {}

int MassFlagRows::KeyColumn() const { return mass_col::kKey; }

// The order must match kMassField and kFlagField, which are the positions in this table.
const std::vector<EditorField>& MassFlagRows::Fields() const {
  static const std::vector<EditorField> fields = {
      {mass_col::kMass, KindNumber(UndoKind::Mass), kUnsignedDecimal, "0"},
      {mass_col::kFlag, KindNumber(UndoKind::Flag), kNoKeyFilter, nullptr},
  };
  return fields;
}

int MassFlagRows::RecordCount() const { return model_.Model.Nodes.Count; }

std::string MassFlagRows::FieldText(int key, int field) const {
  const NodeRecord& n = model_.Model.Nodes.Rec[key];
  return field == kMassField ? basic::PlainNumberText(n.Mass) : n.Flag;
}

bool MassFlagRows::Store(int key, int field, std::string_view text) {
  NodeRecord& n = model_.Model.Nodes.Rec[key];
  // The mass goes through StoreNumber as a number, while the flag is kept as the exact text and
  // counts as changed only when it differs.
  if (field == kMassField) return StoreNumber(n.Mass, text);
  if (n.Flag == text) return false;
  n.Flag = std::string(text);
  return true;
}

void MassFlagRows::WriteRow(int key, platform::FlexGridModel& grid, int row) const {
  WriteMassRow(model_.Model.Nodes, key, grid, row);
}

}  // namespace frame
