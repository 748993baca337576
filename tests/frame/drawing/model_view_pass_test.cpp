// The model view pass: its guard, the pens and font it sets, the command
// state it computes for the window, and the scale message of a failing pass.

#include "frame/drawing/model_view_pass.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/frame/drawing/picture_fixture.h"

namespace frame {
namespace {

using platform::CanvasOp;
using test::PictureFixture;

// Two nodes 10 apart along X: a model the pass draws in full.
struct TwoNodes : PictureFixture {
  TwoNodes() {
    Node(0, 0, 0);
    Node(10, 0, 0);
  }
};

// Each row raises one guard condition on a fresh fixture. ChkMomentFlg 1 and OptLineWide 0 are
// planted because an unguarded pass turns them into a diagram sign of -1 and a width of 1, so
// unchanged values prove that the guard comes before any setting is written.
TEST(ModelViewPass, GuardLeavesPictureAndCommandsAlone) {
  struct Row {
    const char* what;
    std::function<void(PictureFixture&)> set;
  };
  const Row rows[] = {
      {"file being read", [](PictureFixture& f) { f.in.FileReadingFlg = 1; }},
      {"grids refilled", [](PictureFixture& f) { f.in.GridRefillFlg = 1; }},
      {"handler busy", [](PictureFixture& f) { f.in.HandlerBusyFlg = 1; }},
      {"no known length unit", [](PictureFixture& f) { f.doc.Model.Model.Units.Length = 7; }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    TwoNodes f;
    f.doc.Session.Settings.ImgSet.ChkMomentFlg = 1;
    f.doc.Session.Settings.ImgSet.OptLineWide = 0;
    r.set(f);
    // Taken after the row's condition is set, so a difference further down can only come from the
    // pass itself.
    const PictureView before = f.Picture();
    EXPECT_TRUE(PassGuarded(f.doc.Model, f.in));
    const PassResult result = f.Pass();
    EXPECT_EQ(result.Status, PassStatus::Guarded);
    EXPECT_FALSE(result.Commands);
    EXPECT_FALSE(result.Message);
    EXPECT_TRUE(f.pic.Records().empty());
    EXPECT_EQ(f.Picture(), before);
    EXPECT_EQ(f.doc.Session.Settings.ImgSet.OptLineWide, 0);
  }
}

// Unlike a guarded pass, this one still returns the command state; only the drawing is left out.
// Either zero twips or zero pixels is enough to make the picture count as having no area.
TEST(ModelViewPass, PictureWithoutAreaIsSkippedWithoutMessage) {
  struct Row {
    const char* what;
    double width, height;
    int pixels;
  };
  const Row rows[] = {
      {"no width", 0, 9015, 601},
      {"no height", 9015, 0, 601},
      {"not yet shown", 9015, 9015, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    TwoNodes f;
    f.in.PicWidthTwips = r.width;
    f.in.PicHeightTwips = r.height;
    f.pic.Resize(r.pixels, r.pixels);
    // The second round shows that a skipped pass leaves nothing behind that would make the next
    // one draw or report a message.
    for (int pass = 0; pass < 2; ++pass) {
      const PassResult result = f.Pass();
      EXPECT_EQ(result.Status, PassStatus::NoPictureArea);
      EXPECT_FALSE(result.Message);
      EXPECT_TRUE(result.Commands);
      EXPECT_TRUE(f.Lines().empty());
      EXPECT_EQ(f.Picture().WindowFixedFlg, 0);
    }
  }
}

TEST(ModelViewPass, FontSizeIsTheLineWidthFactorTimesTheBaseSize) {
  struct Row {
    std::int16_t setting, lineWidth;
    double points;  // 0: the font stays as it was
  };
  // Dividing the points by the line width gives the base size: setting 0 is 36 / 3 = 12, -1 is 28
  // / 2 = 14 and 5 is 12 / 2 = 6. The ends of the accepted range, -6 and 5, are both covered; 6
  // and -7 lie just outside it and leave the font alone.
  const Row rows[] = {
      {0, 3, 36}, {-6, 1, 24}, {-1, 2, 28}, {2, 1, 9}, {5, 2, 12}, {6, 1, 0}, {-7, 1, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("setting " + std::to_string(r.setting) + ", line width " + std::to_string(r.lineWidth));
    TwoNodes f;
    f.doc.Session.Settings.ImgSet.ComboFontSize = r.setting;
    f.doc.Session.Settings.ImgSet.OptLineWide = r.lineWidth;
    // No row yields 11 points, so finding 11 afterwards means that the font was not touched.
    f.pic.SetFontSize(11);
    ASSERT_EQ(f.Pass().Status, PassStatus::Drawn);
    EXPECT_EQ(f.pic.FontSize(), r.points == 0 ? 11 : r.points);
  }
}

TEST(ModelViewPass, SetsThePassValuesOfTheView) {
  TwoNodes f;
  ImgSetSettings& img = f.doc.Session.Settings.ImgSet;
  img.OptLineWide = 0;
  img.ChkMomentFlg = 1;
  img.TxtHiCol = {"12.5", "255.5", "-3"};
  f.doc.View.Grids.GridZairyo.SetLeftCol(7);
  // Any colour but black will do here; it makes the black checked below the work of the pass.
  f.pic.SetForeColor(platform::RGB(1, 2, 3));

  ASSERT_EQ(f.Pass().Status, PassStatus::Drawn);
  // A reference into the document, so the checks after the second pass read the new values through
  // the same v.
  const PictureView& v = f.Picture();
  EXPECT_EQ(img.OptLineWide, 1);  // a stored 0 becomes 1
  EXPECT_EQ(v.LineWidthFactor, 1);
  EXPECT_EQ(v.MomentDiagramSign, -1);
  EXPECT_EQ(v.HighlightColor, platform::RGB(12, 255, 0));  // halves to even, within 0..255
  EXPECT_EQ(v.CurrentMaterial, 7);
  EXPECT_EQ(f.pic.ForeColor(), platform::RGB(0, 0, 0));
  EXPECT_EQ(f.pic.BackColor(), platform::RGB(255, 255, 255));
  EXPECT_TRUE(f.pic.AutoRedraw());

  img.ChkMomentFlg = 0;
  // 13.5 goes up to 14 where 12.5 above went down to 12, which rules out both cutting off and
  // rounding halves up. A text without a number counts as 0.
  img.TxtHiCol = {"13.5", "0.5", "x"};
  ASSERT_EQ(f.Pass().Status, PassStatus::Drawn);
  EXPECT_EQ(v.MomentDiagramSign, 1);
  EXPECT_EQ(v.HighlightColor, platform::RGB(14, 0, 0));
}

// ComputeCommandState is called directly, without a pass, so the rows need no drawable picture. In
// the rows CAD output needs results and a CAD program but no model: the empty model with results
// has it, the full model without results does not.
TEST(ModelViewPass, CommandStateFollowsResultsPageAndModel) {
  struct Row {
    const char* what;
    bool results;
    std::int16_t tabMain, tabPre;
    bool model, cad, vibrationOpen;
    // expected
    bool dataPage, pdf, cadOut;
    // An empty optional is a third outcome beside on and off. The last row, with results but
    // VibrationOpenEnabled false, expects no value at all, and that does not compare equal to
    // false.
    std::optional<bool> vibration;
  };
  const Row rows[] = {
      {"no results, node page", false, 0, 0, true, true, true, false, true, false, false},
      {"no results, result page shown", false, 1, 2, true, true, true, true, false, false, false},
      {"no results, element page", false, 0, 4, false, true, true, false, true, false, false},
      {"results, quantity page, empty model", true, 2, 0, false, true, true, false, false, true, true},
      {"results, spring page", true, 0, 1, true, true, true, false, false, true, true},
      {"results, material page", true, 0, 5, true, true, true, false, true, true, true},
      {"results, result page, no CAD program", true, 1, 0, true, false, false, false, true, false, std::nullopt},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    PictureFixture f;
    if (r.model) {
      f.Node(0, 0, 0);
      f.Node(10, 0, 0);
      f.doc.Model.Model.Elems.Count = 1;
    }
    if (r.cad) {
      f.doc.Session.Paths.CadName = "CAD";
      f.doc.Session.Paths.CadExe = "cad.exe";
    }
    f.in.ResultsShownFlg = r.results ? 1 : 0;
    f.in.Pages.TabMain = r.tabMain;
    f.in.Pages.TabPre = r.tabPre;
    f.in.VibrationOpenEnabled = r.vibrationOpen;

    const CommandState c = ComputeCommandState(f.doc.Model, f.doc.Session, f.in);
    EXPECT_EQ(c.ResultsPageEnabled, r.results);
    EXPECT_EQ(c.ShowDataPage, r.dataPage);
    // With results hidden, a chosen result page is judged as the data page beneath it: TabMain 1
    // with TabPre 2 gives no PDF. With results shown, the same TabMain gives PDF whatever its
    // TabPre of 0 stands on.
    EXPECT_EQ(c.OutPutEnabled[1], r.pdf);
    EXPECT_EQ(c.PreviewEnabled, r.pdf);
    EXPECT_EQ(c.PreviewIcon, r.pdf ? 6 : 7);
    EXPECT_EQ(c.OutPutEnabled[6], r.cadOut);
    EXPECT_EQ(c.CadMenuEnabled, r.cadOut);
    EXPECT_EQ(c.VibrationRunEnabled, r.vibration);
    EXPECT_TRUE(c.OutPutEnabled[2]);  // BMP
    // These buttons simply follow the results. Indices 1, 2 and 6 are left out because they have
    // rules of their own, checked above.
    for (std::size_t i : {0u, 3u, 4u, 5u, 7u, 8u}) EXPECT_EQ(c.OutPutEnabled[i], r.results) << "BtnOutPut " << i;
    EXPECT_EQ(c.AnimationEnabled, r.results);
    EXPECT_EQ(c.OutputMenusEnabled, r.results);
    EXPECT_EQ(c.ResultViewButtonsEnabled, r.results);
    EXPECT_EQ(c.JuusinRunEnabled, r.results);
  }
}

TEST(ModelViewPass, CentreOfGravityToggleFollowsItsResultOnly) {
  // All four combinations run, so a toggle that wrongly listened to ResultsShownFlg would fail in
  // two of them.
  for (std::int16_t valid : {0, 1}) {
    for (std::int16_t results : {0, 1}) {
      PictureFixture f;
      f.doc.Model.Juusin.Valid = valid;
      f.in.ResultsShownFlg = results;
      EXPECT_EQ(ComputeCommandState(f.doc.Model, f.doc.Session, f.in).JuusinToggleEnabled, valid == 1);
    }
  }
}

// Without results the pass draws for the data page that the window shows in
// place of the result page: the region box of the node page appears.
TEST(ModelViewPass, ResultPageWithoutResultsIsDrawnAsTheDataPage) {
  TwoNodes f;
  f.doc.Model.Ryoiki.Len = {10, 5, 4};
  f.doc.Model.Ryoiki.RegionShown = 1;
  f.in.Pages.TabMain = 1;
  const PassResult result = f.Pass();
  ASSERT_EQ(result.Status, PassStatus::Drawn);
  EXPECT_TRUE(result.Commands->ShowDataPage);
  // One line for each edge of the box. The two nodes have no member between them, so nothing else
  // adds a line.
  EXPECT_EQ(f.Lines().size(), 12u);
}

// Coordinates far beyond any picture make the fit's window infinite.
void MakeHuge(FrameDoc& doc) {
  // Records are numbered from 1, and the caller must already have both nodes. Each coordinate is
  // still finite, but their distance, 2e308, exceeds the largest double of about 1.8e308 and
  // overflows to infinity.
  doc.Model.Model.Nodes.Rec[1].X = -1e308;
  doc.Model.Model.Nodes.Rec[2].X = 1e308;
}

// One fixture goes through the whole sequence, because the latch under test lives in its
// PictureView. The order of the passes therefore matters: report, stay silent, report after each
// change, draw, report again.
TEST(ModelViewPass, ScaleMessageOnceUntilTheViewOrModelChanges) {
  TwoNodes f;
  f.doc.Session.Build.ExecutableName = "Zenk3D12";
  MakeHuge(f.doc);

  PassResult result = f.Pass();
  ASSERT_EQ(result.Status, PassStatus::ScaleError);
  ASSERT_TRUE(result.Message);
  EXPECT_EQ(result.Message->text, kScaleErrorMessage);
  EXPECT_EQ(result.Message->icon, platform::MsgIcon::Warning);
  EXPECT_EQ(result.Message->buttons, platform::MsgButtons::Ok);
  EXPECT_EQ(result.Message->title, "Zenk3D12");
  EXPECT_TRUE(result.Commands);

  // The same picture drawn again, as on every mouse move: no second message.
  result = f.Pass();
  EXPECT_EQ(result.Status, PassStatus::ScaleError);
  EXPECT_FALSE(result.Message);

  struct Change {
    const char* what;
    std::function<void(PictureFixture&)> apply;
  };
  const Change changes[] = {
      {"view turned", [](PictureFixture& p) { p.doc.Session.Settings.View.ViewAzimuth += 10; }},
      {"model changed", [](PictureFixture& p) { p.doc.Model.Model.Nodes.Rec[1].Y = 5; }},
      {"picture resized", [](PictureFixture& p) { p.in.PicWidthTwips = 12000; }},
      {"image settings changed", [](PictureFixture& p) { p.doc.Session.Settings.ImgSet.ChkNodeNo = 1; }},
  };
  // The changes pile up on the same fixture, and none of them cures the overflow in X. Each is
  // checked by two passes: the first reports the changed picture, the second finds it already
  // reported.
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.apply(f);
    EXPECT_TRUE(f.Pass().Message);
    EXPECT_FALSE(f.Pass().Message);
  }

  // A pass that draws clears the latch: the next fault is reported again.
  f.doc.Model.Model.Nodes.Rec[1].X = 0;
  f.doc.Model.Model.Nodes.Rec[2].X = 10;
  EXPECT_EQ(f.Pass().Status, PassStatus::Drawn);
  // This brings back exactly the picture that was last reported, so the message can only come from
  // the latch having been cleared by the drawn pass.
  MakeHuge(f.doc);
  EXPECT_TRUE(f.Pass().Message);
}

// The region box serves as a marker of how far the pass got. The window and the pen fail before
// it, leaving 0 lines; the axis mark fails after it, leaving all 12, which are not wiped when the
// pass ends.
TEST(ModelViewPass, FailingStepEndsThePassAndKeepsWhatWasDrawn) {
  struct Row {
    const char* what;
    std::function<void(PictureFixture&)> set;
    std::size_t linesDrawn;  // region box lines drawn before the fault
  };
  // A line width of -1 reaches the canvas as it is and is refused there, whereas a stored 0 is
  // replaced by 1 and draws normally.
  const Row rows[] = {
      {"window beyond any number", [](PictureFixture& f) { MakeHuge(f.doc); }, 0},
      {"pen width the picture refuses", [](PictureFixture& f) { f.doc.Session.Settings.ImgSet.OptLineWide = -1; }, 0},
      {"axis mark far outside the picture",
       [](PictureFixture& f) {
         f.doc.Session.Settings.ImgSet.OptAxisG = 1;
         f.doc.Session.Settings.ImgSet.TxtAxisGMax = "1e300";
       },
       12},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    TwoNodes f;
    f.doc.Model.Ryoiki.Len = {10, 5, 4};
    f.doc.Model.Ryoiki.RegionShown = 1;
    r.set(f);
    const PassResult result = f.Pass();
    EXPECT_EQ(result.Status, PassStatus::ScaleError);
    ASSERT_TRUE(result.Message);
    EXPECT_EQ(result.Message->text, kScaleErrorMessage);
    EXPECT_EQ(f.Lines().size(), r.linesDrawn);
    EXPECT_TRUE(f.Picture().ScaleError.Shown);
  }
}

}  // namespace
}  // namespace frame
