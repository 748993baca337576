#include "beam/ui/picture/picture_pane.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "beam/document/beam_doc.h"

namespace beam {

using platform::ControlKind;
using platform::ControlRow;

namespace {

// The display switches: nodes, materials, loads, sections, masses, flags,
// reactions, deflection, moments, shear forces, symbols, results cleared.
constexpr const char* kViewCaptions[] = {"節", "材", "荷", "断", "質", "注", "Rf", "δ", "Bm", "Sf", "Mk", "Ac"};

// The tools stand in a row below the command buttons, the picture below
// them; the load-pattern selector sits beside the picture's lower right
// corner over the tabs' top (the layout places it).
constexpr ControlRow kPictureControls[] = {
    {"BtnZMMode", ControlKind::CommandButton, "", {5700, 510, 900, 345}, "ﾘｱﾙﾀｲﾑ"},
    {"OptImgMode", ControlKind::OptionButton, "", {6660, 510, 720, 345}, "移動", 0},
    {"OptImgMode", ControlKind::OptionButton, "", {7410, 510, 720, 345}, "拡縮", 1},
    {"BtnZMBak", ControlKind::CommandButton, "", {8190, 510, 780, 345}, "前画面"},
    {"BtnZMClr", ControlKind::CommandButton, "", {9000, 510, 780, 345}, "全表示"},
    {"BtnAnimation", ControlKind::CommandButton, "", {9900, 510, 450, 345}},
    {"ComboAnimationType", ControlKind::ComboBox, "", {10380, 510, 2400, 345}},
    {"BtnClcSet", ControlKind::CommandButton, "", {13200, 510, 1560, 345}, "計算条件設定"},
    {"PicBolk", ControlKind::PictureBox, "", {120, 960, 15225, 3657}},
    {"BtnGenAVI", ControlKind::CommandButton, "", {15255, 720, 600, 345}, "AVI"},
    {"FrmPloadScrollBtn", ControlKind::Frame, "", {13815, 4707, 1530, 1200}},
    {"BtnScrollPLoad", ControlKind::CommandButton, "FrmPloadScrollBtn", {90, 240, 405, 330}, "<", 6},
    {"LblPloadCnt", ControlKind::Label, "FrmPloadScrollBtn", {525, 270, 480, 255}, "", 0},
    {"BtnScrollPLoad", ControlKind::CommandButton, "FrmPloadScrollBtn", {1035, 240, 405, 330}, ">", 7},
    {"ComboPLoadScroll2", ControlKind::ComboBox, "FrmPloadScrollBtn", {90, 690, 1350, 330}},
};

}  // namespace

PicturePane::PicturePane(QWidget* client, platform::FormKit& kit, BeamDoc& doc, PicturePaneHost& host)
    : doc_(doc), host_(host) {
  for (int i = 0; i < 12; ++i) {
    const ControlRow row{"BtnView", ControlKind::CommandButton, "", {120.0 + 450.0 * i, 510, 450, 345},
                         kViewCaptions[i], i};
    kit.Build(row, client);
  }
  kit.Build(kPictureControls, client);
  PicBolk = kit.Get<QLabel>("PicBolk");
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
  BtnScrollPLoad = kit.Array<QPushButton, 8>("BtnScrollPLoad");
  LblPloadCnt0 = kit.Get<QLabel>("LblPloadCnt(0)");
  ComboPLoadScroll2 = kit.Get<QComboBox>("ComboPLoadScroll2");

  BtnClcSet->setToolTip("計算条件・単位設定ダイアログを表示します");
  BtnAnimation->setIcon(QApplication::style()->standardIcon(QStyle::SP_MediaPlay));
  ComboAnimationType->addItems({"変位図ｱﾆﾒｰｼｮﾝ表示", "曲げモーメント線図", "せん断力線図"});
  ComboAnimationType->setCurrentIndex(0);
  PicBolk->setFocusPolicy(Qt::StrongFocus);
  PicBolk->setAutoFillBackground(true);
  PicBolk->setStyleSheet("background: white; border: 1px solid #808080;");
  BtnGenAVI->hide();
  FrmPloadScrollBtn->hide();
  // The picture's own commands come with the picture work.
  for (QPushButton* b : BtnView) b->setEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{BtnZMMode, OptImgMode[0], OptImgMode[1], BtnZMBak, BtnZMClr,
                                                    BtnAnimation, BtnGenAVI}) {
    w->setEnabled(false);
  }
}

void PicturePane::DspPicBolk() {
  if (doc_.BusyMark || doc_.GridRefreshLock || doc_.DrawingHold) return;
  PicBolk->clear();
}

void PicturePane::BtnClcSet_Click() {
  DspPicBolk();
  Focus();
  host_.RunCommand("settings.calculation");
}

void PicturePane::NextAnimationKind() {
  const int kind = ComboAnimationType->currentIndex();
  ComboAnimationType->setCurrentIndex(kind == 0 || kind == 1 ? kind + 1 : 0);
}

void PicturePane::StopAnimation() { BtnGenAVI->hide(); }

void PicturePane::Focus() { PicBolk->setFocus(); }

}  // namespace beam
