/*
 * Ties template line numbers to fields of the picture settings through one table, Layout, and
 * walks that table both to apply a template and to write one, so both directions agree on where a
 * setting stands. Each row names the kind of value it holds, and two visitors, ValueOf and
 * SetFromTemplate, turn that kind into the range and the form needed. BeamImgSetForm keeps a
 * working copy in Values, with the significant digits apart in DigitsText; AsSettings joins the
 * two before a template is applied or written, and Ok bounds a copy for the caller.
 */
#include "beam/view/img_set_form.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "beam/document/img_size_ranges.h"
#include "common/format/number_format.h"

namespace beam {
namespace {

using format::WholeValue;
using S = BeamImgSettings;

// What stands on a template line: a switch, a whole value within a range
// (the font level, the section display, the wheel, the digits), a size
// reference held as text, or a colour component.
struct Flag {
  // Flag and Whole both point at 16-bit members, so a row of Layout has to name its kind; the
  // pointer alone could not tell a switch from a ranged value.
  std::int16_t S::*Field;
};
struct Whole {
  std::int16_t S::*Field;
  // Both ends are allowed values. They must also fit the 16-bit field, since SetFromTemplate
  // narrows to it.
  int Lo, Hi;
};
struct Reference {
  // Carries no bounds of its own: the visitors look them up in BeamSizeReferences() by this member
  // pointer.
  std::string S::*Field;
};
struct Colour {
  ColorTexts S::*Field;
  // Index of the text within the colour: 0 red, 1 green, 2 blue, so one colour takes three rows.
  int Component;
};
using Item = std::variant<Flag, Whole, Reference, Colour>;

struct Line {
  // ApplyImgTemplate compares this number with the line constants below, so renumbering a row also
  // changes how shorter templates are read.
  int No;
  const char* Label;
  Item What;
};

// Built at the first call and shared after that; the numbers run from 3 to 83 without a gap. A row
// added here is both read and written, but numbers already in use have to stay, or templates saved
// earlier would put their values into other settings.
const std::vector<Line>& Layout() {
  static const std::vector<Line> kLines = {
      {3, "節点番号表示", Flag{&S::ChkNodeNo}},
      {4, "X座標値を表示", Flag{&S::ChkNodePos}},
      {5, "座標値に単位を表示", Flag{&S::ChkNodePosTanDsp}},
      {6, "節点番号自動逃げ", Flag{&S::ChkAutoNodeNo}},
      {7, "材料番号表示", Flag{&S::ChkZaiNo}},
      {8, "集中荷重・モーメント荷重表示", Flag{&S::ChkLoad}},
      {9, "荷重イメージの自動拡縮", Flag{&S::ChkLoadScale}},
      {10, "分布荷重表示", Flag{&S::ChkDistLoad}},
      {11, "荷重イメージの表示基準値", Reference{&S::TxtLoadMax}},
      {12, "荷重値を表示", Flag{&S::ChkLoadValDsp}},
      {13, "荷重値に単位を表示", Flag{&S::ChkLoadTanDsp}},
      {14, "荷重パターン名称表示", Flag{&S::ChkPloadName}},
      {15, "荷重パターンスクロールボタン表示", Flag{&S::ChkPloadScroll}},
      {16, "支持イメージを反力で色分け", Flag{&S::ChkReForceCol}},
      {17, "支持イメージの表示基準値", Reference{&S::TxtSupMax}},
      {18, "反力の値を表示", Flag{&S::ChkReForceValDsp}},
      {19, "反力の値に単位を表示", Flag{&S::ChkReForceTanDsp}},
      {20, "質量点表示", Flag{&S::ChkMass}},
      {21, "質量点の表示基準値", Reference{&S::TxtMassMax}},
      {22, "荷重イメージで表示", Flag{&S::ChkMassLoad}},
      {23, "質量（荷重）の値を表示", Flag{&S::ChkMassValDsp}},
      {24, "質量（荷重）の値に単位を表示", Flag{&S::ChkMassTanDsp}},
      {25, "注目フラグ表示", Flag{&S::ChkFlag}},
      {26, "注目フラグの表示基準値", Reference{&S::TxtFlagMax}},
      {27, "変位（たわみ）を表示", Flag{&S::ChkDisp}},
      {28, "最大変位の表示基準値", Reference{&S::txtDMax}},
      {29, "最大変位発生位置と値を表示", Flag{&S::ChkDispMax}},
      {30, "値の正負で表示位置を移動", Flag{&S::ChkDispMaxPos}},
      {31, "全節点の変位の値を表示", Flag{&S::ChkHenniValDsp}},
      {32, "変位の値に単位を表示", Flag{&S::ChkHenniTanDsp}},
      {33, "曲げモーメントの値の反転", Flag{&S::ChkMomentFlg}},
      {34, "曲げモーメント線図のみ反転", Flag{&S::ChkMomentImgFlg}},
      {35, "曲げモーメント線図の表示", Flag{&S::ChkMoment}},
      {36, "最大曲げモーメントの表示基準値", Reference{&S::TxtMMax}},
      {37, "最大曲げモーメント発生位置と値を表示", Flag{&S::ChkMomentMax}},
      {38, "値の正負で表示位置を移動", Flag{&S::ChkMomentMaxPos}},
      {39, "全節点のモーメントの値を表示", Flag{&S::ChkMomentValDsp}},
      {40, "モーメントの値に単位を表示", Flag{&S::ChkMomentTanDsp}},
      {41, "せん断力線図の表示", Flag{&S::ChkSForce}},
      {42, "最大せん断力の表示基準値", Reference{&S::TxtFMax}},
      {43, "全節点のせん断力の値を表示", Flag{&S::ChkSForceValDsp}},
      {44, "せん断力の値に単位を表示", Flag{&S::ChkSForceTanDsp}},
      {45, "線図の値の文字色を線色と同じ色とする", Flag{&S::ChkValLineCol}},
      {46, "イメージ中の計算結果の値に記号を表示", Flag{&S::ChkValMarkDsp}},
      {47, "イメージ中の計算結果の値の有効数字", Whole{&S::TxtValDspValYuko, 0, kMaxImgDigits}},
      {48, "番号フォントサイズ（０～２)", Whole{&S::ComboFontSize, kMinImgFontLevel, kMaxImgFontLevel}},
      {49, "断面形状表示", Whole{&S::OptVesDsp, 0, 2}},
      {50, "断面形状の表示基準値", Reference{&S::TxtVesDspMax}},
      {51, "強調表示色R", Colour{&S::TxtHiCol, 0}},
      {52, "強調表示色G", Colour{&S::TxtHiCol, 1}},
      {53, "強調表示色B", Colour{&S::TxtHiCol, 2}},
      {54, "可動支持色R", Colour{&S::TxtMvSupCol, 0}},
      {55, "可動支持色G", Colour{&S::TxtMvSupCol, 1}},
      {56, "可動支持色B", Colour{&S::TxtMvSupCol, 2}},
      {57, "可動荷重色R", Colour{&S::TxtMvLoadCol, 0}},
      {58, "可動荷重色G", Colour{&S::TxtMvLoadCol, 1}},
      {59, "可動荷重色B", Colour{&S::TxtMvLoadCol, 2}},
      {60, "断面表示色R", Colour{&S::TxtVesDspCol, 0}},
      {61, "断面表示色G", Colour{&S::TxtVesDspCol, 1}},
      {62, "断面表示色B", Colour{&S::TxtVesDspCol, 2}},
      {63, "質量点色R", Colour{&S::TxtMassDspCol, 0}},
      {64, "質量点色G", Colour{&S::TxtMassDspCol, 1}},
      {65, "質量点色B", Colour{&S::TxtMassDspCol, 2}},
      {66, "注目フラグ色R", Colour{&S::TxtFlagDspCol, 0}},
      {67, "注目フラグ色G", Colour{&S::TxtFlagDspCol, 1}},
      {68, "注目フラグ色B", Colour{&S::TxtFlagDspCol, 2}},
      {69, "最大値セル背景色R", Colour{&S::TxtMaxCellCol, 0}},
      {70, "最大値セル背景色G", Colour{&S::TxtMaxCellCol, 1}},
      {71, "最大値セル背景色B", Colour{&S::TxtMaxCellCol, 2}},
      {72, "計算結果の最大値セル背景色を変更", Flag{&S::ChkMaxCellCol}},
      {73, "変位の基準を全ての計算結果の中の最大値とする", Flag{&S::ChkDspPloadMax}},
      {74, "集中荷重表示色Ｒ", Colour{&S::TxtLoadFDspCol, 0}},
      {75, "集中荷重表示色Ｇ", Colour{&S::TxtLoadFDspCol, 1}},
      {76, "集中荷重表示色Ｂ", Colour{&S::TxtLoadFDspCol, 2}},
      {77, "モーメント荷重表示色Ｒ", Colour{&S::TxtLoadMDspCol, 0}},
      {78, "モーメント荷重表示色Ｇ", Colour{&S::TxtLoadMDspCol, 1}},
      {79, "モーメント荷重表示色Ｂ", Colour{&S::TxtLoadMDspCol, 2}},
      {80, "分布荷重表示色Ｒ", Colour{&S::TxtLoadDDspCol, 0}},
      {81, "分布荷重表示色Ｇ", Colour{&S::TxtLoadDDspCol, 1}},
      {82, "分布荷重表示色Ｂ", Colour{&S::TxtLoadDDspCol, 2}},
      {83, "マウスホイール拡縮動作", Whole{&S::OptZoomMode, 0, 1}},
  };
  return kLines;
}

constexpr int kLastBuildLines = 73;   // the template of the build before
constexpr int kFirstNewLine = 74;     // the load colours and the wheel came after it
// Equal to kLastBuildLines in value but another thing: a line's number here, a count of lines
// there.
constexpr int kDspPloadMaxLine = 73;

// A line's value as the settings hold it, and as a template writes it.
int ValueOf(const BeamImgSettings& img, const Item& what) {
  // One overload for each kind in Item: std::visit does not compile when a kind has none, so a new
  // kind must be handled here and in SetFromTemplate.
  struct V {
    const BeamImgSettings& img;
    int operator()(const Flag& f) const { return std::clamp<int>(img.*f.Field, 0, 1); }
    // A field out of range is written as the nearest bound: 20 significant digits become 15.
    int operator()(const Whole& w) const { return std::clamp<int>(img.*w.Field, w.Lo, w.Hi); }
    int operator()(const Reference& r) const {
      const picture_settings::SizeRange range = picture_settings::RangeOf(BeamSizeReferences(), r.Field);
      return WholeValue(img.*r.Field, range.Lo, range.Hi);
    }
    int operator()(const Colour& c) const {
      return WholeValue((img.*c.Field)[static_cast<std::size_t>(c.Component)], 0, 255);
    }
  };
  return std::visit(V{img}, what);
}

// Stores one template line in the field its row names. The value is asked for with the row's
// range, then put into the field's own form: narrowed to 16 bits for switches and ranged values,
// turned into text for references and colours, whose fields are strings. The caller checks first
// that the template holds the line.
void SetFromTemplate(BeamImgSettings& img, const Item& what, const picture_settings::ImgTemplate& tpl, int line) {
  struct V {
    BeamImgSettings& img;
    const picture_settings::ImgTemplate& tpl;
    int line;
    void operator()(const Flag& f) const { img.*f.Field = static_cast<std::int16_t>(tpl.Value(line, 0, 1)); }
    void operator()(const Whole& w) const { img.*w.Field = static_cast<std::int16_t>(tpl.Value(line, w.Lo, w.Hi)); }
    void operator()(const Reference& r) const {
      const picture_settings::SizeRange range = picture_settings::RangeOf(BeamSizeReferences(), r.Field);
      img.*r.Field = std::to_string(tpl.Value(line, range.Lo, range.Hi));
    }
    void operator()(const Colour& c) const {
      (img.*c.Field)[static_cast<std::size_t>(c.Component)] = std::to_string(tpl.Value(line, 0, 255));
    }
  };
  std::visit(V{img, tpl, line}, what);
}

}  // namespace

const picture_settings::ImgTemplateFormat& BeamImgTemplates() {
  static const picture_settings::ImgTemplateFormat kFormat{
      "TplBolkImgSet",
      "ゼンク構造解析１２イメージ表示条件テンプレート",
      "BOLK12",
      {"BOLK12", "BOLK11", "BOLK10"},
      84,
      120,
      true,
      // The dialog reads the titles of the slots' files as it opens; the
      // first three slots are offered for the usual uses.
      true,
      {"ゼンク作成", "強度検討", "印刷"}};
  return kFormat;
}

void ApplyImgTemplate(BeamImgSettings& img, const picture_settings::ImgTemplate& tpl) {
  const int lines = tpl.LineCount();
  for (const Line& l : Layout()) {
    // Equality, not a minimum: a template of 73 or 80 lines leaves these rows alone, even where it
    // does hold such a line.
    if (l.No >= kFirstNewLine && lines != BeamImgTemplates().Lines) continue;
    // Tested before Holds, because here the length decides and not the line: the switch becomes 1
    // whatever it was before.
    if (l.No == kDspPloadMaxLine && lines == kLastBuildLines) {
      img.ChkDspPloadMax = 1;
      continue;
    }
    if (tpl.Holds(l.No)) SetFromTemplate(img, l.What, tpl, l.No);
  }
}

// ValueOf bounds the values as they are collected, so img may hold text as typed and is not
// changed.
std::vector<std::string> ImgTemplateLinesOf(const BeamImgSettings& img, const std::string& title) {
  std::vector<picture_settings::ImgTemplateValue> values;
  for (const Line& l : Layout()) values.push_back({l.No, l.Label, ValueOf(img, l.What)});
  return picture_settings::ImgTemplateLines(BeamImgTemplates(), title, values);
}

BeamImgSetForm::BeamImgSetForm(const BeamImgSettings& current, bool resultShown,
                               picture_settings::ImgTemplateFolder folder, picture_settings::ImgTemplateMemory memory)
    : ImgSetForm(BeamImgTemplates(), std::move(folder), memory, resultShown), Values(current) {
  // The digits are edited in this text and not in Values, so the two can differ until the text is
  // read back.
  DigitsText = std::to_string(Values.TxtValDspValYuko);
  Values.TxtVesDspMax = picture_settings::OpeningFigureSizeText(Values.TxtVesDspMax);
  // Comes last, once the working copy and the digits text are filled.
  OpenOn(Values.OptUserSet);
}

// Puts the typed digits back among the other values. The range is that of the 16-bit field, not
// the dialog's, so the cast cannot overflow while the tighter limits are left to ValueOf and Ok.
BeamImgSettings BeamImgSetForm::AsSettings() const {
  BeamImgSettings s = Values;
  s.TxtValDspValYuko = static_cast<std::int16_t>(WholeValue(DigitsText, -32768, 32767));
  return s;
}

// Starts from AsSettings and not from Values, so digits just typed survive a template that has no
// line for them.
void BeamImgSetForm::PutTemplate(const picture_settings::ImgTemplate& tpl) {
  BeamImgSettings s = AsSettings();
  ApplyImgTemplate(s, tpl);
  // Compared before Values is replaced, since the old sign is still needed. An equal sign leaves
  // the flag as it was, and a flag already cleared is not set again.
  if (s.ChkMomentFlg != Values.ChkMomentFlg) ResultShown = false;
  Values = s;
  // The text has to follow the template's value, or AsSettings and Ok would bring the old digits
  // back.
  DigitsText = std::to_string(s.TxtValDspValYuko);
}

std::vector<std::string> BeamImgSetForm::TemplateLines(const std::string& title) const {
  return ImgTemplateLinesOf(AsSettings(), title);
}

// Bounds a copy and leaves the form untouched, so what the controls show does not change.
BeamImgSetForm::Answer BeamImgSetForm::Ok() const {
  Answer a{Values, ResultShown};
  BeamImgSettings& img = a.Settings;
  // Read from the text, because Values may lag behind it. Layout lets a template bring 0 to 2
  // digits; the lower bound of 3 applies here.
  img.TxtValDspValYuko = static_cast<std::int16_t>(WholeValue(DigitsText, kMinImgDigits, kMaxImgDigits));
  picture_settings::HoldSizeReferences(BeamSizeReferences(), img);
  // The list has to name each colour field: one left out would be handed back as typed.
  for (ColorTexts* c : {&img.TxtHiCol, &img.TxtMvSupCol, &img.TxtMvLoadCol, &img.TxtVesDspCol, &img.TxtMassDspCol,
                        &img.TxtFlagDspCol, &img.TxtMaxCellCol, &img.TxtLoadFDspCol, &img.TxtLoadMDspCol,
                        &img.TxtLoadDDspCol}) {
    for (std::string& component : *c) component = picture_settings::ColourComponentText(component);
  }
  img.ComboFontSize = static_cast<std::int16_t>(std::clamp<int>(img.ComboFontSize, kMinImgFontLevel, kMaxImgFontLevel));
  img.OptVesDsp = static_cast<std::int16_t>(std::clamp<int>(img.OptVesDsp, 0, 2));
  // Anything other than 0 counts as the second choice.
  img.OptZoomMode = static_cast<std::int16_t>(img.OptZoomMode == 0 ? 0 : 1);
  // A form built later from these settings opens on this slot, as the constructor passes it to
  // OpenOn.
  img.OptUserSet = static_cast<std::int16_t>(Selected());
  return a;
}

}  // namespace beam
