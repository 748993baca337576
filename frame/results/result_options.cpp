#include "frame/results/result_options.h"

#include <algorithm>
#include <string>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_settings.h"

namespace frame {
namespace {

// A colour component of its text, its fraction cut off. A colour takes a
// component beyond 0..255 as the nearest bound, so the number is brought
// there before the cut, where an int holds any number a file gives.
// A number beyond a double's range is beyond the bound on its side.
int ColourPart(const std::string& text) {
  return static_cast<int>(std::clamp(format::ValOrLargest(text), 0.0, 255.0));
}

bool InGroup(const std::array<std::int16_t, 1000>* members, int i) {
  return members != nullptr && i >= 0 && i < static_cast<int>(members->size()) && (*members)[static_cast<std::size_t>(i)] != 0;
}

}  // namespace

bool ResultDisplayOptions::NodeShown(int node) const { return !GroupActive || InGroup(GroupNodes, node); }

bool ResultDisplayOptions::MemberShown(int member) const { return !GroupActive || InGroup(GroupElems, member); }

ResultDisplayOptions DisplayOptionsOf(const FrameModel& model, const FrameSettings& settings) {
  const ImgSetSettings& img = settings.ImgSet;
  const ViewState& view = settings.View;
  ResultDisplayOptions o;
  o.Detail = settings.MainPage.ChkShousai == 1;
  o.ShowFlags = img.ChkFlag == 1;
  o.Highlight = img.ChkMaxCellCol == 1;
  o.HighlightColour =
      platform::RGB(ColourPart(img.TxtMaxCellCol[0]), ColourPart(img.TxtMaxCellCol[1]), ColourPart(img.TxtMaxCellCol[2]));
  o.AllPatternsDisp = img.ChkDspPloadMax == 1;
  // The plane build always includes Fz: its check box is fixed on.
  o.ReactionWithZ = model.ClcSet.TotalReactionZ == 1 || !model.FramePlane.empty();
  o.GroupActive = view.GroupDspOn == 1;
  o.GroupNodes = &view.GroupNodeIn;
  o.GroupElems = &view.GroupElemIn;
  return o;
}

}  // namespace frame
