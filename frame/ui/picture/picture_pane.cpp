#include "frame/ui/picture/picture_pane.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <algorithm>
#include <cstdlib>
#include <exception>

#include "frame/document/frame_doc.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/ui/animation/animation_player.h"
#include "frame/ui/picture/button_pictures.h"
#include "platform/core/twips.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"
#include "platform/qt/wrapping_controls.h"

namespace frame {

using platform::IndexedName;
using platform::SetOptionValue;

namespace {

constexpr int kWheelNotch = 120;

}  // namespace

PicturePane::PicturePane(QWidget* client, platform::FormKit& kit, FrameDoc& doc, PicturePaneHost& host)
    : kit_(kit), doc_(doc), host_(host) {
  ComboImgTemplate = kit_.Make<QComboBox>(client, "ComboImgTemplate", {60, 510, 1800, 330});
  ComboAnimationType = kit_.Make<QComboBox>(client, "ComboAnimationType", {1920, 510, 2400, 330});
  for (const char* entry : {"変位図ｱﾆﾒｰｼｮﾝ表示\t", "部材Ｙ軸ﾓｰﾒﾝﾄ線図", "部材Ｚ軸ﾓｰﾒﾝﾄ線図", "部材Ｙ軸せん断力線図",
                            "部材Ｚ軸せん断力線図"}) {
    ComboAnimationType->addItem(entry);
  }
  BtnAnimation = kit_.Make<platform::CommandButton>(client, "BtnAnimation", {4380, 480, 450, 390});
  BtnAnimation->setToolTip("アニメーション表示を実行します");
  platform::OnClick(this, BtnAnimation, [this] { BtnAnimation_Click(); });

  const char* imgModes[] = {"移動", "拡縮", "回転"};
  QWidget* modes = kit_.OptionGroup(client, {5880, 1020, 2040, 360});
  for (int i = 0; i < 3; ++i) {
    OptImgMode[i] = kit_.Make<QRadioButton>(modes, IndexedName("OptImgMode", i), {i * 680.0, 0, 660, 360}, imgModes[i]);
  }
  platform::OnSelect(this, OptImgMode, [this](int i) { OptImgMode_Click(i); });
  const char* zoomCaptions[] = {"", "ﾘｱﾙﾀｲﾑ", "全表示"};
  const double zoomLeft[] = {8040, 8550, 9510}, zoomWidth[] = {450, 900, 720};
  for (int i = 0; i < 3; ++i) {
    BtnZMCmd[i] = kit_.Make<platform::CommandButton>(client, IndexedName("BtnZMCmd", i),
                                                     {zoomLeft[i], 1020, zoomWidth[i], 360}, zoomCaptions[i]);
  }
  platform::OnClick(this, BtnZMCmd, [this](int i) { BtnZMCmd_Click(i); });
  BtnClcSet = kit_.Make<platform::CommandButton>(client, "BtnClcSet", {10320, 1020, 1260, 360}, "計算条件設定");
  BtnClcSet->setToolTip("計算条件・単位設定ダイアログを表示します");
  platform::OnClick(this, BtnClcSet, [this] { BtnClcSet_Click(); });
  BtnDspSet = kit_.Make<platform::CommandButton>(client, "BtnDspSet", {11640, 1020, 1080, 360}, "表示切替>");
  BtnDspSet->setToolTip("イメージ表示条件設定ダイアログを表示します");
  platform::OnClick(this, BtnDspSet, [this] { BtnDspSet_Click(); });

  Pic1 = new PictureBox("Pic1");
  Pic1->setParent(client);
  kit_.Register("Pic1", Pic1);
  kit_.SetTwipsGeometry(Pic1, {5880, 1500, 9155, 8655});
  connect(Pic1, &PictureBox::MouseDown, this, [this](int b, int s, double x, double y) { Pic1_MouseDown(b, s, x, y); });
  connect(Pic1, &PictureBox::MouseMove, this, [this](int b, int s, double x, double y) { Pic1_MouseMove(b, s, x, y); });
  connect(Pic1, &PictureBox::MouseUp, this, [this](int b, int s, double x, double y) { Pic1_MouseUp(b, s, x, y); });
  connect(Pic1, &PictureBox::DblClick, this, [this] { Pic1_DblClick(); });

  BtnGenAVI = kit_.Make<platform::CommandButton>(client, "BtnGenAVI", {12600, 1470, 2400, 360}, "ｱﾆﾒｰｼｮﾝAVI ﾌｧｲﾙ作成");
  BtnGenAVI->setToolTip("実行中のアニメーションからＡＶＩ ファイルを作成します");
  platform::OnClick(this, BtnGenAVI, [this] { BtnGenAVI_Click(); });
  BtnGenAVI->hide();

  ImgCorner = kit_.Make<QLabel>(client, "ImgCorner", {15030, 10085, 180, 180});
  ImgCorner->setPixmap(CornerPicture());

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
  player_ = std::make_unique<AnimationPlayer>(doc_, *this);
  // Going to choose another animation type stops the running one.
  ComboAnimationType->installEventFilter(this);
}

bool PicturePane::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ComboAnimationType && event->type() == QEvent::FocusIn) StopAnimation();
  return QObject::eventFilter(watched, event);
}

PicturePane::~PicturePane() = default;

void PicturePane::BtnClcSet_Click() { OpenSettings(0); }
void PicturePane::BtnDspSet_Click() { OpenSettings(1); }

void PicturePane::OpenSettings(int menuIndex) {
  if (doc_.AnimRunning) {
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
  DrawInputs in;
  // A picture that is not shown has no area yet; the pass then only sets
  // the commands.
  if (Pic1->isVisible()) {
    in.PicWidthTwips = platform::PixelsToTwips(Pic1->width());
    in.PicHeightTwips = platform::PixelsToTwips(Pic1->height());
  }
  in.FileReadingFlg = doc_.LoadingFlags[0];
  in.GridRefillFlg = doc_.LoadingFlags[1];
  in.HandlerBusyFlg = doc_.InUpdate || doc_.LoadingFlags[2] ? 1 : 0;
  in.ResultsShownFlg = doc_.ResultShown;
  host_.PictureControlInputs(in);
  return in;
}

PassStatus PicturePane::Dsp_Pic() {
  SetPLoadScrollList();
  const DrawInputs in = PictureInputs();
  if (!PassGuarded(doc_, in)) SetSignConvention();
  const PassResult result = RunModelViewPass(Pic1->Canvas(), doc_, in);
  host_.ApplyPassResult(result);
  return result.Status;
}

void PicturePane::ShowCommandState() {
  PassResult result;
  result.Commands = ComputeCommandState(doc_, PictureInputs());
  host_.ApplyPassResult(result);
}

void PicturePane::SetPLoadScrollList() {}  // view interaction
void PicturePane::SetSignConvention() {}   // view interaction

// ---- Wheel ------------------------------------------------------------------

// One step per notch of 120; the turns of a fine-grained wheel add up to a
// notch, and a turn the other way starts a new one. A step that is still
// running when another turn arrives (its redraw let events through) makes
// no second step.
void PicturePane::WheelTurned(int delta) {
  if (wheelBusy_ || delta == 0) return;
  const QScopedValueRollback<bool> busy(wheelBusy_, true);
  if ((wheelAccumulated_ < 0) != (delta < 0)) wheelAccumulated_ = 0;
  wheelAccumulated_ += delta;
  if (std::abs(wheelAccumulated_) < kWheelNotch) return;
  const bool up = wheelAccumulated_ < 0;  // turned towards the user
  wheelAccumulated_ = 0;
  try {
    up ? vbWheelzoomup() : vbWheelzoomdown();
  } catch (const std::exception& e) {
    qWarning("wheel step failed: %s", e.what());
  }
}

void PicturePane::vbWheelzoomup() { WheelStep(true); }
void PicturePane::vbWheelzoomdown() { WheelStep(false); }

// Zoom by 1.2 or 0.8 (the wheel-direction setting decides which way) with
// no picture mode, turn the azimuth by 5 degrees in the rotation mode.
// Anchoring the zoom at the pointer belongs to the view interaction.
void PicturePane::WheelStep(bool up) {
  if (!doc_.MouseOnPic) return;
  ViewState& view = doc_.Settings.View;
  if (doc_.Pick.PicMode == 0) {
    const bool grow = up == (view.WheelZoomDir == 0);
    view.ViewZoom *= grow ? 1.2 : 0.8;
    if (!grow && view.ViewZoom < 0.01) view.ViewZoom = 0.01;
  } else if (doc_.Pick.PicMode == 3) {
    const bool forward = up == (view.WheelRotDir == 0);
    view.ViewAzimuth = std::clamp(view.ViewAzimuth + (forward ? 5.0 : -5.0), -180.0, 270.0);
  }
  Dsp_Pic();
}

// ---- Picture modes and mouse ----------------------------------------------

void PicturePane::OptImgMode_Click(int Index) { doc_.Pick.PicMode = static_cast<std::int16_t>(Index + 1); }

// While a full-extent diagram picture is shown, a press only returns to the
// model view and a move only says so.
bool PicturePane::LeaveDiagramPicture() {
  if (doc_.AniOutKind < 1) return false;
  doc_.AniOutKind = 0;
  Dsp_Pic();
  return true;
}

void PicturePane::Pic1_MouseDown(int, int, double, double) {
  if (LeaveDiagramPicture()) return;
}  // view interaction
void PicturePane::Pic1_MouseMove(int, int, double, double) {
  if (doc_.AniOutKind >= 1) {
    Pic1->setToolTip("画面クリックでアニメーション形状が解除されます");
    return;
  }
  doc_.MouseOnPic = true;
}
void PicturePane::Pic1_MouseUp(int, int, double, double) {}  // view interaction
void PicturePane::Pic1_DblClick() {}                         // view interaction

void PicturePane::BtnZMCmd_Click(int) {}       // view interaction
void PicturePane::BtnAnimation_Click() { player_->BtnAnimation_Click(); }
void PicturePane::BtnGenAVI_Click() { player_->BtnGenAVI_Click(); }
void PicturePane::ComboImgTemplate_Click() {}  // image templates

// The animation loop ends at its next frame when it finds AnimRunning 0.
void PicturePane::StopAnimation() {
  SetButtonPicture(BtnAnimation, PicAni[0]);
  doc_.AnimRunning = false;
}

void PicturePane::EndPictureMode() {
  if (doc_.Pick.PicMode <= 0) return;
  doc_.Pick.PicMode = 0;
  for (QRadioButton* option : OptImgMode) SetOptionValue(option, false);
  Pic1->unsetCursor();
}

void PicturePane::ClearPictureModes(int optionCount) {
  doc_.Pick.PicMode = 0;
  for (int i = 0; i < optionCount; ++i) SetOptionValue(OptImgMode[static_cast<std::size_t>(i)], false);
}

void PicturePane::ShowImgTemplates(const std::vector<std::string>& items, int index) {
  platform::SetComboItems(ComboImgTemplate, items);
  const QSignalBlocker block(ComboImgTemplate);
  ComboImgTemplate->setCurrentIndex(index);
}

void PicturePane::ShowStoredSettings() {
  FrameSettings& s = doc_.Settings;
  BtnZMCmd[1]->setText(s.View.ViewClickMode != 0 ? "ｸﾘｯｸ" : "ﾘｱﾙﾀｲﾑ");
  s.ImgSet.TxtZMAng = std::to_string(s.View.ViewClickAngle);
  s.ImgSet.TxtZMoff = std::to_string(s.View.ViewFitOffset);
  SetButtonPicture(BtnZMCmd[0], PicIcon[10]);
  if (ComboAnimationType->count() > 0) ComboAnimationType->setCurrentIndex(0);
  SetButtonPicture(BtnAnimation, PicAni[0]);
}

void PicturePane::ApplyCommandState(const CommandState& c) {
  BtnAnimation->setEnabled(c.AnimationEnabled);
  ComboAnimationType->setEnabled(c.AnimationEnabled);
}

}  // namespace frame
