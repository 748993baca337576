// The member sections of the CSV export (bending, torsion, shear, axial
// force and buckling, equivalent bending and torsion, combined stresses),
// from a member-force grid a test fills by hand so that every mark, filter
// and layout rule shows in the lines it decides; and on the solved portal
// frame, the sections of the complete variant as the grid shows them.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "frame/csv/csv_export.h"
#include "frame/report/report_member_tables.h"
#include "frame/report/report_template.h"
#include "tests/frame/report/report_doc_fixture.h"
#include "tests/support/temp_folder.h"

namespace frame {
namespace {

using platform::FlexGridModel;
using Lines = std::vector<std::string>;

// How the header record of every member section begins.
constexpr char kMemberHeader[] = "\"要素No\",\"節点No\",\"材料No\"";

// A record of quoted texts.
std::string Q(std::initializer_list<std::string> fields) {
  std::string line;
  for (const std::string& f : fields) line += (line.empty() ? "\"" : ",\"") + f + "\"";
  return line;
}

class CsvMemberSections : public ::testing::Test {
 protected:
  void SetUp() override {
    doc_ = test::ReportDoc(work_.Path().string());
    ModelTables& m = doc_->Model.Model;
    m.Nodes.Count = 3;
    m.Elems.Count = 2;
    m.Elems.Rec[1] = {1, 2, 1, 0};
    m.Elems.Rec[2] = {2, 3, 1, 0};
    m.Patterns.Current = 1;
    doc_->Session.ResultShown = true;
    FlexGridModel& g = doc_->View.Grids.GridForce;
    g.SetCols(40);
    g.SetRows(5);
    for (int c = 3; c <= 38; ++c) g.SetTextMatrix(0, c, "c" + std::to_string(c));
    // Untested cells read "column.row".
    for (int r = 1; r <= 4; ++r) {
      for (int c = 3; c <= 38; ++c) g.SetTextMatrix(r, c, std::to_string(c) + "." + std::to_string(r));
    }
    // Member 1 from node 1 to 2, member 2 from node 2 to 3 (its node shown
    // in brackets on its first row); torsion on each member's first row.
    Row(1, {"1", "1", "1"});
    Row(2, {"1", "2", "1"});
    Row(3, {"2", "[2]", "1"});
    Row(4, {"2", "3", "1"});
    for (const int r : {2, 4}) {
      for (const int c : {9, 10, 11}) g.SetTextMatrix(r, c, "");
    }
    Column(4, {" 100", "-50", " 80", "-"});   // σyB, largest 100
    Column(7, {" 0", " 0", " 30", " 0"});     // σzB, largest 40
    Column(10, {" 10", "", " 5", ""});        // τxB, largest 10
    Column(13, {" 0", " 0", " 0", " 0"});     // τyB, none
    Column(16, {" 0", " 0", " 0", " 0"});     // τzB, none
    Column(19, {" 40", " 40", "-90", "-200"});  // σxB, from -200 to 50
    Column(25, {" 20", " 0", " 0", " 0"});    // σyE, largest 20
    Column(28, {" 0", " 0", " 0", " 0"});     // σzE, none
    Column(31, {" 3", " 0", " 0", " 0"});     // τxE, largest 3
    Column(33, {" 140", " 10", " 70", " 0"});  // σsC, largest 140
    Column(35, {" 0", " 0", " 0", " 190"});   // σcC, largest 200
    Column(37, {" 1", " 1", " 1", " 1"});     // τC, largest 1
    ResultMaxima& x = doc_->View.ResultPages.Maxima;
    x.stressMax.fill(0);
    x.stressMax[1] = 10;
    x.stressMax[2] = 100;
    x.stressMax[3] = 40;
    // As a run with compression positive keeps them: 7 compression, 6 tension.
    x.stressMax[7] = 50;
    x.stressMax[6] = -200;
    x.stressMax[8] = 3;
    x.stressMax[9] = 20;
    x.stressMax[11] = 140;
    x.stressMax[12] = 200;
    x.stressMax[13] = 1;
    doc_->Model.ClcSet.ChkCompStress = 0;
  }

  void Row(int r, std::initializer_list<std::string> cells) {
    int c = 0;
    for (const std::string& s : cells) doc_->View.Grids.GridForce.SetTextMatrix(r, c++, s);
  }
  void Column(int c, std::initializer_list<std::string> cells) {
    int r = 1;
    for (const std::string& s : cells) doc_->View.Grids.GridForce.SetTextMatrix(r++, c, s);
  }
  // Marks of large stresses at `mark` %, maxima, and the filter at `filter` % (off when negative).
  void Options(int mark, bool maxima, int filter) {
    OutTemplateTable& t = doc_->Session.OutTemplateTable;
    t.Cell(60, 2) = mark >= 0 ? "1" : "0";
    t.Cell(60, 4) = std::to_string(mark >= 0 ? mark : 0);
    t.Cell(60, 7) = "L";
    t.Cell(44, 2) = maxima ? "1" : "0";
    t.Cell(44, 4) = "M";
    t.Cell(59, 2) = filter >= 0 ? "1" : "0";
    t.Cell(59, 4) = std::to_string(filter >= 0 ? filter : 0);
    ApplyOutTemplate(t, doc_->Session.OutTemplate);
  }
  // A template cell set as a template file would hold it; the settings in
  // force follow.
  void SetCell(int line, int field, const std::string& text) {
    doc_->Session.OutTemplateTable.Cell(line, field) = text;
    ApplyOutTemplate(doc_->Session.OutTemplateTable, doc_->Session.OutTemplate);
  }
  void Flag(int line, int value) { SetCell(line, 2, std::to_string(value)); }

  Lines Export(bool complete) {
    CsvExportInputs in;
    in.Window = test::InputsFor({1, 1, 0, 0});
    in.Complete = complete;
    return BuildCsvExport(doc_->Model, doc_->Session, doc_->View, in).Lines();
  }
  std::string Heading(int k) const { return "\"" + ReadDataFileTemplate(doc_->Session.OutTemplate).Headings.at(k) + "\""; }

  // The records of section `heading` of the template variant, after its heading record.
  Lines Section(const Lines& all, int heading) {
    Lines out;
    bool in = false;
    for (const std::string& l : all) {
      if (in && (l.rfind("\"", 0) == 0 && l.find(',') == std::string::npos)) break;  // the next heading record
      if (in) out.push_back(l);
      if (l == Heading(heading)) in = true;
    }
    return out;
  }
  // The sections of the complete variant, each from its header record on.
  static std::vector<Lines> CompleteSections(const Lines& all) {
    std::vector<Lines> out;
    for (const std::string& l : all) {
      if (l.rfind("\"計算精度", 0) == 0) break;
      if (l.rfind(kMemberHeader, 0) == 0) out.emplace_back();
      if (!out.empty()) out.back().push_back(l);
    }
    return out;
  }

  testsupport::TempFolder work_{"csv_members"};
  std::unique_ptr<FrameDoc> doc_;
};

TEST_F(CsvMemberSections, TheCompleteVariantCopiesEveryColumnOfEveryRow) {
  const std::vector<Lines> s = CompleteSections(Export(true));
  ASSERT_EQ(s.size(), 7u);
  EXPECT_EQ(s[0], (Lines{Q({"要素No", "節点No", "材料No", "c3", "c4", "c5", "c6", "c7", "c8"}),
                         Q({"1", "1", "1", "3.1", " 100", "5.1", "6.1", " 0", "8.1"}),
                         Q({"1", "2", "1", "3.2", "-50", "5.2", "6.2", " 0", "8.2"}),
                         Q({"2", "[2]", "1", "3.3", " 80", "5.3", "6.3", " 30", "8.3"}),
                         Q({"2", "3", "1", "3.4", "-", "5.4", "6.4", " 0", "8.4"})}));
  // Torsion: one record per member, its node pair in place of the node.
  EXPECT_EQ(s[1], (Lines{Q({"要素No", "節点No", "材料No", "c9", "c10", "c11"}),
                         Q({"1", "1 > 2", "1", "9.1", " 10", "11.1"}),
                         Q({"2", "[2] > 3", "1", "9.3", " 5", "11.3"})}));
  EXPECT_EQ(s[3], (Lines{Q({"要素No", "節点No", "材料No", "c18", "c19", "c20", "c21", "c22", "c23"}),
                         Q({"1", "1", "1", "18.1", " 40", "20.1", "21.1", "22.1", "23.1"}),
                         Q({"1", "2", "1", "18.2", " 40", "20.2", "21.2", "22.2", "23.2"}),
                         Q({"2", "[2]", "1", "18.3", "-90", "20.3", "21.3", "22.3", "23.3"}),
                         Q({"2", "3", "1", "18.4", "-200", "20.4", "21.4", "22.4", "23.4"})}));
  EXPECT_EQ(s[5].at(0), Q({"要素No", "節点No", "材料No", "c30", "c31", "c32"}));
  EXPECT_EQ(s[6].at(4), Q({"2", "3", "1", " 0", "34.4", " 190", "36.4", " 1", "38.4"}));
  for (const std::size_t k : {2u, 3u, 4u, 6u}) EXPECT_EQ(s[k].size(), 5u) << k;

  // Equivalent stresses not used: their two sections go, in both variants.
  doc_->Model.ClcSet.ChkCompStress = 1;
  const std::vector<Lines> without = CompleteSections(Export(true));
  ASSERT_EQ(without.size(), 5u);
  EXPECT_EQ(without[4].at(0), Q({"要素No", "節点No", "材料No", "c33", "c34", "c35", "c36", "c37", "c38"}));
  const Lines tmpl = Export(false);
  EXPECT_TRUE(Section(tmpl, 14).empty());
  EXPECT_TRUE(Section(tmpl, 15).empty());
  EXPECT_FALSE(Section(tmpl, 16).empty());
}

TEST_F(CsvMemberSections, TheTemplateVariantMarksLargeStressesAndMaximaAndKeepsLargeRows) {
  Options(50, true, 50);
  const Lines all = Export(false);
  // σyB -50 is not above 50 % of 100 (strictly): its row is left out.
  EXPECT_EQ(Section(all, 10),
            (Lines{Q({"要素No", "節点No", "材料No", "c3", "c4", "", "c5", "c6", "c7", "", "c8"}),
                   Q({"1", "1", "1", "3.1", " 100", "(M)", "5.1", "6.1", " 0", "", "8.1"}),
                   Q({"2", "[2]", "1", "3.3", " 80", "(L)", "5.3", "6.3", " 30", "(L)", "8.3"})}));
  EXPECT_EQ(Section(all, 11), (Lines{Q({"要素No", "節点No", "材料No", "c9", "c10", "", "c11"}),
                                     Q({"1", "1 > 2", "1", "9.1", " 10", "(M)", "11.1"})}));
  // No shear stress at all: the header alone.
  EXPECT_EQ(Section(all, 12),
            (Lines{Q({"要素No", "節点No", "材料No", "c12", "c13", "", "c14", "c15", "c16", "", "c17"})}));
  // Each axial stress is measured against the extreme of its own sign:
  // 40 against 50, -90 and -200 against -200.
  EXPECT_EQ(Section(all, 13),
            (Lines{Q({"要素No", "節点No", "材料No", "c18", "c19", "", "c20", "c21", "c22", "c23"}),
                   Q({"1", "1", "1", "18.1", " 40", "(L)", "20.1", "21.1", "22.1", "23.1"}),
                   Q({"1", "2", "1", "18.2", " 40", "(L)", "20.2", "21.2", "22.2", "23.2"}),
                   Q({"2", "3", "1", "18.4", "-200", "(M)", "20.4", "21.4", "22.4", "23.4"})}));
  EXPECT_EQ(Section(all, 14),
            (Lines{Q({"要素No", "節点No", "材料No", "c24", "c25", "", "c26", "c27", "c28", "", "c29"}),
                   Q({"1", "1", "1", "24.1", " 20", "(M)", "26.1", "27.1", " 0", "", "29.1"})}));
  EXPECT_EQ(Section(all, 15), (Lines{Q({"要素No", "節点No", "材料No", "c30", "c31", "", "c32"}),
                                     Q({"1", "1", "1", "30.1", " 3", "(M)", "32.1"})}));
  EXPECT_EQ(Section(all, 16),
            (Lines{Q({"要素No", "節点No", "材料No", "c33", "", "c34", "c35", "", "c36", "c37", "", "c38"}),
                   Q({"1", "1", "1", " 140", "(M)", "34.1", " 0", "", "36.1", " 1", "(M)", "38.1"}),
                   Q({"1", "2", "1", " 10", "", "34.2", " 0", "", "36.2", " 1", "(M)", "38.2"}),
                   Q({"2", "[2]", "1", " 70", "", "34.3", " 0", "", "36.3", " 1", "(M)", "38.3"}),
                   Q({"2", "3", "1", " 0", "", "34.4", " 190", "(L)", "36.4", " 1", "(M)", "38.4"})}));
}

// The axial stresses of a run with the sign of the axial forces turned:
// the run keeps tension in entry 7 and compression in entry 6, and the
// grid shows compression negative. Marks and filter still measure each
// value against the largest or smallest value on its own side, so the
// lines are those of the other sign convention.
TEST_F(CsvMemberSections, AxialMarksAndFilterCompareWithTheirOwnMaximumAndMinimum) {
  Options(50, true, 50);
  const Lines before = Section(Export(false), 13);
  ResultMaxima& x = doc_->View.ResultPages.Maxima;
  x.stressMax[7] = -200;
  x.stressMax[6] = 50;
  doc_->Session.Settings.OptionSet.ChkForceXSet[0] = 1;
  EXPECT_EQ(Section(Export(false), 13), before);
  ASSERT_EQ(before.size(), 4u);

  // A table of values against levels, with the largest 50 and the smallest -200.
  struct Case {
    const char* value;
    int level;
    const char* mark;  // "" none
    bool kept;
  } cases[] = {
      {" 40", 50, "(L)", true},    {" 25", 50, "", false},  {" 25.01", 50, "(L)", true}, {" 50", 50, "(M)", true},
      {"-90", 50, "", false},      {"-100", 50, "", false}, {"-101", 50, "(L)", true},   {"-200", 50, "(M)", true},
      {"-199.9", 50, "(M)", true}, {" 0", 0, "", false},    {" 1", 0, "(L)", true},      {"-", 0, "", false},
  };
  for (const Case& c : cases) {
    Options(c.level, true, c.level);
    Column(19, {c.value, " 0", " 0", " 0"});
    const Lines got = Section(Export(false), 13);
    const bool kept = got.size() == 2;
    EXPECT_EQ(kept, c.kept) << c.value << " at " << c.level;
    if (kept) {
      EXPECT_EQ(got[1], Q({"1", "1", "1", "18.1", c.value, c.mark, "20.1", "21.1", "22.1", "23.1"})) << c.value;
    }
  }
}

TEST_F(CsvMemberSections, FieldsFollowTheSafetyFactorBucklingAndMarkSwitches) {
  struct Case {
    int safety, buckling, safetyEq;
    bool marks;
    std::vector<std::size_t> fields;  // sections 10 to 16
  } cases[] = {
      {0, 0, 0, true, {11, 7, 11, 10, 11, 7, 12}},
      {1, 0, 1, true, {9, 6, 9, 8, 9, 6, 9}},
      {0, 0, 0, false, {9, 6, 9, 9, 9, 6, 9}},
      {1, 1, 1, false, {7, 5, 7, 5, 7, 5, 6}},
      {0, 1, 0, false, {9, 6, 9, 6, 9, 6, 9}},
      {2, 2, 2, false, {9, 6, 9, 9, 9, 6, 9}},  // a flag of 2 leaves the columns in
  };
  for (const Case& c : cases) {
    Options(c.marks ? 90 : -1, false, -1);
    Flag(58, c.safety);
    Flag(71, c.buckling);
    Flag(75, c.safetyEq);
    const Lines all = Export(false);
    for (int h = 10; h <= 16; ++h) {
      const Lines s = Section(all, h);
      ASSERT_FALSE(s.empty()) << h;
      for (const std::string& line : s) {
        std::size_t fields = 1;
        for (std::size_t i = 0; i + 2 < line.size(); ++i) fields += line.compare(i, 3, "\",\"") == 0 ? 1 : 0;
        EXPECT_EQ(fields, c.fields[static_cast<std::size_t>(h - 10)]) << "section " << h << ": " << line;
      }
    }
  }
  // Marks with the safety factors left out.
  Options(90, true, -1);
  Flag(58, 1);
  EXPECT_EQ(Section(Export(false), 10).at(1), Q({"1", "1", "1", "3.1", " 100", "(M)", "6.1", " 0", ""}));
  // A mark text that is empty gives an empty field, not "()".
  Options(50, false, -1);
  SetCell(60, 7, "");
  EXPECT_EQ(Section(Export(false), 10).at(1), Q({"1", "1", "1", "3.1", " 100", "", "6.1", " 0", ""}));
}

TEST_F(CsvMemberSections, OmitFlagsLeaveOutSectionsAndHeadingFlagsTheirHeadings) {
  struct Case {
    int line;
    std::vector<int> gone;
  } cases[] = {
      {57, {10, 11, 12, 13}}, {61, {10}}, {64, {11}}, {67, {12}}, {70, {13}},
      {74, {14, 15, 16}},     {76, {14}}, {79, {15}}, {82, {16}},
  };
  for (const Case& c : cases) {
    {
    const auto fresh = test::ReportDoc(work_.Path().string());
    doc_->Session.OutTemplateTable = fresh->Session.OutTemplateTable;
    doc_->Session.OutTemplate = fresh->Session.OutTemplate;
  }
    Options(-1, false, -1);
    Flag(c.line, 1);
    const Lines all = Export(false);
    for (int h = 10; h <= 16; ++h) {
      const bool gone = std::find(c.gone.begin(), c.gone.end(), h) != c.gone.end();
      EXPECT_EQ(std::find(all.begin(), all.end(), Heading(h)) == all.end(), gone) << "line " << c.line << " " << h;
    }
  }
  // The heading record left out: the header follows the previous section.
  {
    const auto fresh = test::ReportDoc(work_.Path().string());
    doc_->Session.OutTemplateTable = fresh->Session.OutTemplateTable;
    doc_->Session.OutTemplate = fresh->Session.OutTemplate;
  }
  Options(-1, false, -1);
  SetCell(64, 4, "1");
  const Lines all = Export(false);
  EXPECT_EQ(std::find(all.begin(), all.end(), Heading(11)), all.end());
  EXPECT_NE(std::find(all.begin(), all.end(), Q({"要素No", "節点No", "材料No", "c9", "c10", "c11"})), all.end());
}

// On the solved portal frame every section of the complete variant copies
// the member-force grid row by row, the torsion section once per member.
TEST(CsvMemberSectionsPortal, TheSolvedFramesGridIsCopiedRowByRow) {
  testsupport::TempFolder work("csv_portal");
  auto doc = test::ReportDoc(work.Path().string());
  test::MakePortal(*doc, test::kKiloNewtonMetre);
  doc->Model.ClcSet.ChkCompStress = 0;
  AnalysisRunState run;
  ASSERT_TRUE(test::CalculateAndShow(*doc, run, 2));
  CsvExportInputs in;
  in.Window = test::InputsFor({1, 1, 0, 0});
  in.Complete = true;
  const Lines all = BuildCsvExport(doc->Model, doc->Session, doc->View, in).Lines();
  const FlexGridModel& g = doc->View.Grids.GridForce;
  ASSERT_GT(g.Rows(), 8);

  const std::vector<std::vector<int>> columns{{3, 4, 5, 6, 7, 8},       {9, 10, 11},   {12, 13, 14, 15, 16, 17},
                                              {18, 19, 20, 21, 22, 23}, {24, 25, 26, 27, 28, 29},
                                              {30, 31, 32},             {33, 34, 35, 36, 37, 38}};
  Lines expected;
  for (std::size_t s = 0; s < columns.size(); ++s) {
    std::string header = Q({"要素No", "節点No", "材料No"});
    for (const int c : columns[s]) header += ",\"" + g.TextMatrix(0, c) + "\"";
    expected.push_back(header);
    for (int r = 1; r < g.Rows(); ++r) {
      if (s == 1 && !HasTorsion(g, r)) continue;
      const int member = std::stoi(g.TextMatrix(r, 0));
      const std::string node =
          s == 1 ? g.TextMatrix(r, 1) + " > " + std::to_string(doc->Model.Model.Elems.Rec[member].EndNode) : g.TextMatrix(r, 1);
      std::string line = Q({g.TextMatrix(r, 0), node, g.TextMatrix(r, 2)});
      for (const int c : columns[s]) line += ",\"" + g.TextMatrix(r, c) + "\"";
      expected.push_back(line);
    }
  }
  Lines got;
  for (const std::string& l : all) {
    if (l.rfind("\"計算精度", 0) == 0) break;
    if (!got.empty() || l.rfind(kMemberHeader, 0) == 0) got.push_back(l);
  }
  EXPECT_EQ(got, expected);
  // Four members, four torsion records with the members' own node pairs.
  EXPECT_NE(std::find(got.begin(), got.end(), Q({"要素No", "節点No", "材料No", g.TextMatrix(0, 9), g.TextMatrix(0, 10),
                                                 g.TextMatrix(0, 11)})),
            got.end());
  int torsion = 0;
  for (const std::string& l : got) torsion += l.find(" > ") != std::string::npos ? 1 : 0;
  EXPECT_EQ(torsion, 4);
  EXPECT_NE(std::find_if(got.begin(), got.end(), [](const std::string& l) { return l.rfind("\"4\",\"6 > 5\"", 0) == 0; }),
            got.end());
}

}  // namespace
}  // namespace frame
