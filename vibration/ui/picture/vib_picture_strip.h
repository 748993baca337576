#pragma once
// The picture Pic1 of a vibration program with its view strip above it:
// show all, the three mouse modes, the display-cycle buttons, the previous
// view, the switch between real-time and click drags and the display
// settings. The strip owns the mouse and the wheel over the picture and
// turns them into view changes on the program's view (through the logic of
// vibration/drawing); the program says what its view buttons do, draws the
// picture and opens its settings, and runs show all, the previous view,
// the drag style and the settings button through its commands.

#include <QObject>
#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "platform/qt/form_kit.h"
#include "platform/qt/picture_box.h"
#include "vibration/drawing/vib_view_control.h"

class QPushButton;
class QRadioButton;

namespace vibration::picture {

// Where the strip stands on its parent (twips): its left edge and top, the
// step of the mouse-mode options and of the view buttons, and where these
// two groups start from the left edge. The picture stands below the strip.
struct VibStripLayout {
  double Left = 0, Top = 0;
  double ModesAt = 960, ModeStep = 800;
  double ViewsAt = 3460, ViewStep = 420;
};

// A view button's caption and tool tip; an empty caption: no button there.
struct VibViewButton {
  const char* Caption;
  const char* Tip;
};

class VibPictureStrip : public QObject {
 public:
  struct Hooks {
    std::function<VibView&()> View;    // the view the program draws with
    std::function<DrawnView()> Drawn;  // the last drawing's unit (0: none) and window
    std::function<void()> Redraw;
    std::function<bool()> Busy;  // while it is true (an animation) the view stays
    std::function<void(int)> ViewButton;
    std::function<std::int16_t&()> ZoomMode;  // 0 real time, 1 click
    std::function<int()> ClickRotation, OffsetAngle;
  };

  VibPictureStrip(platform::FormKit& kit, QWidget* parent, const VibStripLayout& layout,
                  std::span<const VibViewButton, 7> buttons, Hooks hooks);

  void BtnZMClr_Click();
  void BtnZMBak_Click();
  void BtnZMMode_Click();
  // The caption of BtnZMMode from the zoom mode.
  void ShowZoomStyle();
  // The mouse on the picture (user coordinates of the last drawing) and
  // the wheel (its angle in eighths of a degree, 120 a notch).
  void Pic1_MouseDown(int button, double x, double y);
  void Pic1_MouseMove(int button, double x, double y);
  void Pic1_MouseUp(int button, double x, double y);
  void WheelTurned(int angle);
  // The pointer left the picture for the bare window: the wheel rests.
  void PointerLeft() { control_.WheelOverPicture = false; }
  // No mouse mode: the options all off (a right press, an animation).
  void ClearMouseMode();
  const VibViewControl& ViewControl() const { return control_; }
  bool HasPreviousView() const { return drawing::HasPreviousView(control_.History); }
  void SetWheel(bool zoomIn, bool clockwise) {
    control_.WheelZoomIn = zoomIn;
    control_.WheelRotateClockwise = clockwise;
  }
  // The focus to the picture; a picture that cannot take it is left.
  void FocusPicture();
  // The picture's place below the strip, and its drawing surface resized
  // to it.
  void PlacePicture(platform::FormKit& kit, double width, double height);

  platform::PictureBox* Pic1 = nullptr;
  QPushButton* BtnZMClr = nullptr;
  QPushButton* BtnZMBak = nullptr;
  QPushButton* BtnZMMode = nullptr;
  QPushButton* BtnDspSet = nullptr;
  std::array<QPushButton*, 7> BtnView{};  // null where the program has none
  std::array<QRadioButton*, 3> OptImgMode{};

 private:
  void ApplyView(const std::function<ViewReaction(VibViewControl&, const DrawnView&)>& change);
  void ShowPreviousViewButton();
  VibStripLayout layout_;
  Hooks hooks_;
  VibViewControl control_;
  int wheelAccumulated_ = 0;
};

}  // namespace vibration::picture

#include <string>
#include <vector>

#include "common/sections/section_library.h"

namespace vibration::picture {

// The section library the outlines are drawn from: the folders the
// program's library path file names (those that exist; no question asked,
// the outlines are all the pictures take from it) and their lists.
void ReadOutlineLibrary(const std::string& programFolder, const std::string& workFolder, std::vector<std::string>& folders,
                        sections::SectionLibrary& library);

}  // namespace vibration::picture
