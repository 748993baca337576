#pragma once
// The forced-displacement page of TabPre (強制変位): the grid of the nodes
// with forced displacements and its row editor.

#include <array>

#include "frame/ui/input/input_page.h"

class QLineEdit;

namespace platform {
class FlexGrid;
}  // namespace platform

namespace frame {

class ForcedDisplacementPage : public InputPage {
 public:
  ForcedDisplacementPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host);

  void Leave() override;

  // The row editor of GridKyousei: Mode 1 opens, 0 writes back and hides
  // (the input tables fill this).
  virtual void Set_Txt_Kyousei(int Mode);

  platform::FlexGrid* GridKyousei = nullptr;
  std::array<QLineEdit*, 6> TxtKyousei{};
};

}  // namespace frame
