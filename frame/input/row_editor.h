#pragma once
// The in-cell row editor of the frame's input grids: the suite's editor
// (common/grid_edit/row_editor.h, which says what it stores, when, and what
// it marks) on the frame's document. A real change clears the solved flags
// of the patterns its grid touches, marks the data changed and takes the
// picture back to the model; its undo entries go into the frame's undo log.

#include <cstdint>
#include <string>

#include "common/format/number_format.h"
#include "common/grid_edit/row_editor.h"
#include "platform/core/flex_grid_model.h"

namespace frame {

struct FrameModel;
struct FrameSession;

using grid_edit::EditorField;
using grid_edit::GridRows;
using grid_edit::kNoKeyFilter;
using grid_edit::LastRowEnter;
using grid_edit::NumberReading;
using grid_edit::StaleScope;
using grid_edit::StoreNumber;

// The text the numeric key filter checks a typed key against.
using format::KeyFilterText;

// The frame's document as the row editors' target.
class FrameEditTarget : public grid_edit::EditTarget {
 public:
  FrameEditTarget(FrameModel& model, FrameSession& session) : model_(model), session_(session) {}
  void MarkChanged(StaleScope scope) override;
  void RecordUndo(std::int16_t kind, std::int16_t index, const std::string& oldText,
                  const std::string& newText) override;

 private:
  FrameModel& model_;
  FrameSession& session_;  // the change flags and undo
};

// The row editor of one grid of the frame.
class InCellEditor : private FrameEditTarget, public grid_edit::InCellEditor {
 public:
  InCellEditor(GridRows& rows, platform::FlexGridModel& grid, FrameModel& model, FrameSession& session)
      : FrameEditTarget(model, session), grid_edit::InCellEditor(rows, grid, static_cast<FrameEditTarget&>(*this)) {}
};

}  // namespace frame
