/*
 * Computes the positions, sizes and visibility of the main window's controls and collects them in
 * a PlacementList, without touching a window. FormResizeLayout first corrects the window size,
 * derives the extra height dH from the corrected height, and then lets one helper per group of
 * controls add its placements. ArrangeLayoutFor separately divides the extra width between the tab
 * area and the picture. The two passes share no state, and both place some of the same controls,
 * such as TabMain and Pic1, but set different fields of them.
 */
#include "frame/shell/main_layout.h"

#include <array>
#include <stdexcept>

#include "common/basic/number_text.h"

namespace frame {

// Compares whole names, including the index of a control array, and returns the first match. The
// pointer is into Items, so it lasts no longer than the list.
const Placement* PlacementList::Find(std::string_view control) const {
  for (const Placement& p : Items) {
    if (p.Control == control) return &p;
  }
  return nullptr;
}

const Placement& PlacementList::At(std::string_view control) const {
  const Placement* p = Find(control);
  if (p == nullptr) {
    throw std::out_of_range("layout pass does not place " + std::string(control));
  }
  return *p;
}

// Does not look for an earlier placement of the same control. A second one would be appended, and
// Find would still return the first, so a pass should add each control once.
Placement& PlacementList::Add(std::string control) {
  Items.push_back(Placement{std::move(control), {}, {}, {}, {}, {}});
  return Items.back();
}

namespace {

// The element and material pages: positions of the tall, the compact and
// the least set. A value below 0 means the property keeps its value. The
// least set, for a window lower than designed, closes the gaps of the
// right-hand column and makes the one-line controls lower, so that the
// column ends kHeightGiven above the compact set's end with room to spare;
// the two-line captions keep the height of two lines.
struct SetRow {
  const char* Control;
  double TopTall, TopCompact, TopLeast, HeightTall, HeightCompact, HeightLeast;
};

// Compared exactly with the table's values, so a real position or height in the table must not be
// -1.
constexpr double kKeep = -1;

constexpr std::array<SetRow, 22> kElementPageSets{{
    {"BtnEtcCmd(0)", kKeep, kKeep, 4080, 1035, 915, 735},
    {"ChkTrussAll", 5640, 5460, 4875, 615, 495, 375},
    {"ChkZaiImg(0)", 6360, 6000, 5295, 615, 495, 465},
    {"ChkZaiImg(1)", 6960, 6480, 5760, 615, 495, 465},
    {"ChkZaiImg(2)", 7560, 6960, 6225, 615, 495, 465},
    {"PicAni(3)", 8160, 7440, 6675, kKeep, kKeep, kKeep},
    {"BtnEtcCmd(1)", 8520, 7680, 6750, 615, 495, 495},
    {"BtnEtcCmd(2)", 9240, 8220, 7305, 615, 465, 465},
    {"Frame1(0)", kKeep, kKeep, kKeep, 4215, 3375, 2955},
    {"OptElemImg(2)", kKeep, kKeep, 360, 495, 375, 345},
    {"OptElemImg(3)", 1080, 960, 705, 495, 375, 345},
    {"OptElemImg(1)", 1560, 1320, 1050, 495, 375, 345},
    {"OptElemImg(6)", 2040, 1680, 1395, 495, 375, 345},
    {"OptElemImg(4)", 2520, 2040, 1740, 495, 375, 345},
    {"OptElemImg(5)", 3000, 2400, 2085, 495, 375, 345},
    {"OptElemImg(0)", 3600, 2880, 2490, 495, 375, 345},
    {"BtnElemCopyMove(0)", 6600, 5760, 5310, 495, 375, 375},
    {"BtnElemCopyMove(1)", 7080, 6120, 5685, 495, 375, 375},
    {"BtnElemChk", 7680, 6600, 6120, kKeep, kKeep, 600},
    {"ComboElemChkLevel", 8400, 7320, 6780, kKeep, kKeep, kKeep},
    {"ChkElemAutoMod", 8760, 7680, 7110, kKeep, kKeep, kKeep},
    {"BtnGridWall", 9240, 8160, 7560, 615, 495, 450},
}};

// The value of the set given among a row's tall, compact and least ones.
double OfSet(ControlSet set, double tall, double compact, double least) {
  return set == ControlSet::Tall ? tall : set == ControlSet::Compact ? compact : least;
}

// Adds a placement for each row, even when a value is kept. PicAni(3) in the compact set gets Top
// 7440 and an empty Height, so its height is left alone.
void AddElementPageSet(PlacementList& out, ControlSet set) {
  for (const SetRow& row : kElementPageSets) {
    Placement& p = out.Add(row.Control);
    const double top = OfSet(set, row.TopTall, row.TopCompact, row.TopLeast);
    const double height = OfSet(set, row.HeightTall, row.HeightCompact, row.HeightLeast);
    if (top != kKeep) p.Top = top;
    if (height != kKeep) p.Height = height;
  }
}

void AddHeight(PlacementList& out, const char* control, double height) {
  out.Add(control).Height = height;
}

// The spring page gives each of its two frames half of dH. With dH = 600 the upper frame is 4155
// high, and the lower one starts at 5100 with the same height. Its bottom edge, at 9255, has moved
// down by the whole 600, so a change to one share needs the matching change in the other.
void AddInputGrids(PlacementList& out, double dH) {
  const double half = dH / 2;
  AddHeight(out, "GridSetten", dH + 5055);
  AddHeight(out, "GridSpring", half + 2415);
  AddHeight(out, "GridRotSpring", half + 2415);
  AddHeight(out, "FrmSpring(0)", half + 3855);
  Placement& lowerSpring = out.Add("FrmSpring(1)");
  lowerSpring.Height = half + 3855;
  lowerSpring.Top = half + 4800;
  AddHeight(out, "GridKyousei", dH + 6975);
  AddHeight(out, "GridSetugou", dH + 6615);
  AddHeight(out, "GridZenk", dH + 6255);
  AddHeight(out, "TabLoad", dH + 5295);
  AddHeight(out, "GridLoadF", dH + 3815);
  AddHeight(out, "GridLoadD", dH + 3815);
  AddHeight(out, "GridLoadM", dH + 3815);
  AddHeight(out, "GridLoadTD", dH + 3495);
  AddHeight(out, "GridMassFlag", dH + 6975);
  AddHeight(out, "GridZairyo", dH + kMaterialGridBottom - kMaterialGridTop);
  AddHeight(out, "TabPost", dH + 8775);
}

// The node-result page: with joints the grid keeps 70 % of the extra height
// and the joint-force frame below it takes 30 %.
void AddNodeResultPage(PlacementList& out, double dH, bool hasJoints) {
  // With dH = 1000 and joints the grid is 5260 high, the frame starts at 1440 + 5260 + 120 = 6820
  // and is 2355 high. Without joints the grid alone is 7720 high.
  const double gridHeight = hasJoints ? 0.7 * dH + 4560 : dH + 6720;
  AddHeight(out, "GridNode", gridHeight);
  // Placed with or without joints, so that Visible is set either way. GridSetuLoad gets a
  // placement only with joints, so At throws for it otherwise.
  Placement& frame = out.Add("FrmSetuLoad");
  frame.Visible = hasJoints;
  if (hasJoints) {
    frame.Top = kGridNodeTop + gridHeight + 120;
    frame.Height = 0.3 * dH + 2055;
    AddHeight(out, "GridSetuLoad", 0.3 * dH + 1800);
  }
}

// GridNode2 and GridForce2 split the extra height as the spring frames do: the top of GridForce2
// moves down by half of dH and its height grows by the other half.
void AddResultGrids(PlacementList& out, double dH) {
  const double half = dH / 2;
  AddHeight(out, "GridForce", dH + 5880);
  AddHeight(out, "GridNode2", half + 2895);
  Placement& detail = out.Add("GridForce2");
  detail.Top = half + 5640;
  detail.Height = half + 2895;
  AddHeight(out, "GridShuukei", dH + 6855);
  AddHeight(out, "GridForce3", dH + 3600);
}

}  // namespace

ResizeLayout FormResizeLayout(const ResizeInput& in) {
  ResizeLayout r;
  // Comes before the check of the designed height, so a minimised window is accepted with any
  // DesignHeight and returns no placements.
  if (in.Minimised) return r;
  // Written as a negated comparison so that a NaN is refused along with 0 and negative heights.
  if (!(in.DesignHeight > 0)) {
    throw std::invalid_argument("main window layout needs the designed height");
  }
  r.LaidOut = true;
  r.Width = in.Width;
  r.Height = in.Height;
  if (r.Width < kMinWindowWidth) {
    r.Width = kMinWindowWidth;
    r.WidthCorrected = true;
  }
  const double least = LeastOuterHeight(in);
  if (r.Height < least) {
    r.Height = least;
    r.HeightCorrected = true;
  }
  // Taken from the corrected height, so dH does not go below -kHeightGiven. The heights below rely
  // on that lower limit.
  const double dH = r.Height - in.DesignHeight;
  const double frameExtra = in.DesignHeight - kDrawnOuterHeight;
  r.ExtraHeight = dH;

  PlacementList& out = r.Placements;
  AddHeight(out, "Pic1", dH + 8655);
  Placement& corner = out.Add("ImgCorner");
  corner.Left = r.Width - 315 - frameExtra;
  corner.Top = r.Height - 1000 - frameExtra;
  AddHeight(out, "TabMain", dH + 9255);
  const double tabPreHeight = dH + 8775;
  AddHeight(out, "TabPre", tabPreHeight);

  // The first test amounts to dH >= 1200, since tabPreHeight is dH + 8775. So 1200 gives Tall,
  // 1199 and 0 give Compact, and -1 gives Least.
  r.Set = tabPreHeight >= 8775 + kTallSetExtraHeight ? ControlSet::Tall
          : dH < 0                                  ? ControlSet::Least
                                                    : ControlSet::Compact;
  AddElementPageSet(out, r.Set);
  AddInputGrids(out, dH);
  AddNodeResultPage(out, dH, in.HasJoints);
  AddResultGrids(out, dH);

  // A resize ends a running animation, which hides the AVI button; then the
  // button is placed for the new width.
  Placement& avi = out.Add("BtnGenAVI");
  avi.Visible = false;
  if (r.Width >= kGenAviWideWidth) {
    avi.Top = 1080;
    avi.Left = 15135;
  } else {
    avi.Top = 1470;
    // Uses the corrected width: at the minimum of 15345 the button stands at 12600.
    avi.Left = r.Width - 2745;
  }
  return r;
}

ArrangeResult ArrangeLayoutFor(const ArrangeInput& in) {
  ArrangeResult r;
  if (in.DialogWideIndex > 4) {
    throw std::out_of_range("width share entry " + std::to_string(in.DialogWideIndex) +
                            " outside 0..4");
  }
  // A list without a selection counts as entry 0, which leaves the whole extra width to the
  // picture.
  const int k = in.DialogWideIndex < 0 ? 0 : in.DialogWideIndex;
  r.DialogWideIndex = k;
  const double extra = in.Width - kMinWindowWidth > 0 ? in.Width - kMinWindowWidth : 0;

  PlacementList& out = r.Placements;
  Placement& wideFrame = out.Add("FrameDialogWide");
  const bool widePage = (in.TabMainPage == kTabMainResult && in.ResultShown) ||
                        in.TabMainPage == kTabMainTakeOff;
  if (widePage) {
    // For a width of 19345 the extra is 4000, so entry 1 gives the table 1000 and the picture
    // 3000. The shares also apply below kDialogWideFrameWidth, where only the frame is hidden.
    r.TableShare = basic::CLng(extra / 4 * k);
    r.PictureShare = basic::CLng(extra / 4 * (4 - k));
    if (in.Width >= kDialogWideFrameWidth) {
      wideFrame.Visible = true;
      wideFrame.Left = in.Width - 4125;
    } else {
      wideFrame.Visible = false;
    }
  } else {
    r.TableShare = 0;
    r.PictureShare = extra;
    wideFrame.Visible = false;
  }

  const double tabMainWidth = 5655 + r.TableShare;
  const double tabPostWidth = tabMainWidth - 240;
  const double resultGridWidth = tabMainWidth - 480;
  out.Add("TabMain").Width = tabMainWidth;
  out.Add("TabPost").Width = tabPostWidth;
  for (const char* grid : {"GridForce", "GridForce2", "GridForce3", "GridNode", "GridNode2",
                           "GridSetuLoad"}) {
    out.Add(grid).Width = resultGridWidth;
  }
  out.Add("FrmSetuLoad").Width = resultGridWidth;
  out.Add("GridShuukei").Width = tabPostWidth;
  Placement& pic = out.Add("Pic1");
  pic.Width = 9155 + r.PictureShare;
  // The picture starts 225 right of the tab area. What the table share takes from its width it
  // adds to its left edge, so apart from rounding the right edge stays at 15035 + extra for every
  // entry.
  pic.Left = tabMainWidth + 225;

  Placement& templates = out.Add("Frame1(9)");
  // Both limits are exclusive: a width of exactly 11175 still gets the narrow frame, and 8535
  // hides it. Without a table share tabPostWidth is 5415, so the frame is hidden on pages that
  // give the table none.
  if (tabPostWidth > 11175) {
    templates.Visible = true;
    templates.Width = 5535;
  } else if (tabPostWidth > 8535) {
    templates.Visible = true;
    templates.Width = 2775;
  } else {
    templates.Visible = false;
  }
  return r;
}

}  // namespace frame
