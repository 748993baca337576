// The fit of the model into the picture, the view window of pan and zoom,
// and the symbol units derived from the fit, as the model view pass sets
// them (the projection and the window themselves are the suite's).

#include "frame/drawing/projection.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "tests/frame/drawing/picture_fixture.h"

namespace frame {
namespace {

using test::PictureFixture;

constexpr double kProjectionTol = 1e-9;

void ExpectFit(const FitRecord& fit, double centreX, double centreY, double half, double v) {
  EXPECT_NEAR(fit.CentreX, centreX, kProjectionTol);
  EXPECT_NEAR(fit.CentreY, centreY, kProjectionTol);
  EXPECT_NEAR(fit.HalfWidth, half, kProjectionTol);
  EXPECT_NEAR(fit.HalfHeight, half, kProjectionTol);
  EXPECT_NEAR(fit.SymbolUnit, v, kProjectionTol);
}

// Two nodes 10 apart along X, seen along Y: the fit is centred at (5, 0)
// with h = 6 (half of 10 with a fifth of margin).
TEST(Projection, FitAndWindowOfTwoNodes) {
  struct Row {
    const char* what;
    double width, height, panX, panY, zoom;
    double v, left, right, top, bottom, pick;
  };
  const Row rows[] = {
      {"square picture", 9015, 9015, 0, 0, 1, 0.12, -1, 11, 6, -6, 0.18},
      {"twice as wide as high", 18030, 9015, 0, 0, 1, 0.12, -7, 17, 6, -6, 0.18},
      {"twice as high as wide", 9015, 18030, 0, 0, 1, 0.06, -1, 11, 12, -12, 0.09},
      {"panned and zoomed out", 9015, 9015, 0.5, -1, 2, 0.12, -4, 20, 6, -18, 0.36},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    PictureFixture f;
    f.Node(0, 0, 0);
    f.Node(10, 0, 0);
    f.in.PicWidthTwips = r.width;
    f.in.PicHeightTwips = r.height;
    f.doc.Session.Settings.View.ViewPanX = r.panX;
    f.doc.Session.Settings.View.ViewPanY = r.panY;
    f.doc.Session.Settings.View.ViewZoom = r.zoom;

    ASSERT_EQ(f.Pass().Status, PassStatus::Drawn);
    const PictureView& v = f.Picture();
    ExpectFit(v.Fit, 5, 0, 6, r.v);
    EXPECT_NEAR(v.ViewSymbolUnit, r.v, kProjectionTol);
    EXPECT_NEAR(v.WindowSymbolUnit, r.v, kProjectionTol);
    EXPECT_NEAR(v.PickTolerance, r.pick, kProjectionTol);
    EXPECT_NEAR(v.Window.Left, r.left, kProjectionTol);
    EXPECT_NEAR(v.Window.Right, r.right, kProjectionTol);
    EXPECT_NEAR(v.Window.Top, r.top, kProjectionTol);
    EXPECT_NEAR(v.Window.Bottom, r.bottom, kProjectionTol);
    EXPECT_EQ(v.WindowFixedFlg, 1);
    // The picture's own coordinate system, Y growing upward.
    EXPECT_NEAR(f.pic.ScaleLeft(), r.left, kProjectionTol);
    EXPECT_NEAR(f.pic.ScaleTop(), r.top, kProjectionTol);
    EXPECT_NEAR(f.pic.ScaleWidth(), r.right - r.left, kProjectionTol);
    EXPECT_NEAR(f.pic.ScaleHeight(), r.bottom - r.top, kProjectionTol);
    EXPECT_EQ(f.doc.View.Picture.NodePic[2].X, 10);
    EXPECT_EQ(f.doc.View.Picture.NodePic[2].Y, 0);
  }
}

TEST(Projection, NothingToFitLeavesTheLastFullPassValues) {
  PictureFixture f;
  f.Node(0, 0, 0);
  f.Node(10, 0, 0);
  ASSERT_EQ(f.Pass().Status, PassStatus::Drawn);
  const PictureView before = f.Picture();

  struct Row {
    const char* what;
    int nodes;  // how many of the three positions below the model gets
    std::array<double, 3> a, b;
  };
  const Row rows[] = {
      {"all nodes at one point", 2, {4, 4, 4}, {4, 4, 4}},
      {"one node", 1, {4, 4, 4}, {0, 0, 0}},
      {"points on one sight line", 2, {3, 0, 1}, {3, 9, 1}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    f.doc.Model.Model.Nodes.Count = 0;
    f.Node(r.a[0], r.a[1], r.a[2]);
    if (r.nodes == 2) f.Node(r.b[0], r.b[1], r.b[2]);
    f.pic.ClearRecords();
    const PassResult result = f.Pass();
    EXPECT_EQ(result.Status, PassStatus::NothingToFit);
    EXPECT_FALSE(result.Message);
    EXPECT_TRUE(result.Commands);
    EXPECT_EQ(f.pic.RecordsOf(platform::CanvasOp::BackColor).size(), 1u);  // the picture is cleared
    EXPECT_TRUE(f.Lines().empty());
    EXPECT_EQ(f.Picture().ViewSymbolUnit, before.ViewSymbolUnit);
    EXPECT_EQ(f.Picture().Window, before.Window);
    EXPECT_EQ(f.Picture().Fit, before.Fit);
  }
}

// Region base (0, 0, 0), sizes 10, 5, 4, seen along Y: the box spans
// x 0..10 and z 0..4, so the fit is centred at (5, 2) with h = 6.
TEST(Projection, RegionBoxTakesPartInTheFitOnlyOnTheNodePage) {
  struct Row {
    const char* what;
    std::int16_t tabMain, tabPre;
    PassStatus status;
  };
  const Row rows[] = {
      {"node page", 0, 0, PassStatus::Drawn},
      {"element page", 0, 4, PassStatus::NothingToFit},
      {"results tab", 2, 0, PassStatus::NothingToFit},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    PictureFixture f;
    f.Node(50, 50, 50);  // a single node is never fitted
    f.doc.Model.Ryoiki.Len = {10, 5, 4};
    f.doc.Model.Ryoiki.RegionShown = 1;
    f.in.Pages.TabMain = r.tabMain;
    f.in.Pages.TabPre = r.tabPre;
    f.in.ResultsShownFlg = 1;
    ASSERT_EQ(f.Pass().Status, r.status);
    if (r.status != PassStatus::Drawn) continue;
    const PictureView& v = f.Picture();
    ExpectFit(v.Fit, 5, 2, 6, 0.12);
    EXPECT_NEAR(v.Window.Left, -1, kProjectionTol);
    EXPECT_NEAR(v.Window.Right, 11, kProjectionTol);
    EXPECT_NEAR(v.Window.Top, 8, kProjectionTol);
    EXPECT_NEAR(v.Window.Bottom, -4, kProjectionTol);
  }
}

TEST(Projection, NodesOutsideTheDisplayGroupStayOutOfTheFit) {
  for (std::int16_t faint : {0, 1}) {
    SCOPED_TRACE(faint ? "outside members drawn faintly" : "outside members hidden");
    PictureFixture f;
    f.Node(0, 0, 0);
    f.Node(10, 0, 0);
    f.Node(100, 0, 0);
    f.doc.View.Picture.NodePic[3].X = 777;  // left from an earlier pass
    ViewState& view = f.doc.Session.Settings.View;
    view.GroupDspOn = 1;
    view.GroupNodeIn[1] = view.GroupNodeIn[2] = 1;
    f.in.ChkGroup3 = faint;

    ASSERT_EQ(f.Pass().Status, PassStatus::Drawn);
    EXPECT_EQ(f.doc.View.Picture.NodePic[3].X, faint ? 100 : 777);
    EXPECT_DOUBLE_EQ(f.Picture().Fit.CentreX, faint ? 50 : 5);
  }
}

TEST(Projection, SupportSymbolUnitFollowsTxtSupMax) {
  struct Row {
    const char* text;
    double unitOverV;
    std::int16_t heavy, rail;
  };
  const Row rows[] = {
      {"0.5", 0.2, 1, 1}, {"", 0.2, 1, 1}, {"3.99", 0.798, 1, 1}, {"4", 0.8, 3, 2}, {"5", 1, 3, 2}, {"10", 2, 3, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string("TxtSupMax \"") + r.text + "\"");
    PictureFixture f;
    f.Node(0, 0, 0);
    f.Node(10, 0, 0);
    f.doc.Session.Settings.ImgSet.TxtSupMax = r.text;
    ASSERT_EQ(f.Pass().Status, PassStatus::Drawn);
    const PictureView& v = f.Picture();
    EXPECT_NEAR(v.SupportSymbolUnit, r.unitOverV * 0.12, kProjectionTol);
    EXPECT_EQ(v.SupportHeavyFactor, r.heavy);
    EXPECT_EQ(v.SupportRailFactor, r.rail);
  }
}

// While nodes are added or moved on the picture, its coordinate system stays
// as it was until a wheel zoom clears WindowFixedFlg; the view window values
// still follow the model.
TEST(Projection, NodeEditModeKeepsThePictureSteadyUntilAWheelZoom) {
  PictureFixture f;
  f.Node(0, 0, 0);
  f.Node(10, 0, 0);
  f.doc.View.Pick.NodePickMode = 1;
  ASSERT_EQ(f.Pass().Status, PassStatus::Drawn);
  const PictureView first = f.Picture();

  f.doc.Model.Model.Nodes.Rec[2].X = 20;  // the model grows: fitted centre 10, h 12
  platform::RecordingCanvas other(601, 601);  // a picture that never had the system
  ASSERT_EQ(RunModelViewPass(other, f.doc.Model, f.doc.Session, f.doc.View, f.in).Status, PassStatus::Drawn);
  const PictureView& kept = f.Picture();
  EXPECT_NEAR(kept.Window.Left, -2, kProjectionTol);
  EXPECT_NEAR(kept.Window.Right, 22, kProjectionTol);
  EXPECT_NEAR(kept.ViewSymbolUnit, 0.24, kProjectionTol);
  EXPECT_EQ(kept.PictureScale, first.PictureScale);
  EXPECT_EQ(kept.WindowSymbolUnit, first.WindowSymbolUnit);
  EXPECT_EQ(kept.PickTolerance, first.PickTolerance);
  EXPECT_NEAR(other.ScaleLeft(), -1, kProjectionTol);
  EXPECT_NEAR(other.ScaleWidth(), 12, kProjectionTol);

  f.Picture().WindowFixedFlg = 0;  // a wheel zoom step
  ASSERT_EQ(RunModelViewPass(other, f.doc.Model, f.doc.Session, f.doc.View, f.in).Status, PassStatus::Drawn);
  EXPECT_NEAR(other.ScaleLeft(), -2, kProjectionTol);
  EXPECT_NEAR(other.ScaleWidth(), 24, kProjectionTol);
  EXPECT_NEAR(f.Picture().WindowSymbolUnit, 0.24, kProjectionTol);
  EXPECT_NEAR(f.Picture().PickTolerance, 0.36, kProjectionTol);
  EXPECT_EQ(f.Picture().WindowFixedFlg, 1);
}

}  // namespace
}  // namespace frame
