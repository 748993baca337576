/*
 * Moves the picture's display switches on by one state per button press, and works out sign
 * factors and legend texts for the result colouring. PressViewSwitch maps a button index to the
 * fields of ImgSetSettings it drives and changes them in place through Step, Toggle or a small
 * helper. No position is stored between presses, so a switch changed elsewhere, for instance
 * through a ViewMenuSwitch pointer, decides where the next press goes on. SignConventionOf picks a
 * legend frame number, which AxialLegendOf turns into texts and a colour direction.
 */
#include "frame/view/view_switches.h"

#include <array>
#include <initializer_list>
#include <vector>

namespace frame {

namespace {

using State = std::vector<std::int16_t>;

// Steps the switches along `chain`: a state found in it becomes the state
// after it; a state not found, or the last one, becomes `otherwise`.
void Step(std::initializer_list<std::int16_t*> switches, std::initializer_list<State> chain, const State& otherwise) {
  State now;
  for (const std::int16_t* s : switches) now.push_back(*s);
  const State* next = &otherwise;
  for (auto it = chain.begin(); it != chain.end(); ++it) {
    // The first match wins, so a chain may end with a repeat of an earlier state to close its
    // loop: that last entry is a target and is not itself matched.
    if (*it == now) {
      if (it + 1 != chain.end()) next = it + 1;
      break;
    }
  }
  std::size_t i = 0;
  // Needs a state with at least as many entries as there are switches; the index is not checked.
  for (std::int16_t* s : switches) *s = (*next)[i++];
}

// The four switches of a result diagram: diagram, values, inner nodes, units.
void StepDiagram(std::int16_t& shown, std::int16_t& values, std::int16_t& inner, std::int16_t& units) {
  // Inner-node values and units appear only while values are on. After {1, 1, 1, 0} the inner
  // nodes go off again as units come on, and {1, 1, 1, 1} falls back to all off.
  Step({&shown, &values, &inner, &units},
       {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 0, 1}, {1, 1, 1, 1}}, {0, 0, 0, 0});
}

// A value shown, then with its unit, then neither.
void StepValueAndUnit(std::int16_t& shown, std::int16_t& units) {
  // Anything but 1 counts as off, so (0, 1) becomes (1, 0) and a leftover unit switch is cleared.
  if (shown != 1) {
    shown = 1;
    units = 0;
  } else if (units != 1) {
    units = 1;
  } else {
    shown = 0;
    units = 0;
  }
}

void StepReaction(std::int16_t& shown, std::int16_t& values, std::int16_t& units) {
  Step({&shown, &values, &units}, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}}, {0, 0, 0});
}

// The position is the button index and must match the case numbers in PressViewSwitch: "Fx" is
// entry 13 and case 13.
constexpr std::array<ViewSwitchButton, kViewSwitchButtons> kButtons{{
    {"節", "節点番号表示切替"},
    {"要", "要素番号表示切替"},
    {"材", "材料番号表示切替"},
    {"荷", "荷重イメージ表示切替"},
    {"全", "全体座標表示切替"},
    {"部", "部材座標表示切替"},
    {"断", "断面形状表示切替"},
    {"質", "質量表示切替"},
    {"注", "注目フラグ表示切替"},
    {"寸", "寸法線表示切替"},
    {"Rf", "反力表示切替"},
    {"Rm", "反モーメント表示切替"},
    {"δ", "変位表示切替"},
    {"Fx", "軸力表示切替"},
    {"My", "部材Ｙ軸ﾓｰﾒﾝﾄ線図表示切替"},
    {"Mz", "部材Ｚ軸ﾓｰﾒﾝﾄ線図表示切替"},
    {"Sy", "部材Ｙ軸せん断力線図表示切替"},
    {"Sz", "部材Z軸せん断力線図表示切替"},
    {"Mk", "計算結果の値に記号を付ける"},
    {"Ac", "計算結果の値を非表示にする"},
}};

}  // namespace

// An index outside 0..19 throws std::out_of_range; a negative one becomes a huge size_t and fails
// the same check.
const ViewSwitchButton& ViewSwitchButtonText(int index) { return kButtons.at(static_cast<std::size_t>(index)); }

void PressViewSwitch(ImgSetSettings& s, int index) {
  switch (index) {
    case 0: Step({&s.ChkNodeNo, &s.ChkNodePntDsp}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, {0, 0}); break;
    case 1: Toggle(s.ChkElemNo); break;
    case 2: Toggle(s.ChkZaiNo); break;
    case 3:
      // A combination outside the chain, such as {0, 0, 1, 0}, goes to {1, 1, 0, 0} rather than to
      // all off.
      Step({&s.ChkLoad, &s.ChkLoadScale, &s.ChkLoadValDsp, &s.ChkLoadTanDsp},
           {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 1, 0}, {1, 0, 1, 1}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 1, 0},
            {1, 1, 1, 1}, {0, 0, 0, 0}},
           {1, 1, 0, 0});
      // These two follow the new ChkLoad, so they are copied after the step: from {1, 0, 1, 1} to
      // {0, 1, 0, 0} both become 0.
      s.ChkDistLoad = s.ChkLoad;
      s.ChkLoadM = s.ChkLoad;
      break;
    // Runs 0 to 4 and back to 0; a value out of that range also restarts at 0.
    case 4: s.OptAxisG = static_cast<std::int16_t>(s.OptAxisG >= 0 && s.OptAxisG < 4 ? s.OptAxisG + 1 : 0); break;
    // {0, 1} only leads into the loop {1, 0}, {1, 1}, {0, 0}; no press returns to it.
    case 5: Step({&s.ChkAxisB, &s.ChkAxisBS}, {{0, 1}, {1, 0}, {1, 1}, {0, 0}, {1, 0}}, {1, 0}); break;
    case 6: s.OptVesDsp = static_cast<std::int16_t>(s.OptVesDsp >= 0 && s.OptVesDsp < 2 ? s.OptVesDsp + 1 : 0); break;
    case 7:
      Step({&s.ChkMass, &s.ChkMassLoad, &s.ChkMassValDsp, &s.ChkMassTanDsp},
           {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 1, 1},
            {0, 0, 0, 0}},
           {0, 0, 0, 0});
      break;
    case 8: Toggle(s.ChkFlag); break;
    case 9: StepValueAndUnit(s.ChkDim, s.ChkDimTanDsp); break;
    case 10: StepReaction(s.ChkReForce, s.ChkReForceValDsp, s.ChkReForceTanDsp); break;
    case 11: StepReaction(s.ChkReMoment, s.ChkReMomentValDsp, s.ChkReMomentTanDsp); break;
    case 12:
      // Here units come before the Shosai switch, the reverse of StepDiagram.
      Step({&s.ChkHenniValDsp, &s.ChkHenniValDspShosai, &s.ChkHenniTanDsp},
           {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}}, {0, 0, 0});
      break;
    case 13: StepValueAndUnit(s.ChkForceXValDsp, s.ChkForceXTanDsp); break;
    case 14: StepDiagram(s.ChkMoY, s.ChkMoYValDsp, s.ChkMoYValDspShosai, s.ChkMoYTanDsp); break;
    case 15: StepDiagram(s.ChkMoZ, s.ChkMoZValDsp, s.ChkMoZValDspShosai, s.ChkMoZTanDsp); break;
    case 16: StepDiagram(s.ChkSFY, s.ChkSFYValDsp, s.ChkSFYValDspShosai, s.ChkSFYTanDsp); break;
    case 17: StepDiagram(s.ChkSFZ, s.ChkSFZValDsp, s.ChkSFZValDspShosai, s.ChkSFZTanDsp); break;
    case 18: Toggle(s.ChkValMarkDsp); break;
    case 19:
      // Clears the switches of buttons 10 to 18, so their next press starts from off. A second
      // press restores nothing, and a switch added to those buttons must be listed here too.
      for (std::int16_t* v :
           {&s.ChkReForce, &s.ChkReForceValDsp, &s.ChkReForceTanDsp, &s.ChkReMoment, &s.ChkReMomentValDsp,
            &s.ChkReMomentTanDsp, &s.ChkHenniValDsp, &s.ChkHenniValDspShosai, &s.ChkHenniTanDsp, &s.ChkForceXValDsp,
            &s.ChkForceXTanDsp, &s.ChkMoY, &s.ChkMoYValDsp, &s.ChkMoYValDspShosai, &s.ChkMoYTanDsp, &s.ChkMoZ,
            &s.ChkMoZValDsp, &s.ChkMoZValDspShosai, &s.ChkMoZTanDsp, &s.ChkSFY, &s.ChkSFYValDsp,
            &s.ChkSFYValDspShosai, &s.ChkSFYTanDsp, &s.ChkSFZ, &s.ChkSFZValDsp, &s.ChkSFZValDspShosai,
            &s.ChkSFZTanDsp, &s.ChkValMarkDsp}) {
        *v = 0;
      }
      break;
    default: break;
  }
}

const std::int16_t* ViewMenuSwitch(const ImgSetSettings& s, int index) {
  // Menu order differs from button order: ChkDim is entry 11 here but button 9. The pointers lead
  // into `s` and are valid only as long as it is.
  const std::array<const std::int16_t*, kViewMenuSwitches> switches{
      &s.ChkNodeNo, &s.ChkElemNo, &s.ChkZaiNo,      &s.ChkLoad, &s.ChkDistLoad, &s.ChkLoadM,  &s.ChkPloadName,
      &s.ChkPloadScroll, &s.ChkMass, &s.ChkFlag, &s.ChkAcce, &s.ChkDim, &s.ChkReForce};
  if (index < 0 || index >= kViewMenuSwitches) return nullptr;
  return switches[static_cast<std::size_t>(index)];
}

std::int16_t* ViewMenuSwitch(ImgSetSettings& s, int index) {
  // The cast to const selects the other overload; without it this function would call itself
  // forever. Removing const again is fine because `s` came in as non-const.
  return const_cast<std::int16_t*>(ViewMenuSwitch(static_cast<const ImgSetSettings&>(s), index));
}

SignConvention SignConventionOf(const OptionSetSettings& options, int colourMode) {
  SignConvention c;
  c.AxialSign = options.ChkForceXSet[0] == 1 ? -1 : 1;
  c.StressSign = options.ChkForceXSet[1] == 1 ? -1 : 1;
  if (colourMode == 2) {
    c.LegendFrame = 0;
  } else if (colourMode == 1) {
    // Options {1, 0} give the signs (-1, +1) and so frame 4. A colour mode other than 1 or 2
    // leaves LegendFrame at -1.
    if (c.AxialSign == 1) {
      c.LegendFrame = c.StressSign == 1 ? 1 : 2;
    } else {
      c.LegendFrame = c.StressSign == 1 ? 4 : 3;
    }
  }
  c.ForceSignCaption = c.AxialSign == 1 ? "（軸力・応力は＋が圧縮）" : "（軸力・応力は＋が引張り）";
  return c;
}

// The picture colours a positive force red when the product of the two
// signs is +1; the sign option turns the positive force into tension.
AxialLegend AxialLegendOf(int frame) {
  // Frames 1 and 2 are the ones chosen for AxialSign +1. A number outside 1..4 is not refused: it
  // reads as tension positive with PositiveRed false.
  const bool compressionPositive = frame == 1 || frame == 2;
  AxialLegend l;
  l.Positive = compressionPositive ? "＋圧縮" : "＋引張り";
  l.Negative = compressionPositive ? "－引張り" : "－圧縮";
  l.PositiveRed = frame == 1 || frame == 3;
  return l;
}

}  // namespace frame
