/*
 * Reads and writes the name, comments and accelerations of the current pattern. Each call looks
 * the pattern up again by its number, so no pointer to a record outlives a pattern switch. A store
 * checks the text, compares it with what is held, and only on a real change marks the model; names
 * and accelerations also log an undo entry.
 */
#include "frame/input/pattern_fields.h"

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/textfile/text_file.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/files/model_files.h"
#include "frame/files/undo_kinds.h"
#include "frame/input/field_text.h"
#include "frame/input/row_editor.h"

namespace frame {
namespace {


// The pattern the model holds as current; none while no pattern is.
template <class Model>
auto* CurrentPattern(Model& model) {
  const int p = model.Model.Patterns.Current;
  return p < 1 || p > kMaxLoadPatterns ? nullptr : &model.Model.Patterns.Rec[p];
}

// Returns a reference so that the new number can be written in place. Any axis other than 0 or 1
// means GZ, so the caller checks the range.
double& Acceleration(LoadPatternRecord& r, int axis) { return axis == 0 ? r.GX : axis == 1 ? r.GY : r.GZ; }

PatternTextOutcome StoreText(std::string& stored, const std::string& text, FrameSession& session) {
  // A box that reports the text already stored leaves DataChanged alone.
  if (stored == text) return PatternTextOutcome::Unchanged;
  stored = text;
  session.DataChanged = true;
  return PatternTextOutcome::Stored;
}

}  // namespace

PatternTextOutcome StorePatternName(FrameModel& model, FrameSession& session, const std::string& text) {
  LoadPatternRecord* pattern = CurrentPattern(model);
  if (pattern == nullptr) return PatternTextOutcome::NoPattern;
  // A name is one field of the comma-separated data files and of the
  // pattern list's lines.
  if (HasFieldSeparator(text) || !DataFilesKeepText(text)) {
    return PatternTextOutcome::Refused;
  }
  // Copied before StoreText overwrites the name, as the undo entry needs both texts.
  const std::string old = pattern->Name;
  const PatternTextOutcome outcome = StoreText(pattern->Name, text, session);
  if (outcome == PatternTextOutcome::Stored) {
    AddUndoLog(model, session, UndoKind::PatternName, model.Model.Patterns.Current, old, text);
  }
  return outcome;
}

// Unlike a name, a comment may hold commas and gets no undo entry here. A line outside 0..2 is
// also answered with NoPattern.
PatternTextOutcome StorePatternComment(FrameModel& model, FrameSession& session, int line, const std::string& text) {
  LoadPatternRecord* pattern = CurrentPattern(model);
  if (pattern == nullptr || line < 0 || line > 2) return PatternTextOutcome::NoPattern;
  if (!DataFilesKeepText(text)) return PatternTextOutcome::Refused;
  return StoreText(pattern->Comments[static_cast<std::size_t>(line)], text, session);
}

bool StoreAcceleration(FrameModel& model, FrameSession& session, int axis, const std::string& text) {
  if (axis < 0 || axis > 2) return false;
  // The settings keep the text as typed even when no pattern is current or the number turns out
  // the same, so a false result does not mean that nothing was stored.
  model.ClcSet.SelfWeightFactors[static_cast<std::size_t>(axis)] = text;
  LoadPatternRecord* pattern = CurrentPattern(model);
  if (pattern == nullptr) return false;
  double& stored = Acceleration(*pattern, axis);
  // Taken before StoreNumber, which writes through the reference and would lose the old value.
  const std::string old = basic::Trim(basic::PlainNumberText(stored));
  if (!StoreNumber(stored, text)) return false;
  ClrCalcFlag(model, model.Model.Patterns.Current);
  session.DataChanged = true;
  session.ResultShown = false;
  // The axis picks the undo kind counted from AccelerationX: axis 2 gives kind 28.
  AddUndoLog(model, session, NthKind(UndoKind::AccelerationX, axis), model.Model.Patterns.Current, old,
             basic::Trim(basic::PlainNumberText(stored)));
  return true;
}

std::string CurrentPatternName(const FrameModel& model) {
  const LoadPatternRecord* pattern = CurrentPattern(model);
  return pattern != nullptr ? pattern->Name : std::string();
}

std::string CurrentPatternComment(const FrameModel& model, int line) {
  const LoadPatternRecord* pattern = CurrentPattern(model);
  if (pattern == nullptr || line < 0 || line > 2) return {};
  return pattern->Comments[static_cast<std::size_t>(line)];
}

}  // namespace frame
