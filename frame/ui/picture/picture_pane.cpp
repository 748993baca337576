/*
 * Builds the model picture with the controls on and around it, and turns their clicks, choices and
 * wheel turns into changes of the view and display settings. Most handlers write to the shared
 * FrameDoc and then call Dsp_Pic, which ends a running animation, refreshes the pattern panel,
 * gathers the inputs, runs the drawing pass and hands the result to the host. The host also
 * switches load patterns, opens the settings dialogs and shows the menu states. An AnimationPlayer
 * drives the animation button, so nothing here may redraw before the constructor has made it.
 * Flags held by scoped rollbacks stop pattern switches and wheel steps from re-entering
 * themselves.
 */
#include "frame/ui/picture/picture_pane.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>

#include "common/basic/number_text.h"
#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "frame/drawing/deformed_shape.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/ui/animation/frame_animation.h"
#include "frame/files/data_file_reader.h"
#include "frame/input/pattern_commands.h"
#include "frame/ui/bar/menu_bar.h"
#include "common/drawing/dim_history.h"
#include "frame/view/image_template.h"
#include "frame/view/solved_patterns.h"
#include "frame/view/view_history.h"
#include "frame/view/view_navigation.h"
#include "frame/view/view_switches.h"
#include "platform/core/message_box.h"
#include "frame/ui/picture/button_pictures.h"
#include "platform/core/twips.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/wrapping_controls.h"

namespace frame {

using platform::IndexedName;
using platform::SetOptionValue;

namespace {

constexpr int kWheelNotch = 120;

// The length is passed on because a string_view need not end in a zero byte.
QString Text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A view command that fails ends where it failed, leaving the view as far
// as it was changed; it has no message of its own.
template <class F>
void EndsQuietly(const char* what, F step) {
  try {
    step();
  } catch (const std::exception& e) {
    // Only exceptions derived from std::exception end here, as a line in the log; anything else
    // passes through to the caller.
    qWarning("%s failed: %s", what, e.what());
  }
}

// Focus changes of a hidden or disabled picture are of no consequence.
void FocusQuietly(QWidget* w) {
  if (w->isEnabled()) w->setFocus();
}

}  // namespace

// The order of construction matters: the picture must exist before the controls laid on it, and
// the hidden picture labels before the buttons that borrow their pixmaps. The animation objects
// come last because they take the finished controls.
PicturePane::PicturePane(QWidget* client, platform::FormKit& kit, FrameDoc& doc, PicturePaneHost& host)
    : kit_(kit), doc_(doc), host_(host) {
  ComboImgTemplate = kit_.Make<QComboBox>(client, "ComboImgTemplate", {60, 510, 1800, 330});
  platform::OnChoose(this, ComboImgTemplate, [this] { ComboImgTemplate_Click(); });
  ComboAnimationType = kit_.Make<QComboBox>(client, "ComboAnimationType", {1920, 510, 2400, 330});
  for (const char* entry : {"変位図ｱﾆﾒｰｼｮﾝ表示\t", "部材Ｙ軸ﾓｰﾒﾝﾄ線図", "部材Ｚ軸ﾓｰﾒﾝﾄ線図", "部材Ｙ軸せん断力線図",
                            "部材Ｚ軸せん断力線図"}) {
    ComboAnimationType->addItem(entry);
  }
  BtnAnimation = kit_.Make<platform::CommandButton>(client, "BtnAnimation", {4380, 480, 450, 390});
  BtnAnimation->setToolTip(ui::kAnimationIdleTip);
  MakeColourLegends(client);

  const char* imgModes[] = {"移動", "拡縮", "回転"};
  // The rotation's tip is the form's own, which names a move.
  const char* imgModeTips[] = {"イメージを移動します", "イメージを拡縮します", "イメージを移動します"};
  // The three options share one parent, so Qt's exclusive radio buttons switch each other off. At
  // a pitch of 680 twips they fill the group's width exactly: 3 x 680 = 2040.
  QWidget* modes = kit_.OptionGroup(client, {5880, 1020, 2040, 360});
  for (int i = 0; i < 3; ++i) {
    OptImgMode[i] = kit_.Make<QRadioButton>(modes, IndexedName("OptImgMode", i), {i * 680.0, 0, 660, 360}, imgModes[i]);
    OptImgMode[i]->setToolTip(imgModeTips[i]);
  }
  // The handler records index + 1 as the picture mode, so 0 stays free for no mode: choosing the
  // third option stores 3.
  platform::OnSelect(this, OptImgMode, [this](int i) { OptImgMode_Click(i); });
  // The previous view shows a picture; its name is its tip.
  const char* zoomCaptions[] = {"", "ﾘｱﾙﾀｲﾑ", "全表示"};
  const char* zoomTips[] = {"前画面", "移動・拡縮モードを変更します", "イメージをデフォルトの表示に戻します"};
  const double zoomLeft[] = {8040, 8550, 9510}, zoomWidth[] = {450, 900, 720};
  for (int i = 0; i < 3; ++i) {
    BtnZMCmd[i] = kit_.Make<platform::CommandButton>(client, IndexedName("BtnZMCmd", i),
                                                     {zoomLeft[i], 1020, zoomWidth[i], 360}, zoomCaptions[i]);
    BtnZMCmd[i]->setToolTip(zoomTips[i]);
  }
  BtnClcSet = kit_.Make<platform::CommandButton>(client, "BtnClcSet", {10320, 1020, 1260, 360}, "計算条件設定");
  BtnClcSet->setToolTip("計算条件・単位設定ダイアログを表示します");
  BtnDspSet = kit_.Make<platform::CommandButton>(client, "BtnDspSet", {11640, 1020, 1080, 360}, "表示切替>");
  BtnDspSet->setToolTip("イメージ表示条件設定ダイアログを表示します");

  // The picture is created directly instead of through Make, so its parent, its name in the kit
  // and its geometry are set by hand. Without the registration a lookup by name would not find
  // Pic1.
  Pic1 = new PictureBox("Pic1");
  Pic1->setParent(client);
  kit_.Register("Pic1", Pic1);
  kit_.SetTwipsGeometry(Pic1, {5880, 1500, 9155, 8655});
  // Presses and releases go to the picture's mouse handler (PictureMouse),
  // which first leaves a diagram picture through LeaveDiagramPicture; the
  // pane keeps the pointer's place for the wheel.
  connect(Pic1, &PictureBox::MouseMove, this, [this](int b, int s, double x, double y) { Pic1_MouseMove(b, s, x, y); });
  MakeViewControls();

  BtnGenAVI = kit_.Make<platform::CommandButton>(client, "BtnGenAVI", {12600, 1470, 2400, 360}, ui::kAviButtonCaption);
  BtnGenAVI->setToolTip("実行中のアニメーションからＡＶＩ ファイルを作成します");
  BtnGenAVI->hide();

  ImgCorner = kit_.Make<QLabel>(client, "ImgCorner", {15030, 10085, 180, 180});
  ImgCorner->setPixmap(CornerPicture());

  // The PicAni and PicIcon labels are never meant to be seen: they are hidden at once and serve as
  // a store of pictures that SetButtonPicture draws on.
  const QPixmap aniPictures[] = {AnimationStartPicture(), AnimationStopPicture(), AnimationPausePicture()};
  for (int i = 0; i < 3; ++i) {
    PicAni[i] = kit_.Make<QLabel>(client, IndexedName("PicAni", i), {0, 0, 300, 300});
    PicAni[i]->setPixmap(aniPictures[i]);
    PicAni[i]->hide();
  }
  for (int i = 0; i < static_cast<int>(PicIcon.size()); ++i) {
    PicIcon[i] = kit_.Make<QLabel>(client, IndexedName("PicIcon", i), {0, 0, 240, 240});
    PicIcon[i]->setPixmap(IconPicture(i));
    PicIcon[i]->hide();
  }
  SetButtonPicture(BtnAnimation, PicAni[0]);
  SetButtonPicture(BtnZMCmd[0], PicIcon[10]);
  // The player is given a reference to the animation, so the animation has to be created first and
  // must outlive the player's use of it.
  animation_ = std::make_unique<FrameAnimation>(doc_, *this);
  player_ = std::make_unique<ui::AnimationPlayer>(
      ui::AnimationControls{BtnAnimation, ComboAnimationType, BtnGenAVI, Pic1, {OptImgMode[0]->parentWidget()}},
      *animation_, doc_.View.AnimRunning);
}

PicturePane::~PicturePane() = default;

void PicturePane::BtnClcSet_Click() { OpenSettings(0); }
void PicturePane::BtnDspSet_Click() { OpenSettings(1); }

// Both settings buttons come through here, with 0 for the calculation conditions and 1 for the
// display conditions. The picture is brought up to date and given the focus before the dialog
// opens.
void PicturePane::OpenSettings(int menuIndex) {
  if (doc_.View.AnimRunning) {
    BtnAnimation_Click();
  } else {
    Dsp_Pic();
  }
  Pic1->setFocus();
  // The dialog reports its own failures; the button has nothing to add.
  try {
    host_.mnuconfig_Click(menuIndex);
  } catch (const std::exception&) {
  }
}

// ---- Redraw ---------------------------------------------------------------

DrawInputs PicturePane::PictureInputs() {
  // Collects what the drawing pass and the command state need to know from the document's view and
  // session. The host adds its own controls' values last, on top of the fields filled here.
  DrawInputs in;
  // A picture that is not shown has no area yet; the pass then only sets
  // the commands.
  if (Pic1->isVisible()) {
    in.PicWidthTwips = platform::PixelsToTwips(Pic1->width());
    in.PicHeightTwips = platform::PixelsToTwips(Pic1->height());
  }
  in.FileReadingFlg = doc_.View.LoadingFlags[0];
  in.GridRefillFlg = doc_.View.LoadingFlags[1];
  // The conditional applies to the whole "or": the flag is 1 when either InUpdate or the third
  // loading flag is set, and 0 only when both are clear.
  in.HandlerBusyFlg = doc_.View.InUpdate || doc_.View.LoadingFlags[2] ? 1 : 0;
  in.ResultsShownFlg = doc_.Session.ResultShown;
  in.MultiNodeSelCount = doc_.View.Select.NodeSelCount;
  in.MultiElemSelCount = doc_.View.Select.ElemSelCount;
  in.MultiNodeSelFlag = doc_.View.Select.NodeSelFlag;
  in.MultiElemSelFlag = doc_.View.Select.ElemSelFlag;
  host_.PictureControlInputs(in);
  return in;
}

PassStatus PicturePane::Dsp_Pic() {
  // A redraw while the animation runs would make the still picture the
  // frames' background and the frames themselves lasting, each over the
  // one before: the animation ends first, and the picture shows what the
  // command that redraws it made.
  EndAnimation();
  // The history buttons and the pattern panel are refreshed before the inputs are gathered and
  // whether or not the pass goes on to draw, so they follow the model even when the pass is
  // guarded.
  ShowViewCommands();
  SetPLoadScrollList();
  const DrawInputs in = PictureInputs();
  // When the pass is guarded, the legend, the sign caption and the menu marks keep their last
  // state. The pass is still called with the same inputs, and its status is what the caller gets.
  if (!PassGuarded(doc_.Model, in)) SetSignConvention();
  const PassResult result = RunModelViewPass(Pic1->Canvas(), doc_.Model, doc_.Session, doc_.View, in);
  host_.ApplyPassResult(result);
  return result.Status;
}

// Updates the commands without drawing. The result goes to the host by the same route as that of a
// full redraw, with only its Commands filled in.
void PicturePane::ShowCommandState() {
  PassResult result;
  result.Commands = ComputeCommandState(doc_.Model, doc_.Session, PictureInputs());
  host_.ApplyPassResult(result);
}

// Refills the pattern list and shows the panel when SolvedPatterns says so. The list is refilled
// even when the panel stays hidden; the labels and step buttons are then left as they were.
void PicturePane::SetPLoadScrollList() {
  const SolvedPatternPanel panel =
      SolvedPatterns(doc_.Model.Model.Patterns, doc_.Session.Settings.ImgSet.ChkPloadScroll == 1, doc_.Session.BatchState == -1);
  // Clearing and filling the list changes its current index, and the blocker keeps those changes
  // from going out as signals while the panel is being rebuilt.
  const QSignalBlocker quiet(ComboPLoadScroll2);
  ComboPLoadScroll2->clear();
  const std::vector<std::string> entries = PatternListTexts(doc_.Model.Model.Patterns);
  // Pattern numbers count from 1 and the texts from 0, so pattern 3 takes entries[2].
  for (int p : panel.Patterns) ComboPLoadScroll2->addItem(QString::fromStdString(entries[static_cast<std::size_t>(p - 1)]));
  FrmPloadScrollBtn->setVisible(panel.Shown);
  if (!panel.Shown) return;
  LblPloadCnt[0]->setText(QString::number(panel.Position));
  LblPloadCnt[1]->setText(QString::number(panel.Count()));
  BtnScrollPLoad[6]->setEnabled(panel.BackEnabled);
  BtnScrollPLoad[7]->setEnabled(panel.ForwardEnabled);
  // Position is the place within the listed patterns, counted from 1, not a pattern number. With
  // patterns 2 and 5 listed, pattern 5 is at position 2 and so at list index 1.
  ComboPLoadScroll2->setCurrentIndex(panel.Position - 1);
}

void PicturePane::BtnScrollPLoad_Click(int Index) {
  EndsQuietly("pattern step", [&] { PatternStep(Index); });
}

// The focus goes to the picture even when there is no pattern to step to. A target below 1 means
// none, and the host is then not asked to switch.
void PicturePane::PatternStep(int Index) {
  const int target = PatternNavigationTarget(doc_.Model.Model.Patterns, Index);
  if (Pic1->isEnabled()) Pic1->setFocus();
  if (target < 1) return;
  // While the host switches, its redraw may refill the pattern list; the flag makes
  // ComboPLoadScroll2_Click ignore any choice reported meanwhile. The rollback restores it even
  // when the switch throws.
  const QScopedValueRollback<bool> switching(switchingPattern_, true);
  host_.SwitchPattern(target);
}

void PicturePane::ComboPLoadScroll2_Click() {
  if (switchingPattern_ || ComboPLoadScroll2->currentIndex() < 0) return;
  // The number is read from the first three characters of the entry, since the list index does not
  // give it when patterns are left out of the list. Text that yields no number in range is dropped
  // by the next check.
  const int pattern = static_cast<int>(basic::Val(ComboPLoadScroll2->currentText().left(3).toStdString()));
  if (pattern < 1 || pattern > kMaxLoadPatterns) return;
  const QScopedValueRollback<bool> switching(switchingPattern_, true);
  host_.SwitchPattern(pattern);
}
// The menu's marks, the colour legend and the sign caption follow the
// switches and the sign options at every redraw.
void PicturePane::SetSignConvention() {
  const SignConvention signs = SignConventionOf(doc_.Session.Settings.OptionSet, doc_.Session.Settings.ImgSet.OptDspCol);
  // At most one legend frame is visible, because all of them occupy the same place. A LegendFrame
  // that matches no index hides them all.
  for (int i = 0; i < static_cast<int>(FrmDispCol.size()); ++i) {
    FrmDispCol[static_cast<std::size_t>(i)]->setVisible(i == signs.LegendFrame);
  }
  LblForceXSng->setText(Text(signs.ForceSignCaption));
  host_.ShowViewMenuStates();
}

namespace {

// A strip running through a colour scale from r = 0 on the left to 1.
QPixmap ScaleStrip(platform::VbColor (*scale)(double), int width, int height) {
  QImage strip(width, height, QImage::Format_RGB32);
  for (int x = 0; x < width; ++x) {
    // The ends of the scale fall on the first and last pixel: with a width of 5, x = 0, 2 and 4
    // give r = 0, 0.5 and 1. A strip one pixel wide takes r = 1, which avoids dividing by zero.
    const QColor c = platform::ToQColor(scale(width > 1 ? static_cast<double>(x) / (width - 1) : 1.0));
    for (int y = 0; y < height; ++y) strip.setPixelColor(x, y, c);
  }
  return QPixmap::fromImage(strip);
}

}  // namespace

// Beside the animation controls: one strip per scale with what it means.
void PicturePane::MakeColourLegends(QWidget* client) {
  constexpr platform::TwipsRect kFrame{4980, 450, 4560, 450};
  constexpr double kStripWidth = 900, kTextWidth = 1260, kRowTop = 60, kRowHeight = 300;
  const int stripPixels = platform::TwipsToWholePixels(kStripWidth);
  const int stripHeight = platform::TwipsToWholePixels(150);
  // A strip is 150 twips high in a row of 300, and the offset of 75 centres it beside its text.
  auto strip = [&](QWidget* frame, double left, platform::VbColor (*scale)(double)) {
    auto* l = new QLabel(frame);
    platform::SetTwips(l, {left, kRowTop + 75, kStripWidth, 150});
    l->setPixmap(ScaleStrip(scale, stripPixels, stripHeight));
  };
  for (int i = 0; i < static_cast<int>(FrmDispCol.size()); ++i) {
    QFrame* frame = kit_.Make<QFrame>(client, IndexedName("FrmDispCol", i), kFrame);
    FrmDispCol[static_cast<std::size_t>(i)] = frame;
    // Frame 0 is the bending stress with one scale. The others show two strips, one for each sign
    // of the axial force, and the legend decides which sign is red.
    if (i == 0) {
      kit_.MakeLabel(frame, "曲げ応力", {60, kRowTop, kTextWidth, kRowHeight});
      strip(frame, 60 + kTextWidth, &StressScaleColor);
    } else {
      const AxialLegend legend = AxialLegendOf(i);
      auto positive = legend.PositiveRed ? &RedScaleColor : &BlueScaleColor;
      auto negative = legend.PositiveRed ? &BlueScaleColor : &RedScaleColor;
      strip(frame, 60, positive);
      kit_.MakeLabel(frame, Text(legend.Positive), {60 + kStripWidth + 60, kRowTop, kTextWidth, kRowHeight});
      // The second pair starts at 60 + 900 + 60 + 1260 = 2280. Its text begins at 3240 and ends at
      // 4500, just inside the frame's 4560, so wider strips or texts need a wider frame.
      const double second = 60 + kStripWidth + 60 + kTextWidth;
      strip(frame, second, negative);
      kit_.MakeLabel(frame, Text(legend.Negative), {second + kStripWidth + 60, kRowTop, kTextWidth, kRowHeight});
    }
    frame->hide();
  }
  LblForceXSng = kit_.Make<QLabel>(client, "LblForceXSng", {9660, 540, 3600, 300});
}

// ---- Wheel ------------------------------------------------------------------

// One step per notch of 120; the turns of a fine-grained wheel add up to a
// notch, and a turn the other way starts a new one. A step that is still
// running when another turn arrives (its redraw let events through) makes
// no second step.
void PicturePane::WheelTurned(int delta) {
  // Turns that arrive during a step are dropped, not added up for later.
  if (wheelBusy_ || delta == 0) return;
  const QScopedValueRollback<bool> busy(wheelBusy_, true);
  // Turns of 40, 40 and 40 reach 120 and make one step. After 80, a turn of -30 first clears the
  // sum and leaves -30.
  if ((wheelAccumulated_ < 0) != (delta < 0)) wheelAccumulated_ = 0;
  wheelAccumulated_ += delta;
  if (std::abs(wheelAccumulated_) < kWheelNotch) return;
  const bool up = wheelAccumulated_ < 0;  // turned towards the user
  // The whole sum is cleared, not reduced by one notch, so a single turn of 240 still makes one
  // step. Clearing it before the step also means a failed step leaves nothing behind.
  wheelAccumulated_ = 0;
  try {
    up ? vbWheelzoomup() : vbWheelzoomdown();
  } catch (const std::exception& e) {
    qWarning("wheel step failed: %s", e.what());
  }
}

void PicturePane::vbWheelzoomup() { WheelStep(true); }
void PicturePane::vbWheelzoomdown() { WheelStep(false); }

// Zoom about the pointer with no view drag mode, turn the azimuth in the
// rotation mode; inert before the first drawing and off the picture.
void PicturePane::WheelStep(bool up) {
  // The qualified name reaches the free function, which this method would otherwise hide. It works
  // on the stored view about the last pointer position; when it reports no change, the redraw is
  // spared.
  if (!frame::WheelStep(doc_.Session.Settings.View, doc_.View.Picture, static_cast<WheelMode>(doc_.View.Pick.PicMode), up,
                        doc_.View.MouseOnPic, doc_.View.PicCursorX, doc_.View.PicCursorY)) {
    return;
  }
  Dsp_Pic();
}

// ---- Picture modes and mouse ----------------------------------------------

void PicturePane::OptImgMode_Click(int Index) { doc_.View.Pick.PicMode = static_cast<std::int16_t>(Index + 1); }

// While a full-extent diagram picture is shown, a press only returns to the
// model view and a move only says so.
bool PicturePane::LeaveDiagramPicture() {
  if (doc_.View.AniOutKind < 1) return false;
  // The kind is cleared before the redraw, so the pass already finds the model view in force.
  doc_.View.AniOutKind = 0;
  Dsp_Pic();
  return true;
}

void PicturePane::Pic1_MouseMove(int, int, double X, double Y) {
  // The pointer's place is not recorded while a diagram picture is shown, so the wheel keeps the
  // last position taken over the model view.
  if (doc_.View.AniOutKind >= 1) {
    Pic1->setToolTip("画面クリックでアニメーション形状が解除されます");
    return;
  }
  doc_.View.MouseOnPic = true;
  doc_.View.PicCursorX = X;
  doc_.View.PicCursorY = Y;
}

void PicturePane::BtnZMCmd_Click(int Index) {
  EndsQuietly("view command", [&] { ZoomStep(Index); });
}

void PicturePane::ZoomStep(int Index) {
  ViewState& view = doc_.Session.Settings.View;
  switch (Index) {
    case 0:  // previous view; there is no forward history
      PopPreviousView(view);
      Dsp_Pic();
      break;
    case 1:
      // The button's caption is itself the state that decides the branch. The two texts must match
      // those set in ShowStoredSettings, or the toggle no longer follows ViewClickMode. Only the
      // mode changes here, so no redraw is made.
      if (BtnZMCmd[1]->text() != "ﾘｱﾙﾀｲﾑ") {
        view.ViewClickMode = 0;
        BtnZMCmd[1]->setText("ﾘｱﾙﾀｲﾑ");
      } else {
        view.ViewClickMode = 1;
        BtnZMCmd[1]->setText("ｸﾘｯｸ");
      }
      break;
    case 2:  // fit all; the history stays
      host_.EndNodePicking();
      FitAllView(view, doc_.Session.Settings.ImgSet.TxtZMoff);
      host_.Dsp_Grid_All();
      Dsp_Pic();
      break;
    // An unknown index leaves at once, without moving the focus.
    default: return;
  }
  FocusQuietly(Pic1);
}

void PicturePane::MnuSitenPreset_Click(int Index) {
  // A preset that is not applied causes no redraw and no change of focus.
  if (!ApplyViewPreset(doc_.Session.Settings.View, Index)) return;
  Dsp_Pic();
  FocusQuietly(Pic1);
}

void PicturePane::ForgetTemplate() {
  // A display setting changed by hand no longer matches the chosen template, so the list shows no
  // entry. The blocker keeps this from counting as a choice, and OptUserSet 0 records that no
  // template is in force.
  const QSignalBlocker quiet(ComboImgTemplate);
  ComboImgTemplate->setCurrentIndex(-1);
  doc_.Session.Settings.ImgSet.OptUserSet = 0;
}

void PicturePane::BtnView_Click(int Index) {
  EndsQuietly("display switch", [&] { ViewSwitchStep(Index); });
}

void PicturePane::ViewSwitchStep(int Index) {
  ForgetTemplate();
  // Buttons 30 and 31 step through the viewpoint presets, forward and backward; the other indices
  // go to the display switches. The host's marks are set one by one so that only the new preset
  // stays marked.
  if (Index == 30 || Index == 31) {
    const int next = NextViewPreset(doc_.Session.Settings.View, Index == 30);
    for (int p = 0; p < kViewPresetCount; ++p) host_.MarkViewPreset(p, p == next);
    MnuSitenPreset_Click(next);
  } else {
    PressViewSwitch(doc_.Session.Settings.ImgSet, Index);
  }
  if (doc_.View.AnimRunning) {
    BtnAnimation_Click();
  } else {
    Dsp_Pic();
  }
  FocusQuietly(Pic1);
}

void PicturePane::ViewMenu_Click(ViewMenuKind menu, int Index) {
  EndsQuietly("view menu", [&] { ViewMenuStep(menu, Index); });
}

void PicturePane::ViewMenuStep(ViewMenuKind menu, int Index) {
  ImgSetSettings& s = doc_.Session.Settings.ImgSet;
  // These three menus return before the template is forgotten: a viewpoint, a dimension command or
  // an image command leaves the chosen template in force.
  switch (menu) {
    case ViewMenuKind::SitenPreset: MnuSitenPreset_Click(Index); return;
    case ViewMenuKind::Dim: MnuDim_Click(Index); return;
    case ViewMenuKind::ImgCmd: mnuImgCmd_Click(Index); return;
    default: break;
  }
  ForgetTemplate();
  switch (menu) {
    case ViewMenuKind::ViewSet:
      // An index without a switch gives a null pointer and toggles nothing, though the picture is
      // still redrawn.
      if (std::int16_t* v = ViewMenuSwitch(s, Index)) Toggle(*v);
      break;
    case ViewMenuKind::AxisG: s.OptAxisG = static_cast<std::int16_t>(Index); break;
    case ViewMenuKind::AxisB: Toggle(s.ChkAxisB); break;
    case ViewMenuKind::VesDsp:
      s.OptVesDsp = static_cast<std::int16_t>(Index);
      // A scaled outline needs the sizes of the outlines measured again.
      if (Index == 1 || Index == 2) doc_.Model.Model.SectionOutlineRefresh = 1;
      break;
    case ViewMenuKind::Senzu: {
      std::int16_t* diagrams[] = {&s.ChkMoY, &s.ChkMoZ, &s.ChkSFY, &s.ChkSFZ};
      if (Index >= 0 && Index < 4) Toggle(*diagrams[Index]);
      break;
    }
    default: break;
  }
  Dsp_Pic();
}

void PicturePane::StartDimMode(int mode) { host_.StartDimMode(mode); }

void PicturePane::MnuDim_Click(int Index) {
  DimLineTable& dims = doc_.Model.Model.DimLines;
  // A drag mode still in force would compete with the dimension mode for the same presses, so it
  // ends first, whichever entry was chosen.
  EndPictureMode();
  switch (Index) {
    case 0:
    case 1: {
      // The placing mode depends on the direction of the view as well as on the entry. No value
      // means that no further line can be placed; the message is then shown and the dimension
      // display stays as it was.
      const std::optional<int> mode = drawing::DimPlacingMode(dims, doc_.Session.Settings.View.ViewElevation, doc_.Session.Settings.View.ViewAzimuth, Index);
      if (!mode) {
        platform::MsgBox(drawing::kDimLimitMessage, platform::MsgButtons::Ok, platform::MsgIcon::Warning,
                         drawing::kDimLimitTitle);
        return;
      }
      // Dimension lines are switched on so that the new one will be seen, and the pick starts
      // again from its first step.
      doc_.Session.Settings.ImgSet.ChkDim = 1;
      doc_.View.Pick.PickStep = 0;
      StartDimMode(*mode);
      return;
    }
    case 2: StartDimMode(3); return;
    case 3: StartDimMode(4); return;
    case 4:
      // Mode 0 goes to the host before the table is emptied, so no dimension mode is left working
      // on lines that are gone.
      StartDimMode(0);
      DeleteAllDimLines(dims);
      break;
    case 5: UndoDim(dims); break;
    case 6: RedoDim(dims); break;
    case 7: Toggle(doc_.Session.Settings.ImgSet.ChkDim); break;
    default: return;
  }
  Dsp_Pic();
}

void PicturePane::mnuImgCmd_Click(int Index) {
  switch (Index) {
    case 0:
      if (QClipboard* clip = QApplication::clipboard()) {
        clip->clear();
        // The copy is taken from the canvas, not from the widget, so the buttons and the pattern
        // panel lying on the picture are not in it.
        clip->setImage(Pic1->Canvas().Image());
      }
      break;
    case 1: OptImgMode[2]->setChecked(true); break;
    case 2: platform::Press(BtnZMCmd[0]); break;
    case 3: platform::Press(BtnZMCmd[2]); break;
    default: break;
  }
}

// The previous-view button follows the history, the dimension menu its
// own; a push by a mouse operation shows at its redraw.
void PicturePane::ShowViewCommands() {
  BtnZMCmd[0]->setEnabled(HasPreviousView(doc_.Session.Settings.View));
  host_.ShowDimMenuStates();
}

void PicturePane::MakeViewControls() {
  constexpr double kButtonSize = 330;
  constexpr double kColumnTop = 420;  // below the pattern caption the picture draws
  // The switches stand in one column, 330 twips apart: button 2 is at 420 + 2 x 330 = 1080. Slots
  // 30 and 31 belong to the preset buttons below, so kViewSwitchButtons must not exceed 30.
  for (int i = 0; i < kViewSwitchButtons; ++i) {
    const ViewSwitchButton& t = ViewSwitchButtonText(i);
    auto* b = kit_.Make<platform::CommandButton>(Pic1, IndexedName("BtnView", i), {0, kColumnTop + i * kButtonSize, kButtonSize, kButtonSize},
                                                 Text(t.Caption));
    b->setToolTip(Text(t.ToolTip));
    // Without a focus policy, a click on a button over the picture does not take the keyboard
    // focus away from the control that has it.
    b->setFocusPolicy(Qt::NoFocus);
    BtnView[static_cast<std::size_t>(i)] = b;
  }
  const double cycleTop = kColumnTop + kViewSwitchButtons * kButtonSize + 60;
  BtnView[30] = kit_.Make<platform::CommandButton>(Pic1, IndexedName("BtnView", 30), {0, cycleTop, kButtonSize, kButtonSize}, "▼");
  BtnView[30]->setToolTip("視点プリセット順送り");
  BtnView[31] =
      kit_.Make<platform::CommandButton>(Pic1, IndexedName("BtnView", 31), {0, cycleTop + kButtonSize, kButtonSize, kButtonSize}, "▲");
  BtnView[31]->setToolTip("視点プリセット逆順送り");
  for (int i : {30, 31}) BtnView[static_cast<std::size_t>(i)]->setFocusPolicy(Qt::NoFocus);

  FrmPloadScrollBtn = kit_.Make<QFrame>(Pic1, "FrmPloadScrollBtn", {420, 30, 3600, 390});
  FrmPloadScrollBtn->setAutoFillBackground(true);
  // The step buttons keep the indices 6 and 7, which PatternNavigationTarget receives as the kind
  // of step and SetPLoadScrollList uses to enable them.
  BtnScrollPLoad[6] = kit_.Make<platform::CommandButton>(FrmPloadScrollBtn, IndexedName("BtnScrollPLoad", 6), {30, 30, 330, 330}, "<");
  BtnScrollPLoad[6]->setToolTip("１つ前の荷重パターン番号に戻します");
  ComboPLoadScroll2 = kit_.Make<QComboBox>(FrmPloadScrollBtn, "ComboPLoadScroll2", {390, 30, 1980, 330});
  BtnScrollPLoad[7] = kit_.Make<platform::CommandButton>(FrmPloadScrollBtn, IndexedName("BtnScrollPLoad", 7), {2400, 30, 330, 330}, ">");
  BtnScrollPLoad[7]->setToolTip("１つ先の荷重パターン番号に進めます");
  LblPloadCnt[0] = kit_.Make<QLabel>(FrmPloadScrollBtn, IndexedName("LblPloadCnt", 0), {2760, 60, 360, 270});
  LblPloadCnt[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  kit_.MakeLabel(FrmPloadScrollBtn, "/", {3120, 60, 120, 270});
  LblPloadCnt[1] = kit_.Make<QLabel>(FrmPloadScrollBtn, IndexedName("LblPloadCnt", 1), {3240, 60, 360, 270});
  platform::OnChoose(this, ComboPLoadScroll2, [this] { EndsQuietly("pattern choice", [&] { ComboPLoadScroll2_Click(); }); });
  FrmPloadScrollBtn->hide();
  Pic1->installEventFilter(this);
  ComboAnimationType->installEventFilter(this);
}

// The pattern panel keeps to the picture's top right corner.
bool PicturePane::eventFilter(QObject* watched, QEvent* event) {
  // Choosing another animation type stops the running one.
  if (watched == ComboAnimationType && event->type() == QEvent::FocusIn) StopAnimation();
  if (watched == Pic1 && event->type() == QEvent::Resize) {
    platform::TwipsRect r = kit_.TwipsGeometry(FrmPloadScrollBtn);
    // At a picture width of 9155 twips the panel's left edge is 9155 - 3600 - 60 = 5495. On a
    // picture too narrow for the panel it stops at 0 instead of going negative.
    r.Left = std::max(0.0, platform::PixelsToTwips(Pic1->width()) - r.Width - 60);
    kit_.SetTwipsGeometry(FrmPloadScrollBtn, r);
  }
  return QObject::eventFilter(watched, event);
}
void PicturePane::BtnAnimation_Click() { player_->BtnAnimation_Click(); }
void PicturePane::BtnGenAVI_Click() { player_->BtnGenAVI_Click(); }
// A missing or refused template changes nothing and shows nothing.
void PicturePane::ComboImgTemplate_Click() {
  const int entry = ComboImgTemplate->currentIndex();
  if (entry < 0) return;
  const picture_settings::ImgTemplateFormat& format = FrameImgTemplates();
  const std::filesystem::path file =
      std::filesystem::path(doc_.Session.Templates.TemplateDir) / picture_settings::ImgTemplateFileName(format, entry + 1);
  const std::optional<picture_settings::ImgTemplate> tpl = picture_settings::ReadImgTemplate(format, file.string());
  if (!tpl) return;
  ApplyImageTemplate(doc_.Session.Settings, *tpl);
  Dsp_Pic();
  doc_.Session.Settings.ImgSet.OptUserSet = static_cast<std::int16_t>(entry + 1);
}

void PicturePane::StopAnimation() {
  player_->RequestStop();
}

// Unlike StopAnimation, which only asks for a stop, this must have ended the animation when it
// returns, because Dsp_Pic draws right after it.
void PicturePane::EndAnimation() { player_->StopNow(); }

void PicturePane::EndPictureMode() {
  if (doc_.View.Pick.PicMode <= 0) return;
  doc_.View.Pick.PicMode = 0;
  // Qt ignores a plain setChecked(false) on the checked button of an exclusive group, so the
  // options are switched off through SetOptionValue.
  for (QRadioButton* option : OptImgMode) SetOptionValue(option, false);
  Pic1->unsetCursor();
}

// Unlike EndPictureMode, this runs even when no mode is set and leaves the pointer's shape alone.
// The count must not exceed the three options that exist.
void PicturePane::ClearPictureModes(int optionCount) {
  doc_.View.Pick.PicMode = 0;
  for (int i = 0; i < optionCount; ++i) SetOptionValue(OptImgMode[static_cast<std::size_t>(i)], false);
}

void PicturePane::ShowImgTemplates(const std::vector<std::string>& items, int index) {
  platform::SetComboItems(ComboImgTemplate, items);
  // Showing the stored entry must not count as choosing it, which would read the template file and
  // overwrite the settings.
  const QSignalBlocker block(ComboImgTemplate);
  ComboImgTemplate->setCurrentIndex(index);
}

// Brings the controls into line with stored settings. The angle and fit offset are also copied
// into their text fields, and the offset's text is what the fit-all command later uses.
void PicturePane::ShowStoredSettings() {
  FrameSettings& s = doc_.Session.Settings;
  BtnZMCmd[1]->setText(s.View.ViewClickMode != 0 ? "ｸﾘｯｸ" : "ﾘｱﾙﾀｲﾑ");
  s.ImgSet.TxtZMAng = std::to_string(s.View.ViewClickAngle);
  s.ImgSet.TxtZMoff = std::to_string(s.View.ViewFitOffset);
  SetButtonPicture(BtnZMCmd[0], PicIcon[10]);
  if (ComboAnimationType->count() > 0) ComboAnimationType->setCurrentIndex(0);
  SetButtonPicture(BtnAnimation, PicAni[0]);
}

void PicturePane::ApplyCommandState(const CommandState& c) {
  // The button and the type list share one flag, so a type cannot be chosen while the animation
  // itself is unavailable.
  BtnAnimation->setEnabled(c.AnimationEnabled);
  ComboAnimationType->setEnabled(c.AnimationEnabled);
}

}  // namespace frame
