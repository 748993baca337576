// The DXF import's layer rows as the shared row editor edits them, without
// a window: what a material number and an angle may hold, what a material
// number brings with it, and the commands of the buttons under the grid.

#include "frame/generate/dxf_layer_rows.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/document/frame_doc.h"

namespace frame {
namespace {

using Rows = std::vector<DxfLayerRow>;

TEST(DxfLayerRows, TextsOutsideTheFieldsGiveWay) {
  Rows rows{{"A", "", "", "A"}};
  MatTable mats;
  const DxfLayerRows layers(rows, mats);
  const struct {
    int field;
    const char* text;
    std::optional<std::string> taken;  // none: kept as typed
  } cases[] = {
      {DxfLayerRows::kMatNoField, "", std::nullopt},      {DxfLayerRows::kMatNoField, "1", std::nullopt},
      {DxfLayerRows::kMatNoField, "200", std::nullopt},   {DxfLayerRows::kMatNoField, "201", "200"},
      {DxfLayerRows::kMatNoField, "99999", "200"},        {DxfLayerRows::kMatNoField, "0", ""},
      {DxfLayerRows::kMatNoField, "abc", ""},             {DxfLayerRows::kMatNoField, "12abc", "12"},
      {DxfLayerRows::kMatNoField, "-3", ""},              {DxfLayerRows::kMatNoField, "2.5", "2"},
      {DxfLayerRows::kMatNoField, "007", "7"},            {DxfLayerRows::kMatNoField, "1e999", ""},
      {DxfLayerRows::kAngleField, "", std::nullopt},      {DxfLayerRows::kAngleField, "-", std::nullopt},
      {DxfLayerRows::kAngleField, "12.", std::nullopt},   {DxfLayerRows::kAngleField, "-360", std::nullopt},
      {DxfLayerRows::kAngleField, "360", std::nullopt},   {DxfLayerRows::kAngleField, "360.5", "0"},
      {DxfLayerRows::kAngleField, "-400", "0"},           {DxfLayerRows::kAngleField, "abc", "0"},
      {DxfLayerRows::kAngleField, "45度", "45"},          {DxfLayerRows::kAngleField, " 30", "30"},
      {DxfLayerRows::kAngleField, "1e5", "0"},            {DxfLayerRows::kAngleField, "1e999", "0"},
      {DxfLayerRows::kNameField, "柱 C1", std::nullopt},  {DxfLayerRows::kNameField, "", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(layers.Corrected(c.field, c.text), c.taken) << c.field << " \"" << c.text << "\"";
  }
}

// The editor opened over the grid's second data row edits the second
// layer; the rows are settings, not the model.
class DxfLayerRowsEditing : public ::testing::Test {
 protected:
  DxfLayerRowsEditing() {
    doc_->Model.Model.Materials.Rec[12].Name = "既存12";
    layers_.Refill(grid_);
  }
  void Open(int row) {
    grid_.SetCurrentCell(row, 1);
    ASSERT_TRUE(editor_.Open(editor_.Texts()));
  }

  std::unique_ptr<FrameDoc> doc_ = std::make_unique<FrameDoc>();
  Rows rows_{{"A", "", "", "A"}, {"B", "", "", "B"}, {"C", "5", "", "C"}};
  DxfLayerRows layers_{rows_, doc_->Model.Model.Materials};
  platform::FlexGridModel grid_{"GridDxfLay"};
  InCellEditor editor_{layers_, grid_, doc_->Model, doc_->Session};
};

TEST_F(DxfLayerRowsEditing, AMaterialNumberBringsAnAngleAndItsMaterialsName) {
  EXPECT_EQ(grid_.Rows(), 4);
  EXPECT_EQ(grid_.TextMatrix(0, 1), "材料番号");
  Open(2);
  EXPECT_EQ(editor_.EditKey(), 2);
  EXPECT_EQ(editor_.Texts(), (std::vector<std::string>{"", "", "B"}));
  EXPECT_FALSE(editor_.Edit(DxfLayerRows::kMatNoField, "12"));  // never the model
  EXPECT_EQ(rows_[1], (DxfLayerRow{"B", "12", "0", "既存12"}));
  // A material without a name keeps the name typed.
  editor_.Edit(DxfLayerRows::kNameField, "梁");
  editor_.Edit(DxfLayerRows::kMatNoField, "13");
  EXPECT_EQ(rows_[1], (DxfLayerRow{"B", "13", "0", "梁"}));
  editor_.Edit(DxfLayerRows::kAngleField, "-90");
  editor_.Edit(DxfLayerRows::kMatNoField, "450");
  EXPECT_EQ(editor_.Texts()[DxfLayerRows::kMatNoField], "200");
  // No material: no angle.
  editor_.Edit(DxfLayerRows::kMatNoField, "");
  EXPECT_EQ(rows_[1], (DxfLayerRow{"B", "", "", "梁"}));
  editor_.Edit(DxfLayerRows::kMatNoField, "7");
  editor_.Close({"7", "0", "梁"});
  EXPECT_EQ(rows_[1], (DxfLayerRow{"B", "7", "0", "梁"}));
  EXPECT_EQ(grid_.TextMatrix(2, 0), "B");
  EXPECT_EQ(grid_.TextMatrix(2, 1), "7");
  EXPECT_EQ(grid_.TextMatrix(2, 2), "0");
  EXPECT_EQ(grid_.TextMatrix(2, 3), "梁");
  EXPECT_FALSE(doc_->Session.DataChanged);
  EXPECT_EQ(doc_->Session.Undo.UndoPos, 0);
}

TEST_F(DxfLayerRowsEditing, ALayerWithAMaterialOpensWithAnAngle) {
  Open(3);
  EXPECT_EQ(rows_[2].Angle, "0");
  EXPECT_EQ(editor_.Texts()[DxfLayerRows::kAngleField], "0");
  rows_[0].Angle = "30";  // an angle without a material goes as the row opens
  Open(1);
  EXPECT_EQ(rows_[0].Angle, "");
}

TEST(DxfLayerRowsCommands, ButtonsFillClearAndLimitTheRows) {
  Rows rows{{"c", "9", "5", ""}, {"a", "", "", ""}, {"b", "", "", ""}};
  PrepareDxfLayerRows(rows);
  // Sorted, earlier settings dropped, names from the layers.
  EXPECT_EQ(rows, (Rows{{"a", "", "", "a"}, {"b", "", "", "b"}, {"c", "", "", "c"}}));
  MatTable mats;
  mats.Rec[2].Name = "既存2";
  DxfLayerRows layers(rows, mats);

  layers.NumberFromFirst();  // from an empty first row
  EXPECT_EQ(rows, (Rows{{"a", "1", "0", "a"}, {"b", "2", "0", "b"}, {"c", "3", "0", "c"}}));
  layers.NamesFromMaterials();
  EXPECT_EQ(rows[0].MatName, "");
  EXPECT_EQ(rows[1].MatName, "既存2");
  layers.NamesFromLayers();
  EXPECT_EQ(rows[1].MatName, "b");

  // Consecutive numbers stop at the table's end.
  rows[0] = {"a", "199", "45", "柱"};
  layers.NumberFromFirst();
  EXPECT_EQ(rows[1].MatNo, "200");
  EXPECT_EQ(rows[2].MatNo, "200");
  EXPECT_EQ(rows[2].Angle, "45");

  layers.CopyFirstToAll();
  EXPECT_EQ(rows, (Rows{{"a", "199", "45", "柱"}, {"b", "199", "45", "柱"}, {"c", "199", "45", "柱"}}));
  layers.ClearRow(3);
  layers.ClearRow(0);  // no row open: nothing
  EXPECT_EQ(rows[2], (DxfLayerRow{"c", "", "", ""}));
  EXPECT_EQ(rows[1].MatNo, "199");
  layers.ClearAll();
  for (const DxfLayerRow& r : rows) EXPECT_TRUE(r.MatNo.empty() && r.Angle.empty() && r.MatName.empty());
  layers.NamesFromLayers();
  layers.ClearNames();
  for (const DxfLayerRow& r : rows) EXPECT_TRUE(r.MatName.empty());

  const std::vector<std::string> items = DxfMaterialItems();
  ASSERT_EQ(items.size(), 201u);
  EXPECT_EQ(items.front(), "");
  EXPECT_EQ(items[1], "1");
  EXPECT_EQ(items.back(), "200");
}

}  // namespace
}  // namespace frame
