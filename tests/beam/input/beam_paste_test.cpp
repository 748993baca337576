// The copy of each input table and its paste back: a table copied and
// pasted comes back field by field; a text with a fault is refused with
// its row and reason and changes nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "beam/document/beam_model_ops.h"
#include "beam/export/clip_data.h"
#include "beam/input/clip_texts.h"
#include "tests/beam/beam_test_models.h"

namespace beam {
namespace {

// Picks values that a careless copy would lose: many decimals, an empty comment between two filled
// ones, a quotation mark, and filled patterns far apart (1, 2 and 50). Both tests below start from
// this model.
BeamModel TypedBeam() {
  BeamModel m = test::MakeBeam({{0, kSupportPinned}, {2500.123456789, kSupportSpring, 125.25}, {6000, kSupportFixed},
                                {9000, kSupportFree}});
  m.Nodes.Rec[2].Mass = 12.5;
  m.Nodes.Rec[3].Flag = "A";
  m.Nodes.Rec[2].MaterialNo = 3;
  m.MoveNodes.Count = 2;
  m.MoveNodes.BaseX[2] = 1000;
  m.MoveNodes.Rec[1] = MoveNode{2, 750.25, kSupportFree, 0, 15, -2.5, 3};
  m.MoveNodes.Rec[2] = MoveNode{1, 4000, kSupportSpring, 99, 0, 0, 0};
  m.Materials.Rec[1].Name = "大梁 G1";
  m.Materials.Rec[7].Name = "小梁";
  for (int p : {1, 2, 50}) {
    BeamLoadPattern& pattern = m.Patterns.Rec[p];
    pattern.Name = "パターン" + std::to_string(p);
    pattern.Comments = {"コメントA", "", "c\"3"};
    pattern.GV = 0.25 * p;
    pattern.SafetyClass = p == 2 ? 1 : 0;
    pattern.Loads.P[2] = 10.5 * p;
    pattern.Loads.M[4] = -3.75;
    pattern.Loads.TrapCount = 2;
    // After the two nodes and the two load values come the X of those nodes, 0 and 6000 for nodes
    // 1 and 3. They repeat the positions given to MakeBeam, so moving a node there means changing
    // them here.
    pattern.Loads.Trap[1] = {1, 3, 1.5, 2.5, 0, 6000};
    pattern.Loads.Trap[2] = {3, 4, 4, 0, 6000, 9000};
    pattern.ClcFlag = 1;
  }
  // Has to follow the loop, because the working loads are taken from the patterns filled there.
  LoadLoadWork(m);
  return m;
}

TEST(BeamPaste, EveryLayoutComesBackAsItWasCopied) {
  const BeamModel typed = TypedBeam();
  for (ClipLayout layout : {ClipLayout::Nodes, ClipLayout::MoveNodes, ClipLayout::MaterialNames, ClipLayout::Patterns}) {
    SCOPED_TRACE(static_cast<int>(layout));
    // Only the part that the layout carries is emptied. The rest stays as typed, so the
    // comparisons below also catch a paste that touches another table.
    BeamModel blank = typed;
    switch (layout) {
      case ClipLayout::Nodes:
        for (int i = 1; i <= kMaxNodes; ++i) blank.Nodes.Rec[i] = BeamNode{};
        blank.Nodes.Count = 1;
        break;
      case ClipLayout::MoveNodes: blank.MoveNodes.Count = 0; blank.MoveNodes.Rec.Reset(); break;
      case ClipLayout::MaterialNames:
        for (int j = 1; j <= kMaxMaterials; ++j) blank.Materials.Rec[j].Name.clear();
        break;
      case ClipLayout::Patterns:
        for (int p = 1; p <= kMaxLoadPatterns; ++p) blank.Patterns.Rec[p] = BeamLoadPattern{};
        // Empties the working loads too; otherwise the LoadWork comparison would hold even if the
        // paste left them alone.
        LoadLoadWork(blank);
        break;
    }
    const std::string text = MakeClipData(typed, layout);
    BeamPastePlan plan = PlanBeamPaste(blank, layout, text);
    // The text after << is evaluated only when the assertion fails, so Refusal is read only when
    // it holds something.
    ASSERT_FALSE(plan.Refusal) << plan.Refusal->text;
    ApplyBeamPaste(blank, layout, std::move(plan));
    BeamModel expected = typed;
    // Patterns 1, 2 and 50 start with ClcFlag 1. A paste of material names is expected to keep it;
    // the other layouts are compared with a model that went through ClearClcFlag.
    if (layout != ClipLayout::MaterialNames) ClearClcFlag(expected, 0);
    // The copy names the material of every span; the last node has none.
    if (layout == ClipLayout::Nodes) expected.Nodes.Rec[4].MaterialNo = 1;
    for (int i = 1; i <= kMaxNodes; ++i) EXPECT_EQ(blank.Nodes.Rec[i], expected.Nodes.Rec[i]) << "node " << i;
    EXPECT_EQ(blank.Nodes.Count, expected.Nodes.Count);
    EXPECT_EQ(blank.MoveNodes, expected.MoveNodes);
    EXPECT_EQ(blank.Materials, expected.Materials);
    for (int p = 1; p <= kMaxLoadPatterns; ++p) EXPECT_EQ(blank.Patterns.Rec[p], expected.Patterns.Rec[p]) << "pattern " << p;
    EXPECT_EQ(blank.LoadWork, expected.LoadWork);
  }
}

// Replaces cell (row, col) of a tab-separated text, both from 1.
std::string WithCell(const std::string& text, int row, int col, const std::string& cell) {
  // The split expects every line, the last one included, to end in \r\n, which is also how the
  // text is put together again.
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  // at() throws for a row that the text does not have, so a wrong row number in a case cannot go
  // unnoticed.
  std::string& line = lines.at(static_cast<std::size_t>(row - 1));
  std::vector<std::string> cells;
  std::size_t from = 0;
  // Empty cells are kept, a trailing one included: "a" followed by a tab gives "a" and an empty
  // cell, so the column numbers stay true.
  for (;;) {
    const std::size_t tab = line.find('\t', from);
    cells.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
    if (tab == std::string::npos) break;
    from = tab + 1;
  }
  // A shorter row is filled up with empty cells: with two cells and col 4, cell 3 stays empty and
  // cell 4 takes the new text.
  if (cells.size() < static_cast<std::size_t>(col)) cells.resize(static_cast<std::size_t>(col));
  cells[static_cast<std::size_t>(col - 1)] = cell;
  line.clear();
  for (std::size_t c = 0; c < cells.size(); ++c) line += (c ? "\t" : "") + cells[c];
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

struct RefusalCase {
  const char* What;
  ClipLayout Layout;
  // Receives the unchanged copy of the typed model; a case either alters one cell of it or ignores
  // it and returns another text.
  std::function<std::string(const std::string&)> Edit;
  const char* Says;  // a part of the message
};

TEST(BeamPaste, FaultsAreRefusedWithTheirRowAndNothingChanges) {
  const BeamModel typed = TypedBeam();
  std::string manyNodes = "節点No\tＸ座標\t支持の種類\r\n";
  // Exactly kMaxNodes rows, not one more, and the case still expects the limit message.
  for (int i = 1; i <= kMaxNodes; ++i) manyNodes += std::to_string(i) + "\t" + std::to_string(i * 100) + "\t自由\r\n";
  std::string manyTraps = MakeClipData(typed, ClipLayout::Patterns);
  {
    // 101 distributed loads in pattern 1.
    const std::size_t at = manyTraps.find("荷重パターンNo", 10);
    std::string extra;
    // Pattern 1 already has loads 1 and 2, so the added rows count from 3 to one past the limit.
    // The search above starts at byte 10 to pass a heading at the start of the text, which puts
    // these rows just before the next pattern's heading.
    for (int k = 3; k <= kMaxTrapezoids + 1; ++k) extra += std::to_string(k) + "\t1\t2\t1\t1\r\n";
    manyTraps.insert(at, extra);
  }
  // Row 1 is the heading, so in the node table row 3 is node 2, the spring support, whose cell 4
  // is its constant. "25OO" ends in two letters, not zeros; "201" and "11" are one past their
  // limits.
  const RefusalCase cases[] = {
      {"a coordinate that is no number", ClipLayout::Nodes, [](const std::string& t) { return WithCell(t, 3, 2, "25OO"); },
       "3"},
      {"an unknown support kind", ClipLayout::Nodes, [](const std::string& t) { return WithCell(t, 2, 3, "ピン"); },
       "支持の種類"},
      {"a negative spring constant", ClipLayout::Nodes, [](const std::string& t) { return WithCell(t, 3, 4, "-1"); },
       "3"},
      {"a material beyond 200", ClipLayout::Nodes, [](const std::string& t) { return WithCell(t, 2, 7, "201"); },
       "材料番号"},
      {"a row naming another node", ClipLayout::Nodes, [](const std::string& t) { return WithCell(t, 3, 1, "5"); },
       "3"},
      {"more nodes than the table holds with the conditions", ClipLayout::Nodes,
       [&](const std::string&) { return manyNodes; }, "上限"},
      {"another table", ClipLayout::Nodes, [&](const std::string&) { return MakeClipData(typed, ClipLayout::MoveNodes); },
       "節点・支持条件データではありません"},
      {"a base point beyond 10", ClipLayout::MoveNodes, [](const std::string& t) { return WithCell(t, 2, 2, "11"); },
       "基準点"},
      {"a material name with a comma", ClipLayout::MaterialNames,
       [](const std::string& t) { return WithCell(t, 3, 2, "a,b"); }, "カンマ"},
      {"a distributed load on a node beyond the beam", ClipLayout::Patterns,
       [&](const std::string& t) {
         // The sum is 9, the row that the next case writes directly. Cell 3 is the end node: 5 is
         // one past the four nodes, and 1 in the next case equals the load's own start node.
         const int row = 1 + 1 + 1 + 4 + 1 + 1;  // heading, pattern, load heading, 4 nodes, trap heading, load 1
         return WithCell(t, row, 3, "5");
       },
       "終点節点No"},
      {"a load from a node to itself", ClipLayout::Patterns,
       [&](const std::string& t) { return WithCell(t, 9, 3, "1"); }, "同じ節点"},
      {"101 distributed loads", ClipLayout::Patterns, [&](const std::string&) { return manyTraps; }, "上限"},
      {"fewer node rows than the beam has", ClipLayout::Patterns,
       [&](const std::string& t) {
         // The copy comes from a beam of three nodes, while the model pasted into has four.
         BeamModel three = typed;
         three.Nodes.Count = 3;
         return MakeClipData(three, ClipLayout::Patterns);
       },
       "節点数が異なっている"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.What);
    BeamModel m = typed;
    const std::string text = c.Edit(MakeClipData(typed, c.Layout));
    BeamPastePlan plan = PlanBeamPaste(m, c.Layout, text);
    ASSERT_TRUE(plan.Refusal);
    EXPECT_NE(plan.Refusal->text.find(c.Says), std::string::npos) << plan.Refusal->text;
    // A refused plan is applied on purpose: it has to leave the model alone, which the comparison
    // of the whole model then checks.
    ApplyBeamPaste(m, c.Layout, std::move(plan));
    EXPECT_EQ(m, typed);
  }
  BeamModel m = typed;
  // No text at all is refused, and so is a heading without any node row below it.
  EXPECT_TRUE(PlanBeamPaste(m, ClipLayout::Nodes, std::nullopt).Refusal);
  EXPECT_TRUE(PlanBeamPaste(m, ClipLayout::Nodes, std::string("節点No\tＸ\t支持の種類\r\n")).Refusal);
}

}  // namespace
}  // namespace beam
