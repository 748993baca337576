/*
 * These classes tie the input grids to the model: they give the fields of a row, read a field as
 * text, store edited text and rewrite the row. A Store parses the text into the model and returns
 * true only if something really changed; WriteRow then shows the record through the row writers of
 * input_grids. Loads are kept twice, in LoadWork and in the current pattern, and an edit has to
 * reach both. Records, nodes and patterns count from 1, grid rows from 0.
 */
#include "beam/input/grid_rows.h"

#include <algorithm>
#include <cmath>

#include "beam/document/beam_model_ops.h"
#include "beam/input/input_grids.h"
#include "beam/input/trap_loads.h"
#include "beam/input/undo_kinds.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/format/number_format.h"

namespace beam {

namespace {

using grid_edit::EditorField;
using grid_edit::kNoKeyFilter;
using grid_edit::StoreNumber;

// A row shows record row + 1 when there is such a record.
int PlainRowKey(int row, int count) { return row >= 0 && row < count ? row + 1 : 0; }

// The result tells whether the value changed. Equal text leaves the string alone and returns
// false, so that nothing is marked as edited for it.
bool StoreText(std::string& value, std::string_view text) {
  if (value == text) return false;
  value = std::string(text);
  return true;
}

// The bounds must fit 16 bits, as the result is narrowed on storing; the callers here pass 1 to 10
// and 1 to 200.
bool StoreWhole(std::int16_t& value, std::string_view text, int lo, int hi) {
  const int whole = format::WholeValue(text, lo, hi);
  if (value == whole) return false;
  value = static_cast<std::int16_t>(whole);
  return true;
}

// The boxes get the value's own text, not the one rounded to the significant digits that WriteRow
// puts into the grid.
std::string Number(double value) { return basic::CStr(value); }

// The clamp keeps a current number outside the table from indexing past it: 0 leads to pattern 1.
// The reference is to the pattern's own loads, not to LoadWork.
BeamLoadSet& CurrentStored(BeamModel& model) {
  return model.Patterns.Rec[std::clamp<int>(model.Patterns.Current, 1, kMaxLoadPatterns)].Loads;
}

// Both ends are included, and a range with to below from gives an empty list: a model with one
// node asks for 1 to 0 and gets no start nodes.
std::vector<std::string> NodeNumbers(int from, int to) {
  std::vector<std::string> items;
  for (int i = from; i <= to; ++i) items.push_back(std::to_string(i));
  return items;
}

}  // namespace

// The same constants are stored in the records and compared with kSupportSpring, so an item's text
// is itself the value kept in the model.
const std::vector<std::string>& SupportKindItems() {
  static const std::vector<std::string> items = {kSupportFree, kSupportFixed, kSupportPinned, kSupportSpring};
  return items;
}

// Right-aligns the number in three places: 1 gets two blanks and 10 gets one. The size test comes
// before the subtraction because size() is unsigned and would wrap round for a longer number.
std::string BaseNoItem(int base) {
  const std::string n = std::to_string(base);
  return basic::Space(n.size() < 3 ? 3 - n.size() : 0) + n;
}

// FieldText of the moving conditions builds its text with the same BaseNoItem, so that it equals a
// list item blank for blank.
const std::vector<std::string>& BaseNoItems() {
  static const std::vector<std::string> items = [] {
    std::vector<std::string> v;
    for (int b = 1; b <= kBasePoints; ++b) v.push_back(BaseNoItem(b));
    return v;
  }();
  return items;
}

const std::vector<std::string>& MaterialNoItems() {
  static const std::vector<std::string> items = NodeNumbers(1, kMaxMaterials);
  return items;
}

// ---- nodes ---------------------------------------------------------------------

const std::vector<EditorField>& NodeRows::Fields() const {
  // An entry gives the grid column, the undo kind and the key filter; the entries follow the order
  // of the enum Field, on whose values FieldText and Store switch. A field added to one has to be
  // added to the other at the same place.
  static const std::vector<EditorField> fields = {
      {1, KindNumber(UndoKind::NodeX), 3, "0"},
      {2, KindNumber(UndoKind::SupportKind), kNoKeyFilter, nullptr},
      {3, KindNumber(UndoKind::SpringConstant), 2, "0"},
      {4, KindNumber(UndoKind::Mass), 2, "0"},
      {5, KindNumber(UndoKind::Flag), kNoKeyFilter, nullptr}};
  return fields;
}

int NodeRows::RecordCount() const { return model_.Nodes.Count; }

int NodeRows::RowKey(const platform::FlexGridModel&, int row) const { return PlainRowKey(row, model_.Nodes.Count); }

std::string NodeRows::FieldText(int key, int field) const {
  const BeamNode& n = model_.Nodes.Rec[key];
  switch (field) {
    case kX: return Number(n.X);
    case kSupport: return n.SupportKind;
    case kSpring: return Number(n.SpringK);
    case kMass: return Number(n.Mass);
    default: return n.Flag;
  }
}

// The key must come from RowKey and be at least 1, since it indexes the record without a check.
bool NodeRows::Store(int key, int field, std::string_view text) {
  BeamNode& n = model_.Nodes.Rec[key];
  switch (field) {
    case kX: {
      // The number is parsed into a copy and handed to SetNodeX, because the ends of trapezoidal
      // loads at this node have to move with it. Parsing straight into n.X would change the node
      // alone.
      double x = n.X;
      if (!StoreNumber(x, text)) return false;
      SetNodeX(model_, key, x);
      return true;
    }
    case kSupport: return StoreText(n.SupportKind, text);
    case kSpring: return StoreNumber(n.SpringK, text);
    case kMass:
      if (!StoreNumber(n.Mass, text)) return false;
      // Reached only after a real change, so that leaving the box untouched does not switch the
      // mass image on.
      session_.Settings.ImgSet.ChkMass = 1;
      return true;
    // Blanks around a flag are dropped before the comparison, so typing only blanks stores an
    // empty flag.
    default: return StoreText(n.Flag, basic::Trim(text));
  }
}

void NodeRows::WriteRow(int key, platform::FlexGridModel& grid, int row) const {
  // The false asks for the form after an edit, rounded to the significant digits; DspGridNode
  // passes true when it refills the whole grid.
  WriteNodeRow(model_, key, RefillSettingsOf(model_, session_), false, grid, row);
}

// Only the display depends on the kind. Changing the kind leaves SpringK in the record, so a node
// set from spring to pinned and back shows its old constant again.
bool NodeRows::FieldShownFor(int key, int field) const {
  return field != kSpring || model_.Nodes.Rec[key].SupportKind == kSupportSpring;
}

// ---- moving conditions -----------------------------------------------------------

const std::vector<EditorField>& MoveNodeRows::Fields() const {
  // Column 3 has no field: it shows the position that WriteMoveRow works out from the base point
  // and the distance.
  static const std::vector<EditorField> fields = {{1, KindNumber(UndoKind::MoveBaseNo), kNoKeyFilter, nullptr},
                                                  {2, KindNumber(UndoKind::MoveDistance), 3, "0"},
                                                  {4, KindNumber(UndoKind::MoveSupportKind), kNoKeyFilter, nullptr},
                                                  {5, KindNumber(UndoKind::MoveSpringConstant), 2, "0"},
                                                  {6, KindNumber(UndoKind::MovePointLoad), 3, "0"},
                                                  {7, KindNumber(UndoKind::MoveMoment), 3, "0"},
                                                  {8, KindNumber(UndoKind::MoveMass), 2, "0"}};
  return fields;
}

int MoveNodeRows::RecordCount() const { return model_.MoveNodes.Count; }

int MoveNodeRows::RowKey(const platform::FlexGridModel&, int row) const {
  return PlainRowKey(row, model_.MoveNodes.Count);
}

std::string MoveNodeRows::FieldText(int key, int field) const {
  const MoveNode& c = model_.MoveNodes.Rec[key];
  switch (field) {
    case kBase: return BaseNoItem(c.BaseNo);
    case kDistance: return Number(c.Distance);
    case kSupport: return c.SupportKind;
    case kSpring: return Number(c.SpringK);
    case kLoad: return Number(c.P);
    case kMoment: return Number(c.M);
    default: return Number(c.Mass);
  }
}

bool MoveNodeRows::Store(int key, int field, std::string_view text) {
  MoveNode& c = model_.MoveNodes.Rec[key];
  BeamImgSettings& img = session_.Settings.ImgSet;
  switch (field) {
    // The item text carries leading blanks, and the stored number is the plain one from 1 to
    // kBasePoints.
    case kBase: return StoreWhole(c.BaseNo, text, 1, kBasePoints);
    case kDistance: return StoreNumber(c.Distance, text);
    case kSupport: return StoreText(c.SupportKind, text);
    case kSpring: return StoreNumber(c.SpringK, text);
    // The force and the moment switch on the same load image, while the mass below has its own.
    case kLoad:
      if (!StoreNumber(c.P, text)) return false;
      img.ChkLoad = 1;
      return true;
    case kMoment:
      if (!StoreNumber(c.M, text)) return false;
      img.ChkLoad = 1;
      return true;
    default:
      if (!StoreNumber(c.Mass, text)) return false;
      img.ChkMass = 1;
      return true;
  }
}

void MoveNodeRows::WriteRow(int key, platform::FlexGridModel& grid, int row) const {
  WriteMoveRow(model_, key, RefillSettingsOf(model_, session_), false, grid, row);
}

bool MoveNodeRows::FieldShownFor(int key, int field) const {
  return field != kSpring || model_.MoveNodes.Rec[key].SupportKind == kSupportSpring;
}

// ---- point loads -----------------------------------------------------------------

const std::vector<EditorField>& PointLoadRows::Fields() const {
  static const std::vector<EditorField> fields = {{1, KindNumber(UndoKind::PointLoad), 3, "0"}, {2, KindNumber(UndoKind::Moment), 3, "0"}};
  return fields;
}

// There is one row for each node, loaded or not, so rows follow the node count and the key is the
// node number.
int PointLoadRows::RecordCount() const { return model_.Nodes.Count; }

int PointLoadRows::RowKey(const platform::FlexGridModel&, int row) const {
  return PlainRowKey(row, model_.Nodes.Count);
}

std::string PointLoadRows::FieldText(int key, int field) const {
  return Number(field == kLoad ? model_.LoadWork.P[key] : model_.LoadWork.M[key]);
}

bool PointLoadRows::Store(int key, int field, std::string_view text) {
  // The reference picks the one array the field edits, and the comparison for a change is made
  // against the working copy. The result is then copied to the same element of the current
  // pattern, so that both hold the same number.
  double& work = field == kLoad ? model_.LoadWork.P[key] : model_.LoadWork.M[key];
  if (!StoreNumber(work, text)) return false;
  BeamLoadSet& stored = CurrentStored(model_);
  (field == kLoad ? stored.P[key] : stored.M[key]) = work;
  session_.Settings.ImgSet.ChkLoad = 1;
  return true;
}

void PointLoadRows::WriteRow(int key, platform::FlexGridModel& grid, int row) const {
  WritePointLoadRow(model_, key, RefillSettingsOf(model_, session_), false, grid, row);
}

// ---- trapezoidal loads -----------------------------------------------------------

const std::vector<EditorField>& TrapLoadRows::Fields() const {
  static const std::vector<EditorField> fields = {
      {1, KindNumber(UndoKind::TrapStartNode), kNoKeyFilter, nullptr},
      {2, KindNumber(UndoKind::TrapEndNode), kNoKeyFilter, nullptr},
      {3, KindNumber(UndoKind::TrapStartValue), 3, "0"},
      {4, KindNumber(UndoKind::TrapEndValue), 3, "0"}};
  return fields;
}

// The clamp keeps a stored count outside the table from producing rows for entries that do not
// exist.
int TrapLoadRows::RecordCount() const { return std::clamp<int>(model_.LoadWork.TrapCount, 0, kMaxTrapezoids); }

std::string TrapLoadRows::FieldText(int key, int field) const {
  const BeamTrapLoad& t = model_.LoadWork.Trap[key];
  switch (field) {
    case kStartNode: return std::to_string(t.StartNode);
    case kEndNode: return std::to_string(t.EndNode);
    case kStartValue: return Number(t.StartValue);
    default: return Number(t.EndValue);
  }
}

// The edit is made on the working copy first, and the whole entry is copied to the current pattern
// at the end, so that a node number and its X always arrive there together.
bool TrapLoadRows::Store(int key, int field, std::string_view text) {
  BeamTrapLoad& work = model_.LoadWork.Trap[key];
  const int n = model_.Nodes.Count;
  bool changed = false;
  switch (field) {
    case kStartNode: {
      const int node = format::WholeValue(text, 0, n);
      // The same node still counts as a change when the stored X is not that of the node. With
      // node 3 at 4.0 and StartX at 3.5, choosing 3 again moves the start to 4.0 and returns true.
      if (node == work.StartNode && work.StartX == model_.Nodes.Rec[node].X) return false;
      work.StartNode = static_cast<std::int16_t>(node);
      work.StartX = model_.Nodes.Rec[node].X;
      changed = true;
      break;
    }
    case kEndNode: {
      const int node = format::WholeValue(text, 0, n);
      // Same rule as for the start: number and X must both agree before the choice counts as
      // unchanged.
      if (node == work.EndNode && work.EndX == model_.Nodes.Rec[node].X) return false;
      work.EndNode = static_cast<std::int16_t>(node);
      work.EndX = model_.Nodes.Rec[node].X;
      changed = true;
      break;
    }
    case kStartValue: changed = StoreNumber(work.StartValue, text); break;
    default: changed = StoreNumber(work.EndValue, text); break;
  }
  if (!changed) return false;
  CurrentStored(model_).Trap[key] = work;
  session_.Settings.ImgSet.ChkDistLoad = 1;
  return true;
}

void TrapLoadRows::WriteRow(int key, platform::FlexGridModel& grid, int row) const {
  WriteTrapRow(model_.LoadWork, key, RefillSettingsOf(model_, session_), false, grid, row);
}

// The end list depends on the start node, so it has to be asked for again once the start changes.
// With 5 nodes and start 2 it offers 3, 4 and 5. The value fields return no list.
std::optional<std::vector<std::string>> TrapLoadRows::ListItems(int key, int field) const {
  const int n = model_.Nodes.Count;
  if (field == kStartNode) return NodeNumbers(1, n - 1);
  if (field == kEndNode) return NodeNumbers(std::max(1, model_.LoadWork.Trap[key].StartNode + 1), n);
  return std::nullopt;
}

std::vector<std::pair<int, std::string>> TrapLoadRows::OpeningEdits(int key) const {
  std::vector<std::pair<int, std::string>> edits;
  const int n = model_.Nodes.Count;
  // A trapezoidal load needs two different nodes, so with fewer than two nothing is proposed.
  if (n < 2) return edits;
  const BeamTrapLoad& t = model_.LoadWork.Trap[key];
  int start = t.StartNode;
  // The corrected start is kept in the local variable because the end is judged against it. With 4
  // nodes and an entry of 0 and 0, the edits are start 1, then end 2.
  if (start < 1 || start > n - 1) {
    start = 1;
    edits.emplace_back(kStartNode, "1");
  }
  // As start is at most n - 1 here, start + 1 is always an existing node. An end equal to the
  // start is replaced too: with 4 nodes, 3 and 3 becomes 3 and 4.
  if (t.EndNode <= start || t.EndNode > n) edits.emplace_back(kEndNode, std::to_string(start + 1));
  return edits;
}

// ---- spans -----------------------------------------------------------------------

const std::vector<EditorField>& ElemRows::Fields() const {
  static const std::vector<EditorField> fields = {{2, KindNumber(UndoKind::SpanMaterial), kNoKeyFilter, nullptr}};
  return fields;
}

// n nodes bound n - 1 spans; the max keeps an empty model at 0 rows instead of -1.
int ElemRows::RecordCount() const { return std::max(0, model_.Nodes.Count - 1); }

// A span without a material number reads as material 1, as WriteElemRow shows it.
std::string ElemRows::FieldText(int key, int) const {
  const int m = model_.Nodes.Rec[key].MaterialNo;
  return std::to_string(m == 0 ? 1 : m);
}

bool ElemRows::Store(int key, int, std::string_view text) {
  // The comparison is with the stored number, not the shown one: a stored 0 given the text "1"
  // becomes 1 and counts as a change.
  if (!StoreWhole(model_.Nodes.Rec[key].MaterialNo, text, 1, kMaxMaterials)) return false;
  // The section figures of the view belong to the old material from here on; an unchanged number
  // returns earlier and leaves them valid.
  view_.SectionFiguresStale = true;
  return true;
}

void ElemRows::WriteRow(int key, platform::FlexGridModel& grid, int row) const { WriteElemRow(model_, key, grid, row); }

}  // namespace beam
