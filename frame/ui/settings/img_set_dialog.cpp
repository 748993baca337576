#include "frame/ui/settings/img_set_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <span>
#include <string>

#include "common/picture_settings/std_color_picker.h"
#include "common/ui/picture_settings/colour_frame.h"
#include "common/ui/picture_settings/font_size_list.h"
#include "common/ui/picture_settings/img_template_panel.h"
#include "common/ui/picture_settings/select_dsp_color.h"
#include "frame/document/program_setup.h"
#include "frame/ui/number_box_keys.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"
#include "platform/qt/modal.h"

namespace frame {

namespace {

using I = ImgSetSettings;
using platform::IndexedName;

QString Text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

struct Switch {
  const char* Name;
  const char* Caption;
  std::int16_t I::*Field;
  int Indent = 0;  // twips; the detail switches stand under their value switch
};

constexpr Switch kModelSwitches[] = {
    {"ChkNodeNo", "節点番号表示", &I::ChkNodeNo},
    {"ChkAutoNodeNo", "節点番号自動逃げ", &I::ChkAutoNodeNo},
    {"ChkNodePntDsp", "節点に●を表示", &I::ChkNodePntDsp},
    {"ChkElemNo", "要素番号表示", &I::ChkElemNo},
    {"ChkZaiNo", "材料番号表示", &I::ChkZaiNo},
    {"ChkAxisB", "部材座標表示", &I::ChkAxisB},
    {"ChkAxisBS", "強軸のみ太く表示", &I::ChkAxisBS},
    {"ChkLoad", "集中荷重表示", &I::ChkLoad},
    {"ChkLoadM", "ﾓｰﾒﾝﾄ荷重表示", &I::ChkLoadM},
    {"ChkDistLoad", "分布荷重表示（台形含む）", &I::ChkDistLoad},
    {"ChkLoadScale", "荷重ｲﾒｰｼﾞの自動拡縮", &I::ChkLoadScale},
    {"ChkPloadName", "荷重ﾊﾟﾀｰﾝ名称表示", &I::ChkPloadName},
    {"ChkPloadScroll", "荷重ﾊﾟﾀｰﾝｽｸﾛｰﾙﾎﾞﾀﾝ表示", &I::ChkPloadScroll},
    {"ChkMass", "質量点表示", &I::ChkMass},
    {"ChkFlag", "注目ﾌﾗｸﾞ表示", &I::ChkFlag},
    {"ChkAcce", "加速度ｲﾒｰｼﾞ表示", &I::ChkAcce},
    {"ChkDim", "寸法線表示", &I::ChkDim},
    {"ChkSupInRev", "支持ｲﾒｰｼﾞの自動反転無効", &I::ChkSupInRev},
};

constexpr Switch kResultSwitches[] = {
    {"ChkDisp", "変形した構造を表示", &I::ChkDisp},
    {"ChkElemCol", "変形前の部材色を薄く表示", &I::ChkElemCol},
    {"ChkDspPloadMax", "変位の基準を全ての計算結果の中の最大値とする", &I::ChkDspPloadMax},
    {"ChkDMax", "最大軸力・応力の要素を太く表示", &I::ChkDMax},
    {"ChkMoY", "部材Ｙ軸曲げﾓｰﾒﾝﾄ線図の表示", &I::ChkMoY},
    {"ChkMoZ", "部材Ｚ軸曲げﾓｰﾒﾝﾄ線図の表示", &I::ChkMoZ},
    {"ChkSFY", "部材Ｙ軸せん断力線図の表示", &I::ChkSFY},
    {"ChkSFZ", "部材Ｚ軸せん断力線図の表示", &I::ChkSFZ},
    {"ChkMMax", "最大曲げﾓｰﾒﾝﾄ発生位置を表示", &I::ChkMMax},
    {"ChkSMax", "最大曲げ応力発生位置を表示", &I::ChkSMax},
    {"ChkMoYFlg", "部材Ｙ軸曲げﾓｰﾒﾝﾄの反転", &I::ChkMoYFlg},
    {"ChkMoZFlg", "部材Ｚ軸曲げﾓｰﾒﾝﾄの反転", &I::ChkMoZFlg},
    {"ChkMomentFlg", "曲げﾓｰﾒﾝﾄ線図のみ反転", &I::ChkMomentFlg},
    {"ChkReForce", "反力ｲﾒｰｼﾞの表示", &I::ChkReForce},
    {"ChkReforceLine", "反力・反ﾓｰﾒﾝﾄを荷重ｲﾒｰｼﾞと同じ太さとする", &I::ChkReforceLine},
    {"ChkMaxCellCol", "計算結果の最大値セル背景色を変更", &I::ChkMaxCellCol},
};

constexpr int kDetail = 300;
constexpr Switch kValueSwitches[] = {
    {"ChkLoadValDsp", "荷重値を表示", &I::ChkLoadValDsp},
    {"ChkLoadTanDsp", "荷重値に単位を表示", &I::ChkLoadTanDsp},
    {"ChkMassLoad", "荷重イメージで表示", &I::ChkMassLoad},
    {"ChkMassValDsp", "質量(荷重)の値を表示", &I::ChkMassValDsp},
    {"ChkMassTanDsp", "質量(荷重)の値に単位を表示", &I::ChkMassTanDsp},
    {"ChkDimTanDsp", "寸法値に単位を表示", &I::ChkDimTanDsp},
    {"ChkReForceValDsp", "反力の値を表示", &I::ChkReForceValDsp},
    {"ChkReForceTanDsp", "反力の値に単位を表示", &I::ChkReForceTanDsp},
    {"ChkReForceRev", "反力・反ﾓｰﾒﾝﾄを支持点への荷重として反転表示する", &I::ChkReForceRev},
    {"ChkReMoment", "反ﾓｰﾒﾝﾄｲﾒｰｼﾞの表示", &I::ChkReMoment},
    {"ChkReMomentValDsp", "反ﾓｰﾒﾝﾄの値を表示", &I::ChkReMomentValDsp},
    {"ChkReMomentTanDsp", "反ﾓｰﾒﾝﾄの値に単位を表示", &I::ChkReMomentTanDsp},
    {"ChkHenniValDsp", "総変位の値を表示", &I::ChkHenniValDsp},
    {"ChkHenniValDspShosai", "内部節点の値も表示", &I::ChkHenniValDspShosai, kDetail},
    {"ChkHenniTanDsp", "総変位の値に単位を表示", &I::ChkHenniTanDsp},
    {"ChkForceXValDsp", "軸力の値を表示", &I::ChkForceXValDsp},
    {"ChkForceXTanDsp", "軸力の値に単位を表示", &I::ChkForceXTanDsp},
    {"ChkMoYValDsp", "ﾓｰﾒﾝﾄの値を表示", &I::ChkMoYValDsp},
    {"ChkMoYValDspShosai", "内部節点の値も表示", &I::ChkMoYValDspShosai, kDetail},
    {"ChkMoYTanDsp", "ﾓｰﾒﾝﾄの値に単位を表示", &I::ChkMoYTanDsp},
    {"ChkMoZValDsp", "ﾓｰﾒﾝﾄの値を表示", &I::ChkMoZValDsp},
    {"ChkMoZValDspShosai", "内部節点の値も表示", &I::ChkMoZValDspShosai, kDetail},
    {"ChkMoZTanDsp", "ﾓｰﾒﾝﾄ値に単位を表示", &I::ChkMoZTanDsp},
    {"ChkSFYValDsp", "せん断力の値を表示", &I::ChkSFYValDsp},
    {"ChkSFYValDspShosai", "内部節点の値も表示", &I::ChkSFYValDspShosai, kDetail},
    {"ChkSFYTanDsp", "せん断力の値に単位を表示", &I::ChkSFYTanDsp},
    {"ChkSFZValDsp", "せん断力の値を表示", &I::ChkSFZValDsp},
    {"ChkSFZValDspShosai", "内部節点の値も表示", &I::ChkSFZValDspShosai, kDetail},
    {"ChkSFZTanDsp", "せん断力の値に単位を表示", &I::ChkSFZTanDsp},
    {"ChkValAxisCol", "曲げﾓｰﾒﾝﾄ線図・せん断力線図の値の文字色を座標軸と同じ色とする", &I::ChkValAxisCol},
    {"ChkValMarkDsp", "ｲﾒｰｼﾞ中の計算結果の値に記号を表示", &I::ChkValMarkDsp},
};

struct SizeBox {
  const char* Name;
  const char* Label;
  std::string I::*Field;
};

constexpr SizeBox kSizeBoxes[] = {
    {"txtDMax", "最大変位の表示基準値", &I::txtDMax},
    {"txtMMax", "曲げﾓｰﾒﾝﾄ線図の表示基準値", &I::txtMMax},
    {"TxtSFMax", "せん断力線図の表示基準値", &I::TxtSFMax},
    {"TxtLoadMax", "荷重ｲﾒｰｼﾞの表示基準値", &I::TxtLoadMax},
    {"TxtSupMax", "支持ｲﾒｰｼﾞの表示基準値", &I::TxtSupMax},
    {"TxtMassMax", "質量点の表示基準値", &I::TxtMassMax},
    {"TxtFlagMax", "注目ﾌﾗｸﾞの表示基準値", &I::TxtFlagMax},
    {"TxtAcceMax", "加速度ｲﾒｰｼﾞの表示基準値", &I::TxtAcceMax},
    {"TxtAxisGMax", "全体座標の表示基準値", &I::TxtAxisGMax},
    {"TxtAxisBMax", "部材座標の表示基準値", &I::TxtAxisBMax},
    {"TxtNodePntDsp", "●の表示基準値", &I::TxtNodePntDsp},
    {"TxtVesDspMax", "断面形状の表示基準値", &I::TxtVesDspMax},
};

// The colours' rows and the settings they show.
constexpr picture_settings::ColourRowLayout kColourRows[ImgSet::kColours] = {
    {"強調表示", "TxtHiCol", "PicHiCol", 0},
    {"断面形状", "TxtVesDspCol", "PicDanDspCol", 1},
    {"質量点", "TxtMassDspCol", "PicMassDspCol", 2},
    {"注目ﾌﾗｸﾞ", "TxtFlagDspCol", "PicFlagDspCol", 3},
    {"反力", "TxtReForceDspCol", "PicReForceDspCol", 4},
    {"反ﾓｰﾒﾝﾄ", "TxtReMomentDspCol", "PicReMomentDspCol", 5},
    {"寸法線", "TxtDimLineDspCol", "PicDimLineDspCol", 6},
    {"寸法値", "TxtDimValDspCol", "PicDimValDspCol", 7},
    {"集中荷重", "TxtLoadFDspCol", "PicLoadFDspCol", 8},
    {"ﾓｰﾒﾝﾄ荷重", "TxtLoadMDspCol", "PicLoadMDspCol", 9},
    {"分布荷重", "TxtLoadDDspCol", "PicLoadDDspCol", 10},
    {"台形分布荷重", "TxtLoadTDDspCol", "PicLoadTDDspCol", 11},
    {"最大値　セル背景", "TxtMaxCellCol", "PicMaxCellCol", 12},
};
constexpr ColorTexts I::*kColourFields[ImgSet::kColours] = {
    &I::TxtHiCol,          &I::TxtVesDspCol,     &I::TxtMassDspCol,   &I::TxtFlagDspCol,  &I::TxtReForceDspCol,
    &I::TxtReMomentDspCol, &I::TxtDimLineDspCol, &I::TxtDimValDspCol, &I::TxtLoadFDspCol, &I::TxtLoadMDspCol,
    &I::TxtLoadDDspCol,    &I::TxtLoadTDDspCol,  &I::TxtMaxCellCol,
};

constexpr const char* kViewPresets[] = {"アイソメ",   "逆アイソメ",     "正面",         "右側面",
                                        "左側面",     "上面",           "20ﾟアイソメ",  "逆20ﾟアイソメ",
                                        "40ﾟアイソメ", "逆40ﾟアイソメ", "40-20アイソメ", "20-40アイソメ"};

// Key filter modes of the number boxes.
constexpr std::int16_t kDecimal = 2;
constexpr std::int16_t kSignedDecimal = 3;

constexpr double kRow = 270;    // a switch row
constexpr double kBoxRow = 330;  // a row with a text box

}  // namespace

ImgSet::ImgSet(const ImgSetValues& current, ImgTemplateFolder folder,
               basic::BoundedTable<std::string, kTemplateCount>& titles, const StdColorSet& stdColors, QWidget* parent)
    : QDialog(parent), form_(current, std::move(folder), titles), kit_(this), stdColors_(stdColors) {
  setObjectName("ImgSet");
  setWindowTitle("イメージ表示条件設定");
  Build();
  ShowValues();
  Connect();
}

ImgSet::~ImgSet() = default;

QCheckBox* ImgSet::Check(std::string_view name) const { return kit_.Get<QCheckBox>(name); }
QLineEdit* ImgSet::Box(std::string_view name) const { return kit_.Get<QLineEdit>(name); }
QColor ImgSet::PreviewColour(int k) const { return colours_->Row(k).Colour(); }

void ImgSet::Build() {
  auto* decimal = new NumberBoxKeys(kDecimal, this);
  auto* signedDecimal = new NumberBoxKeys(kSignedDecimal, this);

  auto switches = [this](QWidget* frame, std::span<const Switch> rows, double width) {
    double y = 270;
    for (const Switch& s : rows) {
      kit_.Make<QCheckBox>(frame, s.Name, {120.0 + s.Indent, y, width - 240 - s.Indent, kRow}, Text(s.Caption));
      y += kRow;
    }
    return y;
  };

  // Column 1: the model items and the size references.
  constexpr double kCol1 = 120, kWidth1 = 4500;
  QGroupBox* model = kit_.CaptionFrame(this, "モデル表示", {kCol1, 60, kWidth1, 270 + 18 * kRow + 90});
  switches(model, kModelSwitches, kWidth1);
  QGroupBox* sizes = kit_.CaptionFrame(this, "表示基準値", {kCol1, 5340, kWidth1, 270 + 12 * kBoxRow + 90});
  double y = 270;
  for (const SizeBox& b : kSizeBoxes) {
    kit_.MakeLabel(sizes, Text(b.Label), {120, y + 30, 3300, 270});
    auto* box = kit_.Make<QLineEdit>(sizes, b.Name, {3480, y, 840, 300});
    box->setAlignment(Qt::AlignRight);
    decimal->Watch(box);
    y += kBoxRow;
  }

  // Column 2: the result items, the appearance and the view.
  constexpr double kCol2 = kCol1 + kWidth1 + 120, kWidth2 = 5400;
  QGroupBox* results = kit_.CaptionFrame(this, "計算結果表示", {kCol2, 60, kWidth2, 270 + 16 * kRow + 90});
  switches(results, kResultSwitches, kWidth2);
  y = 60 + 270 + 16 * kRow + 150;
  kit_.MakeLabel(this, "イメージ文字フォントサイズ", {kCol2, y + 30, 2700, 270});
  ComboFontSize = kit_.Make<QComboBox>(this, "ComboFontSize", {kCol2 + 2760, y, 1200, 300});
  picture_settings::FillFontSizes(ComboFontSize);
  y += 390;
  auto options = [this, kCol2, &y](const char* caption, const char* name, std::span<QRadioButton*> buttons,
                                   std::span<const char* const> captions, double step) {
    QGroupBox* frame = kit_.CaptionFrame(this, caption, {kCol2, y, kWidth2, 600});
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      buttons[i] = kit_.Make<QRadioButton>(frame, IndexedName(name, static_cast<int>(i)),
                                           {120 + step * static_cast<double>(i), 270, step, 270}, captions[i]);
    }
    y += 660;
  };
  const char* const lineWide[] = {"標準", "中", "太"};
  options("線の太さ", "OptLineWide", OptLineWide, lineWide, 1200);
  const char* const dspCol[] = {"無し", "軸力", "曲げ応力"};
  options("構造ｲﾒｰｼﾞの色分け", "OptDspCol", OptDspCol, dspCol, 1200);
  const char* const vesDsp[] = {"非表示", "自動縮尺", "縮尺なし"};
  options("断面形状表示", "OptVesDsp", OptVesDsp, vesDsp, 1200);
  const char* const axisG[] = {"非表示", "右下", "左下", "左上", "右上"};
  options("全体座標表示", "OptAxisG", OptAxisG, axisG, 1020);

  auto* tab = kit_.Make<QTabWidget>(this, "TabZoomSet", {kCol2, y, kWidth2, 1500});
  QWidget* view = kit_.AddPage(tab, "拡縮・回転");
  kit_.MakeLabel(view, "全表示の視点", {120, 90, 1800, 270});
  ComboViewDef = kit_.Make<QComboBox>(view, "ComboViewDef", {1980, 60, 2100, 300});
  for (const char* preset : kViewPresets) ComboViewDef->addItem(preset);
  kit_.MakeLabel(view, "ｸﾘｯｸ移動角度", {120, 450, 1800, 270});
  auto* angle = kit_.Make<QLineEdit>(view, "TxtZMAng", {1980, 420, 840, 300});
  kit_.MakeLabel(view, "全表示ｵﾌｾｯﾄ角", {120, 810, 1800, 270});
  auto* offset = kit_.Make<QLineEdit>(view, "TxtZMoff", {1980, 780, 840, 300});
  angle->setAlignment(Qt::AlignRight);
  offset->setAlignment(Qt::AlignRight);
  decimal->Watch(angle);
  signedDecimal->Watch(offset);
  QWidget* wheel = kit_.AddPage(tab, "ﾏｳｽﾎｲｰﾙの動作");
  kit_.MakeLabel(wheel, "ﾎｲｰﾙを手前に回した時（通常は拡縮）", {120, 90, 3000, 270});
  QWidget* zoom = kit_.OptionGroup(wheel, {3180, 60, 2000, 300});
  OptZoomMode[0] = kit_.Make<QRadioButton>(zoom, IndexedName("OptZoomMode", 0), {0, 0, 900, 270}, "縮小");
  OptZoomMode[1] = kit_.Make<QRadioButton>(zoom, IndexedName("OptZoomMode", 1), {960, 0, 900, 270}, "拡大");
  kit_.MakeLabel(wheel, "回転ﾎﾞﾀﾝ押下時　はＺ軸回転", {120, 450, 3000, 270});
  QWidget* rot = kit_.OptionGroup(wheel, {3180, 420, 2000, 300});
  OptRotMode[0] = kit_.Make<QRadioButton>(rot, IndexedName("OptRotMode", 0), {0, 0, 900, 270}, "反時計");
  OptRotMode[1] = kit_.Make<QRadioButton>(rot, IndexedName("OptRotMode", 1), {960, 0, 1000, 270}, "時計回り");

  // Column 3: the values written on the picture.
  constexpr double kCol3 = kCol2 + kWidth2 + 120, kWidth3 = 6600;
  constexpr double kValuesHeight = 270 + 31 * kRow + 450;
  QGroupBox* values = kit_.CaptionFrame(this, "イメージ中の値", {kCol3, 60, kWidth3, kValuesHeight});
  y = switches(values, kValueSwitches, kWidth3);
  kit_.MakeLabel(values, "ｲﾒｰｼﾞ中の計算結果の値の有効数字", {120, y + 90, 3300, 270});
  auto* digitsBox = kit_.Make<QLineEdit>(values, "TxtValDspValYuko", {3480, y + 60, 600, 300});
  digitsBox->setAlignment(Qt::AlignRight);
  kit_.MakeLabel(values, "≧3", {4140, y + 90, 600, 270});

  // Column 4: the colours and the templates.
  constexpr double kCol4 = kCol3 + kWidth3 + 120, kWidth4 = 5520;
  constexpr picture_settings::ColourFrameLayout kColourLayout{kCol4, 60, kWidth4, 270, kBoxRow, false};
  colours_ = new picture_settings::ColourFrame(kit_, this, kColourRows, kColourLayout, stdColors_);
  colours_->Buttons(BtnSeleZaiCol);
  y = 60 + picture_settings::ColourFrame::Height(kColours, kColourLayout) + 60;
  templates_ = std::make_unique<picture_settings::ImgTemplatePanel>(kit_, this, kCol4, y, kWidth4);
  OptUserSet = templates_->OptUserSet;
  TxtTplCom = templates_->TxtTplCom;
  BtnTplSave = templates_->BtnTplSave;

  constexpr double kButtons = 60 + kValuesHeight + 120;
  BtnDefault = kit_.Make<QPushButton>(this, "BtnDefault", {kCol4, kButtons, 1500, 420}, QString("初期化"));
  BtnOK = kit_.Make<QPushButton>(this, "BtnOK", {kCol4 + kWidth4 - 3240, kButtons, 1560, 420}, QString("確定"));
  BtnCancel = kit_.Make<QPushButton>(this, "BtnCancel", {kCol4 + kWidth4 - 1560, kButtons, 1560, 420},
                                     QString("ｷｬﾝｾﾙ"));
  BtnOK->setDefault(true);
  platform::SetFixedTwipsSize(this, kCol4 + kWidth4 + 120, kButtons + 540);
}

void ImgSet::ShowValues() {
  const ImgSetValues& v = form_.Values;
  const ImgSetSettings& img = v.ImgSet;
  for (auto rows : {std::span<const Switch>(kModelSwitches), std::span<const Switch>(kResultSwitches),
                    std::span<const Switch>(kValueSwitches)}) {
    for (const Switch& s : rows) {
      QCheckBox* box = Check(s.Name);
      const QSignalBlocker quiet(box);
      box->setChecked(img.*s.Field == 1);
    }
  }
  auto setText = [this](std::string_view name, const std::string& text) {
    QLineEdit* box = Box(name);
    const QSignalBlocker quiet(box);
    box->setText(Text(text));
  };
  for (const SizeBox& b : kSizeBoxes) setText(b.Name, img.*b.Field);
  setText("TxtZMAng", img.TxtZMAng);
  setText("TxtZMoff", img.TxtZMoff);
  setText("TxtValDspValYuko", form_.DigitsText);
  for (int k = 0; k < kColours; ++k) colours_->Show(k, img.*kColourFields[k]);
  picture_settings::ShowFontSize(ComboFontSize, img.ComboFontSize);
  {
    const QSignalBlocker quiet(ComboViewDef);
    ComboViewDef->setCurrentIndex(v.ViewFitPreset);
  }
  // A stored value outside a group's buttons selects none; OK then keeps it.
  platform::SelectOption(OptLineWide, img.OptLineWide - 1);
  platform::SelectOption(OptDspCol, img.OptDspCol);
  platform::SelectOption(OptVesDsp, img.OptVesDsp);
  platform::SelectOption(OptAxisG, img.OptAxisG);
  platform::SelectOption(OptZoomMode, v.WheelZoomDir == 0 ? 0 : 1);
  platform::SelectOption(OptRotMode, v.WheelRotDir == 0 ? 0 : 1);
  templates_->Show(form_.Templates());
}

void ImgSet::TakeValues() {
  ImgSetValues& v = form_.Values;
  ImgSetSettings& img = v.ImgSet;
  for (auto rows : {std::span<const Switch>(kModelSwitches), std::span<const Switch>(kResultSwitches),
                    std::span<const Switch>(kValueSwitches)}) {
    for (const Switch& s : rows) img.*s.Field = Check(s.Name)->isChecked() ? 1 : 0;
  }
  auto text = [this](std::string_view name) { return Box(name)->text().toStdString(); };
  for (const SizeBox& b : kSizeBoxes) img.*b.Field = text(b.Name);
  img.TxtZMAng = text("TxtZMAng");
  img.TxtZMoff = text("TxtZMoff");
  form_.DigitsText = text("TxtValDspValYuko");
  for (int k = 0; k < kColours; ++k) img.*kColourFields[k] = colours_->Texts(k);
  // A stored value beyond a list shows no entry and is kept.
  picture_settings::TakeFontSize(ComboFontSize, img.ComboFontSize);
  if (ComboViewDef->currentIndex() >= 0) v.ViewFitPreset = static_cast<std::int16_t>(ComboViewDef->currentIndex());
  // A group without a selected button keeps its value.
  if (const int i = platform::SelectedOption(OptLineWide); i >= 0) {
    img.OptLineWide = static_cast<std::int16_t>(i + 1);
  }
  if (const int i = platform::SelectedOption(OptDspCol); i >= 0) img.OptDspCol = static_cast<std::int16_t>(i);
  if (const int i = platform::SelectedOption(OptVesDsp); i >= 0) img.OptVesDsp = static_cast<std::int16_t>(i);
  if (const int i = platform::SelectedOption(OptAxisG); i >= 0) img.OptAxisG = static_cast<std::int16_t>(i);
  v.WheelZoomDir = OptZoomMode[0]->isChecked() ? 0 : 1;
  v.WheelRotDir = OptRotMode[0]->isChecked() ? 0 : 1;
  templates_->TakeTitles(form_.Templates());
}

void ImgSet::Changed() {
  form_.Changed();
  templates_->ShowSelection(form_.Selected());
}

void ImgSet::Connect() {
  for (auto rows : {std::span<const Switch>(kModelSwitches), std::span<const Switch>(kResultSwitches),
                    std::span<const Switch>(kValueSwitches)}) {
    for (const Switch& s : rows) {
      const std::string_view name = s.Name;
      if (name == "ChkMoYFlg" || name == "ChkMoZFlg") {
        platform::OnCheck(this, Check(name), [this] {
          form_.SignClicked();
          templates_->ShowSelection(form_.Selected());
        });
      } else {
        platform::OnCheck(this, Check(name), [this] { Changed(); });
      }
    }
  }
  for (const SizeBox& b : kSizeBoxes) platform::OnChange(this, Box(b.Name), [this] { Changed(); });
  for (const char* name : {"TxtZMAng", "TxtZMoff", "TxtValDspValYuko"}) {
    platform::OnChange(this, Box(name), [this] { Changed(); });
  }
  colours_->OnEdit([this] { Changed(); });
  platform::OnChoose(this, ComboFontSize, [this] { Changed(); });
  platform::OnChoose(this, ComboViewDef, [this] { Changed(); });
  platform::OnSelect(this, OptLineWide, [this](int) { Changed(); });
  platform::OnSelect(this, OptDspCol, [this](int) { Changed(); });
  platform::OnSelect(this, OptVesDsp, [this](int) { Changed(); });
  platform::OnSelect(this, OptAxisG, [this](int) { Changed(); });
  // The wheel directions are not part of what a template is compared by:
  // changing them keeps the template selected.
  platform::OnClick(this, OptUserSet, [this](int i) { OptUserSet_Click(i); });
  platform::OnClick(this, BtnTplSave, [this](int i) { BtnTplSave_Click(i); });
  platform::OnClick(this, BtnSeleZaiCol, [this](int k) { BtnSeleZaiCol_Click(k); });
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::OnClick(this, BtnDefault, [this] { BtnDefault_Click(); });
}

void ImgSet::OptUserSet_Click(int index) {
  TakeValues();
  form_.ChooseSlot(index + 1);
  ShowValues();
  BtnOK->setFocus();
}

void ImgSet::BtnDefault_Click() {
  TakeValues();
  form_.Initialise();
  ShowValues();
  BtnOK->setFocus();
}

void ImgSet::BtnTplSave_Click(int index) {
  TakeValues();
  if (picture_settings::ImgTemplatePanel::Save(form_.Templates(), index + 1, form_.Writer(), form_.Applier())) {
    ShowValues();
  }
}

void ImgSet::BtnSeleZaiCol_Click(int k) { colours_->Pick(k); }

void ImgSet::BtnOK_Click() {
  TakeValues();
  Result = form_.Ok();
  accept();
}

void ImgSet::BtnCancel_Click() { reject(); }

std::optional<ImgSetValues> ShowImgSetDialog(const ImgSetValues& current, const ImgTemplateFolder& folder,
                                             basic::BoundedTable<std::string, kTemplateCount>& titles,
                                             const StdColorSet& stdColors, QWidget* parent) {
  ImgSet dialog(current, folder, titles, stdColors, parent);
  platform::ExecModal(dialog);
  // The close box rejects the dialog; only OK sets a result.
  return dialog.result() == QDialog::Accepted ? dialog.Result : std::nullopt;
}

}  // namespace frame
