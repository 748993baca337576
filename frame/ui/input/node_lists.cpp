/*
 * Passes the node count, the display-group switch and a membership test to VisibleNodeItems.
 */
#include "frame/ui/input/node_lists.h"

#include "frame/document/frame_doc.h"
#include "frame/input/page_commit.h"

namespace frame {

std::vector<std::string> VisibleNodes(const FrameDoc& doc) {
  const bool groupShown = doc.Session.Settings.View.GroupDspOn != 0;
  // The bound comes first, so numbers above kMaxNodes never reach the group lookup.
  const auto inGroup = [&doc](int n) { return n <= kMaxNodes && NodeInDisplayGroup(doc.Session.Settings.View, n); };
  return VisibleNodeItems(doc.Model.Model.Nodes.Count, groupShown, inGroup);
}

}  // namespace frame
