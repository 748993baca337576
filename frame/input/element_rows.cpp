#include "frame/input/element_rows.h"

#include <cmath>
#include <cstdint>

#include "common/basic/number_text.h"
#include "frame/document/frame_model.h"
#include "frame/document/pick_state.h"
#include "frame/files/undo_kinds.h"
#include "frame/input/grid_layouts.h"
#include "frame/input/grid_refill.h"

namespace frame {
namespace {

// Undo kinds: start node, end node, material number, rotation angle.

std::int16_t& WholeField(ElemRecord& e, int field) {
  return field == ElemRows::kStartField ? e.StartNode : field == ElemRows::kEndField ? e.EndNode : e.Material;
}

// The largest number a list takes: a node number or a material number.
int ListBound(int field) { return field == ElemRows::kMaterialField ? kMaxMaterials : kMaxNodes; }

}  // namespace

ElemRows::ElemRows(FrameModel& model, const PickState& pick) : model_(model), pick_(pick) {}

int ElemRows::KeyColumn() const { return elem_col::kKey; }

const std::vector<EditorField>& ElemRows::Fields() const {
  // The angle box has no cut key: Ctrl+X goes to its key filter.
  static const std::vector<EditorField> fields = {
      {elem_col::kStart, KindNumber(UndoKind::StartNode), kNoKeyFilter, nullptr},
      {elem_col::kEnd, KindNumber(UndoKind::EndNode), kNoKeyFilter, nullptr},
      {elem_col::kMaterial, KindNumber(UndoKind::MaterialNo), kNoKeyFilter, nullptr},
      {elem_col::kAngle, KindNumber(UndoKind::Angle), 3, nullptr},
  };
  return fields;
}

int ElemRows::RecordCount() const { return model_.Model.Elems.Count; }

std::string ElemRows::FieldText(int key, int field) const {
  ElemRecord& e = model_.Model.Elems.Rec[key];
  if (field == kAngleField) return basic::PlainNumberText(e.Angle);
  return std::to_string(WholeField(e, field));
}

bool ElemRows::Store(int key, int field, std::string_view text) {
  ElemRecord& e = model_.Model.Elems.Rec[key];
  if (field == kAngleField) return StoreNumber(e.Angle, text);
  const std::optional<double> v = NumberReading(text);
  // Beyond the list's numbers nothing is stored (Corrected brings the text
  // within them first).
  if (!v || !(*v >= 0 && *v <= ListBound(field))) return false;
  const std::int16_t n = basic::CInt(*v);
  std::int16_t& stored = WholeField(e, field);
  if (stored == n) return false;
  stored = n;
  return true;
}

void ElemRows::WriteRow(int key, platform::FlexGridModel& grid, int row) const {
  WriteElemRow(model_.Model.Elems, key, grid, row);
}

std::optional<std::string> ElemRows::Corrected(int field, std::string_view text) const {
  const std::optional<double> v = NumberReading(text);
  if (!v) return std::nullopt;
  if (field == kAngleField) {
    if (std::abs(*v) > kMaxAngle) return "0";
    return std::nullopt;
  }
  if (*v > ListBound(field)) return std::to_string(ListBound(field));
  if (*v < 0) return "0";
  return std::nullopt;
}

bool ElemRows::EditsNow(int field) const { return field != kMaterialField || pick_.ElemPickMode <= 0; }

}  // namespace frame
