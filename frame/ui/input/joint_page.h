#pragma once
// The joint page of TabPre (接合設定): the grid of the joints and its row
// editor lists.

#include <array>

#include "frame/ui/input/input_page.h"

class QComboBox;

namespace platform {
class FlexGrid;
}  // namespace platform

namespace frame {

class JointPage : public InputPage {
 public:
  JointPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host);

  void Leave() override;

  // The row editor of GridSetugou: Mode 1 opens, 0 writes back and hides
  // (the input tables fill this).
  virtual void Set_Txt_Setugou(int Mode);

  platform::FlexGrid* GridSetugou = nullptr;
  std::array<QComboBox*, 3> ComboSetugou{};
};

}  // namespace frame
