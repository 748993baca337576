#pragma once
// The view commands of the beam picture without their window: the twelve
// display-cycle buttons BtnView(0..11) and the switches of the view menu,
// the history of views behind "前画面", "全表示" and the wheel zoom. They
// change only what the picture shows and where it looks, never the model.

#include <cstdint>
#include <optional>

#include "beam/document/beam_last_run_settings.h"
#include "beam/document/beam_view.h"
#include "beam/document/beam_model.h"
#include "beam/view/picture_view_state.h"
#include "platform/core/color.h"

namespace beam {

// A display switch toggles: 1 becomes 0, anything else (0, an older
// file's -1) becomes 1.
inline void ToggleSwitch(std::int16_t& s) { s = s == 1 ? 0 : 1; }

// The swatch beside " 部材別 色分表示": while members are drawn in their
// material colours it shows the colour of the material shown on the page,
// framed; otherwise it has no frame and no colour of its own (the page's
// background shows through). A material number outside the table gives no
// colour either.
struct MaterialSwatch {
  bool Border = false;
  std::optional<platform::VbColor> Back;
};
MaterialSwatch MaterialSwatchOf(bool colourByMaterial, const BeamModel& model, int material);

inline constexpr int kViewButtons = 12;
// BtnView_Click(index): the image template is no longer the one chosen,
// and the index's group of switches moves to its next state. A group's
// state is read as the sum of the weights of its switches that are on; a
// state the group's table does not list leads to its "other" state, so that
// repeated clicks from everything off run through, by index:
//   0 and 9: 0, 1, 3, 7, 0     2: 0, 1, 5, 13, 2, 3, 7, 15, 0
//   4: 0, 1, 5, 13, 3, 7, 15, 0     6: 0, 2, 6, 1, 3, 7, 0
//   7 and 8: 0, 1, 3, 11, 7, 15, 0
// 1, 5 and 10 toggle one switch, 3 steps the section figures 0, 1, 2, 0,
// 11 switches every value label of the results off. An index outside
// 0..11 changes nothing.
void BtnViewCycle(BeamImgSettings& img, int index);
// The state code of an index's group (the sum above); 0 for an index
// without one.
int DisplayCode(const BeamImgSettings& img, int index);

// "前画面": the newest view of the history becomes the view and leaves the
// history; nothing when it is empty. True when a view was taken.
bool ZoomBack(BeamPictureState& state, BeamPictureView& view);
// Pushes the view on the history (a press of a view tool or of the middle
// button, before the drag changes the view); the oldest of eleven goes.
void SaveZoomBak(BeamPictureState& state, const BeamPictureView& view);
// "全表示": the whole beam, the history untouched.
void FitWholeBeam(BeamPictureView& view);

// The wheel's zoom limits.
inline constexpr double kMinZoom = 0.01, kMaxZoom = 10000;
// One wheel step, towardUser for a turn towards the user: with the wheel
// setting 0 ("縮小") that widens the view by 1.2 and the other way narrows
// it by 0.8, the setting 1 ("拡大") the other way round, within
// kMinZoom..kMaxZoom. Only while the pointer is over the picture; the
// history is not touched. True when the zoom was stepped (redraw then).
bool WheelZoomStep(BeamPictureView& view, bool towardUser, std::int16_t wheelSetting, bool pointerOverPicture);

}  // namespace beam
