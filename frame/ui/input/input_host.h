#pragma once
// What the input pages ask of the window: calls into the picture, the
// result pages and the tab pages, which the window hands on to the part
// that owns them. The pages' buttons of other parts' commands (the
// spreadsheet paste, the clipboard copy, the element check) run commands
// declared in frame/ui/commands/frame_command_table.

namespace frame {

enum class PassStatus;

class InputHost {
 public:
  // The one redraw of the model picture.
  virtual PassStatus Dsp_Pic() = 0;
  // Refills every input grid from the model.
  virtual void Dsp_Grid_All() = 0;
  // Fills the result pages for the current load pattern.
  virtual void DspResultGrid() = 0;
  // Ends the picture modes: none is recorded, and options 0 to
  // optionCount - 1 of OptImgMode are switched off.
  virtual void ClearPictureModes(int optionCount) = 0;
  // A page of TabMain shown; the result page enabled or not.
  virtual void ShowMainPage(int page) = 0;
  // A page of TabPre shown.
  virtual void ShowInputPage(int page) = 0;
  virtual void EnableResultsPage(bool enabled) = 0;
  // The model picture takes the keyboard focus (when it can).
  virtual void FocusPicture() = 0;

 protected:
  ~InputHost() = default;
};

}  // namespace frame
