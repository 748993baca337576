/*
 * Follows a selection of nodes or members from the menu item that starts it, through the clicks,
 * to its end, and then the separate pick of four lattice corners. Flags and counts live in one
 * selection object: ending a selection resets its count but leaves the flags, which a later "add"
 * counts again. The lattice pick keeps its own state and moves one corner on with each node taken.
 */
#include "frame/picking/multi_select.h"

#include <gtest/gtest.h>

namespace frame {
namespace {

// Nodes 1..4 and members 1..3 with some flags left from an earlier
// selection: nodes 2 and 4, member 3; entries beyond the counts are set too
// and must be neither counted nor touched.
MultiSelection Earlier() {
  MultiSelection s;
  s.NodeSelFlag[2] = s.NodeSelFlag[4] = s.NodeSelFlag[5] = 1;
  s.ElemSelFlag[3] = s.ElemSelFlag[4] = 1;
  return s;
}

TEST(MultiSelect, MenuItemsStartTheSelection) {
  // The counts are one more than the number selected, so 1 means a running selection with nothing
  // in it and -1 one that is not running. With nodes 2 and 4 flagged, "add" gives 3. Each flag
  // array reaches one entry past the count, to show that this entry keeps its 1.
  struct Case {
    int index;
    std::int16_t nodeCount, elemCount;
    std::array<std::int16_t, 6> nodeFlags;  // nodes 0..5
    std::array<std::int16_t, 5> elemFlags;  // members 0..4
  };
  const Case cases[] = {
      // New node selection: nodes cleared, every member listed.
      {kSelectNodesNew, 1, -1, {0, 0, 0, 0, 0, 1}, {0, 1, 1, 1, 1}},
      // Added: the flags stay and are counted (nodes 2 and 4).
      {kSelectNodesAdd, 3, -1, {0, 0, 1, 0, 1, 1}, {0, 0, 0, 1, 1}},
      {kSelectElemsNew, -1, 1, {0, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 1}},
      {kSelectElemsAdd, -1, 2, {0, 0, 1, 0, 1, 1}, {0, 0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // A fresh copy for each case, since starting a selection changes the flags.
    MultiSelection s = Earlier();
    ASSERT_TRUE(StartMultiSelect(s, c.index, 4, 3));
    EXPECT_TRUE(s.SelGridFilter);
    EXPECT_EQ(s.NodeSelCount, c.nodeCount);
    EXPECT_EQ(s.ElemSelCount, c.elemCount);
    for (std::size_t i = 0; i < c.nodeFlags.size(); ++i) EXPECT_EQ(s.NodeSelFlag[i], c.nodeFlags[i]) << "node " << i;
    for (std::size_t i = 0; i < c.elemFlags.size(); ++i) EXPECT_EQ(s.ElemSelFlag[i], c.elemFlags[i]) << "member " << i;
  }
  MultiSelection s = Earlier();
  EXPECT_FALSE(StartMultiSelect(s, 2, 4, 3));  // the separator
  EXPECT_FALSE(s.SelGridFilter);
}

TEST(MultiSelect, MembersComeBeforeNodesAndNeitherInADragMode) {
  MultiSelection s;
  EXPECT_EQ(ActiveSelection(s, 0), SelectKind::None);
  // A count of 1 already makes the selection active, before anything is picked.
  s.NodeSelCount = 1;
  EXPECT_EQ(ActiveSelection(s, 0), SelectKind::Nodes);
  s.ElemSelCount = 1;
  EXPECT_EQ(ActiveSelection(s, 0), SelectKind::Elements);
  EXPECT_EQ(ActiveSelection(s, 3), SelectKind::None);
  // Ending the member selection uncovers the node selection, which was still running beneath it.
  EndMultiSelect(s, SelectKind::Elements);
  EXPECT_EQ(s.ElemSelCount, -1);
  EXPECT_FALSE(s.SelGridFilter);
  EXPECT_EQ(ActiveSelection(s, 0), SelectKind::Nodes);
}

TEST(MultiSelect, ClicksToggleTheFlagAndKeepTheCount) {
  MultiSelection s;
  ASSERT_TRUE(StartMultiSelect(s, kSelectNodesNew, 4, 3));
  // The count starts at 1, goes to 3 with nodes 3 and 1, and falls back to 2 when node 3 is
  // clicked again.
  ToggleSelected(s, SelectKind::Nodes, 3);
  ToggleSelected(s, SelectKind::Nodes, 1);
  EXPECT_EQ(s.NodeSelCount, 3);
  EXPECT_EQ(s.NodeSelFlag[3], 1);
  ToggleSelected(s, SelectKind::Nodes, 3);
  EXPECT_EQ(s.NodeSelCount, 2);
  EXPECT_EQ(s.NodeSelFlag[3], 0);
  EXPECT_EQ(s.NodeSelFlag[1], 1);
  ToggleSelected(s, SelectKind::Nodes, 0);  // nothing under the pointer
  EXPECT_EQ(s.NodeSelCount, 2);
  // A later "add" counts what the clicks left.
  EndMultiSelect(s, SelectKind::Nodes);
  // Only node 1 is still flagged, so the count is 1 + 1.
  ASSERT_TRUE(StartMultiSelect(s, kSelectNodesAdd, 4, 3));
  EXPECT_EQ(s.NodeSelCount, 2);
}

TEST(LatticePick, FourNodesFillTheCornersInTurn) {
  GeneratorState gen;
  EXPECT_FALSE(LatticePickActive(gen));
  EXPECT_FALSE(TakeLatticeCorner(gen, 3)) << "no pick running";
  EXPECT_EQ(gen.LatticeCorner[1], 0);
  // Corners left from an earlier pick, which the start has to clear.
  gen.LatticeCorner = {0, 9, 9, 9, 9};
  StartLatticePick(gen);
  EXPECT_EQ(gen.LatticePickMode, 1);
  EXPECT_EQ(gen.LatticeCorner, (std::array<std::int16_t, 5>{}));
  EXPECT_FALSE(TakeLatticeCorner(gen, 0)) << "no node under the pointer";
  EXPECT_EQ(gen.LatticePickMode, 1);
  // The mode is the number of the corner the next click fills, 1 to 4, and the corners are stored
  // from index 1 on. Only the fourth node returns true, and it leaves the mode at 5.
  const int nodes[] = {7, 2, 5, 1};
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(LatticePickActive(gen));
    EXPECT_EQ(TakeLatticeCorner(gen, nodes[k]), k == 3) << "corner " << k + 1;
  }
  EXPECT_EQ(gen.LatticePickMode, 5);
  EXPECT_FALSE(LatticePickActive(gen)) << "a fifth click takes nothing";
  EXPECT_FALSE(TakeLatticeCorner(gen, 8));
  EXPECT_EQ(gen.LatticeCorner, (std::array<std::int16_t, 5>{0, 7, 2, 5, 1}));
  // Ending also clears the corners, so a caller has to read them before this call.
  EndLatticePick(gen);
  EXPECT_EQ(gen.LatticePickMode, -1);
  EXPECT_EQ(gen.LatticeCorner, (std::array<std::int16_t, 5>{}));
}

}  // namespace
}  // namespace frame
