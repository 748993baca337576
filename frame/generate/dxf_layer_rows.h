#pragma once
// The layer grid GridDxfLay of the DXF import as its row editor sees it:
// one row per layer of the drawing, the layer name in column 0, the
// material-number list ComboZaiNo over column 1, the rotation-angle box
// TxtRotAng over column 2 and the material-name box TxtMeisho over column
// 3. The i-th data row edits the i-th layer row. The rows are the import's
// settings, not the model: nothing stored here marks the model changed or
// goes into the undo log.
//
// What a row may hold: a material number that is empty (the layer is not
// imported) or a whole number 1 to 200, a rotation angle that is a number
// of at most 360 degrees either way, and any material name. A text outside
// these gives way as it is typed or pasted (Corrected): a material number
// above 200 to "200", one that names no material (0, letters) to the empty
// entry, an angle beyond 360 degrees to "0", and an angle that is no plain
// number (letters, blanks) to the number it begins with.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/document/model_tables.h"
#include "frame/generate/dxf_import.h"
#include "frame/input/row_editor.h"

namespace frame {

class DxfLayerRows : public GridRows {
 public:
  static constexpr int kMatNoField = 0, kAngleField = 1, kNameField = 2;
  // The largest magnitude of a rotation angle, in degrees.
  static constexpr double kMaxAngle = 360;

  DxfLayerRows(std::vector<DxfLayerRow>& rows, const MatTable& materials);

  // Column 0 holds the layer name: a row's record is its position (RowKey).
  int KeyColumn() const override;
  int RowKey(const platform::FlexGridModel& grid, int row) const override;
  const std::vector<EditorField>& Fields() const override;
  int RecordCount() const override;
  std::string FieldText(int key, int field) const override;
  // A material number that names a material gives the layer an angle ("0"
  // when it has none) and that material's name where it has one; one that
  // names none empties the angle. Returns false: the model is not changed.
  bool Store(int key, int field, std::string_view text) override;
  void WriteRow(int key, platform::FlexGridModel& grid, int row) const override;
  std::optional<std::string> Corrected(int field, std::string_view text) const override;
  // A layer with a material opens with an angle, one without with none.
  std::vector<std::pair<int, std::string>> OpeningEdits(int key) const override;

  // The grid's columns, captions and widths, and one row per layer.
  void Refill(platform::FlexGridModel& grid) const;

  // The commands of the buttons under the grid.
  void CopyFirstToAll();       // the first row's three settings on every row
  void ClearAll();             // every row's settings emptied
  void ClearRow(int key);      // one row's settings emptied
  void NumberFromFirst();      // consecutive material numbers from the first row's
  void NamesFromLayers();      // material name = layer name
  void NamesFromMaterials();   // material name = the material's present name
  void ClearNames();

 private:
  DxfLayerRow& Row(int key) const;

  std::vector<DxfLayerRow>& rows_;
  const MatTable& materials_;
};

// The items of the material-number list: an empty entry, then "1" to "200".
std::vector<std::string> DxfMaterialItems();

// The rows as the dialog opens on them: sorted by layer name, each with no
// material and its layer name as material name. Settings typed in an
// earlier import of the run are dropped with the old order, so that none
// lands on another layer.
void PrepareDxfLayerRows(std::vector<DxfLayerRow>& rows);

}  // namespace frame
