#pragma once
// The spring page of TabPre (バネ支持･柱脚): the spring supports and the
// column bases, each a grid in a frame.

#include <array>

#include "frame/ui/input/input_page.h"

class QGroupBox;

namespace platform {
class FlexGrid;
}  // namespace platform

namespace frame {

class SpringPage : public InputPage {
 public:
  SpringPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host);

  void Leave() override;

  // The row editors of GridSpring and GridRotSpring: Mode 1 opens, 0 writes
  // back and hides (the input tables fill these).
  virtual void Set_Txt_Spring(int Mode);
  virtual void Set_Txt_RotSpring(int Mode);

  std::array<QGroupBox*, 2> FrmSpring{};
  platform::FlexGrid* GridSpring = nullptr;
  platform::FlexGrid* GridRotSpring = nullptr;
};

}  // namespace frame
