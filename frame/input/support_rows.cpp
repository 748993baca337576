#include "frame/input/support_rows.h"

#include <algorithm>

#include "common/basic/number_text.h"
#include "frame/document/frame_model.h"
#include "frame/files/undo_kinds.h"
#include "frame/input/grid_layouts.h"
#include "frame/input/grid_refill.h"

namespace frame {
namespace {

// Undo kinds of the first constant of each grid and of the first forced
// value; the others follow by field.

// Key filter modes: unsigned and signed decimals.
constexpr std::int16_t kUnsigned = 2;
constexpr std::int16_t kSigned = 3;

std::vector<EditorField> SpringFields(UndoKind firstKind) {
  std::vector<EditorField> fields;
  for (int j = 0; j < 3; ++j) {
    fields.push_back({spring_col::kFirstValue + j, KindNumber(NthKind(firstKind, j)), kUnsigned, "0"});
  }
  return fields;
}

// The field over a column, the first for any column without a box (the
// node number and the hidden key), so that the key column never stays the
// grid's current column once a box has the focus.
int FieldOrFirst(const GridRows& rows, int col) { return std::max(rows.GridRows::FocusField(col), 0); }

}  // namespace

// ---- springs and column bases -----------------------------------------------------------

SpringRows::SpringRows(FrameModel& model, Table table) : model_(model), table_(table) {}

SpringTable& SpringRows::Springs() const {
  return table_ == Table::Springs ? model_.Model.Springs : model_.Model.RotSprings;
}

int SpringRows::KeyColumn() const { return spring_col::kKey; }

const std::vector<EditorField>& SpringRows::Fields() const {
  static const std::vector<EditorField> springs = SpringFields(UndoKind::SpringX);
  static const std::vector<EditorField> columnBases = SpringFields(UndoKind::ColumnBaseX);
  return table_ == Table::Springs ? springs : columnBases;
}

int SpringRows::RecordCount() const { return Springs().Count; }

std::string SpringRows::FieldText(int key, int field) const {
  const SpringTable& t = Springs();
  return basic::PlainNumberText(t.K[t.EntryNode[key]][static_cast<std::size_t>(field)]);
}

bool SpringRows::Store(int key, int field, std::string_view text) {
  SpringTable& t = Springs();
  return StoreNumber(t.K[t.EntryNode[key]][static_cast<std::size_t>(field)], text);
}

void SpringRows::WriteRow(int key, platform::FlexGridModel& grid, int row) const {
  WriteSpringRow(Springs(), key, grid, row);
}

int SpringRows::FocusField(int col) const { return FieldOrFirst(*this, col); }

// ---- forced displacements ---------------------------------------------------------------

std::optional<std::string> KyouseiStoredText(std::string_view boxText) {
  if (boxText.empty()) return std::string();
  const std::optional<double> v = NumberReading(boxText);
  if (!v) return std::nullopt;
  return basic::PlainNumberText(*v);
}

KyouseiRows::KyouseiRows(FrameModel& model) : model_(model) {}

int KyouseiRows::KeyColumn() const { return kyousei_col::kKey; }

const std::vector<EditorField>& KyouseiRows::Fields() const {
  static const std::vector<EditorField> fields = [] {
    std::vector<EditorField> f;
    for (int j = 0; j < 6; ++j) {
      f.push_back({kyousei_col::kFirstValue + j, KindNumber(NthKind(UndoKind::KyouseiDx, j)), kSigned, ""});
    }
    return f;
  }();
  return fields;
}

int KyouseiRows::RecordCount() const { return model_.Model.Kyousei.Count; }

std::string KyouseiRows::FieldText(int key, int field) const {
  const KyouseiTable& t = model_.Model.Kyousei;
  const std::string& stored = t.Values[t.EntryNode[key]][static_cast<std::size_t>(field)];
  if (stored.empty()) return stored;
  // A text that is no number the box can hold is shown as it is.
  return KyouseiStoredText(stored).value_or(stored);
}

bool KyouseiRows::Store(int key, int field, std::string_view text) {
  KyouseiTable& t = model_.Model.Kyousei;
  std::string& stored = t.Values[t.EntryNode[key]][static_cast<std::size_t>(field)];
  const std::optional<std::string> value = KyouseiStoredText(text);
  if (!value || *value == stored) return false;
  stored = *value;
  return true;
}

void KyouseiRows::WriteRow(int key, platform::FlexGridModel& grid, int row) const {
  WriteKyouseiRow(model_.Model.Kyousei, key, grid, row);
}

int KyouseiRows::FocusField(int col) const { return FieldOrFirst(*this, col); }

}  // namespace frame
