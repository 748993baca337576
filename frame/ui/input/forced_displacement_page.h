#pragma once
// The forced-displacement page of TabPre (強制変位): the grid of the nodes
// with forced displacements and its row editor, six boxes of which an empty
// one prescribes nothing.

#include <array>
#include <memory>

#include "frame/input/support_rows.h"
#include "frame/ui/input/grid_row_editor.h"
#include "frame/ui/input/input_page.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class FlexGrid;
}  // namespace platform

namespace frame {

class ForcedDisplacementPage : public InputPage {
 public:
  ForcedDisplacementPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host);
  ~ForcedDisplacementPage() override;

  void Leave() override;
  bool RowEditorOpen() const override;

  // The row editor of GridKyousei: Mode 0 commits the row being edited and
  // hides the editor, any other Mode commits and opens it over the grid's
  // current row.
  virtual void Set_Txt_Kyousei(int Mode);
  // BtnSubeteDef(4): the first shown entry's values to every other shown
  // entry, one undoable step.
  void BtnSubeteDef_Click(int Index);
  QPushButton* BtnApplyFirst = nullptr;
  GridRowEditor& KyouseiEditor() { return *kyousei_; }

  platform::FlexGrid* GridKyousei = nullptr;
  std::array<QLineEdit*, 6> TxtKyousei{};
  // The units of the displacements and of the rotations, over their
  // columns (the unit change captions them).
  std::array<QLabel*, 2> LblKyouseiTan{};

 private:
  KyouseiRows kyouseiRows_;
  std::unique_ptr<GridRowEditor> kyousei_;
};

}  // namespace frame
