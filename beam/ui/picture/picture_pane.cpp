/*
 * Builds the controls around the beam picture, draws the picture and turns button, menu, mouse and
 * wheel input into changes of the view, the image settings or the model. A typical handler changes
 * doc_ or state_ and then calls DspPicBolk, which settles whether results still count, enables the
 * commands, draws and keeps the drawn frame in state_.Frame. The mouse methods read that frame to
 * turn pointer positions into nodes, pans and zooms. A mouse edit of nodes or base points takes
 * its undo snapshot before the change and calls ModelChanged after it. The animation player works
 * on the same PicBolk, so a redraw stops it first.
 */
#include "beam/ui/picture/picture_pane.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <vector>

#include "beam/document/beam_doc.h"
#include "beam/document/beam_model_ops.h"
#include "beam/document/beam_units.h"
#include "beam/files/beam_undo_files.h"
#include "beam/input/beam_edits.h"
#include "beam/input/pattern_commands.h"
#include "beam/shell/main_layout.h"
#include "beam/ui/dialogs/img_set_dialog.h"
#include "beam/ui/dialogs/small_windows.h"
#include "beam/ui/picture/beam_animation.h"
#include "beam/view/mouse_edit.h"
#include "beam/view/view_commands.h"
#include "common/basic/number_text.h"
#include "common/commands/command_ids.h"
#include "common/drawing/view_history.h"
#include "common/ui/picture_settings/lay_set_cad_list.h"
#include "common/ui/picture_settings/lay_set_dialog.h"
#include "common/format/number_format.h"
#include "common/sections/section_library_lists.h"
#include "platform/core/message_box.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/frame_control.h"
#include "platform/qt/form_values.h"
#include "platform/qt/modal.h"

namespace beam {

using platform::ControlKind;
using platform::ControlRow;

namespace {

// The display switches: nodes, materials, loads, sections, masses, flags,
// reactions, deflection, moments, shear forces, symbols, results cleared.
constexpr const char* kViewCaptions[] = {"節", "材", "荷", "断", "質", "注", "Rf", "δ", "Bm", "Sf", "Mk", "Ac"};
// Matched to kViewCaptions by position. The position is also the index BtnView_Click receives and
// ShowCommandsForResults enables by, so captions, tips and those index tests have to move
// together.
constexpr const char* kViewTips[] = {"節点番号表示切替",       "材料番号表示切替",   "荷重イメージ表示切替",
                                     "断面形状表示切替",       "節点質量表示切替",   "注目フラグ表示切替",
                                     "反力表示切替",           "たわみ表示切替",     "曲げモーメント表示切替",
                                     "せん断力表示切替",       "計算結果の値に記号を付ける", "計算結果の値を非表示にする"};
// In the order of the OptNodeImg indexes, which OptNodeImg_Click casts straight to NodeEditMode.
constexpr const char* kNodeImgTips[] = {"イメージでの処理を解除します", "節点をドラッグして移動します",
                                        "クリックした点に節点を追加します", "クリックした節点を削除します"};
constexpr const char* kAddTitle = "節点追加";

// The tools stand in a row below the command buttons, the picture below
// them; the load-pattern selector, one row, sits below the picture's edge
// on the tabs' row right of their headers (the layout places it). Below
// the picture, right of the input pages and below the selector's row: the
// node tools, the diagram switches and the beam's length and largest
// values.
constexpr ControlRow kPictureControls[] = {
    {"BtnZMMode", ControlKind::CommandButton, "", {5700, 510, 900, 345}, "ﾘｱﾙﾀｲﾑ"},
    {"OptImgMode", ControlKind::OptionButton, "", {6660, 510, 720, 345}, "移動", 0},
    {"OptImgMode", ControlKind::OptionButton, "", {7410, 510, 720, 345}, "拡縮", 1},
    {"BtnZMBak", ControlKind::CommandButton, "", {8190, 510, 780, 345}, "前画面"},
    {"BtnZMClr", ControlKind::CommandButton, "", {9000, 510, 780, 345}, "全表示"},
    {"BtnAnimation", ControlKind::CommandButton, "", {9900, 510, 450, 345}},
    {"ComboAnimationType", ControlKind::ComboBox, "", {10380, 510, 2400, 345}},
    {"BtnClcSet", ControlKind::CommandButton, "", {13200, 510, 1560, 345}, "計算条件設定"},
    {"BtnGenAVI", ControlKind::CommandButton, "", {15255, 720, 2400, 345}, ui::kAviButtonCaption},
    {"FrmPloadScrollBtn", ControlKind::Frame, "", {13815, 4707, 3180, 420}},
    {"BtnScrollPLoad", ControlKind::CommandButton, "FrmPloadScrollBtn", {45, 45, 405, 330}, "<", 6},
    {"LblPloadCnt", ControlKind::Label, "FrmPloadScrollBtn", {480, 75, 600, 255}, "", 0},
    {"BtnScrollPLoad", ControlKind::CommandButton, "FrmPloadScrollBtn", {1110, 45, 405, 330}, ">", 7},
    {"ComboPLoadScroll2", ControlKind::ComboBox, "FrmPloadScrollBtn", {1560, 45, 1575, 330}},
    {"FrmImgEdit", ControlKind::Frame, "", {9120, 4860, kPictureToolsWidth, 2520}, "イメージ操作"},
    {"FrmNodeImg", ControlKind::Frame, "FrmImgEdit", {120, 270, 4320, 660}, "節点"},
    {"OptNodeImg", ControlKind::OptionButton, "FrmNodeImg", {120, 270, 960, 300}, "解除", 0},
    {"OptNodeImg", ControlKind::OptionButton, "FrmNodeImg", {1140, 270, 960, 300}, "移動", 1},
    {"OptNodeImg", ControlKind::OptionButton, "FrmNodeImg", {2160, 270, 960, 300}, "追加", 2},
    {"OptNodeImg", ControlKind::OptionButton, "FrmNodeImg", {3180, 270, 960, 300}, "削除", 3},
    {"BtnDspMoment", ControlKind::CommandButton, "FrmImgEdit", {120, 1020, 2460, 345}, "曲げモーメント線図ON/OFF"},
    {"BtnDspForce", ControlKind::CommandButton, "FrmImgEdit", {2640, 1020, 1920, 345}, "せん断力線図ON/OFF"},
    {"BtnDspSet", ControlKind::CommandButton, "FrmImgEdit", {120, 1425, 1200, 345}, "表示切替>"},
    {"", ControlKind::Label, "FrmImgEdit", {1440, 1470, 600, 255}, "全長"},
    {"LblZentyo", ControlKind::Label, "FrmImgEdit", {2040, 1470, 2400, 255}},
    {"", ControlKind::Label, "FrmImgEdit", {120, 1860, 1320, 255}, "最大たわみ"},
    // The largest values as wide as 15 digits with a sign and the point
    // take; their positions, two decimals, need less.
    {"LblYMax", ControlKind::Label, "FrmImgEdit", {1440, 1860, 1860, 255}},
    {"LblYMaxPos", ControlKind::Label, "FrmImgEdit", {3360, 1860, 1200, 255}},
    {"", ControlKind::Label, "FrmImgEdit", {120, 2160, 1320, 255}, "最大ﾓｰﾒﾝﾄ"},
    {"LblMMax", ControlKind::Label, "FrmImgEdit", {1440, 2160, 1860, 255}},
    {"LblMMaxPos", ControlKind::Label, "FrmImgEdit", {3360, 2160, 1200, 255}},
};

// The labels a redraw fills on the result page, when the page has them.
void SetLabel(platform::FormKit& kit, std::string_view name, const std::string& text) {
  // qobject_cast gives null for a control of another type too, so such a control is passed over
  // like an absent one.
  if (auto* label = qobject_cast<QLabel*>(kit.FindControl(name))) platform::ShowNumber(label, text);
}

// The caption of the current pattern, its number padded to three characters: pattern 5 named A
// gives "  5 A". The padding counts 3 minus the number of digits in an unsigned type, so the
// number may have three digits at most. A current number outside 1 to kMaxLoadPatterns gives an
// empty caption.
std::string PatternEntry(const BeamModel& m) {
  const int p = m.Patterns.Current;
  if (p < 1 || p > kMaxLoadPatterns) return {};
  std::string entry = std::to_string(p);
  entry.insert(0, 3 - entry.size(), ' ');
  if (!m.Patterns.Rec[p].Name.empty()) entry += " " + m.Patterns.Rec[p].Name;
  return entry;
}

}  // namespace

PicturePane::PicturePane(QWidget* client, platform::FormKit& kit, BeamDoc& doc, PicturePaneHost& host)
    : doc_(doc), host_(host), kit_(kit) {
  // Twelve buttons of 450 twips side by side: the last starts at 120 + 450 * 11 = 5070 and ends at
  // 5520, just left of BtnZMMode at 5700. A thirteenth would run into it.
  for (int i = 0; i < 12; ++i) {
    const ControlRow row{"BtnView", ControlKind::CommandButton, "", {120.0 + 450.0 * i, 510, 450, 345},
                         kViewCaptions[i], i};
    kit.Build(row, client);
  }
  // The picture is no row of the control table, so it is registered under its name and placed by
  // hand.
  PicBolk = new platform::PictureBox("PicBolk", client);
  kit.Register("PicBolk", PicBolk);
  kit.SetTwipsGeometry(PicBolk, {120, 960, 15225, 3657});
  kit.Build(kPictureControls, client);
  // The lookups go by the names given in the rows, so they have to follow both Build steps; a
  // renamed row needs its lookup renamed as well.
  BtnView = kit.Array<QPushButton, 12>("BtnView");
  BtnZMMode = kit.Get<QPushButton>("BtnZMMode");
  OptImgMode = kit.Array<QRadioButton, 2>("OptImgMode");
  BtnZMBak = kit.Get<QPushButton>("BtnZMBak");
  BtnZMClr = kit.Get<QPushButton>("BtnZMClr");
  BtnAnimation = kit.Get<QPushButton>("BtnAnimation");
  ComboAnimationType = kit.Get<QComboBox>("ComboAnimationType");
  BtnGenAVI = kit.Get<QPushButton>("BtnGenAVI");
  BtnClcSet = kit.Get<QPushButton>("BtnClcSet");
  FrmPloadScrollBtn = kit.Get<QGroupBox>("FrmPloadScrollBtn");
  // Of the eight entries the table above makes only 6 and 7, the two arrows of the pattern
  // selector, and this code uses no others.
  BtnScrollPLoad = kit.Array<QPushButton, 8>("BtnScrollPLoad");
  BtnScrollPLoad[6]->setToolTip("１つ前の荷重パターン番号に戻します");
  BtnScrollPLoad[7]->setToolTip("１つ先の荷重パターン番号に進めます");
  LblPloadCnt0 = kit.Get<QLabel>("LblPloadCnt(0)");
  ComboPLoadScroll2 = kit.Get<QComboBox>("ComboPLoadScroll2");
  FrmImgEdit = kit.Get<QGroupBox>("FrmImgEdit");
  FrmNodeImg = kit.Get<QGroupBox>("FrmNodeImg");
  OptNodeImg = kit.Array<QRadioButton, 4>("OptNodeImg");
  BtnDspMoment = kit.Get<QPushButton>("BtnDspMoment");
  BtnDspForce = kit.Get<QPushButton>("BtnDspForce");
  BtnDspSet = kit.Get<QPushButton>("BtnDspSet");
  LblZentyo = kit.Get<QLabel>("LblZentyo");
  LblYMax = kit.Get<QLabel>("LblYMax");
  LblYMaxPos = kit.Get<QLabel>("LblYMaxPos");
  LblMMax = kit.Get<QLabel>("LblMMax");
  LblMMaxPos = kit.Get<QLabel>("LblMMaxPos");

  for (int i = 0; i < 12; ++i) BtnView[static_cast<std::size_t>(i)]->setToolTip(kViewTips[i]);
  for (int i = 0; i < 4; ++i) OptNodeImg[static_cast<std::size_t>(i)]->setToolTip(kNodeImgTips[i]);
  // setChecked does not emit clicked, so choosing the first node option here does not start
  // OptNodeImg_Click and its redraw.
  OptNodeImg[0]->setChecked(true);
  OptImgMode[0]->setToolTip("イメージを移動します");
  OptImgMode[1]->setToolTip("イメージを拡縮します");
  BtnZMMode->setToolTip("移動・拡縮モードを変更します");
  BtnDspForce->setToolTip("せん断力線図表示・非表示を切り替えます");
  BtnDspMoment->setToolTip("曲げモーメント線図の表示・非表示を切り替えます");
  BtnDspSet->setToolTip("イメージ表示条件設定ダイアログを表示します");
  BtnClcSet->setToolTip("計算条件・単位設定ダイアログを表示します");
  BtnAnimation->setIcon(QApplication::style()->standardIcon(QStyle::SP_MediaPlay));
  BtnAnimation->setToolTip(ui::kAnimationIdleTip);
  ComboAnimationType->addItems({"変位図ｱﾆﾒｰｼｮﾝ表示", "曲げモーメント線図", "せん断力線図"});
  ComboAnimationType->setCurrentIndex(0);
  PicBolk->setFocusPolicy(Qt::StrongFocus);
  PicBolk->Canvas().SetFont({"ＭＳ Ｐゴシック", 12});
  BtnGenAVI->hide();
  FrmPloadScrollBtn->hide();
  BtnZMBak->setEnabled(false);

  // The option buttons choose by their click as a user makes it; the
  // program sets them without running their handlers.
  for (int i = 0; i < 2; ++i) {
    connect(OptImgMode[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { OptImgMode_Click(i); });
  }
  for (int i = 0; i < 4; ++i) {
    connect(OptNodeImg[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { OptNodeImg_Click(i); });
  }
  connect(PicBolk, &platform::PictureBox::MouseDown, this,
          [this](int b, int s, double x, double y) { PicBolk_MouseDown(b, s, x, y); });
  connect(PicBolk, &platform::PictureBox::MouseMove, this,
          [this](int b, int s, double x, double y) { PicBolk_MouseMove(b, s, x, y); });
  connect(PicBolk, &platform::PictureBox::MouseUp, this,
          [this](int b, int s, double x, double y) { PicBolk_MouseUp(b, s, x, y); });
  connect(ComboAnimationType, &QComboBox::activated, this, [this] {});
  // Only a choice of the user: the refill of the selector sets its entry
  // without a signal.
  connect(ComboPLoadScroll2, &QComboBox::activated, this, [this] { ComboPLoadScroll2_Click(); });
  ComboAnimationType->installEventFilter(this);
  PicBolk->installEventFilter(this);
  // The player is handed *animation_, so the source has to exist before it.
  animation_ = std::make_unique<BeamAnimation>(doc_, *this);
  player_ = std::make_unique<ui::AnimationPlayer>(
      ui::AnimationControls{BtnAnimation, ComboAnimationType, BtnGenAVI, PicBolk, {OptImgMode[0], OptImgMode[1]}},
      *animation_, state_.AnimRunFlag);
}

// Defaulted here and not in the class, because a unique_ptr needs the complete type of what it
// deletes, and BeamAnimation is complete in this file.
PicturePane::~PicturePane() = default;

// The wheel event is used up here and does not reach PicBolk's own handling. The focus event is
// only watched and goes on to the combo box, so the list still opens as usual.
bool PicturePane::eventFilter(QObject* watched, QEvent* event) {
  if (watched == PicBolk && event->type() == QEvent::Wheel) {
    WheelTurned(static_cast<QWheelEvent*>(event)->angleDelta().y());
    return true;
  }
  // A focus on the animation's kind is a stop request.
  if (watched == ComboAnimationType && event->type() == QEvent::FocusIn) player_->RequestStop();
  return QObject::eventFilter(watched, event);
}

double PicturePane::LengthFactor() const { return UnitFactorsOf(doc_.Model.Units).Length; }

// Makes the table anew at each call and keeps it in table_; the reference handed out shows the new
// contents after the next call, so a caller should not hold on to it across a redraw.
const ResultTable& PicturePane::CurrentResultTable() {
  table_ = beam::DspGridRes(doc_.Model, host_.ResultSettings());
  return *table_;
}

// Gathers what one drawing needs. Model, settings, figures and results go in as pointers to doc_,
// figures_ and table_, not as copies, so the input is meant for use at once; DspPicBolk builds a
// new one for each drawing.
BeamPictureInput PicturePane::PictureInput() {
  BeamPictureInput in;
  in.Model = &doc_.Model;
  in.Img = &doc_.Session.Settings.ImgSet;
  in.Grid = doc_.Session.Settings.SizeSet;
  in.ColourByMaterial = doc_.Session.Settings.ChkZaiCol == 1;
  in.PanX = doc_.View.Picture.PanX;
  in.Zoom = doc_.View.Picture.ZoomX;
  in.CurrentTab = host_.CurrentPage();
  in.PatternCaption = PatternEntry(doc_.Model);
  in.ResultShown = doc_.Session.ResultShown;
  // The result table is worked out only when it will be drawn; otherwise Results keeps its
  // default.
  if (doc_.Session.ResultShown) in.Results = &CurrentResultTable();
  in.Figures = &figures_;
  in.Accuracy = doc_.Session.ClcSet;
  in.SigDigits = doc_.Session.ClcSet.SigDigits;
  return in;
}

// The one path to the still picture. The view checks are brought up to date even when the drawing
// itself is held; any of the three flags then ends the call before the animation, the results
// state or the picture is touched.
void PicturePane::DspPicBolk() {
  host_.ShowViewChecks();
  if (doc_.View.BusyMark || doc_.View.GridRefreshLock || doc_.View.DrawingHold) return;
  player_->StopNow();
  // While the lock is set, a redraw asked for by the two calls below returns at the flag test
  // above instead of nesting. It has to be off again before the drawing, or later redraws would be
  // refused.
  doc_.View.GridRefreshLock = true;
  // Results stay shown only while they are the current pattern's results
  // of the beam as it stands, whichever change came before this redraw.
  doc_.Session.ResultShown = doc_.Session.ResultShown && CurrentPatternCalculated(doc_.Model);
  ShowCommandsForResults();
  host_.ShowResultState(doc_.Session.ResultShown);
  doc_.View.GridRefreshLock = false;

  platform::QImageCanvas& pic = PicBolk->Canvas();
  pic.SetAutoRedraw(true);
  PicBolk->ClearOverlay();
  // Section files are read only when figures are to be shown and something marked them stale. With
  // the figures off the flag stays set, so the reading is made up for at the first redraw that
  // shows them.
  if (doc_.View.SectionFiguresStale && doc_.Session.Settings.ImgSet.OptVesDsp > 0) {
    // The shapes of the section folders, then each material's drawing; a
    // drawing that cannot be read leaves its material without a figure.
    std::vector<std::string> skipped;
    library_ = sections::ReadZaiCsvList(sectionFolders_, skipped);
    ReloadSectionFigures(doc_.Model, {&library_, doc_.Session.Settings.ZairyoDir, sectionFolders_}, figures_);
    doc_.View.SectionFiguresStale = false;
  }
  // When the drawing throws, last_ keeps the outcome of the previous good drawing while the frame
  // is dropped, so picks and drags that need a frame do nothing until a drawing succeeds again.
  try {
    const BeamPictureInput in = PictureInput();
    BeamPictureOutcome out = DrawBeamPicture(pic, in);
    state_.Frame = out.Frame;
    ShowLabels(out);
    // out is moved away here, so the frame and the labels have to be taken from it before.
    last_ = std::move(out);
  } catch (const std::exception&) {
    // A picture that cannot be drawn (coordinates beyond the device) stays
    // as far as it was drawn; the view can be fitted again.
    state_.Frame.reset();
  }
  BtnZMBak->setEnabled(drawing::HasPreviousView(state_.History));
}

void PicturePane::ShowCommandsForResults() {
  const bool results = doc_.Session.ResultShown;
  // Entries 6 to 11 of the captions are the result switches, from the reactions to the cleared
  // values; the first six concern the input and stay enabled.
  for (int i = 6; i < 12; ++i) BtnView[static_cast<std::size_t>(i)]->setEnabled(results);
  // While an animation runs, its button is the means to stop it, so neither the button nor the
  // kind list is changed here.
  if (!player_->Running()) {
    BtnAnimation->setEnabled(results);
    ComboAnimationType->setEnabled(results);
  }
  // The selector of the calculated patterns: shown while the current
  // pattern is one of two or more calculated ones, outside a continuous
  // calculation, as the image settings ask.
  std::vector<int> calculated;
  // Collected in ascending order, so a place in the list serves as the counter and as the combo
  // index. With patterns 1, 3 and 4 calculated and 3 current, k is 2 and n is 3, both arrows are
  // enabled and entry 1 of the combo is chosen.
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    if (doc_.Model.Patterns.Rec[p].ClcFlag > 0) calculated.push_back(p);
  }
  // A current pattern that is not calculated gives end(), which hides the selector; k below is
  // worked out only after that case has returned.
  const auto at = std::find(calculated.begin(), calculated.end(), static_cast<int>(doc_.Model.Patterns.Current));
  const bool selector = at != calculated.end() && calculated.size() >= 2 && doc_.Session.Settings.ImgSet.ChkPloadScroll == 1 &&
                        !doc_.Session.BatchRunning;
  FrmPloadScrollBtn->setVisible(selector);
  if (!selector) return;
  const int k = static_cast<int>(at - calculated.begin()) + 1, n = static_cast<int>(calculated.size());
  platform::ShowCounter(LblPloadCnt0, k, n);
  // The arrows stop at the ends of the calculated list, not at pattern 1 and kMaxLoadPatterns.
  BtnScrollPLoad[6]->setEnabled(k != 1);
  BtnScrollPLoad[7]->setEnabled(k != n);
  const QSignalBlocker quiet(ComboPLoadScroll2);
  ComboPLoadScroll2->clear();
  for (int p : calculated) {
    ComboPLoadScroll2->addItem(QString::fromStdString(PatternListItem(p, doc_.Model.Patterns.Rec[p].Name)));
  }
  ComboPLoadScroll2->setCurrentIndex(k - 1);
}

void PicturePane::ComboPLoadScroll2_Click() {
  // The entry starts with the pattern's number right-aligned in three
  // characters.
  const std::string entry = ComboPLoadScroll2->currentText().toStdString();
  // Digits and blanks take one byte each in UTF-8, so cutting three bytes is right whatever
  // characters the name has; " 12 B" gives 12. A change of the entry's format in PatternListItem
  // has to be followed here.
  host_.SwitchPattern(static_cast<int>(basic::ValOrZero(entry.substr(0, 3))));
}

// The labels differ in what happens without a value: the total length keeps its old text, the four
// beside the picture are refilled from default labels, and those of the result page are left as
// they are.
void PicturePane::ShowLabels(const BeamPictureOutcome& out) {
  if (out.TotalLength) platform::ShowNumber(LblZentyo, *out.TotalLength);
  const BeamPictureLabels labels = out.Labels.value_or(BeamPictureLabels{});
  platform::ShowNumber(LblYMax, labels.LblYMax);
  platform::ShowNumber(LblYMaxPos, labels.LblYMaxPos);
  platform::ShowNumber(LblMMax, labels.LblMMax);
  platform::ShowNumber(LblMMaxPos, labels.LblMMaxPos);
  if (out.Labels) {
    SetLabel(kit_, "LblMOMax", labels.LblMOMax);
    SetLabel(kit_, "LblMOMaxPos", labels.LblMOMaxPos);
    SetLabel(kit_, "LblMSafeMin", labels.LblMSafeMin);
    SetLabel(kit_, "LblMSafeMinPos", labels.LblMSafeMinPos);
    SetLabel(kit_, "LblJuryo", labels.LblJuryo);
  }
}

// The redraw comes first because it also stops a running animation, so the command does not start
// over a moving picture.
void PicturePane::BtnClcSet_Click() {
  DspPicBolk();
  Focus();
  host_.RunCommand(commands::id::SettingsCalculation);
}

// Steps 0, 1, 2 and back to 0. An index of -1, when nothing is chosen, also leads to 0.
// setCurrentIndex does not emit activated, so this counts as no choice by the user.
void PicturePane::NextAnimationKind() {
  const int kind = ComboAnimationType->currentIndex();
  ComboAnimationType->setCurrentIndex(kind == 0 || kind == 1 ? kind + 1 : 0);
}

void PicturePane::StopAnimation() {
  player_->RequestStop();
  BtnGenAVI->hide();
}

void PicturePane::Focus() { PicBolk->setFocus(); }

// Only marks the figures as stale; the folders are read by the next redraw that shows sections, so
// several changes in a row cost one reading.
void PicturePane::SetSectionFolders(std::vector<std::string> folders) {
  sectionFolders_ = std::move(folders);
  doc_.View.SectionFiguresStale = true;
}

void PicturePane::ShowEditFrame(bool shown) { FrmImgEdit->setVisible(shown); }

// ---- View commands ------------------------------------------------------------

void PicturePane::BtnView_Click(int Index) {
  BtnViewCycle(doc_.Session.Settings.ImgSet, Index);
  // Tested after the cycle, since index 3 is the section switch and the new value of OptVesDsp
  // decides whether figures are needed.
  if (Index == 3 && doc_.Session.Settings.ImgSet.OptVesDsp > 0) doc_.View.SectionFiguresStale = true;
  DspPicBolk();
  Focus();
}

void PicturePane::BtnZMBak_Click() {
  ZoomBack(state_, doc_.View.Picture);
  // The focus leaves the button before the redraw, which may disable it when no earlier view is
  // left; Qt passes the focus of a disabled widget on to the next one in the tab order.
  Focus();
  DspPicBolk();
}

void PicturePane::BtnZMClr_Click() {
  FitWholeBeam(doc_.View.Picture);
  DspPicBolk();
  Focus();
}

// ClickZoom decides when a drag takes effect. Off, each mouse move changes the view; on, the moves
// only draw a band and the release changes the view. The caption names the mode now in force, not
// the one a click would bring.
void PicturePane::BtnZMMode_Click() {
  state_.ClickZoom = !state_.ClickZoom;
  BtnZMMode->setText(state_.ClickZoom ? "ｸﾘｯｸ" : "ﾘｱﾙﾀｲﾑ");
}

void PicturePane::BtnDspForce_Click() {
  ToggleSwitch(doc_.Session.Settings.ImgSet.ChkSForce);
  DspPicBolk();
  Focus();
}

void PicturePane::BtnDspMoment_Click() {
  ToggleSwitch(doc_.Session.Settings.ImgSet.ChkMoment);
  DspPicBolk();
  Focus();
}

// Redraws before the settings dialog opens, which also ends a running animation behind it.
void PicturePane::BtnDspSet_Click() {
  DspPicBolk();
  Focus();
  MnuImgConfig_Click();
}

void PicturePane::MnuViewSwitch_Click(int which) {
  BeamImgSettings& img = doc_.Session.Settings.ImgSet;
  // These numbers are the menu's own and differ from the BtnView indexes: 3 is the distributed
  // load here but the section shape there.
  std::int16_t* const switches[] = {&img.ChkNodeNo, &img.ChkZaiNo, &img.ChkLoad,
                                    &img.ChkDistLoad, &img.ChkMass, &img.ChkFlag};
  // A number outside the table returns before it is used as an index, without a redraw.
  if (which < 0 || which >= 6) return;
  ToggleSwitch(*switches[which]);
  DspPicBolk();
}

void PicturePane::MnuViewVesDsp_Click(int Index) {
  if (Index < 0 || Index > 2) return;
  // Choosing 1 or 2 has the files read again even if it was already chosen; 0 needs no figures, so
  // the mark is left as it is.
  if (Index > 0) doc_.View.SectionFiguresStale = true;
  doc_.Session.Settings.ImgSet.OptVesDsp = static_cast<std::int16_t>(Index);
  DspPicBolk();
}

// Entry 0 copies the picture and leaves the view alone. Entries 1 and 2 go through the button
// handlers, so menu and button give the same focus and redraw.
void PicturePane::mnuImgCmd_Click(int Index) {
  switch (Index) {
    case 0:
      platform::Clipboard::Clear();
      platform::Clipboard::SetData(PicBolk->Canvas().ScreenImage());
      return;
    case 1: BtnZMBak_Click(); return;
    case 2: BtnZMClr_Click(); return;
    default: return;
  }
}

void PicturePane::MnuImgConfig_Click() {
  const std::optional<ImgSetAnswer> answer =
      ShowImgSet(doc_.Session.Settings.ImgSet, doc_.Session.ResultShown, {host_.TemplateFolder(), doc_.Session.TemplateReadOnly},
                 {titles_, doc_.Session.Settings.ImgSet.OptUserSet}, PicBolk->window());
  if (!answer) return;
  // The moment sign enters the calculation: every pattern's results were
  // made with the other one.
  if (answer->Settings.ChkMomentFlg != doc_.Session.Settings.ImgSet.ChkMomentFlg) ClearClcFlag(doc_.Model, 0);
  // Stored only after the comparison above, which needs the old moment sign.
  doc_.Session.Settings.ImgSet = answer->Settings;
  // The answer's flag is not final: when the sign changed, the results have just been cleared and
  // the redraw below turns the flag off again.
  doc_.Session.ResultShown = answer->ResultShown;
  if (doc_.Session.Settings.ImgSet.OptVesDsp > 0) doc_.View.SectionFiguresStale = true;
  host_.DspGridNode();
  DspPicBolk();
  // Asked after the redraw, since DspPicBolk may have reset ResultShown; testing the answer's flag
  // instead could fill the grid from cleared results.
  if (doc_.Session.ResultShown) host_.DspGridRes();
}

// A cancelled dialog leaves the sizes as they were, but the picture is redrawn either way.
void PicturePane::MnuDrawConfig_Click() {
  if (const std::optional<BeamSizeSettings> set = ShowSizeSet(doc_.Session.Settings.SizeSet, PicBolk->window())) {
    doc_.Session.Settings.SizeSet = *set;
  }
  DspPicBolk();
}

namespace {

// The beam's sixteen layer rows: the beam's items in two columns, the
// moving conditions' in their frame on the right, the precision caption
// last.
constexpr const char* kBeamLayerCaptions[kBeamLayerItems] = {
    "はり",     "支持図形",   "集中荷重",   "ﾓｰﾒﾝﾄ荷重", "分布荷重",   "たわみ",     "モーメント図", "せん断力図",
    "節点番号", "材料番号",   "断面形状",   "節点番号",   "支持図形",   "集中荷重",   "ﾓｰﾒﾝﾄ荷重",    "計算精度"};
constexpr double kLayerLeft = 120, kLayerRight = 4080, kLayerTop = 1620, kLayerStep = 420;
constexpr platform::TwipsRect kMovingFrame = {3960, 2820, 3960, 2100};

// Places the rows in four groups by their index, so a new caption shifts the limits 7, 10 and 14
// below. Rows 0 to 7 go down the left column, 8 to 10 down the right, 11 to 14 into the frame and
// 15 under the left column. Row 9 lands at 1620 + 420 = 2040, row 12 at 2820 + 360 + 420 = 3600
// and row 15 at 1620 + 8 * 420 = 4980, still above the buttons at 5220.
picture_settings::LaySetLayout BeamLayerLayout() {
  picture_settings::LaySetLayout layout;
  for (int row = 0; row < kBeamLayerItems; ++row) {
    layout.Captions.emplace_back(kBeamLayerCaptions[row]);
    if (row <= 7) layout.RowPlaces.push_back({kLayerLeft, kLayerTop + row * kLayerStep});
    else if (row <= 10) layout.RowPlaces.push_back({kLayerRight, kLayerTop + (row - 8) * kLayerStep});
    else if (row <= 14) layout.RowPlaces.push_back({kLayerRight, kMovingFrame.Top + 360 + (row - 11) * kLayerStep});
    else layout.RowPlaces.push_back({kLayerLeft, kLayerTop + 8 * kLayerStep});
  }
  layout.ColumnLefts = {kLayerLeft, kLayerRight};
  layout.HeadingTop = 1260;
  layout.OkRect = {4440, 5220, 1620, 420};
  layout.CancelRect = {6240, 5220, 1620, 420};
  layout.OkTabIndex = 40;
  layout.Width = 8040;
  layout.Height = 5820;
  return layout;
}

}  // namespace

void PicturePane::MnuLayerConfig_Click() {
  picture_settings::LaySetValues current{picture_settings::RowsOf(doc_.Session.Settings.LaySet), {}, doc_.Session.Paths.CadIndex};
  const picture_settings::LaySetCadList list = picture_settings::OfferCadList(doc_.Session.Paths, current);
  picture_settings::LaySet dialog(current, BeamLayerLayout(), PicBolk->window());
  // The dialog is the frame's Qt parent and deletes it, so the bare new needs no delete.
  auto* frame = new platform::Frame("可動節点条件", &dialog);
  frame->setObjectName("FrmMvNodeLayer");
  platform::SetTwips(frame, kMovingFrame);
  // The frame is a sibling of the rows it surrounds and was made after them, so it would lie on
  // top and cover them; lower() puts it behind.
  frame->lower();
  platform::ExecModal(dialog);
  // Nothing is stored unless the dialog was accepted and also left a result; the dereferences
  // below rely on that.
  if (dialog.result() != QDialog::Accepted || !dialog.Result) return;
  doc_.Session.Settings.LaySet = picture_settings::SettingsOf(dialog.Result->Layers, doc_.Session.Settings.LaySet);
  picture_settings::SaveCadChoice(doc_.Session.Paths, list, dialog.Result->CadIndex);
  if (doc_.Session.ResultShown) DspPicBolk();
}

// Qt refuses setChecked(false) on the checked button of an exclusive group, so the options go
// through SetOptionValue to leave none of them chosen.
void PicturePane::ClearImgModes() {
  state_.Drag = DragMode::None;
  for (QRadioButton* o : OptImgMode) platform::SetOptionValue(o, false);
}

void PicturePane::OptImgMode_Click(int Index) {
  state_.Drag = Index == 0 ? DragMode::Pan : DragMode::Zoom;
  // A view tool ends the node tools; choosing "解除" anew clears the tool
  // as well, so that it has to be chosen again.
  if (!OptNodeImg[0]->isChecked()) {
    OptNodeImg[0]->setChecked(true);
    // setChecked above emits no clicked signal, so the handler is called by hand.
    OptNodeImg_Click(0);
  }
}

// Switches the node tool, with index 0 for none. Editors are committed while the old mode still
// holds, the view tools are dropped because a press serves one tool at a time, and the redraw
// comes last, when the new mode is in place.
void PicturePane::OptNodeImg_Click(int Index) {
  PicBolk->unsetCursor();
  host_.CommitEditors();
  ClearImgModes();
  state_.NodeEdit = static_cast<NodeEditMode>(Index);
  if (Index == 0) {
    PicBolk->setToolTip("");
    host_.DspGridNode();
  }
  // A lock left set would make the redraw below return at once.
  doc_.View.GridRefreshLock = false;
  DspPicBolk();
}

// Switches the dragging of base points on or off. It excludes the node tools and the view tools,
// so both are cleared in either direction. Unlike OptNodeImg_Click it neither commits editors nor
// redraws; that is left to the caller.
void PicturePane::SetBaseMove(bool on) {
  PicBolk->unsetCursor();
  ClearImgModes();
  state_.NodeEdit = NodeEditMode::Off;
  {
    const QSignalBlocker block(OptNodeImg[0]);
    OptNodeImg[0]->setChecked(true);
  }
  state_.BaseMove = on;
  if (!on) PicBolk->setToolTip("");
}

// Chooses a node tool from the program as a click would. A tool already chosen returns early,
// without a commit or a redraw, and at() throws for an index outside the four options.
void PicturePane::SelectNodeImg(int Index) {
  QRadioButton* option = OptNodeImg.at(static_cast<std::size_t>(Index));
  if (option->isChecked()) return;
  option->setChecked(true);
  OptNodeImg_Click(Index);
}

bool PicturePane::NodeToolOn() const { return state_.NodeEdit != NodeEditMode::Off; }

bool PicturePane::ViewToolOn() const {
  return state_.Drag != DragMode::None || OptImgMode[0]->isChecked() || OptImgMode[1]->isChecked();
}

// Drops the view tool without a redraw, since the view itself does not change.
void PicturePane::EndViewTool() {
  ClearImgModes();
  PicBolk->unsetCursor();
}

// Ends the edit modes quietly: setChecked emits no clicked signal, so there is no commit, no grid
// refresh and no redraw, unlike the way through OptNodeImg_Click(0). The picked item goes too, or
// a drag in progress could still refer to it.
void PicturePane::EndEditModes() {
  OptNodeImg[0]->setChecked(true);
  state_.NodeEdit = NodeEditMode::Off;
  state_.BaseMove = false;
  state_.PickedItem = 0;
  PicBolk->setToolTip("");
  PicBolk->unsetCursor();
}

void PicturePane::ForgetViews() {
  // A zoom of 0 in the first entry stands for "no earlier view", which is what the test below then
  // finds.
  state_.History[0].Zoom = 0;
  BtnZMBak->setEnabled(drawing::HasPreviousView(state_.History));
}

// Puts the zoom back to 1 before the option handler runs, as that handler does the redraw. The pan
// is kept.
void PicturePane::EndNodeMode() {
  doc_.View.Picture.ZoomX = doc_.View.Picture.ZoomY = 1;
  OptNodeImg[0]->setChecked(true);
  OptNodeImg_Click(0);
}

// ---- The mouse --------------------------------------------------------------

void PicturePane::RecordSnapshot() {
  try {
    host_.ShowUndoRedo(AddBeamSnapshot(doc_.Model, doc_.Session));
  } catch (const std::exception&) {
    // The change goes ahead; it is not offered for undo.
  }
}

// The common end of a model edit by mouse. The flags of the patterns and ResultShown are dropped
// before the grid and the picture are refreshed, so neither is built from results of the former
// beam.
void PicturePane::ModelChanged() {
  ClearClcFlag(doc_.Model, 0);
  doc_.Session.ResultShown = false;
  doc_.Session.DataChanged = true;
  host_.DspGridNode();
  DspPicBolk();
}

// Only picks the node; the moving is done by PicBolk_MouseMove through PickedItem. The snapshot is
// taken here once and not at each move, so a whole drag is one undo step. A press that meets no
// node gives 0 and leaves no step behind.
void PicturePane::MoveNodePress(int Button, double X) {
  if (Button != 1) {
    EndNodeMode();
    return;
  }
  if (!state_.Frame) return;
  const int node = NodeToMove(doc_.Model.Nodes, X, *state_.Frame);
  if (node == 0) return;
  RecordSnapshot();
  state_.PickedItem = node;
}

void PicturePane::AddNodePress(int Button, double X) {
  if (Button != 1) {
    EndNodeMode();
    return;
  }
  // Goes on with a default frame where the other node tools return, so that an addition can still
  // be planned while no picture has been drawn.
  PictureFrame frame = state_.Frame.value_or(PictureFrame{});
  const NodeAddition a = PlanNodeAddition(doc_.Model, X, frame, doc_.Session.Settings.SizeSet, LengthFactor());
  // A refusal is explained to the user, while a plan that simply adds nothing ends silently. Both
  // leave before the snapshot, so undo gets no empty step.
  if (!a.Refusal.empty()) {
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, kAddTitle, a.Refusal));
    return;
  }
  if (!a.Adds()) return;
  RecordSnapshot();
  AddNode(doc_.Model, a);
  ModelChanged();
}

void PicturePane::DeleteNodePress(int Button, double X) {
  if (Button != 1) {
    EndNodeMode();
    return;
  }
  if (!state_.Frame || doc_.Model.Nodes.Count == 0) return;
  const int node = NodeToDelete(doc_.Model.Nodes, X, *state_.Frame);
  // 0 means that no node was met; returning before the snapshot keeps such a press out of undo.
  if (node == 0) return;
  RecordSnapshot();
  DeleteNode(doc_.Model, node);
  ModelChanged();
}

// Picks the moving node whose base point the following moves will drag; another button than the
// left ends the mode. That way out only resets the zoom, and the new view is drawn by the redraw
// in PicBolk_MouseUp.
void PicturePane::BaseMovePress(int Button, double X) {
  if (Button != 1) {
    doc_.View.Picture.ZoomX = doc_.View.Picture.ZoomY = 1;
    state_.BaseMove = false;
    host_.EndBaseMove();
    return;
  }
  if (!state_.Frame) return;
  const int c = MoveNodeToSelect(doc_.Model.MoveNodes, X, *state_.Frame);
  if (c == 0) return;
  RecordSnapshot();
  state_.PickedItem = c;
  host_.ShowBasePointBoxes(c);
}

// Another button than the left commits the editors before the menu opens, so its commands find the
// typed values. The left one selects the input row of the item met on the current page; a number
// of 0 means nothing was met.
void PicturePane::SelectPress(int Button, double X) {
  if (Button != 1) {
    host_.CommitEditors();
    host_.PopupPictureMenu();
    return;
  }
  if (!state_.Frame) return;
  const PicturePick pick = PickForPage(doc_.Model, host_.CurrentPage(), state_.BaseMove, X, *state_.Frame);
  if (pick.Number > 0) host_.SelectInputRow(pick);
}

// Sends a press to the tool in force: node tool, base point, view tool or plain selection. Button
// is 1 for left, 2 for right and 4 for middle. The modes are read again after each step, because a
// press that ends an edit mode changes them, and that same press then goes on to the selection
// branch.
void PicturePane::PicBolk_MouseDown(int Button, int, double X, double Y) {
  // Cleared first, so that a press that picks nothing cannot drag the item of an earlier one.
  state_.PickedItem = 0;
  bool saved = false;
  switch (state_.NodeEdit) {
    case NodeEditMode::Move: MoveNodePress(Button, X); break;
    case NodeEditMode::Add: AddNodePress(Button, X); break;
    case NodeEditMode::Delete: DeleteNodePress(Button, X); break;
    case NodeEditMode::Off: break;
  }
  if (state_.BaseMove) BaseMovePress(Button, X);
  if (state_.NodeEdit == NodeEditMode::Off && !state_.BaseMove && state_.Drag != DragMode::None) {
    // The view is kept once at the press, not at each move, so going back undoes a whole drag.
    SaveZoomBak(state_, doc_.View.Picture);
    saved = true;
    if (Button == 2) {
      ClearImgModes();
    } else {
      state_.PressX = X;
      state_.PressY = Y;
      PicBolk->setCursor(state_.Drag == DragMode::Pan ? Qt::ClosedHandCursor : Qt::CrossCursor);
    }
  } else if (state_.Drag == DragMode::None && state_.NodeEdit == NodeEditMode::Off && !state_.BaseMove) {
    SelectPress(Button, X);
  }
  // The middle button pans in any mode, with or without a view tool.
  if (Button == 4) {
    // With a view tool on, the branch above has already kept this view; a second copy would take
    // the place of the truly earlier one in the history.
    if (!saved) SaveZoomBak(state_, doc_.View.Picture);
    state_.PressX = X;
    state_.PressY = Y;
    PicBolk->setCursor(Qt::ClosedHandCursor);
  }
  BtnZMBak->setEnabled(drawing::HasPreviousView(state_.History));
}

// Handles three drags in turn: a node, a base point, and the view by tool or by middle button.
// Button is here the set of buttons held, hence the tests by bit. Node and base point use the
// snapped x, the view drags the raw X, since a snapped pointer would make the picture jump.
void PicturePane::PicBolk_MouseMove(int Button, int, double X, double Y) {
  state_.PointerOverPicture = true;
  const bool editing = state_.NodeEdit != NodeEditMode::Off || state_.BaseMove;
  double x = X;
  if (editing) {
    x = SnapPointerX(X, doc_.Session.Settings.SizeSet, LengthFactor());
    PicBolk->setCursor(Qt::PointingHandCursor);
  }
  // The tips change only while no button is held, so they do not flicker during a drag.
  if (Button == 0) {
    switch (state_.NodeEdit) {
      case NodeEditMode::Move: PicBolk->setToolTip("移動する節点をピック"); break;
      case NodeEditMode::Add:
        PicBolk->setToolTip(QString::fromStdString("節点追加 位置=" + format::FormatFixed(x, 3)));
        break;
      case NodeEditMode::Delete: PicBolk->setToolTip("削除する節点をピック"); break;
      case NodeEditMode::Off:
        if (state_.BaseMove) PicBolk->setToolTip("基準点を移動する可動節点をピック");
        break;
    }
  }
  if (state_.NodeEdit == NodeEditMode::Move && state_.PickedItem > 0 && (Button & 1)) {
    // An empty answer leaves the node where it is and skips the redraw. Otherwise the model
    // changes at each move and is drawn at once, under the snapshot taken at the press.
    if (const std::optional<double> nx = DraggedNodeX(doc_.Model.Nodes, state_.PickedItem, x)) {
      SetNodeX(doc_.Model, state_.PickedItem, *nx);
      ModelChanged();
    }
  }
  if (state_.BaseMove && state_.PickedItem > 0 && (Button & 1)) {
    const int c = state_.PickedItem;
    const int b = doc_.Model.MoveNodes.Rec[c].BaseNo;
    // BaseX is indexed from 1, and a moving node may name no base point, so the number is checked
    // before it is used.
    if (b >= 1 && b <= kBasePoints) {
      doc_.Model.MoveNodes.BaseX[static_cast<std::size_t>(b)] = DraggedBaseX(doc_.Model.MoveNodes, c, x);
      ModelChanged();
    }
  }
  // Taken after the two drags above, because their redraw replaces the contents of state_.Frame.
  const PictureFrame* f = state_.Frame ? &*state_.Frame : nullptr;
  if (f != nullptr && f->PicUnit > 0 && state_.NodeEdit == NodeEditMode::Off && state_.Drag != DragMode::None) {
    if (state_.Drag == DragMode::Pan) {
      PicBolk->setCursor((Button & 1) ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
    } else {
      PicBolk->setCursor(Qt::CrossCursor);
    }
    // In real time mode each move with the left button held changes the view and redraws; in click
    // mode the branch below only shows what the release will do.
    if ((Button & 1) && !state_.ClickZoom) {
      if (state_.Drag == DragMode::Pan) {
        doc_.View.Picture.PanX = RealTimePan(doc_.View.Picture.PanX, X, state_.PressX, f->PicUnit);
      } else {
        doc_.View.Picture.ZoomX = doc_.View.Picture.ZoomY = RealTimeZoom(doc_.View.Picture.ZoomX, X, state_.PressX, f->PicUnit);
        // The zoom goes in steps, so the next one must count only from here; otherwise the
        // distance already used would be applied again. The pan keeps the pressed point as its
        // reference for the whole drag.
        state_.PressX = X;
      }
      DspPicBolk();
    } else if (Button & 1) {
      // The rubber band of a click drag, over the picture as drawn.
      platform::RecordingCanvas& band = PicBolk->StartOverlay();
      const platform::VbColor c = platform::RGB(200, 200, 0);
      // A pan shows as one line from the pressed point to the pointer, a zoom as the four sides of
      // the rectangle between them.
      if (state_.Drag == DragMode::Pan) {
        band.Line(state_.PressX, state_.PressY, X, Y, c);
      } else {
        band.Line(state_.PressX, state_.PressY, X, state_.PressY, c);
        band.Line(X, state_.PressY, X, Y, c);
        band.Line(X, Y, state_.PressX, Y, c);
        band.Line(state_.PressX, Y, state_.PressX, state_.PressY, c);
      }
      PicBolk->ShowOverlay();
    }
  }
  if ((Button & 4) && f != nullptr && f->PicUnit > 0) {
    PicBolk->setCursor(Qt::ClosedHandCursor);
    // Works in real time even when ClickZoom is on, and beside a node tool as well.
    doc_.View.Picture.PanX = RealTimePan(doc_.View.Picture.PanX, X, state_.PressX, f->PicUnit);
    DspPicBolk();
  }
}

// Finishes a drag. Only click mode still has a view change to make here, as real time mode has
// made it during the moves. The clean-up and the redraw below run for any button, also after a
// press that picked nothing.
void PicturePane::PicBolk_MouseUp(int, int, double X, double) {
  const PictureFrame* f = state_.Frame ? &*state_.Frame : nullptr;
  if (state_.ClickZoom && state_.NodeEdit == NodeEditMode::Off && state_.Drag != DragMode::None && f != nullptr &&
      f->PicUnit > 0) {
    if (state_.Drag == DragMode::Pan) {
      doc_.View.Picture.PanX = ReleasedPan(doc_.View.Picture.PanX, X, state_.PressX, f->PicUnit);
    } else if (const std::optional<ZoomedView> v = ZoomWindow(doc_.View.Picture.PanX, doc_.View.Picture.ZoomX, state_.PressX, X, *f)) {
      // When ZoomWindow gives no view, pan and zoom stay as they were and only the band
      // disappears.
      doc_.View.Picture.PanX = v->PanX;
      doc_.View.Picture.ZoomX = doc_.View.Picture.ZoomY = v->Zoom;
    }
  }
  // Called with 0, which names no moving node, to end the display begun for the picked one at the
  // press.
  if (state_.BaseMove) host_.ShowBasePointBoxes(0);
  state_.PickedItem = 0;
  // The band lies in the overlay, apart from the picture, and has to go even if the redraw below
  // is refused.
  PicBolk->ClearOverlay();
  PicBolk->unsetCursor();
  // Both flags would stop the redraw below; DrawingHold is left alone and can still hold it back.
  doc_.View.BusyMark = false;
  doc_.View.GridRefreshLock = false;
  DspPicBolk();
}

void PicturePane::WheelTurned(int delta) {
  // A purely sideways turn has a vertical delta of 0 and does nothing. During an animation the
  // wheel is ignored, because the redraw of a zoom would stop it.
  if (delta == 0 || player_->Running()) return;
  // Redraws only when the step reports a change, so a turn that leaves the view as it is costs no
  // drawing.
  if (WheelZoomStep(doc_.View.Picture, delta > 0, doc_.Session.Settings.ImgSet.OptZoomMode, state_.PointerOverPicture)) {
    DspPicBolk();
  }
}

void PicturePane::PointerLeftPicture() {
  player_->RequestStop();
  // PicBolk_MouseMove sets this again when the pointer comes back; WheelZoomStep takes it into
  // account.
  state_.PointerOverPicture = false;
}

void PicturePane::BtnAnimation_Click() { player_->BtnAnimation_Click(); }

void PicturePane::BtnGenAVI_Click() { player_->BtnGenAVI_Click(); }

}  // namespace beam
