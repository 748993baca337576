/*
 * Carries out the commands that rewrite whole load patterns. The current pattern's loads exist
 * twice, in the working copy PLoadWork and in its record in Patterns, and the commands have to
 * keep the two in step, partly through SwitchLoadPattern. Arguments are checked first, then the
 * undo state is saved, then data is written and results are marked stale. Bulk commands rely on
 * one snapshot and mute the recording of the calls they make, while the safety class and mass unit
 * commands log a single entry.
 */
#include "frame/input/pattern_commands.h"

#include <cmath>
#include <cstdlib>

#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/files/model_files.h"
#include "frame/files/undo_files.h"
#include "frame/files/undo_kinds.h"
#include "frame/input/load_rows.h"
#include "frame/input/pattern_fields.h"

namespace frame {
namespace {

constexpr double kGravity = 9.80665;
constexpr std::string_view kShortTermMark = "(短期)";


// Node and member tables are emptied up to the table bound, not just the used count, so a node or
// member added later finds no old loads in its slot.
void ClearTable(PatternLoads& loads, LoadTable table) {
  switch (table) {
    case LoadTable::PointLoads:
      for (int n = 1; n <= kMaxNodes; ++n) loads.PointLoad[n] = {};
      break;
    case LoadTable::DistLoads:
      for (int e = 1; e <= kMaxElems; ++e) loads.DistLoad[e] = {};
      break;
    case LoadTable::Moments:
      for (int n = 1; n <= kMaxNodes; ++n) loads.MomentLoad[n] = {};
      break;
    case LoadTable::Trapezoids:
      // The slots are wiped before TrapCount is reset, because the count limits the loop.
      for (int t = 1; t <= loads.TrapCount; ++t) {
        loads.TrapNodes[t] = {};
        loads.TrapValues[t] = {};
      }
      loads.TrapCount = 0;
      break;
    // Masses and flags live in the node records, not in a pattern, so ClearLoadTable handles them
    // itself.
    case LoadTable::MassFlags: break;
  }
}

// Works on a copy, so the source pattern keeps its values.
template <class Array>
Array Scaled(const Array& values, double factor) {
  Array out = values;
  for (auto& v : out) v *= factor;
  return out;
}

bool EndsWith(const std::string& text, std::string_view tail) {
  // The length test comes first because the unsigned subtraction would wrap for a text shorter
  // than the tail.
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

ClearQuestion LoadClearQuestion(LoadTable table) {
  switch (table) {
    case LoadTable::PointLoads: return {"集中荷重データ全消去", "集中荷重データを全て消去してもよろしいですか？"};
    case LoadTable::DistLoads: return {"分布荷重データ全消去", "分布荷重データを全て消去してもよろしいですか？"};
    case LoadTable::Moments:
      return {"モーメント荷重データ全消去", "モーメント荷重データを全て消去してもよろしいですか？"};
    case LoadTable::Trapezoids:
      return {"台形分布荷重データ全消去", "台形分布荷重データを全て消去してもよろしいですか？"};
    case LoadTable::MassFlags:
      return {"質量・注目フラグデータ全消去", "質量・注目フラグデータを全て消去してもよろしいですか？"};
  }
  // Reached only for a value outside the enumerators.
  return {"", ""};
}

void ClearLoadTable(FrameModel& model, FrameSession& session, LoadTable table) {
  AddUndoSnapshot(model, session);
  ModelTables& m = model.Model;
  if (table == LoadTable::MassFlags) {
    for (int n = 1; n <= kMaxNodes; ++n) {
      m.Nodes.Rec[n].Mass = 0;
      m.Nodes.Rec[n].Flag.clear();
    }
    // The masses weigh in every pattern through its accelerations.
    ClrCalcFlag(model, 0);
  } else {
    // The working copy is cleared along with the record; otherwise the next SwitchLoadPattern
    // would store the old loads back. With no current pattern only the working copy is emptied.
    ClearTable(m.PLoadWork.Loads, table);
    if (PatternLoads* current = CurrentPatternLoads(m)) {
      ClearTable(*current, table);
      ClrCalcFlag(model, m.Patterns.Current);
    }
  }
  session.ResultShown = false;
  session.DataChanged = true;
}

// "地震" becomes "地震(短期)" for short term and "地震" again for long term. "短期地震" stays the same both
// ways, since only a mark at the very end is removed.
std::string NameForSafetyClass(const std::string& name, bool shortTerm) {
  if (shortTerm) {
    if (EndsWith(name, kShortTermMark) || name.find("短期") != std::string::npos) return name;
    return name + std::string(kShortTermMark);
  }
  if (EndsWith(name, kShortTermMark)) return name.substr(0, name.size() - kShortTermMark.size());
  return name;
}

bool SetSafetyClass(FrameModel& model, FrameSession& session, bool shortTerm) {
  ModelTables& m = model.Model;
  const int p = m.Patterns.Current;
  if (p < 1 || p > kMaxLoadPatterns) return false;
  LoadPatternRecord& pattern = m.Patterns.Rec[p];
  const std::int16_t value = shortTerm ? 1 : 0;
  {
    // The pause in recording lasts for this block only, so the rename goes unlogged while the
    // class entry after it is still recorded.
    const undo::CommandRecordingOff quiet(session.Undo);
    // The allowable strengths of the safety factors change with the class.
    if (pattern.SafetyClass != value) ClrCalcFlag(model, static_cast<std::int16_t>(p));
    const std::string name = NameForSafetyClass(pattern.Name, shortTerm);
    if (name != pattern.Name) StorePatternName(model, session, name);
  }
  // Assigned only after the comparison above, which needs the old class to tell whether the
  // results become stale.
  pattern.SafetyClass = value;
  session.ResultShown = false;
  session.DataChanged = true;
  AddUndoLog(model, session, UndoKind::SafetyClass, static_cast<std::int16_t>(p), shortTerm ? "0" : "1",
             shortTerm ? "1" : "0");
  return true;
}

void ToggleMassUnit(FrameModel& model, FrameSession& session) {
  ModelTables& m = model.Model;
  // The direction is fixed before the loop and the unit flag is switched after it, so values and
  // flag change together. A mass of 10 kg becomes 98.0665 N, and the next call divides it back.
  const bool toNewton = m.MassInNewton == 0;
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    double& mass = m.Nodes.Rec[n].Mass;
    mass = toNewton ? mass * kGravity : mass / kGravity;
  }
  m.MassInNewton = toNewton ? 1 : 0;
  session.DataChanged = true;
  AddUndoLog(model, session, UndoKind::MassUnit, 0, toNewton ? "(kg)" : "(N)", toNewton ? "(N)" : "(kg)");
}

int PatternNavigationTarget(const LoadPatternTable& patterns, int index) {
  return PatternNavigationTarget(patterns, patterns.Current, index);
}

int PatternNavigationTarget(const LoadPatternTable& patterns, int current, int index) {
  const int c = current;
  // The search starts beside the current pattern, so it never returns the current one. With
  // pattern 4 current and 2 and 7 named, index 1 gives 2 and index 4 gives 7.
  const auto search = [&](int step, auto wanted) {
    for (int p = c + step; p >= 1 && p <= kMaxLoadPatterns; p += step) {
      if (wanted(patterns.Rec[p])) return p;
    }
    return 0;
  };
  const auto named = [](const LoadPatternRecord& r) { return !r.Name.empty(); };
  const auto solved = [](const LoadPatternRecord& r) { return r.Solved > 0; };
  switch (index) {
    case 0: return 1;
    case 1: return search(-1, named);
    // Plain steps stop at the ends instead of giving 0: previous from pattern 1 stays at 1.
    case 2: return c <= 1 ? 1 : c - 1;
    case 3: return c >= kMaxLoadPatterns ? kMaxLoadPatterns : c + 1;
    case 4: return search(1, named);
    case 5: return kMaxLoadPatterns;
    case 6: return search(-1, solved);
    case 7: return search(1, solved);
    default: return 0;
  }
}

CombineOutcome CombinePatterns(FrameModel& model, FrameSession& session, const std::vector<PatternSource>& sources,
                               const std::string& name) {
  ModelTables& m = model.Model;
  const int c = m.Patterns.Current;
  if (c < 1 || c > kMaxLoadPatterns) return CombineOutcome::NoPattern;
  if (sources.empty() || sources.size() > 5) return CombineOutcome::BadSources;
  int trapezoids = 0;
  for (const PatternSource& s : sources) {
    if (s.Pattern < 1 || s.Pattern > kMaxLoadPatterns || s.Pattern == c || (s.Sign != 1 && s.Sign != -1)) {
      return CombineOutcome::BadSources;
    }
    // A pattern listed twice as a source counts its trapezoidal loads twice, as the copying below
    // does.
    trapezoids += m.Patterns.Rec[s.Pattern].Loads.TrapCount;
  }
  if (trapezoids > kMaxTrapezoids) return CombineOutcome::TooManyTrapezoids;

  // Every refusal lies above this line, so a refused combination leaves no snapshot behind.
  AddUndoSnapshot(model, session);
  const undo::CommandRecordingOff quiet(session.Undo);
  PatternLoads& work = m.PLoadWork.Loads;
  for (std::size_t k = 0; k < sources.size(); ++k) {
    const PatternLoads& from = m.Patterns.Rec[sources[k].Pattern].Loads;
    const double sign = sources[k].Sign;
    const auto combine = [&](auto& to, const auto& value) {
      // The first source overwrites the working copy's old loads and later ones add to it: 10 with
      // sign +1, then 4 with sign -1, gives 10 and then 6.
      for (std::size_t i = 0; i < to.size(); ++i) to[i] = k == 0 ? sign * value[i] : to[i] + sign * value[i];
    };
    for (int n = 1; n <= m.Nodes.Count; ++n) {
      combine(work.PointLoad[n], from.PointLoad[n]);
      combine(work.MomentLoad[n], from.MomentLoad[n]);
    }
    for (int e = 1; e <= m.Elems.Count; ++e) combine(work.DistLoad[e], from.DistLoad[e]);
  }
  // A 16-bit counter is enough because the total was checked against kMaxTrapezoids above.
  std::int16_t count = 0;
  for (const PatternSource& s : sources) {
    const PatternLoads& from = m.Patterns.Rec[s.Pattern].Loads;
    for (int j = 1; j <= from.TrapCount; ++j) {
      ++count;
      work.TrapNodes[count] = from.TrapNodes[j];
      work.TrapValues[count] = Scaled(from.TrapValues[j], s.Sign);
    }
  }
  work.TrapCount = count;

  LoadPatternRecord& target = m.Patterns.Rec[c];
  std::array<double, 3> g{};
  for (std::size_t k = 0; k < sources.size(); ++k) {
    const LoadPatternRecord& from = m.Patterns.Rec[sources[k].Pattern];
    const std::array<double, 3> a = {from.GX, from.GY, from.GZ};
    for (std::size_t i = 0; i < 3; ++i) {
      // GX values of 0.2 and -0.3 give -0.3, whatever the signs of the sources; the strict
      // comparison keeps the earlier of equal magnitudes.
      if (k == 0 || std::abs(a[i]) > std::abs(g[i])) g[i] = a[i];
    }
  }
  target.GX = g[0];
  target.GY = g[1];
  target.GZ = g[2];
  target.InclinedBasis = m.Patterns.Rec[sources.front().Pattern].InclinedBasis;
  // Set in both places so that record and working copy agree before the switch below.
  m.PLoadWork.InclinedBasis = target.InclinedBasis;
  // The working copy goes into the pattern the way the pattern switch
  // stores it: the slots of every node and member, the counted loads.
  SwitchLoadPattern(m, c);
  StorePatternName(model, session, name);
  ClrCalcFlag(model, static_cast<std::int16_t>(c));
  session.ResultShown = false;
  session.DataChanged = true;
  return CombineOutcome::Done;
}

bool SerialCopyPatterns(FrameModel& model, FrameSession& session, const SerialCopy& copy) {
  ModelTables& m = model.Model;
  const int s = copy.First, e = copy.Last, d0 = copy.Destination;
  // A destination beyond Last means no source is overwritten before it is read. Writing the factor
  // test as a negation also refuses NaN.
  if (s < 1 || e < s || e > kMaxLoadPatterns || d0 <= e || d0 > kMaxLoadPatterns || !(copy.Factor > 0)) return false;
  AddUndoSnapshot(model, session);
  const undo::CommandRecordingOff quiet(session.Undo);
  // The working copy goes back into the current pattern before any pattern is read.
  if (m.Patterns.Current >= 1) SwitchLoadPattern(m, m.Patterns.Current);
  const double f = copy.Factor;
  for (int t = s; t <= e; ++t) {
    const int d = d0 + (t - s);
    // Copying 1..5 onto 48 fills 48, 49 and 50, then stops; sources 4 and 5 are left out.
    if (d > kMaxLoadPatterns) break;
    const LoadPatternRecord& from = m.Patterns.Rec[t];
    LoadPatternRecord& to = m.Patterns.Rec[d];
    for (int n = 1; n <= m.Nodes.Count; ++n) {
      to.Loads.PointLoad[n] = Scaled(from.Loads.PointLoad[n], f);
      to.Loads.MomentLoad[n] = Scaled(from.Loads.MomentLoad[n], f);
    }
    for (int el = 1; el <= m.Elems.Count; ++el) to.Loads.DistLoad[el] = Scaled(from.Loads.DistLoad[el], f);
    to.Loads.TrapCount = from.Loads.TrapCount;
    // Only the counted loads are copied; slots above the new TrapCount keep old values that no
    // longer count.
    for (int j = 1; j <= from.Loads.TrapCount; ++j) {
      to.Loads.TrapNodes[j] = from.Loads.TrapNodes[j];
      to.Loads.TrapValues[j] = Scaled(from.Loads.TrapValues[j], f);
    }
    const double g = copy.ScaleAccelerations ? f : 1.0;
    to.GX = g * from.GX;
    to.GY = g * from.GY;
    to.GZ = g * from.GZ;
    // Written directly, since StorePatternName reaches only the current pattern.
    to.Name = from.Name.empty() ? std::string() : from.Name + copy.Suffix;
    // Compares with the destination's old class, so it has to run before the next line replaces
    // it. A short-term source "地震" with suffix "-2" gives "地震-2(短期)" on a long-term destination.
    if (to.SafetyClass != from.SafetyClass) to.Name = NameForSafetyClass(to.Name, from.SafetyClass == 1);
    to.SafetyClass = from.SafetyClass;
    ClrCalcFlag(model, static_cast<std::int16_t>(d));
  }
  // The working copy was handed back above; it takes the first destination
  // without being stored again over what was just written there.
  m.Patterns.Current = 0;
  SwitchLoadPattern(m, d0);
  session.ResultShown = false;
  session.DataChanged = true;
  return true;
}

}  // namespace frame
