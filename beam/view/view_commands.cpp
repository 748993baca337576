/*
 * Turns the picture's buttons and the mouse wheel into changes of display switches and of pan and
 * zoom. The switch groups are a small state machine: the switches are read as one sum of weights,
 * a table gives the next sum, and its bits are written back, so no separate state is kept that
 * could disagree with the switches. Views are saved and restored through the history in the
 * picture state, which must receive the old view before a drag changes it.
 */
#include "beam/view/view_commands.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <vector>

namespace beam {
namespace {

using Switch = std::int16_t BeamImgSettings::*;

// A group of switches and its table: the switches with their weights 1, 2,
// 4, 8 in order; the next state of each listed code, as the sum of the
// weights to switch on; the state of every other code.
struct SwitchGroup {
  std::vector<Switch> Switches;
  // A code missing here is not an error: in group 2, code 2 is left out on purpose and reaches 3
  // through Other.
  std::map<int, int> Next;
  int Other = 0;
};

const SwitchGroup* GroupOf(int index) {
  using S = BeamImgSettings;
  // Built once and kept for the whole run, so the pointers handed out stay valid. An empty entry
  // marks an index that BtnViewCycle handles in its own switch.
  static const std::array<SwitchGroup, kViewButtons> kGroups = {{
      {{&S::ChkNodeNo, &S::ChkNodePos, &S::ChkNodePosTanDsp}, {{0, 1}, {1, 3}, {3, 7}}, 0},
      {},
      {{&S::ChkLoad, &S::ChkLoadScale, &S::ChkLoadValDsp, &S::ChkLoadTanDsp},
       {{0, 1}, {1, 5}, {5, 13}, {13, 2}, {3, 7}, {7, 15}, {15, 0}},
       3},
      {},
      {{&S::ChkMass, &S::ChkMassLoad, &S::ChkMassValDsp, &S::ChkMassTanDsp},
       {{0, 1}, {1, 5}, {5, 13}, {13, 3}, {3, 7}, {7, 15}},
       0},
      {},
      {{&S::ChkReForceCol, &S::ChkReForceValDsp, &S::ChkReForceTanDsp}, {{0, 2}, {2, 6}, {6, 1}, {1, 3}, {3, 7}}, 0},
      {{&S::ChkDisp, &S::ChkDispMax, &S::ChkHenniValDsp, &S::ChkHenniTanDsp},
       {{0, 1}, {1, 3}, {3, 11}, {11, 7}, {7, 15}},
       0},
      {{&S::ChkMoment, &S::ChkMomentMax, &S::ChkMomentValDsp, &S::ChkMomentTanDsp},
       {{0, 1}, {1, 3}, {3, 11}, {11, 7}, {7, 15}},
       0},
      {{&S::ChkSForce, &S::ChkSForceValDsp, &S::ChkSForceTanDsp}, {{0, 1}, {1, 3}, {3, 7}}, 0},
      {},
      {},
  }};
  if (index < 0 || index >= kViewButtons || kGroups[static_cast<std::size_t>(index)].Switches.empty()) return nullptr;
  return &kGroups[static_cast<std::size_t>(index)];
}

int CodeOf(const BeamImgSettings& img, const SwitchGroup& g) {
  int code = 0;
  for (std::size_t i = 0; i < g.Switches.size(); ++i) {
    // Only 1 counts as on, so a stored -1 reads as off and becomes a plain 0 or 1 at the next
    // click.
    if (img.*g.Switches[i] == 1) code += 1 << i;
  }
  return code;
}

}  // namespace

int DisplayCode(const BeamImgSettings& img, int index) {
  const SwitchGroup* g = GroupOf(index);
  return g != nullptr ? CodeOf(img, *g) : 0;
}

void BtnViewCycle(BeamImgSettings& img, int index) {
  if (index < 0 || index >= kViewButtons) return;
  img.OptUserSet = 0;
  if (const SwitchGroup* g = GroupOf(index)) {
    const auto next = g->Next.find(CodeOf(img, *g));
    const int bits = next != g->Next.end() ? next->second : g->Other;
    // For index 7, code 3 leads to 11 = 1 + 2 + 8: the third switch goes off and the other three
    // on.
    for (std::size_t i = 0; i < g->Switches.size(); ++i) img.*g->Switches[i] = (bits >> i) & 1 ? 1 : 0;
    // The distributed loads are shown with the point loads.
    if (index == 2) img.ChkDistLoad = img.ChkLoad;
    return;
  }
  switch (index) {
    case 1: ToggleSwitch(img.ChkZaiNo); return;
    case 3: img.OptVesDsp = static_cast<std::int16_t>(img.OptVesDsp == 0 ? 1 : img.OptVesDsp == 1 ? 2 : 0); return;
    case 5: ToggleSwitch(img.ChkFlag); return;
    case 10: ToggleSwitch(img.ChkValMarkDsp); return;
    // Clears rather than toggles, and leaves the diagrams on: a moment group at 11 drops to 1, so
    // its next click gives 3.
    case 11:
      for (std::int16_t* s : {&img.ChkReForceValDsp, &img.ChkReForceTanDsp, &img.ChkDispMax, &img.ChkHenniValDsp,
                              &img.ChkHenniTanDsp, &img.ChkMomentMax, &img.ChkMomentValDsp, &img.ChkMomentTanDsp,
                              &img.ChkSForceValDsp, &img.ChkSForceTanDsp, &img.ChkValMarkDsp}) {
        *s = 0;
      }
      return;
    default: return;
  }
}

bool ZoomBack(BeamPictureState& state, BeamPictureView& view) {
  const std::optional<drawing::ViewRirekiEntry> e = drawing::PopPreviousView(state.History);
  if (!e) return false;
  view.PanX = e->PanX;
  view.ZoomX = view.ZoomY = e->Zoom;
  return true;
}

void SaveZoomBak(BeamPictureState& state, const BeamPictureView& view) {
  // ZoomBack reads only the pan and one zoom, so the other fields are stored as 0.
  drawing::Push_View_Rireki(state.History, {view.PanX, 0, view.ZoomX, 0, 0});
}

void FitWholeBeam(BeamPictureView& view) { view = BeamPictureView{}; }

bool WheelZoomStep(BeamPictureView& view, bool towardUser, std::int16_t wheelSetting, bool pointerOverPicture) {
  if (!pointerOverPicture) return false;
  const bool zoomIn = towardUser ? wheelSetting == 1 : wheelSetting == 0;
  // The steps are not inverses: 1 narrows to 0.8, then widens to 0.96. At a limit the zoom stays
  // put, yet the result is still true.
  const double z = zoomIn ? std::max(kMinZoom, view.ZoomX * 0.8) : std::min(kMaxZoom, view.ZoomX * 1.2);
  view.ZoomX = view.ZoomY = z;
  return true;
}

MaterialSwatch MaterialSwatchOf(bool colourByMaterial, const BeamModel& model, int material) {
  MaterialSwatch s;
  if (!colourByMaterial) return s;
  s.Border = true;
  if (material >= 1 && material <= kMaxMaterials) {
    const auto& c = model.Materials.Rec[material].Color;
    s.Back = platform::RGB(c[0], c[1], c[2]);
  }
  return s;
}

}  // namespace beam
