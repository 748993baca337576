// The sections of the report data file, written from a small model whose
// result grids and captions a test fills by hand, so that each rule shows
// in the records it decides: which rows are written, their fields, the
// marks of large values and maxima, the output filters, the repeated
// header records, the spacer rows and the two-line captions.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "frame/report/report_data_writer.h"
#include "tests/frame/report/report_doc_fixture.h"
#include "tests/support/temp_folder.h"

namespace frame {
namespace {

using platform::FlexGridModel;

// Sets the cells of row r from column `first` on, growing the grid.
void Put(FlexGridModel& g, int r, int first, std::initializer_list<std::string> cells) {
  if (g.Rows() <= r) g.SetRows(r + 1);
  int c = first;
  for (const std::string& s : cells) g.SetTextMatrix(r, c++, s);
}

// The texts of a record.
std::vector<std::string> Texts(const ReportRow& row) {
  std::vector<std::string> t;
  for (const ReportField& f : row) t.push_back(f.Text);
  return t;
}

using Strings = std::vector<std::string>;

// The template's option lines of the standard template, switched.
void SetOption(FrameDoc& doc, int line, int on, int percent = -1) {
  doc.Session.OutTemplateTable.Cell(line, 2) = std::to_string(on);
  if (percent >= 0) doc.Session.OutTemplateTable.Cell(line, 4) = std::to_string(percent);
  ApplyOutTemplate(doc.Session.OutTemplateTable, doc.Session.OutTemplate);
}

class ReportSections : public ::testing::Test {
 protected:
  void SetUp() override {
    doc_ = test::ReportDoc(work_.Path().string());
    test::FillSmallModel(*doc_);
    doc_->Model.Model.Nodes.Rec[2].Mass = 12.5;
  }

  BuiltReportData Build(const ShownPages& pages) {
    const ReportDataInputs in = test::InputsFor(pages);
    return pages.TabMain == 0 ? BuildPreViewData_Base(doc_->Model, doc_->Session, doc_->View, in)
                              : BuildPreViewData(doc_->Model, doc_->Session, doc_->View, in);
  }
  BuiltReportData Full() { return Build({1, 0, 0, 0}); }

  // A copy: the records built are a temporary of the test's expression.
  static ReportDataSection Of(const BuiltReportData& b, const char* tag) {
    const ReportDataSection* s = b.File.Find(tag);
    if (s == nullptr) throw std::runtime_error(std::string("no section ") + tag);
    return *s;
  }
  static std::vector<Strings> Rows(const ReportDataSection& s) {
    std::vector<Strings> rows;
    for (const ReportRow& r : s.Rows) rows.push_back(Texts(r));
    return rows;
  }
  static std::vector<Strings> Headers(const ReportDataSection& s) {
    std::vector<Strings> rows;
    for (const ReportRow& r : s.Headers) rows.push_back(Texts(r));
    return rows;
  }

  testsupport::TempFolder work_{"report_sections"};
  std::unique_ptr<FrameDoc> doc_;
};

// ---- Input tables ---------------------------------------------------------------

// Every record of a section holds the catalogue's number of fields: the
// summary's five, where two more fields would be read as the start of the
// next row.
TEST_F(ReportSections, TheSummaryHoldsItsFiveColumns) {
  doc_->View.Picture.LblJuryo = "12.3";
  EXPECT_EQ(Headers(Of(Full(), "BASE_DATA")),
            (std::vector<Strings>{{"節点数= 3", "要素数= 2", "総質量(kg)= 12.3", "材質グループ=鉄骨",
                                   "グループコメント=鋼材の材質"}}));
  doc_->View.ResultPages.Sel.selZaiNo = 1;
  EXPECT_EQ(Headers(Of(Build({1, 0, 3, 0}), "BASE_DATA")),
            (std::vector<Strings>{{"表示材料No", "=  1", "", "材質グループ=鉄骨", "グループコメント=鋼材の材質"}}));
}

TEST_F(ReportSections, NodesCarryTheirFlagsAndTheCentreOfGravity) {
  doc_->Session.Settings.ImgSet.ChkFlag = 1;
  doc_->Model.Juusin = {1, 1, 1000, 0, 2500};
  const ReportDataSection& s = Of(Full(), "NODE_DATA");
  EXPECT_EQ(Headers(s), (std::vector<Strings>{{"節点No", "X座標(mm)", "Y座標(mm)", "Z座標(mm)", "支持の種類",
                                               "質量(kg)", "注目フラグ"}}));
  EXPECT_EQ(Rows(s), (std::vector<Strings>{{"1", " 0", " 0", " 0", "全固定", "0", ""},
                                           {"A2", " 0", " 0", " 3000", "自由", "12.5", "A"},
                                           {"3", " 4000", " 0", " 3000", "ピン支持", "0", ""},
                                           {"CG", " 1000", " 0", " 2500", "<重心座標", "", ""}}));
}

// Spring, forced-displacement and joint sections always carry their header,
// also when the display group shows none of their entries, so that the
// report, which expects a header whenever the model has such entries,
// never reads the end tag as a caption. Where the spacer row goes depends
// on which of them hold rows.
TEST_F(ReportSections, EntrySectionsKeepTheirHeaderAndPlaceTheSpacer) {
  ModelTables& m = doc_->Model.Model;
  doc_->Session.Settings.PreView.ChkInsKaragyo = 1;
  struct Case {
    const char* name;
    bool rotSpring, joint, hideNode3;
    int nodeRows, springHeader, springRows, jointRows;  // springHeader: 0 springs, 1 rotational springs
    bool nodeSpacer, springSpacer, jointSpacer;
  };
  const Case cases[] = {
      {"no entries", false, false, false, 3, 0, 0, 0, true, false, false},
      {"rotational springs only", true, false, false, 3, 1, 2, 0, false, true, false},
      {"a joint", true, true, false, 3, 1, 1, 1, false, false, true},
      {"the group hides every entry", true, true, true, 2, 0, 0, 0, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m.RotSprings.Count = c.rotSpring ? 1 : 0;
    m.RotSprings.EntryNode[1] = 3;
    m.RotSprings.K[3] = {1, 2, 3};
    m.Joints.Count = c.joint ? 1 : 0;
    m.Joints.Rec[1] = {2, 3, 0, 0, 3000, "全拘束", "全回転", "節点座標", 0};
    ViewState& v = doc_->Session.Settings.View;
    v.GroupDspOn = c.hideNode3 ? 1 : 0;
    v.GroupNodeIn.fill(1);
    v.GroupElemIn.fill(1);
    v.GroupNodeIn[3] = 0;
    const BuiltReportData b = Full();
    const ReportDataSection& nodes = Of(b, "NODE_DATA");
    EXPECT_EQ(nodes.Rows.size(), static_cast<std::size_t>(c.nodeRows + (c.nodeSpacer ? 1 : 0)));
    EXPECT_EQ(nodes.Rows.back() == EmptyRow(7), c.nodeSpacer);

    const ReportDataSection& springs = Of(b, "SPR_DATA");
    ASSERT_EQ(springs.Headers.size(), 1u);
    EXPECT_EQ(springs.Headers[0][0].Text, c.springHeader == 0 ? "バネ支持節点No" : "回転バネ支持節点No");
    EXPECT_EQ(springs.Headers[0][1].Text, c.springHeader == 0 ? "Ｘ軸バネ定数(N/mm)" : "Ｘ軸バネ定数(N･mm/rad)");
    EXPECT_EQ(springs.Rows.size(), static_cast<std::size_t>(c.springRows));
    if (c.springRows > 0) {
      EXPECT_EQ(springs.Rows[0], (ReportRow{IntField(3), TextField(" 1"), TextField(" 2"), TextField(" 3")}));
    }
    EXPECT_EQ(!springs.Rows.empty() && springs.Rows.back() == EmptyRow(4), c.springSpacer);

    ASSERT_EQ(Of(b, "KYOUSEI_DATA").Headers.size(), 1u);
    const ReportDataSection& joints = Of(b, "SETUGOU_DATA");
    ASSERT_EQ(joints.Headers.size(), 1u);
    EXPECT_EQ(joints.Rows.size(), static_cast<std::size_t>(c.jointRows + (c.jointSpacer ? 1 : 0)));
    if (c.jointRows > 0) {
      EXPECT_EQ(joints.Rows[0], (ReportRow{IntField(2), IntField(3), RealField(0), RealField(0), RealField(3000),
                                           TextField("ピン接合:節点座標")}));
    }
  }
  // The input-only report counts the joints of the whole model for its
  // spacer row: the joint hidden by the group still gives one.
  const ReportDataSection& joints = Of(Build({0, 0, 0, 0}), "SETUGOU_DATA");
  EXPECT_EQ(Headers(joints).size(), 1u);
  EXPECT_EQ(joints.Rows, std::vector<ReportRow>{EmptyRow(6)});
}

TEST_F(ReportSections, MaterialTablesListTheUsedMaterialsWithASection) {
  MatTable& mats = doc_->Model.Model.Materials;
  mats.Rec[2] = mats.Rec[1];  // no element uses it
  mats.Rec[3] = mats.Rec[1];
  mats.Rec[3].SectionName = "";  // used, without a section
  doc_->Model.Model.Elems.Rec[2].Material = 3;
  mats.AngleReversal = 1;
  const BuiltReportData b = Full();
  EXPECT_EQ(Headers(Of(b, "ELEM_DATA"))[0][4], "回転角(deg) 反転有り");
  EXPECT_EQ(Of(b, "ELEM_DATA").Rows[1],
            (ReportRow{IntField(2), IntField(2), IntField(3), IntField(3), RealField(90)}));
  for (const char* tag : {"MAT1_DATA", "MAT2_DATA", "MAT3_DATA", "MAT4_DATA", "MAT5_DATA"}) {
    SCOPED_TRACE(tag);
    ASSERT_EQ(Of(b, tag).Rows.size(), 1u);
    EXPECT_EQ(Of(b, tag).Rows[0][0], IntField(1));
  }
  EXPECT_EQ(Texts(Of(b, "MAT5_DATA").Rows[0]),
            (Strings{"1", "柱", "SS400", "H-200x100", "200x100x5.5x8", "　 無し"}));
  EXPECT_EQ(Texts(Of(b, "MAT4_DATA").Headers[1]).back(), "　の設定");
}

// The grade symbol is the grade up to its first half-width blank when the
// blank follows at least one character.
TEST_F(ReportSections, TheOneLineTableShowsTheGradeSymbol) {
  struct Case {
    const char* grade;
    const char* symbol;
  };
  const Case cases[] = {
      {"SS400 一般構造用", "SS400"}, {" SS400", " SS400"}, {"SN490B", "SN490B"}, {"A B C", "A"}};
  for (const Case& c : cases) {
    doc_->Model.Model.Materials.Rec[1].Grade = c.grade;
    EXPECT_EQ(Of(Full(), "MAT5_DATA").Rows[0][2].Text, c.symbol) << c.grade;
  }
}

// Short-term safety factors: a long-term strength caption reads short-term
// and the strengths are 1.5 times; another caption stays as it is.
TEST_F(ReportSections, ShortTermPatternsRaiseTheStrengths) {
  struct Case {
    const char* caption;
    int safetyClass;
    const char* header;
    const char* tension;
  };
  const Case cases[] = {
      {"長期許容応力度", 0, "引張り長期許容応力度", " 235"},
      {"長期許容応力度", 1, "引張り短期許容応力度", " 352.5"},
      {"F値", 1, "引張りF値", " 235"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    doc_->Model.Grades.Groups[0].StrengthTitle = c.caption;
    doc_->Model.Model.Patterns.Rec[1].SafetyClass = static_cast<std::int16_t>(c.safetyClass);
    const ReportDataSection& s = Of(Full(), "MAT2_DATA");
    EXPECT_EQ(s.Headers[0][1].Text, c.header);
    EXPECT_EQ(s.Headers[1][1].Text, "(N/mm2)");
    EXPECT_EQ(s.Rows[0][1].Text, c.tension);
  }
}

TEST_F(ReportSections, LoadsOfTheWorkingCopyWithTheirTrapezoidBlock) {
  doc_->Session.Settings.PreView.ChkInsKaragyo = 1;
  PatternLoads& loads = doc_->Model.Model.PLoadWork.Loads;
  doc_->Model.Model.PLoadWork.InclinedBasis = 1;
  loads.MomentLoad[2] = {0, 0, 5};       // a moment about Z alone
  loads.PointLoad[3] = {0, 0, 0};        // all zero: no row
  loads.DistLoad[2] = {0, 0, -1.5};
  loads.TrapCount = 2;
  loads.TrapNodes[1] = {1, 2};
  loads.TrapValues[1] = {0, 0, -1, 0, 0, -2};
  loads.TrapNodes[2] = {2, 3};  // hidden by the display group below
  ViewState& v = doc_->Session.Settings.View;
  v.GroupDspOn = 1;
  v.GroupNodeIn.fill(1);
  v.GroupElemIn.fill(1);
  v.GroupNodeIn[3] = 0;
  const BuiltReportData b = Full();
  EXPECT_EQ(Texts(Of(b, "LOAD_PATTERN_DATA").Rows[0]), (Strings{"1", "長期", "0", "0", "-1", "実長"}));
  EXPECT_EQ(Of(b, "LOAD_FM_DATA").Rows,
            (std::vector<ReportRow>{{IntField(2), TextField(" 0"), TextField(" 0"), TextField(" 0"), TextField(" 0"),
                                     TextField(" 0"), TextField(" 5")}}));
  EXPECT_EQ(Rows(Of(b, "LOAD_D_DATA")),
            (std::vector<Strings>{{"2", "2", "3", "1", " 0", " 0", "-1.5"},
                                  {"", "", "", "", "", "", ""},
                                  {"設定No", "始点節点", "終点節点", "", "台形分布荷重X(N/mm)", "台形分布荷重Y(N/mm)",
                                   "台形分布荷重Z(N/mm)"},
                                  {"1", "1", "", "", " 0", " 0", "-1"},
                                  {"", "", "2", "", " 0", " 0", "-2"},
                                  {"", "", "", "", "", "", ""}}));
  // No set shown: no caption row and no second spacer.
  v.GroupNodeIn[1] = 0;
  EXPECT_EQ(Rows(Of(Full(), "LOAD_D_DATA")),
            (std::vector<Strings>{{"2", "2", "3", "1", " 0", " 0", "-1.5"}, {"", "", "", "", "", "", ""}}));
}

// ---- Result tables ---------------------------------------------------------------

// The node grid with one row per total displacement; rows 1..n.
void DisplacementRows(FrameDoc& doc, const std::vector<std::string>& totals) {
  FlexGridModel& g = doc.View.Grids.GridNode;
  g.SetRows(1);
  Put(g, 0, 1, {"総変位δ(mm)", "変位δx(mm)", "変位δy(mm)", "変位δz(mm)", "変位角θx(deg)", "変位角θy(deg)",
                "変位角θz(deg)"});
  for (std::size_t i = 0; i < totals.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    Put(g, r, 0, {std::to_string(r), totals[i], "x", "y", "z", "rx", "ry", "rz"});
  }
}

TEST_F(ReportSections, DisplacementsCarryTheirMarksAndPassTheFilter) {
  doc_->View.ResultPages.Maxima.maxDisp = 10;
  DisplacementRows(*doc_, {" 10", " 8.5", " 5", " 0", "*****"});
  struct Case {
    const char* name;
    int mark, max, colours, filter, filterPercent;
    std::vector<std::string> written;  // field 2 of the rows written
  };
  const Case cases[] = {
      {"no option", 0, 0, 0, 0, 0, {" 10", " 8.5", " 5", " 0", "*****"}},
      {"marks coloured", 1, 1, 1, 0, 0, {" 10◎ CMAX", " 8.5* CBIG", " 5", " 0", "*****"}},
      {"marks without colour", 1, 1, 0, 0, 0, {" 10◎", " 8.5*", " 5", " 0", "*****"}},
      {"large values alone", 1, 0, 1, 0, 0, {" 10* CBIG", " 8.5* CBIG", " 5", " 0", "*****"}},
      {"filter at half the maximum", 0, 0, 0, 1, 50, {" 10", " 8.5"}},
      {"filter at nothing", 0, 0, 0, 1, 0, {" 10", " 8.5", " 5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetOption(*doc_, 43, c.mark, 80);
    SetOption(*doc_, 44, c.max);
    SetOption(*doc_, 45, c.colours);
    SetOption(*doc_, 46, c.colours);
    SetOption(*doc_, 42, c.filter, c.filterPercent);
    const ReportDataSection& s = Of(Full(), "RES1_DATA");
    std::vector<std::string> written;
    for (const ReportRow& r : s.Rows) written.push_back(r[1].Text);
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(Texts(s.Rows[0]), (Strings{"1", c.written[0], "x", "y", "z", "rx", "ry", "rz"}));
  }
  // A pattern that moves nothing marks nothing, and its filter lets through
  // only what does not read as 0.
  doc_->View.ResultPages.Maxima.maxDisp = 0;
  DisplacementRows(*doc_, {" 0", " 0.0", "-0.001"});
  SetOption(*doc_, 43, 1, 0);
  SetOption(*doc_, 44, 1);
  EXPECT_EQ(Rows(Of(Full(), "RES1_DATA")), (std::vector<Strings>{{"3", "-0.001", "x", "y", "z", "rx", "ry", "rz"}}));
}

// The header comes again after every N written rows while more than half
// an interval of the grid's rows is left to come.
TEST_F(ReportSections, HeadersRepeatWhileMoreThanHalfAnIntervalIsLeft) {
  doc_->Session.Settings.PreView.ChkInsKoumoku = 1;
  struct Case {
    int rows;
    int listIndex;
    std::vector<int> after;  // rows after which the header repeats
  };
  const Case cases[] = {
      {9, 0, {}}, {18, 0, {10}}, {25, 0, {10}}, {26, 0, {10, 20}}, {44, 1, {20}}, {30, 7, {10, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + " rows, list index " + std::to_string(c.listIndex));
    doc_->Session.Settings.PreView.ComboInsKoumokuID = static_cast<std::int16_t>(c.listIndex);
    DisplacementRows(*doc_, std::vector<std::string>(static_cast<std::size_t>(c.rows), " 1"));
    const ReportDataSection& s = Of(Full(), "RES1_DATA");
    std::vector<int> after;
    int written = 0;
    for (const ReportRow& r : s.Rows) {
      if (r == s.Headers[0]) {
        after.push_back(written);
      } else {
        ++written;
      }
    }
    EXPECT_EQ(written, c.rows);
    EXPECT_EQ(after, c.after);
  }
}

class ReactionSections : public ReportSections {
 protected:
  void SetUp() override {
    ReportSections::SetUp();
    FlexGridModel& g = doc_->View.Grids.GridNode;
    Put(g, 0, 8, {"総反力 Ｆ(N)", "反力Ｆx(N)", "反力Ｆy(N)", "反力Ｆz(N)", "反ﾓｰﾒﾝﾄＭx(N･mm)", "反ﾓｰﾒﾝﾄＭy(N･mm)",
                  "反ﾓｰﾒﾝﾄＭz(N･mm)"});
    // Node 1 and 3 are supported, node 2 is free.
    Put(g, 1, 0, {"1"});
    Put(g, 1, 8, {" 10", "-10", " 0", " 5", " 0", " 0", " 100", "1"});
    Put(g, 2, 0, {"2"});
    Put(g, 2, 8, {" 99", " 99", " 99", " 99", " 99", " 99", " 99", "2"});
    Put(g, 3, 0, {"3"});
    Put(g, 3, 8, {" 9.995", " 0", " 0", " 2", " 0", " 0", "*****", "3"});
    std::array<double, 10>& max = doc_->View.ResultPages.Maxima.reactionMax;
    max = {0, 10, 0, 10, 0, 5, 0, 0, 0, 100};
    SetOption(*doc_, 45, 1);
    SetOption(*doc_, 46, 1);
  }
};

TEST_F(ReactionSections, SupportedNodesWithTheirMarks) {
  const ReportDataSection& s = Of(Full(), "RES2_DATA");
  EXPECT_EQ(Headers(s), (std::vector<Strings>{{"節点No", "総反力 ", "反力", "反力", "反力", "反ﾓｰﾒﾝﾄ", "反ﾓｰﾒﾝﾄ", "反ﾓｰﾒﾝﾄ"},
                                              {"", "Ｆ(N)", "Ｆx(N)", "Ｆy(N)", "Ｆz(N)", "Ｍx(N･mm)", "Ｍy(N･mm)",
                                               "Ｍz(N･mm)"}}));
  EXPECT_EQ(Rows(s), (std::vector<Strings>{{"1", " 10", "-10", " 0", " 5", " 0", " 0", " 100"},
                                           {"3", " 9.995", " 0", " 0", " 2", " 0", " 0", "*****"}}));
  struct Case {
    const char* name;
    int mark, markPercent, max;
    Strings node1, node3;
  };
  const Case cases[] = {
      // At 100 per cent a value equal to its maximum is not above it.
      {"large at 100", 1, 100, 0, {"1", " 10", "-10", " 0", " 5", " 0", " 0", " 100"},
       {"3", " 9.995", " 0", " 0", " 2", " 0", " 0", "*****"}},
      {"large at 50", 1, 50, 0, {"1", " 10* CBIG", "-10* CBIG", " 0", " 5* CBIG", " 0", " 0", " 100* CBIG"},
       {"3", " 9.995* CBIG", " 0", " 0", " 2", " 0", " 0", "*****"}},
      // Within a relative 0.001 of the maximum; a column whose maximum is 0
      // has none.
      {"maxima", 1, 50, 1, {"1", " 10◎ CMAX", "-10◎ CMAX", " 0", " 5◎ CMAX", " 0", " 0", " 100◎ CMAX"},
       {"3", " 9.995◎ CMAX", " 0", " 0", " 2", " 0", " 0", "*****"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetOption(*doc_, 51, c.mark, c.markPercent);
    SetOption(*doc_, 44, c.max);
    EXPECT_EQ(Rows(Of(Full(), "RES2_DATA")), (std::vector<Strings>{c.node1, c.node3}));
  }
}

TEST_F(ReactionSections, TheFilterKeepsRowsWithALargeReaction) {
  struct Case {
    int percent;
    std::vector<std::string> nodes;
  };
  // Node 3's largest share is Fz 2 of 5 (40 %) and F 9.995 of 10.
  const Case cases[] = {{0, {"1", "3"}}, {99, {"1", "3"}}, {100, {}}};
  for (const Case& c : cases) {
    SetOption(*doc_, 50, 1, c.percent);
    std::vector<std::string> nodes;
    for (const ReportRow& r : Of(Full(), "RES2_DATA").Rows) nodes.push_back(r[0].Text);
    EXPECT_EQ(nodes, c.nodes) << c.percent;
  }
}

TEST_F(ReportSections, JointForcesNameTheirJoint) {
  FlexGridModel& g = doc_->View.Grids.GridSetuLoad;
  Put(g, 0, 3, {"総伝達力ＴrＦ(N)", "ＴrＦx(N)", "ＴrＦy(N)", "ＴrＦz(N)", "総伝達ﾓｰﾒﾝﾄＴrＭ(N･mm)", "ＴrＭx(N･mm)",
                "ＴrＭy(N･mm)", "ＴrＭz(N･mm)"});
  struct Case {
    const char* first;
    const char* second;
    const char* condition;
    const char* field;
  };
  const Case cases[] = {
      {"5", "12", "ピン接合", "  5 p 12"},   {"12", "5", "剛接合", " 12 r 5"},
      {"123", "7", "接合無効", "123   7"},   {"1", "2", "ピン接合:節点座標", "  1 s 2"},
      {"1", "2", "全拘束:Ｙ回転", "  1 s 2"},
  };
  g.SetRows(1);
  int r = 0;
  for (const Case& c : cases) Put(g, ++r, 0, {c.first, c.second, c.condition, "1", "2", "3", "4", "5", "6", "7", "8"});
  const ReportDataSection& s = Of(Full(), "TRANS_DATA");
  EXPECT_EQ(Headers(s), (std::vector<Strings>{{"接合節点条件", "総伝達力", "ＴrＦx", "ＴrＦy", "ＴrＦz", "総伝達ﾓｰﾒﾝﾄ",
                                               "ＴrＭx", "ＴrＭy", "ＴrＭz"},
                                              {"No1   No2", "ＴrＦ(N)", "(N)", "(N)", "(N)", "ＴrＭ(N･mm)", "(N･mm)",
                                               "(N･mm)", "(N･mm)"}}));
  ASSERT_EQ(s.Rows.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(Texts(s.Rows[i]), (Strings{cases[i].field, "1", "2", "3", "4", "5", "6", "7", "8"}));
  }
  // A model without joints still has both header records.
  g.SetRows(1);
  EXPECT_EQ(Of(Full(), "TRANS_DATA").Headers.size(), 2u);
  EXPECT_TRUE(Of(Full(), "TRANS_DATA").Rows.empty());
}

// ---- Member tables ---------------------------------------------------------------

class MemberSections : public ReportSections {
 protected:
  void SetUp() override {
    ReportSections::SetUp();
    FlexGridModel& g = doc_->View.Grids.GridForce;
    Put(g, 0, 3, {"曲げﾓｰﾒﾝﾄＭyB(N･mm)", "曲げ応力σyB(N/mm2)", "σyB安全率", "曲げﾓｰﾒﾝﾄＭzB(N･mm)", "曲げ応力σzB(N/mm2)",
                  "σzB安全率", "ねじりﾓｰﾒﾝﾄＭxB(N･mm)", "ねじり応力τxB(N/mm2)", "τxB安全率"});
    Put(g, 0, 18, {"軸力ＦxB(N)", "軸応力σxB(N/mm2)", "σxB安全率", "要素全長(mm)", "座屈荷重Ｆcr(N)", "座屈安全率"});
    SetOption(*doc_, 45, 1);
    SetOption(*doc_, 46, 1);
  }

  // Member rows: element, node, material, then the cells from column 3.
  void Row(int r, std::initializer_list<std::string> cells) { Put(doc_->View.Grids.GridForce, r, 0, cells); }
};

TEST_F(MemberSections, BendingRowsPassByEitherStress) {
  doc_->View.ResultPages.Maxima.stressMax[2] = 100;  // σyB
  doc_->View.ResultPages.Maxima.stressMax[3] = 0;    // σzB: no stress about z
  Row(1, {"1", "1", "1", "m", " 100", "s", "m", " 0", "s"});
  Row(2, {"1", "2", "1", "m", " 40", "s", "m", " 0", "s"});
  Row(3, {"2", "2", "1", "m", " 0", "s", "m", " 0.001", "s"});
  Row(4, {"2", "3", "1", "m", " 0", "s", "m", " 0", "s"});
  const ReportDataSection& plain = Of(Full(), "RES3_DATA");
  EXPECT_EQ(Headers(plain), (std::vector<Strings>{{"要素No", "節点No", "材料No", "曲げﾓｰﾒﾝﾄ", "曲げ応力", "σyB安全率",
                                                   "曲げﾓｰﾒﾝﾄ", "曲げ応力", "σzB安全率"},
                                                  {"", "", "", "ＭyB(N･mm)", "σyB(N/mm2)", "", "ＭzB(N･mm)",
                                                   "σzB(N/mm2)", ""}}));
  EXPECT_EQ(plain.Rows.size(), 4u);
  SetOption(*doc_, 59, 1, 50);
  SetOption(*doc_, 60, 1, 30);
  SetOption(*doc_, 44, 1);
  // A column whose maximum is 0 lets through every stress that is not 0
  // and marks nothing.
  EXPECT_EQ(Rows(Of(Full(), "RES3_DATA")),
            (std::vector<Strings>{{"1", "1", "1", "m", " 100◎ CMAX", "s", "m", " 0", "s"},
                                  {"2", "2", "1", "m", " 0", "s", "m", " 0.001", "s"}}));
  SetOption(*doc_, 59, 0);
  EXPECT_EQ(Of(Full(), "RES3_DATA").Rows[1][4].Text, " 40* CBIG");
}

// Torsion is shown on a member's first row only; its node field names the
// member's end node from the element table.
TEST_F(MemberSections, TorsionRowsNameTheMembersNodePair) {
  doc_->View.ResultPages.Maxima.stressMax[1] = 8;
  doc_->Session.Settings.PreView.ChkInsKoumoku = 1;
  for (int member = 1; member <= 25; ++member) {
    const std::string e = std::to_string(member % 2 + 1);
    Row(2 * member - 1, {e, "1", "1", "", "", "", "", "", "", " 4", " 8", " 2"});
    Row(2 * member, {e, "2", "1", "", "", "", "", "", "", "  ", "", ""});
  }
  SetOption(*doc_, 60, 1, 60);
  const ReportDataSection& s = Of(Full(), "RES4_DATA");
  EXPECT_EQ(Headers(s)[0], (Strings{"要素No", "節点No", "材料No", "ねじりﾓｰﾒﾝﾄ", "ねじり応力", "τxB安全率"}));
  EXPECT_EQ(Headers(s)[1], (Strings{"", "", "", "ＭxB(N･mm)", "τxB(N/mm2)", ""}));
  // 25 rows and one pair of repeated headers after the 20th (twice the
  // interval of 10, with 50 - 20 grid rows left).
  ASSERT_EQ(s.Rows.size(), 27u);
  EXPECT_EQ(Texts(s.Rows[0]), (Strings{"2", "1 > 3", "1", " 4", " 8* CBIG", " 2"}));
  EXPECT_EQ(Texts(s.Rows[1]), (Strings{"1", "1 > 2", "1", " 4", " 8* CBIG", " 2"}));
  EXPECT_EQ(s.Rows[20], s.Headers[0]);
  EXPECT_EQ(s.Rows[21], s.Headers[1]);
}

// The axial stress has a tensile and a compressive maximum; the sign
// convention decides which side a cell is compared with.
TEST_F(MemberSections, AxialStressesCompareWithTheMaximumOfTheirSide) {
  ResultMaxima& mx = doc_->View.ResultPages.Maxima;
  Row(1, {"1", "1", "1", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "f", " 50", "s", "l", "b", "bs"});
  Row(2, {"1", "2", "1", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "f", "-20", "s", "", "", ""});
  Row(3, {"2", "2", "1", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "f", " 10", "s", "", "", ""});
  SetOption(*doc_, 60, 1, 60);
  SetOption(*doc_, 44, 1);
  struct Case {
    int sign;              // the axial sign convention
    double plus, minus;    // the maxima of the two sides
    Strings stress;        // column 19 of the rows, marked
  };
  const Case cases[] = {
      {1, 50, -20, {" 50◎ CMAX", "-20◎ CMAX", " 10"}},
      {1, 100, -30, {" 50", "-20* CBIG", " 10"}},
      {-1, -20, 50, {" 50◎ CMAX", "-20◎ CMAX", " 10"}},
      {-1, -30, 100, {" 50", "-20* CBIG", " 10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sign) + " " + std::to_string(c.plus));
    doc_->Session.Settings.OptionSet.ChkForceXSet[0] = c.sign == -1 ? 1 : 0;
    mx.stressMax[7] = c.plus;
    mx.stressMax[6] = c.minus;
    const ReportDataSection& s = Of(Full(), "RES6_DATA");
    Strings stress;
    for (const ReportRow& r : s.Rows) stress.push_back(r[4].Text);
    EXPECT_EQ(stress, c.stress);
    EXPECT_EQ(Texts(s.Rows[0]), (Strings{"1", "1", "1", "f", c.stress[0], "s", "l", "b", "bs"}));
  }
  // The filter takes each side at its share of its own maximum.
  doc_->Session.Settings.OptionSet.ChkForceXSet[0] = 0;
  mx.stressMax[7] = 100;
  mx.stressMax[6] = -30;
  SetOption(*doc_, 59, 1, 50);
  std::vector<std::string> written;
  for (const ReportRow& r : Of(Full(), "RES6_DATA").Rows) written.push_back(r[4].Text);
  // 50 is not above half of 100; -20 is below half of -30.
  EXPECT_EQ(written, (Strings{"-20* CBIG"}));
}

TEST_F(MemberSections, TheMaximaSectionQuotesTheCaptions) {
  ResultView& v = doc_->View.ResultPages;
  v.MaxResultTitles = {"最大曲げﾓｰﾒﾝﾄ(N･mm)", "最大曲げ応力(N/mm2)", "最大せん断力(N)", "最大せん断応力(N/mm2)"};
  v.LblMaxResult = {"a0", "a1", "a2", "a3", "a4", "a5"};
  v.LblMaxResultENo = {"e0", "e1", "e2", "e3", "e4", "e5"};
  EXPECT_EQ(Rows(Of(Full(), "MAX2_DATA")),
            (std::vector<Strings>{
                {"最大曲げﾓｰﾒﾝﾄ(N･mm) =", "a0", "発生要素No =", "e0", "最大せん断力(N) =", "a3", "発生要素No =", "e3"},
                {"最大曲げ応力(N/mm2) =", "a1", "発生要素No =", "e1", "最大せん断応力(N/mm2) =", "a4", "発生要素No =",
                 "e4"},
                {"最小曲げ応力安全率 =", "a2", "発生要素No =", "e2", "最小せん断応力安全率 =", "a5", "発生要素No =",
                 "e5"}}));
  v.LblDeltaMax = {"", "", "", ""};
  EXPECT_EQ(Rows(Of(Full(), "MAX1_DATA")),
            (std::vector<Strings>{{"最大総変位(mm)=", "発生Ｘ座標(mm)=", "発生Ｙ座標(mm)=", "発生Ｚ座標(mm)="}}));
}

// The material-wise tables copy every row without marks; the bending table
// repeats its header by grid row, the shear table leaves out rows without a
// shear force.
TEST_F(MemberSections, MaterialWiseTablesRepeatByGridRow) {
  doc_->Session.Settings.PreView.ChkInsKoumoku = 1;
  doc_->View.ResultPages.Sel.selZaiNo = 1;
  SetOption(*doc_, 59, 1, 100);  // the filter is not consulted here
  struct Case {
    int dataRows;
    bool repeats;
  };
  const Case cases[] = {{16, true}, {15, true}, {14, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataRows);
    FlexGridModel& g = doc_->View.Grids.GridForce3;
    g.SetRows(1);
    for (int r = 1; r <= c.dataRows; ++r) Put(g, r, 0, {"1", std::to_string(r), "1", "m", " 1"});
    const ReportDataSection& s = Of(Build({1, 0, 3, 0}), "RES3_DATA");
    EXPECT_EQ(s.Rows.size(), static_cast<std::size_t>(c.dataRows + (c.repeats ? 2 : 0)));
    if (c.repeats) {
      EXPECT_EQ(s.Rows[10], s.Headers[0]);
    }
    EXPECT_EQ(s.Rows[0][4].Text, " 1");
  }
  FlexGridModel& g = doc_->View.Grids.GridForce3;
  Put(g, 1, 12, {" 3"});
  const BuiltReportData b = Build({1, 0, 3, 0});
  EXPECT_EQ(Of(b, "RES5_DATA").Rows.size(), 1u);
  EXPECT_EQ(Of(b, "RES6_DATA").Rows.size(), 14u);
  EXPECT_EQ(Of(b, "MAX2_DATA").Rows.size(), 6u);
}

TEST_F(ReportSections, RemarksNameTheAccuracyAndTheShearAreas) {
  struct Case {
    const char* name;
    int divisions, shearAreas;
    Strings remark;
  };
  const Case cases[] = {
      {"標準", 10, 0, {"計算精度=標準(10)", "せん断応力算出条件：全断面を使用"}},
      {"", 4, 2, {"計算精度=(4)", "せん断応力算出条件：方向別せん断有効断面を使用"}},
  };
  for (const Case& c : cases) {
    doc_->Model.ClcSet.SeidoName = c.name;
    doc_->Model.ClcSet.TxtBunkatu = static_cast<std::int16_t>(c.divisions);
    doc_->Model.ClcSet.ChkSendanVesnor = static_cast<std::int16_t>(c.shearAreas);
    EXPECT_EQ(Rows(Of(Full(), "BIKOU_DATA")), std::vector<Strings>{c.remark});
  }
}

// ---- Detail pages ----------------------------------------------------------------

TEST_F(ReportSections, TheElementDetailCopiesTheDetailGrids) {
  doc_->Session.Settings.PreView.ChkInsKaragyo = 1;
  doc_->View.ResultPages.LblShosai = {"1", "2", "1", "0"};
  FlexGridModel& nodes = doc_->View.Grids.GridNode2;
  nodes.SetRows(1);
  Put(nodes, 0, 0, {"節点", "Ｘ座標(mm)", "Ｙ座標(mm)", "Ｚ座標(mm)", "総変位δ(mm)"});
  Put(nodes, 1, 0, {"1", " 0", " 0", " 0", " 0"});
  Put(nodes, 2, 0, {"2", " 0", " 0", " 3000", " 1.5"});
  FlexGridModel& forces = doc_->View.Grids.GridForce2;
  forces.SetRows(1);
  Put(forces, 0, 7, {"ねじりﾓｰﾒﾝﾄＭxB(N･mm)"});
  Put(forces, 1, 0, {"1"});
  Put(forces, 2, 0, {"2"});
  const BuiltReportData b = Build({1, 0, 2, 0});
  EXPECT_EQ(b.Kind, kReportElementDetail);
  EXPECT_EQ(Rows(Of(b, "BASE_DATA")), (std::vector<Strings>{{"表示要素番号=1", "始点節点No=1", "終点節点No=2", "材料No=1",
                                                             "部材回転角(反転無し)=0"},
                                                            {"", "", "", "", ""}}));
  EXPECT_EQ(Headers(Of(b, "NODE_DATA")), (std::vector<Strings>{{"節点", "Ｘ座標(mm)", "Ｙ座標(mm)", "Ｚ座標(mm)"}}));
  EXPECT_EQ(Rows(Of(b, "RES1_DATA"))[1], (Strings{"2", " 1.5", "", "", "", "", "", ""}));
  const ReportDataSection& torsion = Of(b, "RES3_DATA");
  EXPECT_EQ(Headers(torsion)[0][1], "ねじりﾓｰﾒﾝﾄ");
  EXPECT_EQ(Headers(torsion)[1][1], "ＭxB(N･mm)");
  // One spacer row per section, as wide as its rows.
  const std::vector<std::size_t> widths{5, 4, 8, 7, 7, 7, 7, 4, 7, 2};
  for (std::size_t i = 0; i < widths.size(); ++i) {
    const ReportDataSection& s = b.File.Sections[i];
    EXPECT_EQ(s.Rows.back(), EmptyRow(static_cast<int>(widths[i]))) << s.Tag;
  }
  EXPECT_EQ(b.File.Sections.back().Row, 38);  // the detail's comment
}

TEST_F(ReportSections, TheGridLineDetailKeepsNodesWithAReaction) {
  doc_->View.ResultPages.ToriPlaneName = "X-Z面";
  FlexGridModel& nodes = doc_->View.Grids.GridNode2;
  nodes.SetCols(16);
  nodes.SetRows(1);
  const std::vector<std::string> resultants{" 0", "0.0", "", "*****", "-2", " 1E-3", " 5"};
  for (std::size_t i = 0; i < resultants.size(); ++i) {
    Put(nodes, static_cast<int>(i) + 1, 0, {std::to_string(i + 1)});
    Put(nodes, static_cast<int>(i) + 1, 8, {resultants[i]});
  }
  FlexGridModel& forces = doc_->View.Grids.GridForce2;
  forces.SetCols(40);
  forces.SetRows(1);
  Put(forces, 1, 0, {"2", "2", "1"});
  Put(forces, 1, 9, {" 7"});
  Put(forces, 2, 0, {"2", "3", "1"});
  const BuiltReportData b = Build({1, 0, 2, 1});
  EXPECT_EQ(b.Kind, kReportGridLine);
  EXPECT_EQ(Headers(Of(b, "BASE_DATA")), (std::vector<Strings>{{"基準節点番号=1", "", "通り面=X-Z面", "", ""}}));
  std::vector<std::string> kept;
  for (const ReportRow& r : Of(b, "RES2_DATA").Rows) kept.push_back(r[0].Text);
  EXPECT_EQ(kept, (Strings{"5", "6", "7"}));
  EXPECT_EQ(Rows(Of(b, "RES4_DATA")), (std::vector<Strings>{{"2", "2 > 3", "1", " 7", "", ""}}));
  EXPECT_EQ(Of(b, "RES5_DATA").Rows.size(), 2u);
  EXPECT_EQ(Of(b, "BIKOU_DATA").Row, 26);
}

// ---- The comment -----------------------------------------------------------------

// The comment is cut where the next character would pass the printed width
// and at its line breaks; a character wider than the page still makes a
// line of its own, and a line may be as long as the width lets it.
TEST_F(ReportSections, TheCommentIsCutToThePrintedWidth) {
  report::ReportSettings& pre = doc_->Session.Settings.PreView;
  pre.MarginLeft = 10;
  pre.MarginRight = 10;
  pre.ComboFontSize = 10;  // a half-width character 1.764 mm, a full-width 3.528 mm; 277 mm hold 157 and 78
  struct Case {
    const char* name;
    std::string comment;
    std::vector<std::string> lines;
  };
  const std::string half157(157, 'a');
  std::string full79;
  for (int i = 0; i < 79; ++i) full79 += "あ";
  const Case cases[] = {
      {"empty", "", {}},
      {"line breaks", "AB\r\n\r\nC", {"AB", "", "C"}},
      {"lone line ends", "A\rB\nC\r\n", {"A", "B", "C"}},
      {"half-width to the width", half157 + "b", {half157, "b"}},
      {"full-width to the width", full79, {full79.substr(0, 78 * 3), "あ"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc_->Model.Model.Comment = c.comment;
    std::vector<std::string> lines;
    for (const ReportRow& r : Of(Full(), "COM_DATA").Rows) lines.push_back(r.at(0).Text);
    EXPECT_EQ(lines, c.lines);
  }
  // Every character wider than the page: one a line, never an endless
  // loop; a width that lets everything through: no cap on the line.
  ReportDataInputs in = test::InputsFor({1, 0, 0, 0});
  in.CharWidthMm = [](std::string_view, double) { return 1000.0; };
  doc_->Model.Model.Comment = "xyz";
  EXPECT_EQ(Of(BuildPreViewData(doc_->Model, doc_->Session, doc_->View, in), "COM_DATA").Rows.size(), 3u);
  in.CharWidthMm = [](std::string_view, double) { return 0.0; };
  doc_->Model.Model.Comment = std::string(5000, 'q');
  EXPECT_EQ(Rows(Of(BuildPreViewData(doc_->Model, doc_->Session, doc_->View, in), "COM_DATA")),
            (std::vector<Strings>{{std::string(5000, 'q')}}));
}

}  // namespace
}  // namespace frame
