// The beam report's picture: the view window of the screen's picture, the
// beam and its result diagrams as records (a simply supported beam under a
// uniform load: the largest moment marked at midspan), the file read back
// record for record, and a beam without length refused.

#include "beam/document/beam_doc.h"
#include "beam/report/report_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "beam/report/report_layout.h"
#include "beam/results/result_table.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/report/page_composer.h"
#include "common/report/report_picture_file.h"
#include "common/report/report_records.h"
#include "tests/beam/beam_result_table.h"
#include "tests/beam/beam_test_models.h"
#include "tests/beam/export/beam_export_fixture.h"
#include "tests/common/report/page_clips.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace beam {
namespace {

using report::PictureRecordKind;

platform::CanvasFont Font() {
  platform::CanvasFont f;
  f.name = "ＭＳ ゴシック";
  f.size = 9;
  return f;
}

// The drawing files' layers with colour numbers that tell the items apart
// where they follow each other: beam 1, supports 2, point loads 3, moments
// 4, distributed loads 6, deflection 8, moment 9, shear 6, node numbers 5,
// material numbers 8.
picture_settings::LayerSettings<kBeamLayerItems> ReportPictureLayers() {
  picture_settings::LayerSettings<kBeamLayerItems> layers;
  const char* colours[] = {"1", "2", "3", "4", "6", "8", "9", "6", "5", "8", "7", "7", "7", "7", "7", "7"};
  for (std::size_t i = 0; i < layers.TxtCol.size(); ++i) layers.TxtCol[i] = colours[i];
  return layers;
}

TEST(BeamReportPicture, TheScreensWindowAndTheBeamLine) {
  const BeamModel m = test::MakeBeam({{0, kSupportPinned}, {3000, kSupportPinned}});
  BeamImgSettings img;
  BeamPictureInput in;
  in.Model = &m;
  in.Img = &img;
  const report::ReportPicture p = BeamReportPicture(in, 1000, 240, Font(), ReportPictureLayers(), report::PageSettings{});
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
  const ResultTable table = test::ResultTableInModelUnits(run.model);
  BeamImgSettings img;  // the moment diagram and its largest value shown
  img.ChkValMarkDsp = 1;
  BeamPictureInput in;
  in.Model = &run.model;
  in.Img = &img;
  in.ResultShown = true;
  in.Results = &table;
  const report::ReportPicture p = BeamReportPicture(in, 1000, 240, Font(), ReportPictureLayers(), report::PageSettings{});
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
  const ResultTable table = test::ResultTableInModelUnits(run.model);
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
  for (const report::PictureRecord& r : BeamReportPicture(in, 1000, 240, Font(), ReportPictureLayers(), report::PageSettings{}).Records) {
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

// Every item of the picture once, read back from the file: the pens of the
// layers in the order of the passes, every support before the point loads
// and every point load before the moments, the moving conditions' loads by
// kind, the diagrams, then the pattern's name (pen 7) and the precision
// (pen 5) before the reaction values (pen 7).
TEST(BeamReportPicture, ThePensAreTheLayersColoursInTheReportsOrder) {
  BeamModel model = test::MakeBeam({{0, kSupportFixed}, {2000, kSupportPinned}, {4000, kSupportSpring, 50},
                                    {6000, kSupportPinned}, {8000, kSupportPinned}});
  test::PointLoad(model, 2, 0);
  model.LoadWork.P[3] = model.Patterns.Rec[1].Loads.P[3] = 400;
  model.LoadWork.P[4] = model.Patterns.Rec[1].Loads.P[4] = 300;
  model.LoadWork.M[3] = model.Patterns.Rec[1].Loads.M[3] = 2e5;
  model.LoadWork.M[4] = model.Patterns.Rec[1].Loads.M[4] = -1e5;
  test::UniformLoad(model, 1, 2, 0.2);
  MoveNodeTable& mv = model.MoveNodes;
  mv.Count = 2;
  mv.BaseX[1] = 0;
  mv.Rec[1] = {1, 5000, kSupportFree, 0, 200, 5e4, 0};
  mv.Rec[2] = {1, 7000, kSupportFree, 0, 100, 4e4, 0};
  model.Patterns.Rec[1].Name = "常時";
  test::Run run = test::Calculate(std::move(model), test::Settings(4));
  ASSERT_EQ(run.outcome.RunState, CalcRunState::Passed);
  const ResultTable table = test::ResultTableInModelUnits(run.model);
  BeamImgSettings img;
  img.ChkNodeNo = img.ChkZaiNo = img.ChkLoad = img.ChkDistLoad = 1;
  img.ChkDisp = img.ChkMoment = img.ChkSForce = 1;
  img.ChkDispMax = img.ChkMomentMax = 0;
  img.ChkHenniValDsp = img.ChkMomentValDsp = img.ChkSForceValDsp = 0;
  img.ChkFlag = img.ChkMass = 0;
  img.OptVesDsp = 0;
  img.ChkPloadName = 1;
  img.ComboFontSize = 0;
  img.ChkReForceCol = 0;
  img.ChkReForceValDsp = 1;
  img.TxtMvSupCol = {"10", "20", "30"};
  img.TxtMvLoadCol = {"40", "50", "60"};
  BeamPictureInput in;
  in.Model = &run.model;
  in.Img = &img;
  in.ResultShown = true;
  in.Results = &table;
  in.PatternCaption = "  1 常時";
  // What the screen would mark while editing, and its grid, stay off the
  // report.
  in.CurrentTab = 1;
  in.EditedElement = 1;
  in.EditedNode = 2;
  in.Grid.OptGrid = 2;

  testsupport::TempFolder tmp("beam_report_picture_pens");
  const std::string path = (tmp.Path() / kBeamReportPictureName).string();
  report::WriteReportPicture(path, BeamReportPicture(in, 1000, 240, Font(), ReportPictureLayers(), report::PageSettings{}));
  const report::ReportPicture p = report::ReadReportPicture(path);
  ASSERT_GE(p.Records.size(), 3u);
  EXPECT_EQ(p.Records[0].Kind, PictureRecordKind::Scale);
  EXPECT_EQ(p.Records[1].Kind, PictureRecordKind::FontSize);

  // The pens in force as they change, with what each drew: "L" lines, "C"
  // circles, "T" texts.
  struct PenRun {
    std::string Pen;
    std::string Drawn;
  };
  std::vector<PenRun> runs;
  for (const report::PictureRecord& r : p.Records) {
    if (r.Kind == PictureRecordKind::PenColor) {
      runs.push_back({basic::CStr(r.Values[0]), ""});
    } else if (r.Kind == PictureRecordKind::RgbColor) {
      const std::string rgb = basic::CStr(r.Values[0]) + "," + basic::CStr(r.Values[1]) + "," + basic::CStr(r.Values[2]);
      runs.push_back({"rgb " + rgb, ""});
    } else if (!runs.empty() && (r.Kind == PictureRecordKind::Line || r.Kind == PictureRecordKind::Circle ||
                                 r.Kind == PictureRecordKind::Text)) {
      std::string& d = runs.back().Drawn;
      const char c = r.Kind == PictureRecordKind::Line ? 'L' : r.Kind == PictureRecordKind::Circle ? 'C' : 'T';
      if (d.empty() || d.back() != c) d += c;
    }
  }
  std::vector<std::string> pens, drawn;
  for (const PenRun& r : runs) {
    pens.push_back(r.Pen);
    drawn.push_back(r.Drawn);
  }
  const std::vector<std::string> expected = {
      "1",                 // the beam
      "5",                 // node numbers
      "8",                 // material numbers
      "2",                 // fixed, then pinned and spring supports
      "3",                 // point loads with their values
      "4",                 // moments
      "6",                 // distributed loads
      "5",                 // the moving conditions' numbers
      "rgb 10,20,30",      // the moving supports (free: nothing drawn)
      "rgb 40,50,60",      // the moving point loads, then their moments
      "8", "9", "6",       // deflection, moment and shear diagrams
      "7", "5",            // the pattern's name, the precision
      "7",                 // the reactions' values
  };
  EXPECT_EQ(pens, expected);
  ASSERT_EQ(drawn.size(), expected.size());
  EXPECT_EQ(drawn[0], "L") << "the beam's spans";
  EXPECT_EQ(drawn[1], "T");
  EXPECT_EQ(drawn[2], "T");
  EXPECT_EQ(drawn[3], "L") << "the fixed end, the triangles and the spring";
  EXPECT_EQ(drawn[4], "LTLT") << "each point load's arrow and value";
  EXPECT_EQ(drawn[5], "LTLT") << "each moment's couple and value";
  EXPECT_EQ(drawn[8], "") << "the free moving supports' pen stands alone";
  EXPECT_EQ(drawn[9], "LTLTLTLT") << "two point loads, then two moments";
  EXPECT_EQ(drawn[13], "T");
  EXPECT_EQ(drawn[14], "T");
  EXPECT_EQ(drawn[15], "T") << "a reaction value of each supported node";

  // The labels at 9 points (font level 0), the pattern's name at 8 and the
  // precision below it at 6, then the labels' size again.
  std::vector<double> points;
  for (const report::PictureRecord& r : p.Records) {
    if (r.Kind == PictureRecordKind::FontSize) points.push_back(r.Values[0]);
  }
  EXPECT_EQ(points, (std::vector<double>{9, 8, 6, 9}));

  // At font level 2 the name takes 6 points and the precision 4.5, below
  // the window's top by 32 units and 0.175 a level.
  img.ComboFontSize = 2;
  const report::ReportPicture small = BeamReportPicture(in, 1000, 240, Font(), ReportPictureLayers(), report::PageSettings{});
  const report::PictureScale window = report::ScaleOf(small);
  std::vector<double> titlePoints;
  double precisionY = 0;
  double size = 0;
  for (const report::PictureRecord& r : small.Records) {
    if (r.Kind == PictureRecordKind::FontSize) size = r.Values[0];
    if (r.Kind == PictureRecordKind::Text && r.Text.rfind("荷重パターン:", 0) == 0) titlePoints.push_back(size);
    if (r.Kind == PictureRecordKind::Text && r.Text.rfind("計算精度=", 0) == 0) {
      titlePoints.push_back(size);
      precisionY = r.Values[1];
    }
  }
  EXPECT_EQ(titlePoints, (std::vector<double>{6, 4.5}));
  EXPECT_DOUBLE_EQ(precisionY, window.Top - 32 - 0.175 * 2);
}

// The records as short words: "C5" a PENCOLOR, "rgb 1,2,3" an RGBCOLOR,
// "W2" a PENWIDTH, "F9" a FONTSIZE, and the drawing records between two of
// these by their kinds in turn ("L" lines, "C" circles, "P" points, "T"
// texts; "LTLT" a line, a text, a line, a text).
std::vector<std::string> Trace(const report::ReportPicture& p) {
  std::vector<std::string> out;
  bool drawing = false;
  for (const report::PictureRecord& r : p.Records) {
    const auto v = [&](std::size_t i) { return basic::Trim(basic::Str(r.Values[i])); };
    std::string word;
    char kind = 0;
    switch (r.Kind) {
      case PictureRecordKind::Scale: continue;
      case PictureRecordKind::PenColor: word = "C" + v(0); break;
      case PictureRecordKind::RgbColor: word = "rgb " + v(0) + "," + v(1) + "," + v(2); break;
      case PictureRecordKind::PenWidth: word = "W" + v(0); break;
      case PictureRecordKind::FontSize: word = "F" + v(0); break;
      case PictureRecordKind::Line: kind = 'L'; break;
      case PictureRecordKind::Circle: kind = 'C'; break;
      case PictureRecordKind::Arc: kind = 'A'; break;
      case PictureRecordKind::Point: kind = 'P'; break;
      case PictureRecordKind::Text: kind = 'T'; break;
    }
    if (kind == 0) {
      out.push_back(word);
      drawing = false;
    } else if (!drawing) {
      out.emplace_back(1, kind);
      drawing = true;
    } else if (out.back().back() != kind) {
      out.back() += kind;
    }
  }
  return out;
}

// With every display switch off each pass still writes its pens, in the
// order of the passes: the beam (its layer's number as typed, one the
// colour table does not hold too), the node numbers, the supports (which
// have no switch), the point loads, the moments, the distributed loads,
// the moving conditions' numbers, supports (their colours rounded and held
// to 0..255) and loads, the three diagrams, the precision in the name's
// font, the reactions.
TEST(BeamReportPicture, EveryPassWritesItsPensWhetherOrNotItDraws) {
  BeamModel model = test::MakeBeam({{0, kSupportFixed}, {2000, kSupportPinned}, {4000, kSupportSpring, 50}});
  test::PointLoad(model, 2, 500);
  test::Run run = test::Calculate(std::move(model), test::Settings(4));
  ASSERT_EQ(run.outcome.RunState, CalcRunState::Passed);
  const ResultTable table = test::ResultTableInModelUnits(run.model);
  BeamImgSettings img;
  img.ChkNodeNo = img.ChkZaiNo = img.ChkLoad = img.ChkDistLoad = img.ChkFlag = img.ChkMass = 0;
  img.OptVesDsp = 0;
  img.ChkDisp = img.ChkMoment = img.ChkSForce = 0;
  img.ChkPloadName = img.ChkReForceCol = img.ChkReForceValDsp = 0;
  img.ComboFontSize = 0;
  img.TxtSupMax = "4";   // supports drawn 2 wide
  img.TxtLoadMax = "3";  // loads 1 wide
  img.TxtMvSupCol = {"-5", "300.4", "20.5"};
  img.TxtMvLoadCol = {"40", "50", "60"};
  BeamPictureInput in;
  in.Model = &run.model;
  in.Img = &img;
  in.ResultShown = true;
  in.Results = &table;
  picture_settings::LayerSettings<kBeamLayerItems> layers = ReportPictureLayers();
  layers.TxtCol[0] = "12";

  testsupport::TempFolder tmp("beam_report_picture_all_off");
  const std::string path = (tmp.Path() / kBeamReportPictureName).string();
  report::WriteReportPicture(path, BeamReportPicture(in, 1000, 240, Font(), layers, report::PageSettings{}));
  const std::vector<std::string> expected = {
      "F9",                              // the labels' size first
      "C12", "W2", "L",                  // the beam
      "C5",                              // node numbers
      "C2", "W2", "L",                   // the fixed end, the triangle, the spring
      "C3", "W1",                        // point loads
      "C4",                              // moments
      "C6", "W1",                        // distributed loads
      "C5",                              // the moving conditions' numbers
      "rgb 0,255,20", "W2",              // their supports
      "rgb 40,50,60", "W2",              // their loads
      "C8", "W1", "C9", "W1", "C6", "W1",  // deflection, moment, shear
      "C5", "F8", "T", "F9",             // the precision alone, in the name's font
      "C7",                              // the reactions
  };
  EXPECT_EQ(Trace(report::ReadReportPicture(path)), expected);
}

// The report's own pens of the masses and places of the node loads' values
// (font level 2, the point load 10 units high): a mass dot as wide as the
// reference value less one from 3 up and 1 below it, each mass's arrow
// in the loads' pen, and a moving condition's mass keeping the pen of the
// mass before it; the point load's value 2 − (0.75 − 10 + 0.35·2) high and
// (10 − 0.35·2) ÷ 2 mm right of its node, the moment's 2 − (0.75 − 5 +
// 0.35·2) high after a blank. Every text carries two symbol units, a
// fiftieth of the beam, as its size.
TEST(BeamReportPicture, TheReportsOwnMassPensLoadLabelsAndTextSize) {
  const double L = 4000;
  BeamModel model = test::MakeBeam({{0, kSupportPinned}, {2000, kSupportFree}, {L, kSupportPinned}});
  test::PointLoad(model, 2, 500);
  model.LoadWork.M[3] = model.Patterns.Rec[1].Loads.M[3] = 1e5;
  model.Patterns.Rec[1].GV = 1;
  model.Nodes.Rec[2].Mass = 100;
  model.MoveNodes.Count = 1;
  model.MoveNodes.BaseX[1] = 0;
  model.MoveNodes.Rec[1] = {1, 1000, kSupportFree, 0, 0, 0, 50};
  BeamImgSettings img;
  img.ChkNodeNo = img.ChkZaiNo = img.ChkDistLoad = img.ChkFlag = 0;
  img.OptVesDsp = 0;
  img.ChkLoad = img.ChkLoadValDsp = 1;
  img.ChkLoadTanDsp = 0;
  img.ChkLoadScale = 0;  // every arrow at full length
  img.TxtLoadMax = "5";  // 10 units high, drawn 2 wide
  img.ChkMass = img.ChkMassLoad = 1;
  img.ChkMassValDsp = 0;
  img.TxtMassDspCol = {"1.5", "2", "300"};
  img.ComboFontSize = 2;
  img.ChkPloadName = 0;
  BeamPictureInput in;
  in.Model = &model;
  in.Img = &img;

  const struct {
    const char* reference;
    const char* dot;
  } masses[] = {{"4.5", "W3.5"}, {"3", "W2"}, {"2.9", "W1"}, {"0", "W1"}};
  for (const auto& c : masses) {
    SCOPED_TRACE(c.reference);
    img.TxtMassMax = c.reference;
    const std::vector<std::string> trace = Trace(BeamReportPicture(in, 1000, 240, Font(), ReportPictureLayers(), report::PageSettings{}));
    const auto at = std::find(trace.begin(), trace.end(), "rgb 1.5,2,300");
    ASSERT_NE(at, trace.end());
    ASSERT_GE(std::distance(at, trace.end()), 7);
    ASSERT_GE(std::distance(trace.begin(), at), 1);
    EXPECT_EQ(*(at - 1), c.dot);
    // The node's dot and arrow, the moving condition's dot without a pen of
    // its own and its arrow, then the precision.
    const std::vector<std::string> masses(at + 1, at + 7);
    EXPECT_EQ(masses, (std::vector<std::string>{"P", "W2", "LP", "W2", "L", "C5"}));
  }

  const report::ReportPicture p = BeamReportPicture(in, 1000, 240, Font(), ReportPictureLayers(), report::PageSettings{});
  std::vector<report::PictureRecord> texts;
  for (const report::PictureRecord& r : p.Records) {
    if (r.Kind != PictureRecordKind::Text) continue;
    texts.push_back(r);
    EXPECT_DOUBLE_EQ(r.Values[2], 2 * L / 100) << r.Text;
  }
  ASSERT_EQ(texts.size(), 3u);  // the point load, the moment, the precision
  EXPECT_EQ(texts[0].Text, "500");
  EXPECT_NEAR(texts[0].Values[0], 2000 + (10 - 0.35 * 2) * 0.5, 1e-9);
  EXPECT_NEAR(texts[0].Values[1], 2 - (0.75 - 10 + 0.35 * 2), 1e-9);
  EXPECT_EQ(texts[1].Text, " 100000");
  EXPECT_NEAR(texts[1].Values[0], L + (10 - 0.35 * 2) * 0.5, 1e-9);
  EXPECT_NEAR(texts[1].Values[1], 2 - (0.75 - 5 + 0.35 * 2), 1e-9);
}

// The calculated sample's results with the reaction values and their marks
// shown, the units shown or not, as the picture's input.
struct SampleWithReactions {
  explicit SampleWithReactions(bool unitsShown) {
    BeamDoc& doc = *Sample.Doc;
    Img = doc.Session.Settings.ImgSet;
    Img.ChkReForceValDsp = 1;
    Img.ChkReForceTanDsp = unitsShown ? 1 : 0;
    Img.ChkValMarkDsp = 1;
    In.Model = &doc.Model;
    In.Img = &Img;
    In.ResultShown = true;
    In.Results = &Table;
    In.Accuracy = doc.Session.ClcSet;
  }
  SampleWithReactions(const SampleWithReactions&) = delete;  // In points into it
  SampleWithReactions& operator=(const SampleWithReactions&) = delete;

  test::CalculatedSample Sample = test::CalculateSample();
  ResultTable Table = DspGridRes(Sample.Doc->Model, Sample.Table);
  BeamImgSettings Img;
  BeamPictureInput In;
};

// The sample's picture with the reaction values shown: each value stands
// at its supported row with the reaction of the result table, and the file
// read back is pinned by a golden file (UTF-8 with LF; ZENK_WRITE_GOLDEN=1
// writes it anew).
TEST(BeamReportPicture, TheSamplesPictureCarriesTheResultTablesReactionsAndIsPinned) {
  SampleWithReactions sample(false);
  const BeamDoc& doc = *sample.Sample.Doc;
  const ResultTable& table = sample.Table;
  BeamPictureInput& in = sample.In;
  in.PatternCaption = "  1 " + doc.Model.Patterns.Rec[1].Name;
  testsupport::TempFolder tmp("beam_report_picture_sample");
  const std::string path = (tmp.Path() / kBeamReportPictureName).string();
  report::WriteReportPicture(path, BeamReportPicture(in, 1000, 240, Font(), ReportPictureLayers(), report::PageSettings{}));
  const report::ReportPicture p = report::ReadReportPicture(path);

  std::vector<std::pair<double, double>> shown;  // x, value
  for (const report::PictureRecord& r : p.Records) {
    if (r.Kind == PictureRecordKind::Text && r.Text.rfind("Rf=", 0) == 0) {
      shown.emplace_back(r.Values[0], std::stod(r.Text.substr(3)));
    }
  }
  std::vector<std::pair<double, double>> supported;
  for (int i = 1; i <= doc.Model.Results.RowCount; ++i) {
    const BeamResultRow& row = doc.Model.Results.Rows[static_cast<std::size_t>(i)];
    if (row.SupportKind == kSupportFree) continue;
    supported.emplace_back(row.X, basic::Val(table.Texts[static_cast<std::size_t>(i)][5]));
  }
  ASSERT_GE(supported.size(), 2u);
  ASSERT_EQ(shown.size(), supported.size());
  for (std::size_t k = 0; k < shown.size(); ++k) {
    EXPECT_DOUBLE_EQ(shown[k].first, supported[k].first);
    EXPECT_NEAR(shown[k].second, supported[k].second, std::fabs(supported[k].second) * 1e-3 + 1e-9) << k;
  }

  const std::vector<std::string> lines = report::ReportPictureLines(p);
  const std::string golden = testsupport::TestDataDir() + "/beam/sample_report_picture.txt";
  if (std::getenv("ZENK_WRITE_GOLDEN") != nullptr) {
    std::ofstream out(golden, std::ios::binary);
    for (const std::string& line : lines) out << line << "\n";
  }
  std::ifstream file(golden, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(text.empty()) << golden;
  std::vector<std::string> expected;
  for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
    end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    expected.push_back(text.substr(at, end - at));
  }
  EXPECT_EQ(lines, expected);
}

// On the report page the sample's reaction at its right end, which runs
// past the picture's right edge (a tenth of the beam's length is less than
// the label's width), is printed whole in the page's margin; every reaction
// label stays within the paper.
TEST(BeamReportPicture, TheSamplesLastReactionIsPrintedWholeOnThePage) {
  SampleWithReactions sample(true);
  const BeamDoc& doc = *sample.Sample.Doc;
  const BeamPictureInput& in = sample.In;
  const report::ReportPicture picture = BeamReportPicture(in, 1000, 240, Font(), ReportPictureLayers(), report::PageSettings{});
  const report::PageSettings settings;  // A4, 10 mm margins, the picture at full width
  const report::ReportPages pages = LayoutBeamReport({}, doc.Session.OutTemplate, settings, doc.Model.MoveNodes.Count, picture);
  ASSERT_FALSE(pages.Pages.empty());
  const report::ReportPage& page = pages.Pages[0];
  const std::vector<report::test::ClipBox> clips = report::test::ClipsInForce(page);
  const double pictureRight = 10 * 56.7 + report::FrameOf(settings).PrintWidth;
  int labels = 0;
  double rightmost = 0;
  for (std::size_t i = 0; i < page.Ops.size(); ++i) {
    const report::PageOp& op = page.Ops[i];
    if (op.Kind != report::PageOpKind::Text || op.Text.rfind("Rf=", 0) != 0) continue;
    ++labels;
    const double end = op.X + report::FixedPitchWidthMm(op.Text, op.FontPoints) * 56.7;
    rightmost = std::max(rightmost, end);
    EXPECT_GE(clips[i].Right, end) << op.Text;
    EXPECT_LE(clips[i].Right, page.WidthTwips) << op.Text;
  }
  EXPECT_EQ(labels, 4);
  EXPECT_GT(rightmost, pictureRight) << "the last label does reach past the picture";
}

TEST(BeamReportPicture, ABeamWithoutLengthHasNoPicture) {
  const BeamModel m = test::MakeBeam({{500, kSupportPinned}, {500, kSupportPinned}});
  BeamImgSettings img;
  BeamPictureInput in;
  in.Model = &m;
  in.Img = &img;
  EXPECT_THROW(BeamReportPicture(in, 1000, 240, Font(), ReportPictureLayers(), report::PageSettings{}), std::invalid_argument);
  EXPECT_THROW(BeamReportPicture(in, 0, 240, Font(), ReportPictureLayers(), report::PageSettings{}), std::invalid_argument);
}

}  // namespace
}  // namespace beam
