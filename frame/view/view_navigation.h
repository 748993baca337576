#pragma once
// The view commands that change where and how closely the model is seen,
// never the model: the twelve viewpoint presets and their cycling, fit all,
// and one step of the mouse wheel. The drawing turns the view into the
// picture's window at the next redraw.

#include <array>
#include <string_view>

#include "frame/document/frame_settings.h"
#include "frame/document/picture_view.h"

namespace frame {

struct ViewPreset {
  std::string_view Caption;  // entry of the preset menu
  double Elevation, Azimuth;
};

inline constexpr int kViewPresetCount = 12;

// The presets as exact values; the cycling recognises the current preset
// by exact equality, so they are never computed at run time.
inline constexpr std::array<ViewPreset, kViewPresetCount> kViewPresets{{
    {"アイソメ(&I)", 35.26438968, 45},
    {"逆アイソメ(&J)", 35.26438968, -45},
    {"正面(&K)", 0, 0},
    {"右側面(&R)", 0, 90},
    {"左側面(&L)", 0, -90},
    {"上面(&U)", 90, 0},
    {"20ﾟアイソメ(&M)", 21.3442229, 45},
    {"逆20ﾟアイソメ(&N)", 21.3442229, -45},
    {"40ﾟアイソメ(&O)", 57.04516467, 45},
    {"逆40ﾟアイソメ(&P)", 57.04516467, -45},
    {"40-20アイソメ(&Q)", 33.54808754, 33.369169},
    {"20-40アイソメ(&S)", 33.54808754, 56.63083},
}};

// Turns the view to preset `index` (0..11), centred and fitted. An index
// outside the table changes nothing and returns false.
bool ApplyViewPreset(ViewState& view, int index);

// The preset the view shows: exact equality of both angles; a view that is
// no preset counts as preset 0.
int CurrentViewPreset(const ViewState& view);
// The preset after (forward) or before the current one, wrapping around.
int NextViewPreset(const ViewState& view, bool forward);

// Fit all: the angles of the fit preset (a preset outside the table keeps
// them) with the azimuth offset added, centred, zoom 1. The offset comes
// from the image setting's text (a whole number; no number is 0).
void FitAllView(ViewState& view, std::string_view offsetText);

// What the wheel does in each view drag mode.
enum class WheelMode { Zoom = 0, Pan = 1, ZoomWindow = 2, Rotate = 3 };

// One wheel step: `towardUser` for a turn toward the user. Zooms by 1.2 or
// 0.8 about the pointer (in picture units, against the window and symbol
// unit of the last drawing), or turns the azimuth by 5 degrees within
// -180..270; the next drawing then fits its window again even in a node
// mode. Returns false when the step may not act at all (pointer not
// over the picture, nothing drawn yet): then nothing is redrawn either.
bool WheelStep(ViewState& view, PictureView& drawn, WheelMode mode, bool towardUser, bool pointerOnPicture,
               double pointerX, double pointerY);

}  // namespace frame
