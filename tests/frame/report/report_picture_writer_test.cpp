// The writers of the report picture file: which picture the page shown
// asks for, what a report leaves out of the screen's picture, what the
// input-only picture shows, the header, the file written whole or not at
// all, a model with nothing to report, and that writing the file changes
// nothing the screen uses next.

#include "frame/report/report_picture_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/basic/number_text.h"
#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/drawing/projection.h"
#include "platform/core/recording_canvas.h"
#include "tests/frame/report/report_picture_fixture.h"
#include "tests/frame/results/portal_model.h"

namespace frame {
namespace {

namespace fs = std::filesystem;
using K = report::PictureRecordKind;
using platform::CanvasOp;
using platform::RGB;
using platform::VbColor;
using test::ReportPictureFixture;

// A column 1→2 and a beam 2→3 of material 1, fixed at node 1.
void MakeFrame(FrameDoc& doc) {
  ModelTables& m = doc.Model.Model;
  m.Nodes.Count = 3;
  m.Nodes.Rec[1] = {};
  m.Nodes.Rec[1].SupportKind = "全固定";
  m.Nodes.Rec[2].Z = 3000;
  m.Nodes.Rec[3].X = 4000;
  m.Nodes.Rec[3].Z = 3000;
  for (int n = 2; n <= 3; ++n) m.Nodes.Rec[n].SupportKind = "自由";
  m.Elems.Count = 2;
  m.Elems.Rec[1] = {1, 2, 1, 0};
  m.Elems.Rec[2] = {2, 3, 1, 0};
  m.Materials.Rec[1].IyB = m.Materials.Rec[1].IzB = 1e8;
}

struct Frame : ReportPictureFixture {
  Frame() {
    MakeFrame(doc);
    doc.Session.Settings.View.ViewAzimuth = 30;
    doc.Session.Settings.View.ViewElevation = 20;
  }
  report::ReportPicture Report() const { return MakeReportPicture(doc.Model, doc.Session, doc.View, in, doc.Session.Settings.ImgSet); }
};

std::vector<report::PictureRecord> Of(const report::ReportPicture& p, K kind) {
  std::vector<report::PictureRecord> out;
  for (const report::PictureRecord& r : p.Records) {
    if (r.Kind == kind) out.push_back(r);
  }
  return out;
}

std::vector<std::string> Texts(const report::ReportPicture& p) {
  std::vector<std::string> out;
  for (const report::PictureRecord& r : Of(p, K::Text)) out.push_back(r.Text);
  return out;
}

bool HasText(const report::ReportPicture& p, const std::string& text) {
  for (const std::string& t : Texts(p)) {
    if (t == text) return true;
  }
  return false;
}

// The records with the pen each was drawn with, as a replay sees them.
struct DrawnWithPen {
  report::PictureRecord record;
  VbColor color;
  int width;
};
std::vector<DrawnWithPen> WithPens(const report::ReportPicture& p) {
  std::vector<DrawnWithPen> out;
  VbColor color = RGB(0, 0, 0);
  int width = 1;
  for (const report::PictureRecord& r : p.Records) {
    switch (r.Kind) {
      case K::PenColor:
        color = report::PenColorToRgb(static_cast<int>(r.Values[0]));
        break;
      case K::RgbColor:
        color = RGB(static_cast<int>(r.Values[0]), static_cast<int>(r.Values[1]), static_cast<int>(r.Values[2]));
        break;
      case K::PenWidth:
        width = static_cast<int>(r.Values[0]);
        break;
      case K::Line:
      case K::Circle:
      case K::Point:
      case K::Text:
        out.push_back({r, color, width});
        break;
      default:
        break;
    }
  }
  return out;
}

bool HasText(const report::ReportPicture& p, const std::string& text, VbColor color) {
  for (const DrawnWithPen& d : WithPens(p)) {
    if (d.record.Kind == K::Text && d.record.Text == text && d.color == color) return true;
  }
  return false;
}

std::size_t FilesIn(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(ReportPictureWriter, TheInputTabGetsTheInputOnlyPictureAndTheOtherTabsTheModelPicture) {
  for (const int tab : {0, 1, 2}) {
    SCOPED_TRACE("TabMain " + std::to_string(tab));
    Frame f;
    f.doc.Session.Settings.ImgSet.ChkPloadName = 1;
    f.in.PatternEntryText = "鉛直";
    f.in.Pages.TabMain = static_cast<std::int16_t>(tab);
    f.in.Pages.TabPre = 6;
    ASSERT_EQ(SavePreViewImg(f.doc.Model, f.doc.Session, f.doc.View, f.in), ReportFileOutcome::Written);
    const report::ReportPicture p = report::ReadReportPicture(f.PicturePath());
    // The caption of the pattern belongs to the model picture only.
    EXPECT_EQ(HasText(p, "荷重パターン:鉛直"), tab != 0);
  }
}

// An editing aid changes the screen's picture and leaves the report's as it
// is without it.
TEST(ReportPictureWriter, TheEditingAidsOfTheScreenAreLeftOut) {
  struct Aid {
    const char* name;
    std::int16_t tabMain, tabPre;
    std::function<void(Frame&)> on;
  };
  const Aid aids[] = {
      {"region box on the node page", 0, 0,
       [](Frame& f) {
         f.doc.Model.Ryoiki.RegionShown = 1;
         // Within the model's own extent, so that the fit stays the same.
         f.doc.Model.Ryoiki.Len = {4000, 0, 3000};
       }},
      {"circle of the node grid's row", 2, 6, [](Frame& f) { f.in.NodeGridRowNode = 2; }},
      {"node insertion on the element page", 0, 4,
       [](Frame& f) {
         f.in.InsElemNo = 2;
         f.in.InsPoint = {2000, 0, 3000};
       }},
      {"multiple selection of members", 2, 6,
       [](Frame& f) {
         f.in.MultiElemSelCount = 1;
         f.in.MultiElemSelFlag[2] = 1;
       }},
      {"working plane of a node edit mode", 2, 6,
       [](Frame& f) {
         f.doc.View.Pick.NodePickMode = 1;
         f.doc.Model.Ryoiki.RegionPlane = "XZ";
       }},
  };
  for (const Aid& aid : aids) {
    SCOPED_TRACE(aid.name);
    Frame plain, aided;
    for (Frame* f : {&plain, &aided}) {
      f->doc.Model.Ryoiki.RegionShown = 0;
      f->in.Pages.TabMain = aid.tabMain;
      f->in.Pages.TabPre = aid.tabPre;
    }
    aid.on(aided);
    platform::RecordingCanvas screenPlain(ReportPictureFixture::kWidth, ReportPictureFixture::kHeight);
    platform::RecordingCanvas screenAided(ReportPictureFixture::kWidth, ReportPictureFixture::kHeight);
    ASSERT_EQ(RunModelViewPass(screenPlain, plain.doc.Model, plain.doc.Session, plain.doc.View, plain.in).Status, PassStatus::Drawn);
    ASSERT_EQ(RunModelViewPass(screenAided, aided.doc.Model, aided.doc.Session, aided.doc.View, aided.in).Status, PassStatus::Drawn);
    EXPECT_NE(screenPlain.Records().size(), screenAided.Records().size());
    for (Frame* f : {&plain, &aided})
      ASSERT_EQ(SavePreViewImg(f->doc.Model, f->doc.Session, f->doc.View, f->in), ReportFileOutcome::Written);
    EXPECT_EQ(Bytes(aided.PicturePath()), Bytes(plain.PicturePath()));
  }
}

// The members outside the display group that the screen draws faintly to
// place the group take part in the fit, so the report shows the same
// window, but they are not drawn.
TEST(ReportPictureWriter, MembersOutsideTheDisplayGroupAreNotDrawnFaintly) {
  Frame f;
  f.in.Pages.TabMain = 2;
  ViewState& v = f.doc.Session.Settings.View;
  v.GroupDspOn = 1;
  v.GroupNodeIn.fill(0);
  v.GroupElemIn.fill(0);
  v.GroupNodeIn[1] = v.GroupNodeIn[2] = 1;
  v.GroupElemIn[1] = 1;
  f.in.ChkGroup3 = 1;
  const VbColor faint = RGB(200, 200, 200);
  platform::RecordingCanvas screen(ReportPictureFixture::kWidth, ReportPictureFixture::kHeight);
  ASSERT_EQ(RunModelViewPass(screen, f.doc.Model, f.doc.Session, f.doc.View, f.in).Status, PassStatus::Drawn);
  int faintOnScreen = 0;
  for (const auto& r : screen.RecordsOf(CanvasOp::Line)) faintOnScreen += r.color == faint;
  EXPECT_EQ(faintOnScreen, 1);

  const report::ReportPicture p = f.Report();
  int members = 0;
  for (const DrawnWithPen& d : WithPens(p)) {
    EXPECT_NE(d.color, faint);
    members += d.record.Kind == K::Line && d.color == RGB(0, 0, 0);
  }
  EXPECT_GT(members, 0);
  const report::PictureScale s = report::ScaleOf(p);
  EXPECT_DOUBLE_EQ(s.Left, f.doc.View.Picture.Window.Left);
  EXPECT_DOUBLE_EQ(s.Top, f.doc.View.Picture.Window.Top);
}

// The portal of the result tests, seen along Y: picture x = X, y = Z.
struct PortalReport : ReportPictureFixture {
  PortalReport() {
    test::MakePortal(doc, test::kKiloNewtonMetre);
    doc.Session.Settings.View.ViewAzimuth = 0;
    doc.Session.Settings.View.ViewElevation = 0;
  }
  report::ReportPicture Report() const { return MakeReportPicture(doc.Model, doc.Session, doc.View, in, doc.Session.Settings.ImgSet); }
};

TEST(ReportPictureWriter, TheInputOnlyPictureNumbersWhatThePageShowsAndLeavesOutLoadsAndResults) {
  struct Page {
    int tabPre;
    bool nodeNumbers, elemNumbers, matNumbers;
  };
  const Page pages[] = {{0, true, false, false},
                        {1, false, false, false},
                        {4, false, true, false},
                        {5, false, false, true},
                        {6, false, false, false}};
  const VbColor black = RGB(0, 0, 0), magenta = RGB(255, 0, 255), blue = RGB(0, 0, 255);
  for (const Page& page : pages) {
    for (const std::int16_t switches : {0, 1}) {
      SCOPED_TRACE("TabPre " + std::to_string(page.tabPre) + ", number switches " + std::to_string(switches));
      // The same model twice: calculated, with the loads, masses and
      // accelerations of its pattern and every switch that shows them on,
      // and bare.
      PortalReport f, bare;
      f.Calculate();
      for (PortalReport* r : {&f, &bare}) {
        r->in.Pages.TabMain = 0;
        r->in.Pages.TabPre = static_cast<std::int16_t>(page.tabPre);
        r->doc.Model.Model.Nodes.Rec[5].Mass = 100;
        ImgSetSettings& img = r->doc.Session.Settings.ImgSet;
        img.ChkNodeNo = img.ChkElemNo = img.ChkZaiNo = switches;
        img.ChkMass = 1;
      }
      f.in.PatternEntryText = "鉛直";
      f.in.AccelerationTexts = {"0.2", "0", "0"};
      f.in.ResultsShownFlg = 1;
      f.doc.Model.Model.PLoadWork.Loads.MomentLoad[2] = {0, 500, 0};
      f.doc.Model.Model.PLoadWork.Loads.DistLoad[2] = {0, 0, -3};
      ImgSetSettings& img = f.doc.Session.Settings.ImgSet;
      img.ChkLoad = img.ChkDistLoad = img.ChkLoadM = img.ChkAcce = img.ChkPloadName = 1;
      img.ChkLoadValDsp = img.ChkMassLoad = img.ChkMassValDsp = img.ChkAxisB = 1;
      img.ChkReForce = img.ChkReForceValDsp = img.ChkMoY = img.ChkMoYValDsp = img.ChkDisp = 1;
      ASSERT_EQ(SavePreViewImg(f.doc.Model, f.doc.Session, f.doc.View, f.in), ReportFileOutcome::Written);
      const report::ReportPicture p = report::ReadReportPicture(f.PicturePath());

      // Node numbers in black (Str's blanks around them), element numbers
      // in magenta, material numbers in blue.
      EXPECT_EQ(HasText(p, " 6 ", black), page.nodeNumbers);
      EXPECT_EQ(HasText(p, "4", magenta), page.elemNumbers);
      EXPECT_EQ(HasText(p, " 2 ", blue), page.matNumbers);
      ASSERT_EQ(SavePreViewImg(bare.doc.Model, bare.doc.Session, bare.doc.View, bare.in), ReportFileOutcome::Written);
      EXPECT_EQ(p, report::ReadReportPicture(bare.PicturePath()));
    }
  }
}

TEST(ReportPictureWriter, TheHeaderHasTheScreensWindowAndAFontSizeForEverySetting) {
  struct Case {
    std::int16_t setting, lineWide;
    double size;
  };
  // Outside the list (-7, 6, 100) the designed 12 points, never a FONTSIZE
  // without its value.
  const Case cases[] = {{-6, 1, 24}, {0, 1, 12},   {2, 1, 9},  {5, 1, 6}, {-7, 1, 12},
                        {6, 1, 12},  {100, 1, 12}, {1, 2, 20}, {6, 3, 36}};
  for (const Case& c : cases) {
    SCOPED_TRACE("setting " + std::to_string(c.setting) + ", line width " + std::to_string(c.lineWide));
    Frame f;
    f.in.Pages.TabMain = 2;
    f.doc.Session.Settings.ImgSet.ComboFontSize = c.setting;
    f.doc.Session.Settings.ImgSet.OptLineWide = c.lineWide;
    ASSERT_EQ(SavePreViewImg(f.doc.Model, f.doc.Session, f.doc.View, f.in), ReportFileOutcome::Written);
    const std::vector<std::string> lines = textfile::ReadLines(f.PicturePath());
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[0], "SCALE");
    EXPECT_EQ(lines[7], "FONTSIZE");
    EXPECT_EQ(lines[8], basic::Str(c.size) + " ");
    // The window is the one the screen's pass set.
    platform::RecordingCanvas screen(ReportPictureFixture::kWidth, ReportPictureFixture::kHeight);
    ASSERT_EQ(RunModelViewPass(screen, f.doc.Model, f.doc.Session, f.doc.View, f.in).Status, PassStatus::Drawn);
    const report::PictureScale s = report::ScaleOf(report::ReadReportPicture(f.PicturePath()));
    const ViewWindow& w = f.doc.View.Picture.Window;
    EXPECT_EQ(s.WidthTwips, f.in.PicWidthTwips);
    EXPECT_EQ(s.HeightTwips, f.in.PicHeightTwips);
    EXPECT_NEAR(s.Left, w.Left, 1e-9 * std::fabs(w.Left) + 1e-12);
    EXPECT_NEAR(s.Top, w.Top, 1e-9 * std::fabs(w.Top) + 1e-12);
    EXPECT_NEAR(s.Right, w.Right, 1e-9 * std::fabs(w.Right) + 1e-12);
    EXPECT_NEAR(s.Bottom, w.Bottom, 1e-9 * std::fabs(w.Bottom) + 1e-12);
  }
}

TEST(ReportPictureWriter, AModelOfFewerThanTwoNodesRemovesTheOldReportFiles) {
  for (const int nodes : {0, 1}) {
    for (const int tab : {0, 1}) {
      SCOPED_TRACE(std::to_string(nodes) + " nodes, TabMain " + std::to_string(tab));
      Frame f;
      f.doc.Model.Model.Nodes.Count = static_cast<std::int16_t>(nodes);
      f.doc.Model.Model.Elems.Count = 0;
      f.in.Pages.TabMain = static_cast<std::int16_t>(tab);
      Put(f.PicturePath(), "SCALE\r\n");
      Put(f.DataPath(), "\"BASE_DATA\"\r\n");
      EXPECT_EQ(SavePreViewImg(f.doc.Model, f.doc.Session, f.doc.View, f.in), ReportFileOutcome::NothingToReport);
      EXPECT_FALSE(fs::exists(f.PicturePath()));
      EXPECT_FALSE(fs::exists(f.DataPath()));
      // Nothing there to remove is no failure either.
      EXPECT_EQ(SavePreViewImg(f.doc.Model, f.doc.Session, f.doc.View, f.in), ReportFileOutcome::NothingToReport);
    }
  }
}

TEST(ReportPictureWriter, AFailureNamesItsCauseAndLeavesTheOldFileWhole) {
  struct Case {
    const char* name;
    std::function<void(Frame&)> spoil;
    const char* cause;  // empty: the system's reason, not checked here
  };
  const Case cases[] = {
      {"a layer fails",
       [](Frame& f) {
         f.doc.Session.Settings.ImgSet.OptAxisG = 1;
         f.doc.Session.Settings.ImgSet.TxtAxisGMax = "1e300";
       },
       kScaleErrorMessage},
      {"no picture area", [](Frame& f) { f.in.PicHeightTwips = 0; },
       "モデル図の表示領域がないため、報告書の図を作成できません"},
      {"every node at one point", [](Frame& f) { f.doc.Model.Model.Nodes.Rec[2] = f.doc.Model.Model.Nodes.Rec[3] = {}; },
       "節点がすべて同じ位置にあるため、報告書の図を作成できません"},
      {"no length unit", [](Frame& f) { f.doc.Model.Model.Units.Length = 99; },
       "モデル図を描けないため、報告書の図を作成できません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame f;
    f.in.Pages.TabMain = 2;
    c.spoil(f);
    Put(f.PicturePath(), "old");
    try {
      SavePreViewImg(f.doc.Model, f.doc.Session, f.doc.View, f.in);
      ADD_FAILURE() << "written";
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.File(), f.PicturePath());
      EXPECT_EQ(e.Cause(), c.cause);
    }
    EXPECT_EQ(Bytes(f.PicturePath()), "old");
    EXPECT_EQ(FilesIn(f.work.Path()), 1u) << "only the old file";
  }
}

TEST(ReportPictureWriter, AFileThatCannotBeWrittenIsRefusedWithItsName) {
  Frame f;
  f.in.Pages.TabMain = 2;
  f.doc.Session.Paths.WorkDir = (f.work.Path() / "no such folder").string();
  try {
    SavePreViewImg(f.doc.Model, f.doc.Session, f.doc.View, f.in);
    ADD_FAILURE() << "written";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.File(), ReportPicturePath(f.doc.Session.Paths.WorkDir));
    EXPECT_FALSE(e.Reason().empty());
  }
  EXPECT_EQ(FilesIn(f.work.Path()), 0u);
}

// The screen keeps its view values, joints, outlines and settings as its
// last pass left them, however stale: writing the file reads them only.
TEST(ReportPictureWriter, WritingThePictureChangesNothingTheScreenUsesNext) {
  ReportPictureFixture f;
  test::MakePortal(f.doc, test::kKiloNewtonMetre);
  f.Calculate();
  ImgSetSettings& img = f.doc.Session.Settings.ImgSet;
  img.ChkMoY = img.ChkSFZ = img.ChkMMax = 1;
  img.ChkLoad = img.ChkReForce = 0;  // magenta is the diagram's alone
  img.OptLineWide = 0;               // a screen pass would make it 1
  img.TxtValDspValYuko = 1;          // and this 3
  f.doc.Model.Model.SectionOutlineRefresh = 1;
  // The joint of nodes 3 and 4 gone from the table: the screen finds it
  // again.
  f.doc.Model.Model.Joints.Count = 0;
  PictureView& v = f.doc.View.Picture;
  v.DiagramMomentMax = v.DiagramShearMax = 0;
  v.DeformationScale = 123;
  v.LblJuryo = "old";
  f.doc.View.ShosaiElemNo = 1;  // the member of the detail page
  for (const std::int16_t post : {0, 1, 2, 3}) {
    SCOPED_TRACE("TabPost " + std::to_string(post));
    f.in.Pages.TabPost = post;
    const PictureView view = f.doc.View.Picture;
    const ModelTables model = f.doc.Model.Model;
    const FrameSettings settings = f.doc.Session.Settings;
    ASSERT_EQ(SavePreViewImg(f.doc.Model, f.doc.Session, f.doc.View, f.in), ReportFileOutcome::Written);
    // The results were drawn: the moment diagram is there.
    int diagram = 0;
    for (const DrawnWithPen& d : WithPens(report::ReadReportPicture(f.PicturePath()))) diagram += d.color == RGB(255, 0, 255);
    EXPECT_GT(diagram, 0);
    EXPECT_TRUE(f.doc.View.Picture == view);
    EXPECT_TRUE(f.doc.Model.Model == model);
    EXPECT_TRUE(f.doc.Session.Settings == settings);
  }
  // A screen pass does change them.
  platform::RecordingCanvas screen(ReportPictureFixture::kWidth, ReportPictureFixture::kHeight);
  ASSERT_EQ(RunModelViewPass(screen, f.doc.Model, f.doc.Session, f.doc.View, f.in).Status, PassStatus::Drawn);
  EXPECT_EQ(f.doc.Model.Model.Joints.Count, 1);
  EXPECT_EQ(img.OptLineWide, 1);
  EXPECT_GT(v.DiagramMomentMax, 0);
}

// The faults the screen's layers were mended of do not come back in the
// file: the portal's pictures with the diagrams, reactions and loads the
// issue named.
TEST(ReportPictureWriter, AMemberOfOneSegmentGetsBothClosingLinesAndBothEndValues) {
  PortalReport f;
  f.doc.Model.ClcSet.TxtBunkatu = 1;
  f.Calculate();
  ImgSetSettings& img = f.doc.Session.Settings.ImgSet;
  img.ChkMoY = img.ChkMoYValDsp = 1;
  img.ChkMoYValDspShosai = 0;
  img.ChkValMarkDsp = 1;
  img.ChkDisp = img.ChkLoad = img.ChkReForce = img.ChkReMoment = 0;
  img.OptDspCol = 0;
  const report::ReportPicture p = f.Report();
  const double top = f.doc.Model.Model.Nodes.Rec[2].Z;
  // Member 1 (node 1 at Z 0 to node 2 at Z 3000): -90 kN·m at its foot,
  // -60 at its top, both written; the closing lines of both ends run from
  // the member's ends.
  EXPECT_TRUE(HasText(p, "My=-90"));
  EXPECT_TRUE(HasText(p, "My=-60"));
  // The column's ordinates lie along -X, across it; beam 2's, which starts
  // at the column's top, along Z.
  int closingAtFoot = 0, closingAtTop = 0;
  for (const DrawnWithPen& d : WithPens(p)) {
    if (d.record.Kind != K::Line || d.color != RGB(255, 0, 255)) continue;
    const auto& v = d.record.Values;
    if (v[3] != v[1]) continue;
    if (v[0] == 0 && v[1] == 0) ++closingAtFoot;
    if (v[0] == 0 && v[1] == top) ++closingAtTop;
  }
  EXPECT_EQ(closingAtFoot, 1);
  EXPECT_EQ(closingAtTop, 1);
}

TEST(ReportPictureWriter, DiagramsOnEveryPageAreScaledByTheMaximaOfThePatternShown) {
  for (const std::int16_t post : {0, 3}) {
    SCOPED_TRACE("TabPost " + std::to_string(post));
    PortalReport f;
    f.Calculate();
    f.in.Pages.TabPost = post;
    ImgSetSettings& img = f.doc.Session.Settings.ImgSet;
    img.ChkMoY = 1;
    img.txtMMax = "5";
    img.ChkDisp = img.ChkLoad = img.ChkReForce = img.ChkReMoment = 0;
    img.OptDspCol = 0;
    // What an earlier drawing left is not used: the largest moment of the
    // pattern (90 kN·m at the foot of member 1) is drawn 5 symbol units off
    // the member.
    f.doc.View.Picture.DiagramMomentMax = 0;
    const report::ReportPicture p = f.Report();
    platform::RecordingCanvas screen(ReportPictureFixture::kWidth, ReportPictureFixture::kHeight);
    ASSERT_EQ(RunModelViewPass(screen, f.doc.Model, f.doc.Session, f.doc.View, f.in).Status, PassStatus::Drawn);
    const double reach = 5 * f.doc.View.Picture.ViewSymbolUnit;
    std::vector<double> closing;
    for (const DrawnWithPen& d : WithPens(p)) {
      if (d.record.Kind != K::Line || d.color != RGB(255, 0, 255)) continue;
      const auto& v = d.record.Values;
      if (v[0] == 0 && v[1] == 0) closing.push_back(std::hypot(v[2], v[3]));
    }
    ASSERT_EQ(closing.size(), 1u);
    EXPECT_NEAR(closing[0], reach, 1e-9 * reach);

    // With no moment in the pattern there is no diagram, and no failure.
    f.doc.View.ResultPages.Maxima.maxMyB.AbsMax = f.doc.View.ResultPages.Maxima.maxMzB.AbsMax = 0;
    const report::ReportPicture none = f.Report();
    for (const DrawnWithPen& d : WithPens(none)) EXPECT_NE(d.color, RGB(255, 0, 255));
  }
}

TEST(ReportPictureWriter, ArrowsKeepTheSignOfTheirValueWithoutAReference) {
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "reversed" : "as they act");
    PortalReport f;
    f.Calculate();
    ImgSetSettings& img = f.doc.Session.Settings.ImgSet;
    img.ChkReForce = 1;
    img.ChkReMoment = img.ChkDisp = 0;
    img.OptDspCol = 0;
    img.ChkReForceRev = reversed ? 1 : 0;
    img.TxtReForceDspCol = {"0", "128", "0"};
    // No largest reaction to scale by: each arrow is a full one, on the
    // side its value puts it.
    f.doc.View.ResultPages.Maxima.reactionMax.fill(0);
    const report::ReportPicture p = f.Report();
    // Node 1's reaction along X is -10 kN: an arrow pointing to -X, so its
    // shaft lies on the +X side of the node; reversed, on the -X side.
    const double side = reversed ? -1 : 1;
    bool found = false;
    for (const DrawnWithPen& d : WithPens(p)) {
      const auto& v = d.record.Values;
      if (d.record.Kind != K::Line || v[0] != 0 || v[1] != 0 || v[3] != 0) continue;
      if (d.color != (reversed ? RGB(255, 0, 255) : RGB(0, 128, 0))) continue;
      // The shaft: 9 load units from the node along X.
      EXPECT_GT(side * v[2], 0);
      found = true;
    }
    EXPECT_TRUE(found);
  }
}

TEST(ReportPictureWriter, PlanViewLoadsKeepTheirOwnPenAndRatio) {
  Frame f;
  f.in.Pages.TabMain = 2;
  f.doc.Session.Settings.View.ViewElevation = 90;
  f.doc.Session.Settings.View.ViewAzimuth = 0;
  ModelTables& m = f.doc.Model.Model;
  m.Materials.Rec[1].A = 1;
  m.PLoadWork.Loads.PointLoad[2] = {0, 0, -1000};  // a dot, pen 5 wide
  m.PLoadWork.Loads.PointLoad[3] = {1000, 0, 0};   // then an arrow
  m.PLoadWork.Loads.DistLoad[2] = {-20, 0, 2};     // a large load along X, a small one along Z
  ImgSetSettings& img = f.doc.Session.Settings.ImgSet;
  img.ChkLoad = img.ChkDistLoad = img.ChkLoadValDsp = img.ChkLoadScale = 1;
  img.ChkLoadTanDsp = 0;
  img.TxtLoadMax = "5";  // load pen 2
  img.TxtLoadFDspCol = {"255", "0", "255"};
  img.TxtLoadDDspCol = {"0", "200", "0"};
  const report::ReportPicture p = f.Report();
  int dots = 0, arrows = 0;
  for (const DrawnWithPen& d : WithPens(p)) {
    if (d.color != RGB(255, 0, 255)) continue;
    if (d.record.Kind == K::Point) {
      ++dots;
      EXPECT_EQ(d.width, 5);
    }
    if (d.record.Kind == K::Line) {
      ++arrows;
      EXPECT_EQ(d.width, 2);
    }
  }
  EXPECT_EQ(dots, 1);
  EXPECT_EQ(arrows, 3);
  // The Z load's label sits 5 r u below the member's middle, r its own
  // ratio: 2 of the largest 20 is 0.1 of it, raised to 0.18.
  platform::RecordingCanvas screen(ReportPictureFixture::kWidth, ReportPictureFixture::kHeight);
  ASSERT_EQ(RunModelViewPass(screen, f.doc.Model, f.doc.Session, f.doc.View, f.in).Status, PassStatus::Drawn);
  const PictureView& v = f.doc.View.Picture;
  const PicturePoint mid = Mid(v.NodePic[2], v.NodePic[3]);
  bool labelled = false;
  for (const report::PictureRecord& t : Of(p, K::Text)) {
    if (t.Text != " 2") continue;
    EXPECT_NEAR(t.Values[0], mid.X, 1e-9);
    EXPECT_NEAR(t.Values[1], mid.Y - 5 * 0.18 * v.LoadUnit, 1e-9);
    labelled = true;
  }
  EXPECT_TRUE(labelled);
}

// The file of a small model, byte for byte: code page 932, CR LF, the
// records in the layers' order. Seen along Y at zoom 1 in a picture of
// 3000 × 3000 twips: the nodes (0, 0, 0) and (0, 0, 3000) fit into a window
// of ±1800 around (0, 1500), V = 2·1800/100·9015/3000 = 108.18.
TEST(ReportPictureWriter, TheFileOfASmallModelByteForByte) {
  const auto doc = std::make_unique<FrameDoc>();
  testsupport::TempFolder work("report_picture");
  doc->Session.Paths.WorkDir = work.Path().string();
  ModelTables& m = doc->Model.Model;
  m.Units = {0, 2, 0, 0};  // N, mm
  m.Nodes.Count = 2;
  m.Nodes.Rec[1].SupportKind = "ピン支持";
  m.Nodes.Rec[2].Z = 3000;
  m.Nodes.Rec[2].SupportKind = "自由";
  m.Nodes.Rec[2].Flag = "頂部,A";
  m.Elems.Count = 1;
  m.Elems.Rec[1] = {1, 2, 1, 0};
  m.PLoadWork.Loads.PointLoad[2] = {1500, 0, 0};
  doc->Session.Settings.View.ViewZoom = 1;
  ImgSetSettings& img = doc->Session.Settings.ImgSet;
  img.OptLineWide = 1;
  img.ComboFontSize = 2;  // 9 points
  img.ChkNodeNo = img.ChkNodePntDsp = 1;
  img.TxtNodePntDsp = "3";
  img.TxtSupMax = img.TxtLoadMax = "5";
  img.ChkLoad = img.ChkLoadValDsp = img.ChkLoadScale = 1;
  img.TxtLoadFDspCol = {"255", "0", "255"};
  img.ChkFlag = 1;
  img.TxtFlagMax = "5";
  img.TxtFlagDspCol = {"255", "0", "0"};
  img.ChkPloadName = 1;
  DrawInputs in;
  in.PicWidthTwips = in.PicHeightTwips = 3000;
  in.Pages.TabMain = 2;
  in.PatternEntryText = "鉛直,長期";
  ASSERT_EQ(SavePreViewImg(doc->Model, doc->Session, doc->View, in), ReportFileOutcome::Written);
  EXPECT_EQ(Bytes(ReportPicturePath(doc->Session.Paths.WorkDir)),
            Bytes(testsupport::TestDataDir() + "/report/two_nodes_picture.tmp"));
}

}  // namespace
}  // namespace frame
