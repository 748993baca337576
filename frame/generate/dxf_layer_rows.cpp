/*
 * Shows a vector of layer rows in an editable grid and writes edits back into it. Keys are 1-based
 * positions in that vector, so a key finds its layer only while the order stays put; sorting
 * belongs before the grid is filled. Corrected works out what a typed text gives way to, while
 * Store writes a text as it comes and adjusts the settings that depend on the material number. The
 * bulk commands change the vector alone, so the grid shows their result after WriteRow or Refill.
 */
#include "frame/generate/dxf_layer_rows.h"

#include <algorithm>
#include <cmath>

#include "common/basic/number_text.h"
#include "frame/generate/generate_numbers.h"

namespace frame {
namespace {

namespace col {
inline constexpr int kName = 0, kMatNo = 1, kAngle = 2, kMatName = 3;
}

// The characters the angle box's key filter lets through.
constexpr std::string_view kAngleCharacters = "0123456789.-";

}  // namespace

DxfLayerRows::DxfLayerRows(std::vector<DxfLayerRow>& rows, const MatTable& materials)
    : rows_(rows), materials_(materials) {}

int DxfLayerRows::KeyColumn() const { return col::kName; }

int DxfLayerRows::RowKey(const platform::FlexGridModel& grid, int row) const { return row - grid.FixedRows() + 1; }

// The entries stand in the order of kMatNoField, kAngleField and kNameField. The list is static
// because callers receive a reference to it.
const std::vector<EditorField>& DxfLayerRows::Fields() const {
  // Nothing is recorded for undo; Ctrl+X is no key of the angle box.
  static const std::vector<EditorField> fields = {
      {col::kMatNo, 0, kNoKeyFilter, nullptr},
      {col::kAngle, 0, 3, nullptr},
      {col::kMatName, 0, kNoKeyFilter, nullptr},
  };
  return fields;
}

int DxfLayerRows::RecordCount() const { return static_cast<int>(rows_.size()); }

// A key outside 1 to RecordCount() throws std::out_of_range; key 0 wraps to a huge index and
// throws too.
DxfLayerRow& DxfLayerRows::Row(int key) const { return rows_.at(static_cast<std::size_t>(key - 1)); }

std::string DxfLayerRows::FieldText(int key, int field) const {
  const DxfLayerRow& r = Row(key);
  return field == kMatNoField ? r.MatNo : field == kAngleField ? r.Angle : r.MatName;
}

bool DxfLayerRows::Store(int key, int field, std::string_view text) {
  DxfLayerRow& r = Row(key);
  if (field == kAngleField) {
    r.Angle = text;
  } else if (field == kNameField) {
    r.MatName = text;
  } else {
    r.MatNo = text;
    // The number must already be in the row, since DxfLayerMaterial reads it from there. The
    // result is also the index into the material table.
    const int mat = DxfLayerMaterial(r);
    if (mat > 0) {
      if (r.Angle.empty()) r.Angle = "0";
      if (!materials_.Rec[mat].Name.empty()) r.MatName = materials_.Rec[mat].Name;
    } else {
      // Only the angle goes with the material; the material name stays as typed.
      r.Angle.clear();
    }
  }
  return false;
}

void DxfLayerRows::WriteRow(int key, platform::FlexGridModel& grid, int row) const {
  const DxfLayerRow& r = Row(key);
  grid.SetTextMatrix(row, col::kName, r.Name);
  grid.SetTextMatrix(row, col::kMatNo, r.MatNo);
  grid.SetTextMatrix(row, col::kAngle, r.Angle);
  grid.SetTextMatrix(row, col::kMatName, r.MatName);
}

std::optional<std::string> DxfLayerRows::Corrected(int field, std::string_view text) const {
  if (field == kNameField || text.empty()) return std::nullopt;
  std::string taken;
  if (field == kMatNoField) {
    // The text is replaced by the number it is read as: "250" becomes "200", "2.5" becomes "2",
    // and "abc" leaves taken empty.
    const int mat = DxfMaterialNumber(text);
    if (mat > 0) taken = basic::CStr(mat);
  } else {
    const std::optional<double> v = NumberReading(text);
    // The range test comes before the character test, so "400x" becomes "0" and not "400", while
    // "45x" becomes "45".
    if (!v || std::abs(*v) > kMaxAngle) {
      taken = "0";
    } else if (text.find_first_not_of(kAngleCharacters) != std::string_view::npos) {
      taken = basic::PlainNumberText(*v);
    } else {
      return std::nullopt;  // a number as typed, also half typed ("-", "12.")
    }
  }
  if (taken == text) return std::nullopt;
  return taken;
}

// Applies the angle rule of Store to rows filled by other means, and returns the edit instead of
// writing it.
std::vector<std::pair<int, std::string>> DxfLayerRows::OpeningEdits(int key) const {
  const DxfLayerRow& r = Row(key);
  const bool imported = DxfLayerMaterial(r) > 0;
  if (imported && r.Angle.empty()) return {{kAngleField, "0"}};
  if (!imported && !r.Angle.empty()) return {{kAngleField, ""}};
  return {};
}

void DxfLayerRows::Refill(platform::FlexGridModel& grid) const {
  static const char* const kCaptions[] = {"画層名", "材料番号", "回転角", "材料名称"};
  static constexpr int kWidths[] = {7000, 850, 700, 4150};
  grid.SetCols(4);
  grid.SetFixedCols(0);
  grid.SetRows(RecordCount() + 1);
  grid.SetFixedRows(1);
  for (int c = 0; c < 4; ++c) {
    grid.SetColWidth(c, kWidths[c]);
    grid.SetColAlignment(c, platform::FlexAlignment::LeftCenter);
    grid.SetFixedAlignment(c, platform::FlexAlignment::LeftCenter);
    grid.SetTextMatrix(0, c, kCaptions[c]);
  }
  for (int key = 1; key <= RecordCount(); ++key) WriteRow(key, grid, key);
}

void DxfLayerRows::CopyFirstToAll() {
  if (rows_.empty()) return;
  const DxfLayerRow& first = rows_.front();
  // The loop starts at 1 because first refers into the same vector. The layer name is kept, as it
  // identifies the row.
  for (std::size_t i = 1; i < rows_.size(); ++i) rows_[i] = {rows_[i].Name, first.MatNo, first.Angle, first.MatName};
}

void DxfLayerRows::ClearAll() {
  for (DxfLayerRow& r : rows_) r = {r.Name, "", "", ""};
}

void DxfLayerRows::ClearRow(int key) {
  if (key < 1 || key > RecordCount()) return;
  DxfLayerRow& r = Row(key);
  r = {r.Name, "", "", ""};
}

void DxfLayerRows::NumberFromFirst() {
  if (rows_.empty()) return;
  if (rows_[0].MatNo.empty()) rows_[0].MatNo = "1";
  if (rows_[0].Angle.empty()) rows_[0].Angle = "0";
  // Numbers run on from the first row and stop at the table's end.
  for (std::size_t i = 1; i < rows_.size(); ++i) {
    // Each number builds on the row above, so the order must be ascending: a first row of 198
    // gives 199, 200, 200.
    rows_[i].MatNo = basic::CStr(std::min(WholeNumber(rows_[i - 1].MatNo) + 1, kMaxMaterials));
    rows_[i].Angle = rows_[i - 1].Angle;
  }
}

void DxfLayerRows::NamesFromLayers() {
  for (DxfLayerRow& r : rows_) r.MatName = r.Name;
}

void DxfLayerRows::NamesFromMaterials() {
  for (DxfLayerRow& r : rows_) {
    const int mat = DxfLayerMaterial(r);
    // Unlike Store, this also empties the name when the material has none or the layer is not
    // imported.
    r.MatName = mat > 0 ? materials_.Rec[mat].Name : std::string();
  }
}

void DxfLayerRows::ClearNames() {
  for (DxfLayerRow& r : rows_) r.MatName.clear();
}

std::vector<std::string> DxfMaterialItems() {
  // With the empty entry first, an item's index equals its material number.
  std::vector<std::string> items{""};
  for (int m = 1; m <= kMaxMaterials; ++m) items.push_back(basic::CStr(m));
  return items;
}

void PrepareDxfLayerRows(std::vector<DxfLayerRow>& rows) {
  std::sort(rows.begin(), rows.end(), [](const DxfLayerRow& a, const DxfLayerRow& b) { return a.Name < b.Name; });
  // The layer name doubles as the proposed material name.
  for (DxfLayerRow& r : rows) r = {r.Name, "", "", r.Name};
}

}  // namespace frame
