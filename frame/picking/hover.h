#pragma once
// The pointer moving over the model picture: finds the item under it for
// the mode in force, leaves it in PictureModes for the click, and draws the
// feedback (highlights, rubber bands, dimension previews) on an overlay
// canvas laid over the last full picture. It never redraws the model.

#include <optional>
#include <string>

#include "frame/document/pick_state.h"
#include "frame/document/picture_view.h"
#include "frame/picking/picture_modes.h"
#include "platform/core/canvas.h"

namespace frame {

struct FrameDoc;

// Which of the pages' picking a plain hover offers: nodes or members as
// the input pages and the detail pages pick them, the members of the
// member-force page, or those of the material shown on the per-material
// page.
enum class HoverTarget { None, Nodes, Elements, ForceElements, MaterialElements };

// The result pages' links between the picture and their grids (the boxes
// "ｲﾒｰｼﾞと連動して強調表示"): node results, joint forces, member forces,
// per-material forces; the per-material page's thick lines and the
// material it shows.
struct ResultLinks {
  bool Node = false, JointForce = false, Force = false, Force3 = false;
  bool ThickLines = false;
  int Material = 0;
};

// The input or result page decides what the plain hover looks for (tabLoad:
// 0 point loads, 1 distributed loads, 2 moments, 3 trapezoid loads); a
// result page looks only while its link is on.
HoverTarget PlainHoverTarget(const ShownPages& pages, int tabLoad, const ResultLinks& links);

struct HoverInput {
  PicturePoint Pointer;
  int Button = 0;  // 1 left, 2 right, 4 middle (held)
  int Shift = 0;   // any modifier key
  ShownPages Pages;
  int TabLoad = 0;
  ResultLinks Links;
};

// What a move leaves besides PictureModes: the new coordinates of a node
// being placed (shown in the node row's boxes), and whether anything asks
// for a redraw of the overlay.
struct HoverResult {
  std::optional<ModelPoint> NewNodePoint;
};

// One pointer move. `overlay` has the picture's scale; the caller has
// cleared it. It reads all three parts of the document (the model and its
// dimension lines, the settings and the generators' pick state, the
// picture and the multi-selection), so it takes the whole of it.
HoverResult HoverModel(FrameDoc& doc, PictureModes& modes, PickState& pick, const HoverInput& in,
                       platform::Canvas& overlay);

// The text of a coordinate or a count in the hover read-outs: shortest plain
// form, no zero before the point of a fraction.
std::string ReadoutNumber(double v);

}  // namespace frame
