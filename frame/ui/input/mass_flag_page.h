#pragma once
// The mass and flag page of TabPre (質量･注目フラグ): node masses and the
// attention flags, with the row editor.

#include <memory>
#include <string>
#include <vector>

#include "frame/input/mass_flag_rows.h"
#include "frame/ui/input/grid_row_editor.h"
#include "frame/ui/input/input_page.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform {
class FlexGrid;
}  // namespace platform

namespace frame {

class MassFlagPage : public InputPage {
 public:
  MassFlagPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host);
  ~MassFlagPage() override;

  void Leave() override;
  bool RowEditorOpen() const override;

  // The row editor of GridMassFlag: Mode 0 commits the row being edited and
  // hides the editor, any other Mode commits and opens it over the grid's
  // current row.
  virtual void Set_Txt_MassFlag(int Mode);
  GridRowEditor& MassFlagEditor() { return *massFlag_; }

  // Empties the masses and attention flags of every node after asking.
  void BtnLoadClr_Click();
  // Switches the node masses between kg and N.
  void BtnLoadMassUnit_Click();

  // The flag list of the row editor, with the entry selected.
  void ShowFlagList(const std::vector<std::string>& items, int index);

  platform::FlexGrid* GridMassFlag = nullptr;
  QLineEdit* TxtMass = nullptr;
  // A letter is picked or typed (Backspace and the characters A to z).
  QComboBox* ComboFlag = nullptr;
  QPushButton* BtnLoadClr4 = nullptr;       // BtnLoadClr(4)
  QPushButton* BtnLoadMassUnit = nullptr;   // BtnLoadMassEtc(1)

 private:
  MassFlagRows massFlagRows_;
  std::unique_ptr<GridRowEditor> massFlag_;
};

}  // namespace frame
