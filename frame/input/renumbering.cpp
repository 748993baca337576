/*
 * Removes nodes and members from the model tables and shifts the view's group flags to match. Both
 * kinds of deletion work from a map of old to new numbers, with 0 for a deleted entry, which
 * MoveFlags applies. DelNode looks for users first and changes nothing if it finds some;
 * NodeInUseText turns that same result into the message.
 */
#include "frame/input/renumbering.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "common/basic/string_functions.h"
#include "frame/document/member_compaction.h"

namespace frame {
namespace {

// Membership flags of the display group, held per node or member 0..999.
using GroupFlags = std::array<std::int16_t, kMaxNodes + 1>;
// MoveFlags takes the node and the member flags through one type, so the build must stop if the
// two arrays ever differ in size.
static_assert(std::tuple_size_v<GroupFlags> == std::tuple_size_v<decltype(ViewState::GroupElemIn)>);

// Works in place and upward, which is right only while new numbers keep the old order and never
// exceed the old ones: a slot is then overwritten only after its own flag has moved on. Deleting 3
// of 5 gives new numbers 1, 2, 0, 3, 4, so flag 4 goes to slot 3, flag 5 to slot 4, and slot 5 is
// cleared.
void MoveFlags(GroupFlags& flags, const std::vector<int>& newNo) {
  for (std::size_t old = 1; old < newNo.size(); ++old) {
    const int n = newNo[old];
    if (n != 0 && n != static_cast<int>(old)) flags[static_cast<std::size_t>(n)] = flags[old];
  }
  // The largest new number is the count of kept entries; if all are deleted it is 0 and clearing
  // starts at 1. newNo needs at least its element 0, as an empty range has no maximum to read.
  const auto kept = static_cast<std::size_t>(*std::max_element(newNo.begin(), newNo.end()));
  for (std::size_t i = kept + 1; i < newNo.size(); ++i) flags[i] = 0;
}

std::string List(const std::vector<int>& numbers) {
  std::string text;
  for (int n : numbers) text += (text.empty() ? "" : ", ") + std::to_string(n);
  return text;
}

}  // namespace

NodeUsers DelNode(ModelTables& model, ViewState& view, int node) {
  NodeUsers users = FindNodeUsers(model, node);
  if (!users.Empty()) return users;
  // Taken before the removal, because newNo is indexed by the old numbers.
  const int count = model.Nodes.Count;
  RemoveNode(model, node);
  std::vector<int> newNo(static_cast<std::size_t>(count) + 1);
  for (int k = 1; k <= count; ++k) newNo[static_cast<std::size_t>(k)] = k < node ? k : k > node ? k - 1 : 0;
  MoveFlags(view.GroupNodeIn, newNo);
  return users;
}

std::string NodeInUseText(int node, const NodeUsers& users, int currentPattern) {
  std::vector<std::string> lines{"節点" + std::to_string(node) + "は次のデータで使われているので削除できません．"};
  if (!users.Members.empty()) lines.push_back("構造要素No: " + List(users.Members));
  if (!users.Joints.empty()) lines.push_back("接合設定No: " + List(users.Joints));
  if (!users.TrapezoidSets.empty()) {
    std::map<int, std::vector<int>> byPattern;
    for (const auto& [pattern, set] : users.TrapezoidSets) {
      // Pattern 0 stands for the working copy. With pattern 3 current, the entries (0, 2) and (3,
      // 2) both land under pattern 3, and the search below keeps set 2 from being listed twice.
      std::vector<int>& sets = byPattern[pattern == 0 ? currentPattern : pattern];
      if (std::find(sets.begin(), sets.end(), set) == sets.end()) sets.push_back(set);
    }
    std::string text;
    for (auto& [pattern, sets] : byPattern) {
      std::sort(sets.begin(), sets.end());
      text += (text.empty() ? "" : " / ") + std::string("荷重パターン") + std::to_string(pattern) + "の設定No " +
              List(sets);
    }
    lines.push_back("台形分布荷重: " + text);
  }
  std::string supports;
  for (const auto& [used, name] : {std::pair{users.Spring, "バネ支持"}, std::pair{users.ColumnBase, "柱脚"},
                                   std::pair{users.ForcedDisplacement, "強制変位"}}) {
    if (used) supports += (supports.empty() ? "" : "、") + std::string(name);
  }
  if (!supports.empty()) lines.push_back("支持条件: " + supports);
  lines.push_back("先にこれらを削除するか、別の節点につなぎ替えてください．");
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : basic::kCrLf) + line;
  return text;
}

void DelElem(ModelTables& model, ViewState& view, int member) {
  // Without this check a wrong number would match no member and the call would pass as a deletion
  // that removed nothing.
  if (member < 1 || member > model.Elems.Count) {
    throw std::out_of_range("member " + std::to_string(member) + " outside 1.." + std::to_string(model.Elems.Count));
  }
  DelElems(model, view, [member](int e) { return e != member; });
}

void DelElems(ModelTables& model, ViewState& view, const std::function<bool(int member)>& keep) {
  const std::vector<int> newNo = CompactMembers(model, keep);
  MoveFlags(view.GroupElemIn, newNo);
}

}  // namespace frame
