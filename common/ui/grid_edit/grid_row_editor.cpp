#include "common/ui/grid_edit/grid_row_editor.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <exception>

#include "common/format/number_format.h"
#include "platform/core/twips.h"
#include "platform/core/message_box.h"
#include "platform/core/system_error_text.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/form_values.h"
#include "platform/qt/key_codes.h"

namespace grid_edit {
namespace {

constexpr int kEnter = 13;
constexpr int kCopy = 3, kPaste = 22, kCut = 24;
constexpr int kBackspace = 8;

// The character a key press gives a box, as the key handlers know it: the
// clipboard keys by their control codes, Backspace, and the printable
// characters; 0 for keys that type nothing the handlers look at.
int TypedCharacter(const QKeyEvent& event) {
  if (event.modifiers().testFlag(Qt::ControlModifier)) {
    switch (event.key()) {
      case Qt::Key_C: return kCopy;
      case Qt::Key_V: return kPaste;
      case Qt::Key_X: return kCut;
      default: return 0;
    }
  }
  const int ascii = platform::VbKeyAscii(event);
  if (ascii == kBackspace || (ascii >= 32 && ascii != 127)) return ascii;
  return 0;
}

QLineEdit* EditOf(QWidget* control) {
  if (auto* box = qobject_cast<QLineEdit*>(control)) return box;
  if (auto* list = qobject_cast<QComboBox*>(control)) return list->lineEdit();
  return nullptr;
}

}  // namespace

GridRowEditor::GridRowEditor(platform::FormKit& kit, EditTarget& target, platform::FlexGrid* grid, GridRows& rows,
                             std::vector<Control> controls, QObject* parent, bool wireGrid)
    : QObject(parent),
      kit_(kit),
      grid_(grid),
      editor_(rows, grid->Model(), target),
      controls_(std::move(controls)) {
  RowEditorHook = [this](int Mode) { Set(Mode); };
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const int index = static_cast<int>(i);
    QWidget* w = controls_[i].Widget;
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
      connect(box, &QLineEdit::textChanged, this, [this, index] { Change(index); });
    } else if (auto* list = qobject_cast<QComboBox*>(w)) {
      connect(list, &QComboBox::currentTextChanged, this, [this, index] { Change(index); });
    }
    // A list's own box hands its keys and focus to the list, which takes
    // them here.
    w->installEventFilter(this);
  }
  if (wireGrid) {
    connect(grid_, &platform::FlexGrid::RowColChange, this, [this] { GridRowColChange(); });
    connect(grid_, &platform::FlexGrid::MouseDown, this,
            [this](int button, int, double, double) { GridMouseDown(button); });
    connect(grid_, &platform::FlexGrid::Scroll, this, [this] { GridScroll(); });
  }
}

GridRowEditor::~GridRowEditor() = default;

template <class Step>
bool GridRowEditor::Guarded(Step step) {
  try {
    return step();
  } catch (const std::exception& e) {
    // The undo log refused the change (its history is full, say): the
    // change itself is in the model.
    platform::MsgBox(
        platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "UNDO/REDO", platform::ErrorText(e)));
    return false;
  }
}

std::string GridRowEditor::ControlText(int field) const {
  QWidget* w = controls_[static_cast<std::size_t>(field)].Widget;
  if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text().toStdString();
  if (auto* list = qobject_cast<QComboBox*>(w)) return list->currentText().toStdString();
  return {};
}

std::vector<std::string> GridRowEditor::ControlTexts() const {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < controls_.size(); ++i) texts.push_back(ControlText(static_cast<int>(i)));
  return texts;
}

void GridRowEditor::Set(int Mode) {
  const bool wasOpen = editor_.IsOpen();
  {
    // Hiding the box that has the focus hands the focus on along the tab
    // order, through the other boxes of the row: they must not move the
    // grid's column, whose box takes the focus once the row is open.
    const QScopedValueRollback<bool> placing(placing_, true);
    const std::vector<std::string> texts = ControlTexts();
    ShowControls(false);
    Guarded([&] {
      if (Mode == 0) {
        editor_.Close(texts);
        return false;
      }
      return editor_.Open(texts);
    });
    // An editor that opened shows its row, also when the undo log refused
    // an edit the row took as it opened.
    if (editor_.IsOpen()) {
      // A grid of two lines per record edits from the record's first line.
      if (grid_->Model().Row() != editor_.EditRow()) {
        const QSignalBlocker block(grid_);
        grid_->Model().SetRow(editor_.EditRow());
      }
      Place();
      Fill();
      ShowControls(true);
    }
  }
  const bool open = editor_.IsOpen();
  for (QWidget* w : EnabledWhileOpen) w->setEnabled(open);
  // The picture marks the record being edited; an editor that was and is
  // closed changes nothing on it. Results stay shown until a real change.
  // The box takes the focus once the picture is drawn.
  if ((wasOpen || open) && Redraw) Redraw();
  if (open) Focus();
}

// Each control covers its cell of the edited line exactly, as the grid
// draws it (inside the grid's border, at its scroll position): no part of
// the cell's own text shows beside the box. A column the grid hides keeps
// the control at its designed left edge.
void GridRowEditor::Place() {
  const platform::TwipsRect grid = kit_.TwipsGeometry(grid_);
  const platform::FlexGridModel& model = grid_->Model();
  const std::vector<EditorField>& fields = editor_.Rows().Fields();
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const Control& c = controls_[i];
    const int line = std::min(editor_.EditRow() + c.LineOffset, model.Rows() - 1);
    const QRect cell = grid_->CellGeometry(line, fields[i].Column);
    platform::TwipsRect r = kit_.TwipsGeometry(c.Widget);
    if (cell.width() > 0) {
      // The controls share the grid's container: placed in its twips, as
      // the grid is, at the cell's offset from the grid's corner.
      r = {grid.Left + platform::PixelsToTwips(cell.x()), grid.Top + platform::PixelsToTwips(cell.y()),
           platform::PixelsToTwips(cell.width()), platform::PixelsToTwips(cell.height())};
    } else {
      r.Left = grid.Left + c.LeftTwips;
      r.Top = grid.Top + model.CellRect(line, fields[i].Column).top;
    }
    kit_.SetTwipsGeometry(c.Widget, r);
    c.Widget->raise();
  }
}

// The controls take the loaded texts without running their change
// handlers; a list that lacks the text shows no item, and the editor learns
// what each control really shows.
void GridRowEditor::Fill() {
  const std::vector<std::string>& texts = editor_.Texts();
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    QWidget* w = controls_[i].Widget;
    if (auto* list = qobject_cast<QComboBox*>(w)) {
      if (const auto items = editor_.Rows().ListItems(editor_.EditKey(), static_cast<int>(i))) {
        const QSignalBlocker block(w);
        platform::SetComboItems(list, *items);
      }
    }
    ShowText(static_cast<int>(i), texts[i]);
    editor_.Shown(static_cast<int>(i), ControlText(static_cast<int>(i)));
  }
}

// A list shows the item of the text, or, when it lacks one, no item (an
// editable list the text itself).
void GridRowEditor::ShowText(int field, const std::string& text) {
  QWidget* w = controls_[static_cast<std::size_t>(field)].Widget;
  const QSignalBlocker block(w);
  const QString q = QString::fromStdString(text);
  if (auto* box = qobject_cast<QLineEdit*>(w)) {
    box->setText(q);
    box->setCursorPosition(0);  // a long number shows its first digits
  } else if (auto* list = qobject_cast<QComboBox*>(w)) {
    const int item = list->findText(q, Qt::MatchExactly);
    list->setCurrentIndex(item);
    if (item < 0 && list->isEditable()) list->setEditText(q);
  }
}

void GridRowEditor::ShowControls(bool shown) {
  const GridRows& rows = editor_.Rows();
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const int field = static_cast<int>(i);
    const bool fieldShown = editor_.IsOpen() ? rows.FieldShownFor(editor_.EditKey(), field) : rows.FieldShown(field);
    controls_[i].Widget->setVisible(shown && fieldShown);
  }
}

void GridRowEditor::ReloadList(int field) {
  if (!editor_.IsOpen()) return;
  auto* list = qobject_cast<QComboBox*>(controls_.at(static_cast<std::size_t>(field)).Widget);
  if (list == nullptr) return;
  if (const auto items = editor_.Rows().ListItems(editor_.EditKey(), field)) {
    const QSignalBlocker block(list);
    platform::SetComboItems(list, *items);
  }
  ShowText(field, editor_.Rows().FieldText(editor_.EditKey(), field));
  editor_.Shown(field, ControlText(field));
}

// The box of the grid's current column takes the focus; a column without
// a box shown (an axis the plane build leaves out) leaves it with the grid,
// where the keys move the current cell rather than reach another control.
void GridRowEditor::Focus() {
  const GridRows& rows = editor_.Rows();
  const int field = rows.FocusField(grid_->Model().Col());
  if (field < 0 || !rows.FieldShownFor(editor_.EditKey(), field)) {
    grid_->setFocus();
    return;
  }
  controls_[static_cast<std::size_t>(field)].Widget->setFocus();
}

void GridRowEditor::SetGridColumn(int col) {
  const QSignalBlocker block(grid_);
  grid_->Model().SetCol(col);
}

// The editor's own moves block the grid's events and open the editor
// themselves, so that nothing re-enters it.
void GridRowEditor::MoveTo(int row) {
  platform::FlexGridModel& model = grid_->Model();
  {
    const QSignalBlocker block(grid_);
    model.SetRow(row);
    model.ShowCell(row, model.Col());
  }
  if (editor_.Rows().Editable(model, row)) RowEditorHook(1);
}

void GridRowEditor::Change(int Index) {
  if (!editor_.IsOpen()) return;
  const std::string text = ControlText(Index);
  const bool changed = Guarded([&] { return editor_.Edit(Index, text); });
  // A text beyond the field's range gives way, with a beep, to the text it
  // was stored as.
  const GridRows& rows = editor_.Rows();
  if (rows.EditsNow(Index)) {
    if (const std::optional<std::string> taken = rows.Corrected(Index, text)) {
      ShowText(Index, *taken);
      QApplication::beep();
    }
  }
  if (changed) {
    // A change may show or hide a control of the row (a box a list's
    // choice calls for).
    if (editor_.IsOpen()) ShowControls(true);
    if (Redraw) Redraw();
    return;
  }
  if (!rows.EditsNow(Index)) return;  // its change waits for the row to be left
  // A list whose text the record refused (the undo replay of an item the
  // list no longer offers) shows the record's text again, where it is one
  // of its items.
  auto* list = qobject_cast<QComboBox*>(controls_[static_cast<std::size_t>(Index)].Widget);
  if (list == nullptr || list->isEditable() || !editor_.IsOpen()) return;
  const std::string stored = editor_.Rows().FieldText(editor_.EditKey(), Index);
  const int item = list->findText(QString::fromStdString(stored), Qt::MatchExactly);
  if (stored == text || item < 0) return;
  {
    const QSignalBlocker block(list);
    list->setCurrentIndex(item);
  }
  editor_.Shown(Index, ControlText(Index));
}

// The whole text is selected once the focus has arrived (a click that
// brought it would place the cursor after); the grid's current column
// follows without reopening the row.
void GridRowEditor::GotFocus(int Index) {
  if (QLineEdit* edit = EditOf(controls_[static_cast<std::size_t>(Index)].Widget)) {
    QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
  }
  if (placing_) return;
  const int col = editor_.Rows().Fields()[static_cast<std::size_t>(Index)].Column;
  if (col != grid_->Model().Col()) SetGridColumn(col);
}

bool GridRowEditor::KeyDown(int Index, int KeyCode, int Shift) {
  if (KeyCode != kEnter || !editor_.IsOpen()) return false;
  const bool wraps = EnterWrapsToFirstRow && EnterWrapsToFirstRow();
  if (const std::optional<int> row = editor_.EnterRow(Shift != 0, wraps)) {
    MoveTo(*row);
    return true;
  }
  // The appended row opens on its first box when Enter came from a box.
  if (AppendOnFirstColumn && qobject_cast<QLineEdit*>(controls_[static_cast<std::size_t>(Index)].Widget) != nullptr) {
    SetGridColumn(editor_.Rows().Fields().front().Column);
  }
  if (Append) Append();
  return true;
}

bool GridRowEditor::KeyPress(int Index, int KeyAscii) {
  auto* box = qobject_cast<QLineEdit*>(controls_[static_cast<std::size_t>(Index)].Widget);
  if (box == nullptr) return false;
  const EditorField& field = editor_.Rows().Fields()[static_cast<std::size_t>(Index)];
  const std::string text = box->text().toStdString();
  switch (KeyAscii) {
    case kCopy: platform::Clipboard::SetText(text); return true;
    case kPaste: box->setText(QString::fromStdString(platform::Clipboard::GetText())); return true;
    case kCut:
      if (field.CutText == nullptr) break;
      platform::Clipboard::SetText(text);
      box->setText(field.CutText);
      return true;
    default: break;
  }
  if (field.KeyMode == kNoKeyFilter) return false;
  const std::string filterText = KeyFilterText(text, box->selectedText().toStdString());
  const format::NumKeyCheck check = format::CheckNumKey(static_cast<std::int16_t>(KeyAscii), field.KeyMode, filterText);
  if (check.Key != 0) return false;
  if (check.Beep) QApplication::beep();
  return true;
}

void GridRowEditor::GridRowColChange() {
  const platform::FlexGridModel& model = grid_->Model();
  if (model.Row() < model.Rows() && editor_.Rows().Editable(model, model.Row())) RowEditorHook(1);
}

void GridRowEditor::GridMouseDown(int Button) {
  const platform::FlexGridModel& model = grid_->Model();
  if (Pressed && model.Rows() > model.FixedRows() && !Pressed(editor_.Rows().Editable(model, model.Row()))) return;
  if (Button == 1) {
    const bool openHere = editor_.IsOpen() && editor_.EditRow() == editor_.Rows().EntryRow(model, model.Row());
    if (!openHere) GridRowColChange();
  } else if (Button == 2 && model.Rows() > model.FixedRows()) {
    const int prefillRow = editor_.IsOpen() ? editor_.EditRow() : model.FixedRows();
    RowEditorHook(0);
    if (RightClick) RightClick(prefillRow);
  }
}

void GridRowEditor::GridScroll() {
  if (editor_.IsOpen()) RowEditorHook(0);
}

bool GridRowEditor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::FocusIn && event->type() != QEvent::KeyPress) return false;
  int index = -1;
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (watched == controls_[i].Widget) index = static_cast<int>(i);
  }
  if (index < 0) return false;
  if (event->type() == QEvent::FocusIn) {
    GotFocus(index);
    return false;
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    return KeyDown(index, kEnter, platform::VbShift(key->modifiers()));
  }
  const int typed = TypedCharacter(*key);
  return typed != 0 && KeyPress(index, typed);
}

}  // namespace grid_edit
