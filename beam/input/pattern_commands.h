#pragma once
// The load patterns on the load page without the window: the pattern list,
// the switch between patterns with the working copy, the navigation
// buttons, the selector of calculated patterns beside the picture, the
// header of the current pattern (name, comments, gravity factor, safety
// class), the copy and combination of patterns, the serial copy, and the
// pattern-name templates "TplBolkLoadPt01.csv" .. "TplBolkLoadPt10.csv".
//
// A pattern that a command overwrites loses its calculated flag, so that
// results of other loads never pass for its own.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "beam/document/beam_model.h"
#include "common/load_patterns/pattern_combine_choice.h"
#include "common/templates/template_slots.h"
#include "platform/core/message_box.h"

namespace beam {

// The pattern list's entry of a pattern: its number right-aligned in three
// characters, then a blank and its name when it has one.
std::string PatternListItem(int pattern, const std::string& name);
std::vector<std::string> PatternListItems(const BeamModel& model);
// The pattern number an entry begins with (its first three characters); 0
// for none.
int PatternOfListItem(const std::string& item);

// What the combination dialog starts from for the current pattern (1..50):
// the entries of the other 49 patterns, the current one's number as its
// entry begins ("  5"), its name, and the number-append box as it was at
// the last confirmed combination.
load_patterns::CombineDialogInputs CombineDialogInputsOf(const BeamModel& model, bool appendNumbers);

// The pattern switch: the working copy stored into the current pattern,
// pattern becomes current and its loads are taken into the working copy.
// Nothing for a pattern outside 1..50 or while no pattern is current.
// True when the new pattern is calculated.
bool SwitchPattern(BeamModel& model, int pattern);

// The pattern a navigation button goes to (BtnScrollPLoad 0 to 7): 0 the
// first, 1 the nearest named one below, 2 the one below, 3 the one above,
// 4 the nearest named one above, 5 the last, 6 the nearest calculated one
// below, 7 the nearest calculated one above; 0 when there is none.
int ScrollPatternTarget(const BeamModel& model, int index);

// The selector of calculated patterns (DspPLoadScrollFrame): the
// calculated flags renumbered 1, 2, ... in pattern order, the selector's
// entries, and whether it shows: while the current pattern is calculated,
// at least two are, the selector is switched on and no continuous
// calculation runs.
struct PatternSelector {
  std::vector<std::string> Items;  // ComboPLoadScroll2: the calculated patterns' entries
  int Count = 0;                   // ClcCount
  int Ordinal = 0;                 // the current pattern's flag
  bool Shown = false;
  bool PreviousEnabled = false, NextEnabled = false;  // BtnScrollPLoad(6), (7)
  std::string Counter;                                // LblPloadCnt(0): "2/3"
  bool operator==(const PatternSelector&) const = default;
};
PatternSelector DspPLoadScrollFrame(BeamModel& model, bool selectorOn, bool batchRunning);

// The header of the current pattern. A name or comment that holds a comma
// (half or full width), a line break or a tab, or a character code page 932
// cannot hold, is refused and the stored text stays: false. Each returns
// whether the model changed.
enum class HeaderEdit { Refused, Unchanged, Changed };
HeaderEdit SetPatternName(BeamModel& model, const std::string& name);
HeaderEdit SetPatternComment(BeamModel& model, int index, const std::string& comment);
// The gravity factor read as a number; a new value clears the pattern's
// calculated flag.
bool SetPatternGV(BeamModel& model, const std::string& text);
// The safety class (ChkPloadSafeRateID): short term appends "(短期)" to the
// name unless it ends with it or holds "短期", long term takes a trailing
// "(短期)" off; the pattern's calculated flag is cleared.
bool SetSafetyClass(BeamModel& model, bool shortTerm);

// BtnPLoadCopy(0): the current pattern takes the signed sum of the sources'
// point loads and moments, their trapezoidal loads one after the other
// (values times the sign, ends at the X of their nodes), the gravity
// factor of the source with the largest (the first on a tie) and the name
// given; its comments and safety class stay, its calculated flag goes.
// Refused, changing nothing: no source, a source outside 1..50 or the
// current pattern itself, a sign other than 1 or -1, more than 100
// trapezoidal loads together.
using load_patterns::PatternSource;  // as the suite's combination dialog hands it back
std::optional<platform::MsgShown> CombinePatterns(BeamModel& model, const std::vector<PatternSource>& sources,
                                                  const std::string& name);

// BtnPLoadCopy(1): patterns First..Last onto Destination, Destination + 1,
// ... up to pattern 50, in ascending order: loads and trapezoidal values
// times Factor, the gravity factor too when ScaleGV, the name the source's
// followed by Suffix (none for an unnamed source); comments and safety
// classes stay; each destination loses its calculated flag. The first
// destination becomes current. Returns the number of patterns copied; 0,
// changing nothing, for a range outside 1..50 or a destination outside it.
struct SerialCopyChoice {
  int First = 0, Last = 0, Destination = 0;
  double Factor = 1;
  bool ScaleGV = false;
  std::string Suffix;
};
int SerialCopyPatterns(BeamModel& model, const SerialCopyChoice& choice);

// The pattern-name templates: line 1 "テンプレート名称＝,title", line 2
// headings, lines 3 to 52 patterns 1 to 50 (number, name, three comments,
// gravity factor by its leading number, safety class: long term when the
// field holds "長期"), fields cut at every comma. A template is read whole:
// one that is not a template or ends before line 52 is refused with its
// file and line (textfile::FileError).
inline constexpr const char* kBeamPatternTemplateStem = "TplBolkLoadPt";
struct BeamPatternTemplateRow {
  std::string Name;
  std::array<std::string, 3> Comments;
  double GV = 0;
  std::int16_t SafetyClass = 1;
  bool operator==(const BeamPatternTemplateRow&) const = default;
};
struct BeamPatternTemplate {
  std::string Title;
  std::array<BeamPatternTemplateRow, kMaxLoadPatterns> Rows;
};
BeamPatternTemplate ReadBeamPatternTemplate(const std::string& path);
std::array<templates::TemplateSlot, templates::kTemplateSlots> ListBeamPatternTemplates(const std::string& folder);
// The names, comments, gravity factors and safety classes of all 50
// patterns from the template; the loads stay; every calculated flag goes.
void ApplyBeamPatternTemplate(BeamModel& model, const BeamPatternTemplate& tpl);

}  // namespace beam
