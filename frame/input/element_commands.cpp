/*
 * Keeps what is indexed by member number in step when members are added, inserted or cleared;
 * AppendElem and InsertElem check the member count before they touch anything.
 */
#include "frame/input/element_commands.h"

#include <cstddef>
#include <string>

#include "frame/document/member_compaction.h"

namespace frame {
namespace {

std::int16_t& Membership(ViewState& view, int member) {
  return view.GroupElemIn.at(static_cast<std::size_t>(member));
}

}  // namespace

std::optional<int> AppendElem(ModelTables& model, ViewState& view, const ElemRecord& rec) {
  ElemTable& elems = model.Elems;
  if (elems.Count >= kMaxElems) return std::nullopt;
  const int e = elems.Count + 1;
  // The slot is cleared before rec is stored, so the clearing cannot wipe the new record.
  ClearMemberSlot(model, e);
  elems.Rec[e] = rec;
  Membership(view, e) = 1;
  elems.Count = static_cast<std::int16_t>(e);
  return e;
}

bool InsertElem(ModelTables& model, ViewState& view, int m) {
  ElemTable& elems = model.Elems;
  if (elems.Count >= kMaxElems || m < 1 || m > elems.Count) return false;
  const int count = elems.Count + 1;
  elems.Count = static_cast<std::int16_t>(count);
  // From the top down, so that every reference is renamed exactly once:
  // a joint moved from i - 1 to i is not seen again at i.
  for (int i = count; i > m; --i) {
    // Inserting before 2 among 3 members copies 3 to 4, then 2 to 3; row 2 itself is not
    // rewritten.
    elems.Rec[i] = elems.Rec[i - 1];
    ForEachPatternLoads(model, [i](PatternLoads& loads) { loads.DistLoad[i] = loads.DistLoad[i - 1]; });
    RenumSetugouElemRef(model, i - 1, i);
    Membership(view, i) = Membership(view, i - 1);
  }
  // Row m's load has already gone to m + 1 and would otherwise be there twice.
  ForEachPatternLoads(model, [m](PatternLoads& loads) { loads.DistLoad[m] = {}; });
  return true;
}

void ClearElems(ModelTables& model, ViewState& view) {
  const int count = model.Elems.Count;
  for (int j = 1; j <= model.Joints.Count; ++j) {
    std::string& frame = model.Joints.Rec[j].ReferenceFrame;
    // A frame that does not start with the member prefix is left as it is.
    if (frame.rfind(kMemberFramePrefix, 0) == 0) frame = kGlobalFrame;
  }
  for (int e = 1; e <= count; ++e) {
    ClearMemberSlot(model, e);
    Membership(view, e) = 0;
  }
  model.Elems.Count = 0;
}

}  // namespace frame
