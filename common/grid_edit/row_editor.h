#pragma once
// The in-cell row editor of the input grids, without the window. The grids'
// cells are never typed into: a set of boxes and lists lies over the grid's
// current row, and the row editor (Set_Txt_* of each grid) commits the row
// it leaves, moves to the current row and loads it, in that order. Every
// accepted change of a box goes into the model at once.
//
// The rules that hold for every grid live here:
//  - the editor remembers the record (edit key) it loaded when it opened and
//    commits to that record, whatever the grid's key cell says by then;
//  - opening, loading and leaving a row change nothing: a field is stored
//    only when its text differs from the text loaded, so the plain text a
//    box shows is never written back over a value it rounds;
//  - a change that really alters the model marks the data as changed,
//    makes the results stale (all patterns, or the current pattern for the
//    load grids) and takes the picture back to the model; every change of a
//    field's text is one undo entry from its previous text, recorded while
//    both undo switches are on;
//  - Enter moves to the next row, Shift (or Ctrl or Alt) with Enter to the
//    previous one, wrapping at either end, or appending on the last row
//    where the grid adds rows.
//
// How a grid plugs in: derive from GridRows and state what differs, then
// hold an InCellEditor over it, the grid's model and the program's
// EditTarget (the window's side is GridRowEditor,
// common/ui/grid_edit/grid_row_editor.h). A GridRows states
//   KeyColumn, Fields       the key column (the number of the record a row
//                           shows), and per control its column, undo kind,
//                           key filter and cut text;
//   RecordCount             the records 1..RecordCount a key may name;
//   FieldText, Store        a field's text for a record, and how a field's
//                           text goes into the record;
//   WriteRow                the row's cells (the refill's row writer);
// and, where it differs from the node grid's defaults, Editable (rows never
// edited), FieldShown, ListItems (a list's items per record), FocusField,
// Commit (rules applied when a changed row is left), RowKey (the record of a
// grid row, for grids without a key column), Scope (which results go
// stale), LastRow (append or wrap), EntryRow with EnterRow for grids of
// more than one line per record, Corrected (the text a control takes in
// place of one out of its field's range), EditsNow (a field whose changes
// wait for the row to be left), OpeningEdits (a stored text the row's
// controls cannot show, replaced as an edit when the row opens) and
// UndoIndex (what the undo entries name the record by).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/format/number_format.h"
#include "platform/core/flex_grid_model.h"

namespace grid_edit {

// Which results a real change makes stale.
enum class StaleScope { AllPatterns, CurrentPattern };

// What Enter on the last row does: go back to row 1, or append a row (the
// grid's add command) unless the option EnterWrapsToFirstRow is set.
enum class LastRowEnter { Wrap, Append };

// Key filter modes of a box (format::CheckNumKey), and no filter for lists.
inline constexpr std::int16_t kNoKeyFilter = -1;

// One control of a row editor: a box or a list over one grid column.
struct EditorField {
  int Column = 0;             // the grid column it lies over
  std::int16_t UndoKind = 0;  // kind of the undo entry of a change (0: not recorded)
  std::int16_t KeyMode = 3;   // key filter of a box, kNoKeyFilter for a list
  // What a box holds after Ctrl+X (its text goes to the clipboard);
  // nullptr: Ctrl+X is a key like any other and goes to the key filter.
  const char* CutText = "0";
};

// What a change of a record does beyond the grid: the program's document
// marks it, and keeps the undo entries.
class EditTarget {
 public:
  // A field's change altered the model: the results of the scope are
  // stale, the data changed and the picture shows the model again.
  virtual void MarkChanged(StaleScope scope) = 0;
  // One change of a field's text, from its previous text; the program's
  // undo log decides whether it is kept. Throws when the log cannot take
  // it (the change itself is in the model by then).
  virtual void RecordUndo(std::int16_t kind, std::int16_t index, const std::string& oldText,
                          const std::string& newText) = 0;

 protected:
  ~EditTarget() = default;
};

class GridRows {
 public:
  virtual ~GridRows() = default;

  virtual int KeyColumn() const = 0;
  virtual const std::vector<EditorField>& Fields() const = 0;
  // Keys 1..RecordCount() name records.
  virtual int RecordCount() const = 0;
  // The text a field shows for a record when the row is loaded.
  virtual std::string FieldText(int key, int field) const = 0;
  // Puts a field's text into the record; true when the model changed.
  virtual bool Store(int key, int field, std::string_view text) = 0;
  // The cells of a grid row that shows the record.
  virtual void WriteRow(int key, platform::FlexGridModel& grid, int row) const = 0;

  // A row the editor never opens on (a total row); all rows by default.
  virtual bool Editable(const platform::FlexGridModel& grid, int row) const;
  // The record a data row shows: the number in its key column by default;
  // the editor opens only on a record 1..RecordCount().
  virtual int RowKey(const platform::FlexGridModel& grid, int row) const;
  // A field whose control is not shown (and never takes the focus).
  virtual bool FieldShown(int field) const;
  // The same for the record being edited, where it depends on it (a box
  // that one choice of a list calls for): FieldShown by default.
  virtual bool FieldShownFor(int key, int field) const;
  // The items a list offers for a record, where they depend on it; none
  // keeps the list's items.
  virtual std::optional<std::vector<std::string>> ListItems(int key, int field) const;
  // The field that takes the focus when the editor opens with the grid's
  // current column col: the field over that column, the first field for a
  // column left of it, none (-1) otherwise.
  virtual int FocusField(int col) const;
  // Rules applied to a record when a row whose fields were changed is left;
  // true when they changed the model.
  virtual bool Commit(int key);
  // The text a field takes in place of the one given, where that one is
  // beyond the field's range; none keeps it. The editor stores and records
  // the corrected text, and the control shows it.
  virtual std::optional<std::string> Corrected(int field, std::string_view text) const;
  // Whether a change of the field's control goes into the record at once;
  // a field that says no is stored only when the row is left.
  virtual bool EditsNow(int field) const;
  virtual StaleScope Scope() const { return StaleScope::AllPatterns; }
  virtual LastRowEnter LastRow() const { return LastRowEnter::Wrap; }
  // The first grid line of the record shown on a grid line (grids of two
  // lines per record move to their first line).
  virtual int EntryRow(const platform::FlexGridModel& grid, int row) const;
  // The grid row Enter goes to from the row being edited (modified: Shift,
  // Ctrl or Alt held); none when the grid appends a row instead.
  virtual std::optional<int> EnterRow(const platform::FlexGridModel& grid, int editRow, bool modified,
                                      bool wrapsToFirstRow) const;
  // Edits a record takes as its row opens, each as a change of a field's
  // text (stored, marked and recorded for undo): a stored text that the
  // field's list no longer offers, replaced by the one it falls back to.
  // None by default.
  virtual std::vector<std::pair<int, std::string>> OpeningEdits(int key) const;
  // What an undo entry names the edited record by: its key by default.
  virtual int UndoIndex(int editRow, int editKey) const;
};

// The row editor of one grid. The window hands it the texts its controls
// show now (ControlTexts) and shows what it loaded (Texts).
class InCellEditor {
 public:
  InCellEditor(GridRows& rows, platform::FlexGridModel& grid, EditTarget& target);

  bool IsOpen() const { return open_; }
  // The grid row being edited and the record loaded there (0 when closed;
  // a grid without a heading row edits its row 0 too).
  int EditRow() const { return editRow_; }
  int EditKey() const { return editKey_; }
  GridRows& Rows() const { return rows_; }
  platform::FlexGridModel& Grid() const { return grid_; }

  // Set_Txt_* with the show flag 0: commits the row being edited, then
  // closes. controlTexts: what the controls show now.
  void Close(const std::vector<std::string>& controlTexts);
  // Set_Txt_* with the show flag -1: commits the row being edited, then
  // opens on the record of the grid's current row (its first line). Stays
  // closed, and returns false, when the grid has no data row or the row is
  // not editable or names no record.
  bool Open(const std::vector<std::string>& controlTexts);
  // The texts loaded for the controls by the last Open.
  const std::vector<std::string>& Texts() const { return texts_; }
  // What a control really shows after loading (a list may lack the text it
  // was given): the commit compares against this.
  void Shown(int field, const std::string& text);

  // A control's text changed while the editor is open (typing, a paste or
  // cut, a list choice, the undo replay). Stores it (or its correction, which
  // Texts() then holds for the control to show) into the record loaded at
  // opening and records the undo entry; returns true when the model
  // changed. Does nothing while closed, or while the field's changes wait
  // for the row to be left.
  bool Edit(int field, const std::string& text);

  // The row Enter goes to; none when the grid appends a row instead.
  std::optional<int> EnterRow(bool modified, bool wrapsToFirstRow) const;

 private:
  void Commit(const std::vector<std::string>& controlTexts);
  bool Take(int field, const std::string& text, bool leaving);
  int KeyOfRow(int row) const;
  void MarkChanged();

  GridRows& rows_;
  platform::FlexGridModel& grid_;
  EditTarget& target_;
  bool open_ = false;
  int editRow_ = 0;
  int editKey_ = 0;
  bool rowChanged_ = false;  // a field of the open row changed the model
  std::vector<std::string> texts_;
};

// The numeric reading of a box's text (the leading number, 0 when there is
// none); none for a number beyond the range of a double, which is not
// stored.
std::optional<double> NumberReading(std::string_view text);

// Stores a number read from a text into a value; true when the value
// changed. A text beyond the range of a double changes nothing.
bool StoreNumber(double& value, std::string_view text);

// The text the numeric key filter checks a typed key against.
using format::KeyFilterText;

}  // namespace grid_edit
