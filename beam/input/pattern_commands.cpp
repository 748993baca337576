/*
 * Carries out the load page's pattern commands directly on a BeamModel: listing, switching,
 * navigating, editing the header, combining, serial copying and applying name templates. Pattern
 * records are indexed from 1, while the lists and template rows built here are indexed from 0. The
 * loads being edited sit in a working copy beside the records, so commands that move to another
 * pattern or rewrite loads call StoreLoadWork first and LoadLoadWork after the records are final.
 * Arguments are checked before the first write, so a refused command leaves the model as it was.
 */
#include "beam/input/pattern_commands.h"

#include <algorithm>
#include <cmath>

#include "beam/document/beam_model_ops.h"
#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/text/field_text.h"
#include "common/text/split_fields.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"

namespace beam {

namespace {

constexpr char kShortTermMark[] = "(短期)";
constexpr std::size_t kTemplateLines = 2 + kMaxLoadPatterns;

bool IsPattern(int p) { return p >= 1 && p <= kMaxLoadPatterns; }

bool FieldTextKept(const std::string& text) { return text::KeptAsOneField(text); }

}  // namespace

std::string PatternListItem(int pattern, const std::string& name) {
  const std::string n = std::to_string(pattern);
  // The length is tested before subtracting because size() is unsigned: 3 - 4 would wrap to a huge
  // count of blanks. Pattern 5 named "DL" gives "  5 DL", pattern 12 without a name " 12".
  return basic::Space(n.size() < 3 ? 3 - n.size() : 0) + n + (name.empty() ? "" : " " + name);
}

std::vector<std::string> PatternListItems(const BeamModel& model) {
  std::vector<std::string> items;
  for (int p = 1; p <= kMaxLoadPatterns; ++p) items.push_back(PatternListItem(p, model.Patterns.Rec[p].Name));
  return items;
}

// Without a valid current pattern the destination number and name keep their defaults, and only
// the source entries and the append box are filled.
load_patterns::CombineDialogInputs CombineDialogInputsOf(const BeamModel& model, bool appendNumbers) {
  const int current = model.Patterns.Current;
  const std::vector<std::string> list = PatternListItems(model);
  load_patterns::CombineDialogInputs inputs;
  inputs.SourceItems = load_patterns::CombineSourceItems(list, current);
  if (current >= 1 && current <= kMaxLoadPatterns) {
    // Cuts the same three characters that PatternOfListItem reads back, so the width here, there
    // and in PatternListItem must stay equal.
    inputs.DestinationNumber = basic::Left(list[static_cast<std::size_t>(current - 1)], 3);
    inputs.DestinationName = model.Patterns.Rec[current].Name;
  }
  inputs.AppendNumbers = appendNumbers;
  return inputs;
}

int PatternOfListItem(const std::string& item) { return static_cast<int>(basic::ValOrZero(basic::Left(item, 3))); }

bool SwitchPattern(BeamModel& model, int pattern) {
  if (!IsPattern(pattern) || !IsPattern(model.Patterns.Current)) return false;
  // Must run while Current still names the old pattern; after the next line the old pattern's
  // edited loads would land in the new one.
  StoreLoadWork(model);
  model.Patterns.Current = static_cast<std::int16_t>(pattern);
  LoadLoadWork(model);
  return model.Patterns.Rec[pattern].ClcFlag > 0;
}

int ScrollPatternTarget(const BeamModel& model, int index) {
  // With no current pattern the search starts from 1, so "one above" gives 2 and the searches
  // below find nothing.
  const int a = std::clamp<int>(model.Patterns.Current, 1, kMaxLoadPatterns);
  const auto named = [&](int p) { return !model.Patterns.Rec[p].Name.empty(); };
  const auto calculated = [&](int p) { return model.Patterns.Rec[p].ClcFlag > 0; };
  // Both searches start beside the current pattern and walk away from it, so the first hit is the
  // nearest; 0 is free to mean "none" because patterns start at 1.
  const auto below = [&](auto&& ok) {
    for (int p = a - 1; p >= 1; --p) {
      if (ok(p)) return p;
    }
    return 0;
  };
  const auto above = [&](auto&& ok) {
    for (int p = a + 1; p <= kMaxLoadPatterns; ++p) {
      if (ok(p)) return p;
    }
    return 0;
  };
  switch (index) {
    case 0: return 1;
    case 1: return below(named);
    case 2: return std::max(1, a - 1);
    case 3: return std::min(kMaxLoadPatterns, a + 1);
    case 4: return above(named);
    case 5: return kMaxLoadPatterns;
    case 6: return below(calculated);
    case 7: return above(calculated);
    default: return 0;
  }
}

PatternSelector DspPLoadScrollFrame(BeamModel& model, bool selectorOn, bool batchRunning) {
  PatternSelector s;
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    BeamLoadPattern& pattern = model.Patterns.Rec[p];
    if (pattern.ClcFlag <= 0) continue;
    // The flag doubles as the pattern's position among the calculated ones. With patterns 2, 5 and
    // 9 calculated, their flags become 1, 2 and 3 whatever positive values they held, and with 5
    // current the counter reads "2/3".
    pattern.ClcFlag = static_cast<std::int16_t>(++s.Count);
    s.Items.push_back(PatternListItem(p, pattern.Name));
  }
  const int current = model.Patterns.Current;
  // Read after the loop, since before it the flag may still hold an older numbering. An
  // uncalculated current pattern gives an ordinal below 1, which hides the selector.
  s.Ordinal = IsPattern(current) ? model.Patterns.Rec[current].ClcFlag : 0;
  s.Shown = s.Ordinal >= 1 && s.Count >= 2 && selectorOn && !batchRunning;
  if (s.Shown) {
    s.Counter = std::to_string(s.Ordinal) + "/" + std::to_string(s.Count);
    s.PreviousEnabled = s.Ordinal != 1;
    s.NextEnabled = s.Ordinal != s.Count;
  }
  return s;
}

HeaderEdit SetPatternName(BeamModel& model, const std::string& name) {
  if (!IsPattern(model.Patterns.Current)) return HeaderEdit::Unchanged;
  // The text is checked before it is compared or stored, because the templates here are split at
  // commas and such a text would not stay one field.
  if (!FieldTextKept(name)) return HeaderEdit::Refused;
  std::string& stored = model.Patterns.Rec[model.Patterns.Current].Name;
  if (stored == name) return HeaderEdit::Unchanged;
  stored = name;
  return HeaderEdit::Changed;
}

HeaderEdit SetPatternComment(BeamModel& model, int index, const std::string& comment) {
  if (!IsPattern(model.Patterns.Current) || index < 0 || index > 2) return HeaderEdit::Unchanged;
  if (!FieldTextKept(comment)) return HeaderEdit::Refused;
  std::string& stored = model.Patterns.Rec[model.Patterns.Current].Comments[static_cast<std::size_t>(index)];
  if (stored == comment) return HeaderEdit::Unchanged;
  stored = comment;
  return HeaderEdit::Changed;
}

bool SetPatternGV(BeamModel& model, const std::string& text) {
  const int p = model.Patterns.Current;
  if (!IsPattern(p)) return false;
  double value = 0;
  try {
    value = basic::Val(text);
  } catch (const basic::RuntimeError&) {
    return false;  // beyond a double: the stored factor stays
  }
  double& gv = model.Patterns.Rec[p].GV;
  // Entering the same number again leaves the calculated flag alone, so results are not dropped
  // for an edit that changes nothing.
  if (gv == value) return false;
  gv = value;
  ClearClcFlag(model, p);
  return true;
}

bool SetSafetyClass(BeamModel& model, bool shortTerm) {
  const int p = model.Patterns.Current;
  if (!IsPattern(p)) return false;
  BeamLoadPattern& pattern = model.Patterns.Rec[p];
  // A copy from before the edits, so that the return value covers the class, the name and whatever
  // clearing the flag alters in the record.
  const BeamLoadPattern before = pattern;
  pattern.SafetyClass = shortTerm ? 1 : 0;
  std::string& name = pattern.Name;
  if (shortTerm) {
    // "地震" becomes "地震(短期)", while "地震短期" stays as it is. Going back to long term removes just the
    // bracketed mark at the end, so "地震短期" keeps its wording then too.
    if (!name.ends_with(kShortTermMark) && name.find("短期") == std::string::npos) name += kShortTermMark;
  } else if (name.ends_with(kShortTermMark)) {
    name.erase(name.size() - std::string(kShortTermMark).size());
  }
  ClearClcFlag(model, p);
  return !(pattern == before);
}

// A source listed twice passes the checks and is added twice, and its trapezoidal loads count
// twice towards the limit.
std::optional<platform::MsgShown> CombinePatterns(BeamModel& model, const std::vector<PatternSource>& sources,
                                                  const std::string& name) {
  const int p = model.Patterns.Current;
  const auto refuse = [](const std::string& text) {
    return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, "荷重パターンコピー・合成", text);
  };
  if (!IsPattern(p)) return refuse("荷重パターンが選択されていません.");
  if (sources.empty()) return refuse("コピー元荷重パターンが未選択です．");
  int traps = 0;
  for (const PatternSource& s : sources) {
    if (!IsPattern(s.Pattern) || s.Pattern == p || (s.Sign != 1 && s.Sign != -1)) {
      return refuse("コピー元荷重パターンの指定に誤りがあります.");
    }
    // The stored records can be counted before the working copy is written back, because the
    // current pattern, the one the working copy belongs to, is refused as a source.
    traps += model.Patterns.Rec[s.Pattern].Loads.TrapCount;
  }
  // Checked ahead of the merge, which appends to the trapezoid table without testing its size
  // again.
  if (traps > kMaxTrapezoids) {
    return refuse("合成すると分布荷重数が" + std::to_string(traps) + "となり上限の" + std::to_string(kMaxTrapezoids) +
                  "を超えるため合成できません.");
  }
  StoreLoadWork(model);
  BeamLoadSet combined;
  const BeamNodeTable& nodes = model.Nodes;
  for (const PatternSource& s : sources) {
    const BeamLoadSet& from = model.Patterns.Rec[s.Pattern].Loads;
    for (int i = 1; i <= nodes.Count; ++i) {
      // Point loads of 10 with sign 1 and 4 with sign -1 leave 6 at the node.
      combined.P[i] += s.Sign * from.P[i];
      combined.M[i] += s.Sign * from.M[i];
    }
    for (int k = 1; k <= from.TrapCount; ++k) {
      BeamTrapLoad t = from.Trap[k];
      t.StartValue *= s.Sign;
      t.EndValue *= s.Sign;
      // The ends follow the present node positions rather than the X stored with the load; a node
      // number outside 0 to Count keeps its stored X.
      if (t.StartNode >= 0 && t.StartNode <= nodes.Count) t.StartX = nodes.Rec[t.StartNode].X;
      if (t.EndNode >= 0 && t.EndNode <= nodes.Count) t.EndX = nodes.Rec[t.EndNode].X;
      combined.Trap[++combined.TrapCount] = t;
    }
  }
  BeamLoadPattern& target = model.Patterns.Rec[p];
  double gv = model.Patterns.Rec[sources.front().Pattern].GV;
  for (const PatternSource& s : sources) {
    const double other = model.Patterns.Rec[s.Pattern].GV;
    // Compares magnitudes but keeps the factor's own sign, and the source's Sign plays no part:
    // 0.5 and -1 give -1. The strict comparison lets the first source win a tie.
    if (std::abs(other) > std::abs(gv)) gv = other;
  }
  target.Loads = combined;
  target.GV = gv;
  target.Name = name;
  // Refreshes the working copy from the combined loads; otherwise the next StoreLoadWork would
  // write the old loads over them.
  LoadLoadWork(model);
  ClearClcFlag(model, p);
  return std::nullopt;
}

int SerialCopyPatterns(BeamModel& model, const SerialCopyChoice& c) {
  if (!IsPattern(c.First) || !IsPattern(c.Last) || c.Last < c.First || !IsPattern(c.Destination)) return 0;
  // The current pattern may be among the sources, so its edits have to reach its record before the
  // copying reads it.
  StoreLoadWork(model);
  int copied = 0;
  // Runs upward and reads each source at its turn, so where the ranges overlap a later step takes
  // what an earlier one wrote.
  for (int s = c.First; s <= c.Last; ++s) {
    const int d = c.Destination + (s - c.First);
    // Copying 1 to 10 onto 45 fills 45 to 50 and returns 6.
    if (d > kMaxLoadPatterns) break;
    // Held by value, because source and destination are the same record when First equals
    // Destination.
    const BeamLoadPattern source = model.Patterns.Rec[s];
    BeamLoadPattern& dest = model.Patterns.Rec[d];
    BeamLoadSet loads = source.Loads;
    // Scales the whole node table rather than the nodes in use, so no entry is left at the
    // unscaled value.
    for (int i = 1; i <= kMaxNodes; ++i) {
      loads.P[i] *= c.Factor;
      loads.M[i] *= c.Factor;
    }
    for (int k = 1; k <= loads.TrapCount; ++k) {
      loads.Trap[k].StartValue *= c.Factor;
      loads.Trap[k].EndValue *= c.Factor;
    }
    dest.Loads = loads;
    dest.GV = c.ScaleGV ? c.Factor * source.GV : source.GV;
    dest.Name = source.Name.empty() ? std::string() : source.Name + c.Suffix;
    dest.ClcFlag = 0;
    ++copied;
  }
  model.Patterns.Current = static_cast<std::int16_t>(c.Destination);
  // Current has just moved without a store, so the working copy must be reloaded to match the
  // first destination.
  LoadLoadWork(model);
  return copied;
}

namespace {

// Lines are consumed strictly in file order: title, headings, then one line per row. Field 1, the
// pattern number, is not read, so a row's position alone decides which pattern it belongs to.
BeamPatternTemplate ReadTemplateLines(textfile::LineSource& in) {
  const std::string kind = "荷重パターン名称テンプレート";
  BeamPatternTemplate tpl;
  tpl.Title = templates::ReadTemplateTitleLine(in, kind);
  templates::NextTemplateLine(in, kTemplateLines, kind);  // the headings
  for (BeamPatternTemplateRow& row : tpl.Rows) {
    const text::SplitFields f = text::SplitToArray(templates::NextTemplateLine(in, kTemplateLines, kind), ",");
    row.Name = f[2];
    row.Comments = {f[3], f[4], f[5]};
    row.GV = in.LeadingNumberOf(f[6], 6);
    // A field without "長期", an empty one included, means short term.
    row.SafetyClass = f[7].find("長期") != std::string::npos ? 0 : 1;
  }
  return tpl;
}

}  // namespace

// The template is returned by value once fully read, so an error partway hands the caller no
// half-filled one.
BeamPatternTemplate ReadBeamPatternTemplate(const std::string& path) {
  textfile::LineSource in = textfile::LineSource::Open(path);
  return ReadTemplateLines(in);
}

std::array<templates::TemplateSlot, templates::kTemplateSlots> ListBeamPatternTemplates(const std::string& folder) {
  return templates::ListTemplateSlots(folder, kBeamPatternTemplateStem);
}

void ApplyBeamPatternTemplate(BeamModel& model, const BeamPatternTemplate& tpl) {
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    const BeamPatternTemplateRow& row = tpl.Rows[static_cast<std::size_t>(p - 1)];
    BeamLoadPattern& pattern = model.Patterns.Rec[p];
    pattern.Name = row.Name;
    pattern.Comments = row.Comments;
    pattern.GV = row.GV;
    pattern.SafetyClass = row.SafetyClass;
  }
  // Pattern number 0 stands for all patterns here. The working copy needs no reload, as no loads
  // were touched.
  ClearClcFlag(model, 0);
}

}  // namespace beam
