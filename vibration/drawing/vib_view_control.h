#pragma once
// The view of a vibration picture and what the mouse, the wheel and the
// view buttons do to it, without a window: a drag is measured in picture
// units and turned into a view change with the base unit and the window of
// the last drawing, so that the same drag on the screen does the same at
// every zoom. Real-time style changes the view at every pointer movement;
// click style only shows a rubber line or box until the release.

#include <optional>

#include "common/drawing/view_history.h"
#include "common/drawing/view_window.h"

namespace vibration::picture {

inline constexpr double kIsometricElevation = 35.26438968;

enum class MouseMode { None = 0, Move = 1, Zoom = 2, Rotate = 3 };
enum class ZoomStyle { RealTime = 0, Click = 1 };
// The buttons of a press, release or movement (several may be down).
inline constexpr int kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;

struct VibView {
  double Azimuth = 45, Elevation = kIsometricElevation;
  drawing::PanZoom Pan;
};

// What the last drawing left for the mouse: its base unit (0 before the
// first drawing) and its window.
struct DrawnView {
  double Unit = 0;
  drawing::ViewWindow Window;
};

struct VibViewControl {
  VibView View;
  MouseMode Mode = MouseMode::None;
  ZoomStyle Style = ZoomStyle::RealTime;
  int ClickRotateStep = 30;  // degrees for a drag across the whole window
  int AzimuthOffset = 0;     // added to 45 by show all
  double PressX = 0, PressY = 0, PointerX = 0, PointerY = 0;
  drawing::ViewHistory History{};
  bool WheelOverPicture = false;
  bool WheelZoomIn = false;           // the wheel toward the user magnifies
  bool WheelRotateClockwise = false;  // the wheel toward the user turns by −5°
};

// The rubber band a click-style drag shows: a line in move and rotate mode,
// a box in zoom mode, from the press point to the pointer.
struct RubberBand {
  bool Box = false;
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// What a mouse event asks of the window.
struct ViewReaction {
  bool Redraw = false;
  bool ClearModeOptions = false;  // a right press: the mouse-mode options all off
  bool HistoryChanged = false;    // the previous-view button's state may change
  std::optional<RubberBand> Band;
};

// The drag direction of a rotation, folded into 0..90 degrees: 0 along the
// picture's width, 90 along its height.
double DragDirection(double dx, double dy);

ViewReaction MouseDown(VibViewControl& c, int button, double x, double y);
ViewReaction MouseMove(VibViewControl& c, const DrawnView& drawn, int buttons, double x, double y);
ViewReaction MouseUp(VibViewControl& c, const DrawnView& drawn, int button, double x, double y);
// One wheel step, toward the user or away from him.
ViewReaction WheelStep(VibViewControl& c, const DrawnView& drawn, bool towardUser);

// The previous view (false: the history is empty), and show all (the
// history stays).
bool PreviousView(VibViewControl& c);
void ShowAll(VibViewControl& c, int azimuthOffset);

}  // namespace vibration::picture
