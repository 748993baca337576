// The beam report's picture: the view window of the screen's picture, the
// beam and its result diagrams as records (a simply supported beam under a
// uniform load: the largest moment marked at midspan), the file read back
// record for record, and a beam without length refused.

#include "beam/report/report_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "beam/results/result_table.h"
#include "common/report/report_picture_file.h"
#include "tests/beam/beam_test_models.h"
#include "tests/support/temp_folder.h"

namespace beam {
namespace {

using report::PictureRecordKind;

platform::CanvasFont Font() {
  platform::CanvasFont f;
  f.name = "ＭＳ ゴシック";
  f.size = 9;
  return f;
}

TEST(BeamReportPicture, TheScreensWindowAndTheBeamLine) {
  const BeamModel m = test::MakeBeam({{0, kSupportPinned}, {3000, kSupportPinned}});
  BeamImgSettings img;
  BeamPictureInput in;
  in.Model = &m;
  in.Img = &img;
  const report::ReportPicture p = BeamReportPicture(in, 1000, 240, Font());
  const report::PictureScale s = report::ScaleOf(p);
  // The beam with a fifth of its length as margin, at zoom 1 and no pan;
  // 16 picture units above the height 2 and 18 below it.
  EXPECT_DOUBLE_EQ(s.Left, 1500 - 1800);
  EXPECT_DOUBLE_EQ(s.Right, 1500 + 1800);
  EXPECT_DOUBLE_EQ(s.Top, 18);
  EXPECT_DOUBLE_EQ(s.Bottom, -16);
  EXPECT_DOUBLE_EQ(s.WidthTwips, 15000);
  EXPECT_DOUBLE_EQ(s.HeightTwips, 3600);
  bool beam = false;
  for (const report::PictureRecord& r : p.Records) {
    if (r.Kind == PictureRecordKind::Line && r.Values[0] == 0 && r.Values[2] == 3000 && r.Values[1] == r.Values[3]) {
      beam = true;
    }
  }
  EXPECT_TRUE(beam);

  testsupport::TempFolder tmp("beam_report_picture");
  const std::string path = (tmp.Path() / kBeamReportPictureName).string();
  report::WriteReportPicture(path, p);
  // What the file holds reads back to the same lines.
  EXPECT_EQ(report::ReportPictureLines(report::ReadReportPicture(path)), report::ReportPictureLines(p));
}

TEST(BeamReportPicture, TheResultsCarryTheirLargestMomentAtMidspan) {
  const double L = 4000, w = 0.5;
  BeamModel model = test::MakeBeam({{0, kSupportPinned}, {2000, kSupportFree}, {L, kSupportPinned}});
  test::UniformLoad(model, 1, 3, w);
  test::Run run = test::Calculate(std::move(model), test::Settings(4));
  ASSERT_EQ(run.outcome.RunState, CalcRunState::Passed);
  ResultTableSettings settings;
  settings.Factors = {1, 1, 1};
  settings.Captions = UnitCaptionsOf(run.model.Units);
  const ResultTable table = DspGridRes(run.model, settings);
  BeamImgSettings img;  // the moment diagram and its largest value shown
  img.ChkValMarkDsp = 1;
  BeamPictureInput in;
  in.Model = &run.model;
  in.Img = &img;
  in.ResultShown = true;
  in.Results = &table;
  const report::ReportPicture p = BeamReportPicture(in, 1000, 240, Font());
  // The marker circle of the largest moment wL²/8 stands at L/2; the label
  // beside it says the value.
  int circlesAtMidspan = 0;
  bool label = false;
  for (const report::PictureRecord& r : p.Records) {
    if (r.Kind == PictureRecordKind::Circle && std::fabs(r.Values[0] - L / 2) < 1e-6) ++circlesAtMidspan;
    if (r.Kind == PictureRecordKind::Text && r.Text.find("Mmax=") != std::string::npos) {
      label = true;
      const double value = std::stod(r.Text.substr(r.Text.find('=') + 1));
      EXPECT_NEAR(std::fabs(value), w * L * L / 8, w * L * L / 8 * 1e-3) << r.Text;
    }
  }
  EXPECT_GE(circlesAtMidspan, 1);
  EXPECT_TRUE(label);
}

// A beam fixed at both ends under P at midspan: the moments PL/8 at the
// walls and at midspan are labelled, the last node with the end moment of
// the last element.
TEST(BeamReportPicture, TheLastNodesMomentIsLabelledWithTheLastElementsEndMoment) {
  const double L = 2000, P = 800;
  BeamModel model = test::MakeBeam({{0, kSupportFixed}, {1000, kSupportFree}, {L, kSupportFixed}});
  test::PointLoad(model, 2, P);
  test::Run run = test::Calculate(std::move(model), test::Settings(4));
  ASSERT_EQ(run.outcome.RunState, CalcRunState::Passed);
  ResultTableSettings settings;
  settings.Factors = {1, 1, 1};
  settings.Captions = UnitCaptionsOf(run.model.Units);
  const ResultTable table = DspGridRes(run.model, settings);
  BeamImgSettings img;
  img.ChkMomentMax = 0;
  img.ChkMomentValDsp = 1;
  img.ChkValMarkDsp = 1;
  BeamPictureInput in;
  in.Model = &run.model;
  in.Img = &img;
  in.ResultShown = true;
  in.Results = &table;
  std::vector<std::pair<double, double>> labels;  // x, value
  for (const report::PictureRecord& r : BeamReportPicture(in, 1000, 240, Font()).Records) {
    if (r.Kind == PictureRecordKind::Text && r.Text.rfind("Bm=", 0) == 0) {
      labels.emplace_back(r.Values[0], std::stod(r.Text.substr(3)));
    }
  }
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_NEAR(labels[0].first, 0, 1e-9);
  EXPECT_NEAR(labels[2].first, L, 1e-9);
  for (const auto& [x, v] : labels) EXPECT_NEAR(std::fabs(v), P * L / 8, P * L / 8 * 1e-3) << x;
  EXPECT_NEAR(labels[2].second, labels[0].second, P * L / 8 * 1e-3);
}

TEST(BeamReportPicture, ABeamWithoutLengthHasNoPicture) {
  const BeamModel m = test::MakeBeam({{500, kSupportPinned}, {500, kSupportPinned}});
  BeamImgSettings img;
  BeamPictureInput in;
  in.Model = &m;
  in.Img = &img;
  EXPECT_THROW(BeamReportPicture(in, 1000, 240, Font()), std::invalid_argument);
  EXPECT_THROW(BeamReportPicture(in, 0, 240, Font()), std::invalid_argument);
}

}  // namespace
}  // namespace beam
