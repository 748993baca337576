// The take-off check stops at the first faulty member with its message,
// asks once about material 0, joins collinear members of one material and
// rotation angle into one, and totals lengths (mm) and masses (g) by
// rounded length and by material.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "frame/results/quantity_takeoff.h"
#include "tests/frame/results/result_fixture.h"

namespace frame {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgShown;

// Answers from a queue (Yes when empty) and keeps every box asked.
struct Asker {
  std::deque<MsgAnswer> answers;
  std::vector<MsgShown> shown;
  // The lambda holds a pointer to its own Asker, so an Asker has to stay where it was built: a
  // copied or moved one would still record into the first object. The box is stored before the
  // queue is looked at, so one answered by the default Yes is kept too.
  TakeOffAsk fn = [this](const MsgShown& box) {
    shown.push_back(box);
    if (answers.empty()) return MsgAnswer::Yes;
    const MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
  };
};

// Only input tables are filled here and Analyse is never called, since the check works from nodes,
// members and materials alone. The base has already set up material 1 (5000 mm2, 7.85 g/cm3).
// Material 2 at 2000 mm2 weighs 15.7 g per mm, so 1000 mm of it come to 15700 g.
struct TakeOff : test::ResultFixture {
  Asker asker;

  TakeOff() {
    // Four significant digits keep 2996 and 3004 apart but bring 2999.6 and 3000.4 both to 3000.
    doc.Session.Settings.MainPage.TxtSumYuko = 4;
    MaterialRecord& beam = doc.Model.Model.Materials.Rec[2];
    beam.Name = "梁";
    beam.A = 2000;
    beam.Density = 7.85;
  }

  // A member of its own between two new nodes, along X at height z.
  int Bar(double length, int material = 1, double z = 0) {
    // Each bar gets two new node numbers, so no two bars share a node even where their coordinates
    // coincide. Tests that need several separate bars of one material also give them different
    // heights.
    const int a = Node(0, 0, z);
    const int b = Node(length, 0, z);
    return Member(a, b, material);
  }

  void Check() { CheckTakeOffData(doc.Model, doc.Session.Settings.MainPage, doc.View, asker.fn); }

  // The rows as (material, length in mm, count).
  std::vector<std::tuple<int, double, int>> Rows() const {
    // Rows count from 1, so index 0 is skipped and an empty take-off gives an empty list. Lengths
    // can be compared exactly because they are already rounded; masses are left out and compared
    // elsewhere with a tolerance.
    std::vector<std::tuple<int, double, int>> out;
    const ShuukeiData& d = doc.View.ResultPages.Shuukei;
    for (int i = 1; i <= d.RowCount(); ++i) {
      const ShuukeiRow& r = d.Rows[static_cast<std::size_t>(i)];
      out.emplace_back(r.Material, r.Length, r.Count);
    }
    return out;
  }
};

using RowList = std::vector<std::tuple<int, double, int>>;

TEST(TakeOffCheck, FirstFaultyMemberStopsTheCheckWithItsMessage) {
  // build runs on a model that already has nodes 1 to 5 and no members, so its first member is
  // number 1 and node 6 is the first undefined one. Node 0 counts as unset, while a negative
  // number gets the same message as one beyond the table.
  struct Case {
    const char* what;
    std::function<void(TakeOff&)> build;
    const char* text;
  };
  const Case cases[] = {
      {"unset end node", [](TakeOff& t) { t.Member(1, 0); }, "構造要素(1)で未設定の項目があります."},
      {"same node twice", [](TakeOff& t) { t.Member(2, 2); }, "一つの構造要素(1)で同じ節点番号が使われています."},
      {"node beyond the table", [](TakeOff& t) { t.Member(1, 6); }, "構造要素(1)で未定義の節点番号が使われています."},
      {"negative node", [](TakeOff& t) { t.Member(-2, 1); }, "構造要素(1)で未定義の節点番号が使われています."},
      {"material beyond the table", [](TakeOff& t) { t.Member(1, 2, 201); },
       "構造要素(1)で未定義の材料番号が使われています."},
      {"negative material", [](TakeOff& t) { t.Member(1, 2, -1); }, "構造要素(1)で未定義の材料番号が使われています."},
      {"section area 0",
       [](TakeOff& t) {
         // Member 1 uses the good material 1 and passes. The fault is met at member 2, yet the
         // message names the material and not the member.
         t.Member(1, 2);
         t.doc.Model.Model.Materials.Rec[2].A = 0;
         t.Member(2, 3, 2);
       },
       "材料2の断面積が０になっています."},
      {"density 0",
       [](TakeOff& t) {
         t.Member(1, 2, 2);
         t.doc.Model.Model.Materials.Rec[2].Density = 0;
       },
       "材料2の密度が０になっています."},
      {"earlier member reported first",
       [](TakeOff& t) {
         // Member 3 has an unset end and member 2 an undefined node. A check that went through all
         // members for one kind of fault before the next could report member 3 first; this case
         // holds it to member order.
         t.Member(1, 2);
         t.Member(2, 9);
         t.Member(3, 0);
       },
       "構造要素(2)で未定義の節点番号が使われています."},
      {"fault after material 0 accepted",
       [](TakeOff& t) {
         // The answer queue is empty, so the question about material 0 gets Yes and the check goes
         // on to member 3. Two boxes are then recorded, the question and the error, which is why
         // the loop below looks at the last box and counts only error icons.
         t.Member(1, 2, 0);
         t.Member(2, 3, 0);
         t.Member(3, 3);
       },
       "一つの構造要素(3)で同じ節点番号が使われています."},
  };
  for (const Case& c : cases) {
    TakeOff t;
    t.Node(0, 0, 0);
    t.Node(1000, 0, 0);
    t.Node(2000, 0, 0);
    t.Bar(500);  // a good take-off before, so that a stale one would show
    t.Check();
    ASSERT_EQ(t.doc.View.ResultPages.Shuukei.RowCount(), 1) << c.what;
    // Dropping the members makes the next one number 1 again, as the messages expect. The nodes
    // stay: three placed here and two from the bar.
    t.doc.Model.Model.Elems.Count = 0;
    // Four rows are forced in so that the single header row found later must come from the failing
    // check clearing the grid.
    t.doc.View.Grids.GridShuukei.SetRows(4);
    t.asker.shown.clear();

    c.build(t);
    t.Check();
    ASSERT_FALSE(t.asker.shown.empty()) << c.what;
    const MsgShown& m = t.asker.shown.back();
    EXPECT_EQ(m.text, c.text) << c.what;
    EXPECT_EQ(m.title, "データチェック") << c.what;
    EXPECT_EQ(m.icon, MsgIcon::Error) << c.what;
    EXPECT_EQ(m.buttons, MsgButtons::Ok) << c.what;
    EXPECT_EQ(std::count_if(t.asker.shown.begin(), t.asker.shown.end(),
                            [](const MsgShown& s) { return s.icon == MsgIcon::Error; }),
              1)
        << c.what;
    // After a fault even the grand total in entry 0 is gone: Entries is empty, not just without
    // materials.
    EXPECT_EQ(t.doc.View.ResultPages.Shuukei.RowCount(), 0) << c.what;
    EXPECT_TRUE(t.doc.View.ResultPages.Shuukei.Entries.empty()) << c.what;
    EXPECT_EQ(t.doc.View.Grids.GridShuukei.Rows(), 1) << c.what;
  }
}

TEST(TakeOffCheck, MaterialZeroIsAskedOnceAndLeftOutOrStopsTheCheck) {
  for (const MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No}) {
    TakeOff t;
    t.Bar(1000, 0);
    t.Bar(2000);
    t.Bar(3000, 0);
    // One answer is queued for two members of material 0. A second question would be answered Yes
    // by default but would still raise the number of recorded boxes to 2.
    t.asker.answers = {answer};
    t.Check();
    ASSERT_EQ(t.asker.shown.size(), 1u);
    const MsgShown& q = t.asker.shown[0];
    EXPECT_EQ(q.text, "材料番号０が使われています。材料集計を続けますか？");
    EXPECT_EQ(q.title, "データチェック");
    EXPECT_EQ(q.icon, MsgIcon::Information);
    EXPECT_EQ(q.buttons, MsgButtons::YesNo);
    // Yes leaves out the 1000 and 3000 bars and keeps the 2000 one. No gives no rows at all,
    // although that bar has a valid material.
    if (answer == MsgAnswer::Yes) {
      EXPECT_EQ(t.Rows(), (RowList{{1, 2000, 1}}));
    } else {
      EXPECT_EQ(t.doc.View.ResultPages.Shuukei.RowCount(), 0);
    }
  }
}

TEST(TakeOffCheck, ModelWithoutMembersGivesAnEmptyTakeOffSilently) {
  TakeOff t;
  t.Node(0, 0, 0);
  t.Check();
  EXPECT_TRUE(t.asker.shown.empty());
  EXPECT_EQ(t.doc.View.ResultPages.Shuukei.RowCount(), 0);
  EXPECT_EQ(t.doc.View.Grids.GridShuukei.Rows(), 1);
}

// Node i of a line along X at the given positions (mm).
void LineNodes(TakeOff& t, std::initializer_list<double> xs) {
  // Numbers start at 1 only if the model has no nodes yet. A node added afterwards takes the next
  // number, so after four positions it is node 5.
  for (const double x : xs) t.Node(x, 0, 0);
}

TEST(TakeOffCheck, CollinearMembersOfOneMaterialAndAngleChainIntoOneMember) {
  const double deg = std::numbers::pi / 180;
  struct Case {
    const char* what;
    std::function<void(TakeOff&)> build;
    // Expected rows go by material number first and then from the longest length to the shortest.
    RowList rows;
  };
  const Case cases[] = {
      {"two in line",
       [](TakeOff& t) {
         LineNodes(t, {0, 1000, 3000});
         t.Member(1, 2);
         t.Member(2, 3);
       },
       {{1, 3000, 1}}},
      {"second entered backwards",
       [](TakeOff& t) {
         LineNodes(t, {0, 1000, 3000});
         t.Member(1, 2);
         t.Member(3, 2);
       },
       {{1, 3000, 1}}},
      {"three out of order",
       [](TakeOff& t) {
         // The first two members share no node; only the third links them. The chain must
         // therefore be found whatever the order of entry: 1000 + 2000 + 3000 = 6000.
         LineNodes(t, {0, 1000, 3000, 6000});
         t.Member(3, 4);
         t.Member(1, 2);
         t.Member(2, 3);
       },
       {{1, 6000, 1}}},
      {"three mixed directions",
       [](TakeOff& t) {
         LineNodes(t, {0, 1000, 3000, 6000});
         t.Member(2, 3);
         t.Member(4, 3);
         t.Member(2, 1);
       },
       {{1, 6000, 1}}},
      {"right angle at a node is a member of its own",
       [](TakeOff& t) {
         // Three members meet at node 2, and the upright one to node 5 is entered before the one
         // that continues the line. Taking the first neighbour at the node would miss the chain of
         // 6000.
         LineNodes(t, {0, 1000, 3000, 6000});
         t.Node(1000, 0, 1500);
         t.Member(1, 2);
         t.Member(2, 5);
         t.Member(3, 4);
         t.Member(2, 3);
       },
       {{1, 6000, 1}, {1, 1500, 1}}},
      {"other material ends the member",
       [](TakeOff& t) {
         LineNodes(t, {0, 1000, 3000});
         t.Member(1, 2, 2);
         t.Member(2, 3);
       },
       {{1, 2000, 1}, {2, 1000, 1}}},
      {"rotation angles 0 and 90",
       [](TakeOff& t) {
         LineNodes(t, {0, 1000, 3000});
         t.Member(1, 2);
         // Member writes the whole record, so the angle has to be set after the call.
         t.Member(2, 3);
         t.doc.Model.Model.Elems.Rec[2].Angle = 90;
       },
       {{1, 2000, 1}, {1, 1000, 1}}},
      {"bend of 0.05 degree joins",
       [deg](TakeOff& t) {
         // Node 3 lies 2000 mm from node 2 but about 1.7 mm off the line. With the next case,
         // about 3.5 mm off, this places the joining limit between 0.05 and 0.1 degree.
         LineNodes(t, {0, 1000});
         t.Node(1000 + 2000 * std::cos(0.05 * deg), 2000 * std::sin(0.05 * deg), 0);
         t.Member(1, 2);
         t.Member(2, 3);
       },
       {{1, 3000, 1}}},
      {"bend of 0.1 degree does not",
       [deg](TakeOff& t) {
         LineNodes(t, {0, 1000});
         t.Node(1000 + 2000 * std::cos(0.1 * deg), 2000 * std::sin(0.1 * deg), 0);
         t.Member(1, 2);
         t.Member(2, 3);
       },
       {{1, 2000, 1}, {1, 1000, 1}}},
      {"zero-length member first joins nothing",
       [](TakeOff& t) {
         // Nodes 2 and 3 are different numbers at one position, so member 1 has no direction to
         // compare with its neighbours. It keeps a row of its own with length 0.
         LineNodes(t, {0, 1000, 1000});
         t.Node(1000, 0, 1500);
         t.Member(2, 3);
         t.Member(1, 2);
         t.Member(3, 4);
       },
       {{1, 1500, 1}, {1, 1000, 1}, {1, 0, 1}}},
      {"zero-length member between two in line",
       [](TakeOff& t) {
         // The outer members are in line and meet at one point, but under different node numbers.
         // The zero-length member does not bridge them, so 1000 and 2000 stay separate.
         LineNodes(t, {0, 1000, 1000, 3000});
         t.Member(1, 2);
         t.Member(2, 3);
         t.Member(3, 4);
       },
       {{1, 2000, 1}, {1, 1000, 1}, {1, 0, 1}}},
  };
  for (const Case& c : cases) {
    TakeOff t;
    c.build(t);
    t.Check();
    // Zero length is not a fault: two nodes at one position raise no box, unlike one node number
    // used at both ends.
    EXPECT_TRUE(t.asker.shown.empty()) << c.what;
    EXPECT_EQ(t.Rows(), c.rows) << c.what;
  }
}

void ExpectEntry(const ShuukeiEntry& x, int material, double length, int count, double mass, const char* what) {
  EXPECT_EQ(x.Material, material) << what;
  EXPECT_DOUBLE_EQ(x.TotalLength, length) << what;
  EXPECT_EQ(x.Count, count) << what;
  EXPECT_NEAR(x.Mass, mass, 1e-6) << what;
}

TEST(TakeOffCheck, RoundedLengthsShareARowAndMassesFollowInGrams) {
  TakeOff t;
  t.Bar(2999.6);
  t.Bar(3000.4, 1, 500);
  t.Check();
  EXPECT_EQ(t.Rows(), (RowList{{1, 3000, 2}}));
  // The rounded length carries the mass: 5000 mm2 x 3000 mm x 7.85 g/cm3.
  EXPECT_NEAR(t.doc.View.ResultPages.Shuukei.Rows[1].Mass, 2 * 117750, 1e-6);
}

TEST(TakeOffCheck, RowsAndMaterialTotalsInMillimetresAndGramsLatticeHalved) {
  TakeOff t;
  // Node coordinates are now in cm, so a bar of 100 is 1000 mm long. Section areas are still taken
  // as mm2.
  t.doc.Model.Model.Units.Length = 1;  // cm
  MaterialRecord& lattice = t.doc.Model.Model.Materials.Rec[2];
  lattice.Name = "梁(格子)";
  // 10 kg/m equals 10 g/mm, so 3000 mm add 30000 g to the 47100 g of the section. The sum is
  // halved, not just the section part: 38550 g.
  lattice.AddedMass = 10;  // kg/m
  t.Bar(100, 2);
  t.Bar(200, 1, 10);
  t.Bar(300, 2, 20);
  t.Bar(400, 1, 30);
  t.Bar(200, 1, 40);
  t.Check();
  // The 2000 row of material 1 comes before the 3000 row of material 2, so material outranks
  // length.
  EXPECT_EQ(t.Rows(), (RowList{{1, 4000, 1}, {1, 2000, 2}, {2, 3000, 1}, {2, 1000, 1}}));
  const ShuukeiData& d = t.doc.View.ResultPages.Shuukei;
  // A row's mass covers all its pieces: two of 2000 mm at 78500 g each weigh as much as the one of
  // 4000 mm.
  const double rowMass[] = {157000, 157000, (47100 + 30000) / 2.0, (15700 + 10000) / 2.0};
  for (int i = 1; i <= 4; ++i) EXPECT_NEAR(d.Rows[static_cast<std::size_t>(i)].Mass, rowMass[i - 1], 1e-6) << i;
  // EntryCount leaves out entry 0, which holds the grand total over both materials.
  ASSERT_EQ(d.EntryCount(), 2);
  ExpectEntry(d.Entries[1], 1, 8000, 3, 314000, "material 1");
  ExpectEntry(d.Entries[2], 2, 4000, 2, (62800 + 40000) / 2.0, "lattice");
  ExpectEntry(d.Entries[0], 0, 12000, 5, 314000 + 51400, "grand total");
}

TEST(TakeOffCheck, DigitsOfOneRoundToThreeAndThreeIsKept) {
  TakeOff t;
  // At three digits 2996 and 3004 both become 3000, and so they would at one digit. The row
  // therefore cannot tell the two apart; the setting, written back as 3, does.
  t.doc.Session.Settings.MainPage.TxtSumYuko = 1;
  t.Bar(2996);
  t.Bar(3004, 1, 500);
  t.Check();
  EXPECT_EQ(t.Rows(), (RowList{{1, 3000, 2}}));
  EXPECT_EQ(t.doc.Session.Settings.MainPage.TxtSumYuko, 3);
}

}  // namespace
}  // namespace frame
