// Every text of the window's picture after Calculate stands whole inside
// the picture and clear of every other text: node numbers with their X,
// the moving conditions' numbers, load and mass values, flags' letters,
// material numbers, the pattern's name, the diagrams' node values and
// largest values, the reactions and the precision, each measured in the
// font it was printed in. Over the window's picture from its least size up
// and the bitmap of the shipped size, every font level the image settings
// offer, each switch that adds, moves or lengthens a text on and off, and
// the sample's load patterns and beams of other spans and loads. Where the
// texts stand where they are given without a cut or a text over another,
// the picture is the one drawn with every text where it is given.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <set>
#include <chrono>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "beam/document/beam_model_ops.h"
#include "beam/drawing/beam_picture.h"
#include "beam/shell/bmp_templates.h"
#include "beam/ui/picture/picture_pane.h"
#include "beam/view/view_commands.h"
#include "platform/core/twips.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/qimage_canvas.h"
#include "tests/beam/ui/bolk_window_fixture.h"

namespace beam {
namespace {

// A picture of real fonts that keeps the texts it printed. It paints only
// when asked to: the sweeps need where the texts stand, not the pixels.
// Unmeasured, every text measures nothing, so that the picture cannot tell
// where a text would be cut or cover another and leaves each where it is
// given.
class TextsCanvas : public platform::QImageCanvas {
 public:
  TextsCanvas(int width, int height, bool paints, bool measured)
      : QImageCanvas(width, height), paints_(paints), measured_(measured) {}
  std::vector<platform::CanvasRecord> Texts;
  void Measure(bool on) { measured_ = on; }
  bool Paints() const { return paints_; }

 protected:
  void Note(const platform::CanvasRecord& r) override {
    if (r.op == platform::CanvasOp::Print) Texts.push_back(r);
  }
  bool KeepsRecords() const override { return true; }
  TextExtent DeviceTextExtent(std::string_view line) const override {
    return measured_ ? QImageCanvas::DeviceTextExtent(line) : TextExtent{};
  }
  void DeviceLine(double x1, double y1, double x2, double y2, platform::VbColor color) override {
    if (paints_) QImageCanvas::DeviceLine(x1, y1, x2, y2, color);
  }
  void DeviceBox(double x1, double y1, double x2, double y2, platform::VbColor color, bool filled) override {
    if (paints_) QImageCanvas::DeviceBox(x1, y1, x2, y2, color, filled);
  }
  void DeviceArc(const Arc& arc, platform::VbColor color) override {
    if (paints_) QImageCanvas::DeviceArc(arc, color);
  }
  void DevicePolygon(const platform::CanvasPoint* corners, int count, platform::VbColor color) override {
    if (paints_) QImageCanvas::DevicePolygon(corners, count, color);
  }
  void DevicePoint(double x, double y, platform::VbColor color) override {
    if (paints_) QImageCanvas::DevicePoint(x, y, color);
  }
  void DeviceText(double x, double y, std::string_view line) override {
    if (paints_) QImageCanvas::DeviceText(x, y, line);
  }

 private:
  bool paints_, measured_;
};

// A printed text's extent in pixels of the picture, measured in its own
// font.
struct PixelBox {
  std::string Text;
  double Left = 0, Right = 0, Top = 0, Bottom = 0;
};

// A hundredth of a pixel for the rounding of the mapping: texts that touch
// do not cover each other.
constexpr double kSlack = 0.01;

bool Overlap(const PixelBox& a, const PixelBox& b) {
  return a.Left + kSlack < b.Right && b.Left + kSlack < a.Right && a.Top + kSlack < b.Bottom &&
         b.Top + kSlack < a.Bottom;
}

std::vector<PixelBox> PrintedBoxes(TextsCanvas& pic) {
  pic.Measure(true);
  const double sx = pic.WidthPixels() / pic.ScaleWidth(), sy = pic.HeightPixels() / pic.ScaleHeight();
  std::vector<PixelBox> boxes;
  for (const platform::CanvasRecord& r : pic.Texts) {
    pic.SetFont(r.state.font);
    const double x1 = (r.x1 - pic.ScaleLeft()) * sx, y1 = (r.y1 - pic.ScaleTop()) * sy;
    const double x2 = x1 + pic.TextWidth(r.text) * sx, y2 = y1 + pic.TextHeight(r.text) * sy;
    boxes.push_back({r.text, std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)});
  }
  return boxes;
}

std::string Describe(const PixelBox& b) {
  std::ostringstream s;
  s << "\"" << b.Text << "\" " << b.Left << ".." << b.Right << " x " << b.Top << ".." << b.Bottom;
  return s.str();
}

// The faults of one picture: texts cut by its edges, texts over each other.
// In a magnified view a text that starts left or right of the picture marks
// a point out of view: it may be cut.
std::vector<std::string> Faults(const std::vector<PixelBox>& boxes, int width, int height, bool magnified = false) {
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const PixelBox& b = boxes[i];
    const bool outOfView = magnified && (b.Left < -kSlack || b.Left > width + kSlack);
    if (!outOfView && (b.Left < -kSlack || b.Top < -kSlack || b.Right > width + kSlack || b.Bottom > height + kSlack)) {
      faults.push_back(Describe(b) + " cut by the picture's edge");
    }
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      if (Overlap(b, boxes[j])) faults.push_back(Describe(b) + " over " + Describe(boxes[j]));
    }
  }
  return faults;
}

// Where a text is printed: what, where and in which font and colour.
using Printed = std::tuple<std::string, double, double, double, platform::VbColor>;
std::vector<Printed> PrintedTexts(const TextsCanvas& pic) {
  std::vector<Printed> texts;
  for (const platform::CanvasRecord& r : pic.Texts) texts.emplace_back(r.text, r.x1, r.y1, r.state.font.size, r.color);
  return texts;
}

using Switch = std::int16_t BeamImgSettings::*;
struct NamedSwitch {
  const char* Name;
  Switch Setting;
};

// Every switch that adds a text, lengthens one or moves one.
constexpr NamedSwitch kTextSwitches[] = {
    {"ChkNodeNo", &BeamImgSettings::ChkNodeNo},
    {"ChkNodePos", &BeamImgSettings::ChkNodePos},
    {"ChkNodePosTanDsp", &BeamImgSettings::ChkNodePosTanDsp},
    {"ChkAutoNodeNo", &BeamImgSettings::ChkAutoNodeNo},
    {"ChkZaiNo", &BeamImgSettings::ChkZaiNo},
    {"ChkLoad", &BeamImgSettings::ChkLoad},
    {"ChkLoadScale", &BeamImgSettings::ChkLoadScale},
    {"ChkDistLoad", &BeamImgSettings::ChkDistLoad},
    {"ChkLoadValDsp", &BeamImgSettings::ChkLoadValDsp},
    {"ChkLoadTanDsp", &BeamImgSettings::ChkLoadTanDsp},
    {"ChkPloadName", &BeamImgSettings::ChkPloadName},
    {"ChkReForceCol", &BeamImgSettings::ChkReForceCol},
    {"ChkReForceValDsp", &BeamImgSettings::ChkReForceValDsp},
    {"ChkReForceTanDsp", &BeamImgSettings::ChkReForceTanDsp},
    {"ChkMass", &BeamImgSettings::ChkMass},
    {"ChkMassLoad", &BeamImgSettings::ChkMassLoad},
    {"ChkMassValDsp", &BeamImgSettings::ChkMassValDsp},
    {"ChkMassTanDsp", &BeamImgSettings::ChkMassTanDsp},
    {"ChkFlag", &BeamImgSettings::ChkFlag},
    {"ChkDisp", &BeamImgSettings::ChkDisp},
    {"ChkDispMax", &BeamImgSettings::ChkDispMax},
    {"ChkDispMaxPos", &BeamImgSettings::ChkDispMaxPos},
    {"ChkHenniValDsp", &BeamImgSettings::ChkHenniValDsp},
    {"ChkHenniTanDsp", &BeamImgSettings::ChkHenniTanDsp},
    {"ChkMomentImgFlg", &BeamImgSettings::ChkMomentImgFlg},
    {"ChkMoment", &BeamImgSettings::ChkMoment},
    {"ChkMomentMax", &BeamImgSettings::ChkMomentMax},
    {"ChkMomentMaxPos", &BeamImgSettings::ChkMomentMaxPos},
    {"ChkMomentValDsp", &BeamImgSettings::ChkMomentValDsp},
    {"ChkMomentTanDsp", &BeamImgSettings::ChkMomentTanDsp},
    {"ChkSForce", &BeamImgSettings::ChkSForce},
    {"ChkSForceValDsp", &BeamImgSettings::ChkSForceValDsp},
    {"ChkSForceTanDsp", &BeamImgSettings::ChkSForceTanDsp},
    {"ChkValMarkDsp", &BeamImgSettings::ChkValMarkDsp},
    {"ChkDspPloadMax", &BeamImgSettings::ChkDspPloadMax},
};

struct Picture {
  int Width = 0, Height = 0;
  double BottomExtra = 0;
  bool Window = true;
};

struct Settings {
  std::string Name;
  BeamImgSettings Img;
};

class BolkPictureTextsTest : public BolkWindowTest {
 protected:
  void SetUp() override {
    StageProgramFile("Template/TplBolkBmpSet00.csv", TemplateDir() / "TplBolkBmpSet00.csv");
    ASSERT_TRUE(StartOnSample());
    window_->show();
    Calculate();
  }
  BeamImgSettings& img() { return doc_->Session.Settings.ImgSet; }

  void Calculate() {
    platform::ScriptedMessageBoxes boxes;
    window_->Bar().BtnClc->click();
    ASSERT_TRUE(doc_->Session.ResultShown);
    ASSERT_TRUE(boxes.Shown().empty());
  }
  void ShowPattern(int p) {
    StoreLoadWork(doc_->Model);
    doc_->Model.Patterns.Current = static_cast<std::int16_t>(p);
    LoadLoadWork(doc_->Model);
    Calculate();
  }

  // The picture as the window draws it at a size: the texts and, when
  // painted, the image.
  struct Drawn {
    std::vector<Printed> Texts;
    std::vector<PixelBox> Boxes;
    double BeamRow = 0;  // the beam line's pixel row
    QImage Image;
  };
  Drawn Draw(const Picture& p, bool paints, bool measured) {
    TextsCanvas pic(p.Width, p.Height, paints, measured);
    return Draw(pic, p);
  }
  // Drawn again on a canvas of the size, which keeps its texts laid out.
  Drawn Draw(TextsCanvas& pic, const Picture& p) {
    pic.Texts.clear();
    pic.SetFont(window_->Picture().PicBolk->Canvas().Font());
    BeamPictureInput in = window_->Picture().PictureInput();
    in.BottomExtra = p.BottomExtra;
    const BeamPictureOutcome out = DrawBeamPicture(pic, in);
    EXPECT_TRUE(out.Labels);
    Drawn d;
    d.Texts = PrintedTexts(pic);
    d.Boxes = PrintedBoxes(pic);
    if (out.Frame) d.BeamRow = (out.Frame->BeamY - pic.ScaleTop()) * pic.HeightPixels() / pic.ScaleHeight();
    if (pic.Paints()) d.Image = pic.Image().copy();
    return d;
  }

  // The window's pictures from its least size to a full screen, sizes its
  // picture takes on the way, and the bitmap of the shipped size.
  std::vector<Picture> Pictures() {
    TakeInitialBitmapSize(doc_->Session.Settings.BmpSize, TemplateDir().string());
    const std::optional<picture_settings::PixelSize> bitmap =
        BeamBitmapSize(doc_->Session.Settings.BmpSize, platform::kTwipsPerPixel);
    EXPECT_TRUE(bitmap);
    EXPECT_EQ(bitmap->Width, 567);
    EXPECT_EQ(bitmap->Height, 136);
    std::vector<Picture> pictures{{bitmap->Width, bitmap->Height, 1, false}};
    const QSize least = window_->minimumSize();
    std::set<std::pair<int, int>> seen;
    for (int w = least.width(); w < 1920 + 96; w += 96) {
      for (const int h : {least.height(), 1080}) {
        window_->resize(std::min(w, 1920), h);
        QApplication::processEvents();
        const QSize p = window_->Picture().PicBolk->size();
        if (seen.insert({p.width(), p.height()}).second) pictures.push_back({p.width(), p.height(), 0, true});
      }
    }
    window_->resize(least);
    QApplication::processEvents();
    // From the least window's picture to the full screen's.
    EXPECT_EQ(pictures[1].Width, window_->Picture().PicBolk->width());
    EXPECT_GE(pictures.back().Width, 1900);
    EXPECT_GE(pictures.size(), 10u);
    return pictures;
  }

  // The sample's settings, every switch on, and each switch turned over in
  // both.
  std::vector<Settings> SettingsCases() {
    const BeamImgSettings sample = img();
    std::vector<Settings> cases{{"the sample's", sample}, {"all on", AllOn()}};
    for (const NamedSwitch& s : kTextSwitches) {
      for (const auto& [name, base] : {std::pair{"the sample's", sample}, std::pair{"all on", AllOn()}}) {
        BeamImgSettings turned = base;
        turned.*s.Setting = static_cast<std::int16_t>(turned.*s.Setting == 1 ? 0 : 1);
        cases.push_back({std::string(name) + " with " + s.Name + " " + std::to_string(turned.*s.Setting), turned});
      }
    }
    return cases;
  }
  BeamImgSettings AllOn() {
    BeamImgSettings on = img();
    for (const NamedSwitch& s : kTextSwitches) on.*s.Setting = 1;
    on.ChkMomentImgFlg = 0;
    return on;
  }

  // Every text where it is given whole, clear of the others and off the
  // beam line.
  static bool Clean(const Drawn& given, const Picture& p) {
    return Faults(given.Boxes, p.Width, p.Height).empty() &&
           std::none_of(given.Boxes.begin(), given.Boxes.end(),
                        [&](const PixelBox& b) { return b.Top < given.BeamRow && given.BeamRow < b.Bottom; });
  }

  struct Tally {
    int Pictures = 0, Unmoved = 0;
    // The pictures that left a text out, and how many they left out.
    std::vector<std::string> LeftOut;
    int TextsLeftOut = 0;
  };
  // Each picture, each font level and each of the settings: no text cut,
  // none over another; where every text stands whole and clear where it is
  // given (and none across the beam line, which the largest values and the
  // precision keep off), each stands there.
  Tally ExpectTextsWholeAndClear(const std::string& beam, const std::vector<Picture>& pictures,
                                 const std::vector<Settings>& cases) {
    Tally tally;
    const BeamImgSettings kept = img();
    for (const Picture& p : pictures) {
      TextsCanvas measured(p.Width, p.Height, false, true), unmeasured(p.Width, p.Height, false, false);
      for (int fl = -6; fl <= 5; ++fl) {
        for (const Settings& c : cases) {
          img() = c.Img;
          img().ComboFontSize = static_cast<std::int16_t>(fl);
          const std::string where = beam + ", " + std::to_string(p.Width) + " x " + std::to_string(p.Height) +
                                    ", font level " + std::to_string(fl) + ", " + c.Name;
          const Drawn drawn = Draw(measured, p);
          const std::vector<std::string> faults = Faults(drawn.Boxes, p.Width, p.Height);
          ++tally.Pictures;
          if (!faults.empty()) {
            ADD_FAILURE() << where << ": " << faults.size() << " faults, the first " << faults.front();
            continue;
          }
          unmeasured.Measure(false);
          const Drawn given = Draw(unmeasured, p);
          EXPECT_LE(drawn.Texts.size(), given.Texts.size()) << where;
          if (drawn.Texts.size() < given.Texts.size()) {
            if (p.Window) tally.LeftOut.push_back(where);
            tally.TextsLeftOut += static_cast<int>(given.Texts.size() - drawn.Texts.size());
          }
          if (!Clean(given, p)) continue;
          ++tally.Unmoved;
          EXPECT_EQ(drawn.Texts, given.Texts) << where;
        }
      }
    }
    img() = kept;
    return tally;
  }

  // Another beam in place of the sample's, calculated: nodes at xs of the
  // kinds, the first pattern's loads, the moving conditions kept or not.
  struct NodeRow {
    double X;
    const char* Kind;
    double Mass = 0;
    const char* Flag = "";
  };
  void MakeBeam(const std::vector<NodeRow>& nodes, const std::function<void(BeamLoadSet&)>& loads, bool moving) {
    BeamModel& m = doc_->Model;
    StoreLoadWork(m);
    m.Nodes.Count = static_cast<std::int16_t>(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      BeamNode& n = m.Nodes.Rec[static_cast<int>(i) + 1];
      n = BeamNode{};
      n.X = nodes[i].X;
      n.SupportKind = nodes[i].Kind;
      n.SpringK = IsSpringKind(n.SupportKind) ? 5000 : 0;
      n.MaterialNo = static_cast<std::int16_t>(i % 2 + 1);
      n.Mass = nodes[i].Mass;
      n.Flag = nodes[i].Flag;
    }
    m.Patterns.Current = 1;
    BeamLoadSet& set = m.Patterns.Rec[1].Loads;
    set = BeamLoadSet{};
    loads(set);
    for (int t = 1; t <= set.TrapCount; ++t) {
      set.Trap[t].StartX = nodes[static_cast<std::size_t>(set.Trap[t].StartNode - 1)].X;
      set.Trap[t].EndX = nodes[static_cast<std::size_t>(set.Trap[t].EndNode - 1)].X;
    }
    if (!moving) m.MoveNodes.Count = 0;
    LoadLoadWork(m);
    Calculate();
  }
};

// The kinds a left-out notice names, by the prefix a value carries with
// ChkValMarkDsp on.
constexpr std::pair<const char*, const char*> kPrefixKinds[] = {
    {"δmax=", "δmax"}, {"δ=", "δ"}, {"Mmax=", "Mmax"}, {"Bm=", "Bm"}, {"Sf=", "Sf"}, {"Rf=", "Rf"}};
constexpr const char kNoticeCaption[] = "省略した表示: ";

// The texts asked for (every text where it is given) that the picture did
// not draw, as often as each was asked for more than drawn.
std::vector<std::string> MissingTexts(const std::vector<Printed>& asked, const std::vector<Printed>& drawn) {
  std::multiset<std::string> shown;
  for (const Printed& t : drawn) shown.insert(std::get<0>(t));
  std::vector<std::string> missing;
  for (const Printed& t : asked) {
    const auto at = shown.find(std::get<0>(t));
    if (at != shown.end()) {
      shown.erase(at);
    } else {
      missing.push_back(std::get<0>(t));
    }
  }
  return missing;
}

// The notice the picture printed; empty when none.
std::string NoticeOf(const std::vector<Printed>& drawn) {
  for (const Printed& t : drawn) {
    if (std::get<0>(t).rfind(kNoticeCaption, 0) == 0) return std::get<0>(t);
  }
  return {};
}

TEST_F(BolkPictureTextsTest, EveryTextOfTheSampleStandsWholeAndClearOfTheOthers) {
  const std::vector<Picture> pictures = Pictures();
  const std::vector<Settings> cases = SettingsCases();
  const Tally t = ExpectTextsWholeAndClear("the sample", pictures, cases);
  // The window leaves a text out only where its picture is full: with
  // every switch on, from the sample's own settings never.
  const auto crowded = [](const std::string& where) { return where.find("all on") != std::string::npos; };
  const auto other = std::find_if_not(t.LeftOut.begin(), t.LeftOut.end(), crowded);
  EXPECT_TRUE(other == t.LeftOut.end()) << *other;
  // That the sweep saw pictures with every text where it is given, and
  // pictures where texts had to move.
  EXPECT_GT(t.Unmoved, t.Pictures / 10);
  EXPECT_LT(t.Unmoved, t.Pictures);
  std::printf("%d pictures, %d with every text where it is given; %zu window pictures and the bitmaps left %d "
              "texts out\n",
              t.Pictures, t.Unmoved, t.LeftOut.size(), t.TextsLeftOut);
}

// The sample's other load patterns and beams of other spans and loads:
// many short spans, long unequal spans with large loads and fixed ends, a
// short cantilever.
TEST_F(BolkPictureTextsTest, EveryTextOfOtherBeamsStandsWholeAndClearOfTheOthers) {
  const std::vector<Picture> pictures = Pictures();
  const BeamImgSettings sample = img();
  BeamImgSettings plain = AllOn(), turned = AllOn();
  plain.ChkValMarkDsp = plain.ChkLoadTanDsp = plain.ChkMassTanDsp = plain.ChkHenniTanDsp = plain.ChkMomentTanDsp =
      plain.ChkSForceTanDsp = plain.ChkReForceTanDsp = plain.ChkNodePosTanDsp = 0;
  turned.ChkMomentImgFlg = 1;
  turned.ChkDispMaxPos = turned.ChkMomentMaxPos = 0;
  const std::vector<Settings> cases{{"the sample's", sample},
                                    {"all on", AllOn()},
                                    {"all on without prefixes or units", plain},
                                    {"all on, the moments drawn the other way, the largest values above", turned}};
  for (const int pattern : {2, 3}) {
    ShowPattern(pattern);
    ExpectTextsWholeAndClear("the sample's pattern " + std::to_string(pattern), pictures, cases);
  }
  MakeBeam({{0, kSupportPinned},
            {1, kSupportPinned, 0, "A"},
            {2, kSupportPinned},
            {3, kSupportPinned, 250},
            {4, kSupportPinned},
            {5, kSupportSpring},
            {6, kSupportPinned},
            {7, kSupportPinned},
            {8, kSupportPinned, 0, "B"},
            {9, kSupportPinned},
            {10, kSupportPinned}},
           [](BeamLoadSet& l) {
             l.P[3] = l.P[8] = 12.5;
             l.M[5] = -7.25;
             l.TrapCount = 1;
             l.Trap[1] = {.StartNode = 1, .EndNode = 11, .StartValue = 5, .EndValue = 5};
           },
           true);
  ExpectTextsWholeAndClear("ten spans of 1 m", pictures, cases);
  MakeBeam({{0, kSupportFixed}, {0.4, kSupportFree, 0, "C"}, {18.5, kSupportPinned, 1200}, {25, kSupportFixed}},
           [](BeamLoadSet& l) {
             l.P[2] = 1234.5;
             l.M[3] = 321.75;
             l.TrapCount = 1;
             l.Trap[1] = {.StartNode = 2, .EndNode = 4, .StartValue = 150, .EndValue = 45.5};
           },
           true);
  ExpectTextsWholeAndClear("spans of 0.4, 18.1 and 6.5 m, fixed ends, large loads", pictures, cases);
  MakeBeam({{0, kSupportFixed}, {0.25, kSupportFree, 15}, {0.6, kSupportFree, 0, "D"}},
           [](BeamLoadSet& l) {
             l.P[2] = 2;
             l.P[3] = -3.5;
             l.M[3] = 0.125;
           },
           false);
  ExpectTextsWholeAndClear("a cantilever of 0.6 m", pictures, cases);
}

// A magnified view: every text of a point in view whole inside the
// picture, and none over another.
TEST_F(BolkPictureTextsTest, InAMagnifiedViewTheTextsOfThePointsInViewStandWholeAndClear) {
  std::vector<Picture> pictures = Pictures();
  pictures = {pictures[1], pictures[pictures.size() / 2], pictures.back()};
  const std::vector<Settings> cases{{"the sample's", img()}, {"all on", AllOn()}};
  int outOfView = 0;
  for (const auto& [zoom, pan] : {std::pair{0.5, 0.5}, std::pair{0.3, -0.6}, std::pair{0.25, 0.0}}) {
    doc_->View.Picture.ZoomX = zoom;
    doc_->View.Picture.PanX = pan;
    for (const Picture& p : pictures) {
      TextsCanvas pic(p.Width, p.Height, false, true);
      for (int fl = -6; fl <= 5; ++fl) {
        for (const Settings& c : cases) {
          img() = c.Img;
          img().ComboFontSize = static_cast<std::int16_t>(fl);
          const Drawn drawn = Draw(pic, p);
          const std::vector<std::string> faults = Faults(drawn.Boxes, p.Width, p.Height, true);
          EXPECT_TRUE(faults.empty()) << "zoom " << zoom << " pan " << pan << ", " << p.Width << " x " << p.Height
                                      << ", font level " << fl << ", " << c.Name << ": " << faults.size()
                                      << " faults, the first " << (faults.empty() ? "" : faults.front());
          outOfView += static_cast<int>(std::count_if(drawn.Boxes.begin(), drawn.Boxes.end(), [&](const PixelBox& b) {
            return b.Left < 0 || b.Left > p.Width;
          }));
        }
      }
    }
  }
  EXPECT_GT(outOfView, 0) << "the views leave points out";
}

// Where no text is cut or covers another, the picture is pixel for pixel
// the one drawn with every text where it is given; and the test's picture
// is the window's.
TEST_F(BolkPictureTextsTest, APictureWithRoomForItsTextsIsTheOneWithEveryTextWhereItIsGiven) {
  const std::vector<Picture> pictures = Pictures();
  {
    const QSize shown = window_->Picture().PicBolk->size();
    window_->DspPicBolk();
    const Drawn drawn = Draw({shown.width(), shown.height(), 0, true}, true, true);
    EXPECT_EQ(drawn.Image.convertToFormat(QImage::Format_RGB32),
              window_->ShownPicture().convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(Faults(drawn.Boxes, shown.width(), shown.height()).empty());
  }
  int compared = 0;
  for (const Picture& p : pictures) {
    for (int fl = -6; fl <= 5; ++fl) {
      img().ComboFontSize = static_cast<std::int16_t>(fl);
      const Drawn given = Draw(p, true, false);
      if (!Clean(given, p)) continue;
      ++compared;
      const Drawn drawn = Draw(p, true, true);
      EXPECT_EQ(drawn.Image, given.Image) << p.Width << " x " << p.Height << ", font level " << fl;
    }
  }
  // The window's default font level at every size, and more.
  EXPECT_GE(compared, static_cast<int>(pictures.size()));
}

// Every value the display switches ask for stands whole inside the picture
// and clear of every other text, or the picture says in a notice that
// values of its kind were left out. At 12 pt and below, from the shipped
// bitmap size up, the sample's patterns show every value the toolbar's
// value buttons ask for; beyond that (larger fonts, many switches at
// once, beams of many short spans) what is left out is named. Over the
// sample's three patterns and beams of a seeded generator, the toolbar's
// states of the Rf, δ, Bm and Sf buttons and seeded combinations of every
// switch, at the bitmap size, the least window and a full screen, at 12,
// 10 and 6 pt and at 24 and 18 pt.
TEST_F(BolkPictureTextsTest, EveryValueAskedForIsDrawnOrItsKindIsNamedAsLeftOut) {
  std::vector<Picture> all = Pictures();
  const std::vector<Picture> pictures{all[0], all[1], all.back()};
  std::mt19937 random(20261229);
  const BeamImgSettings sample = img();
  // The value buttons' states (Rf, δ, Bm, Sf), each cycled from the
  // sample's settings as the toolbar cycles it.
  const auto toolbar = [&](int rf, int d, int bm, int sf) {
    BeamImgSettings s = sample;
    for (const auto& [button, presses] : {std::pair{6, rf}, std::pair{7, d}, std::pair{8, bm}, std::pair{9, sf}}) {
      for (int k = 0; k < presses; ++k) BtnViewCycle(s, button);
    }
    return s;
  };
  // Seeded combinations of every switch that adds, moves or lengthens a
  // text.
  const auto anyCombination = [&] {
    BeamImgSettings s = sample;
    for (const NamedSwitch& w : kTextSwitches) s.*w.Setting = static_cast<std::int16_t>(random() % 2);
    return s;
  };
  int pictures12 = 0, leftOut12 = 0, named = 0, marked = 0;
  std::vector<std::string> faults;
  const auto sweep = [&](const std::string& beam, const std::vector<BeamImgSettings>& cases) {
    for (const Picture& p : pictures) {
      TextsCanvas measured(p.Width, p.Height, false, true), unmeasured(p.Width, p.Height, false, false);
      for (const int fl : {-6, -3, 0, 2, 5}) {
        for (std::size_t c = 0; c < cases.size(); ++c) {
          img() = cases[c];
          img().ComboFontSize = static_cast<std::int16_t>(fl);
          const std::string where = beam + ", " + std::to_string(p.Width) + " x " + std::to_string(p.Height) +
                                    ", font level " + std::to_string(fl) + ", case " + std::to_string(c);
          const Drawn drawn = Draw(measured, p);
          unmeasured.Measure(false);
          const Drawn asked = Draw(unmeasured, p);
          const std::vector<std::string> cut = Faults(drawn.Boxes, p.Width, p.Height);
          if (!cut.empty()) faults.push_back(where + ": " + cut.front());
          const std::vector<std::string> missing = MissingTexts(asked.Texts, drawn.Texts);
          const std::string notice = NoticeOf(drawn.Texts);
          // The notice is the one text drawn that was not asked for.
          EXPECT_EQ(drawn.Texts.size() + missing.size(), asked.Texts.size() + (notice.empty() ? 0 : 1)) << where;
          if (fl >= 0) {
            ++pictures12;
            if (!missing.empty()) ++leftOut12;
          }
          if (missing.empty()) {
            EXPECT_EQ(notice, "") << where;
            continue;
          }
          EXPECT_NE(notice, "") << where << ": \"" << missing.front() << "\" left out without a notice";
          ++named;
          for (const std::string& text : missing) {
            const std::string trimmed = text.substr(text.find_first_not_of(' '));
            for (const auto& [prefix, kind] : kPrefixKinds) {
              if (trimmed.rfind(prefix, 0) != 0) continue;
              ++marked;
              // "δ" names the node values, "δmax" the largest: a name is
              // found whole between the separators.
              const std::string list = ", " + notice.substr(std::strlen(kNoticeCaption)) + ",";
              const bool namedWhole = list.find(std::string(", ") + kind + ",") != std::string::npos ||
                                      list.find(std::string(", ") + kind + " ほか") != std::string::npos ||
                                      list.find(" ほか,") != std::string::npos;
              EXPECT_TRUE(namedWhole) << where << ": \"" << text << "\" left out, the notice \"" << notice << "\"";
              break;
            }
          }
        }
      }
    }
  };
  std::vector<BeamImgSettings> buttons;
  for (int rf = 0; rf <= 3; ++rf) {
    for (int d = 0; d <= 4; ++d) buttons.push_back(toolbar(rf, d, d, rf % 3));
  }
  buttons.push_back(toolbar(2, 3, 3, 2));  // Rf with its unit, δ and Bm values, Sf with its unit
  for (const int pattern : {1, 2, 3}) {
    ShowPattern(pattern);
    std::vector<BeamImgSettings> cases = buttons;
    for (int k = 0; k < 6; ++k) {
      BeamImgSettings s = anyCombination();
      s.ChkValMarkDsp = 1;
      cases.push_back(s);
    }
    sweep("the sample's pattern " + std::to_string(pattern), cases);
  }
  for (int beam = 0; beam < 6; ++beam) {
    const int count = 3 + static_cast<int>(random() % 7);
    std::vector<NodeRow> nodes;
    double x = 0;
    int supports = 0;
    for (int n = 0; n < count; ++n) {
      const char* kinds[] = {kSupportPinned, kSupportSpring, kSupportFree, kSupportPinned};
      const char* kind = n == 0 ? (random() % 2 ? kSupportFixed : kSupportPinned) : kinds[random() % 4];
      if (n == count - 1 && supports < 2 && std::strcmp(nodes.front().Kind, kSupportFixed) != 0) kind = kSupportPinned;
      if (kind != kSupportFree) ++supports;
      nodes.push_back({x, kind, random() % 4 == 0 ? 50.0 * (1 + random() % 5) : 0.0, random() % 5 == 0 ? "F" : ""});
      x += 0.5 + static_cast<double>(random() % 76) / 10;
    }
    const std::uint32_t seed = random();
    MakeBeam(nodes,
             [&](BeamLoadSet& l) {
               std::mt19937 r(seed);
               for (int n = 1; n <= count; ++n) {
                 if (r() % 2) l.P[n] = (r() % 2 ? 1 : -1) * (5.0 + r() % 200);
                 if (r() % 4 == 0) l.M[n] = (r() % 2 ? 1 : -1) * (1.0 + r() % 50);
               }
               l.TrapCount = 1;
               const int from = 1 + static_cast<int>(r() % (count - 1));
               l.Trap[1] = {.StartNode = static_cast<std::int16_t>(from),
                            .EndNode = static_cast<std::int16_t>(from + 1 + r() % (count - from)),
                            .StartValue = 1.0 + r() % 30,
                            .EndValue = 1.0 + r() % 30};
             },
             beam % 2 == 0);
    std::vector<BeamImgSettings> cases{buttons.back(), toolbar(3, 4, 4, 2)};
    for (int k = 0; k < 4; ++k) {
      BeamImgSettings s = anyCombination();
      s.ChkValMarkDsp = 1;
      cases.push_back(s);
    }
    sweep("generated beam " + std::to_string(beam), cases);
  }
  img() = sample;
  EXPECT_TRUE(faults.empty()) << faults.size() << " pictures with a text cut or over another, the first "
                              << (faults.empty() ? "" : faults.front());
  // That the sweep met pictures that had to leave values out, and named
  // values by their prefixes.
  EXPECT_GT(named, 0);
  EXPECT_GT(marked, 0);
  std::printf("%d pictures at 12 pt and below, %d left values out; %d notices\n", pictures12, leftOut12, named);
}

// The toolbar's value labels at 12 pt and below, from the shipped bitmap
// size up: every value of the sample's three patterns whole and clear.
TEST_F(BolkPictureTextsTest, AtTwelvePointsTheToolbarsValuesOfTheSampleAllStand) {
  const std::vector<Picture> sizes = Pictures();
  // The bitmap, the least window, one between and the full screen.
  const std::vector<Picture> all{sizes[0], sizes[1], sizes[sizes.size() / 2], sizes.back()};
  const BeamImgSettings sample = img();
  std::vector<BeamImgSettings> cases;
  for (int rf = 0; rf <= 5; ++rf) {
    for (int d = 0; d <= 4; ++d) {
      BeamImgSettings s = sample;
      for (const auto& [button, presses] : {std::pair{6, rf}, std::pair{7, d}, std::pair{8, d}, std::pair{9, rf % 3}}) {
        for (int k = 0; k < presses; ++k) BtnViewCycle(s, button);
      }
      cases.push_back(s);
    }
  }
  for (const int pattern : {1, 2, 3}) {
    ShowPattern(pattern);
    for (const Picture& p : all) {
      TextsCanvas measured(p.Width, p.Height, false, true), unmeasured(p.Width, p.Height, false, false);
      for (int fl = 0; fl <= 5; ++fl) {
        for (std::size_t c = 0; c < cases.size(); ++c) {
          img() = cases[c];
          img().ComboFontSize = static_cast<std::int16_t>(fl);
          const Drawn drawn = Draw(measured, p);
          unmeasured.Measure(false);
          const std::vector<std::string> missing = MissingTexts(Draw(unmeasured, p).Texts, drawn.Texts);
          EXPECT_TRUE(missing.empty()) << "pattern " << pattern << ", " << p.Width << " x " << p.Height
                                       << ", font level " << fl << ", case " << c << ": \"" << missing.front()
                                       << "\" left out";
          EXPECT_TRUE(Faults(drawn.Boxes, p.Width, p.Height).empty());
        }
      }
    }
  }
  img() = sample;
}

}  // namespace
}  // namespace beam
