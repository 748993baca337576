#pragma once
// The mass and flag page of TabPre (質量･注目フラグ): node masses and the
// attention flags, with the row editor.

#include <string>
#include <vector>

#include "frame/ui/input/input_page.h"

class QComboBox;
class QLineEdit;

namespace platform {
class FlexGrid;
}  // namespace platform

namespace frame {

class MassFlagPage : public InputPage {
 public:
  MassFlagPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host);

  void Leave() override;

  // The row editor of GridMassFlag: Mode 1 opens, 0 writes back and hides
  // (the input tables fill this).
  virtual void Set_Txt_MassFlag(int Mode);

  // The flag list of the row editor, with the entry selected.
  void ShowFlagList(const std::vector<std::string>& items, int index);

  platform::FlexGrid* GridMassFlag = nullptr;
  QLineEdit* TxtMass = nullptr;
  QComboBox* ComboFlag = nullptr;
};

}  // namespace frame
