/*
 * Checks how table text from the clipboard becomes changes to a frame model. The tests build rows,
 * join them to tab-separated text and hand it to PlanClipPaste, which works out new tables without
 * touching the document and returns a refusal or a plan, with a question where row counts differ.
 * ApplyClipPaste then moves an accepted plan into the document. The tests start mostly from the
 * same small portal frame, whose members, joint, springs and loads refer to one another, so that
 * dropping a node or member has consequences. The last test pastes a whole model, writes it as a
 * data file and compares what is read back.
 */
#include "frame/input/input_paste.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/basic/number_text.h"
#include "common/basic/seq_file.h"
#include "common/clip_paste/clip_rows.h"
#include "common/textfile/text_file.h"
#include "frame/files/data_file_reader.h"
#include "frame/files/data_file_writer.h"
#include "frame/files/loaded_model.h"
#include "frame/files/record_io.h"

namespace frame {
namespace {

using Rows = std::vector<std::vector<std::string>>;
using Loads3 = std::array<double, 3>;

// A text as the copy of a table writes it: TAB between the cells, CR LF
// after every row (or not after the last, as some spreadsheets hand it).
std::string Tsv(const Rows& rows, bool lastLineEnd = true) {
  // Cells are joined as they are, without quoting, so a case that needs a quoted cell writes the
  // quotes itself. A row holding one empty cell becomes an empty line. With lastLineEnd false only
  // the end of the last row is left off, and the rows before it keep theirs.
  std::string text;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) text += (c > 0 ? "\t" : "") + rows[r][c];
    if (lastLineEnd || r + 1 < rows.size()) text += "\r\n";
  }
  return text;
}

// Takes the left side by value, so a shared heading such as kNodeHeading can start many texts
// without being changed.
Rows operator+(Rows a, const Rows& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A portal of five nodes and four members with a spring, a column base, a
// joint, loads in pattern 2 (the current one) and every pattern solved.
std::unique_ptr<FrameModel> SmallFrame() {
  // Each call builds a separate model owned by the caller, so a test may change its copy freely.
  auto doc = std::make_unique<FrameModel>();
  ModelTables& m = doc->Model;
  m.Nodes.Count = 5;
  m.Nodes.Rec[1] = {0, 0, 0, "全固定", 0, ""};
  m.Nodes.Rec[2] = {0, 0, 3000, "自由", 120, "A"};
  m.Nodes.Rec[3] = {6000, 0, 3000, "自由", 0, ""};
  // The support kind has to agree with the tables below: the spring entry needs "バネ支持" at node 4
  // and the column base "柱脚" at node 5. A pasted spring row for a node of another kind is refused.
  m.Nodes.Rec[4] = {6000, 0, 0, "バネ支持", 0, ""};
  m.Nodes.Rec[5] = {3000, 0, 3000, "柱脚", 0, ""};
  m.Elems.Count = 4;
  m.Elems.Rec[1] = {1, 2, 1, 0};
  // Members 2 and 3 are the two halves of the beam, which meet at node 5. Dropping node 5 would
  // therefore leave both without an end.
  m.Elems.Rec[2] = {2, 5, 2, 0};
  m.Elems.Rec[3] = {5, 3, 2, 0};
  m.Elems.Rec[4] = {3, 4, 1, 0};
  m.Springs.Count = 1;
  m.Springs.EntryNode[1] = 4;
  m.Springs.K[4] = {100, 200, 300};
  m.RotSprings.Count = 1;
  m.RotSprings.EntryNode[1] = 5;
  m.RotSprings.K[5] = {1, 2, 3};
  m.Joints.Count = 1;
  // The joint is between nodes 5 and 3, and its coordinates are those of node 5. The joint table
  // on the clipboard has no coordinate columns, so a paste has to leave them as they are.
  m.Joints.Rec[1] = {5, 3, 3000, 0, 3000, "全拘束", "全回転", "全体座標"};
  m.Materials.Rec[1].Name = "柱";
  m.Materials.Rec[2].Name = "梁";
  m.Patterns.Current = 2;
  PatternLoads& loads = m.Patterns.Rec[2].Loads;
  loads.PointLoad[3] = {0, 0, -10};
  loads.DistLoad[2] = {0, 0, -1};
  loads.TrapCount = 1;
  loads.TrapNodes[1] = {2, 5};
  loads.TrapValues[1] = {0, 0, -1, 0, 0, -2};
  // A load in a pattern that is not the current one, so that a paste meant for pattern 2 can be
  // seen to leave the others alone.
  m.Patterns.Rec[5].Loads.MomentLoad[5] = {7, 8, 9};
  // The working copy must equal the record of the current pattern. The tests check that a load
  // paste changes both together.
  m.PLoadWork.Loads = loads;
  // With each pattern marked as solved, a test can see exactly which marks a paste clears.
  for (int p = 1; p <= kMaxLoadPatterns; ++p) m.Patterns.Rec[p].Solved = 1;
  return doc;
}

const Rows kNodeHeading = {{"節点No", "X座標(mm)", "Y座標(mm)", "Z座標(mm)", "支持の種類"}};
const Rows kElemHeading = {{"要素No", "始点節点", "終点節点", "材料No", "回転角(deg)"}};
// The point-load and moment tables both start with "節点No", so the first heading cell alone does
// not tell them apart.
const Rows kPointHeading = {{"節点No", "Ｘ軸方向(kN)", "Ｙ軸方向(kN)", "Ｚ軸方向(kN)"}};
const Rows kDistHeading = {
    {"分布荷重要素No", "始点節点", "終点節点", "Ｘ軸方向(kN/m)", "Ｙ軸方向(kN/m)", "Ｚ軸方向(kN/m)", "材料No"}};
const Rows kMomentHeading = {{"節点No", "Ｘ軸ねじり(kN・m)", "Ｙ軸ねじり(kN・m)", "Ｚ軸ねじり(kN・m)"}};
const Rows kSpringHeading = {{"バネ支持節点No", "Ｘ軸バネ定数(kN/m)", "Ｙ軸バネ定数(kN/m)", "Ｚ軸バネ定数(kN/m)"}};
const Rows kRotSpringHeading = {{"回転バネ支持節点No", "Ｘ軸バネ定数", "Ｙ軸バネ定数", "Ｚ軸バネ定数"}};
const Rows kKyouseiHeading = {{"節点No", "Ｄｆｘ", "Ｄｆｙ", "Ｄｆｚ", "Ａｆｘ", "Ａｆｙ", "Ａｆｚ"}};
const Rows kJointHeading = {{"接合節点No1", "接合節点No2", "位置拘束", "回転拘束", "基準座標:要素No"}};
const Rows kTrapHeading = {{"台形分布荷重設定No", "節点No", "Ｘ軸方向(kN/m)", "Ｙ軸方向(kN/m)", "Ｚ軸方向(kN/m)"}};
const Rows kMassHeading = {{"節点No", "Ｘ座標", "Ｙ座標", "Ｚ座標", "質量(kg)", "注目フラグ"}};

// The node rows of SmallFrame as the node grid shows them.
const Rows kFrameNodes = {{"1", " 0", " 0", " 0", "全固定"},
                          {"2", " 0", " 0", " 3000", "自由"},
                          {"3", " 6000", " 0", " 3000", "自由"},
                          {"4", " 6000", " 0", " 0", "バネ支持"},
                          {"5", " 3000", " 0", " 3000", "柱脚"}};

// The support-kind legend the copy appends below an empty line.
Rows SupportLegend() {
  // The empty first row ends the table, and the kinds below it stand in the support column. The
  // legend also lists "XY回転", a kind that is refused when a node row uses it.
  Rows legend{{""}};
  for (const char* kind : {"自由", "全固定", "ピン支持", "バネ支持", "XY回転"})
    legend.push_back({"", "", "", "", kind});
  return legend;
}

Rows MaterialRows(const std::function<std::string(int)>& name) {
  // Writes a row for each material, also for those without a name, as the number of rows expected
  // is fixed. The callback gets the material number from 1, which stands in the text behind a
  // blank.
  Rows rows{{"材料No", "材料名称"}};
  for (int i = 1; i <= kMaxMaterials; ++i) rows.push_back({" " + std::to_string(i), name(i)});
  return rows;
}

std::string Num(double v) { return basic::PlainNumberText(v); }

// The load-pattern text of a model, as the copy writes it.
std::string PatternCopy(const ModelTables& m, int patterns = kMaxLoadPatterns) {
  // The rows follow one another without counts, so a reader has to know the nodes and members of
  // the model to find its place. With five nodes and four members a pattern takes 2 + 6 + 5 + 6 +
  // 1 = 20 rows, plus two for each trapezoidal load.
  Rows rows;
  for (int p = 1; p <= patterns; ++p) {
    const LoadPatternRecord& r = m.Patterns.Rec[p];
    rows.push_back({"荷重パターンNo", "荷重パターン名称", "コメント１", "コメント２", "コメント３", "ＧＸ", "ＧＹ",
                    "ＧＺ", "安全率算出区分", "傾斜要素対象長さ(分布荷重)"});
    // The two flags are written as words: a nonzero SafetyClass gives "短期" and zero "長期"; a
    // nonzero InclinedBasis gives "実長" and zero "基準軸投影長".
    rows.push_back({" " + std::to_string(p), r.Name, r.Comments[0], r.Comments[1], r.Comments[2], Num(r.GX), Num(r.GY),
                    Num(r.GZ), r.SafetyClass ? "短期" : "長期", r.InclinedBasis ? "実長" : "基準軸投影長"});
    const PatternLoads& l = r.Loads;
    rows.push_back({"集中荷重節点No", "Ｘ軸方向(kN)", "Ｙ軸方向(kN)", "Ｚ軸方向(kN)"});
    // Nodes without a load get their row of zeros too, since the block must have as many rows as
    // there are nodes.
    for (int i = 1; i <= m.Nodes.Count; ++i) {
      rows.push_back({std::to_string(i), Num(l.PointLoad[i][0]), Num(l.PointLoad[i][1]), Num(l.PointLoad[i][2])});
    }
    rows.push_back(kDistHeading[0]);
    for (int e = 1; e <= m.Elems.Count; ++e) {
      const ElemRecord& el = m.Elems.Rec[e];
      rows.push_back({std::to_string(e), std::to_string(el.StartNode), std::to_string(el.EndNode),
                      Num(l.DistLoad[e][0]), Num(l.DistLoad[e][1]), Num(l.DistLoad[e][2]),
                      std::to_string(el.Material)});
    }
    rows.push_back({"モーメント荷重節点No", "Ｘ軸ねじり(kN・m)", "Ｙ軸ねじり(kN・m)", "Ｚ軸ねじり(kN・m)"});
    for (int i = 1; i <= m.Nodes.Count; ++i) {
      rows.push_back({std::to_string(i), Num(l.MomentLoad[i][0]), Num(l.MomentLoad[i][1]), Num(l.MomentLoad[i][2])});
    }
    rows.push_back(kTrapHeading[0]);
    // Only the counted loads are written, each as a start row with its number and an end row with
    // an empty first cell. A pattern without such loads leaves the heading alone.
    for (int t = 1; t <= l.TrapCount; ++t) {
      const auto& v = l.TrapValues[t];
      rows.push_back({std::to_string(t), "始点=" + std::to_string(l.TrapNodes[t][0]), Num(v[0]), Num(v[1]), Num(v[2])});
      rows.push_back({"", "終点=" + std::to_string(l.TrapNodes[t][1]), Num(v[3]), Num(v[4]), Num(v[5])});
    }
  }
  return Tsv(rows);
}

// Plans only; the document is not changed. A missing clipboard text cannot be passed this way, so
// the test that needs one calls PlanClipPaste itself.
PastePlan Plan(const FrameModel& doc, PasteTarget target, const std::string& text) {
  return PlanClipPaste(doc.Model, doc.FramePlane, target, text);
}

// The plan accepted and put in place.
void Paste(FrameModel& doc, PasteTarget target, const std::string& text) {
  PastePlan plan = Plan(doc, target, text);
  // A fatal assertion in a helper ends only the helper. The document then stays as it was, and the
  // calling test goes on to its own checks. An open question does not stop the paste here; it
  // counts as answered with yes.
  ASSERT_FALSE(plan.Refusal) << plan.Refusal->text;
  // The plan is moved into the document, so its contents must not be used after this call.
  ApplyClipPaste(doc, std::move(plan));
}

// ---- Well-formed text of every table --------------------------------------

struct TableCase {
  // A well-formed text for one table and what the paste must do with it. The common checks of the
  // question, the message and the solved marks run for each case, and check then looks at the
  // values of the table concerned.
  const char* what;
  PasteTarget target;
  std::string text;
  bool asks;              // the count question comes first
  std::int16_t unsolved;  // 0 all patterns, 2 the current one, -1 none
  const char* done;
  std::function<void(const ModelTables& before, const ModelTables& after)> check;
};

TEST(ClipPaste, TheCopyOfEveryTableIsTakenBack) {
  const TableCase cases[] = {
      {"nodes, with the support-kind legend after an empty line", PasteTarget::Nodes,
       Tsv(kNodeHeading + Rows{{"1", " 0", " 0", " 0", "ピン支持"},
                               {"2", " 0", " 0", " 3500", "自由"},
                               {"3", " 6000", " 0", " 3500", "自由"},
                               {"4", " 6000", " 0", " 0", "バネ支持"},
                               {"5", " 3000", " 0", " 3500", "柱脚"}} +
           SupportLegend()),
       false, 0, "節点・支持条件データをクリップボードから貼り付けました．",
       [](const ModelTables& b, const ModelTables& a) {
         // Five rows stand before the empty line. The legend below it adds no nodes, and as the
         // count matches the model no question is asked.
         EXPECT_EQ(a.Nodes.Count, 5);
         EXPECT_EQ(a.Nodes.Rec[1].SupportKind, "ピン支持");
         EXPECT_EQ(a.Nodes.Rec[3].Z, 3500);
         EXPECT_EQ(a.Nodes.Rec[5].X, 3000);
         EXPECT_EQ(a.Nodes.Rec[2].Mass, b.Nodes.Rec[2].Mass);  // masses and flags are not in this table
         EXPECT_EQ(a.Nodes.Rec[2].Flag, "A");
         EXPECT_EQ(a.Elems, b.Elems);
       }},
      {"members", PasteTarget::Elems,
       Tsv(kElemHeading + Rows{{"1", "1", "2", "1", "0"}, {"2", "2", "5", "2", "90"}, {"3", "5", "3", "0", "-0.5"}}),
       true, 0, "構造要素データをクリップボードから貼り付けました．",
       [](const ModelTables&, const ModelTables& a) {
         // Three rows against four members bring up the question. Member 3 has material 0, which
         // is accepted as a member without a material.
         EXPECT_EQ(a.Elems.Count, 3);
         EXPECT_EQ(a.Elems.Rec[2], (ElemRecord{2, 5, 2, 90}));
         EXPECT_EQ(a.Elems.Rec[3], (ElemRecord{5, 3, 0, -0.5}));
         EXPECT_EQ(a.Elems.Rec[4], ElemRecord{});  // the member the paste dropped
       }},
      {"point loads of the current pattern", PasteTarget::PointLoads,
       Tsv(kPointHeading + Rows{{"1", " 0", " 0", " 0"},
                                {"2", " 5", " 0", "-2.5"},
                                {"3", " 0", " 0", "-10"},
                                {"4", " 0", " 0", " 0"},
                                {"5", " 1E-03", " 0", " 0"}}),
       false, 2, "集中荷重データをクリップボードから貼り付けました．",
       [](const ModelTables& b, const ModelTables& a) {
         EXPECT_EQ(a.PLoadWork.Loads.PointLoad[2], (Loads3{5, 0, -2.5}));
         // The leading blank and the exponent of " 1E-03" are both read, giving 0.001.
         EXPECT_EQ(a.PLoadWork.Loads.PointLoad[5], (Loads3{0.001, 0, 0}));
         // The paste must reach the working copy and the record of pattern 2 alike, or the two
         // would drift apart.
         EXPECT_EQ(a.Patterns.Rec[2].Loads, a.PLoadWork.Loads);
         EXPECT_EQ(a.Patterns.Rec[1], b.Patterns.Rec[1]);
       }},
      {"distributed loads reach the members their first column names, in any order", PasteTarget::DistLoads,
       Tsv(kDistHeading + Rows{{"4", "3", "4", " 0", " 0", " 0", "1"},
                               {"3", "5", "3", " 0", " 0", "-3", "2"},
                               {"2", "2", "5", " 1", " 0", " 0", "2"},
                               {"1", "1", "2", " 0", " 0", " 0", "1"}}),
       false, 2, "分布荷重データをクリップボードから貼り付けました．",
       [](const ModelTables&, const ModelTables& a) {
         // The rows come in the order 4, 3, 2, 1, and the row named 3 reaches member 3 although it
         // is the second one. Point loads differ here: their rows must stand in node order.
         EXPECT_EQ(a.PLoadWork.Loads.DistLoad[3], (Loads3{0, 0, -3}));
         EXPECT_EQ(a.PLoadWork.Loads.DistLoad[2], (Loads3{1, 0, 0}));
         EXPECT_EQ(a.Patterns.Rec[2].Loads.DistLoad[3], (Loads3{0, 0, -3}));
       }},
      {"moments of the current pattern", PasteTarget::Moments,
       Tsv(kMomentHeading +
           Rows{{"1", " 0", " 0", " 0"}, {"2", " 0", " 0", " 0"}, {"3", " 1", " 2", " 3"}, {"4", " 0", " 0", " 0"}}),
       true, 2, "モーメント荷重データをクリップボードから貼り付けました．",
       [](const ModelTables& b, const ModelTables& a) {
         // Four rows for five nodes are enough after the question; the rows given are taken.
         EXPECT_EQ(a.PLoadWork.Loads.MomentLoad[3], (Loads3{1, 2, 3}));
         EXPECT_EQ(a.Patterns.Rec[2].Loads.MomentLoad[3], (Loads3{1, 2, 3}));
         EXPECT_EQ(a.Patterns.Rec[5], b.Patterns.Rec[5]);
       }},
      {"springs", PasteTarget::Springs, Tsv(kSpringHeading + Rows{{"4", " 1000", " 0", " 2.5"}}), false, 0,
       "バネ支持データをクリップボードから貼り付けました．",
       [](const ModelTables&, const ModelTables& a) {
         EXPECT_EQ(a.Springs.Count, 1);
         EXPECT_EQ(a.Springs.EntryNode[1], 4);
         // The constants are stored under the node number, 4, and not under the entry number, 1.
         EXPECT_EQ(a.Springs.K[4], (Loads3{1000, 0, 2.5}));
       }},
      {"column-base springs", PasteTarget::RotSprings, Tsv(kRotSpringHeading + Rows{{"5", " 10", " 20", " 30"}}),
       false, 0, "回転バネ支持データをクリップボードから貼り付けました．",
       [](const ModelTables& b, const ModelTables& a) {
         EXPECT_EQ(a.RotSprings.K[5], (Loads3{10, 20, 30}));
         EXPECT_EQ(a.Springs, b.Springs);
       }},
      {"forced displacements keep the texts the data files give back", PasteTarget::Kyousei,
       Tsv(kKyouseiHeading + Rows{{"3", " 0", "", "-5", "", " ", " .01"}}), true, 0,
       "強制変位データをクリップボードから貼り付けました．",
       [](const ModelTables&, const ModelTables& a) {
         EXPECT_EQ(a.Kyousei.Count, 1);
         EXPECT_EQ(a.Kyousei.EntryNode[1], 3);
         // The texts are brought into one form: " 0" becomes "0", a cell of blanks becomes empty,
         // and " .01" becomes "0.01". An empty text stays empty and does not turn into zero.
         EXPECT_EQ(a.Kyousei.Values[3], (std::array<std::string, 6>{"0", "", "-5", "", "", "0.01"}));
         // Node 3 was free before. Naming it in this table makes it a node with a forced
         // displacement.
         EXPECT_EQ(a.Nodes.Rec[3].SupportKind, "強制変位");
       }},
      {"joints, with the condition legend after an empty line", PasteTarget::Joints,
       Tsv(kJointHeading + Rows{{"5", "3", "XY可動", "Ｚ回転", "部材座標:3"}, {""}, {"", "", "全拘束", "全拘束", "全体座標"}}),
       false, 0, "接合条件データをクリップボードから貼り付けました．",
       [](const ModelTables&, const ModelTables& a) {
         EXPECT_EQ(a.Joints.Count, 1);
         // The conditions and the reference frame come from the text, while the coordinates 3000,
         // 0, 3000 remain those of the joint that was there.
         EXPECT_EQ(a.Joints.Rec[1], (JointRecord{5, 3, 3000, 0, 3000, "XY可動", "Ｚ回転", "部材座標:3"}));
       }},
      {"material names", PasteTarget::MaterialNames,
       Tsv(MaterialRows([](int i) { return i == 1 ? "柱 □-200" : i == 3 ? "ブレース" : ""; })), false, -1,
       "材料名称データをクリップボードから貼り付けました．",
       [](const ModelTables& b, const ModelTables& a) {
         EXPECT_EQ(a.Materials.Rec[1].Name, "柱 □-200");
         // An empty name in the text overwrites the old one, so the "梁" of material 2 is gone.
         // Names have no effect on results, and the solved marks stay.
         EXPECT_EQ(a.Materials.Rec[2].Name, "");
         EXPECT_EQ(a.Materials.Rec[3].Name, "ブレース");
         EXPECT_EQ(a.Materials.Rec[1].E, b.Materials.Rec[1].E);
       }},
      {"trapezoid sets of the current pattern", PasteTarget::Trapezoids,
       Tsv(kTrapHeading + Rows{{"1", "始点=2", " 0", " 0", "-1"},
                               {"", "終点=5", " 0", " 0", "-2"},
                               {"2", "始点=5", " 0", " 1", " 0"},
                               {"", "終点=3", " 0", " 3", " 0"}}),
       true, 2, "台形分布荷重データをクリップボードから貼り付けました．",
       [](const ModelTables&, const ModelTables& a) {
         const PatternLoads& w = a.PLoadWork.Loads;
         EXPECT_EQ(w.TrapCount, 2);
         // Rows 3 and 4 of the data form the second set: the node numbers follow "始点=" and "終点=",
         // and the three values of each row become the halves of TrapValues.
         EXPECT_EQ(w.TrapNodes[2], (std::array<std::int16_t, 2>{5, 3}));
         EXPECT_EQ(w.TrapValues[2], (std::array<double, 6>{0, 1, 0, 0, 3, 0}));
         EXPECT_EQ(a.Patterns.Rec[2].Loads, w);
       }},
      {"masses and attention flags", PasteTarget::MassFlags,
       Tsv(kMassHeading + Rows{{"1", " 0", " 0", " 0", " 0", ""},
                               {"2", " 0", " 0", " 3000", " 250.5", " B "},
                               {"3", " 6000", " 0", " 3000", " 0", ""},
                               {"4", " 6000", " 0", " 0", " 0", ""},
                               {"5", " 3000", " 0", " 3000", " 10", "C"}}),
       false, 0, "質量・注目フラグデータをクリップボードから貼り付けました．",
       [](const ModelTables& b, const ModelTables& a) {
         EXPECT_EQ(a.Nodes.Rec[2].Mass, 250.5);
         // Blanks around a flag are removed, so " B " is stored as "B".
         EXPECT_EQ(a.Nodes.Rec[2].Flag, "B");
         EXPECT_EQ(a.Nodes.Rec[5].Flag, "C");
         EXPECT_EQ(a.Nodes.Rec[2].Z, b.Nodes.Rec[2].Z);  // the coordinates are shown, not pasted
       }},
  };
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::unique_ptr<FrameModel> doc = SmallFrame();
    // Copied before planning, so the same snapshot serves to show that the plan changed nothing
    // and to compare with the tables after the paste.
    const ModelTables before = doc->Model;
    PastePlan plan = Plan(*doc, c.target, c.text);
    ASSERT_FALSE(plan.Refusal) << plan.Refusal->text;
    EXPECT_EQ(plan.Question.has_value(), c.asks);
    if (plan.Question) {
      EXPECT_EQ(plan.Question->title, "クリップボードから貼り付け");
      EXPECT_EQ(plan.Question->buttons, platform::MsgButtons::YesNo);
    }
    EXPECT_EQ(doc->Model, before);  // planning changes nothing
    EXPECT_EQ(plan.Done.title, "貼り付け");
    EXPECT_EQ(plan.Done.text, c.done);
    ApplyClipPaste(*doc, std::move(plan));
    for (int p = 1; p <= kMaxLoadPatterns; ++p) {
      // With unsolved at 0 each pattern must lose its mark, with 2 only pattern 2; -1 equals no
      // pattern number, so all marks must stay.
      const bool cleared = c.unsolved == 0 || c.unsolved == p;
      EXPECT_EQ(doc->Model.Patterns.Rec[p].Solved, cleared ? 0 : 1) << "pattern " << p;
    }
    c.check(before, doc->Model);
  }
}

TEST(ClipPaste, AllLoadPatternsComeBackFromTheirCopy) {
  // Source and target are built alike because the text fits only a model with the same numbers of
  // nodes and members. Only pattern 7 of the source is changed, and it must arrive in the target.
  const std::unique_ptr<FrameModel> source = SmallFrame();
  ModelTables& m = source->Model;
  LoadPatternRecord& seven = m.Patterns.Rec[7];
  seven.Name = "地震X";
  seven.Comments = {"Ai分布", "", "k=0.2"};
  seven.GX = 0.2;
  seven.SafetyClass = 1;
  seven.InclinedBasis = 1;
  seven.Loads.PointLoad[3] = {12.5, 0, 0};
  seven.Loads.DistLoad[4] = {0, 0, -1.25};
  seven.Loads.MomentLoad[1] = {0, 3, 0};
  seven.Loads.TrapCount = 2;
  seven.Loads.TrapNodes[1] = {1, 2};
  seven.Loads.TrapValues[1] = {1, 2, 3, 4, 5, 6};
  seven.Loads.TrapNodes[2] = {3, 4};
  seven.Loads.TrapValues[2] = {-1, 0, 0, 0, 0, -1};
  const std::string text = PatternCopy(m);

  const std::unique_ptr<FrameModel> doc = SmallFrame();
  // The working copy of the target still holds the loads of pattern 2 at this point, so the paste
  // has to refill it from the pasted pattern 7.
  doc->Model.Patterns.Current = 7;
  PastePlan plan = Plan(*doc, PasteTarget::Patterns, text);
  ASSERT_FALSE(plan.Refusal) << plan.Refusal->text;
  EXPECT_FALSE(plan.Question);
  EXPECT_EQ(plan.Done.text, "荷重パターンデータをクリップボードから貼り付けました．");
  ApplyClipPaste(*doc, std::move(plan));
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    const LoadPatternRecord& got = doc->Model.Patterns.Rec[p];
    const LoadPatternRecord& want = m.Patterns.Rec[p];
    EXPECT_EQ(got.Name, want.Name) << p;
    EXPECT_EQ(got.Comments, want.Comments) << p;
    EXPECT_EQ((std::array<double, 3>{got.GX, got.GY, got.GZ}), (std::array<double, 3>{want.GX, want.GY, want.GZ}));
    EXPECT_EQ(got.SafetyClass, want.SafetyClass) << p;
    EXPECT_EQ(got.InclinedBasis, want.InclinedBasis) << p;
    EXPECT_EQ(got.Loads, want.Loads) << p;
    // The text replaces the loads of each pattern, so no earlier result stays valid, not even
    // where the loads are the same as before.
    EXPECT_EQ(got.Solved, 0) << p;
  }
  // The current pattern is the working copy the load grids show.
  EXPECT_EQ(doc->Model.PLoadWork.Loads, seven.Loads);
  // The working copy also carries the basis for inclined members, not just the loads.
  EXPECT_EQ(doc->Model.PLoadWork.InclinedBasis, 1);
}

// ---- Text that is refused ---------------------------------------------------

struct RefusalCase {
  // A text that must be turned down and the message for it. An absent text stands for a clipboard
  // without text. The optional prepare changes the small frame first; left empty, the frame is
  // used as it is.
  const char* what;
  PasteTarget target;
  std::optional<std::string> text;
  std::string message;  // the start of the message, or all of it
  std::function<void(ModelTables&)> prepare = nullptr;
};

std::string ManyRows(const Rows& heading, int rows, const std::function<std::vector<std::string>(int)>& row) {
  Rows all = heading;
  for (int i = 1; i <= rows; ++i) all.push_back(row(i));
  return Tsv(all);
}

// A refusal comes without a question and leaves the model as it was. Most messages name the row,
// counted with the heading as row 1, and the column from 1, then quote the cell, so that the user
// can find it in the spreadsheet.
TEST(ClipPaste, TextThatIsNotSoundIsRefusedWithItsRowAndReason) {
  const std::string nodeText = Tsv(kNodeHeading + kFrameNodes);
  // One cell more than the 100 columns that are accepted.
  const std::vector<std::string> wideRow(101, "1");
  // A node table of its own, with nothing that uses its nodes.
  const auto noModel = [](ModelTables& m) { m = ModelTables{}; };
  // The case with three node rows would drop nodes 4 and 5. Members 2, 3 and 4, joint 1, the
  // spring at 4, the column base at 5 and the trapezoidal load 2-5 of pattern 2 use them, and the
  // message lists each of these. Dropping members 2 to 4 is likewise refused while a joint takes
  // its axes from member 3.
  const RefusalCase cases[] = {
      {"no text on the clipboard", PasteTarget::Nodes, std::nullopt, "クリップボードのデータに不正があります."},
      {"members before any node", PasteTarget::Elems, Tsv(kElemHeading + Rows{{"1", "1", "2", "1", "0"}}),
       "節点を先に設定してください.", [](ModelTables& m) { m.Nodes.Count = 0; }},
      {"the heading alone", PasteTarget::Nodes, Tsv(kNodeHeading), "クリップボードにデータがありません."},
      {"a single line without its line end", PasteTarget::Nodes, Tsv(kNodeHeading, false),
       "クリップボードにデータがありません."},
      {"an empty line before the rows", PasteTarget::Nodes, Tsv(kNodeHeading + Rows{{""}} + kFrameNodes),
       "クリップボードにデータがありません."},
      {"another table's text", PasteTarget::Elems, nodeText, "クリップボードのデータは構造要素データではありません."},
      {"the mass table's heading must be exact", PasteTarget::MassFlags,
       Tsv(Rows{{"節点No", "Ｘ座標", "Ｙ座標", "Ｚ座標", "質量(kg)", "注目フラグ "}, {"1", "0", "0", "0", "1", ""}}),
       "クリップボードのデータは質量・注目フラグデータではありません."},
      {"more than 100 columns", PasteTarget::Nodes, Tsv(kNodeHeading + Rows{wideRow}),
       "クリップボードのデータの列が100(列 CV)を越えて使用しているので正常に読み込めません。\r\n"
       "この場合は全選択ではなく必要な列のみ選択してコピーしてください。\r\n(2行目)"},
      {"more node rows than the table holds", PasteTarget::Nodes,
       ManyRows(kNodeHeading, 1200,
                [](int i) {
                  return std::vector<std::string>{std::to_string(i), "0", "0", "0", "自由"};
                }),
       "クリップボードのデータ行が999行を越えているので貼り付けできません(1001行目から後)."},
      {"more material rows than there are materials", PasteTarget::MaterialNames,
       ManyRows({{"材料No", "材料名称"}}, 250,
                [](int i) {
                  return std::vector<std::string>{std::to_string(i), "m"};
                }),
       "クリップボードのデータ行が200行を越えているので貼り付けできません(202行目から後)."},
      {"an odd number of trapezoid rows", PasteTarget::Trapezoids,
       Tsv(kTrapHeading +
           Rows{{"1", "始点=2", "0", "0", "-1"}, {"", "終点=5", "0", "0", "-2"}, {"2", "始点=5", "0", "0", "0"}}),
       "クリップボードのデータの4行目は台形分布荷重の始点の行ですが、終点の行がありません"},
      {"trapezoid rows out of their pairs", PasteTarget::Trapezoids,
       Tsv(kTrapHeading + Rows{{"1", "始点=2", "0", "0", "-1"}, {"2", "始点=5", "0", "0", "0"}}),
       "クリップボードのデータの3行目2列目「始点=5」は終点の行ではありません"},
      {"a trapezoid node that is not there", PasteTarget::Trapezoids,
       Tsv(kTrapHeading + Rows{{"1", "始点=2", "0", "0", "-1"}, {"", "終点=6", "0", "0", "-2"}}),
       "クリップボードのデータの3行目2列目の終点節点「6」は1～5の範囲にありません."},
      {"a support kind the list does not offer", PasteTarget::Nodes,
       Tsv(kNodeHeading + Rows{kFrameNodes[0], {"2", "0", "0", "3000", "XY回転"}}),
       "クリップボードのデータの3行目5列目の支持の種類「XY回転」は支持の種類の一覧にありません.", noModel},
      {"a number a spreadsheet wrote with a thousands separator", PasteTarget::Nodes,
       Tsv(kNodeHeading + Rows{{"1", "1,200", "0", "0", "自由"}}),
       "クリップボードのデータの2行目2列目「1,200」は数値ではありません.", noModel},
      {"a number too large for a double", PasteTarget::PointLoads, Tsv(kPointHeading + Rows{{"1", "1E999", "0", "0"}}),
       "クリップボードのデータの2行目2列目「1E999」は数値ではありません."},
      {"a member whose start node is 0", PasteTarget::Elems, Tsv(kElemHeading + Rows{{"1", "0", "2", "1", "0"}}),
       "クリップボードのデータの2行目2列目の始点節点「0」は1～5の範囲にありません."},
      {"a member whose end node is not there", PasteTarget::Elems,
       Tsv(kElemHeading + Rows{{"1", "1", "5000", "1", "0"}}),
       "クリップボードのデータの2行目3列目の終点節点「5000」は1～5の範囲にありません."},
      {"a node number that is not whole", PasteTarget::Elems, Tsv(kElemHeading + Rows{{"1", "1", "2.5", "1", "0"}}),
       "クリップボードのデータの2行目3列目の終点節点「2.5」は整数ではありません."},
      {"a negative material number", PasteTarget::Elems, Tsv(kElemHeading + Rows{{"1", "1", "2", "-3", "0"}}),
       "クリップボードのデータの2行目4列目の材料No「-3」は0～200の範囲にありません."},
      {"a material number beyond the materials", PasteTarget::Elems,
       Tsv(kElemHeading + Rows{{"1", "1", "2", "250", "0"}}),
       "クリップボードのデータの2行目4列目の材料No「250」は0～200の範囲にありません."},
      {"a spring at a node that is not there", PasteTarget::Springs, Tsv(kSpringHeading + Rows{{"99", "1", "1", "1"}}),
       "クリップボードのデータの2行目1列目の節点No「99」は1～5の範囲にありません."},
      {"a spring at a node of another support kind", PasteTarget::Springs,
       Tsv(kSpringHeading + Rows{{"3", "1", "1", "1"}}),
       "クリップボードのデータの2行目1列目の節点3の支持の種類が「バネ支持」ではありません."},
      {"a negative spring constant", PasteTarget::Springs, Tsv(kSpringHeading + Rows{{"4", "1", "-1", "1"}}),
       "クリップボードのデータの2行目3列目「-1」は0以上の数値で指定してください."},
      {"a column base named twice", PasteTarget::RotSprings,
       Tsv(kRotSpringHeading + Rows{{"5", "1", "1", "1"}, {"5", "2", "2", "2"}}),
       "クリップボードのデータの3行目1列目の節点5は2行目にもあります."},
      {"a forced displacement that is not a number", PasteTarget::Kyousei,
       Tsv(kKyouseiHeading + Rows{{"3", "abc", "", "", "", "", ""}}),
       "クリップボードのデータの2行目2列目「abc」は数値ではありません."},
      {"a distributed load on a member that is not there", PasteTarget::DistLoads,
       Tsv(kDistHeading + Rows{{"9", "1", "2", "0", "0", "-1", "1"}}),
       "クリップボードのデータの2行目1列目の要素No「9」は1～4の範囲にありません."},
      {"distributed-load rows copied while a display group showed members 3 and 4", PasteTarget::DistLoads,
       Tsv(kDistHeading + Rows{{"1", "5", "3", "0", "0", "-1", "2"}, {"2", "3", "4", "0", "0", "0", "1"}}),
       "クリップボードのデータの2行目2列目「5」が要素1の始点節点(1)と異なります."},
      {"point-load rows of nodes 3 and 4 taken by position", PasteTarget::PointLoads,
       Tsv(kPointHeading + Rows{{"3", "0", "0", "-1"}, {"4", "0", "0", "0"}}),
       "クリップボードのデータの2行目1列目の番号「3」は節点1の行の位置にあります"},
      {"a node row after a flag names another node", PasteTarget::Nodes,
       Tsv(kNodeHeading + Rows{{"A2", "0", "0", "0", "自由"}}),
       "クリップボードのデータの2行目1列目の番号「A2」は節点1の行の位置にあります", noModel},
      {"a joint condition the lists do not offer", PasteTarget::Joints,
       Tsv(kJointHeading + Rows{{"5", "3", "ＸＹ可動", "全回転", "全体座標"}}),
       "クリップボードのデータの2行目3列目の位置拘束「ＸＹ可動」は位置拘束の一覧にありません."},
      {"a joint rotation condition written as a support kind", PasteTarget::Joints,
       Tsv(kJointHeading + Rows{{"5", "3", "全拘束", "ＸＹ回転", "全体座標"}}),
       "クリップボードのデータの2行目4列目の回転拘束「ＸＹ回転」は回転拘束の一覧にありません."},
      {"a joint referring to a member that is not there", PasteTarget::Joints,
       Tsv(kJointHeading + Rows{{"5", "3", "全拘束", "全回転", "部材座標:7"}}),
       "クリップボードのデータの2行目5列目の基準座標「部材座標:7」は「全体座標」でも「部材座標:"
       "」とモデルの要素番号でもありません."},
      {"a joint row of another joint", PasteTarget::Joints,
       Tsv(kJointHeading + Rows{{"2", "3", "全拘束", "全回転", "全体座標"}}),
       "クリップボードのデータの2行目1列目「2」が接合1の節点No1(5)と異なります."},
      {"a negative mass", PasteTarget::MassFlags, Tsv(kMassHeading + Rows{{"1", "0", "0", "0", "-5", ""}}),
       "クリップボードのデータの2行目5列目「-5」は0以上の数値で指定してください."},
      {"a material name with a line break", PasteTarget::MaterialNames,
       Tsv(Rows{{"材料No", "材料名称"}, {"1", "柱"}, {"2", "\"梁\r\n大梁\""}}),
       "クリップボードのデータの3行目2列目の文字列に改行があります"},
      {"a material name code page 932 cannot hold", PasteTarget::MaterialNames,
       Tsv(Rows{{"材料No", "材料名称"}, {"1", "柱\xF0\x9F\x98\x80"}}),
       "クリップボードのデータの2行目2列目の文字列「柱\xF0\x9F\x98\x80」にシフトJISで保存できない文字があります."},
      {"fewer nodes while members still use the others", PasteTarget::Nodes,
       Tsv(kNodeHeading + Rows{kFrameNodes[0], kFrameNodes[1], kFrameNodes[2]}),
       "節点数を3にすると節点4～5がなくなりますが、次のデータがそれらの節点を使っているので貼り付けできません.\r\n"
       "要素2、要素3、要素4、接合1、バネ支持(節点4)、柱脚(節点5)、荷重パターン2の台形分布荷重1"},
      {"fewer members while a joint takes its axes from one of the others", PasteTarget::Elems,
       Tsv(kElemHeading + Rows{{"1", "1", "2", "1", "0"}}),
       "要素数を1にすると要素2～4がなくなりますが、次の接合の基準座標がそれらの要素を使っているので貼り付けできません."
       "\r\n"
       "接合1",
       [](ModelTables& m) { m.Joints.Rec[1].ReferenceFrame = "部材座標:3"; }},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::unique_ptr<FrameModel> doc = SmallFrame();
    // Runs before the snapshot below, so that the comparison at the end is with the prepared model
    // and not with the plain small frame.
    if (c.prepare) c.prepare(doc->Model);
    const ModelTables before = doc->Model;
    const PastePlan plan = PlanClipPaste(doc->Model, doc->FramePlane, c.target, c.text);
    ASSERT_TRUE(plan.Refusal);
    // Only as much of the text as the case gives is compared, since some messages go on with
    // advice. A message shorter than expected fails as well.
    EXPECT_EQ(plan.Refusal->text.substr(0, c.message.size()), c.message) << plan.Refusal->text;
    EXPECT_EQ(plan.Refusal->title, "クリップボードから貼り付け");
    EXPECT_EQ(plan.Refusal->icon, platform::MsgIcon::Warning);
    EXPECT_FALSE(plan.Question);
    EXPECT_EQ(doc->Model, before);
  }
}

// The pattern text carries no counts, so a difference in nodes or members is noticed only where a
// marker or a numbered row is not in its place. The message names that line.
TEST(ClipPaste, ALoadPatternTextForAnotherModelFailsAtItsMarkerRows) {
  const std::unique_ptr<FrameModel> doc = SmallFrame();
  ModelTables fewer = doc->Model;
  fewer.Nodes.Count = 4;  // written before node 5 was added
  ModelTables more = doc->Model;
  more.Elems.Count = 5;
  // The extra member joins nodes that exist, so the text is sound in itself and only its length
  // differs from the model.
  more.Elems.Rec[5] = {1, 3, 1, 0};
  ModelTables safety = doc->Model;
  const std::string marker =
      "クリップボードのデータは荷重パターンデータではないか\r\n"
      "節点数または要素数が異なっている可能性があり読み込みできません.\r\n";
  struct Case {
    const char* what;
    std::string text;
    std::string message;
  } cases[] = {
      {"a node fewer", PatternCopy(fewer), marker + "(8行目に節点5の行がありません)"},
      {"a member more", PatternCopy(more), marker + "(14行目に「モーメント荷重節点」の行がありません)"},
      {"only 49 patterns", PatternCopy(doc->Model, 49), marker + "(983行目に「荷重パターンNo」の行がありません)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PastePlan plan = Plan(*doc, PasteTarget::Patterns, c.text);
    ASSERT_TRUE(plan.Refusal);
    // The whole text is compared here, so the line number in its last line is checked too.
    EXPECT_EQ(plan.Refusal->text, c.message);
  }
}

// ---- Text as spreadsheets and other programs hand it ------------------------

TEST(ClipPaste, LineEndsEncodingsAndQuotedCellsAllReadTheSame) {
  // Two nodes are enough. The Japanese support kinds show whether the encoding was read correctly,
  // and the height of 3500 whether the columns stayed in place.
  const Rows nodes = kNodeHeading + Rows{{"1", "0", "0", "0", "全固定"}, {"2", "0", "0", "3500", "ピン支持"}};
  const std::string crlf = Tsv(nodes);
  std::string lf = crlf;
  // Removes only the CR of each pair. The position then points at the LF left behind, so the next
  // search goes on from there without skipping a line end.
  for (std::size_t at = lf.find("\r\n"); at != std::string::npos; at = lf.find("\r\n", at)) lf.erase(at, 1);
  // The bytes are as another program may leave them on the clipboard. Each form must end in the
  // same two nodes; the blank rows of tabs and spaces after the table must not count as nodes.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"CR LF after every row", crlf},
      {"the last row without its CR LF", Tsv(nodes, false)},
      {"LF alone, as Linux spreadsheets write", lf},
      {"code page 932", textfile::ToCp932(crlf)},
      {"code page 932 without the last line end", textfile::ToCp932(Tsv(nodes, false))},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + lf},
      {"cells quoted by a spreadsheet",
       Tsv(kNodeHeading + Rows{{"1", "0", "0", "0", "\"全固定\""}, {"\"2\"", "0", "0", "3500", "ピン支持"}})},
      {"blank rows after the table", crlf + "\t\t\r\n  \r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::unique_ptr<FrameModel> doc = SmallFrame();
    // The text leaves only nodes 1 and 2. The members, the joint, the springs and the trapezoidal
    // load that use nodes 3 to 5 have to go first, or the paste would be refused for them. The
    // trapezoidal load is cleared in the pattern and in the working copy.
    doc->Model.Elems.Count = 0;
    doc->Model.Joints.Count = 0;
    doc->Model.Springs.Count = 0;
    doc->Model.RotSprings.Count = 0;
    doc->Model.Patterns.Rec[2].Loads.TrapCount = 0;
    doc->Model.PLoadWork.Loads.TrapCount = 0;
    // The raw bytes are turned into UTF-8 before the planning, as the plan reads UTF-8 text only.
    // The empty plane leaves all three coordinates as they are given.
    const PastePlan plan = PlanClipPaste(doc->Model, "", PasteTarget::Nodes, clip::ClipboardTextAsUtf8(c.bytes));
    ASSERT_FALSE(plan.Refusal) << plan.Refusal->text;
    // The result is read from the tables inside the plan; nothing is applied to the document in
    // this test.
    EXPECT_EQ(plan.Tables.Nodes.Count, 2);
    EXPECT_EQ(plan.Tables.Nodes.Rec[1].SupportKind, "全固定");
    EXPECT_EQ(plan.Tables.Nodes.Rec[2].SupportKind, "ピン支持");
    EXPECT_EQ(plan.Tables.Nodes.Rec[2].Z, 3500);
  }
}

TEST(ClipPaste, NodesFollowThePlaneOfAPlaneFrame) {
  // The plane names the two axes that are kept, and the third coordinate becomes 0: "XZ" turns
  // 100, 200, 300 into 100, 0, 300. An empty plane stands for a space frame and keeps all three.
  struct Case {
    const char* plane;
    NodeRecord node;
  } cases[] = {
      {"", {100, 200, 300, "自由", 0, ""}},
      {"XZ", {100, 0, 300, "自由", 0, ""}},
      {"XY", {100, 200, 0, "自由", 0, ""}},
      {"YZ", {0, 200, 300, "自由", 0, ""}},
      // The plane is not chosen yet: nothing is taken away before it is.
      {"2D", {100, 200, 300, "自由", 0, ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plane);
    FrameModel doc;
    doc.FramePlane = c.plane;
    // The support cell is left empty on purpose: such a node comes in as "自由".
    Paste(doc, PasteTarget::Nodes, Tsv(kNodeHeading + Rows{{"1", "100", "200", "300", ""}}));
    EXPECT_EQ(doc.Model.Nodes.Rec[1], c.node);
  }
}

// A differing count is not an error but something to confirm, so the plan is complete and carries
// a question. The wording depends on the table: it speaks of the nodes, of the members or of the
// present setting.
TEST(ClipPaste, CountQuestionsComeWhereTheTextHoldsAnotherNumberOfRows) {
  struct Case {
    const char* what;
    PasteTarget target;
    std::string text;
    // No value means that the paste goes ahead without asking, as for equal counts. The first
    // nodes of an empty model need no question either, though 1 differs from 0.
    std::optional<std::string> question;
    std::function<void(ModelTables&)> prepare = nullptr;
  } cases[] = {
      {"the same number of nodes", PasteTarget::Nodes, Tsv(kNodeHeading + kFrameNodes), std::nullopt},
      {"more nodes", PasteTarget::Nodes, Tsv(kNodeHeading + kFrameNodes + Rows{{"6", "1", "1", "1", "自由"}}),
       "節点数が異なりますが貼り付けを実行してもよろしいですか？"},
      {"the first nodes of an empty model", PasteTarget::Nodes, Tsv(kNodeHeading + Rows{{"1", "1", "1", "1", "自由"}}),
       std::nullopt, [](ModelTables& m) { m = ModelTables{}; }},
      {"fewer point-load rows than nodes", PasteTarget::PointLoads, Tsv(kPointHeading + Rows{{"1", "0", "0", "1"}}),
       "データ数が節点数と異なりますが貼り付けを実行してもよろしいですか？"},
      {"more distributed-load rows than members", PasteTarget::DistLoads,
       Tsv(kDistHeading + Rows{{"1", "1", "2", "0", "0", "1", "1"},
                               {"2", "", "", "0", "0", "0", ""},
                               {"3", "", "", "0", "0", "0", ""},
                               {"4", "", "", "0", "0", "0", ""},
                               {"5", "", "", "0", "0", "0", ""}}),
       "データ数が要素数と異なりますが貼り付けを実行してもよろしいですか？"},
      {"200 material rows", PasteTarget::MaterialNames, Tsv(MaterialRows([](int) { return "m"; })), std::nullopt},
      {"a joint more than there are", PasteTarget::Joints,
       Tsv(kJointHeading +
           Rows{{"5", "3", "全拘束", "全回転", "全体座標"}, {"7", "8", "全拘束", "全回転", "全体座標"}}),
       "データ数が現設定と異なりますが貼り付けを実行してもよろしいですか？"},
  };
  // The distributed-load case has five rows for four members, and the surplus row for member 5
  // leads to the question and not to a refusal. Its empty start and end cells are accepted too;
  // only filled ones are compared with the member.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::unique_ptr<FrameModel> doc = SmallFrame();
    if (c.prepare) c.prepare(doc->Model);
    const PastePlan plan = Plan(*doc, c.target, c.text);
    ASSERT_FALSE(plan.Refusal) << plan.Refusal->text;
    // Fatal, because the text of the question is read next and must exist on both sides.
    ASSERT_EQ(plan.Question.has_value(), c.question.has_value());
    if (c.question) {
      EXPECT_EQ(plan.Question->text, *c.question);
    }
  }
}

TEST(ClipPaste, AJointTextWithMoreRowsChangesOnlyTheJointsThereAre) {
  const std::unique_ptr<FrameModel> doc = SmallFrame();
  // The second row names nodes 7 and 8, which the model does not have. As there is only one joint,
  // the row is passed over and its nodes cause no refusal.
  Paste(*doc, PasteTarget::Joints,
        Tsv(kJointHeading +
            Rows{{"5", "3", "全可動", "Ｘ回転", "部材座標:2"}, {"7", "8", "全拘束", "全回転", "全体座標"}}));
  // The count is kept: this table changes the conditions of joints but adds none.
  EXPECT_EQ(doc->Model.Joints.Count, 1);
  EXPECT_EQ(doc->Model.Joints.Rec[1], (JointRecord{5, 3, 3000, 0, 3000, "全可動", "Ｘ回転", "部材座標:2"}));
  // The slot behind the count must not pick up anything from the row passed over.
  EXPECT_EQ(doc->Model.Joints.Rec[2], JointRecord{});
}

TEST(ClipPaste, AForcedDisplacementPasteDecidesWhichNodesAreForced) {
  const std::unique_ptr<FrameModel> doc = SmallFrame();
  // Before the paste node 2 is the forced one, with its entry and its stored texts, and node 3 is
  // free.
  doc->Model.Nodes.Rec[2].SupportKind = "強制変位";
  doc->Model.Kyousei.Count = 1;
  doc->Model.Kyousei.EntryNode[1] = 2;
  doc->Model.Kyousei.Values[2] = {"1", "", "", "", "", ""};
  Paste(*doc, PasteTarget::Kyousei, Tsv(kKyouseiHeading + Rows{{"3", "", "", "-2", "", "", ""}}));
  // Node 2 is not named in the text, so it loses its forced displacement and becomes free, and the
  // single entry now points to node 3.
  EXPECT_EQ(doc->Model.Nodes.Rec[2].SupportKind, "自由");
  EXPECT_EQ(doc->Model.Nodes.Rec[3].SupportKind, "強制変位");
  EXPECT_EQ(doc->Model.Kyousei.Count, 1);
  EXPECT_EQ(doc->Model.Kyousei.EntryNode[1], 3);
}

// Nodes and members that a paste adds or drops carry nothing of an earlier
// model into the next: no loads in any pattern, no springs, masses or
// forced displacements.
TEST(ClipPaste, SlotsAPasteFreesOrAddsAreEmpty) {
  const std::unique_ptr<FrameModel> doc = SmallFrame();
  ModelTables& m = doc->Model;
  // Stale data beyond the counts, as an earlier larger model may leave it.
  m.Nodes.Rec[6] = {1, 1, 1, "全固定", 50, "Z"};
  // A load for node 6 and further down one for member 5, in a pattern that is not current. It
  // would come back to life with the next node 6 if the paste cleared only the current pattern.
  m.Patterns.Rec[9].Loads.PointLoad[6] = {1, 1, 1};
  m.Springs.K[6] = {5, 5, 5};
  m.Elems.Rec[5] = {1, 2, 1, 0};
  m.Patterns.Rec[9].Loads.DistLoad[5] = {2, 2, 2};
  // Nodes 4 and 5 and members 3 and 4 lose their users first.
  m.Elems.Count = 2;
  // Member 2 ran from 2 to 5; moved to 2-3, it no longer holds node 5. Members 3 and 4 are gone
  // with the count.
  m.Elems.Rec[2] = {2, 3, 1, 0};
  m.Joints.Count = 0;
  // Once the support kinds are free, the spring and column-base entries left in their tables no
  // longer keep nodes 4 and 5 from being dropped.
  m.Nodes.Rec[4].SupportKind = "自由";
  m.Nodes.Rec[5].SupportKind = "自由";
  m.Nodes.Rec[5].Mass = 30;
  m.Patterns.Rec[2].Loads.TrapCount = 0;
  m.PLoadWork.Loads.TrapCount = 0;
  // A load on member 2, which the member paste further down drops and then adds again.
  m.Patterns.Rec[2].Loads.DistLoad[2] = {0, 0, -1};

  Paste(*doc, PasteTarget::Nodes, Tsv(kNodeHeading + Rows{kFrameNodes[0], kFrameNodes[1], kFrameNodes[2]}));
  EXPECT_EQ(m.Nodes.Count, 3);
  // Node 4 had spring constants and node 5 a mass, column-base constants and moments in pattern 5.
  // All of it must be gone with the nodes, in each pattern and in the working copy.
  for (int node : {4, 5}) {
    SCOPED_TRACE(node);
    EXPECT_EQ(m.Nodes.Rec[node], NodeRecord{});
    EXPECT_EQ(m.Springs.K[node], Loads3{});
    EXPECT_EQ(m.RotSprings.K[node], Loads3{});
    for (int p = 1; p <= kMaxLoadPatterns; ++p) {
      EXPECT_EQ(m.Patterns.Rec[p].Loads.PointLoad[node], Loads3{}) << p;
      EXPECT_EQ(m.Patterns.Rec[p].Loads.MomentLoad[node], Loads3{}) << p;
    }
    EXPECT_EQ(m.PLoadWork.Loads.PointLoad[node], Loads3{});
  }
  // Node 6 again, from stale data: it comes empty but for what was pasted.
  Paste(*doc, PasteTarget::Nodes,
        Tsv(kNodeHeading + Rows{kFrameNodes[0],
                                kFrameNodes[1],
                                kFrameNodes[2],
                                {"4", "1", "1", "1", ""},
                                {"5", "2", "2", "2", ""},
                                {"6", "3", "3", "3", ""}}));
  // The old slot had mass 50, flag "Z" and full fixing. Only the coordinates come from the text;
  // the empty support cell gives a free node.
  EXPECT_EQ(m.Nodes.Rec[6], (NodeRecord{3, 3, 3, "自由", 0, ""}));
  EXPECT_EQ(m.Patterns.Rec[9].Loads.PointLoad[6], Loads3{});
  EXPECT_EQ(m.Springs.K[6], Loads3{});

  // First down to one member, then up to five, so that members 2 to 5 are all new in the second
  // paste. Their nodes go up to 6, which the paste before this one has added.
  Paste(*doc, PasteTarget::Elems, Tsv(kElemHeading + Rows{{"1", "1", "2", "1", "0"}}));
  Paste(*doc, PasteTarget::Elems,
        Tsv(kElemHeading + Rows{{"1", "1", "2", "1", "0"},
                                {"2", "2", "3", "1", "0"},
                                {"3", "3", "4", "1", "0"},
                                {"4", "4", "5", "1", "0"},
                                {"5", "5", "6", "1", "0"}}));
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    // Member 2 had a load in pattern 2 and slot 5 a stale one in pattern 9. Neither may turn up on
    // the members now using these numbers.
    for (int e = 2; e <= 5; ++e) EXPECT_EQ(m.Patterns.Rec[p].Loads.DistLoad[e], Loads3{}) << p << " " << e;
  }
}

// ---- What the data files give back -------------------------------------------

// The model written as a data file in code page 932 and read again.
ModelTables SavedAndRead(const FrameModel& doc) {
  // The file is written to memory only. Its text goes through code page 932 and back, so a
  // character that page cannot hold would show as a difference.
  basic::SeqWriter file;
  WriteDataFileText(doc, SectionUnitCaptions{"(mm2)", "(mm4)", "(mm3)", "(mm)"}, "paste.ZS12", file);
  const std::string bytes = textfile::ToCp932(file.Text());
  LineSource in("paste.ZS12", textfile::SplitLines(textfile::FromCp932(bytes)));
  // Reading starts from a state made from the document, and the lines of the file are then read
  // into it.
  LoadedModel read = StartRead(doc);
  ReadDataFileInto(in, "paste.ZS12", read);
  return read.Model;
}

TEST(ClipPaste, APastedModelIsSavedAndReadBackAsItWasPasted) {
  FrameModel doc;
  // The reference stays bound to the tables inside doc, so it shows the result of each paste that
  // follows.
  ModelTables& m = doc.Model;
  // The texts a spreadsheet hands over quoted: a comma, quotes, a tab,
  // blanks at the ends, a full-width comma.
  const std::string quoted = "\"梁, \"\"大\"\"\tG1\"";
  const std::string name = "梁, \"大\"\tG1";
  Paste(doc, PasteTarget::Nodes,
        Tsv(kNodeHeading + Rows{{"1", " 0", " 0", " 0", "全固定"},
                                {"2", " 0", " 0", " 3000.5", "自由"},
                                {"3", " 6000", "-0.001", " 3000", "バネ支持"},
                                {"4", " 6000", " 0", " 0", "強制変位"},
                                {"5", " 1E-09", " 0", " 0", "柱脚"}}));
  // The order of the pastes matters. Members need their nodes, and the spring tables need nodes
  // whose support kinds were set by the node table: node 3 for springs, 5 for the column base.
  Paste(doc, PasteTarget::Elems,
        Tsv(kElemHeading + Rows{{"1", "1", "2", "1", "0"},
                                {"2", "2", "3", "2", "22.5"},
                                {"3", "3", "4", "0", "-90"},
                                {"4", "5", "2", "200", "0"}}));
  // The constants cover a very large value, a zero and a decimal fraction, each of which has to
  // survive being written as text and read again.
  Paste(doc, PasteTarget::Springs, Tsv(kSpringHeading + Rows{{"3", "1E+15", "0", "12.25"}}));
  Paste(doc, PasteTarget::RotSprings, Tsv(kRotSpringHeading + Rows{{"5", "1", "2", "3"}}));
  Paste(doc, PasteTarget::Kyousei, Tsv(kKyouseiHeading + Rows{{"4", "0", "", "-5.5", "", "", "0.001"}}));
  // The third name is itself in quotes: three quotes on each side stand for the enclosing one and
  // a doubled inner one. The second keeps its blanks at both ends and a full-width comma.
  Paste(doc, PasteTarget::MaterialNames, Tsv(MaterialRows([&](int i) {
          return i == 1 ? quoted : i == 2 ? "  柱，ＳＴＫ  " : i == 3 ? "\"\"\"B1\"\"\"" : "";
        })));
  // A copy of the tables as pasted so far, so that the pattern text has the rows for five nodes
  // and four members that the document expects.
  ModelTables patterns = m;
  patterns.Patterns.Rec[1].Name = "長期 \"D+L\"";
  patterns.Patterns.Rec[1].Comments = {"a,b", "", "x\"y"};
  patterns.Patterns.Rec[1].GZ = -1;
  patterns.Patterns.Rec[3].GX = 0.25;
  patterns.Patterns.Rec[3].SafetyClass = 1;
  patterns.Patterns.Rec[3].Loads.PointLoad[2] = {10, 0, -3.5};
  patterns.Patterns.Rec[3].Loads.DistLoad[2] = {0, 0, -1.5};
  patterns.Patterns.Rec[3].Loads.TrapCount = 1;
  patterns.Patterns.Rec[3].Loads.TrapNodes[1] = {2, 3};
  patterns.Patterns.Rec[3].Loads.TrapValues[1] = {0, 0, -1, 0, 0, -2};
  // The pattern text is not quoted. The quotes in "長期 "D+L"" do not open the cell, so they are
  // taken as ordinary characters.
  Paste(doc, PasteTarget::Patterns, PatternCopy(patterns));
  // The coordinate cells are empty, which is accepted because this table only shows them. The flag
  // " Q" is stored without its blank, so the file holds "Q".
  Paste(doc, PasteTarget::MassFlags,
        Tsv(kMassHeading + Rows{{"1", "", "", "", " 0", ""},
                                {"2", "", "", "", " 12.5", "A"},
                                {"3", "", "", "", " 0", ""},
                                {"4", "", "", "", " 0", ""},
                                {"5", "", "", "", " 0.125", " Q"}}));

  // The names are checked before the file is written, so a fault in pasting is told apart from one
  // in saving or reading.
  EXPECT_EQ(m.Materials.Rec[1].Name, name);
  EXPECT_EQ(m.Materials.Rec[2].Name, "  柱，ＳＴＫ  ");
  EXPECT_EQ(m.Materials.Rec[3].Name, "\"B1\"");
  EXPECT_EQ(m.Patterns.Rec[1].Name, "長期 \"D+L\"");

  const ModelTables read = SavedAndRead(doc);
  // The tables are compared one by one, so a failure names the table that did not survive.
  EXPECT_EQ(read.Nodes, m.Nodes);
  EXPECT_EQ(read.Elems, m.Elems);
  EXPECT_EQ(read.Springs, m.Springs);
  EXPECT_EQ(read.RotSprings, m.RotSprings);
  EXPECT_EQ(read.Kyousei, m.Kyousei);
  EXPECT_EQ(read.Materials, m.Materials);
  // Compared pattern by pattern to show which one differs; the patterns left at their defaults
  // must come back unchanged as well.
  for (int p = 1; p <= kMaxLoadPatterns; ++p) EXPECT_EQ(read.Patterns.Rec[p], m.Patterns.Rec[p]) << p;
  EXPECT_EQ(read.PLoadWork, m.PLoadWork);
}

}  // namespace
}  // namespace frame
