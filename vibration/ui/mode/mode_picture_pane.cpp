/*
 * Draws the structure with its chosen mode shape, swings the shape on a timer and renders the
 * swing as the frames of a film. The screen, the swing and the film all draw through DrawFrame,
 * which takes the factor for the shape and leaves the result in geometry_ for the strip's hooks.
 * The camera, the drawing options and the chosen mode live in the document, so they hold for all
 * three. Stopping a running swing or finishing a film leads back to DspPicMode, which draws the
 * still shape at factor 1.
 */
#include "vibration/ui/mode/mode_picture_pane.h"

#include <QPushButton>
#include <cstdlib>
#include <filesystem>

#include "common/format/number_format.h"
#include "common/ui/animation_player.h"
#include "common/ui/avi_dialogs.h"
#include "platform/core/message_box.h"
#include "platform/core/message_text.h"
#include "vibration/mode_drawing/mode_report_picture.h"
#include "vibration/mode_engine/mode_animation.h"

namespace vibration::mode {

namespace {

// The positions match the cases in BtnView_Click. The empty pair holds place 3, which has no case
// there, so removing it would shift the buttons after it.
constexpr picture::VibViewButton kViewButtons[] = {
    {"節", "節点番号表示切替"}, {"要", "要素番号表示切替"}, {"材", "材料番号表示切替"}, {"", ""},
    {"全", "全体座標表示切替"}, {"部", "部材座標表示切替"}, {"断", "断面形状表示切替"}};
constexpr char kTitle[] = "QxMode12";

}  // namespace

ModePicturePane::ModePicturePane(platform::FormKit& kit, QWidget* parent, ModeDoc& doc)
    : doc_(doc), parent_(parent), cycle_(AnimationCycleFactors()) {
  picture::VibPictureStrip::Hooks hooks;
  // The explicit return type makes the lambda hand out a reference, so the strip works on the
  // document's own camera; plain deduction would return a copy. ZoomMode below does the same.
  hooks.View = [this]() -> picture::VibView& { return doc_.View.Camera; };
  // A unit of 0 tells the strip that no picture was drawn.
  hooks.Drawn = [this] { return picture::DrawnView{geometry_.Drawn ? geometry_.Unit : 0, geometry_.Window}; };
  hooks.Redraw = [this] { DspPicMode(); };
  hooks.Busy = [this] { return AnimationRunning(); };
  hooks.ViewButton = [this](int i) { BtnView_Click(i); };
  hooks.ZoomMode = [this]() -> std::int16_t& { return doc_.Session.Settings.ZoomMode; };
  hooks.ClickRotation = [this] { return static_cast<int>(doc_.Session.Settings.ClickRotation); };
  hooks.OffsetAngle = [this] { return static_cast<int>(doc_.Session.Settings.OffsetAngle); };
  strip_ = std::make_unique<picture::VibPictureStrip>(kit, parent, picture::VibStripLayout{5040, 600}, kViewButtons,
                                                      std::move(hooks));
  connect(&timer_, &QTimer::timeout, this, [this] { NextFrame(); });
}

// Returns pointers into the document, so a choice is meant for immediate use and must not be kept
// across a new calculation. Without results it is empty.
ModeShapeChoice ModePicturePane::ShapeChoice(double factor) const {
  const ModeDoc& d = doc_;
  if (!d.Session.Flags.Present) return {};
  return {&d.Model.Build.Model, &d.Model.Modes, d.View.SelectedMode, d.View.Sign, factor, &d.Model.AddedMasses};
}

std::string ModePicturePane::Caption() const {
  const ModeDoc& d = doc_;
  const int m = d.View.SelectedMode;
  // Modes count from 1, and this check also guards the index into Freq: with three modes, 0 and 4
  // both give an empty caption.
  if (!d.Session.Flags.Present || m < 1 || m > d.Model.Modes.Count) return "";
  return ModeCaption(m, format::FormatSig(d.Model.Modes.Freq[static_cast<std::size_t>(m)], d.Session.Settings.SignificantDigits));
}

// Uses factor 1, so the report shows the full shape even while a swing is at another frame, and
// takes its size from the picture on the screen.
std::optional<report::ReportPicture> ModePicturePane::ReportPicture() const {
  const platform::Canvas& screen = strip_->Pic1->Canvas();
  return ModeReportPicture(doc_.Model.Structure, ShapeChoice(1), doc_.View.Picture, doc_.View.Camera, Caption(),
                           screen.WidthTwips(), screen.HeightTwips(), &doc_.View.Outlines);
}

void ModePicturePane::DrawFrame(platform::Canvas& pic, double factor, const std::string& comment) {
  const ModeDoc& d = doc_;
  ModeDoc& doc = doc_;
  // The outlines are read only when section shapes are shown and a reading is due, which spares
  // the other frames the work.
  if (doc.View.Picture.SectionShapes >= 1 && doc.View.Picture.SectionShapes <= 2 && doc.View.Outlines.ToRead) {
    // A drawing that cannot be read leaves its material without an outline.
    picture::RefreshOutlines(doc.View.Outlines, d.Model.Structure, d.Session.SectionLibrary, d.Session.SectionFolders,
                             d.View.Picture.SectionShapes);
  }
  // Film frames overwrite this geometry too, so the screen must be drawn again after a film before
  // the strip relies on it.
  geometry_ = DrawModePicture(pic, d.Model.Structure, ShapeChoice(factor), d.View.Picture, d.View.Camera, Caption(),
                              &d.View.Outlines);
  // The comment starts at the left edge, 95 % of the way down: with a top of 0 and a height of 200
  // it is printed at 190.
  if (!comment.empty() && geometry_.Drawn) {
    pic.SetCurrentX(pic.ScaleLeft());
    pic.SetCurrentY(pic.ScaleTop() + pic.ScaleHeight() * 0.95);
    pic.Print(comment);
  }
}

void ModePicturePane::DspPicMode() {
  if (doc_.Session.Flags.Held) return;
  frameFactor_ = 1;
  try {
    DrawFrame(strip_->Pic1->Canvas(), 1, "");
  } catch (const std::exception&) {
    // Coordinates beyond the picture's numbers (a scale of no width among
    // them): told, and the window goes on without the picture.
    platform::MsgBox("イメージのスケール設定に異常がありました。座標の桁数が多い場合は単位を変更してください．", platform::MsgButtons::Ok,
                     platform::MsgIcon::Warning, kTitle);
  }
  strip_->Pic1->update();
}

void ModePicturePane::BtnView_Click(int index) {
  ModePictureOptions& o = doc_.View.Picture;
  switch (index) {
    case 0:  // (numbers, dots): (0,0) → (1,0) → (1,1) → (0,1) → (0,0)
      if (!o.NodeNumbers && !o.NodeDots) {
        o.NodeNumbers = true;
      } else if (o.NodeNumbers && !o.NodeDots) {
        o.NodeDots = true;
      } else if (o.NodeNumbers) {
        // The branch before took numbers without dots, so both are on here; the last branch is
        // left with dots alone.
        o.NodeNumbers = false;
      } else {
        o.NodeDots = false;
      }
      break;
    case 1: o.ElemNumbers = !o.ElemNumbers; break;
    case 2: o.MatNumbers = !o.MatNumbers; break;
    // Steps through 0, 1, 2, 3, 4 and back to 0.
    case 4: o.GlobalAxes = o.GlobalAxes >= 4 ? 0 : o.GlobalAxes + 1; break;
    case 5:  // (axes, strong axis thick): off → on → on and thick → off
      if (o.MemberAxes && !o.StrongAxisThick) {
        o.StrongAxisThick = true;
      } else if (o.MemberAxes) {
        o.MemberAxes = o.StrongAxisThick = false;
      } else {
        o.MemberAxes = true;
        o.StrongAxisThick = false;
      }
      break;
    // Steps through 0, 1, 2 and back to 0; a negative value also returns to 0.
    case 6: o.SectionShapes = o.SectionShapes >= 2 || o.SectionShapes < 0 ? 0 : o.SectionShapes + 1; break;
    default: break;
  }
  if (AnimationRunning()) StopAnimation();
  DspPicMode();
}

void ModePicturePane::BtnAnimation_Click() {
  if (AnimationRunning()) {
    StopAnimation();
    return;
  }
  if (!doc_.Session.Flags.Present || doc_.View.SelectedMode < 1) {
    // No swing starts without results or a chosen mode, so the button is set back to its idle
    // look.
    ShowAnimationRunning(false);
    return;
  }
  frame_ = 0;
  ShowAnimationRunning(true);
  NextFrame();
  timer_.start(FrameDelay ? FrameDelay() : 10);
}

// The counter runs on and the remainder wraps it: in a cycle of 8 factors, frame 9 uses index 1.
// An empty cycle must return first, as the remainder by zero is undefined.
void ModePicturePane::NextFrame() {
  if (cycle_.empty()) return;
  frameFactor_ = cycle_[frame_ % cycle_.size()];
  ++frame_;
  try {
    DrawFrame(strip_->Pic1->Canvas(), frameFactor_, "");
  } catch (const std::exception&) {
    // Stopped first, so that no frame comes while the message is up.
    StopAnimation();
    platform::MsgBox(ui::kAnimationDrawingFault, platform::MsgButtons::Ok,
                     platform::MsgIcon::Warning, kTitle);
    return;
  }
  strip_->Pic1->update();
  // The delay is asked for again at each frame, so a changed speed takes effect during the swing.
  // The first frame is drawn before the timer starts and skips this.
  if (timer_.isActive() && FrameDelay) timer_.setInterval(FrameDelay());
}

// Every way out of the swing comes here: the button, the picture and the
// commands come back as they were.
void ModePicturePane::StopAnimation() {
  // Noted before the timer stops, so a call while nothing swings does not redraw the picture.
  const bool was = timer_.isActive();
  timer_.stop();
  ShowAnimationRunning(false);
  if (was) DspPicMode();
}

void ModePicturePane::ShowAnimationRunning(bool running) {
  if (AnimationButton == nullptr) return;
  AnimationButton->setChecked(running);
  AnimationButton->setToolTip(running ? ui::kAnimationRunningTip : ui::kAnimationIdleTip);
}

void ModePicturePane::BtnGenAVI_Click() {
  StopAnimation();
  const ModeDoc& d = doc_;
  if (!d.Session.Flags.Present || d.View.SelectedMode < 1) return;
  avi::AviSettings& s = film_;
  // The film settings last as long as the pane; the defaults are filled in only while no folder is
  // set, so later openings start from the last accepted choice.
  if (s.BmpFolder.empty()) {
    s.BmpFolder = (std::filesystem::path(d.Session.WorkFolder) / "BmpForAvi").string();
    s.BmpHeader = "Vib1Avi";
    s.AviFolder = s.BmpFolder;
    s.AviFileName = "Vib1Test1.avi";
    s.PlayTime = 5;
    s.FrameCount = 100;
    s.SizeMode = 0;
    s.WidthCm = 6.0;
    s.HeightCm = 6.0;
    s.WidthPx = 400;
    s.HeightPx = 400;
  }
  std::error_code ec;
  // This form reports through the error code and does not throw, so the dialog opens even when the
  // folder cannot be made.
  std::filesystem::create_directories(s.BmpFolder, ec);
  const std::optional<avi::AviSettings> chosen = ui::ShowGenAviSet(s, parent_->window());
  if (!chosen) return;
  // Checked before the choice is stored, so a refused prefix leaves the earlier settings as they
  // were.
  if (!IsValidFramePrefix(chosen->BmpHeader)) {
    platform::MsgBox("ＢＭＰファイルの先頭文字には英数字、\"_\" と \"-\" だけが使えます。", platform::MsgButtons::Ok,
                     platform::MsgIcon::Warning, kTitle);
    return;
  }
  s = *chosen;
  std::vector<double> factors;
  ui::RenderAviFilm(
      s, parent_->window(), ui::kAviFrameFont, [](platform::Canvas&) {},
      [&](platform::Canvas& canvas, std::int32_t k, std::int32_t n) {
        // Computed at the first frame and reused: for 100 frames the empty vector is filled once,
        // and its size then matches.
        if (factors.size() != static_cast<std::size_t>(n)) factors = AviFrameFactors(n);
        DrawFrame(canvas, factors[static_cast<std::size_t>(k)], s.ImageComment);
      });
  // Brings the screen and geometry_ back from the last film frame to the still picture.
  DspPicMode();
}

}  // namespace vibration::mode
