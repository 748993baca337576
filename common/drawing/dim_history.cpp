#include "common/drawing/dim_history.h"

#include <algorithm>

namespace drawing {

namespace {

constexpr int kTopLevel = kDimHistoryLevels;  // 11: the current state and ten older ones

// Levels in use from level 1 on. A new model has written none; its base is
// the empty table, which level 1 then stands for.
int LevelsInUse(DimLineTable& dims) {
  if (dims.HistoryLevel < 1) {
    dims.History[1] = DimLineSet{};
    dims.HistoryLevel = 1;
  }
  return std::min<int>(dims.HistoryLevel, kTopLevel);
}

}  // namespace

void PushDimHistory(DimLineTable& dims) {
  const int used = LevelsInUse(dims);
  // The oldest level falls off once all eleven are in use; the base goes
  // with it, and the oldest state kept becomes the new base.
  const int keep = std::min(used, kTopLevel - 1);
  for (int i = keep; i >= 1; --i) dims.History[static_cast<std::size_t>(i + 1)] = dims.History[static_cast<std::size_t>(i)];
  dims.History[1] = dims.Lines;
  dims.HistoryLevel = static_cast<std::int16_t>(keep + 1);
  dims.RedoReady = false;
}

bool CanUndoDim(const DimLineTable& dims) { return dims.HistoryLevel > 1; }
bool CanRedoDim(const DimLineTable& dims) { return dims.RedoReady; }

bool UndoDim(DimLineTable& dims) {
  if (!CanUndoDim(dims)) return false;
  const int used = LevelsInUse(dims);
  dims.History[0] = dims.Lines;
  for (int i = 1; i < used; ++i) dims.History[static_cast<std::size_t>(i)] = dims.History[static_cast<std::size_t>(i + 1)];
  dims.History[static_cast<std::size_t>(used)] = DimLineSet{};
  dims.HistoryLevel = static_cast<std::int16_t>(used - 1);
  dims.Lines = dims.History[1];
  dims.RedoReady = true;
  return true;
}

bool RedoDim(DimLineTable& dims) {
  if (!dims.RedoReady) return false;
  dims.Lines = dims.History[0];
  PushDimHistory(dims);
  return true;
}

void DeleteAllDimLines(DimLineTable& dims) {
  for (int d = 1; d <= kMaxDimLines; ++d) {
    dims.Lines.Rec[d].Type = 0;
    dims.Lines.Rec[d].Val = 0;
  }
  dims.Lines.Count = 0;
  PushDimHistory(dims);
}

std::optional<int> DimPlacingMode(const DimLineTable& dims, double elevation, double azimuth, int index) {
  if (dims.Lines.Count > kMaxDimLines - 1) return std::nullopt;
  if (elevation == 0 || azimuth == 0) return 2;
  return index + 1;
}

}  // namespace drawing
