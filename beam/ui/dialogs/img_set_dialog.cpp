/*
 * Gives the suite's picture-settings dialog the beam's columns, colours and switch rules. Tables
 * tie each control name to a member of BeamImgSettings, and the shared helpers walk the same
 * tables to build the rows, show the values, take them back and connect the changes, so a new
 * plain setting needs only a row. The values live in a form object that ShowImgSet owns and the
 * lines class refers to. Build has to run before the other steps, since it creates the controls
 * they use.
 */
#include "beam/ui/dialogs/img_set_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "beam/document/img_size_ranges.h"
#include "common/picture_settings/img_set_bounds.h"
#include "common/picture_settings/std_color_picker.h"
#include "common/ui/number_box_keys.h"
#include "common/ui/picture_settings/colour_frame.h"
#include "common/ui/picture_settings/font_size_list.h"
#include "common/ui/picture_settings/img_set_dialog.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"

namespace beam {
namespace {

using picture_settings::ImgSetDialog;
using S = BeamImgSettings;

// Sizes both colour tables below. A table with fewer entries would still compile, its last entries
// empty or null, so the number and both tables change together.
constexpr int kColours = 10;

// A check box of a setting; a size box (the reference size of an image)
// stands after the check box that owns it; a row with neither is a caption
// over the rows that follow.
using Row = picture_settings::ImgSetRow<S>;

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
constexpr picture_settings::ColourRowLayout kColourRows[kColours] = {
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
// Entry k belongs to row k of kColourRows, by position and not by button number: TxtLoadFDspCol is
// entry 7 although its button is number 8.
constexpr ColorTexts S::*kColourFields[kColours] = {
    &S::TxtHiCol,      &S::TxtMvSupCol,   &S::TxtMvLoadCol,   &S::TxtVesDspCol,   &S::TxtMassDspCol,
    &S::TxtFlagDspCol, &S::TxtMaxCellCol, &S::TxtLoadFDspCol, &S::TxtLoadMDspCol, &S::TxtLoadDDspCol,
};

// The rows of the two columns stand 300 twips apart; a size box stands
// right in its frame with its label before it.
picture_settings::ImgSetRowLayout RowsIn(double width) {
  // The same 300 is written into the frame heights in Build; a different pitch here would make the
  // rows outgrow or underfill their frames.
  picture_settings::ImgSetRowLayout l;
  l.RowPitch = 300;
  l.LabelLeft = 420;
  // For the model column, 4200 wide, the label runs from 420 to 3120 and the box from 3180 to
  // 3960, which leaves 240 to the frame's right edge.
  l.LabelWidth = width - 1500;
  l.BoxLeft = width - 1020;
  l.BoxWidth = 780;
  l.BoxDown = -15;
  return l;
}

// The order is the stored value: OptVesDsp is 0, 1 or 2 for these captions, so reordering them
// would change the meaning of settings already kept.
constexpr const char* kVesDspCaptions[] = {"非表示", "自動縮尺", "縮尺なし"};
constexpr const char* kZoomModeCaptions[] = {"縮小", "拡大"};

// The beam's part of the dialog: its two columns, the colours' fields and
// the rules of its switches.
class BeamImgSetLines : public picture_settings::ImgSetLines {
 public:
  explicit BeamImgSetLines(BeamImgSetForm& form) : form_(form) {}

  // Creates the two program columns from left to right and returns where the shared last column
  // goes. Each column is its table of rows followed by a few controls placed by hand below them.
  picture_settings::ImgSetLastColumn Build(ImgSetDialog& d) override {
    platform::FormKit& kit = d.Kit();
    constexpr double kCol1 = 120, kWidth1 = 4200;
    // With 21 rows this is 270 + 6300 + 1500 = 8070. The final 1500 is the room for the
    // section-shape options and the font size under the rows.
    const double modelHeight = 270 + static_cast<double>(std::size(kModelRows)) * 300 + 1500;
    QGroupBox* model = kit.CaptionFrame(&d, "モデルのイメージ", {kCol1, 60, kWidth1, modelHeight});
    // The returned y is the base for everything placed below the rows, so those controls move down
    // by themselves when a row is added.
    double y = picture_settings::BuildImgSetRows<S>(d, model, kModelRows, kWidth1, RowsIn(kWidth1));
    kit.MakeLabel(model, "断面形状表示", {120, y + 30, 1500, 270});
    // The radio buttons get a parent of their own, because Qt makes buttons under one parent
    // exclude each other; their positions are relative to it.
    QWidget* ves = kit.OptionGroup(model, {120, y + 300, kWidth1 - 240, 300});
    picture_settings::BuildImgSetOptions(kit, ves, "OptVesDsp", kVesDspCaptions, {0, 0, 1200, 270}, 1260, OptVesDsp);
    ComboFontSize = picture_settings::BuildImgSetFontSize(kit, model, 120, y + 690, 2640);

    constexpr double kCol2 = kCol1 + kWidth1 + 120, kWidth2 = 5880;
    // With 27 rows this is 270 + 8100 + 1500 = 9870; the digits row and the wheel frame, which
    // ends at y + 1110, use the space at the bottom.
    const double resultHeight = 270 + static_cast<double>(std::size(kResultRows)) * 300 + 1500;
    QGroupBox* results = kit.CaptionFrame(&d, "計算結果のイメージ", {kCol2, 60, kWidth2, resultHeight});
    y = picture_settings::BuildImgSetRows<S>(d, results, kResultRows, kWidth2, RowsIn(kWidth2));
    picture_settings::BuildImgSetDigitsRow(kit, results, 120, y);
    QGroupBox* wheel = kit.CaptionFrame(results, "ﾏｳｽﾎｲｰﾙの動作", {120, y + 390, kWidth2 - 240, 720});
    kit.MakeLabel(wheel, "ﾎｲｰﾙを手前に回した時", {120, 330, 2400, 270});
    QWidget* zoom = kit.OptionGroup(wheel, {2520, 300, 2400, 300});
    picture_settings::BuildImgSetOptions(kit, zoom, "OptZoomMode", kZoomModeCaptions, {0, 0, 900, 270}, 960,
                                         OptZoomMode);

    // The reference sizes of the images are held to their ranges (the mass
    // and flag sizes too: a size beyond its range pasted there takes the
    // range's end as in the others). All but the mass and flag sizes take
    // only digits and a point, and select their text when they get the
    // focus; those two keep every key.
    auto* sizeKeys = new ui::NumberBoxKeys(2, &d);
    // The boxes are looked up by name, so this loop comes after both columns are built, and a name
    // in BeamSizeReferences has to match a row's name.
    for (const ImgSizeReference& size : BeamSizeReferences()) {
      QLineEdit* box = d.Box(size.Name);
      const std::string_view name = size.Name;
      if (name != "TxtMassMax" && name != "TxtFlagMax") sizeKeys->Watch(box);
      ui::HoldToBounds(box, size.Range.Lo, size.Range.Hi);
    }

    // The boxes of a colour stand under the column labels R, G, B.
    picture_settings::ImgSetLastColumn last;
    // kCol2 is 120 + 4200 + 120 = 4440, so the last column starts at 4440 + 5880 + 120 = 10440.
    last.Left = kCol2 + kWidth2 + 120;
    last.Width = 5520;
    last.ColourRows = kColourRows;
    last.FirstColourRow = 540;
    last.ColourRowPitch = 360;
    last.ColourColumnLabels = true;
    // The taller frame decides: 60 + 9870 = 9930 with the present rows.
    last.ProgramBottom = 60 + std::max(modelHeight, resultHeight);
    return last;
  }

  // Fills the controls from the form; Take below is its counterpart, and a setting added by hand
  // to one needs its line in the other.
  void Show(ImgSetDialog& d) override {
    const BeamImgSettings& img = form_.Values;
    picture_settings::ShowImgSetRows<S>(d, kModelRows, img);
    picture_settings::ShowImgSetRows<S>(d, kResultRows, img);
    picture_settings::ShowImgSetText(d.Box("TxtValDspValYuko"), form_.DigitsText);
    for (int k = 0; k < kColours; ++k) d.Colours().Show(k, img.*kColourFields[k]);
    picture_settings::ShowFontSize(ComboFontSize, img.ComboFontSize);
    platform::SelectOption(OptVesDsp, img.OptVesDsp);
    // Any value other than 0 shows as the second button, and Take then stores it as 1.
    platform::SelectOption(OptZoomMode, img.OptZoomMode == 0 ? 0 : 1);
    // Comes after the rows are shown, because it reads the check boxes they set.
    ShowDependants(d);
  }

  void Take(ImgSetDialog& d) override {
    BeamImgSettings& img = form_.Values;
    picture_settings::TakeImgSetRows<S>(d, kModelRows, img);
    picture_settings::TakeImgSetRows<S>(d, kResultRows, img);
    // The digits are kept as the text typed; nothing is converted here.
    form_.DigitsText = picture_settings::TextOf(d.Box("TxtValDspValYuko"));
    for (int k = 0; k < kColours; ++k) img.*kColourFields[k] = d.Colours().Texts(k);
    picture_settings::TakeFontSize(ComboFontSize, img.ComboFontSize);
    // With no button selected the index is negative and the earlier value is kept.
    if (const int i = platform::SelectedOption(OptVesDsp); i >= 0) img.OptVesDsp = static_cast<std::int16_t>(i);
    img.OptZoomMode = OptZoomMode[0]->isChecked() ? 0 : 1;
  }

  void Connect(ImgSetDialog& d) override {
    // The handler holds the dialog and this object by reference, so both have to outlive the
    // connections made with it.
    const picture_settings::ImgSetRowChanged changed = [&d, this](std::string_view name) {
      // The sign switch has its own route through the dialog and returns before the general change
      // notice at the end.
      if (name == "ChkMomentFlg") {
        d.SignClicked();
        return;
      }
      // A largest value's label is offered only with its diagram.
      if (name == "ChkDisp" || name == "ChkMoment") {
        QCheckBox* label = d.Check(name == "ChkDisp" ? "ChkDispMax" : "ChkMomentMax");
        // Turning a diagram off also clears its label's check. Turning it on again only enables
        // the label, so the user has to check it anew.
        if (!d.Check(name)->isChecked()) label->setChecked(false);
        ShowDependants(d);
      }
      // Reported last, when the dependent check box has already settled.
      d.Changed();
    };
    picture_settings::ConnectImgSetRows<S>(d, kModelRows, changed);
    picture_settings::ConnectImgSetRows<S>(d, kResultRows, changed);
    picture_settings::ConnectImgSetText(d, "TxtValDspValYuko", changed);
    // The font size and the two option groups are not in the row tables, so they are connected one
    // by one.
    platform::OnChoose(&d, ComboFontSize, [&d] { d.Changed(); });
    platform::OnSelect(&d, OptVesDsp, [&d](int) { d.Changed(); });
    platform::OnSelect(&d, OptZoomMode, [&d](int) { d.Changed(); });
  }

 private:
  // Only enables or disables the labels; clearing their checks is left to the change handler, so
  // showing stored values does not alter them.
  static void ShowDependants(ImgSetDialog& d) {
    for (const auto& [diagram, label] :
         {std::pair{"ChkDisp", "ChkDispMax"}, std::pair{"ChkMoment", "ChkMomentMax"}}) {
      d.Check(label)->setEnabled(d.Check(diagram)->isChecked());
    }
  }

  BeamImgSetForm& form_;
  // Null until Build has run, as are the buttons in the two arrays below.
  QComboBox* ComboFontSize = nullptr;
  // The array lengths match the caption lists, three and two; a caption added there needs a place
  // here.
  std::array<QRadioButton*, 3> OptVesDsp{};
  std::array<QRadioButton*, 2> OptZoomMode{};
};

}  // namespace

// Runs the dialog on a form made from the current settings. The result is empty when the dialog is
// not confirmed; otherwise the answer comes from the form that Take filled.
std::optional<ImgSetAnswer> ShowImgSet(const BeamImgSettings& current, bool resultShown,
                                       picture_settings::ImgTemplateFolder folder,
                                       picture_settings::ImgTemplateMemory memory, QWidget* parent) {
  // Has to come before the form is made: the folder is moved into it on the next line, and its Dir
  // could not be relied on afterwards.
  const picture_settings::StdColorSet stdColors = picture_settings::ReadStdColorSet(folder.Dir);
  BeamImgSetForm form(current, resultShown, std::move(folder), memory);
  // Declared after the form it refers to, so it is destroyed first.
  BeamImgSetLines lines(form);
  if (!picture_settings::ExecImgSetDialog(form, lines, stdColors, parent)) return std::nullopt;
  return form.Ok();
}

}  // namespace beam
