/*
 * Checks that committing the node page brings the data that depends on nodes back into line: the
 * three support lists follow the support kinds, and the element table keeps only rows whose two
 * ends are distinct existing nodes. The fixture fills a model through its setters, each test runs
 * CommitNodePage on it, and flattening helpers turn the 1-based tables into vectors to compare.
 * The last tests cover the item lists for node and material numbers, which need no model.
 */
#include "frame/input/page_commit.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace frame {
namespace {

template <class Table>
std::vector<int> Entries(const Table& t) {
  std::vector<int> v;
  for (int i = 1; i <= t.Count; ++i) v.push_back(t.EntryNode[i]);
  return v;
}

// The angle is cut to an int so that a row fits one vector; the rows used here have whole-number
// angles, so nothing is lost.
std::vector<std::vector<int>> Elems(const ElemTable& t) {
  std::vector<std::vector<int>> v;
  for (int i = 1; i <= t.Count; ++i) {
    const ElemRecord& e = t.Rec[i];
    v.push_back({e.StartNode, e.EndNode, e.Material, static_cast<int>(e.Angle)});
  }
  return v;
}

class NodePageCommit : public ::testing::Test {
 protected:
  void SetNodes(const std::vector<std::string>& kinds) {
    m_->Nodes.Count = static_cast<std::int16_t>(kinds.size());
    // Slot 0 stays unused: kinds[0] belongs to node 1.
    for (std::size_t i = 0; i < kinds.size(); ++i) m_->Nodes.Rec[static_cast<int>(i) + 1].SupportKind = kinds[i];
  }
  void SetElems(const std::vector<std::vector<int>>& elems) {
    m_->Elems.Count = static_cast<std::int16_t>(elems.size());
    for (std::size_t i = 0; i < elems.size(); ++i) {
      ElemRecord& e = m_->Elems.Rec[static_cast<int>(i) + 1];
      e.StartNode = static_cast<std::int16_t>(elems[i][0]);
      e.EndNode = static_cast<std::int16_t>(elems[i][1]);
      e.Material = static_cast<std::int16_t>(elems[i][2]);
      e.Angle = elems[i][3];
    }
  }
  std::unique_ptr<ModelTables> m_ = std::make_unique<ModelTables>();
};

TEST_F(NodePageCommit, SupportListsFollowTheSupportKinds) {
  SetNodes({"自由", "バネ支持", "柱脚", "強制変位", "バネ支持", "ピン", "柱脚", "強制変位"});
  // Lists left over from before the kinds changed, constants held per node.
  m_->Springs.Count = 2;
  m_->Springs.EntryNode[1] = 3;
  m_->Springs.EntryNode[2] = 5;
  // Constants are indexed by node number, not by list position, so rebuilding the list must not
  // move or clear them, even those of node 3, which leaves the list.
  m_->Springs.K[2] = {1.5, 2.5, 3.5};
  m_->Springs.K[3] = {9, 9, 9};
  m_->RotSprings.Count = 1;
  m_->RotSprings.EntryNode[1] = 1;
  m_->Kyousei.Count = 0;
  m_->Kyousei.Values[8] = {"1", "", "", "", "", ""};

  CommitNodePage(*m_);

  EXPECT_EQ(Entries(m_->Springs), (std::vector<int>{2, 5}));
  EXPECT_EQ(Entries(m_->RotSprings), (std::vector<int>{3, 7}));
  EXPECT_EQ(Entries(m_->Kyousei), (std::vector<int>{4, 8}));
  EXPECT_EQ(m_->Springs.K[2], (std::array<double, 3>{1.5, 2.5, 3.5}));
  EXPECT_EQ(m_->Springs.K[3], (std::array<double, 3>{9, 9, 9}));
  EXPECT_EQ(m_->Kyousei.Values[8][0], "1");
}

TEST_F(NodePageCommit, ElementsThatNoLongerConnectTwoNodesAreDropped) {
  SetNodes({"自由", "自由", "自由", "自由"});
  SetElems({
      {1, 2, 1, 0},   // kept
      {2, 5, 2, 0},   // end node beyond the count
      {3, 3, 3, 0},   // both ends the same node
      {0, 2, 4, 0},   // no start node
      {4, 1, 5, 30},  // kept
      {2, -1, 6, 0},  // negative end node
      {3, 4, 7, 90},  // kept
  });
  CommitNodePage(*m_);
  // Rows 1, 5 and 7 survive, closed up to 1..3 in their old order; the distinct materials tell
  // them apart.
  EXPECT_EQ(Elems(m_->Elems), (std::vector<std::vector<int>>{{1, 2, 1, 0}, {4, 1, 5, 30}, {3, 4, 7, 90}}));

  // With no nodes, each remaining end lies beyond the count, so the table empties.
  m_->Nodes.Count = 0;
  CommitNodePage(*m_);
  EXPECT_EQ(m_->Elems.Count, 0);
}

TEST_F(NodePageCommit, CountBeyondTheTableIsAnError) {
  // A count past the array must throw instead of being used as a loop bound.
  m_->Elems.Count = kMaxElems + 1;
  m_->Nodes.Count = 10;
  EXPECT_THROW(CommitNodePage(*m_), std::out_of_range);
}

TEST(PageLists, VisibleNodes) {
  const auto even = [](int node) { return node % 2 == 0; };
  EXPECT_EQ(VisibleNodeItems(4, false, even), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(VisibleNodeItems(5, true, even), (std::vector<std::string>{"2", "4"}));
  EXPECT_TRUE(VisibleNodeItems(5, true, [](int) { return false; }).empty());
  EXPECT_TRUE(VisibleNodeItems(0, false, even).empty());
}

TEST(PageLists, MaterialNumbers) {
  const std::vector<std::string> items = ZaiNoItems();
  // 0 to 200 inclusive makes 201 items.
  ASSERT_EQ(items.size(), 201u);
  EXPECT_EQ(items.front(), "0");
  EXPECT_EQ(items[1], "1");
  EXPECT_EQ(items.back(), "200");
}

}  // namespace
}  // namespace frame
