/*
 * Builds the row of view controls above the picture and turns mouse and wheel events into changes
 * of the view. The view belongs to the owner and is reached through hooks_; control_ works on a
 * copy, taken in before a change and written back before the redraw. Mouse and wheel events share
 * ApplyView, which carries out what the returned ViewReaction asks for. At the end, a separate
 * function reads the section library from the folders in the path list.
 */
#include "vibration/ui/picture/vib_picture_strip.h"

#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>

namespace vibration::picture {

namespace {
// The gap counts from the top of the row, so 60 stay free between the buttons and the picture.
constexpr double kRowHeight = 360, kPictureGap = 420;
}  // namespace

VibPictureStrip::VibPictureStrip(platform::FormKit& kit, QWidget* parent, const VibStripLayout& layout,
                                 std::span<const VibViewButton, 7> buttons, Hooks hooks)
    : QObject(parent), layout_(layout), hooks_(std::move(hooks)) {
  const double l = layout.Left, t = layout.Top;
  BtnZMClr = kit.Make<QPushButton>(parent, "BtnZMClr", {l, t, 900, kRowHeight}, "全表示");
  auto* modes = kit.OptionGroup(parent, {l + layout.ModesAt, t, 3 * layout.ModeStep, kRowHeight});
  const char* imgModes[] = {"移動", "拡縮", "回転"};
  for (int i = 0; i < 3; ++i) {
    OptImgMode[static_cast<std::size_t>(i)] = kit.Make<QRadioButton>(
        modes, platform::IndexedName("OptImgMode", i), {i * layout.ModeStep, 0, layout.ModeStep - 20, kRowHeight}, imgModes[i]);
  }
  double right = l + layout.ViewsAt;
  for (int i = 0; i < 7; ++i) {
    const VibViewButton& v = buttons[static_cast<std::size_t>(i)];
    // An entry without a caption gets no button and leaves no gap. The others keep their index:
    // with entry 2 empty, button 3 moves into its place but still reports 3 to the hook.
    if (*v.Caption == 0) continue;
    auto* b = kit.Make<QPushButton>(parent, platform::IndexedName("BtnView", i), {right, t, layout.ViewStep - 20, kRowHeight},
                                    v.Caption);
    b->setToolTip(v.Tip);
    BtnView[static_cast<std::size_t>(i)] = b;
    right += layout.ViewStep;
    connect(b, &QPushButton::clicked, this, [this, i] {
      // ViewButton and Busy may be left empty and are tested before use. The other hooks are
      // called untested, so the owner has to supply them.
      if (hooks_.ViewButton) hooks_.ViewButton(i);
      FocusPicture();
    });
  }
  right += 120;
  BtnZMBak = kit.Make<QPushButton>(parent, "BtnZMBak", {right, t, 900, kRowHeight}, "前画面");
  BtnZMBak->setEnabled(false);
  BtnZMMode = kit.Make<QPushButton>(parent, "BtnZMMode", {right + 960, t, 900, kRowHeight}, "ﾘｱﾙﾀｲﾑ");
  BtnZMMode->setToolTip("移動・拡縮モードを変更します");
  BtnDspSet = kit.Make<QPushButton>(parent, "BtnDspSet", {right + 1920, t, 1000, kRowHeight}, "表示切替>");
  BtnDspSet->setToolTip("イメージ表示条件設定ダイアログを表示します");
  Pic1 = kit.Make<platform::PictureBox>(parent, "Pic1", {l, t + kPictureGap, 9000, 8400}, QString("Pic1"));
  Pic1->setFocusPolicy(Qt::StrongFocus);
  for (int i = 0; i < 3; ++i) {
    connect(OptImgMode[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      // Option 0 sets mode value 1, and so on to 3. A button going off is ignored, so
      // ClearMouseMode has to set the mode itself.
      if (on) control_.Mode = static_cast<MouseMode>(i + 1);
    });
  }
  connect(Pic1, &platform::PictureBox::MouseDown, this, [this](int b, int, double x, double y) { Pic1_MouseDown(b, x, y); });
  connect(Pic1, &platform::PictureBox::MouseMove, this, [this](int b, int, double x, double y) { Pic1_MouseMove(b, x, y); });
  connect(Pic1, &platform::PictureBox::MouseUp, this, [this](int b, int, double x, double y) { Pic1_MouseUp(b, x, y); });
}

void VibPictureStrip::PlacePicture(platform::FormKit& kit, double width, double height) {
  kit.SetTwipsGeometry(Pic1, {layout_.Left, layout_.Top + kPictureGap, width, height});
  // The canvas takes its pixel size from the widget after it is placed, so this follows
  // SetTwipsGeometry. The floor of 1 keeps a collapsed picture from giving a size of 0.
  Pic1->Canvas().Resize(std::max(1, Pic1->width()), std::max(1, Pic1->height()));
}

void VibPictureStrip::FocusPicture() {
  if (Pic1->isVisible()) Pic1->setFocus();
}

void VibPictureStrip::BtnZMClr_Click() {
  control_.View = hooks_.View();
  ShowAll(control_, hooks_.OffsetAngle());
  // Written back before Redraw, so that the owner already has the new view when it draws.
  hooks_.View() = control_.View;
  FocusPicture();
  hooks_.Redraw();
}

void VibPictureStrip::BtnZMBak_Click() {
  control_.View = hooks_.View();
  PreviousView(control_);
  hooks_.View() = control_.View;
  ShowPreviousViewButton();
  FocusPicture();
  hooks_.Redraw();
}

void VibPictureStrip::BtnZMMode_Click() {
  std::int16_t& mode = hooks_.ZoomMode();
  // Any value other than 0 counts as the click style and goes back to 0.
  mode = mode == 0 ? 1 : 0;
  ShowZoomStyle();
  FocusPicture();
}

void VibPictureStrip::ShowZoomStyle() { BtnZMMode->setText(hooks_.ZoomMode() != 0 ? "ｸﾘｯｸ" : "ﾘｱﾙﾀｲﾑ"); }

void VibPictureStrip::ShowPreviousViewButton() { BtnZMBak->setEnabled(drawing::HasPreviousView(control_.History)); }

void VibPictureStrip::ClearMouseMode() {
  control_.Mode = MouseMode::None;
  for (QRadioButton* b : OptImgMode) {
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusion is
    // lifted while all three are cleared.
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(true);
  }
}

// The step and the style are read from the hooks at each event, so a changed setting counts from
// the next one. The view is stored before the reaction is acted on, and the redraw comes last,
// when the buttons and the band are up to date.
void VibPictureStrip::ApplyView(const std::function<ViewReaction(VibViewControl&, const DrawnView&)>& change) {
  // While the owner is busy the event is dropped, not queued: change is not called and control_
  // stays as it was.
  if (hooks_.Busy && hooks_.Busy()) return;
  control_.ClickRotateStep = hooks_.ClickRotation();
  control_.Style = hooks_.ZoomMode() != 0 ? ZoomStyle::Click : ZoomStyle::RealTime;
  control_.View = hooks_.View();
  const ViewReaction r = change(control_, hooks_.Drawn());
  hooks_.View() = control_.View;
  if (r.ClearModeOptions) ClearMouseMode();
  if (r.HistoryChanged) ShowPreviousViewButton();
  if (r.Band) {
    // The band goes on the overlay, so a drag can show it without the picture being drawn again. A
    // box is four lines between two opposite corners, otherwise one line joins the points.
    platform::RecordingCanvas& overlay = Pic1->StartOverlay();
    overlay.SetDrawWidth(1);
    const platform::VbColor c = platform::RGB(200, 200, 0);
    const RubberBand& b = *r.Band;
    if (b.Box) {
      overlay.Line(b.X1, b.Y1, b.X2, b.Y1, c);
      overlay.Line(b.X2, b.Y1, b.X2, b.Y2, c);
      overlay.Line(b.X2, b.Y2, b.X1, b.Y2, c);
      overlay.Line(b.X1, b.Y2, b.X1, b.Y1, c);
    } else {
      overlay.Line(b.X1, b.Y1, b.X2, b.Y2, c);
    }
    Pic1->ShowOverlay();
  }
  if (r.Redraw) hooks_.Redraw();
}

void VibPictureStrip::Pic1_MouseDown(int button, double x, double y) {
  ApplyView([&](VibViewControl& c, const DrawnView&) { return MouseDown(c, button, x, y); });
}

void VibPictureStrip::Pic1_MouseMove(int button, double x, double y) {
  ApplyView([&](VibViewControl& c, const DrawnView& drawn) { return MouseMove(c, drawn, button, x, y); });
}

void VibPictureStrip::Pic1_MouseUp(int button, double x, double y) {
  // Done outside ApplyView, so the band disappears on release even if the event is then dropped as
  // busy.
  Pic1->ClearOverlay();
  ApplyView([&](VibViewControl& c, const DrawnView& drawn) { return MouseUp(c, drawn, button, x, y); });
}

// Qt reports a usual wheel notch as 120, and finer wheels send less. Parts add up until a notch is
// full: three turns of 50 make 150, which gives one step and leaves 30. A turn of -250 gives two
// steps toward the user and leaves -10.
void VibPictureStrip::WheelTurned(int angle) {
  constexpr int kNotch = 120;
  wheelAccumulated_ += angle;
  control_.WheelOverPicture = Pic1->underMouse();
  while (std::abs(wheelAccumulated_) >= kNotch) {
    const bool towardUser = wheelAccumulated_ < 0;
    // Taken off before the step, so the loop ends even when ApplyView returns at once.
    wheelAccumulated_ += towardUser ? kNotch : -kNotch;
    ApplyView([&](VibViewControl& c, const DrawnView& drawn) { return WheelStep(c, drawn, towardUser); });
  }
}

}  // namespace vibration::picture

#include <filesystem>

#include "common/program_files/path_files.h"
#include "common/sections/section_library_lists.h"

namespace vibration::picture {

// Replaces both outputs. Messages from reading the path list are answered with true and not shown.
void ReadOutlineLibrary(const std::string& programFolder, const std::string& workFolder, std::vector<std::string>& folders,
                        sections::SectionLibrary& library) {
  const program_files::ZairyoPathList paths =
      program_files::ReadZairyoPath(programFolder, workFolder, [](const platform::MsgShown&) { return true; });
  folders.clear();
  std::error_code ec;
  for (const std::string& dir : paths.ZairyoDirs) {
    // With an error code the test does not throw; a folder that is absent or cannot be examined
    // counts as false and is passed over. The rest keep the list's order.
    if (std::filesystem::is_directory(dir, ec)) folders.push_back(dir);
  }
  // The reader needs somewhere to put what it skipped; the list is not passed on to the caller.
  std::vector<std::string> skipped;
  library = sections::ReadZaiCsvList(folders, skipped);
}

}  // namespace vibration::picture
