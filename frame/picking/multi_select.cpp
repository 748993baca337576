/*
 * Keeps the picking state that lives in the caller's structs: a flag and a counter per kind of
 * item, and a step number for the lattice corners. A selection counter is also the on/off switch,
 * since it holds one more than the number of flagged items while the selection runs and -1 once it
 * is ended. The lattice step runs from 1 to 4 while corners are taken, reaches 5 after the last
 * and goes to -1 on ending.
 */
#include "frame/picking/multi_select.h"

#include <algorithm>
#include <cstddef>

namespace frame {
namespace {

// Items are numbered from 1, so slot 0 is left alone, and the clamp keeps a count beyond the array
// inside it: with N = 5 and count 9, slots 1 to 4 are filled.
template <std::size_t N>
void Fill(std::array<std::int16_t, N>& flags, int count, std::int16_t value) {
  std::fill_n(flags.begin() + 1, std::clamp(count, 0, static_cast<int>(N) - 1), value);
}

template <std::size_t N>
std::int16_t Selected(const std::array<std::int16_t, N>& flags, int count) {
  const auto end = flags.begin() + 1 + std::clamp(count, 0, static_cast<int>(N) - 1);
  return static_cast<std::int16_t>(std::count(flags.begin() + 1, end, std::int16_t{1}));
}

}  // namespace

bool StartMultiSelect(MultiSelection& s, int index, int nodeCount, int elemCount) {
  switch (index) {
    case kSelectNodesNew:
      Fill(s.NodeSelFlag, nodeCount, 0);
      Fill(s.ElemSelFlag, elemCount, 1);
      s.NodeSelCount = 1;
      break;
    case kSelectNodesAdd:
      // With three nodes already flagged this gives 4; with none it gives 1, which ActiveSelection
      // still sees as running.
      s.NodeSelCount = static_cast<std::int16_t>(1 + Selected(s.NodeSelFlag, nodeCount));
      break;
    case kSelectElemsNew:
      Fill(s.NodeSelFlag, nodeCount, 1);
      Fill(s.ElemSelFlag, elemCount, 0);
      s.ElemSelCount = 1;
      break;
    case kSelectElemsAdd:
      s.ElemSelCount = static_cast<std::int16_t>(1 + Selected(s.ElemSelFlag, elemCount));
      break;
    default:
      return false;
  }
  s.SelGridFilter = true;
  return true;
}

SelectKind ActiveSelection(const MultiSelection& s, int picMode) {
  if (picMode != 0) return SelectKind::None;
  if (s.ElemSelCount > 0) return SelectKind::Elements;
  if (s.NodeSelCount > 0) return SelectKind::Nodes;
  return SelectKind::None;
}

bool GroupPickActive(const ViewState& view, int picMode) {
  return picMode == 0 && (view.GroupPickState == 1 || view.GroupPickState == 2);
}

bool LatticePickActive(const GeneratorState& gen) { return gen.LatticePickMode >= 1 && gen.LatticePickMode <= 4; }

void StartLatticePick(GeneratorState& gen) {
  gen.LatticePickMode = 1;
  gen.LatticeCorner = {};
}

bool TakeLatticeCorner(GeneratorState& gen, int node) {
  if (!LatticePickActive(gen) || node < 1) return false;
  // The step number is itself the index, so corner 1 goes to slot 1 and slot 0 stays zero.
  gen.LatticeCorner[static_cast<std::size_t>(gen.LatticePickMode)] = static_cast<std::int16_t>(node);
  ++gen.LatticePickMode;
  return gen.LatticePickMode == 5;
}

void EndLatticePick(GeneratorState& gen) {
  gen.LatticePickMode = -1;
  gen.LatticeCorner = {};
}

void EndMultiSelect(MultiSelection& s, SelectKind kind) {
  if (kind == SelectKind::None) return;
  (kind == SelectKind::Elements ? s.ElemSelCount : s.NodeSelCount) = -1;
  s.SelGridFilter = false;
}

void ToggleSelected(MultiSelection& s, SelectKind kind, int no) {
  if (kind == SelectKind::None || no < 1) return;
  const bool elems = kind == SelectKind::Elements;
  // The bound is the fixed limit, not the model's current count, so the caller must pass the
  // number of an existing item.
  if (no > (elems ? kMaxElems : kMaxNodes)) return;
  std::int16_t& flag = elems ? s.ElemSelFlag[static_cast<std::size_t>(no)] : s.NodeSelFlag[static_cast<std::size_t>(no)];
  // The counter is not tested here, so the kind should come from ActiveSelection: from -1, one
  // toggle on would give 0, which still reads as ended.
  std::int16_t& count = elems ? s.ElemSelCount : s.NodeSelCount;
  if (flag == 1) {
    flag = 0;
    --count;
  } else {
    flag = 1;
    ++count;
  }
}

}  // namespace frame
