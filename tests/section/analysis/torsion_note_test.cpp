// The warning that goes with J where the mesh leaves it unresolved: its
// text at the share's bound and beyond, naming the place and an accuracy
// (or the finest one); made by the calculation of a coarse mesh of a tee of
// thin plates, which lies above the J of the same tee at the accuracy the
// warning names, and which the same outline on a fine grid does not carry;
// and carried by every output of the results (the copied text, the CSV, the
// HTML page rows and the report's records), gone after a line-integral run.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/basic/format_pattern.h"
#include "section/analysis/section_calculation.h"
#include "section/analysis/shape_topology.h"
#include "section/document/section_session.h"
#include "section/outputs/result_panel.h"
#include "section/outputs/result_text.h"
#include "section/report/section_report.h"

namespace section {
namespace {

TEST(TorsionNote, TextAtTheBoundAndBeyond) {
  EXPECT_EQ(UnresolvedTorsionNote(kUnresolvedTorsionShare, kUnresolvedStressShare, 1, 2, 3), "");
  EXPECT_EQ(UnresolvedTorsionNote(0, 0, 1, 2, 3), "");
  const std::string note = UnresolvedTorsionNote(2 * kUnresolvedTorsionShare, 0, 12.5, -3, 3);
  EXPECT_NE(note.find("X=12.5mm、Y=-3mm付近"), std::string::npos) << note;
  // Twice the bound at accuracy 3: four times the accuracy brings the
  // share to half the bound when it falls as the pitch.
  EXPECT_NE(note.find("グリッドピッチ精度を12以上"), std::string::npos) << note;
  EXPECT_NE(note.find("約" + basic::Format(200 * kUnresolvedTorsionShare, "0.0") + "%"), std::string::npos) << note;
  const std::string finest = UnresolvedTorsionNote(10 * kUnresolvedTorsionShare, 0, 0, 0, 5);
  EXPECT_NE(finest.find("グリッドピッチ精度を20にして"), std::string::npos) << finest;
  // The stresses alone beyond their bound: the stresses' share named,
  // and the accuracy that brings it to half the bound.
  const std::string stress = UnresolvedTorsionNote(0, 3 * kUnresolvedStressShare, 7, 8, 2);
  EXPECT_NE(stress.find("せん断応力τが最大で約" + basic::Format(300 * kUnresolvedStressShare, "0.0") + "%"), std::string::npos) << stress;
  EXPECT_EQ(stress.find("IxB’が最大"), std::string::npos) << stress;
  EXPECT_NE(stress.find("グリッドピッチ精度を12以上"), std::string::npos) << stress;
}

std::unique_ptr<SectionModel> Tee(int accuracy) {
  // A flange 60 x 2 over a web 2 x 40, on a grid of a few cells across.
  auto m = std::make_unique<SectionModel>();
  const double p[][2] = {{-30, 0}, {30, 0}, {30, 2}, {1, 2}, {1, 42}, {-1, 42}, {-1, 2}, {-30, 2}};
  for (int i = 0; i < 8; ++i) m->Shape.AddLine(p[i][0], p[i][1], p[(i + 1) % 8][0], p[(i + 1) % 8][1]);
  SectionSession session;
  RefreshOutline(*m, session);
  m->FileSettings.SeidoText = std::to_string(accuracy);
  return m;
}

CalcOutcome MeshAndCalc(SectionModel& m) {
  EXPECT_EQ(MakeModelMesh(m, GridType::Standard).status, MeshCommandStatus::Done);
  return Calculate(m, CalcMethod::FiniteElement, ReadCalcInputs("79000", "1000000", "1000"));
}

int NamedAccuracy(const std::string& note) {
  const std::string key = "精度を";
  const std::size_t at = note.find(key);
  return at == std::string::npos ? 0 : std::atoi(note.c_str() + at + key.size());
}

bool Holds(const std::vector<OutputRow>& rows, const std::string& note) {
  return std::any_of(rows.begin(), rows.end(), [&](const OutputRow& r) { return r.value == note; });
}

TEST(TorsionNote, ACoarseMeshOfThinPlatesCarriesItIntoEveryOutput) {
  auto coarse = Tee(1);
  ASSERT_EQ(MeshAndCalc(*coarse).status, CalcStatus::Done);
  const SectionResult& r = coarse->Result;
  ASSERT_TRUE(r.Valid);
  ASSERT_GT(r.TorsionUnresolved, kUnresolvedTorsionShare);
  const std::string note = r.TorsionNote;
  ASSERT_NE(note, "");
  // At the accuracy it names, no warning and a J below the coarse one (the
  // energy form lies above the exact value, the more the coarser).
  const int named = NamedAccuracy(note);
  ASSERT_GT(named, 1) << note;
  auto fine = Tee(named);
  ASSERT_EQ(MeshAndCalc(*fine).status, CalcStatus::Done);
  EXPECT_EQ(fine->Result.TorsionNote, "");
  EXPECT_LT(fine->Result.IxB, r.IxB);

  const ResultPanel panel = ResultPanelOf(*coarse);
  EXPECT_EQ(panel.torsionNote, note);
  EXPECT_TRUE(Holds(ResultOutputRows(panel), note));
  const OutputHeader header;
  EXPECT_NE(ResultText(panel, header, "").find(note), std::string::npos);
  bool inCsv = false;
  const csv::CsvFile file = ResultCsv(panel, header, "");
  for (const std::string& line : file.Lines()) inCsv = inCsv || line.find("\"" + note + "\"") != std::string::npos;
  EXPECT_TRUE(inCsv);
  bool inReport = false;
  SectionReportOptions options;
  options.finiteElements = true;
  for (const auto& row : SectionReportRecords(panel, header, "", options))
    for (const auto& field : row) inReport = inReport || field.Text == note;
  EXPECT_TRUE(inReport);
  // The fine mesh's outputs carry none.
  EXPECT_FALSE(Holds(ResultOutputRows(ResultPanelOf(*fine)), note));

  // The line integral gives no torsion warning.
  ASSERT_EQ(Calculate(*coarse, CalcMethod::LineIntegral, ReadCalcInputs("79000", "1000000", "1000")).status,
            CalcStatus::Done);
  EXPECT_EQ(coarse->Result.TorsionNote, "");
  EXPECT_EQ(ResultPanelOf(*coarse).torsionNote, "");
}

}  // namespace
}  // namespace section
