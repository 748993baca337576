// The bulk edit of the input grids on grids filled as the refill fills
// them: what the dialogs are handed, and which records the answer reaches
// (only those the grid shows; never a row whose key names no record).

#include "frame/input/bulk_edit.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/document/frame_doc.h"
#include "frame/input/grid_layouts.h"
#include "frame/input/grid_refill.h"

namespace frame {
namespace {

// Fixture of four nodes, a ring of four members and one loaded pattern. Each test shapes the view,
// refills the grids from the model, then hands a grid to a bulk-edit call, which writes back to
// the model through the rows listed there. The grids are a snapshot: a change of model or group
// reaches them only at the next Refill.
class BulkEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ModelTables& m = doc_.Model.Model;
    m.Nodes.Count = 4;
    for (int n = 1; n <= 4; ++n) m.Nodes.Rec[n] = {1000.0 * n, 500, 3000, "自由", 2.5, "A"};
    m.Elems.Count = 4;
    // The modulo closes the ring: member 4 runs from node 4 to 4 % 4 + 1 = node 1.
    for (int e = 1; e <= 4; ++e) m.Elems.Rec[e] = {static_cast<std::int16_t>(e), static_cast<std::int16_t>(e % 4 + 1), 1, 30};
    // One odd angle among the 30s, so the members have no common angle to prefill.
    m.Elems.Rec[4].Angle = 45;
    m.Patterns.Current = 3;
    for (int n = 1; n <= 4; ++n) m.PLoadWork.Loads.PointLoad[n] = {1, 2, 3};
    // The working copy and the current pattern start out equal, as the load test expects both to
    // hold 1, 2, 3 where no edit reaches.
    m.Patterns.Rec[3].Loads = m.PLoadWork.Loads;
  }
  // The display group shows nodes 2 and 3 and the members between them.
  void GroupOn() {
    ViewState& v = doc_.Session.Settings.View;
    v.GroupDspOn = 1;
    // Member 2 joins nodes 2 and 3, so it is the one member flagged with them.
    v.GroupNodeIn[2] = v.GroupNodeIn[3] = 1;
    v.GroupElemIn[2] = 1;
  }
  void Refill() { RefillInputGrids(doc_.Model, doc_.Session.Settings, doc_.View.Grids, doc_.View.MatRowCaptions, RefillView{}); }

  FrameDoc doc_;
};

TEST_F(BulkEditTest, NodeDialogGetsTheCommonCoordinatesAndTheAnswerReachesTheNodesShown) {
  Refill();
  const auto texts = NodeBulkTexts(doc_.View.Grids.GridSetten);
  EXPECT_EQ(texts[0], "");  // X differs
  // Without this check the next comparison would also pass if both texts were empty.
  EXPECT_NE(texts[1], "");
  EXPECT_EQ(texts[1], doc_.View.Grids.GridSetten.TextMatrix(1, node_col::kY));

  const ModelTables before = doc_.Model.Model;
  // The no-change entry with three blank boxes is no edit: the call answers false and the whole
  // model must compare equal.
  EXPECT_FALSE(ApplyNodeBulk(doc_.Model.Model, doc_.View.Grids.GridSetten, kNoChange, {"", "", ""}));
  EXPECT_EQ(doc_.Model.Model, before);

  GroupOn();
  Refill();
  // Blank X and Y keep each node's own value here; only the support kind and Z are written.
  EXPECT_TRUE(ApplyNodeBulk(doc_.Model.Model, doc_.View.Grids.GridSetten, "ピン支持", {"", "", "-7.5"}));
  for (int n = 1; n <= 4; ++n) {
    const bool shown = n == 2 || n == 3;
    EXPECT_EQ(doc_.Model.Model.Nodes.Rec[n].SupportKind, shown ? "ピン支持" : "自由") << n;
    EXPECT_EQ(doc_.Model.Model.Nodes.Rec[n].Z, shown ? -7.5 : 3000) << n;
    EXPECT_EQ(doc_.Model.Model.Nodes.Rec[n].X, 1000.0 * n) << n;
  }
}

TEST_F(BulkEditTest, MemberRangeOrAllRowsAndTheMixedAngle) {
  Refill();
  EXPECT_EQ(ElemBulkAngleText(doc_.View.Grids.GridZenk), "");  // 30 and 45
  // Equal first and last rows mean no range was dragged, so the edit covers all the rows shown;
  // different rows mean the range.
  EXPECT_EQ(ElemBulkNote(3, 3), "注）表示されている全てのデータを修正");
  EXPECT_EQ(ElemBulkNote(2, 3), "注）選択範囲のデータを修正");

  const ModelTables before = doc_.Model.Model;
  EXPECT_FALSE(ApplyElemBulk(doc_.Model.Model, doc_.View.Grids.GridZenk, 1, 1, "", ""));
  EXPECT_EQ(doc_.Model.Model, before);

  // A drag from row 3 up to row 2: members 2 and 3 only.
  EXPECT_TRUE(ApplyElemBulk(doc_.Model.Model, doc_.View.Grids.GridZenk, 3, 2, "250", ""));
  // Indexed by member number, so entry 0 is only padding.
  const int expected[] = {0, 1, 250, 250, 1};
  for (int e = 1; e <= 4; ++e) EXPECT_EQ(doc_.Model.Model.Elems.Rec[e].Material, expected[e]) << e;

  // One row: every member shown; the angle alone.
  EXPECT_TRUE(ApplyElemBulk(doc_.Model.Model, doc_.View.Grids.GridZenk, 1, 1, "", "12.5"));
  for (int e = 1; e <= 4; ++e) EXPECT_EQ(doc_.Model.Model.Elems.Rec[e].Angle, 12.5) << e;
  // The blank material box left the 250 of the range edit alone.
  EXPECT_EQ(doc_.Model.Model.Elems.Rec[2].Material, 250);
}

TEST_F(BulkEditTest, LoadsGoIntoTheWorkingCopyAndTheCurrentPatternAlike) {
  GroupOn();
  Refill();
  const auto prefill = LoadBulkTexts(doc_.View.Grids.GridLoadF, BulkLoad::Point, 1);
  EXPECT_EQ(prefill[2], doc_.View.Grids.GridLoadF.TextMatrix(1, node_load_col::kFirstValue + 2));
  // A blank load box writes 0, unlike a blank coordinate box: 1, 2, 3 becomes 5, 0, -1000 on the
  // nodes shown.
  ApplyLoadBulk(doc_.Model.Model, doc_.View.Grids.GridLoadF, BulkLoad::Point, {"5", "", "-1e3"});
  for (int n = 1; n <= 4; ++n) {
    const bool shown = n == 2 || n == 3;
    const std::array<double, 3> want = shown ? std::array<double, 3>{5, 0, -1000} : std::array<double, 3>{1, 2, 3};
    EXPECT_EQ(doc_.Model.Model.PLoadWork.Loads.PointLoad[n], want) << n;
    EXPECT_EQ(doc_.Model.Model.Patterns.Rec[3].Loads.PointLoad[n], want) << n;
  }
  // Pattern 3 is current, so pattern 1 must stay without loads.
  EXPECT_EQ(doc_.Model.Model.Patterns.Rec[1].Loads.PointLoad[2], (std::array<double, 3>{0, 0, 0}));

  ApplyLoadBulk(doc_.Model.Model, doc_.View.Grids.GridLoadD, BulkLoad::Distributed, {"", "-2", ""});
  EXPECT_EQ(doc_.Model.Model.PLoadWork.Loads.DistLoad[2], (std::array<double, 3>{0, -2, 0}));
  EXPECT_EQ(doc_.Model.Model.Patterns.Rec[3].Loads.DistLoad[2], (std::array<double, 3>{0, -2, 0}));
  EXPECT_EQ(doc_.Model.Model.PLoadWork.Loads.DistLoad[1], (std::array<double, 3>{0, 0, 0}));
}

TEST_F(BulkEditTest, MassAndFlag) {
  Refill();
  // The flag needs its own no-change entry because an empty flag is a real value, which the second
  // call below uses to clear it. An empty mass likewise writes 0.
  ApplyMassFlagBulk(doc_.Model.Model, doc_.View.Grids.GridMassFlag, "7", kNoChange);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(doc_.Model.Model.Nodes.Rec[n].Mass, 7);
    EXPECT_EQ(doc_.Model.Model.Nodes.Rec[n].Flag, "A");
  }
  ApplyMassFlagBulk(doc_.Model.Model, doc_.View.Grids.GridMassFlag, "", "");
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(doc_.Model.Model.Nodes.Rec[n].Mass, 0);
    EXPECT_EQ(doc_.Model.Model.Nodes.Rec[n].Flag, "");
  }
}

}  // namespace
}  // namespace frame
