/*
 * Supplies the frame's columns to the suite's image settings dialog and moves values between its
 * controls and an ImgSetForm. Most controls come from constant row tables that pair a control name
 * with a settings member; the same tables drive building, showing, reading back and connecting.
 * Controls outside the tables are handled by hand in each of those steps. Edits gather in the
 * form, and the caller receives them only when the dialog is confirmed.
 */
#include "frame/ui/settings/img_set_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "common/ui/picture_settings/colour_frame.h"
#include "common/ui/picture_settings/font_size_list.h"
#include "common/ui/picture_settings/img_set_dialog.h"
#include "frame/ui/number_box_keys.h"
#include "frame/view/img_size_ranges.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"

namespace frame {

namespace {

using I = ImgSetSettings;
using picture_settings::ImgSetDialog;
using platform::IndexedName;

// Sizes both colour tables below, which share one index. Raising it without adding a field would
// leave a null member pointer at the end of kColourFields, and Show and Take would then use it.
constexpr int kColours = 13;

// The switches of a column (a detail switch stands under its value
// switch) and the size references, each a row of the dialog.
using Row = picture_settings::ImgSetRow<I>;

// Build sizes this group with a literal 18, the number of rows here. The group ends at 60 + 270 +
// 18 * 270 + 90 = 5280 and the size references start at 5340, so one more row of 270 would run
// into them unless both constants move.
constexpr Row kModelSwitches[] = {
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

// Adding a row here pushes down everything below it in column 2, because Build derives those
// positions from the row count.
constexpr Row kResultSwitches[] = {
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
    // The switch's note, on a line of its own.
    {"LblMaxCellCol", "　　(対象は反力、反ﾓｰﾒﾝﾄ、応力）"},
};
// Counts 17 rows: 16 switches and the note, which has no settings member but still takes up a
// line.
constexpr int kResultRows = static_cast<int>(std::size(kResultSwitches));

// Given as the fifth value of the five rows whose names end in Shosai. The nullptr before it fills
// the place of the text member, which kSizeBoxes uses instead of the switch member.
constexpr int kDetail = 300;
// Build sizes this group with a literal 31, the number of rows here, so the two must change
// together. Some captions repeat, such as those of ChkMoYValDsp and ChkMoZValDsp; the control
// names are what tell the rows apart.
constexpr Row kValueSwitches[] = {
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
    {"ChkHenniValDspShosai", "内部節点の値も表示", &I::ChkHenniValDspShosai, nullptr, kDetail},
    {"ChkHenniTanDsp", "総変位の値に単位を表示", &I::ChkHenniTanDsp},
    {"ChkForceXValDsp", "軸力の値を表示", &I::ChkForceXValDsp},
    {"ChkForceXTanDsp", "軸力の値に単位を表示", &I::ChkForceXTanDsp},
    {"ChkMoYValDsp", "ﾓｰﾒﾝﾄの値を表示", &I::ChkMoYValDsp},
    {"ChkMoYValDspShosai", "内部節点の値も表示", &I::ChkMoYValDspShosai, nullptr, kDetail},
    {"ChkMoYTanDsp", "ﾓｰﾒﾝﾄの値に単位を表示", &I::ChkMoYTanDsp},
    {"ChkMoZValDsp", "ﾓｰﾒﾝﾄの値を表示", &I::ChkMoZValDsp},
    {"ChkMoZValDspShosai", "内部節点の値も表示", &I::ChkMoZValDspShosai, nullptr, kDetail},
    {"ChkMoZTanDsp", "ﾓｰﾒﾝﾄ値に単位を表示", &I::ChkMoZTanDsp},
    {"ChkSFYValDsp", "せん断力の値を表示", &I::ChkSFYValDsp},
    {"ChkSFYValDspShosai", "内部節点の値も表示", &I::ChkSFYValDspShosai, nullptr, kDetail},
    {"ChkSFYTanDsp", "せん断力の値に単位を表示", &I::ChkSFYTanDsp},
    {"ChkSFZValDsp", "せん断力の値を表示", &I::ChkSFZValDsp},
    {"ChkSFZValDspShosai", "内部節点の値も表示", &I::ChkSFZValDspShosai, nullptr, kDetail},
    {"ChkSFZTanDsp", "せん断力の値に単位を表示", &I::ChkSFZTanDsp},
    {"ChkValAxisCol", "曲げﾓｰﾒﾝﾄ線図・せん断力線図の値の文字色を座標軸と同じ色とする", &I::ChkValAxisCol},
    {"ChkValMarkDsp", "ｲﾒｰｼﾞ中の計算結果の値に記号を表示", &I::ChkValMarkDsp},
};

// These rows hold text, so the switch member is null and the text member is set. The name is also
// the key by which Build looks up the limits in FrameSizeReferences, so renaming a box here means
// renaming it there.
constexpr Row kSizeBoxes[] = {
    {"txtDMax", "最大変位の表示基準値", nullptr, &I::txtDMax},
    {"txtMMax", "曲げﾓｰﾒﾝﾄ線図の表示基準値", nullptr, &I::txtMMax},
    {"TxtSFMax", "せん断力線図の表示基準値", nullptr, &I::TxtSFMax},
    {"TxtLoadMax", "荷重ｲﾒｰｼﾞの表示基準値", nullptr, &I::TxtLoadMax},
    {"TxtSupMax", "支持ｲﾒｰｼﾞの表示基準値", nullptr, &I::TxtSupMax},
    {"TxtMassMax", "質量点の表示基準値", nullptr, &I::TxtMassMax},
    {"TxtFlagMax", "注目ﾌﾗｸﾞの表示基準値", nullptr, &I::TxtFlagMax},
    {"TxtAcceMax", "加速度ｲﾒｰｼﾞの表示基準値", nullptr, &I::TxtAcceMax},
    {"TxtAxisGMax", "全体座標の表示基準値", nullptr, &I::TxtAxisGMax},
    {"TxtAxisBMax", "部材座標の表示基準値", nullptr, &I::TxtAxisBMax},
    {"TxtNodePntDsp", "●の表示基準値", nullptr, &I::TxtNodePntDsp},
    {"TxtVesDspMax", "断面形状の表示基準値", nullptr, &I::TxtVesDspMax},
};

// The colours' rows and the settings they show.
constexpr picture_settings::ColourRowLayout kColourRows[kColours] = {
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
// Entry k belongs to the row of kColourRows whose last value is k, for example 12 for
// TxtMaxCellCol. Reordering one table alone would show and save colours under the wrong caption.
constexpr ColorTexts I::*kColourFields[kColours] = {
    &I::TxtHiCol,          &I::TxtVesDspCol,     &I::TxtMassDspCol,   &I::TxtFlagDspCol,  &I::TxtReForceDspCol,
    &I::TxtReMomentDspCol, &I::TxtDimLineDspCol, &I::TxtDimValDspCol, &I::TxtLoadFDspCol, &I::TxtLoadMDspCol,
    &I::TxtLoadDDspCol,    &I::TxtLoadTDDspCol,  &I::TxtMaxCellCol,
};

// The position in this list is the stored ViewFitPreset, for example 2 for 正面. New presets belong
// at the end, since inserting one would change the meaning of values already stored.
constexpr const char* kViewPresets[] = {"アイソメ",   "逆アイソメ",     "正面",         "右側面",
                                        "左側面",     "上面",           "20ﾟアイソメ",  "逆20ﾟアイソメ",
                                        "40ﾟアイソメ", "逆40ﾟアイソメ", "40-20アイソメ", "20-40アイソメ"};

// Key filter modes of the number boxes.
constexpr std::int16_t kDecimal = 2;
// Used for the offset angle alone, the one box here whose lower bound is fixed below zero.
constexpr std::int16_t kSignedDecimal = 3;

constexpr double kRow = 270;     // a switch row
constexpr double kBoxRow = 330;  // a row with a text box

picture_settings::ImgSetRowLayout SwitchRows() {
  picture_settings::ImgSetRowLayout l;
  l.RowPitch = kRow;
  return l;
}

// Rows with a text box are taller than switch rows: twelve of them take 12 * 330 = 3960, against
// 3240 at the switch pitch.
picture_settings::ImgSetRowLayout SizeRows() {
  picture_settings::ImgSetRowLayout l;
  l.RowPitch = kBoxRow;
  l.LabelDown = 30;
  return l;
}

// The order of the captions in these lists is the order of the stored values. Line width counts
// from 1, so 太 is stored as 3; the other lists count from 0.
constexpr const char* kLineWide[] = {"標準", "中", "太"};
constexpr const char* kDspCol[] = {"無し", "軸力", "曲げ応力"};
constexpr const char* kVesDsp[] = {"非表示", "自動縮尺", "縮尺なし"};
constexpr const char* kAxisG[] = {"非表示", "右下", "左下", "左上", "右上"};
constexpr const char* kZoomMode[] = {"縮小", "拡大"};
constexpr const char* kRotMode[] = {"反時計", "時計回り"};

// The frame's part of the dialog: its three columns, the colours' fields and
// the view's boxes and lists.
class FrameImgSetLines : public picture_settings::ImgSetLines {
 public:
  // Keeps a reference to the form, which therefore has to outlive this object.
  explicit FrameImgSetLines(ImgSetForm& form) : form_(form) {}

  // Creates the controls column by column and returns the place left for the colours and
  // templates. It has to run before Show, Take and Connect, because they use the combo box and
  // button pointers filled in here.
  picture_settings::ImgSetLastColumn Build(ImgSetDialog& d) override {
    platform::FormKit& kit = d.Kit();
    auto* decimal = new NumberBoxKeys(kDecimal, &d);
    auto* signedDecimal = new NumberBoxKeys(kSignedDecimal, &d);

    // Column 1: the model items and the size references.
    constexpr double kCol1 = 120, kWidth1 = 4500;
    QGroupBox* model = kit.CaptionFrame(&d, "モデル表示", {kCol1, 60, kWidth1, 270 + 18 * kRow + 90});
    picture_settings::BuildImgSetRows<I>(d, model, kModelSwitches, kWidth1, SwitchRows());
    // The group is 270 + 12 * 330 + 90 = 4320 high and ends at 9660. The 12 is the number of rows
    // in kSizeBoxes.
    constexpr double kSizesTop = 5340, kSizesHeight = 270 + 12 * kBoxRow + 90;
    QGroupBox* sizes = kit.CaptionFrame(&d, "表示基準値", {kCol1, kSizesTop, kWidth1, kSizesHeight});
    picture_settings::BuildImgSetRows<I>(d, sizes, kSizeBoxes, kWidth1, SizeRows());
    // Runs after the rows are built, since it finds each box by name. Each box gets both the
    // decimal key filter and the range registered for it.
    for (const Row& b : kSizeBoxes) {
      decimal->Watch(d.Box(b.Name));
      const picture_settings::SizeRange range = picture_settings::RangeOf(FrameSizeReferences(), b.Name);
      ui::HoldToBounds(d.Box(b.Name), range.Lo, range.Hi);
    }

    // Column 2: the result items, the appearance and the view.
    constexpr double kCol2 = kCol1 + kWidth1 + 120, kWidth2 = 5400;
    QGroupBox* results = kit.CaptionFrame(&d, "計算結果表示", {kCol2, 60, kWidth2, 270 + kResultRows * kRow + 90});
    picture_settings::BuildImgSetRows<I>(d, results, kResultSwitches, kWidth2, SwitchRows());
    // With 17 rows this is 5070, which is 60 below the group's lower edge at 5010. From here on y
    // is the running top of the next item in the column.
    double y = 60 + 270 + kResultRows * kRow + 150;
    ComboFontSize = picture_settings::BuildImgSetFontSize(kit, &d, kCol2, y, kCol2 + 2760);
    y += 390;
    // Captures y by reference, so each call places one group and moves y down by 660: 600 for the
    // frame and 60 for the gap. The order of the calls is therefore the order on the screen.
    auto options = [&](const char* caption, const char* name, std::span<QRadioButton*> buttons,
                       std::span<const char* const> captions, double step) {
      QGroupBox* frame = kit.CaptionFrame(&d, caption, {kCol2, y, kWidth2, 600});
      picture_settings::BuildImgSetOptions(kit, frame, name, captions, {120, 270, step, 270}, step, buttons);
      y += 660;
    };
    options("線の太さ", "OptLineWide", OptLineWide, kLineWide, 1200);
    options("構造ｲﾒｰｼﾞの色分け", "OptDspCol", OptDspCol, kDspCol, 1200);
    options("断面形状表示", "OptVesDsp", OptVesDsp, kVesDsp, 1200);
    // Five buttons need the narrower step: 120 + 5 * 1020 = 5220 fits the width of 5400, while a
    // step of 1200 would reach 6120.
    options("全体座標表示", "OptAxisG", OptAxisG, kAxisG, 1020);

    // The pages' controls stand in the tab control's coordinates, below its
    // tabs.
    constexpr double kBelowTabs = 360;
    auto* tab = kit.Make<QTabWidget>(&d, "TabZoomSet", {kCol2, y, kWidth2, 1500});
    QWidget* view = kit.AddPage(tab, "拡縮・回転");
    kit.MakeLabel(view, "全表示の視点", {120, kBelowTabs + 90, 1800, 270});
    ComboViewDef = kit.Make<QComboBox>(view, "ComboViewDef", {1980, kBelowTabs + 60, 2100, 300});
    for (const char* preset : kViewPresets) ComboViewDef->addItem(preset);
    kit.MakeLabel(view, "ｸﾘｯｸ移動角度", {120, kBelowTabs + 450, 1800, 270});
    auto* angle = kit.Make<QLineEdit>(view, "TxtZMAng", {1980, kBelowTabs + 420, 840, 300});
    kit.MakeLabel(view, "全表示ｵﾌｾｯﾄ角", {120, kBelowTabs + 810, 1800, 270});
    auto* offset = kit.Make<QLineEdit>(view, "TxtZMoff", {1980, kBelowTabs + 780, 840, 300});
    angle->setAlignment(Qt::AlignRight);
    offset->setAlignment(Qt::AlignRight);
    // The click angle cannot go below 0 and takes the plain decimal filter; the offset runs to the
    // same limit on both sides of 0 and needs the one for signed numbers.
    decimal->Watch(angle);
    signedDecimal->Watch(offset);
    ui::HoldToBounds(angle, 0, kMaxImgAngle);
    ui::HoldToBounds(offset, -kMaxImgAngle, kMaxImgAngle);
    QWidget* wheel = kit.AddPage(tab, "ﾏｳｽﾎｲｰﾙの動作");
    kit.MakeLabel(wheel, "ﾎｲｰﾙを手前に回した時（通常は拡縮）", {120, kBelowTabs + 90, 3000, 270});
    // Qt by default makes radio buttons under one parent exclude each other. The zoom and rotation
    // pairs share a page, so each gets a group widget of its own; otherwise choosing in one pair
    // could clear the other.
    QWidget* zoom = kit.OptionGroup(wheel, {3180, kBelowTabs + 60, 2000, 300});
    picture_settings::BuildImgSetOptions(kit, zoom, "OptZoomMode", kZoomMode, {0, 0, 900, 270}, 960, OptZoomMode);
    kit.MakeLabel(wheel, "回転ﾎﾞﾀﾝ押下時　はＺ軸回転", {120, kBelowTabs + 450, 3000, 270});
    QWidget* rot = kit.OptionGroup(wheel, {3180, kBelowTabs + 420, 2000, 300});
    picture_settings::BuildImgSetOptions(kit, rot, "OptRotMode", kRotMode, {0, 0, 1000, 270}, 960, OptRotMode);

    // Column 3: the values written on the picture.
    constexpr double kCol3 = kCol2 + kWidth2 + 120, kWidth3 = 6600;
    // The last 450, where the other groups have 90, makes room for the digits row placed 60 below
    // the switches. The group ends at 60 + 9090 = 9150, above the 9660 of the size references.
    constexpr double kValuesHeight = 270 + 31 * kRow + 450;
    QGroupBox* values = kit.CaptionFrame(&d, "イメージ中の値", {kCol3, 60, kWidth3, kValuesHeight});
    y = picture_settings::BuildImgSetRows<I>(d, values, kValueSwitches, kWidth3, SwitchRows());
    picture_settings::BuildImgSetDigitsRow(kit, values, 120, y + 60);

    // Column 4: the colours and the templates.
    picture_settings::ImgSetLastColumn last;
    // The columns start at 120, 4740 and 10260, which puts this one at 10260 + 6600 + 120 = 16980.
    last.Left = kCol3 + kWidth3 + 120;
    last.Width = 5520;
    last.ColourRows = kColourRows;
    last.FirstColourRow = 270;
    last.ColourRowPitch = kBoxRow;
    // The size references end lowest.
    last.ProgramBottom = std::max(60 + kValuesHeight, kSizesTop + kSizesHeight);
    return last;
  }

  // Fills the controls from the form. Take is its mirror image, so a control added to one has to
  // be added to the other.
  void Show(ImgSetDialog& d) override {
    const ImgSetValues& v = form_.Values;
    const ImgSetSettings& img = v.ImgSet;
    for (auto rows : {std::span<const Row>(kModelSwitches), std::span<const Row>(kResultSwitches),
                      std::span<const Row>(kValueSwitches), std::span<const Row>(kSizeBoxes)}) {
      picture_settings::ShowImgSetRows<I>(d, rows, img);
    }
    picture_settings::ShowImgSetText(d.Box("TxtZMAng"), img.TxtZMAng);
    picture_settings::ShowImgSetText(d.Box("TxtZMoff"), img.TxtZMoff);
    // The digits text is held by the form itself, beside Values and not inside the image settings.
    picture_settings::ShowImgSetText(d.Box("TxtValDspValYuko"), form_.DigitsText);
    for (int k = 0; k < kColours; ++k) d.Colours().Show(k, img.*kColourFields[k]);
    picture_settings::ShowFontSize(ComboFontSize, img.ComboFontSize);
    {
      // setCurrentIndex emits a change signal when the index differs. Blocking it keeps filling
      // the list from passing for a choice by the user.
      const QSignalBlocker quiet(ComboViewDef);
      ComboViewDef->setCurrentIndex(v.ViewFitPreset);
    }
    // A stored value outside a group's buttons selects none; OK then keeps it.
    platform::SelectOption(OptLineWide, img.OptLineWide - 1);
    platform::SelectOption(OptDspCol, img.OptDspCol);
    platform::SelectOption(OptVesDsp, img.OptVesDsp);
    platform::SelectOption(OptAxisG, img.OptAxisG);
    // Any stored value other than 0 selects the second button, so these two groups always show a
    // selection, unlike the four above.
    platform::SelectOption(OptZoomMode, v.WheelZoomDir == 0 ? 0 : 1);
    platform::SelectOption(OptRotMode, v.WheelRotDir == 0 ? 0 : 1);
  }

  // Reads the controls back into the form's Values in place, so members without a control keep
  // what they held.
  void Take(ImgSetDialog& d) override {
    ImgSetValues& v = form_.Values;
    ImgSetSettings& img = v.ImgSet;
    for (auto rows : {std::span<const Row>(kModelSwitches), std::span<const Row>(kResultSwitches),
                      std::span<const Row>(kValueSwitches), std::span<const Row>(kSizeBoxes)}) {
      picture_settings::TakeImgSetRows<I>(d, rows, img);
    }
    img.TxtZMAng = picture_settings::TextOf(d.Box("TxtZMAng"));
    img.TxtZMoff = picture_settings::TextOf(d.Box("TxtZMoff"));
    form_.DigitsText = picture_settings::TextOf(d.Box("TxtValDspValYuko"));
    for (int k = 0; k < kColours; ++k) img.*kColourFields[k] = d.Colours().Texts(k);
    // A stored value beyond a list shows no entry and is kept.
    picture_settings::TakeFontSize(ComboFontSize, img.ComboFontSize);
    if (ComboViewDef->currentIndex() >= 0) v.ViewFitPreset = static_cast<std::int16_t>(ComboViewDef->currentIndex());
    // A group without a selected button keeps its value.
    if (const int i = platform::SelectedOption(OptLineWide); i >= 0) {
      // Undoes the shift made in Show: a stored 2 selects button 1, and button 1 is stored as 2
      // again.
      img.OptLineWide = static_cast<std::int16_t>(i + 1);
    }
    if (const int i = platform::SelectedOption(OptDspCol); i >= 0) img.OptDspCol = static_cast<std::int16_t>(i);
    if (const int i = platform::SelectedOption(OptVesDsp); i >= 0) img.OptVesDsp = static_cast<std::int16_t>(i);
    if (const int i = platform::SelectedOption(OptAxisG); i >= 0) img.OptAxisG = static_cast<std::int16_t>(i);
    // Testing the first button is enough because Show always selects one of the two. A stored
    // value other than 0 or 1 comes back as 1.
    v.WheelZoomDir = OptZoomMode[0]->isChecked() ? 0 : 1;
    v.WheelRotDir = OptRotMode[0]->isChecked() ? 0 : 1;
  }

  // Reports edits to the dialog. Controls outside the row tables need a connection of their own
  // here, or changing them goes unnoticed.
  void Connect(ImgSetDialog& d) override {
    const picture_settings::ImgSetRowChanged changed = [&d](std::string_view name) {
      // The two switches that reverse the member moments about Y and Z take the dialog's separate
      // sign path. ChkMomentFlg, which reverses only the diagram, counts as an ordinary change.
      if (name == "ChkMoYFlg" || name == "ChkMoZFlg") {
        d.SignClicked();
      } else {
        d.Changed();
      }
    };
    for (auto rows : {std::span<const Row>(kModelSwitches), std::span<const Row>(kResultSwitches),
                      std::span<const Row>(kValueSwitches), std::span<const Row>(kSizeBoxes)}) {
      picture_settings::ConnectImgSetRows<I>(d, rows, changed);
    }
    for (const char* name : {"TxtZMAng", "TxtZMoff", "TxtValDspValYuko"}) {
      picture_settings::ConnectImgSetText(d, name, changed);
    }
    platform::OnChoose(&d, ComboFontSize, [&d] { d.Changed(); });
    platform::OnChoose(&d, ComboViewDef, [&d] { d.Changed(); });
    platform::OnSelect(&d, OptLineWide, [&d](int) { d.Changed(); });
    platform::OnSelect(&d, OptDspCol, [&d](int) { d.Changed(); });
    platform::OnSelect(&d, OptVesDsp, [&d](int) { d.Changed(); });
    platform::OnSelect(&d, OptAxisG, [&d](int) { d.Changed(); });
    // The wheel directions are not part of what a template is compared by:
    // changing them keeps the template selected.
  }

 private:
  // Not owned; ShowImgSetDialog holds the form on its stack.
  ImgSetForm& form_;
  QComboBox* ComboFontSize = nullptr;
  QComboBox* ComboViewDef = nullptr;
  // Each array has as many places as its caption list has entries, five for kAxisG, because both
  // are handed to BuildImgSetOptions side by side.
  std::array<QRadioButton*, 5> OptAxisG{};
  std::array<QRadioButton*, 3> OptVesDsp{};
  std::array<QRadioButton*, 3> OptDspCol{};
  std::array<QRadioButton*, 3> OptLineWide{};
  std::array<QRadioButton*, 2> OptZoomMode{};
  std::array<QRadioButton*, 2> OptRotMode{};
};

}  // namespace

std::optional<ImgSetValues> ShowImgSetDialog(const ImgSetValues& current, const ImgTemplateFolder& folder,
                                             picture_settings::ImgTemplateMemory memory,
                                             const StdColorSet& stdColors, QWidget* parent) {
  // Declared before lines, which refers to it, so it is also destroyed after lines.
  ImgSetForm form(current, folder, memory);
  FrameImgSetLines lines(form);
  // A false result returns without calling Ok, and the edits are dropped together with the form.
  if (!picture_settings::ExecImgSetDialog(form, lines, stdColors, parent)) return std::nullopt;
  return form.Ok();
}

}  // namespace frame
