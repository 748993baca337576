#include "frame/ui/input/node_lists.h"

#include "frame/document/frame_doc.h"
#include "frame/input/page_commit.h"

namespace frame {

std::vector<std::string> VisibleNodes(const FrameDoc& doc) {
  const bool groupShown = doc.Settings.View.GroupDspOn != 0;
  const auto inGroup = [&doc](int n) { return n <= kMaxNodes && NodeInDisplayGroup(doc.Settings.View, n); };
  return VisibleNodeItems(doc.Model.Nodes.Count, groupShown, inGroup);
}

}  // namespace frame
