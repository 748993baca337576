// The refill of the input grids and the reset of the model and the grids,
// on the document alone.

#include "frame/input/grid_refill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format/number_format.h"
#include "frame/input/grid_layouts.h"
#include "frame/input/input_reset.h"

namespace frame {
namespace {

using platform::FlexGridModel;

// Reads one column from the first row below the fixed heading rows to the last row, so a grid with
// headings only gives an empty list. A step of 2 takes rows 1, 3, 5 and so on, one per two-line
// trapezoidal load. The step must be positive, or the loop does not end.
std::vector<std::string> Column(const FlexGridModel& grid, int col, int step = 1) {
  std::vector<std::string> cells;
  for (int r = grid.FixedRows(); r < grid.Rows(); r += step) cells.push_back(grid.TextMatrix(r, col));
  return cells;
}

// GoogleTest builds a new fixture for each test, so nothing a test writes into the document or the
// view reaches the next one. Within a test both carry over from one refill to the next.
class GridRefillTest : public ::testing::Test {
 protected:
  GridRefillTest() {
    // The entries serve area, second moment, section modulus and length, in this order. A scale of
    // 1 shows the values as they are held, and the label is appended to the row caption, so "断面積"
    // becomes "断面積(mm2)".
    doc_.Session.Settings.SectionUnitScale = {1, 1, 1, 1};
    doc_.Session.Settings.SectionUnitLabels = {"(mm2)", "(mm4)", "(mm3)", "(mm)"};
    const char* base[] = {"材料No", "断面形状", "サイズ", "断面積", "IyB",  "IzB",
                          "IxB'",   "ie",       "ZyB",    "ZzB",    "ZxB'", "トラス部材"};
    // Only the first text of each caption is filled, the wording before the unit. The loop goes by
    // the size of the caption table, so base must hold at least that many texts.
    for (std::size_t r = 0; r < doc_.View.MatRowCaptions.size(); ++r) doc_.View.MatRowCaptions[r][0] = base[r];
  }

  // Four nodes; springs at 2 and 3, a column base at 4, a forced
  // displacement at 3; joints between 1-2 and 3-4; members 1-2, 2-3, 3-4; two
  // trapezoidal loads 1-3 and 2-4.
  void SmallModel() {
    ModelTables& m = doc_.Model.Model;
    m.Nodes.Count = 4;
    // Slots are numbered from 1 like the nodes. The values are multiples of the node number, so a
    // cell taken from the wrong node shows: node 3 has X 3000, Z 1500 and mass 30.
    for (int n = 1; n <= 4; ++n) m.Nodes.Rec[n] = {1000.0 * n, 0, 500.0 * n, "自由", 10.0 * n, ""};
    m.Springs.Count = 2;
    // EntryNode is indexed by entry, but K by node number. Entry 2 names node 3, so the second
    // spring row shows K[3] and not K[2].
    m.Springs.EntryNode[1] = 2;
    m.Springs.EntryNode[2] = 3;
    m.Springs.K[3] = {1, 2, 3};
    m.RotSprings.Count = 1;
    m.RotSprings.EntryNode[1] = 4;
    m.Kyousei.Count = 1;
    m.Kyousei.EntryNode[1] = 3;
    m.Kyousei.Values[3] = {"", "0", ".5", "-1E-03", "", ""};
    m.Joints.Count = 2;
    m.Joints.Rec[1].Node1 = 1;
    m.Joints.Rec[1].Node2 = 2;
    m.Joints.Rec[2].Node1 = 3;
    m.Joints.Rec[2].Node2 = 4;
    // Joint 1 is given no reference frame and shows the default one, "全体座標".
    m.Joints.Rec[2].ReferenceFrame = "部材座標:2";
    m.Elems.Count = 3;
    for (int e = 1; e <= 3; ++e) {
      // Member e runs from node e to node e + 1 with material 10 + e, so member 2 has material 12.
      // Member and material numbers do not overlap, which lets a test tell the two apart.
      m.Elems.Rec[e] = {static_cast<std::int16_t>(e), static_cast<std::int16_t>(e + 1),
                        static_cast<std::int16_t>(10 + e), 22.5 * e};
    }
    // The loads go into the working copy only, not into a pattern record, because the load grids
    // show that copy. Point loads and moments are indexed by node, distributed loads by member and
    // trapezoidal loads by their own number.
    PatternLoads& loads = m.PLoadWork.Loads;
    loads.PointLoad[2] = {1, -2, 3};
    loads.MomentLoad[4] = {0, 0, 7};
    loads.DistLoad[3] = {0, 0, -1.25};
    loads.TrapCount = 2;
    loads.TrapNodes[1] = {1, 3};
    loads.TrapValues[1] = {1, 2, 3, 4, 5, 6};
    loads.TrapNodes[2] = {2, 4};
    loads.TrapValues[2] = {-1, 0, 0, 0, 0, -9};
  }

  // The grids are filled in place, and the returned texts are the ones shown beside them. A change
  // to doc_ or view_ reaches the grids only with another call.
  RefillTexts Refill() { return RefillInputGrids(doc_.Model, doc_.Session.Settings, doc_.View.Grids, doc_.View.MatRowCaptions, view_); }
  FrameGrids& Grids() { return doc_.View.Grids; }

  FrameDoc doc_;
  RefillView view_;
};

// The model is emptied before its grids, since the grid functions work from the tables they are
// given. The material grid is checked apart from the row grids because it keeps a column for each
// material, used or not.
TEST_F(GridRefillTest, AnEmptyModelLeavesHeaderRowsAndTwoHundredMaterialColumns) {
  ResetInputModel(doc_.Model, doc_.Session, false);
  ResetInputGrids(doc_.Model, doc_.Session.Settings, doc_.View.Grids, doc_.View.MatRowCaptions);
  const RefillTexts texts = Refill();
  for (FlexGridModel* grid : RowGrids(Grids())) {
    EXPECT_EQ(grid->Rows(), 1) << grid->Name();
    // The joint grid begins with two node numbers, so its first heading is "No1".
    EXPECT_EQ(grid->TextMatrix(0, 0), grid->Name() == "GridSetugou" ? "No1" : "No") << grid->Name();
  }
  EXPECT_EQ(texts.NodeCount, "0");
  EXPECT_EQ(texts.ElemCount, "0");
  const FlexGridModel& materials = Grids().GridZairyo;
  ASSERT_EQ(materials.Cols(), kMaxMaterials + 1);
  for (int c = 1; c <= kMaxMaterials; ++c) {
    EXPECT_EQ(materials.TextMatrix(mat_row::kNumber, c), std::to_string(c));
    for (int r = mat_row::kSection; r <= mat_row::kTruss; ++r) EXPECT_EQ(materials.TextMatrix(r, c), "") << r << c;
  }
}

TEST_F(GridRefillTest, EveryGridListsItsEntriesWithTheirKeys) {
  SmallModel();
  Refill();
  const FrameGrids& g = Grids();
  EXPECT_EQ(Column(g.GridSetten, node_col::kKey), (std::vector<std::string>{"1", "2", "3", "4"}));
  // A number that is not negative shows a blank in the place of its sign.
  EXPECT_EQ(Column(g.GridSetten, node_col::kX), (std::vector<std::string>{" 1000", " 2000", " 3000", " 4000"}));
  EXPECT_EQ(Column(g.GridSpring, spring_col::kNode), (std::vector<std::string>{"2", "3"}));
  // The key is the entry number and not the node: the springs at nodes 2 and 3 have the keys 1 and
  // 2.
  EXPECT_EQ(Column(g.GridSpring, spring_col::kKey), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(g.GridSpring.TextMatrix(2, 3), " 3");
  EXPECT_EQ(Column(g.GridRotSpring, spring_col::kNode), (std::vector<std::string>{"4"}));
  EXPECT_EQ(Column(g.GridKyousei, kyousei_col::kKey), (std::vector<std::string>{"1"}));
  EXPECT_EQ(Column(g.GridSetugou, joint_col::kReference), (std::vector<std::string>{"全体座標", "部材座標:2"}));
  EXPECT_EQ(Column(g.GridSetugou, joint_col::kKey), (std::vector<std::string>{"1", "2"}));
  // Angles and material numbers come without the leading blank that the coordinates and loads
  // have.
  EXPECT_EQ(Column(g.GridZenk, elem_col::kAngle), (std::vector<std::string>{"22.5", "45", "67.5"}));
  EXPECT_EQ(Column(g.GridZenk, elem_col::kMaterial), (std::vector<std::string>{"11", "12", "13"}));
  // Without a filter, the row below the single heading row equals the node number, so row 2,
  // column 2 is the Y load of node 2.
  EXPECT_EQ(g.GridLoadF.TextMatrix(2, 2), "-2");
  EXPECT_EQ(g.GridLoadM.TextMatrix(4, 3), " 7");
  EXPECT_EQ(Column(g.GridLoadD, dist_load_col::kFirstValue + 2), (std::vector<std::string>{" 0", " 0", "-1.25"}));
  EXPECT_EQ(Column(g.GridMassFlag, mass_col::kMass), (std::vector<std::string>{" 10", " 20", " 30", " 40"}));
  // The flag column shows a blank before the (empty) flag.
  EXPECT_EQ(Column(g.GridMassFlag, mass_col::kFlag), (std::vector<std::string>{" ", " ", " ", " "}));
}

TEST_F(GridRefillTest, TrapezoidalLoadsTakeTwoLinesEach) {
  SmallModel();
  Refill();
  const FlexGridModel& grid = Grids().GridLoadTD;
  ASSERT_EQ(grid.Rows(), 5);
  // The load number stands on the start line only. Load 1 with the values 1 to 6 puts 1, 2, 3 on
  // the line of its start node 1 and 4, 5, 6 on the line of its end node 3.
  const std::vector<std::vector<std::string>> expected = {{"1", "始点=1", " 1", " 2", " 3"},
                                                          {"", "終点=3", " 4", " 5", " 6"},
                                                          {"2", "始点=2", "-1", " 0", " 0"},
                                                          {"", "終点=4", " 0", " 0", "-9"}};
  for (int r = 1; r <= 4; ++r) {
    for (int c = 0; c < 5; ++c) {
      EXPECT_EQ(grid.TextMatrix(r, c), expected[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)])
          << r << "," << c;
    }
  }
}

// An empty forced displacement is not prescribed and shows nothing; any
// other text shows its number.
TEST_F(GridRefillTest, ForcedDisplacementsShowTheirStoredTexts) {
  SmallModel();
  Refill();
  // The stored ".5" gains its leading zero and "-1E-03" is written out as -0.001, while a stored
  // zero stays distinct from an empty text.
  const std::vector<std::string> cells = {"", " 0", " 0.5", "-0.001", "", ""};
  for (int j = 0; j < 6; ++j) {
    EXPECT_EQ(Grids().GridKyousei.TextMatrix(1, kyousei_col::kFirstValue + j), cells[static_cast<std::size_t>(j)]) << j;
  }
  EXPECT_EQ(KyouseiCellText("1e999"), "1e999");  // no number a double holds: shown as stored
}

// The grids show short forms of the values, a tiny one as 0; the model
// keeps every value as it was.
TEST_F(GridRefillTest, ShowingAValueNeverChangesIt) {
  SmallModel();
  ModelTables& m = doc_.Model.Model;
  // 5e-9 is too small for the short form, and a third has no finite decimal form, so writing a
  // shown text back into the model would alter either of them.
  const double tiny = 5e-9, third = 1.0 / 3;
  m.Nodes.Rec[1] = {tiny, third, -tiny, "自由", tiny, ""};
  m.Springs.K[2] = {tiny, third, 0};
  m.RotSprings.K[4] = {third, tiny, 0};
  m.Kyousei.Values[3][0] = "5E-09";
  m.PLoadWork.Loads.PointLoad[1] = {tiny, 0, 0};
  m.PLoadWork.Loads.MomentLoad[1] = {0, tiny, 0};
  m.PLoadWork.Loads.DistLoad[1] = {0, 0, tiny};
  m.PLoadWork.Loads.TrapValues[1][5] = tiny;
  // The copy is taken after the edits and compared as a whole, so a change to any table fails, not
  // only to the values set above.
  const ModelTables before = m;
  Refill();
  EXPECT_TRUE(m == before);
  const FrameGrids& g = Grids();
  const std::string shownTiny = format::FormatAutoTrim(tiny);
  EXPECT_EQ(shownTiny, " 0");
  EXPECT_EQ(g.GridSetten.TextMatrix(1, node_col::kX), shownTiny);
  EXPECT_EQ(g.GridSetten.TextMatrix(1, node_col::kZ), shownTiny);
  EXPECT_EQ(g.GridSpring.TextMatrix(1, 1), shownTiny);
  EXPECT_EQ(g.GridKyousei.TextMatrix(1, 1), shownTiny);
  EXPECT_EQ(g.GridLoadF.TextMatrix(1, 1), shownTiny);
  EXPECT_EQ(g.GridLoadD.TextMatrix(1, 5), shownTiny);
  // Row 2 is the end line of load 1 and column 4 its last value, TrapValues[1][5].
  EXPECT_EQ(g.GridLoadTD.TextMatrix(2, 4), shownTiny);
  EXPECT_EQ(g.GridMassFlag.TextMatrix(1, mass_col::kMass), shownTiny);
}

// The display group leaves out nodes and members outside it, and the
// entries that name such nodes; the multi-selection leaves out nodes and
// members only.
TEST_F(GridRefillTest, TheDisplayGroupAndTheSelectionFilterTheRows) {
  // Each list holds the keys expected in a grid. The nodes list also serves the point-load and
  // moment grids, and elems the distributed-load grid.
  struct Case {
    const char* what;
    bool group, selection;
    std::vector<std::string> nodes, springs, joints, elems, traps, masses;
  };
  // With the group on, spring 1 goes because it is at node 2, and trapezoidal load 2 because it
  // starts there; both joints stay, though joint 1 also touches node 2. With both filters a row
  // must pass each of them: nodes 1, 3, 4 share nothing with node 2, nor member 3 with member 1,
  // so those lists are empty.
  const Case cases[] = {
      {"no filter",
       false,
       false,
       {"1", "2", "3", "4"},
       {"1", "2"},
       {"1", "2"},
       {"1", "2", "3"},
       {"1", "2"},
       {"1", "2", "3", "4"}},
      {"group of nodes 1, 3, 4 and member 3",
       true,
       false,
       {"1", "3", "4"},
       {"2"},
       {"1", "2"},
       {"3"},
       {"1"},
       {"1", "3", "4"}},
      {"selection of node 2 and member 1", false, true, {"2"}, {"1", "2"}, {"1", "2"}, {"1"}, {"1", "2"}, {"2"}},
      {"both", true, true, {}, {"2"}, {"1", "2"}, {}, {"1"}, {}},
  };
  SmallModel();
  ViewState& view = doc_.Session.Settings.View;
  // The group is filled once for all cases. GroupDspOn decides whether it counts, so the first
  // case also shows that the flags are ignored while it is 0.
  for (int n : {1, 3, 4}) view.GroupNodeIn[static_cast<std::size_t>(n)] = 1;
  view.GroupElemIn[3] = 1;
  // The flags are indexed by node and member numbers from 1, hence one element more than the
  // maximum.
  std::vector<std::int16_t> nodeSel(kMaxNodes + 1), elemSel(kMaxElems + 1);
  nodeSel[2] = 1;
  elemSel[1] = 1;
  view_.NodeSelFlag = nodeSel;
  view_.ElemSelFlag = elemSel;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view.GroupDspOn = c.group ? 1 : 0;
    view_.SelGridFilter = c.selection;
    const RefillTexts texts = Refill();
    const FrameGrids& g = Grids();
    EXPECT_EQ(Column(g.GridSetten, node_col::kKey), c.nodes);
    EXPECT_EQ(Column(g.GridLoadF, node_load_col::kKey), c.nodes);
    EXPECT_EQ(Column(g.GridLoadM, node_load_col::kKey), c.nodes);
    EXPECT_EQ(Column(g.GridMassFlag, mass_col::kKey), c.masses);
    EXPECT_EQ(Column(g.GridSpring, spring_col::kKey), c.springs);
    EXPECT_EQ(Column(g.GridSetugou, joint_col::kKey), c.joints);
    EXPECT_EQ(Column(g.GridZenk, elem_col::kKey), c.elems);
    EXPECT_EQ(Column(g.GridLoadD, dist_load_col::kKey), c.elems);
    // A load takes two lines, so every second row is read to get one key per load.
    EXPECT_EQ(Column(g.GridLoadTD, trap_col::kKey, 2), c.traps);
    // The counts are the model's, whatever the grids list.
    EXPECT_EQ(texts.NodeCount, "4");
    EXPECT_EQ(texts.ElemCount, "3");
  }
}

TEST_F(GridRefillTest, AttentionFlagsAndTheCentreOfGravityRow) {
  struct Case {
    const char* what;
    std::int16_t showFlags, cgValid, cgShown;
    std::string label;
    int rows;
  };
  // Four nodes and the heading make five rows; the sixth comes only when the centre is both valid
  // and shown. The flag goes in front of the node number, "B" and 2 giving "B2", only while
  // ChkFlag is set.
  const Case cases[] = {
      {"plain", 0, 0, 0, "2", 5},
      {"flags shown", 1, 0, 0, "B2", 5},
      {"centre of gravity shown", 0, 1, 1, "2", 6},
      {"centre of gravity valid, not shown", 0, 1, 0, "2", 5},
      {"centre of gravity shown but not valid", 0, 0, 1, "2", 5},
  };
  SmallModel();
  doc_.Model.Model.Nodes.Rec[2].Flag = "B";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc_.Session.Settings.ImgSet.ChkFlag = c.showFlags;
    doc_.Model.Juusin = {c.cgValid, c.cgShown, 1.5, -2, 3000};
    Refill();
    const FlexGridModel& grid = Grids().GridSetten;
    ASSERT_EQ(grid.Rows(), c.rows);
    EXPECT_EQ(grid.TextMatrix(2, node_col::kLabel), c.label);
    // The key stays the bare number even when the label carries a flag, so the row can still be
    // traced to its node.
    EXPECT_EQ(grid.TextMatrix(2, node_col::kKey), "2");
    // The mass grid shows the flag whatever ChkFlag says.
    EXPECT_EQ(Grids().GridMassFlag.TextMatrix(2, mass_col::kFlag), " B");
    EXPECT_EQ(Grids().GridLoadF.Rows(), 5);
    // The row follows the four nodes as row 5, and its last cell is empty because it stands for no
    // node.
    if (c.rows == 6) {
      const std::vector<std::string> cg = {"CG", " 1.5", "-2", " 3000", "<重心座標", ""};
      for (int col = 0; col < 6; ++col) EXPECT_EQ(grid.TextMatrix(5, col), cg[static_cast<std::size_t>(col)]) << col;
    }
  }
}

TEST_F(GridRefillTest, TheDistributedLoadGridShowsMembersOrMaterialsAndKeepsTheMemberKey) {
  SmallModel();
  // Only the label differs between the two runs: the row of member 2 reads 2 or 12, but its key
  // stays 2.
  for (const bool byMaterial : {false, true}) {
    view_.DistLoadByMaterial = byMaterial;
    Refill();
    const FlexGridModel& grid = Grids().GridLoadD;
    const std::vector<std::string> labels =
        byMaterial ? std::vector<std::string>{"11", "12", "13"} : std::vector<std::string>{"1", "2", "3"};
    EXPECT_EQ(Column(grid, dist_load_col::kLabel), labels);
    EXPECT_EQ(Column(grid, dist_load_col::kKey), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Column(grid, dist_load_col::kStart), (std::vector<std::string>{"1", "2", "3"}));
  }
}

// Section properties held in mm shown in the section unit, with its texts
// in the row captions; a material without an area shows none of them.
TEST_F(GridRefillTest, TheMaterialGridShowsSectionsInTheSectionUnit) {
  FrameSettings& s = doc_.Session.Settings;
  // The stored values are multiplied by these factors: IyB 72100000 / 10000 = 7210, ZyB 481000 /
  // 1000 = 481, and Ie 39.6 / 10 = 3.96.
  s.SectionUnitScale = {1.0 / 100, 1.0 / 10000, 1.0 / 1000, 1.0 / 10};
  s.SectionUnitLabels = {"(cm2)", "(cm4)", "(cm3)", "(cm)"};
  s.ZaiSele.MatSigDigits = 4;
  s.ZaiSele.MatExpForm = 0;
  MatTable& mats = doc_.Model.Model.Materials;
  MaterialRecord& h = mats.Rec[1];
  h.SectionName = "H形鋼";
  h.Size = "H-300x150";
  h.A = 4678;
  h.Ay = 1500;
  h.Az = 2000;
  h.IyB = 72100000;
  h.IzB = 5080000;
  h.IxB = 98700;
  h.Ie = 39.6;
  h.ZyB = 481000;
  h.ZzB = 67700;
  h.ZxB = 10970;
  h.TrussKind = 2;
  mats.Rec[2].IyB = 100;  // no area
  mats.Rec[2].TrussKind = 1;
  mats.Rec[2].SectionName = "未定";

  // This adds the shear areas to the area cell: 4678, 1500 and 2000 mm2 become 46.78, 15 and 20.
  view_.ShearAreaShown = true;
  Refill();
  const FlexGridModel& grid = Grids().GridZairyo;
  // The first entry only fills the place of the number row, which the loop skips.
  const std::vector<std::string> column1 = {"",      "H形鋼", "H-300x150", " 46.78(Ay=15:Az=20)",
                                            " 7210", " 508",  " 9.87",     " 3.96",
                                            " 481",  " 67.7", " 10.97",    "ブレース材(圧縮無効)"};
  for (int r = mat_row::kSection; r <= mat_row::kTruss; ++r) {
    EXPECT_EQ(grid.TextMatrix(r, 1), column1[static_cast<std::size_t>(r)]) << r;
  }
  EXPECT_EQ(grid.TextMatrix(mat_row::kSection, 2), "未定");
  for (int r = mat_row::kArea; r <= mat_row::kTruss; ++r) EXPECT_EQ(grid.TextMatrix(r, 2), "") << r;
  const std::vector<std::string> captions = {"材料No",   "断面形状", "サイズ",    "断面積(cm2)",
                                             "IyB(cm4)", "IzB(cm4)", "IxB'(cm4)", "ie(cm)",
                                             "ZyB(cm3)", "ZzB(cm3)", "ZxB'(cm3)", "トラス部材"};
  for (int r = 0; r < 12; ++r) EXPECT_EQ(grid.TextMatrix(r, 0), captions[static_cast<std::size_t>(r)]) << r;
}

TEST_F(GridRefillTest, TextsBesideTheGrids) {
  SmallModel();
  // Unlike the grid cells, these texts have no leading blank before a positive number.
  doc_.Model.Ryoiki.Kijun = {0, -1500, 0.5};
  doc_.Model.Ryoiki.Len = {12000, 6000, 3500};
  doc_.Model.Ryoiki.SnapPit = 250;
  doc_.Model.Model.Patterns.Current = 3;
  doc_.Model.Model.Patterns.Rec[3].Name = "地震時";
  const RefillTexts texts = Refill();
  EXPECT_EQ(texts.RegionBase, (std::array<std::string, 3>{"0", "-1500", "0.5"}));
  EXPECT_EQ(texts.RegionSize, (std::array<std::string, 3>{"12000", "6000", "3500"}));
  EXPECT_EQ(texts.SnapPitch, "250");
  EXPECT_EQ(texts.PatternName, "地震時");
}

// ---- the reset -----------------------------------------------------------------------

TEST_F(GridRefillTest, TheResetEmptiesEveryTableAndEverySlot) {
  SmallModel();
  ModelTables& m = doc_.Model.Model;
  // The values set from here on differ from what the reset leaves, so a table it passed over would
  // fail below.
  m.RotSprings.K[4] = {7, 8, 9};
  m.Joints.Rec[2].X = 100;
  m.Materials.Rec[5].Ie = 12;
  m.MassInNewton = 1;
  m.Patterns.Rec[4].GZ = 0;
  m.Patterns.Rec[4].Name = "風";
  for (int p = 1; p <= kMaxLoadPatterns; ++p) m.Patterns.Rec[p].Solved = 1;
  doc_.Model.Juusin.Valid = 1;
  doc_.Session.Settings.View.GroupNodeIn[2] = 1;
  doc_.Session.Settings.View.GroupElemIn[3] = 1;
  doc_.Session.DataChanged = true;

  ResetInputModel(doc_.Model, doc_.Session, false);
  EXPECT_EQ(m.Nodes.Count, 0);
  // SmallModel left 2 + 1 + 1 + 2 + 3 = 9 entries in these tables.
  EXPECT_EQ(m.Springs.Count + m.RotSprings.Count + m.Kyousei.Count + m.Joints.Count + m.Elems.Count, 0);
  EXPECT_EQ(m.PLoadWork.Loads.TrapCount, 0);
  // Slots behind the counts hold nothing of the old model.
  EXPECT_EQ(m.Nodes.Rec[2], NodeRecord{});
  EXPECT_EQ(m.RotSprings.K[4], (std::array<double, 3>{}));
  EXPECT_EQ(m.Joints.Rec[2], JointRecord{});
  EXPECT_EQ(m.Joints.Rec[2].ReferenceFrame, kGlobalFrame);
  EXPECT_EQ(m.Materials.Rec[5].Ie, 0);
  EXPECT_EQ(m.PLoadWork.Loads.PointLoad[2], (std::array<double, 3>{}));
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    const LoadPatternRecord& r = m.Patterns.Rec[p];
    EXPECT_EQ(r.Solved, 0) << p;
    // Gravity goes back to one unit downwards, also in pattern 4, whose GZ was set to 0 above.
    EXPECT_EQ((std::array<double, 3>{r.GX, r.GY, r.GZ}), (std::array<double, 3>{0, 0, -1})) << p;
    EXPECT_EQ(r.Name, "") << p;
  }
  EXPECT_EQ(m.Patterns.Current, 1);
  EXPECT_EQ(m.MassInNewton, 0);
  EXPECT_EQ(MassCaption(m), "質量(kg)");
  EXPECT_EQ(doc_.Model.Juusin.Valid, 0);
  EXPECT_EQ(doc_.Session.Settings.View.GroupNodeIn[2], 0);
  EXPECT_EQ(doc_.Session.Settings.View.GroupElemIn[3], 0);
  EXPECT_FALSE(doc_.Session.DataChanged);
  EXPECT_EQ(doc_.Model.ClcSet.SelfWeightFactors, (std::array<std::string, 3>{"0", "0", "-1"}));
}

// Every material takes the first grade of the current group, E and the
// strengths (kgf/mm2 in the grade file) in the model's units.
TEST_F(GridRefillTest, TheResetGivesEveryMaterialTheFirstGradeInTheModelsUnits) {
  struct Case {
    std::int16_t force, length;
    double e, tension;  // hand-computed, g = 9.80665
  };
  // Both values are forces per area, so the force factor is divided by the square of the length
  // factor. For kN and m this is 0.00980665 / 0.000001 = 9806.65, and 24 times that gives
  // 235359.6.
  const Case cases[] = {
      {0, 0, 21000, 24},            // kgf, mm
      {2, 0, 205939.65, 235.3596},  // N, mm
      {3, 2, 205939650, 235359.6},  // kN, m: x 0.00980665 / 0.001^2
      {1, 1, 2100, 2.4},            // t, cm: x 0.001 / 0.1^2
  };
  GradeGroup group{"鉄骨", "基準強度", {{"SS400  一般構造用", 21000, {24, 24, 24, 13.8, 13.8}, 7.85, 0.3}}, ""};
  doc_.Model.Grades.Groups = {group};
  doc_.Model.Grades.Current = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "force " << c.force << " length " << c.length);
    doc_.Model.Model.Units.Force = c.force;
    doc_.Model.Model.Units.Length = c.length;
    // Slot 200 is the last one. Its old name must go, and the loop below checks both ends of the
    // table.
    doc_.Model.Model.Materials.Rec[200].Name = "old";
    ResetInputModel(doc_.Model, doc_.Session, false);
    for (int mat : {1, 200}) {
      const MaterialRecord& r = doc_.Model.Model.Materials.Rec[mat];
      EXPECT_EQ(r.Name, "");
      EXPECT_EQ(r.Grade, "SS400  一般構造用");
      // The tolerance is relative and leaves room for rounding in the last digits of the
      // conversion.
      EXPECT_NEAR(r.E, c.e, c.e * 1e-14);
      EXPECT_NEAR(r.Strength[0], c.tension, c.tension * 1e-14);
      // The density is taken over as it is in each of the unit systems.
      EXPECT_EQ(r.Density, 7.85);
      EXPECT_EQ(r.Poisson, 0.3);
    }
  }
  // New keeping the materials leaves them as they are.
  doc_.Model.Model.Materials.Rec[7].Name = "柱";
  // An E of 1 matches no grade, so filling this material anew would break the comparison with the
  // copy.
  doc_.Model.Model.Materials.Rec[7].E = 1;
  const MatTable kept = doc_.Model.Model.Materials;
  ResetInputModel(doc_.Model, doc_.Session, true);
  EXPECT_TRUE(doc_.Model.Model.Materials == kept);
}

TEST_F(GridRefillTest, TheResetTakesTheGridsBackToTheirHeaders) {
  SmallModel();
  // With an area the refill fills the section rows of material 3, so the blank cell checked at the
  // end comes from the reset.
  doc_.Model.Model.Materials.Rec[3].A = 10;
  Refill();
  ResetInputModel(doc_.Model, doc_.Session, false);
  ResetInputGrids(doc_.Model, doc_.Session.Settings, doc_.View.Grids, doc_.View.MatRowCaptions);
  const FrameGrids& g = Grids();
  const std::vector<std::string> nodeHeader = {"No", "Ｘ座標", "Ｙ座標", "Ｚ座標", "支持の種類", ""};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(g.GridSetten.TextMatrix(0, c), nodeHeader[static_cast<std::size_t>(c)]);
  EXPECT_EQ(g.GridMassFlag.TextMatrix(0, mass_col::kMass), "質量(kg)");
  EXPECT_EQ(g.GridSetugou.TextMatrix(0, joint_col::kReference), "基準座標:要素No");
  EXPECT_EQ(g.GridLoadTD.TextMatrix(0, trap_col::kNode), "節点番号");
  for (FlexGridModel* grid : RowGrids(doc_.View.Grids)) EXPECT_EQ(grid->Rows(), 1) << grid->Name();
  EXPECT_EQ(g.GridZairyo.TextMatrix(mat_row::kArea, 0), "断面積(mm2)");
  EXPECT_EQ(g.GridZairyo.TextMatrix(mat_row::kNumber, 3), "3");
  EXPECT_EQ(g.GridZairyo.TextMatrix(mat_row::kIyB, 3), "");
}

}  // namespace
}  // namespace frame
