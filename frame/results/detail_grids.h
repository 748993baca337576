#pragma once
// The detail page of the result area: the member view (every point of one
// member with its coordinates, displacements and member forces) and the
// frame-plane view (the rows of the result grids for the nodes and members
// in one plane through a reference node). Both fill GridNode2 and
// GridForce2.

#include <exception>
#include <string>

namespace frame {

struct FrameModel;
struct FrameSession;
struct FrameSettings;
struct ShownView;

// The member view of member `memberText` (the text of ComboShosai; 0 or
// empty empties both grids). Fills shown.ResultPages.LblShosai. A view that
// cannot be filled (a value no text can show) leaves both grids empty and
// shown.ResultPages.DetailNotice saying why; the other pages are not touched.
void FillMemberDetail(const FrameModel& model, const FrameSession& session, ShownView& shown,
                      const std::string& memberText);

// The frame-plane view through the node named by `referenceNodeText` (the
// text of ComboToriNode) parallel to face 0 "X-Z面", 1 "Y-Z面" or
// 2 "X-Y面". Sets shown.ResultPages.ToriNodeFlag, ToriElemFlag and
// ToriPlaneName. Returns true when the caller must redraw the picture (a
// reference node was chosen). A view that cannot be filled is left empty
// with the detail page's notice, as the member view.
bool SelectFramePlane(const FrameModel& model, const FrameSettings& settings, ShownView& shown,
                      const std::string& referenceNodeText, int face);

// What both views do when their fill fails: empty grids and captions, and
// the detail page's notice.
void ShowDetailFailure(ShownView& shown, const std::exception& e);

}  // namespace frame
