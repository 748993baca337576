/*
 * Carries image settings to and from numbered template lines through one table of rows, which both
 * directions walk. Each row ties a line number to a member of the image settings or the view
 * state, with the range that member may take. Reading overlays the lines the template holds on the
 * current settings and then sets the few values that depend on them. Writing takes the same rows,
 * turns each setting into a whole number inside its range and leaves the assembly of the file's
 * lines to the shared template code.
 */
#include "frame/view/image_template.h"

#include <algorithm>
#include <limits>

#include "common/format/number_format.h"
#include "frame/view/img_size_ranges.h"

namespace frame {

namespace {

using I = ImgSetSettings;

// The label of every line, for a reader of the file; values are found by
// their line number, never by the label.
constexpr const char* kLineLabels[kImgTemplateLines] = {
    "ゼンク構造解析１２イメージ表示条件テンプレート",
    "タイトル",
    "節点番号表示",
    "節点番号自動逃げ",
    "節点に●を表示",
    "●の表示基準値",
    "要素番号表示",
    "材料番号表示",
    "番号フォントサイズ（０～２)",
    "線の太さ（１～３）",
    "支持イメージの自動反転無効",
    "支持イメージの表示基準値",
    "集中荷重表示",
    "モーメント荷重表示",
    "分布荷重表示（台形含む）",
    "荷重イメージの表示基準値",
    "荷重イメージの自動拡縮",
    "荷重値を表示",
    "荷重値に単位を表示",
    "荷重パターン名称表示",
    "荷重パターンスクロールボタン表示",
    "質量点表示",
    "質量点の表示基準値",
    "荷重イメージで表示",
    "質量（荷重）の値を表示",
    "質量（荷重）の値に単位を表示",
    "注目フラグ表示",
    "注目フラグ表示基準値",
    "全体座標表示位置",
    "全体座標の表示基準値",
    "加速度イメージの表示",
    "加速度イメージの表示基準値",
    "部材座標表示",
    "強軸のみ太く表示",
    "部材座標の表示基準値",
    "断面形状表示",
    "断面形状の表示基準値",
    "寸法線表示",
    "寸法値に単位を表示",
    "強調表示色Ｒ",
    "強調表示色Ｇ",
    "強調表示色Ｂ",
    "断面形状表示色Ｒ",
    "断面形状表示色Ｇ",
    "断面形状表示色Ｂ",
    "質量点表示色Ｒ",
    "質量点表示色Ｇ",
    "質量点表示色Ｂ",
    "注目フラグ表示色Ｒ",
    "注目フラグ表示色Ｇ",
    "注目フラグ表示色Ｂ",
    "反力表示色Ｒ",
    "反力表示色Ｇ",
    "反力表示色Ｂ",
    "反モーメント表示色Ｒ",
    "反モーメント表示色Ｇ",
    "反モーメント表示色Ｂ",
    "寸法線表示色Ｒ",
    "寸法線表示色Ｇ",
    "寸法線表示色Ｂ",
    "寸法値表示色Ｒ",
    "寸法値表示色Ｒ",
    "寸法値表示色Ｒ",
    "最大値セル背景色Ｒ",
    "最大値セル背景色Ｇ",
    "最大値セル背景色Ｂ",
    "計算結果の最大値セル背景色を変更",
    "変形前の部材色を薄く表示",
    "変形した構造を表示",
    "最大変位の表示基準値",
    "総変位の値を表示",
    "内部節点の値も表示",
    "総変位の値に単位を表示",
    "構造イメージの色分け",
    "最大軸力・応力の要素を太く表示",
    "軸力の値を表示",
    "軸力の値に単位を表示",
    "反力イメージの表示",
    "反力の値を表示",
    "反力の値に単位を表示",
    "反モーメントイメージを表示",
    "反モーメントの値を表示",
    "反モーメントの値に単位を表示",
    "反力・反モーメントを荷重イメージと同じ太さとする",
    "反力・反モーメントを支持点への荷重として反転表示する",
    "部材Ｙ軸曲げモーメントの反転",
    "部材Ｚ軸曲げモーメントの反転",
    "曲げモーメント線図のみ反転",
    "部材Ｙ軸曲げモーメント線図の表示",
    "モーメントの値を表示",
    "内部節点の値も表示",
    "モーメントの値に単位を表示",
    "部材Ｚ軸曲げモーメント線図の表示",
    "モーメントの値を表示",
    "内部節点の値も表示",
    "モーメントの値に単位を表示",
    "曲げモーメント線図の表示基準値",
    "最大曲げモーメント発生位置を表示",
    "最大曲げ応力発生位置を表示",
    "部材Ｙ軸せん断力線図の表示",
    "せん断力の値を表示",
    "内部節点の値も表示",
    "せん断力の値に単位を表示",
    "部材Ｚ軸せん断力線図の表示",
    "せん断力の値を表示",
    "内部節点の値も表示",
    "せん断力の値に単位を表示",
    "せん断力線図の表示基準値",
    "曲げモーメント線図・せん断力線図の値の文字色を座標軸と同じ色とする",
    "イメージ中の計算結果の値に記号を表示",
    "イメージ中の計算結果の値の有効数字",
    "クリック移動角度",
    "全表示の視点",
    "全表示オフセット角",
    "変位の基準を全ての計算結果の中の最大値とする",
    "集中荷重表示色Ｒ",
    "集中荷重表示色Ｇ",
    "集中荷重表示色Ｂ",
    "モーメント荷重表示色Ｒ",
    "モーメント荷重表示色Ｇ",
    "モーメント荷重表示色Ｂ",
    "分布荷重表示色Ｒ",
    "分布荷重表示色Ｇ",
    "分布荷重表示色Ｂ",
    "台形分布荷重表示色Ｒ",
    "台形分布荷重表示色Ｇ",
    "台形分布荷重表示色Ｂ",
    "マウスホイール拡縮動作",
    "マウスホイール回転動作",
    "ImgSet_End",
};

// Selects how a value is stored: a 16-bit number, a whole number as text, one component of a
// colour kept as three texts, or a 16-bit number in the view state instead of the image settings.
enum class Kind { Int, Text, Colour, View };

// How one template line reaches its setting, and the range of that setting.
struct Row {
  int line;
  Kind kind;
  // Of the four member pointers a row sets just the one its kind calls for; the others stay null.
  // Kind and pointer must agree, because both switches below go through the pointer without
  // testing it.
  std::int16_t I::*value = nullptr;
  std::string I::*text = nullptr;
  ColorTexts I::*colour = nullptr;
  int component = 0;
  std::int16_t ViewState::*view = nullptr;
  // Both limits are inclusive.
  int lo = 0, hi = 1;
};

// An on/off setting, held to 0 or 1.
Row Flag(int line, std::int16_t I::*v) { return {line, Kind::Int, v, nullptr, nullptr, 0, nullptr, 0, 1}; }
Row Choice(int line, std::int16_t I::*v, int lo, int hi) { return {line, Kind::Int, v, nullptr, nullptr, 0, nullptr, lo, hi}; }
// A size reference: a whole number kept as text, within the range its
// picture draws.
Row Size(int line, std::string I::*t) {
  const picture_settings::SizeRange range = picture_settings::RangeOf(FrameSizeReferences(), t);
  return {line, Kind::Text, nullptr, t, nullptr, 0, nullptr, range.Lo, range.Hi};
}
// These rows point into ViewState, so their values bypass ImgSetSettings altogether.
Row View(int line, std::int16_t ViewState::*v, int lo, int hi) { return {line, Kind::View, nullptr, nullptr, nullptr, 0, v, lo, hi}; }

void Colour(std::vector<Row>& rows, int firstLine, ColorTexts I::*c) {
  for (int i = 0; i < 3; ++i) rows.push_back({firstLine + i, Kind::Colour, nullptr, nullptr, c, i, nullptr, 0, 255});
}

std::vector<Row> BuildRows() {
  std::vector<Row> r = {
      Flag(3, &I::ChkNodeNo),          Flag(4, &I::ChkAutoNodeNo),       Flag(5, &I::ChkNodePntDsp),
      Size(6, &I::TxtNodePntDsp),      Flag(7, &I::ChkElemNo),           Flag(8, &I::ChkZaiNo),
      Choice(9, &I::ComboFontSize, -6, 5), Choice(10, &I::OptLineWide, 1, 3), Flag(11, &I::ChkSupInRev),
      Size(12, &I::TxtSupMax),         Flag(13, &I::ChkLoad),            Flag(14, &I::ChkLoadM),
      Flag(15, &I::ChkDistLoad),       Size(16, &I::TxtLoadMax),         Flag(17, &I::ChkLoadScale),
      Flag(18, &I::ChkLoadValDsp),     Flag(19, &I::ChkLoadTanDsp),      Flag(20, &I::ChkPloadName),
      Flag(21, &I::ChkPloadScroll),    Flag(22, &I::ChkMass),            Size(23, &I::TxtMassMax),
      Flag(24, &I::ChkMassLoad),       Flag(25, &I::ChkMassValDsp),      Flag(26, &I::ChkMassTanDsp),
      Flag(27, &I::ChkFlag),           Size(28, &I::TxtFlagMax),         Choice(29, &I::OptAxisG, 0, 4),
      Size(30, &I::TxtAxisGMax),       Flag(31, &I::ChkAcce),            Size(32, &I::TxtAcceMax),
      Flag(33, &I::ChkAxisB),          Flag(34, &I::ChkAxisBS),          Size(35, &I::TxtAxisBMax),
      Choice(36, &I::OptVesDsp, 0, 2), Size(37, &I::TxtVesDspMax),       Flag(38, &I::ChkDim),
      Flag(39, &I::ChkDimTanDsp),
  };
  Colour(r, 40, &I::TxtHiCol);
  Colour(r, 43, &I::TxtVesDspCol);
  Colour(r, 46, &I::TxtMassDspCol);
  Colour(r, 49, &I::TxtFlagDspCol);
  Colour(r, 52, &I::TxtReForceDspCol);
  Colour(r, 55, &I::TxtReMomentDspCol);
  Colour(r, 58, &I::TxtDimLineDspCol);
  Colour(r, 61, &I::TxtDimValDspCol);
  Colour(r, 64, &I::TxtMaxCellCol);
  // Kept as a separate array because the colour rows before it are appended by calls and cannot
  // stand in an initialiser list.
  const Row more[] = {
      Flag(67, &I::ChkMaxCellCol),     Flag(68, &I::ChkElemCol),          Flag(69, &I::ChkDisp),
      Size(70, &I::txtDMax),           Flag(71, &I::ChkHenniValDsp),      Flag(72, &I::ChkHenniValDspShosai),
      Flag(73, &I::ChkHenniTanDsp),    Choice(74, &I::OptDspCol, 0, 2),   Flag(75, &I::ChkDMax),
      Flag(76, &I::ChkForceXValDsp),   Flag(77, &I::ChkForceXTanDsp),     Flag(78, &I::ChkReForce),
      Flag(79, &I::ChkReForceValDsp),  Flag(80, &I::ChkReForceTanDsp),    Flag(81, &I::ChkReMoment),
      Flag(82, &I::ChkReMomentValDsp), Flag(83, &I::ChkReMomentTanDsp),   Flag(84, &I::ChkReforceLine),
      Flag(85, &I::ChkReForceRev),     Flag(86, &I::ChkMoYFlg),           Flag(87, &I::ChkMoZFlg),
      Flag(88, &I::ChkMomentFlg),      Flag(89, &I::ChkMoY),              Flag(90, &I::ChkMoYValDsp),
      Flag(91, &I::ChkMoYValDspShosai), Flag(92, &I::ChkMoYTanDsp),       Flag(93, &I::ChkMoZ),
      Flag(94, &I::ChkMoZValDsp),      Flag(95, &I::ChkMoZValDspShosai),  Flag(96, &I::ChkMoZTanDsp),
      Size(97, &I::txtMMax),           Flag(98, &I::ChkMMax),             Flag(99, &I::ChkSMax),
      Flag(100, &I::ChkSFY),           Flag(101, &I::ChkSFYValDsp),       Flag(102, &I::ChkSFYValDspShosai),
      Flag(103, &I::ChkSFYTanDsp),     Flag(104, &I::ChkSFZ),             Flag(105, &I::ChkSFZValDsp),
      Flag(106, &I::ChkSFZValDspShosai), Flag(107, &I::ChkSFZTanDsp),     Size(108, &I::TxtSFMax),
      Flag(109, &I::ChkValAxisCol),    Flag(110, &I::ChkValMarkDsp),
      // Significant digits: at least 3; more than 15 a double does not hold.
      Choice(111, &I::TxtValDspValYuko, 3, 15),
      View(112, &ViewState::ViewClickAngle, 0, 360), View(113, &ViewState::ViewFitPreset, 0, 11),
      View(114, &ViewState::ViewFitOffset, -360, 360), Flag(115, &I::ChkDspPloadMax),
  };
  r.insert(r.end(), std::begin(more), std::end(more));
  Colour(r, 116, &I::TxtLoadFDspCol);
  Colour(r, 119, &I::TxtLoadMDspCol);
  Colour(r, 122, &I::TxtLoadDDspCol);
  Colour(r, 125, &I::TxtLoadTDDspCol);
  r.push_back(View(128, &ViewState::WheelZoomDir, 0, 1));
  r.push_back(View(129, &ViewState::WheelRotDir, 0, 1));
  return r;
}

const std::vector<Row>& Rows() {
  // Built on the first call and kept for the life of the program, so reader and writer share the
  // same rows.
  static const std::vector<Row> rows = BuildRows();
  return rows;
}

// Within lo..hi.
int Bounded(double v, int lo, int hi) {
  // The clamp comes before the cast, since converting a double outside the range of int is
  // undefined. With 0 to 255, a value of 300 gives 255 and -4 gives 0.
  return static_cast<int>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
}

// The whole value of a setting kept as text (halves to the even neighbour).
double WholeText(const std::string& text) {
  // The limits here are only those of int; the range of the setting itself is applied afterwards
  // by Bounded.
  return format::WholeValue(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

}  // namespace

const picture_settings::ImgTemplateFormat& FrameImgTemplates() {
  // The heading is taken from the label table, so the format and the first label cannot differ.
  static const picture_settings::ImgTemplateFormat format{
      "Tpl3dImgSet", kLineLabels[0], "ZENK3D12", {"ZENK3D12", "ZENK3D11", "ZENK3D10"},
      kImgTemplateLines, kImgTemplateMaxLines,
  };
  return format;
}

void ApplyImageTemplate(FrameSettings& settings, const picture_settings::ImgTemplate& tpl) {
  ImgSetSettings& img = settings.ImgSet;
  for (const Row& row : Rows()) {
    // Skipping leaves the setting at its present value instead of resetting it to a default.
    if (!tpl.Holds(row.line)) continue;
    // The row's limits go along with the request. The number rows lie between -360 and 360, so the
    // casts to 16 bits below lose nothing.
    const int v = tpl.Value(row.line, row.lo, row.hi);
    switch (row.kind) {
      case Kind::Int: img.*row.value = static_cast<std::int16_t>(v); break;
      case Kind::Text: img.*row.text = std::to_string(v); break;
      // The parentheses are needed: the index operator binds tighter than the member pointer
      // operator and would otherwise apply to row.colour.
      case Kind::Colour: (img.*row.colour)[static_cast<std::size_t>(row.component)] = std::to_string(v); break;
      case Kind::View: settings.View.*row.view = static_cast<std::int16_t>(v); break;
    }
  }
  // A template of 115 lines predates the displacement reference switch; it
  // meant the largest displacement of all results.
  if (tpl.LineCount() == 115) img.ChkDspPloadMax = 1;
  // The dialog's boxes show the two view angles as texts.
  if (tpl.Holds(112)) img.TxtZMAng = std::to_string(settings.View.ViewClickAngle);
  // Must follow the loop, which has just stored the new offset. FitAllView reads its offset from
  // the setting's text and overwrites ViewFitOffset with it, so an old text would undo the
  // template's value at the next fit.
  if (tpl.Holds(114)) img.TxtZMoff = std::to_string(settings.View.ViewFitOffset);
}

std::vector<std::string> ImageTemplateLines(const FrameSettings& settings, const std::string& comment) {
  const ImgSetSettings& img = settings.ImgSet;
  std::vector<picture_settings::ImgTemplateValue> values;
  for (const Row& row : Rows()) {
    // A double holds both the 16-bit settings and the parsed texts exactly, so one bounding step
    // serves the four kinds.
    double v = 0;
    switch (row.kind) {
      case Kind::Int: v = img.*row.value; break;
      case Kind::Text: v = WholeText(img.*row.text); break;
      case Kind::Colour: v = WholeText((img.*row.colour)[static_cast<std::size_t>(row.component)]); break;
      case Kind::View: v = settings.View.*row.view; break;
    }
    // Bounding happens only on the way out and the settings stay as they are: a colour text of
    // "300" is written as 255 but remains "300" in the settings.
    values.push_back({row.line, kLineLabels[row.line - 1], Bounded(v, row.lo, row.hi)});
  }
  // The values cover only the lines that have rows; the comment and the format supply what the
  // others need.
  return picture_settings::ImgTemplateLines(FrameImgTemplates(), comment, values);
}

}  // namespace frame
