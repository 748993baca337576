#pragma once
// The dimension lines' own undo history, apart from the model's undo: ten
// undo steps and one redo step. Every change of the lines is followed by
// PushDimHistory. Undo never goes past the base level: the table as it was
// read from the file, or the empty table of a new model.

#include <optional>

#include "frame/document/model_tables.h"
#include "frame/document/frame_settings.h"

namespace frame {

inline constexpr int kDimUndoSteps = 10;

// Records the current lines as the newest level; ends any redo.
void PushDimHistory(DimLineTable& dims);
// One step back; false (and nothing changes) at the base level.
bool UndoDim(DimLineTable& dims);
// The state the last undo replaced, recorded again; false when no undo
// happened since the last change.
bool RedoDim(DimLineTable& dims);
bool CanUndoDim(const DimLineTable& dims);
bool CanRedoDim(const DimLineTable& dims);

// Removes every line and records the change.
void DeleteAllDimLines(DimLineTable& dims);

// The dimension mode that the placing items of the dimension menu start
// (index 0 length, 1 parallel): 1 or 2; a view with elevation or azimuth
// exactly 0 always places parallel dimensions. Nothing (the limit message
// is due) when the table is full.
std::optional<int> DimPlacingMode(const DimLineTable& dims, const ViewState& view, int index);
inline constexpr const char* kDimLimitMessage = "３０か所を越える寸法線は記入できません。";
inline constexpr const char* kDimLimitTitle = "簡易寸法線記入";

}  // namespace frame
