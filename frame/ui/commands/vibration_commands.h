#pragma once
// The vibration programs: the model handed to the mode or response program
// and the program started, and the product page.

namespace platform {
class FormKit;
}  // namespace platform

namespace frame {

struct FrameDoc;

class VibrationCommands {
 public:
  VibrationCommands(platform::FormKit& kit, FrameDoc& doc) : kit_(kit), doc_(doc) {}

  // 0 runs the mode analysis, 1 opens a saved mode result, 2 runs the
  // response analysis, 3 opens a saved response result. Nothing is started
  // when the exchange file could not be written.
  void BtnDynaCmd_Click(int Index);
  // Only an http or https address is handed to the desktop.
  void MnuDynaWeb_Click();

 private:
  platform::FormKit& kit_;
  FrameDoc& doc_;
};

}  // namespace frame
