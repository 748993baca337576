#include "frame/ui/input/node_lists.h"

#include "frame/document/frame_doc.h"
#include "frame/input/page_commit.h"

namespace frame {

std::vector<std::string> VisibleNodes(const FrameDoc& doc) {
  const bool groupShown = doc.Settings.View.GroupDspOn != 0;
  // Which nodes belong to the display group is decided by the display-group
  // commands; until they fill this in, a group that is on shows every node.
  const auto inGroup = [](int) { return true; };
  return VisibleNodeItems(doc.Model.Nodes.Count, groupShown, inGroup);
}

}  // namespace frame
