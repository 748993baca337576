#pragma once
// What lies under the pointer on the model picture. Every test works on the
// picture positions that the last redraw stored (PictureView::NodePic), never
// on a new projection, and the searches stop at the first hit.

#include <functional>

#include "frame/document/frame_settings.h"
#include "frame/document/model_tables.h"
#include "frame/document/picture_view.h"

namespace frame {

// Distance in the picture from p to the segment a-b (to a itself when the
// two ends coincide).
double DistanceToSegment(const PicturePoint& a, const PicturePoint& b, const PicturePoint& p);

// A point is under the pointer within the square of half-side tol around it
// (both tests strict).
bool PointUnderPointer(const PicturePoint& at, const PicturePoint& pointer, double tol);

// A segment is under the pointer when its distance from the pointer is below
// tol.
bool SegmentUnderPointer(const PicturePoint& a, const PicturePoint& b, const PicturePoint& pointer, double tol);

// Which end of the numbers the search starts from. Where a picking mode
// offers it, a held modifier key picks the lowest-numbered of overlapping
// items instead of the highest.
enum class SearchOrder { HighestFirst, LowestFirst };
inline SearchOrder ShiftOrder(int shift) { return shift != 0 ? SearchOrder::LowestFirst : SearchOrder::HighestFirst; }

// What the searches read: the nodes and members, the picture positions of
// the last redraw and the display group.
struct PickScene {
  const ModelTables& Model;
  const PictureView& Picture;
  const ViewState& View;
};

// The node under the pointer (0 for none): nodes outside the active display
// group never count; `skip` is passed over.
int FindNodeAt(const PickScene& scene, const PicturePoint& pointer, double tol, SearchOrder order, int skip = 0);

// The member under the pointer (0 for none): members outside the display
// group, members without two end nodes and those `accept` refuses never
// count.
int FindElementAt(const PickScene& scene, const PicturePoint& pointer, double tol, SearchOrder order,
                  const std::function<bool(int)>& accept = {});

// The corner of the drawing region under the pointer (1..8, 0 for none),
// from the corner positions of the last redraw.
int FindRegionCornerAt(const PictureView& picture, const PicturePoint& pointer, double tol);

}  // namespace frame
