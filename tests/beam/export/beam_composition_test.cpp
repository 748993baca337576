// The beam picture of the drawing files: the order of its layer switches for
// a bare beam, the load size factor, the drawing scale, the diagrams of
// closed-form beams (the moment diagram's largest value and the last
// node's end moment, the reactions written to their digits), and the DXF
// file read back by an independent reader (ezdxf) with its audit.

#include "beam/export/beam_composition.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "beam/export/output_view.h"
#include "beam/results/result_table.h"
#include "tests/beam/beam_result_table.h"
#include "tests/beam/beam_test_models.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace beam {
namespace {

// One record of the CAD drawing file: its keyword and its value lines.
struct CadRecord {
  std::string Kind;
  std::vector<std::string> Values;
};

std::vector<CadRecord> CadRecordsOf(const std::vector<std::string>& lines) {
  const auto count = [](const std::string& kind) -> std::size_t {
    if (kind == "LAYER") return 2;
    if (kind == "PENCOLOR" || kind == "PENWIDTH") return 1;
    if (kind == "LINE" || kind == "TEXT") return 4;
    if (kind == "CIRCLE") return 3;
    if (kind == "POINT") return 2;
    ADD_FAILURE() << "not a record: " << kind;
    return 0;
  };
  std::vector<CadRecord> out;
  for (std::size_t i = 0; i < lines.size();) {
    CadRecord r{lines[i], {}};
    const std::size_t n = count(r.Kind);
    for (std::size_t k = 1; k <= n && i + k < lines.size(); ++k) r.Values.push_back(lines[i + k]);
    i += n + 1;
    out.push_back(std::move(r));
  }
  return out;
}

double Num(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

// Every image setting off.
BeamImgSettings NothingShown() {
  BeamImgSettings img;
  for (std::int16_t* flag :
       {&img.ChkNodeNo, &img.ChkNodePos, &img.ChkNodePosTanDsp, &img.ChkAutoNodeNo, &img.ChkZaiNo, &img.ChkLoad,
        &img.ChkLoadScale, &img.ChkDistLoad, &img.ChkLoadValDsp, &img.ChkLoadTanDsp, &img.ChkPloadName,
        &img.ChkReForceCol, &img.ChkReForceValDsp, &img.ChkReForceTanDsp, &img.ChkMass, &img.ChkMassLoad,
        &img.ChkMassValDsp, &img.ChkMassTanDsp, &img.ChkFlag, &img.ChkDisp, &img.ChkDispMax, &img.ChkDispMaxPos,
        &img.ChkHenniValDsp, &img.ChkHenniTanDsp, &img.ChkMomentImgFlg, &img.ChkMoment, &img.ChkMomentMax,
        &img.ChkMomentMaxPos, &img.ChkMomentValDsp, &img.ChkMomentTanDsp, &img.ChkSForce, &img.ChkSForceValDsp,
        &img.ChkSForceTanDsp, &img.ChkValLineCol, &img.ChkValMarkDsp}) {
    *flag = 0;
  }
  return img;
}

picture_settings::LayerSettings<kBeamLayerItems> Layers() {
  picture_settings::LayerSettings<kBeamLayerItems> l;
  l.TxtScale = 1;
  for (std::size_t i = 0; i < kBeamLayerItems; ++i) {
    l.TxtLayer[i] = "L" + std::to_string(i);
    l.TxtCol[i] = std::to_string(i % 7 + 1);
  }
  return l;
}

BeamCompositionInput InputOf(const BeamModel& m, const BeamImgSettings& img, double length) {
  BeamCompositionInput in;
  in.Model = &m;
  in.Img = &img;
  in.TotalLength = length;
  return in;
}

std::vector<std::string> LayersSwitched(const std::vector<CadRecord>& records) {
  std::vector<std::string> out;
  for (const CadRecord& r : records) {
    if (r.Kind == "LAYER") out.push_back(r.Values[0]);
  }
  return out;
}

TEST(BeamComposition, BareBeamSwitchesEveryRowOnceInItsOrder) {
  const BeamModel m = test::MakeBeam({{0, kSupportFree}, {3000, kSupportFree}});
  const BeamImgSettings img = NothingShown();
  const std::vector<CadRecord> r = CadRecordsOf(BeamCadDrawingLines(InputOf(m, img, 3000), Layers()).Lines());
  EXPECT_EQ(LayersSwitched(r), (std::vector<std::string>{"L0", "L1", "L2", "L3", "L4", "L12", "L13", "L14", "L6",
                                                          "L7", "L1", "L15"}));
  ASSERT_EQ(r.size(), 14u);
  EXPECT_EQ(r[1].Kind, "LINE");
  EXPECT_EQ(r[1].Values, (std::vector<std::string>{" 0 ", " 0 ", " 3000 ", " 0 "}));
  EXPECT_EQ(r.back().Kind, "TEXT");
  EXPECT_EQ(r.back().Values[3], "計算精度=標準(4)");
  // The text height: (1.6 − 0.3·0) × 0.8 × u, u = 3000 / 100.
  EXPECT_NEAR(Num(r.back().Values[2]), 1.6 * 0.8 * 30, 1e-9);

  // A beam of no length draws nothing.
  EXPECT_TRUE(BeamCadDrawingLines(InputOf(m, img, 0), Layers()).Lines().empty());
}

// The attention flag stands as tall beside the beam's supports as the
// window draws it (its pole 6·kS·kF/30 picture units, the triangle of a
// pin 0.68·kS), for a short and a long beam alike: the drawing's extents
// follow the beam's length.
TEST(BeamComposition, AFlagStandsAsTallBesideItsSupportsAsTheWindowDrawsIt) {
  for (const double length : {1200.0, 12000.0, 120000.0}) {
    SCOPED_TRACE(length);
    BeamModel m = test::MakeBeam({{0, kSupportPinned}, {length / 2, kSupportFree}, {length, kSupportPinned}});
    m.Nodes.Rec[2].Flag = "A";
    BeamImgSettings img = NothingShown();
    img.ChkFlag = 1;
    img.TxtFlagMax = "5";
    img.TxtSupMax = "3";
    const std::vector<CadRecord> r = CadRecordsOf(BeamCadDrawingLines(InputOf(m, img, length), Layers()).Lines());
    double top = 0, bottom = 0, flagTop = 0;
    std::string layer;
    for (const CadRecord& c : r) {
      if (c.Kind == "LAYER") layer = c.Values[0];
      if (c.Kind != "LINE") continue;
      for (const double y : {Num(c.Values[1]), Num(c.Values[3])}) {
        top = std::max(top, y);
        bottom = std::min(bottom, y);
        if (layer == "L5") flagTop = std::max(flagTop, y);
      }
    }
    const double u = length / 100;
    EXPECT_NEAR(flagTop, 6 * 3 * 5 / 30.0 * u, u * 1e-9);
    EXPECT_NEAR(-bottom, 0.68 * 3 * u, u * 1e-9);  // the pins' triangles
    EXPECT_NEAR(flagTop / -bottom, (6 * 3 * 5 / 30.0) / (0.68 * 3), 1e-9);
    EXPECT_LE(top, 3 * u);
  }
}

TEST(BeamComposition, LoadSizeFactor) {
  struct Case {
    double v, vmax;
    bool scale;
    double z;
  };
  for (const Case& c : {Case{25, 100, true, 0.3}, Case{75, 100, true, 0.75}, Case{100, 100, true, 1},
                        Case{-25, 100, true, -0.3}, Case{-40, 0, true, 1}, Case{40, 0, true, 1},
                        Case{3, 100, false, 1}, Case{-3, 100, false, -1}}) {
    EXPECT_NEAR(LoadSizeFactor(c.v, c.vmax, c.scale), c.z, 1e-12) << c.v << " of " << c.vmax;
  }
}

TEST(BeamComposition, DrawingScaleDoublesPositionsSizesAndTexts) {
  BeamModel m = test::MakeBeam({{0, kSupportFixed}, {1000, kSupportPinned}, {2500, kSupportSpring}});
  test::PointLoad(m, 2, 40);
  BeamImgSettings img = NothingShown();
  img.ChkLoad = 1;
  img.ChkLoadValDsp = 1;
  img.ChkNodeNo = 1;
  BeamCompositionInput in = InputOf(m, img, 2500);
  const std::vector<CadRecord> one = CadRecordsOf(BeamCadDrawingLines(in, Layers()).Lines());
  in.Scale = 2;
  const std::vector<CadRecord> two = CadRecordsOf(BeamCadDrawingLines(in, Layers()).Lines());
  ASSERT_EQ(one.size(), two.size());
  int lines = 0;
  for (std::size_t i = 0; i < one.size(); ++i) {
    ASSERT_EQ(one[i].Kind, two[i].Kind);
    if (one[i].Kind != "LINE" && one[i].Kind != "TEXT") continue;
    lines += one[i].Kind == "LINE";
    for (std::size_t k = 0; k < (one[i].Kind == "TEXT" ? 3u : 4u); ++k) {
      EXPECT_NEAR(Num(two[i].Values[k]), 2 * Num(one[i].Values[k]), 1e-6) << i << " " << k;
    }
  }
  // The two spans, the wall with its stem and six hatches, the triangle,
  // the spring's eight lines and the arrow's three.
  EXPECT_EQ(lines, 2 + 8 + 3 + 8 + 3);
}

// A beam fixed at both ends under a load P at midspan: end and midspan
// moments PL/8 of opposite signs, reactions P/2 each.
TEST(BeamComposition, FixedBeamDiagramLabelsItsLastNodeAndItsReactionsToTheirDigits) {
  const double L = 2000, P = 900;
  BeamModel model = test::MakeBeam({{0, kSupportFixed}, {1000, kSupportFree}, {L, kSupportFixed}});
  test::PointLoad(model, 2, P);
  test::Run run = test::Calculate(std::move(model), test::Settings(4));
  ASSERT_EQ(run.outcome.RunState, CalcRunState::Passed);
  BeamModel& m = run.model;
  const ResultTable table = test::ResultTableInModelUnits(m);
  BeamImgSettings img = NothingShown();
  img.ChkMoment = 1;
  img.ChkMomentValDsp = 1;
  img.ChkReForceValDsp = 1;
  img.ChkValMarkDsp = 1;
  BeamCompositionInput in = InputOf(m, img, L);
  in.ResultShown = true;
  in.Results = &table;
  const std::vector<CadRecord> r = CadRecordsOf(BeamCadDrawingLines(in, Layers()).Lines());
  std::vector<std::pair<double, double>> moments;  // x, value
  std::vector<double> reactions;
  std::string layer;
  for (const CadRecord& c : r) {
    if (c.Kind == "LAYER") layer = c.Values[0];
    if (c.Kind != "TEXT") continue;
    const std::string& t = c.Values[3];
    if (t.rfind("Bm=", 0) == 0) {
      EXPECT_EQ(layer, "L6");
      moments.emplace_back(Num(c.Values[0]), Num(t.substr(3)));
    }
    if (t.rfind("Rf=", 0) == 0) {
      EXPECT_EQ(layer, "L1");
      reactions.push_back(Num(t.substr(3)));
    }
  }
  const double end = P * L / 8, mid = P * L / 8;
  ASSERT_EQ(moments.size(), 3u);
  // The three nodes, the last one with the end moment of the last element.
  EXPECT_NEAR(moments[0].first, 0, 1e-9);
  EXPECT_NEAR(moments[1].first, 1000, 1e-9);
  EXPECT_NEAR(moments[2].first, L, 1e-9);
  EXPECT_NEAR(std::fabs(moments[0].second), end, end * 1e-3);
  EXPECT_NEAR(std::fabs(moments[1].second), mid, mid * 1e-3);
  EXPECT_NEAR(moments[2].second, moments[0].second, end * 1e-3);
  EXPECT_LT(moments[0].second * moments[1].second, 0);  // hogging at the walls, sagging between
  ASSERT_EQ(reactions.size(), 2u);
  for (double rf : reactions) EXPECT_NEAR(std::fabs(rf), P / 2, 0.5);
}

TEST(BeamComposition, SmallReactionKeepsItsValue) {
  // 0.8 would be cut to 0 as a whole number.
  BeamModel model = test::MakeBeam({{0, kSupportPinned}, {1000, kSupportPinned}});
  test::UniformLoad(model, 1, 2, 0.0016);
  test::Run run = test::Calculate(std::move(model), test::Settings(4));
  ASSERT_EQ(run.outcome.RunState, CalcRunState::Passed);
  const ResultTable table = test::ResultTableInModelUnits(run.model);
  BeamImgSettings img = NothingShown();
  img.ChkReForceValDsp = 1;
  BeamCompositionInput in = InputOf(run.model, img, 1000);
  in.ResultShown = true;
  in.Results = &table;
  int found = 0;
  for (const CadRecord& c : CadRecordsOf(BeamCadDrawingLines(in, Layers()).Lines())) {
    if (c.Kind != "TEXT" || c.Values[3].find("計算精度") != std::string::npos) continue;
    EXPECT_NEAR(std::fabs(Num(c.Values[3])), 0.8, 1e-6) << c.Values[3];
    ++found;
  }
  EXPECT_EQ(found, 2);
}

// The DXF of a calculated beam with every item on, read by ezdxf.
TEST(BeamComposition, DxfIsReadByAnIndependentReaderWithItsLayersAndColours) {
  BeamModel model = test::MakeBeam({{0, kSupportPinned}, {1500, kSupportFree}, {3000, kSupportSpring, 50}});
  test::PointLoad(model, 2, 120);
  test::UniformLoad(model, 1, 3, 0.05);
  model.LoadWork.M[2] = 3000;
  model.Nodes.Rec[2].Mass = 20;
  model.Nodes.Rec[2].Flag = "A";
  test::Run run = test::Calculate(std::move(model), test::Settings(4));
  ASSERT_EQ(run.outcome.RunState, CalcRunState::Passed);
  const ResultTable table = test::ResultTableInModelUnits(run.model);
  BeamImgSettings img;  // the defaults, with the values shown
  img.ChkSForceValDsp = 1;
  img.ChkMomentValDsp = 1;
  img.ChkReForceValDsp = 1;
  img.ChkValLineCol = 0;
  img.ChkZaiNo = 1;
  img.ChkMassValDsp = 1;
  img.ChkValMarkDsp = 1;
  BeamCompositionInput in = InputOf(run.model, img, 3000);
  in.ResultShown = true;
  in.Results = &table;
  in.PatternCaption = "  1 長期, \"A\"";
  picture_settings::LayerSettings<kBeamLayerItems> layers = Layers();
  layers.TxtLayer[15] = "計算精度";
  layers.TxtCol[9] = "赤";  // no number: the entities take the layer's colour
  testsupport::TempFolder tmp("beam_dxf");
  const std::string path = (tmp.Path() / "beam.dxf").string();
  BeamDxfLines(in, layers).SaveAs(path);

  QProcess reader;
  reader.start("/usr/bin/python3", {QString::fromStdString(testsupport::SourceDir() + "/tests/beam/export/dxf_entities.py"),
                                    QString::fromStdString(path)});
  ASSERT_TRUE(reader.waitForFinished(60000));
  ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
  std::istringstream out(reader.readAllStandardOutput().toStdString());
  std::string errors;
  int shearTexts = 0, reactionTexts = 0, captions = 0, materialNumbers = 0, beamLines = 0;
  for (std::string line; std::getline(out, line);) {
    std::vector<std::string> f;
    std::istringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) f.push_back(field);
    if (f.size() == 2 && f[0] == "errors") errors = f[1];
    if (f.size() < 4 || f[0] != "entity") continue;
    const std::string text = f.size() > 4 ? f[4] : "";
    if (f[1] == "LINE" && f[2] == "L0") ++beamLines;
    if (text.rfind("Sf=", 0) == 0) {
      // Without the line colour the shear values are drawn in colour 7,
      // on the shear diagram's layer, whose own colour is 1.
      EXPECT_EQ(f[2], "L7");
      EXPECT_EQ(f[3], "7") << text;
      ++shearTexts;
    }
    if (text.rfind("Bm=", 0) == 0) {
      EXPECT_EQ(f[3], "7");  // row 6's own colour
    }
    if (text.rfind("Rf=", 0) == 0) {
      // The DXF writes the reactions on the point loads' layer.
      EXPECT_EQ(f[2], "L2");
      EXPECT_EQ(f[3], "3");
      ++reactionTexts;
    }
    if (f[2] == "計算精度") {
      ++captions;
      EXPECT_TRUE(text == "荷重パターン:  1 長期, \"A\"" || text == "計算精度=標準(4)") << text;
    }
    if (f[2] == "L9") {
      ++materialNumbers;
      EXPECT_EQ(f[3], "256");
    }
  }
  EXPECT_EQ(errors, "0");
  EXPECT_EQ(beamLines, 2);
  EXPECT_GT(shearTexts, 0);
  EXPECT_EQ(reactionTexts, 2);  // the pinned support and the spring
  EXPECT_EQ(captions, 2);
  EXPECT_EQ(materialNumbers, 2);
}

}  // namespace
}  // namespace beam
