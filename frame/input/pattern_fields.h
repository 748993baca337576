#pragma once
// The descriptive fields of the current load pattern above the load grids:
// its name (TxtPLoadName), three comment lines (TxtPloadComment(0..2)) and
// the accelerations GX, GY, GZ in G (TxtGX, TxtGY, TxtGZ) by which the
// calculation multiplies the node masses. Each box writes straight into
// the pattern the model holds as current, addressed by its number.
//
// A name or comment that changes marks the model as changed (so that
// closing asks to save it) and leaves the results alone; only a changed
// acceleration makes the pattern's results stale. Texts that the data files
// could not give back (a line break, a character code page 932 cannot
// hold) are refused as a whole, and so are names with a comma, a
// full-width comma or a tab.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/load_patterns/pattern_combine_choice.h"

namespace frame {

struct FrameModel;
struct FrameSession;

// What a box's text did to the pattern.
enum class PatternTextOutcome {
  Stored,     // the field took the text (and the model changed)
  Unchanged,  // the field already held it
  Refused,    // the text cannot be a name or comment: the box shows the stored text again
  NoPattern,  // no pattern is current; nothing is stored
};

// A key the name box refuses with a beep (the suite's rule of a pattern
// name box).
using load_patterns::PatternNameKeyRefused;

// TxtPLoadName_Change: the current pattern's name becomes the text; a
// change is recorded for undo (kind 25, the pattern's number) from the
// stored name. The pattern list's item of the pattern (its number, right
// aligned in three characters, a blank, the name) is the caller's to show.
PatternTextOutcome StorePatternName(FrameModel& model, FrameSession& session, const std::string& text);

// TxtPloadComment_Change: comment line 0..2 of the current pattern.
PatternTextOutcome StorePatternComment(FrameModel& model, FrameSession& session, int line, const std::string& text);

// TxtGX/GY/GZ_Change (axis 0..2): the box text becomes the text the
// calculation settings keep, and its number the current pattern's
// acceleration. A changed value makes the pattern's results stale, marks
// the model as changed and takes the picture back to the model; the undo
// entry (kinds 26 to 28, the pattern's number) goes from the stored value's
// text to the new value's. True when the value changed.
bool StoreAcceleration(FrameModel& model, FrameSession& session, int axis, const std::string& text);

// The stored text of the current pattern's name, or of comment line 0..2;
// empty while no pattern is current.
std::string CurrentPatternName(const FrameModel& model);
std::string CurrentPatternComment(const FrameModel& model, int line);

}  // namespace frame
