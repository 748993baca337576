/*
 * Supplies the default grid rules and runs the edit cycle of one row: open, take changes, commit,
 * close. Opening closes the previous row first, then loads the field texts that later serve as the
 * baseline for finding changes. Typed changes and those found on leaving go through the same step,
 * which stores the text, marks the data and records undo. The grid rules decide what a text means
 * for the record, while the editor keeps the row, key and texts between calls.
 */
#include "common/grid_edit/row_editor.h"

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"

namespace grid_edit {

// ---- GridRows defaults ---------------------------------------------------------

bool GridRows::Editable(const platform::FlexGridModel&, int) const { return true; }

int GridRows::RowKey(const platform::FlexGridModel& grid, int row) const {
  const std::optional<double> key = NumberReading(grid.TextMatrix(row, KeyColumn()));
  // The range is checked on the double, so the cast below cannot overflow. The cast drops
  // fractions: 2.7 names record 2, while 0.5 names none.
  if (!key || *key < 1 || *key > RecordCount()) return 0;
  return static_cast<int>(*key);
}

bool GridRows::FieldShown(int) const { return true; }

bool GridRows::FieldShownFor(int, int field) const { return FieldShown(field); }

std::optional<std::vector<std::string>> GridRows::ListItems(int, int) const { return std::nullopt; }

int GridRows::FocusField(int col) const {
  const std::vector<EditorField>& fields = Fields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].Column == col) return static_cast<int>(i);
  }
  // A column without a field that is not left of the first field gives -1.
  return !fields.empty() && col < fields.front().Column ? 0 : -1;
}

bool GridRows::Commit(int) { return false; }

std::optional<std::string> GridRows::Corrected(int, std::string_view) const { return std::nullopt; }

bool GridRows::EditsNow(int) const { return true; }

int GridRows::EntryRow(const platform::FlexGridModel&, int row) const { return row; }

std::optional<int> GridRows::EnterRow(const platform::FlexGridModel& grid, int editRow, bool modified,
                                      bool wrapsToFirstRow) const {
  const int first = grid.FixedRows();
  const int last = grid.Rows() - 1;
  // With one heading row and six rows in all, data rows are 1 to 5: going back from 1 leads to 5,
  // and forward from 5 leads to 1 unless a row is to be appended.
  if (modified) return editRow <= first ? last : editRow - 1;
  if (editRow < last) return editRow + 1;
  if (LastRow() == LastRowEnter::Append && !wrapsToFirstRow) return std::nullopt;
  return first;
}

std::vector<std::pair<int, std::string>> GridRows::OpeningEdits(int) const { return {}; }

int GridRows::UndoIndex(int, int editKey) const { return editKey; }

// ---- InCellEditor -------------------------------------------------------------------

InCellEditor::InCellEditor(GridRows& rows, platform::FlexGridModel& grid, EditTarget& target)
    : rows_(rows), grid_(grid), target_(target) {}

int InCellEditor::KeyOfRow(int row) const {
  if (row < grid_.FixedRows() || row >= grid_.Rows()) return 0;
  const int key = rows_.RowKey(grid_, row);
  // RowKey can be overridden, so its result is checked again here; 0 stands for no record.
  return key >= 1 && key <= rows_.RecordCount() ? key : 0;
}

void InCellEditor::MarkChanged() {
  rowChanged_ = true;
  target_.MarkChanged(rows_.Scope());
}

bool InCellEditor::Edit(int field, const std::string& text) { return Take(field, text, false); }

bool InCellEditor::Take(int field, const std::string& text, bool leaving) {
  // A record deleted under the editor takes nothing.
  if (!IsOpen() || editKey_ > rows_.RecordCount()) return false;
  // A field that waits is skipped while typing and its baseline text stays as it was, so the
  // commit still sees the difference and stores it with leaving set.
  if (!leaving && !rows_.EditsNow(field)) return false;
  const std::string taken = rows_.Corrected(field, text).value_or(text);
  std::string& shown = texts_.at(static_cast<std::size_t>(field));
  // A copy is needed because shown refers to the stored text that the next line overwrites.
  const std::string old = shown;
  shown = taken;
  const bool changed = rows_.Store(editKey_, field, taken);
  if (changed) MarkChanged();
  const std::int16_t kind = rows_.Fields()[static_cast<std::size_t>(field)].UndoKind;
  // Recorded even when Store reports no change, as when "1.0" becomes "1.00" with the same value.
  // Store has already run, so if this throws the model keeps the new value.
  if (kind != 0) target_.RecordUndo(kind, static_cast<std::int16_t>(rows_.UndoIndex(editRow_, editKey_)), old, taken);
  return changed;
}

void InCellEditor::Shown(int field, const std::string& text) { texts_.at(static_cast<std::size_t>(field)) = text; }

// The fields whose controls show something else than what was loaded go
// into the record loaded at opening; a row whose fields changed the model
// gets the grid's commit rules; the row's cells are rewritten when the row
// still shows that record.
void InCellEditor::Commit(const std::vector<std::string>& controlTexts) {
  if (!IsOpen()) return;
  // Stops at the shorter list, so an empty controlTexts stores no field.
  for (std::size_t f = 0; f < texts_.size() && f < controlTexts.size(); ++f) {
    if (controlTexts[f] != texts_[f]) Take(static_cast<int>(f), controlTexts[f], true);
  }
  // Applies when any field changed the model since opening, including changes made while typing,
  // not just those found in the loop above.
  if (rowChanged_ && rows_.Commit(editKey_)) MarkChanged();
  // The grid may have been refilled or shortened meanwhile. Without this test the record's cells
  // could be written over a row that now shows another one.
  if (KeyOfRow(editRow_) == editKey_) rows_.WriteRow(editKey_, grid_, editRow_);
}

void InCellEditor::Close(const std::vector<std::string>& controlTexts) {
  // Closed also when the commit fails half-way (the undo log refused it).
  struct Closing {
    InCellEditor& editor;
    // The state is cleared in a destructor so that it happens after the commit, which needs the
    // editor open, and also when an exception leaves it. The texts are kept.
    ~Closing() {
      editor.open_ = false;
      editor.editRow_ = 0;
      editor.editKey_ = 0;
      editor.rowChanged_ = false;
    }
  } closing{*this};
  Commit(controlTexts);
}

bool InCellEditor::Open(const std::vector<std::string>& controlTexts) {
  // Must precede reading the row and key below, because the commit may change the model and
  // rewrite cells. The old row is left even when no new one can be opened.
  Close(controlTexts);
  if (grid_.Rows() <= grid_.FixedRows()) return false;
  const int row = rows_.EntryRow(grid_, grid_.Row());
  if (!rows_.Editable(grid_, row)) return false;
  const int key = KeyOfRow(row);
  if (key == 0) return false;
  open_ = true;
  editRow_ = row;
  editKey_ = key;
  const std::size_t count = rows_.Fields().size();
  texts_.assign(count, std::string());
  for (std::size_t f = 0; f < count; ++f) texts_[f] = rows_.FieldText(key, static_cast<int>(f));
  // Runs last because Edit does nothing on a closed editor and takes the undo entry's old text
  // from the texts just loaded.
  for (const auto& [field, text] : rows_.OpeningEdits(key)) Edit(field, text);
  return true;
}

std::optional<int> InCellEditor::EnterRow(bool modified, bool wrapsToFirstRow) const {
  if (!IsOpen()) return grid_.Row();
  return rows_.EnterRow(grid_, editRow_, modified, wrapsToFirstRow);
}

// ---- texts -------------------------------------------------------------------------

std::optional<double> NumberReading(std::string_view text) {
  try {
    return basic::Val(text);
  } catch (const basic::RuntimeError&) {
    return std::nullopt;
  }
}

bool StoreNumber(double& value, std::string_view text) {
  const std::optional<double> v = NumberReading(text);
  // Compares the values, not the texts, so "5.0" over a stored 5 is no change.
  if (!v || *v == value) return false;
  value = *v;
  return true;
}

}  // namespace grid_edit
