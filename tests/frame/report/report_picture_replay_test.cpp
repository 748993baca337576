// The report picture replayed: the mapping of the view window onto the
// target area, pens, colours and texts, and the picture of a model written
// to the file, read back and replayed, against the screen's picture of the
// same view.

#include "common/report/report_picture_replay.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/drawing/model_view_pass.h"
#include "frame/report/report_picture_writer.h"
#include "platform/core/recording_canvas.h"
#include "platform/qt/qimage_canvas.h"
#include "tests/common/report/picture_record.h"
#include "tests/frame/report/report_picture_fixture.h"
#include "tests/frame/results/portal_model.h"

namespace frame {
namespace {

using test::ReportPictureFixture;

// Pixels of a that b does not have within `reach` pixels, and the pixels
// a draws at all (not white).
struct Difference {
  // A pixel is counted as missing only after it was counted as drawn, so missing never exceeds
  // drawn.
  int missing = 0, drawn = 0;
};

// The comparison works one way: it looks for the pixels of a in b and ignores whatever b draws in
// addition. A caller who wants equality has to run it both ways.
Difference Compare(const QImage& a, const QImage& b, int reach) {
  // Both images are brought to one 32-bit format so that their pixel values can be compared
  // directly; the masks below drop the top byte, which carries no colour.
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  Difference d;
  for (int j = 0; j < x.height(); ++j) {
    for (int i = 0; i < x.width(); ++i) {
      const QRgb p = x.pixel(i, j) & 0xFFFFFF;
      if (p == 0xFFFFFF) continue;
      ++d.drawn;
      bool found = false;
      // Searches the square around the pixel and stops both loops at the first match. A reach of 0
      // tests the same position alone, a reach of 1 up to nine positions.
      for (int dj = -reach; dj <= reach && !found; ++dj) {
        for (int di = -reach; di <= reach && !found; ++di) {
          const int u = i + di, v = j + dj;
          // The range tests come first, so that pixel() is not called outside the image. At the
          // corner (0, 0) with a reach of 1, four of the nine positions remain.
          found = u >= 0 && v >= 0 && u < y.width() && v < y.height() && (y.pixel(u, v) & 0xFFFFFF) == p;
        }
      }
      if (!found) ++d.missing;
    }
  }
  return d;
}

using K = report::PictureRecordKind;
using platform::CanvasOp;
using platform::RGB;

using report::test::Rec;

// A picture box of 9000 × 6000 twips showing x 0..150 and y 100..0.
report::ReportPicture Box(std::vector<report::PictureRecord> body) {
  report::ReportPicture p;
  // The scale values are width, height, left, top, right and bottom. The window and the font size
  // lead the list because they have to be known before the body is drawn.
  p.Records = {Rec(K::Scale, {9000, 6000, 0, 100, 150, 0}), Rec(K::FontSize, {8})};
  p.Records.insert(p.Records.end(), body.begin(), body.end());
  return p;
}

TEST(ReportPictureReplay, TheWindowFillsTheAreaAndThePenFollowsTheRecords) {
  platform::RecordingCanvas canvas(400, 300);
  // Six of these records draw and the others only change the pen or the font, hence the six canvas
  // calls expected below.
  const report::ReportPicture p = Box({
      Rec(K::Line, {0, 100, 150, 0}),  // corner to corner, black, 1 wide
      Rec(K::PenWidth, {3}),
      Rec(K::PenColor, {3}),
      Rec(K::Circle, {75, 50, 15}),
      Rec(K::RgbColor, {300, -5, 127.6}),
      Rec(K::Point, {150, 100}),
      Rec(K::PenWidth, {0}),
      Rec(K::FontSize, {0}),  // keeps the 8 points of the header
      Rec(K::Text, {0, 0, 1}, "a, b"),
      Rec(K::FontSize, {10}),
      Rec(K::PenColor, {42}),
      Rec(K::Line, {0, 0, 0, 100}),
      Rec(K::Text, {75, 50, 1}, "c"),
  });
  report::PictureReplayOptions o;
  // The window of 150 × 100 units fills 300 × 200 on the canvas, 2 per unit both ways, with y
  // turned over. The centre (75, 50) lands at 100 + 75·2 = 250 and 200 + 50·2 = 300, and the
  // radius 15 becomes 30.
  o.Area = report::PictureArea{100, 200, 400, 400};
  o.PenScale = 2;
  o.FontScale = 1.5;
  report::ReplayReportPicture(p, canvas, o);
  const auto& r = canvas.Records();
  // This has to stop the test, because the loop below runs over the calls made and indexes the
  // expected ones with the same number.
  ASSERT_EQ(r.size(), 6u);
  struct Expect {
    CanvasOp op;
    double x1, y1, x2, y2, radius;
    platform::VbColor color;
    int width;
    double font;
    const char* text;
  };
  // The pen width 3 is doubled to 6, but the first line, drawn before any width record, stays 1
  // wide, and a width of 0 gives 1. The fonts are 8·1.5 = 12 and 10·1.5 = 15. Colour parts are
  // rounded and limited to 0..255, so (300, -5, 127.6) becomes (255, 0, 128), and the pen number
  // 42 draws in black.
  const Expect expected[] = {
      {CanvasOp::Line, 100, 200, 400, 400, 0, RGB(0, 0, 0), 1, 12, ""},
      {CanvasOp::Circle, 250, 300, 0, 0, 30, RGB(0, 255, 0), 6, 12, ""},
      {CanvasOp::PSet, 400, 200, 0, 0, 0, RGB(255, 0, 128), 6, 12, ""},
      {CanvasOp::Print, 100, 400, 0, 0, 0, RGB(255, 0, 128), 1, 12, "a, b"},
      {CanvasOp::Line, 100, 400, 100, 200, 0, RGB(0, 0, 0), 1, 15, ""},
      {CanvasOp::Print, 250, 300, 0, 0, 0, RGB(0, 0, 0), 1, 15, "c"},
  };
  for (std::size_t i = 0; i < r.size(); ++i) {
    SCOPED_TRACE("call " + std::to_string(i));
    const Expect& e = expected[i];
    EXPECT_EQ(r[i].op, e.op);
    EXPECT_DOUBLE_EQ(r[i].x1, e.x1);
    EXPECT_DOUBLE_EQ(r[i].y1, e.y1);
    EXPECT_DOUBLE_EQ(r[i].x2, e.x2);
    EXPECT_DOUBLE_EQ(r[i].y2, e.y2);
    EXPECT_DOUBLE_EQ(r[i].radius, e.radius);
    EXPECT_EQ(r[i].color, e.color);
    EXPECT_EQ(r[i].state.drawWidth, e.width);
    EXPECT_DOUBLE_EQ(r[i].state.font.size, e.font);
    EXPECT_EQ(r[i].text, e.text);
  }
}

TEST(ReportPictureReplay, WithoutAnAreaTheWholeCanvasAndInMonochromeBlackButWhite) {
  platform::RecordingCanvas canvas(400, 300);  // 6000 × 4500 twips
  report::PictureReplayOptions o;
  o.Monochrome = true;
  report::ReplayReportPicture(Box({Rec(K::PenColor, {1}), Rec(K::Line, {0, 100, 150, 0}), Rec(K::RgbColor, {255, 255, 255}),
                           Rec(K::Text, {0, 0, 1}, "■")}),
                      canvas, o);
  const auto& r = canvas.Records();
  ASSERT_EQ(r.size(), 2u);
  // The axes are scaled separately when the whole canvas is used: 150 units over 6000 twips is 40
  // per unit, 100 units over 4500 is 45.
  EXPECT_DOUBLE_EQ(r[0].x2, 6000);
  EXPECT_DOUBLE_EQ(r[0].y2, 4500);
  EXPECT_EQ(r[0].color, RGB(0, 0, 0));
  EXPECT_EQ(r[1].color, RGB(255, 255, 255));
}

TEST(ReportPictureReplay, APictureWithoutItsWindowIsRefusedBeforeDrawing) {
  platform::RecordingCanvas canvas(400, 300);
  report::ReportPicture noScale;
  noScale.Records = {Rec(K::Line, {0, 0, 1, 1})};
  report::ReportPicture flat = Box({Rec(K::Line, {0, 0, 1, 1})});
  // Value 5 is the bottom and value 3, the top, is also 100, so the window has no height to divide
  // by.
  flat.Records[0].Values[5] = 100;  // bottom at the top
  for (const report::ReportPicture* p : {&noScale, &flat}) {
    EXPECT_THROW(report::ReplayReportPicture(*p, canvas), std::invalid_argument);
  }
  // Both refused pictures were given this one canvas, so an empty record shows that neither had
  // begun to draw.
  EXPECT_TRUE(canvas.Records().empty());
}

// The screen's picture of a model and the replay of its report picture
// file, drawn into images of the same size: every pixel the one draws, the
// other draws in the same colour within one pixel, but for a few where a
// coordinate rounds the other way.
TEST(ReportPictureReplay, TheReplayedFileLooksLikeTheScreen) {
  struct Case {
    const char* name;
    std::function<void(ReportPictureFixture&)> set;
  };
  // Returns a preparation for one sample. The inner function copies its captures because it is
  // called after this one has returned; the copied pointer stays valid, as it refers to a string
  // literal.
  const auto sample = [](const char* file, bool results) {
    return [file, results](ReportPictureFixture& f) {
      f.LoadSample(file);
      ImgSetSettings& img = f.doc.Session.Settings.ImgSet;
      img.ChkNodeNo = img.ChkElemNo = img.ChkZaiNo = img.ChkLoadValDsp = 1;
      // This page applies to the cases without results. Calculate() below switches to page 1 for
      // the others, so setting it after that call would undo the switch.
      f.in.Pages.TabMain = 2;
      if (!results) return;
      f.Calculate();
      img.ChkDisp = img.ChkReForce = img.ChkReMoment = img.ChkMoY = img.ChkMoZ = img.ChkSFY = 1;
      img.ChkMoYValDsp = img.ChkReForceValDsp = img.ChkHenniValDsp = img.ChkMMax = 1;
    };
  };
  const Case cases[] = {
      {"space sample", sample("sample.ZS12", false)},
      {"space sample with results", sample("sample.ZS12", true)},
      {"plane sample", sample("sample.ZP12", false)},
      {"plane sample with results", sample("sample.ZP12", true)},
      {"portal with its symbols, loads and labels",
       [](ReportPictureFixture& f) {
         test::MakePortal(f.doc, test::kKiloNewtonMetre);
         ModelTables& m = f.doc.Model.Model;
         // The pattern's loads are copied before the extra ones are added, since the assignment
         // replaces the whole set and would wipe them out.
         m.PLoadWork.Loads = m.Patterns.Rec[1].Loads;
         m.PLoadWork.Loads.MomentLoad[2] = {0, 5, 0};
         m.PLoadWork.Loads.DistLoad[2] = {0, 0, -3};
         m.Nodes.Rec[5].Mass = 1000;
         m.Nodes.Rec[2].Flag = "注目";
         ImgSetSettings& img = f.doc.Session.Settings.ImgSet;
         img.ChkElemNo = img.ChkZaiNo = img.ChkLoadValDsp = img.ChkMassValDsp = img.ChkAxisB = 1;
         f.in.Pages.TabMain = 2;
         f.in.PatternEntryText = "鉛直";
         f.in.AccelerationTexts = {"0.3", "0", "-1"};
       }},
      {"portal with reactions, shear and values",
       [](ReportPictureFixture& f) {
         test::MakePortal(f.doc, test::kKiloNewtonMetre);
         // Calculate() fetches the loads of the current pattern and selects the results page
         // itself, so neither is set here.
         f.Calculate();
         ImgSetSettings& img = f.doc.Session.Settings.ImgSet;
         img.ChkReForce = img.ChkReMoment = img.ChkReForceValDsp = img.ChkSFZ = img.ChkSFZValDsp = 1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own document and work folder, so no settings, results or picture file
    // carry over.
    ReportPictureFixture f;
    c.set(f);
    platform::QImageCanvas screen(ReportPictureFixture::kWidth, ReportPictureFixture::kHeight);
    // A pass that did not draw would leave nothing useful to compare, so the case ends here.
    ASSERT_EQ(RunModelViewPass(screen, f.doc.Model, f.doc.Session, f.doc.View, f.in).Status, PassStatus::Drawn);
    ASSERT_EQ(SavePreViewImg(f.doc.Model, f.doc.Session, f.doc.View, f.in), ReportFileOutcome::Written);
    platform::QImageCanvas replay(ReportPictureFixture::kWidth, ReportPictureFixture::kHeight);
    // The picture is read back from the file just saved, so the number and text formats of the
    // file are tested along with the drawing.
    report::ReplayReportPicture(report::ReadReportPicture(f.PicturePath()), replay);

    // The two directions find different faults: this one finds what the replay lacks, the next
    // what it draws in excess.
    const Difference lost = Compare(screen.Image(), replay.Image(), 1);
    const Difference added = Compare(replay.Image(), screen.Image(), 1);
    // Guards against blank images: with nothing drawn, nothing would be missing, and the limits
    // below would hold at 0 of 0.
    EXPECT_GT(lost.drawn, 1000);
    // Allows half a percent, rounded down by the integer division: of 1999 drawn pixels, 9 may be
    // missing.
    EXPECT_LE(lost.missing, lost.drawn / 200) << "of " << lost.drawn << " drawn on the screen";
    EXPECT_LE(added.missing, added.drawn / 200) << "of " << added.drawn << " drawn by the replay";
  }
}

}  // namespace
}  // namespace frame
