/*
 * Plain assignments into the caller's ViewState, with no dependence on their order or on earlier
 * values.
 */
#include "frame/shell/view_state_reset.h"

namespace frame {

void ResetDspGroup(frame::ViewState& view) {
  view.GroupDspOn = 0;
  view.GroupByDirection = 0;
  view.GroupByNodes = 0;
  view.GroupByZai = 0;
  view.GroupDirection = 0;
  view.GroupNode1 = 0;
  view.GroupNode2 = 0;
  view.GroupZaiNo = 0;
}

}  // namespace frame
