// The model picture drawn with the canvas writing thin lines into the
// pixels itself is the picture the painter draws alone, pixel for pixel:
// sample models with their loads, labels and results, and a portal with
// every load symbol, masses and a flag.

#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "frame/drawing/model_view_pass.h"
#include "platform/qt/qimage_canvas.h"
#include "tests/frame/report/report_picture_fixture.h"
#include "tests/frame/results/portal_model.h"

namespace frame {
namespace {

using test::ReportPictureFixture;

// Counts the pixels that are not opaque white, the alpha byte included in the comparison. The test
// needs the count because two blank pictures would also be equal.
int DrawnPixels(const QImage& image) {
  int drawn = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) drawn += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
  }
  return drawn;
}

TEST(ThinLinePicture, IsThePicturePaintedLineByLine) {
  struct Case {
    const char* name;
    std::function<void(ReportPictureFixture&)> set;
  };
  // Returns a setter that captures the file name by value. The model is calculated before the
  // result switches are turned on, so that displacements, reactions and diagrams have values to
  // draw.
  const auto sample = [](const char* file) {
    return [file](ReportPictureFixture& f) {
      f.LoadSample(file);
      f.Calculate();
      ImgSetSettings& img = f.doc.Session.Settings.ImgSet;
      img.ChkNodeNo = img.ChkElemNo = img.ChkZaiNo = img.ChkLoadValDsp = img.ChkMassValDsp = 1;
      img.ChkDisp = img.ChkReForce = img.ChkReMoment = img.ChkMoY = img.ChkMoZ = img.ChkSFY = img.ChkSFZ = 1;
      img.ChkMoYValDsp = img.ChkReForceValDsp = img.ChkHenniValDsp = img.ChkMMax = 1;
    };
  };
  const Case cases[] = {
      {"space sample with results", sample("sample.ZS12")},
      {"plane sample with results", sample("sample.ZP12")},
      {"portal with its loads, masses and labels",
       [](ReportPictureFixture& f) {
         test::MakePortal(f.doc, test::kKiloNewtonMetre);
         ModelTables& m = f.doc.Model.Model;
         // Copies the whole load set of pattern 1 into the working loads, so it has to come before
         // the single entries below, which it would otherwise overwrite.
         m.PLoadWork.Loads = m.Patterns.Rec[1].Loads;
         m.PLoadWork.Loads.PointLoad[3] = {2, -1, -4};
         m.PLoadWork.Loads.MomentLoad[2] = {0, 5, 0};
         m.PLoadWork.Loads.DistLoad[2] = {1, 0, -3};
         // The trapezoid tables are filled from index 1, so a count of 1 goes with the entries at
         // [1].
         m.PLoadWork.Loads.TrapCount = 1;
         m.PLoadWork.Loads.TrapNodes[1] = {2, 3};
         m.PLoadWork.Loads.TrapValues[1] = {1, 0, -2, 3, 0, -1};
         m.Nodes.Rec[5].Mass = 1000;
         m.Nodes.Rec[2].Flag = "注目";
         ImgSetSettings& img = f.doc.Session.Settings.ImgSet;
         img.ChkNodeNo = img.ChkElemNo = img.ChkZaiNo = img.ChkLoadValDsp = img.ChkMassValDsp = img.ChkAxisB = 1;
         img.ChkMassLoad = 1;
         f.in.Pages.TabMain = 2;
         f.in.PatternEntryText = "鉛直";
         f.in.AccelerationTexts = {"0.3", "0", "-1"};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QImage pictures[2];
    // Each run builds its own fixture from the same setter, so nothing cached or changed by the
    // first drawing reaches the second and the two differ in the painter switch alone. Index 0
    // holds the picture with directly written lines, index 1 the painter's.
    for (bool painterOnly : {false, true}) {
      ReportPictureFixture f;
      c.set(f);
      platform::QImageCanvas canvas(ReportPictureFixture::kWidth, ReportPictureFixture::kHeight);
      canvas.SetPainterOnly(painterOnly);
      ASSERT_EQ(RunModelViewPass(canvas, f.doc.Model, f.doc.Session, f.doc.View, f.in).Status, PassStatus::Drawn);
      pictures[painterOnly ? 1 : 0] = canvas.Image();
    }
    // A floor on the drawn pixels keeps the equality below from passing on two empty pictures.
    EXPECT_GT(DrawnPixels(pictures[0]), 2000);
    EXPECT_TRUE(pictures[0] == pictures[1]);
  }
}

}  // namespace
}  // namespace frame
