/*
 * Connects the load grids to the model, where the loads being edited exist twice: in the working
 * copy and in the current pattern's record. Reads come from the working copy; stores and the
 * trapezoid commands go through helpers that apply the same change to both, or to the working copy
 * alone when no pattern is current. Trapezoidal loads form a counted list starting at 1, so
 * appending, inserting and deleting also move the count. SwitchLoadPattern saves the working copy
 * into the old pattern before it loads the new one.
 */
#include "frame/input/load_rows.h"

#include <algorithm>
#include <cmath>

#include "common/basic/number_text.h"
#include "frame/document/frame_model.h"
#include "frame/files/undo_kinds.h"
#include "frame/input/grid_layouts.h"
#include "frame/input/grid_refill.h"

namespace frame {
namespace {

// Undo kinds of the first box of each grid; the next boxes follow.

// Three signed-number boxes over three columns from firstColumn.
std::vector<EditorField> ThreeBoxes(int firstColumn, UndoKind firstKind) {
  std::vector<EditorField> fields;
  // The three undo kinds must follow one another in the enumeration, because box i takes the kind
  // i places after the first.
  for (int i = 0; i < 3; ++i) fields.push_back({firstColumn + i, KindNumber(NthKind(firstKind, i)), 3, "0"});
  return fields;
}

// Stores a number read from a text into one value of the working copy and
// the same value of the current pattern's loads; true when either changed.
template <class Slot>
bool StoreLoad(ModelTables& model, std::string_view text, Slot slot) {
  // A text without a numeric reading leaves both sets as they are, so a bad entry never turns into
  // 0.
  const std::optional<double> v = NumberReading(text);
  if (!v) return false;
  bool changed = false;
  // Each set is compared on its own, so a pattern value that differs from the working copy is
  // brought into line even when the working copy already holds the number.
  const auto put = [&](PatternLoads& loads) {
    double& stored = slot(loads);
    if (stored != *v) {
      stored = *v;
      changed = true;
    }
  };
  put(model.PLoadWork.Loads);
  if (PatternLoads* pattern = CurrentPatternLoads(model)) put(*pattern);
  return changed;
}

// The node a list text names: its numeric reading as a whole number, 0 for a
// text that names none.
std::int16_t NodeOfText(std::string_view text) {
  const std::optional<double> v = NumberReading(text);
  // The negated test also turns away a reading that is not a number, and it runs before the
  // rounding so that only values from 0 to kMaxNodes reach the narrowing cast. A reading of 2.6
  // gives node 3.
  if (!v || !(*v >= 0 && *v <= kMaxNodes)) return 0;
  return static_cast<std::int16_t>(std::lround(*v));
}

}  // namespace

// Points into the model's own pattern table, so writes through it change the pattern. Returns null
// when the current number lies outside 1 to kMaxLoadPatterns; callers must test for that.
PatternLoads* CurrentPatternLoads(ModelTables& model) {
  const int p = model.Patterns.Current;
  if (p < 1 || p > kMaxLoadPatterns) return nullptr;
  return &model.Patterns.Rec[p].Loads;
}

// ---- point loads and moments ---------------------------------------------------------

NodeLoadRows::NodeLoadRows(FrameModel& model, Kind kind)
    : model_(model),
      kind_(kind),
      table_(kind == Kind::PointLoads ? &PatternLoads::PointLoad : &PatternLoads::MomentLoad) {}

int NodeLoadRows::KeyColumn() const { return node_load_col::kKey; }

const std::vector<EditorField>& NodeLoadRows::Fields() const {
  // Both tables are static and shared by all instances, so each kind needs its own; kind_ only
  // picks which one is returned.
  static const std::vector<EditorField> pointLoads = ThreeBoxes(node_load_col::kFirstValue, UndoKind::PointLoadX);
  static const std::vector<EditorField> moments = ThreeBoxes(node_load_col::kFirstValue, UndoKind::MomentX);
  return kind_ == Kind::PointLoads ? pointLoads : moments;
}

int NodeLoadRows::RecordCount() const { return model_.Model.Nodes.Count; }

std::string NodeLoadRows::FieldText(int key, int field) const {
  return basic::PlainNumberText((model_.Model.PLoadWork.Loads.*table_)[key][static_cast<std::size_t>(field)]);
}

bool NodeLoadRows::Store(int key, int field, std::string_view text) {
  // The slot function is called once for each load set, which is why it takes the set as a
  // parameter. The member pointer table_ selects point loads or moments, so one class serves both
  // grids.
  return StoreLoad(model_.Model, text, [&](PatternLoads& loads) -> double& {
    return (loads.*table_)[key][static_cast<std::size_t>(field)];
  });
}

void NodeLoadRows::WriteRow(int key, platform::FlexGridModel& grid, int row) const {
  WriteNodeLoadRow(model_.Model.PLoadWork.Loads.*table_, key, grid, row);
}

// ---- distributed loads ----------------------------------------------------------------

DistLoadRows::DistLoadRows(FrameModel& model) : model_(model) {}

int DistLoadRows::KeyColumn() const { return dist_load_col::kKey; }

const std::vector<EditorField>& DistLoadRows::Fields() const {
  static const std::vector<EditorField> fields = ThreeBoxes(dist_load_col::kFirstValue, UndoKind::DistLoadX);
  return fields;
}

int DistLoadRows::RecordCount() const { return model_.Model.Elems.Count; }

std::string DistLoadRows::FieldText(int key, int field) const {
  return basic::PlainNumberText(model_.Model.PLoadWork.Loads.DistLoad[key][static_cast<std::size_t>(field)]);
}

bool DistLoadRows::Store(int key, int field, std::string_view text) {
  return StoreLoad(model_.Model, text, [&](PatternLoads& loads) -> double& {
    return loads.DistLoad[key][static_cast<std::size_t>(field)];
  });
}

void DistLoadRows::WriteRow(int key, platform::FlexGridModel& grid, int row) const {
  WriteDistLoadRow(model_.Model, key, ByMaterial, grid, row);
}

// ---- trapezoidal loads ------------------------------------------------------------------

TrapezoidRows::TrapezoidRows(FrameModel& model) : model_(model) {}

int TrapezoidRows::KeyColumn() const { return trap_col::kKey; }

const std::vector<EditorField>& TrapezoidRows::Fields() const {
  static const std::vector<EditorField> fields = [] {
    std::vector<EditorField> f = {{trap_col::kNode, KindNumber(UndoKind::TrapStartNode), kNoKeyFilter, nullptr},
                                  {trap_col::kNode, KindNumber(UndoKind::TrapEndNode), kNoKeyFilter, nullptr}};
    for (int i = 0; i < 6; ++i) {
      // The six values wrap over three columns: i = 0 to 2 are the start values and i = 3 to 5
      // return to the same columns for the end values. Their undo kinds run on without a break.
      f.push_back({trap_col::kFirstValue + i % 3, KindNumber(NthKind(UndoKind::TrapStartX, i)), 3, "0"});
    }
    return f;
  }();
  return fields;
}

int TrapezoidRows::RecordCount() const { return model_.Model.PLoadWork.Loads.TrapCount; }

std::string TrapezoidRows::FieldText(int key, int field) const {
  const PatternLoads& loads = model_.Model.PLoadWork.Loads;
  if (field < kFirstValueField) {
    const std::int16_t node = loads.TrapNodes[key][static_cast<std::size_t>(field)];
    return node == 0 ? std::string() : std::to_string(node);
  }
  // Value fields are numbered after the two node fields, so field 5 reads TrapValues index 3, the
  // end X value.
  return basic::PlainNumberText(loads.TrapValues[key][static_cast<std::size_t>(field - kFirstValueField)]);
}

bool TrapezoidRows::Store(int key, int field, std::string_view text) {
  ModelTables& model = model_.Model;
  if (field >= kFirstValueField) {
    return StoreLoad(model, text, [&](PatternLoads& loads) -> double& {
      return loads.TrapValues[key][static_cast<std::size_t>(field - kFirstValueField)];
    });
  }
  const std::int16_t node = NodeOfText(text);
  bool changed = false;
  const auto put = [&](PatternLoads& loads) {
    std::int16_t& stored = loads.TrapNodes[key][static_cast<std::size_t>(field)];
    if (stored != node) {
      stored = node;
      changed = true;
    }
  };
  put(model.PLoadWork.Loads);
  if (PatternLoads* pattern = CurrentPatternLoads(model)) put(*pattern);
  return changed;
}

void TrapezoidRows::WriteRow(int key, platform::FlexGridModel& grid, int row) const {
  // A load fills two lines, so nothing is written unless the line after row exists as well.
  if (row + 1 < grid.Rows()) WriteTrapezoidRows(model_.Model.PLoadWork.Loads, key, grid, row);
}

// Start lines have odd row numbers. Row 4 becomes 3, while row 3 stays 3.
int TrapezoidRows::EntryRow(const platform::FlexGridModel&, int row) const { return row - (row + 1) % 2; }

// With 3 loads the grid has 7 rows. Enter on load 2 (row 3) gives row 5, and on load 3 it wraps to
// row 1. With modified set, load 1 gives row 5, the last start line, and load 3 gives row 4, the
// end line of load 2, which EntryRow maps to row 3.
std::optional<int> TrapezoidRows::EnterRow(const platform::FlexGridModel& grid, int editRow, bool modified,
                                           bool) const {
  const int loads = (grid.Rows() - 1) / 2;
  const int k = (editRow + 1) / 2;
  if (modified) return k >= 2 ? 2 * k - 2 : grid.Rows() - 2;
  return k < loads ? 2 * (k + 1) - 1 : 1;
}

namespace {

// The working copy and the current pattern's loads, which the trapezoid
// commands change alike.
template <class F>
void ForWorkAndCurrent(ModelTables& model, F&& f) {
  f(model.PLoadWork.Loads);
  if (PatternLoads* pattern = CurrentPatternLoads(model)) f(*pattern);
}

}  // namespace

std::optional<int> AppendTrapezoid(ModelTables& model, const std::array<std::int16_t, 2>& nodes) {
  PatternLoads& work = model.PLoadWork.Loads;
  // Checked before anything is written, since entry is used as an index into both load sets.
  if (work.TrapCount < 0 || work.TrapCount >= kMaxTrapezoids) return std::nullopt;
  const int entry = work.TrapCount + 1;
  const auto add = [&](PatternLoads& loads) {
    loads.TrapCount = static_cast<std::int16_t>(entry);
    loads.TrapNodes[entry] = nodes;
    loads.TrapValues[entry] = {};
  };
  ForWorkAndCurrent(model, add);
  return entry;
}

bool InsertTrapezoid(ModelTables& model, int e) {
  // Read once from the working copy and used for both sets, so they shift by the same range and
  // end with the same count.
  const int count = model.PLoadWork.Loads.TrapCount;
  if (count >= kMaxTrapezoids || e < 1 || e > count) return false;
  ForWorkAndCurrent(model, [&](PatternLoads& loads) {
    // Runs from the top down so that no load is overwritten before it has moved. With 3 loads and
    // e = 2, load 3 goes to 4 and load 2 to 3; slot 2 keeps its old contents.
    for (int i = count; i >= e; --i) {
      loads.TrapNodes[i + 1] = loads.TrapNodes[i];
      loads.TrapValues[i + 1] = loads.TrapValues[i];
    }
    loads.TrapCount = static_cast<std::int16_t>(count + 1);
  });
  return true;
}

bool DeleteTrapezoid(ModelTables& model, int e) {
  const int count = model.PLoadWork.Loads.TrapCount;
  if (e < 1 || e > count) return false;
  ForWorkAndCurrent(model, [&](PatternLoads& loads) {
    // Runs upward, the reverse of inserting. With 4 loads and e = 2, load 3 goes to 2 and load 4
    // to 3, then slot 4 is cleared and the count becomes 3.
    for (int i = e; i < count; ++i) {
      loads.TrapNodes[i] = loads.TrapNodes[i + 1];
      loads.TrapValues[i] = loads.TrapValues[i + 1];
    }
    loads.TrapNodes[count] = {};
    loads.TrapValues[count] = {};
    loads.TrapCount = static_cast<std::int16_t>(count - 1);
  });
  return true;
}

// ---- the pattern switch -------------------------------------------------------------------

namespace {

// Copies the loads the model's counts reach from one set into another.
void CopyCountedLoads(const ModelTables& model, const PatternLoads& from, PatternLoads& to) {
  for (int n = 1; n <= model.Nodes.Count; ++n) {
    to.PointLoad[n] = from.PointLoad[n];
    to.MomentLoad[n] = from.MomentLoad[n];
  }
  for (int e = 1; e <= model.Elems.Count; ++e) to.DistLoad[e] = from.DistLoad[e];
  // The count is held between 0 and kMaxTrapezoids, so a bad count in the source neither runs past
  // the table nor is passed on.
  const int sets = std::min<int>(from.TrapCount, kMaxTrapezoids);
  for (int t = 1; t <= sets; ++t) {
    to.TrapNodes[t] = from.TrapNodes[t];
    to.TrapValues[t] = from.TrapValues[t];
  }
  to.TrapCount = static_cast<std::int16_t>(std::max(sets, 0));
}

}  // namespace

void SwitchLoadPattern(ModelTables& model, int next) {
  if (next < 1 || next > kMaxLoadPatterns) return;
  LoadWork& work = model.PLoadWork;
  // Must come before Current changes, because CurrentPatternLoads finds the old pattern through
  // it. Without a current pattern there is nothing to save to and the working copy is simply
  // replaced.
  if (PatternLoads* old = CurrentPatternLoads(model)) {
    CopyCountedLoads(model, work.Loads, *old);
    model.Patterns.Rec[model.Patterns.Current].InclinedBasis = work.InclinedBasis;
  }
  model.Patterns.Current = static_cast<std::int16_t>(next);
  LoadPatternRecord& now = model.Patterns.Rec[next];
  CopyCountedLoads(model, now.Loads, work.Loads);
  work.InclinedBasis = now.InclinedBasis;
}

}  // namespace frame
