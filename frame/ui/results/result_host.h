#pragma once
// What the result pages ask of the window: the picture, the window's
// layout and popup menu, and the handlers of other result pages, which the
// window hands on to the part that owns them. The pages' spreadsheet paste
// and clipboard copy buttons run commands declared in
// frame/ui/commands/frame_command_table.

namespace frame {

enum class PassStatus;

class ResultHost {
 public:
  // The one redraw of the model picture.
  virtual PassStatus Dsp_Pic() = 0;
  // The keyboard focus goes to the picture.
  virtual void FocusPicture() = 0;
  // The copy popup (mnuPopup) at the pointer.
  virtual void PopupResultMenu() = 0;
  // The node grid and the joint frame share the node page's height as the
  // window's layout rules say.
  virtual void LayOutNodeResultGrids() = 0;
  // The result pages filled for the current pattern.
  virtual void DspResultGrid() = 0;
  // The frame plane of the detail page shown again.
  virtual void SelToriPlane() = 0;
  // The notice of the result pages shown or hidden as the results say.
  virtual void ShowResultNotice() = 0;

 protected:
  ~ResultHost() = default;
};

}  // namespace frame
