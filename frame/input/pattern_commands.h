#pragma once
// The commands of the load page that act on the current load pattern as a
// whole, or on several patterns: clearing one load table, the safety class
// and its "(短期)" name mark, the kg/N unit of the node masses, the
// navigation targets of the pattern buttons, the combination of patterns
// into the current one and the serial copy of a range of patterns.
//
// Each command that changes many records takes one undo snapshot (kind 90)
// first, so one undo step restores the model as it was, and makes stale the
// results of every pattern whose loads it changes: a pattern never shows
// results that were computed for other loads.

#include <cstdint>
#include <string>
#include <vector>

#include "common/load_patterns/pattern_combine_choice.h"

namespace frame {

struct FrameModel;
struct FrameSession;
struct LoadPatternTable;

// The tables the clear buttons BtnLoadClr(0..4) empty.
enum class LoadTable { PointLoads = 0, DistLoads = 1, Moments = 2, Trapezoids = 3, MassFlags = 4 };

// The title and question of the confirmation a clear asks.
struct ClearQuestion {
  const char* Title;
  const char* Question;
};
ClearQuestion LoadClearQuestion(LoadTable table);

// Empties one table after an undo snapshot: the loads of the current
// pattern (working copy and pattern alike; other patterns keep theirs), or
// the masses and attention flags of every node. The current pattern's
// results, or for the masses the results of every pattern, become stale.
// Throws, before anything changes, when the snapshot cannot be written.
void ClearLoadTable(FrameModel& model, FrameSession& session, LoadTable table);

// The name a pattern of the safety class gets: a short-term pattern's name
// ends in "(短期)" unless it already names the class ("短期" anywhere);
// a long-term pattern loses a trailing "(短期)".
std::string NameForSafetyClass(const std::string& name, bool shortTerm);

// ChkPloadSafeRateID_Click: the current pattern takes the class; a changed
// class makes its results stale. The name is brought in step with the class
// (without an undo entry of its own) and the class change recorded (kind
// 56). Returns false, changing nothing, when no pattern is current.
bool SetSafetyClass(FrameModel& model, FrameSession& session, bool shortTerm);

// BtnLoadMassEtc(1): the node masses switch between kg and weights in N
// (g = 9.80665). The values keep full precision, so switching back gives
// the masses that were typed; the calculation reads either unit as the same
// mass, so no result becomes stale. Records undo kind 57 and marks the
// model as changed.
void ToggleMassUnit(FrameModel& model, FrameSession& session);

// The pattern BtnScrollPLoad(index) goes to from the current one: 0 first,
// 1 previous named, 2 previous, 3 next, 4 next named, 5 last, 6 previous
// solved, 7 next solved; 0 when there is none to go to.
int PatternNavigationTarget(const LoadPatternTable& patterns, int index);
// The same from pattern `current` of a table other than the model's.
int PatternNavigationTarget(const LoadPatternTable& patterns, int current, int index);

// One source of a combination: a pattern other than the current one and
// its sign (+1 or -1), as the suite's combination dialog hands it back.
using load_patterns::PatternSource;

enum class CombineOutcome {
  Done,
  NoPattern,          // no pattern is current
  BadSources,         // none or more than five sources, the current pattern or a number out of range
  TooManyTrapezoids,  // the sources hold more than the table's 999 trapezoidal loads together
};

// BtnPLoadCopy(0) after its dialog: the current pattern's loads become the
// signed sum of the sources' loads, its trapezoidal loads those of all
// sources side by side (values signed), each acceleration that of the
// source with the largest magnitude (the first of equals; signs do not
// apply), its length basis that of the first source and its name the name
// given. Safety class and comments stay. Refusals change nothing and record
// nothing. The pattern's results become stale.
CombineOutcome CombinePatterns(FrameModel& model, FrameSession& session, const std::vector<PatternSource>& sources,
                               const std::string& name);

// BtnPLoadCopy(1) after its dialog: patterns First..Last are copied onto
// Destination, Destination + 1, ... (up to pattern 50) with every load and
// trapezoidal value multiplied by Factor, the accelerations too when
// ScaleAccelerations; a destination takes its source's safety class (its
// name brought in step with it) and the source's name followed by Suffix
// (an unnamed source gives an unnamed destination); comments and length
// basis stay. Destination becomes the current pattern. The destinations'
// results become stale.
struct SerialCopy {
  int First = 0, Last = 0, Destination = 0;
  double Factor = 1;
  bool ScaleAccelerations = false;
  std::string Suffix;
};
// False, changing nothing, for a range that is empty, out of 1..50 or not
// wholly before its destination, or a factor not above 0.
bool SerialCopyPatterns(FrameModel& model, FrameSession& session, const SerialCopy& copy);

}  // namespace frame
