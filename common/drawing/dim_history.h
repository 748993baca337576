#pragma once
// The picture's dimension lines and their own undo history, apart from the
// model's undo: ten undo steps and one redo step. Every change of the lines
// is followed by PushDimHistory. Undo never goes past the base level: the
// table as it was read from the file, or the empty table of a new model.

#include <array>
#include <cstdint>
#include <optional>

#include "common/basic/bounded_table.h"

namespace drawing {

constexpr int kMaxDimLines = 30;
constexpr int kDimHistoryLevels = 11;

struct DimLineRecord {
  std::array<double, 12> P{};  // PX1, PY1, PZ1 ... PX4, PY4, PZ4
  double Len = 0;
  std::int16_t Type = 0;
  double Val = 0;
  bool operator==(const DimLineRecord&) const = default;
};

struct DimLineSet {
  std::int16_t Count = 0;
  basic::BoundedTable<DimLineRecord, kMaxDimLines> Rec;
  bool operator==(const DimLineSet&) const = default;
};

// Dimension lines of the picture with the history of earlier states that
// the dimension commands step through.
struct DimLineTable {
  DimLineSet Lines;
  // Level 1 holds the current lines, levels 2..HistoryLevel the older
  // states, newest first; level 0 the state the last undo replaced.
  std::array<DimLineSet, kDimHistoryLevels + 1> History;  // levels 0..11
  // Number of levels in use from level 1 on; 0 only on a new model, whose
  // base is the empty table. Level HistoryLevel is the base: undo stops there.
  std::int16_t HistoryLevel = 0;
  // An undo happened and no change since: level 0 can be redone.
  bool RedoReady = false;
  bool operator==(const DimLineTable&) const = default;
};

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
// (degrees) exactly 0 always places parallel dimensions. Nothing (the limit
// message is due) when the table is full.
std::optional<int> DimPlacingMode(const DimLineTable& dims, double elevation, double azimuth, int index);
inline constexpr const char* kDimLimitMessage = "３０か所を越える寸法線は記入できません。";
inline constexpr const char* kDimLimitTitle = "簡易寸法線記入";

}  // namespace drawing
