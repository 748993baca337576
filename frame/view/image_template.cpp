#include "frame/view/image_template.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/basic/number_text.h"
#include "common/text/split_fields.h"

namespace frame {

namespace {

using I = ImgSetSettings;

enum class Kind { Int, Text, Colour, View };

// How one template line reaches its setting, and the range of that setting.
struct Row {
  int line;
  Kind kind;
  std::int16_t I::*value = nullptr;
  std::string I::*text = nullptr;
  ColorTexts I::*colour = nullptr;
  int component = 0;
  std::int16_t ViewState::*view = nullptr;
  int lo = 0, hi = 1;
};

// A reference size: a whole number of at least 0 kept as text.
constexpr int kMaxReference = 32767;

Row Flag(int line, std::int16_t I::*v) { return {line, Kind::Int, v, nullptr, nullptr, 0, nullptr, 0, 1}; }
Row Choice(int line, std::int16_t I::*v, int lo, int hi) { return {line, Kind::Int, v, nullptr, nullptr, 0, nullptr, lo, hi}; }
Row Size(int line, std::string I::*t) { return {line, Kind::Text, nullptr, t, nullptr, 0, nullptr, 0, kMaxReference}; }
Row View(int line, std::int16_t ViewState::*v, int lo, int hi) { return {line, Kind::View, nullptr, nullptr, nullptr, 0, v, lo, hi}; }

void Colour(std::vector<Row>& rows, int firstLine, ColorTexts I::*c) {
  for (int i = 0; i < 3; ++i) rows.push_back({firstLine + i, Kind::Colour, nullptr, nullptr, c, i, nullptr, 0, 255});
}

std::vector<Row> BuildRows() {
  std::vector<Row> r = {
      Flag(3, &I::ChkNodeNo),          Flag(4, &I::ChkAutoNodeNo),       Flag(5, &I::ChkNodePntDsp),
      Size(6, &I::TxtNodePntDsp),      Flag(7, &I::ChkElemNo),           Flag(8, &I::ChkZaiNo),
      Choice(9, &I::ComboFontSize, 0, 2), Choice(10, &I::OptLineWide, 1, 3), Flag(11, &I::ChkSupInRev),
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
  static const std::vector<Row> rows = BuildRows();
  return rows;
}

// The line's second field as a whole number (halves to the even
// neighbour), brought into lo..hi.
int LineValue(const std::string& line, int lo, int hi) {
  const double v = std::nearbyint(basic::Val(text::SplitToArray(line, ",")[2]));
  return static_cast<int>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
}

}  // namespace

std::string ImgTemplateFileName(int entry) {
  const int n = entry + 1;
  return std::string("Tpl3dImgSet") + (n < 10 ? "0" : "") + std::to_string(n) + ".csv";
}

bool ApplyImageTemplate(FrameSettings& settings, const std::vector<std::string>& lines) {
  const std::size_t count = std::min<std::size_t>(lines.size(), kImgTemplateMaxLines);
  if (count < 2) return false;
  const std::string tag = text::SplitToArray(lines[0], ",")[2];
  if (tag != "ZENK3D12" && tag != "ZENK3D11" && tag != "ZENK3D10") return false;
  if (lines[count - 1].rfind("ImgSet_End", 0) != 0) return false;
  // The end line stands after the last value; nothing from it on is read.
  const int lastValueLine = static_cast<int>(count) - 1;
  ImgSetSettings& img = settings.ImgSet;
  for (const Row& row : Rows()) {
    if (row.line > lastValueLine) continue;
    const std::string& line = lines[static_cast<std::size_t>(row.line - 1)];
    const int v = LineValue(line, row.lo, row.hi);
    switch (row.kind) {
      case Kind::Int: img.*row.value = static_cast<std::int16_t>(v); break;
      case Kind::Text: img.*row.text = std::to_string(v); break;
      case Kind::Colour: (img.*row.colour)[static_cast<std::size_t>(row.component)] = std::to_string(v); break;
      case Kind::View: settings.View.*row.view = static_cast<std::int16_t>(v); break;
    }
  }
  // The dialog's boxes show the two view angles as texts.
  if (lastValueLine >= 112) img.TxtZMAng = std::to_string(settings.View.ViewClickAngle);
  if (lastValueLine >= 114) img.TxtZMoff = std::to_string(settings.View.ViewFitOffset);
  return true;
}

}  // namespace frame
