/*
 * Derives the support entry lists from the node table when the node page is left, and builds the
 * texts of the pick lists. The lists are rebuilt from nothing each time, so they cannot drift from
 * the support kinds.
 */
#include "frame/input/page_commit.h"

#include "frame/document/member_compaction.h"

namespace frame {
namespace {

// Entries are 1-based: the count goes up first, so slot 0 is never written.
template <class Table>
void AddEntry(Table& table, int node) {
  ++table.Count;
  table.EntryNode[table.Count] = static_cast<std::int16_t>(node);
}

}  // namespace

void RebuildSupportEntries(const NodeTable& nodes, SpringTable& springs, SpringTable& rotSprings,
                           KyouseiTable& kyousei) {
  springs.Count = 0;
  rotSprings.Count = 0;
  kyousei.Count = 0;
  // With springs at nodes 2 and 5, Count becomes 2 and EntryNode[1..2] holds 2 and 5; older
  // entries above Count stay but no longer count.
  for (int i = 1; i <= nodes.Count; ++i) {
    const std::string& kind = nodes.Rec[i].SupportKind;
    if (kind == kSupportSpring) {
      AddEntry(springs, i);
    } else if (kind == kSupportColumnBase) {
      AddEntry(rotSprings, i);
    } else if (kind == kSupportForced) {
      AddEntry(kyousei, i);
    }
  }
}

void CommitNodePage(ModelTables& model) {
  RebuildSupportEntries(model.Nodes, model.Springs, model.RotSprings, model.Kyousei);
  RemoveDisconnectedMembers(model);
}

std::vector<std::string> VisibleNodeItems(int nodeCount, bool groupShown,
                                          const std::function<bool(int node)>& inGroup) {
  std::vector<std::string> items;
  for (int i = 1; i <= nodeCount; ++i) {
    // With the group on and no inGroup function the list is empty; the test also avoids calling an
    // empty std::function, which would throw.
    if (!groupShown || (inGroup && inGroup(i))) items.push_back(std::to_string(i));
  }
  return items;
}

std::vector<std::string> ZaiNoItems() {
  std::vector<std::string> items;
  // Starting at 0 makes an item's index equal its material number.
  for (int i = 0; i <= kMaxMaterials; ++i) items.push_back(std::to_string(i));
  return items;
}

}  // namespace frame
