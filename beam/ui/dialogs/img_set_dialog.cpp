#include "beam/ui/dialogs/img_set_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <span>
#include <string>

#include "common/picture_settings/std_color_picker.h"
#include "common/ui/number_box_keys.h"
#include "common/ui/picture_settings/colour_frame.h"
#include "common/ui/picture_settings/font_size_list.h"
#include "common/ui/picture_settings/img_template_panel.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"
#include "platform/qt/modal.h"

namespace beam {
namespace {

using platform::IndexedName;
using S = BeamImgSettings;

QString Text(const std::string& s) { return QString::fromStdString(s); }

// A check box of a setting; a size box (the reference size of an image)
// stands after the check box that owns it; a row with neither is a caption
// over the rows that follow.
struct Row {
  const char* Name;
  const char* Caption;
  std::int16_t S::*Flag = nullptr;
  std::string S::*Size = nullptr;
};

// The model's images.
const Row kModelRows[] = {
    {"ChkNodeNo", "節点番号表示", &S::ChkNodeNo},
    {"ChkNodePos", "Ｘ座標値を表示", &S::ChkNodePos},
    {"ChkNodePosTanDsp", "座標値に単位を表示", &S::ChkNodePosTanDsp},
    {"ChkAutoNodeNo", "節点番号自動逃げ", &S::ChkAutoNodeNo},
    {"ChkZaiNo", "材料番号表示", &S::ChkZaiNo},
    {"ChkLoad", "集中荷重・ﾓｰﾒﾝﾄ荷重表示", &S::ChkLoad},
    {"ChkLoadScale", "荷重ｲﾒｰｼﾞの自動拡縮", &S::ChkLoadScale},
    {"ChkDistLoad", "分布荷重表示", &S::ChkDistLoad},
    {"TxtLoadMax", "荷重ｲﾒｰｼﾞの表示基準値", nullptr, &S::TxtLoadMax},
    {"ChkLoadValDsp", "荷重値を表示", &S::ChkLoadValDsp},
    {"ChkLoadTanDsp", "荷重値に単位を表示", &S::ChkLoadTanDsp},
    {"ChkPloadName", "荷重ﾊﾟﾀｰﾝ名称表示", &S::ChkPloadName},
    {"ChkPloadScroll", "荷重ﾊﾟﾀｰﾝｽｸﾛｰﾙﾎﾞﾀﾝ表示", &S::ChkPloadScroll},
    {"ChkMass", "質量点表示", &S::ChkMass},
    {"TxtMassMax", "質量点の表示基準値", nullptr, &S::TxtMassMax},
    {"ChkMassLoad", "荷重イメージで表示", &S::ChkMassLoad},
    {"ChkMassValDsp", "質量(荷重)の値を表示", &S::ChkMassValDsp},
    {"ChkMassTanDsp", "質量(荷重)の値に単位を表示", &S::ChkMassTanDsp},
    {"ChkFlag", "注目ﾌﾗｸﾞ表示", &S::ChkFlag},
    {"TxtFlagMax", "注目ﾌﾗｸﾞの表示基準値", nullptr, &S::TxtFlagMax},
    {"TxtVesDspMax", "断面形状の表示基準値", nullptr, &S::TxtVesDspMax},
};

// The results' images.
const Row kResultRows[] = {
    {"ChkReForceCol", "支持ｲﾒｰｼﾞを反力で色分け", &S::ChkReForceCol},
    {"TxtSupMax", "支持ｲﾒｰｼﾞの表示基準値", nullptr, &S::TxtSupMax},
    {"ChkReForceValDsp", "反力の値を表示", &S::ChkReForceValDsp},
    {"ChkReForceTanDsp", "反力の値に単位を表示", &S::ChkReForceTanDsp},
    {"ChkDisp", "変位（たわみ）を表示", &S::ChkDisp},
    {"txtDMax", "最大変位の表示基準値", nullptr, &S::txtDMax},
    {"ChkDispMax", "最大変位発生位置と値を表示", &S::ChkDispMax},
    {"ChkDispMaxPos", "値の正負で表示位置を移動", &S::ChkDispMaxPos},
    {"ChkHenniValDsp", "全節点の変位の値を表示", &S::ChkHenniValDsp},
    {"ChkHenniTanDsp", "変位の値に単位を表示", &S::ChkHenniTanDsp},
    {"", "複数の計算結果がある場合"},
    {"ChkDspPloadMax", "変位の基準を全ての計算結果の中の最大値とする", &S::ChkDspPloadMax},
    {"ChkMomentFlg", "曲げモーメントの値の反転", &S::ChkMomentFlg},
    {"ChkMomentImgFlg", "曲げモーメント線図のみ反転", &S::ChkMomentImgFlg},
    {"ChkMoment", "曲げモーメント線図の表示", &S::ChkMoment},
    {"TxtMMax", "最大曲げﾓｰﾒﾝﾄの表示基準値", nullptr, &S::TxtMMax},
    {"ChkMomentMax", "最大曲げﾓｰﾒﾝﾄ発生位置と値を表示", &S::ChkMomentMax},
    {"ChkMomentMaxPos", "値の正負で表示位置を移動", &S::ChkMomentMaxPos},
    {"ChkMomentValDsp", "全節点のﾓｰﾒﾝﾄの値を表示", &S::ChkMomentValDsp},
    {"ChkMomentTanDsp", "ﾓｰﾒﾝﾄの値に単位を表示", &S::ChkMomentTanDsp},
    {"ChkSForce", "せん断力線図の表示", &S::ChkSForce},
    {"TxtFMax", "最大せん断力の表示基準値", nullptr, &S::TxtFMax},
    {"ChkSForceValDsp", "全節点のせん断力の値を表示", &S::ChkSForceValDsp},
    {"ChkSForceTanDsp", "せん断力の値に単位を表示", &S::ChkSForceTanDsp},
    {"ChkValLineCol", "曲げﾓｰﾒﾝﾄ線図・せん断力線図の値の文字色を線色と同じ色とする", &S::ChkValLineCol},
    {"ChkValMarkDsp", "ｲﾒｰｼﾞ中の計算結果の値に記号を表示", &S::ChkValMarkDsp},
    {"ChkMaxCellCol", "計算結果の最大値セル背景色を変更(対象は反力、応力）", &S::ChkMaxCellCol},
};

// The colours' rows (each with its button BtnSeleZaiCol(k): there is no 7)
// and the settings they show.
constexpr picture_settings::ColourRowLayout kColourRows[ImgSetDialog::kColours] = {
    {"強調表示", "TxtHiCol", "PicHiCol", 0},
    {"可動支持", "TxtMvSupCol", "PicMvSupCol", 1},
    {"可動荷重", "TxtMvLoadCol", "PicMvLoadCol", 2},
    {"断面表示", "TxtVesDspCol", "PicVesDspCol", 3},
    {"質量点", "TxtMassDspCol", "PicMassDspCol", 4},
    {"注目ﾌﾗｸﾞ", "TxtFlagDspCol", "PicFlagDspCol", 5},
    {"最大値　セル背景", "TxtMaxCellCol", "PicMaxCellCol", 6},
    {"集中荷重", "TxtLoadFDspCol", "PicLoadFDspCol", 8},
    {"ﾓｰﾒﾝﾄ荷重", "TxtLoadMDspCol", "PicLoadMDspCol", 9},
    {"分布荷重", "TxtLoadDDspCol", "PicLoadDDspCol", 10},
};
constexpr ColorTexts S::*kColourFields[ImgSetDialog::kColours] = {
    &S::TxtHiCol,      &S::TxtMvSupCol,   &S::TxtMvLoadCol,   &S::TxtVesDspCol,   &S::TxtMassDspCol,
    &S::TxtFlagDspCol, &S::TxtMaxCellCol, &S::TxtLoadFDspCol, &S::TxtLoadMDspCol, &S::TxtLoadDDspCol,
};

constexpr double kRow = 300;

}  // namespace

ImgSetDialog::ImgSetDialog(const BeamImgSettings& current, bool resultShown,
                           picture_settings::ImgTemplateFolder folder, ImgTemplateTitles& titles, QWidget* parent)
    : QDialog(parent),
      kit_(this),
      form_(current, resultShown, folder, titles),
      stdColors_(picture_settings::ReadStdColorSet(folder.Dir)) {
  setObjectName("ImgSet");
  setWindowTitle("イメージ表示条件設定");
  Build();
  ShowValues();
  Connect();
}

ImgSetDialog::~ImgSetDialog() = default;

QCheckBox* ImgSetDialog::Check(std::string_view name) const { return kit_.Get<QCheckBox>(name); }
QLineEdit* ImgSetDialog::Box(std::string_view name) const { return kit_.Get<QLineEdit>(name); }

void ImgSetDialog::Build() {
  // Columns: the model's images, the results' images, the colours with the
  // templates beside them.
  auto rows = [this](QWidget* frame, std::span<const Row> list, double width) {
    double y = 270;
    for (const Row& r : list) {
      if (r.Flag != nullptr) {
        kit_.Make<QCheckBox>(frame, r.Name, {120, y, width - 240, 270}, QString(r.Caption));
      } else if (r.Size == nullptr) {
        kit_.MakeLabel(frame, QString(r.Caption), {120, y + 15, width - 240, 270});
      } else {
        kit_.MakeLabel(frame, QString(r.Caption), {420, y + 15, width - 1500, 270});
        auto* box = kit_.Make<QLineEdit>(frame, r.Name, {width - 1020, y - 15, 780, 300});
        box->setAlignment(Qt::AlignRight);
      }
      y += kRow;
    }
    return y;
  };
  constexpr double kCol1 = 120, kWidth1 = 4200;
  const double modelHeight = 270 + std::size(kModelRows) * kRow + 1500;
  QGroupBox* model = kit_.CaptionFrame(this, "モデルのイメージ", {kCol1, 60, kWidth1, modelHeight});
  double y = rows(model, kModelRows, kWidth1);
  kit_.MakeLabel(model, "断面形状表示", {120, y + 30, 1500, 270});
  QWidget* ves = kit_.OptionGroup(model, {120, y + 300, kWidth1 - 240, 300});
  OptVesDsp[0] = kit_.Make<QRadioButton>(ves, IndexedName("OptVesDsp", 0), {0, 0, 1200, 270}, "非表示");
  OptVesDsp[1] = kit_.Make<QRadioButton>(ves, IndexedName("OptVesDsp", 1), {1260, 0, 1200, 270}, "自動縮尺");
  OptVesDsp[2] = kit_.Make<QRadioButton>(ves, IndexedName("OptVesDsp", 2), {2520, 0, 1200, 270}, "縮尺なし");
  kit_.MakeLabel(model, "イメージ文字フォントサイズ", {120, y + 720, 2400, 270});
  ComboFontSize = kit_.Make<QComboBox>(model, "ComboFontSize", {2640, y + 690, 1200, 300});
  picture_settings::FillFontSizes(ComboFontSize);

  constexpr double kCol2 = kCol1 + kWidth1 + 120, kWidth2 = 5880;
  const double resultHeight = 270 + std::size(kResultRows) * kRow + 1500;
  QGroupBox* results = kit_.CaptionFrame(this, "計算結果のイメージ", {kCol2, 60, kWidth2, resultHeight});
  y = rows(results, kResultRows, kWidth2);
  kit_.MakeLabel(results, "ｲﾒｰｼﾞ中の計算結果の値の有効数字", {120, y + 30, 3300, 270});
  auto* digits = kit_.Make<QLineEdit>(results, "TxtValDspValYuko", {3480, y, 600, 300});
  digits->setAlignment(Qt::AlignRight);
  kit_.MakeLabel(results, "≧3", {4140, y + 30, 600, 270});
  QGroupBox* wheel = kit_.CaptionFrame(results, "ﾏｳｽﾎｲｰﾙの動作", {120, y + 390, kWidth2 - 240, 720});
  kit_.MakeLabel(wheel, "ﾎｲｰﾙを手前に回した時", {120, 330, 2400, 270});
  QWidget* zoom = kit_.OptionGroup(wheel, {2520, 300, 2400, 300});
  OptZoomMode[0] = kit_.Make<QRadioButton>(zoom, IndexedName("OptZoomMode", 0), {0, 0, 900, 270}, "縮小");
  OptZoomMode[1] = kit_.Make<QRadioButton>(zoom, IndexedName("OptZoomMode", 1), {960, 0, 900, 270}, "拡大");

  constexpr double kCol3 = kCol2 + kWidth2 + 120, kWidth3 = 5520;
  // The boxes of a colour stand under the column labels R, G, B.
  constexpr picture_settings::ColourFrameLayout kColourLayout{kCol3, 60, kWidth3, 540, 360, true};
  // The reference sizes of the images take digits and a point; each such
  // box selects its text when it takes the focus.
  auto* sizeKeys = new ui::NumberBoxKeys(2, this);
  for (const char* name : {"txtDMax", "TxtMMax", "TxtFMax", "TxtLoadMax", "TxtSupMax", "TxtVesDspMax"}) {
    sizeKeys->Watch(Box(name));
  }
  colours_ = new picture_settings::ColourFrame(kit_, this, kColourRows, kColourLayout, stdColors_);
  colours_->Buttons(BtnSeleZaiCol);
  y = 60 + picture_settings::ColourFrame::Height(kColours, kColourLayout) + 60;
  templates_ = std::make_unique<picture_settings::ImgTemplatePanel>(kit_, this, kCol3, y, kWidth3);
  OptUserSet = templates_->OptUserSet;
  BtnTplSave = templates_->BtnTplSave;

  const double bottom = std::max({60 + modelHeight, 60 + resultHeight, y + picture_settings::ImgTemplatePanel::Height()});
  const double buttons = bottom + 120;
  BtnDefault = kit_.Make<QPushButton>(this, "BtnDefault", {kCol3, buttons, 1500, 420}, QString("初期化"));
  BtnOK = kit_.Make<QPushButton>(this, "BtnOK", {kCol3 + kWidth3 - 3240, buttons, 1560, 420}, QString("確定"));
  BtnCancel =
      kit_.Make<QPushButton>(this, "BtnCancel", {kCol3 + kWidth3 - 1560, buttons, 1560, 420}, QString("ｷｬﾝｾﾙ"));
  BtnOK->setDefault(true);
  platform::SetFixedTwipsSize(this, kCol3 + kWidth3 + 120, buttons + 540);
}

void ImgSetDialog::ShowValues() {
  const BeamImgSettings& img = form_.Values;
  auto setText = [this](std::string_view name, const std::string& text) {
    QLineEdit* box = Box(name);
    const QSignalBlocker quiet(box);
    box->setText(Text(text));
  };
  for (auto list : {std::span<const Row>(kModelRows), std::span<const Row>(kResultRows)}) {
    for (const Row& r : list) {
      if (r.Flag == nullptr && r.Size == nullptr) continue;
      if (r.Flag != nullptr) {
        QCheckBox* box = Check(r.Name);
        const QSignalBlocker quiet(box);
        box->setChecked(img.*r.Flag == 1);
      } else {
        setText(r.Name, img.*r.Size);
      }
    }
  }
  setText("TxtValDspValYuko", form_.DigitsText);
  for (int k = 0; k < kColours; ++k) colours_->Show(k, img.*kColourFields[k]);
  picture_settings::ShowFontSize(ComboFontSize, img.ComboFontSize);
  platform::SelectOption(OptVesDsp, img.OptVesDsp);
  platform::SelectOption(OptZoomMode, img.OptZoomMode == 0 ? 0 : 1);
  ShowDependants();
  templates_->Show(form_.Templates());
}

// A largest value's label is offered only with its diagram.
void ImgSetDialog::ShowDependants() {
  for (const auto& [diagram, label] : {std::pair{"ChkDisp", "ChkDispMax"}, std::pair{"ChkMoment", "ChkMomentMax"}}) {
    Check(label)->setEnabled(Check(diagram)->isChecked());
  }
}

void ImgSetDialog::TakeValues() {
  BeamImgSettings& img = form_.Values;
  for (auto list : {std::span<const Row>(kModelRows), std::span<const Row>(kResultRows)}) {
    for (const Row& r : list) {
      if (r.Flag == nullptr && r.Size == nullptr) continue;
      if (r.Flag != nullptr) {
        img.*r.Flag = Check(r.Name)->isChecked() ? 1 : 0;
      } else {
        img.*r.Size = Box(r.Name)->text().toStdString();
      }
    }
  }
  form_.DigitsText = Box("TxtValDspValYuko")->text().toStdString();
  for (int k = 0; k < kColours; ++k) img.*kColourFields[k] = colours_->Texts(k);
  picture_settings::TakeFontSize(ComboFontSize, img.ComboFontSize);
  if (const int i = platform::SelectedOption(OptVesDsp); i >= 0) img.OptVesDsp = static_cast<std::int16_t>(i);
  img.OptZoomMode = OptZoomMode[0]->isChecked() ? 0 : 1;
  templates_->TakeTitles(form_.Templates());
}

void ImgSetDialog::Changed() {
  form_.Changed();
  templates_->ShowSelection(form_.Selected());
}

void ImgSetDialog::Connect() {
  for (auto list : {std::span<const Row>(kModelRows), std::span<const Row>(kResultRows)}) {
    for (const Row& r : list) {
      if (r.Flag == nullptr && r.Size == nullptr) continue;
      const std::string_view name = r.Name;
      if (r.Flag == nullptr) {
        platform::OnChange(this, Box(name), [this] { Changed(); });
      } else if (name == "ChkMomentFlg") {
        platform::OnCheck(this, Check(name), [this] {
          form_.MomentSignClicked();
          templates_->ShowSelection(form_.Selected());
        });
      } else {
        platform::OnCheck(this, Check(name), [this, name] {
          if (name == "ChkDisp" || name == "ChkMoment") {
            QCheckBox* label = Check(name == "ChkDisp" ? "ChkDispMax" : "ChkMomentMax");
            if (!Check(name)->isChecked()) label->setChecked(false);
            ShowDependants();
          }
          Changed();
        });
      }
    }
  }
  platform::OnChange(this, Box("TxtValDspValYuko"), [this] { Changed(); });
  colours_->OnEdit([this] { Changed(); });
  platform::OnChoose(this, ComboFontSize, [this] { Changed(); });
  platform::OnSelect(this, OptVesDsp, [this](int) { Changed(); });
  platform::OnSelect(this, OptZoomMode, [this](int) { Changed(); });
  platform::OnClick(this, OptUserSet, [this](int i) { OptUserSet_Click(i); });
  platform::OnClick(this, BtnTplSave, [this](int i) { BtnTplSave_Click(i); });
  platform::OnClick(this, BtnSeleZaiCol, [this](int k) { BtnSeleZaiCol_Click(k); });
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::OnClick(this, BtnDefault, [this] { BtnDefault_Click(); });
}

void ImgSetDialog::OptUserSet_Click(int index) {
  TakeValues();
  form_.ChooseSlot(index + 1);
  ShowValues();
  BtnOK->setFocus();
}

void ImgSetDialog::BtnDefault_Click() {
  TakeValues();
  form_.Initialise();
  ShowValues();
  BtnOK->setFocus();
}

void ImgSetDialog::BtnTplSave_Click(int index) {
  TakeValues();
  if (picture_settings::ImgTemplatePanel::Save(form_.Templates(), index + 1, form_.Writer(), form_.Applier())) {
    ShowValues();
  }
}

void ImgSetDialog::BtnSeleZaiCol_Click(int k) { colours_->Pick(k); }

void ImgSetDialog::BtnOK_Click() {
  TakeValues();
  Result = form_.Ok();
  accept();
}

void ImgSetDialog::BtnCancel_Click() { reject(); }

std::optional<ImgSetAnswer> ShowImgSet(const BeamImgSettings& current, bool resultShown,
                                       picture_settings::ImgTemplateFolder folder, ImgTemplateTitles& titles,
                                       QWidget* parent) {
  ImgSetDialog dialog(current, resultShown, std::move(folder), titles, parent);
  platform::ExecModal(dialog);
  return dialog.Result;
}

}  // namespace beam
