#include "frame/document/member_compaction.h"

#include <stdexcept>
#include <string>

#include "common/basic/number_text.h"

namespace frame {
namespace {

void MoveDistLoads(PatternLoads& loads, const std::vector<int>& newNo, int kept) {
  for (std::size_t old = 1; old < newNo.size(); ++old) {
    const int n = newNo[old];
    if (n != 0 && n != static_cast<int>(old)) loads.DistLoad[n] = loads.DistLoad[static_cast<std::ptrdiff_t>(old)];
  }
  for (std::size_t i = static_cast<std::size_t>(kept) + 1; i < newNo.size(); ++i) {
    loads.DistLoad[static_cast<std::ptrdiff_t>(i)] = {};
  }
}

// A joint's reference frame names a member by its number as text.
void RenumberJointReferences(SetugouTable& joints, const std::vector<int>& newNo) {
  for (int j = 1; j <= joints.Count; ++j) {
    std::string& ref = joints.Rec[j].ReferenceFrame;
    if (!basic::IsNumeric(ref)) continue;
    const double v = basic::Val(ref);
    if (v < 1 || v >= static_cast<double>(newNo.size()) || v != static_cast<int>(v)) continue;
    ref = std::to_string(newNo[static_cast<std::size_t>(v)]);
  }
}

}  // namespace

std::vector<int> CompactMembers(ModelTables& model, const std::function<bool(int member)>& keep) {
  ElemTable& elems = model.Elems;
  if (elems.Count < 0 || elems.Count > kMaxElems) {
    throw std::out_of_range("member count " + std::to_string(elems.Count) + " outside 0.." +
                            std::to_string(kMaxElems));
  }
  std::vector<int> newNo(static_cast<std::size_t>(elems.Count) + 1, 0);
  int kept = 0;
  for (int i = 1; i <= elems.Count; ++i) {
    if (!keep(i)) continue;
    newNo[static_cast<std::size_t>(i)] = ++kept;
    if (kept != i) elems.Rec[kept] = elems.Rec[i];
  }
  for (int i = kept + 1; i <= elems.Count; ++i) elems.Rec[i] = ElemRecord{};
  elems.Count = static_cast<std::int16_t>(kept);
  for (int p = 1; p <= kMaxLoadPatterns; ++p) MoveDistLoads(model.Patterns.Rec[p].Loads, newNo, kept);
  MoveDistLoads(model.PLoadWork.Loads, newNo, kept);
  RenumberJointReferences(model.Joints, newNo);
  return newNo;
}

bool ConnectsTwoNodes(const ModelTables& model, int member) {
  const ElemRecord& e = model.Elems.Rec[member];
  const int n = model.Nodes.Count;
  return e.StartNode >= 1 && e.StartNode <= n && e.EndNode >= 1 && e.EndNode <= n && e.StartNode != e.EndNode;
}

void RemoveDisconnectedMembers(ModelTables& model) {
  if (model.Elems.Count < 1) return;
  CompactMembers(model, [&](int i) { return ConnectsTwoNodes(model, i); });
}

}  // namespace frame
