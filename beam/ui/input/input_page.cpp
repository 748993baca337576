/*
 * Carries out the steps that the commands of the input pages share. PasteTable shows the full
 * order: plan the change, take the undo snapshot, apply the plan with recording off, then mark,
 * refill and redraw through Changed. A command must stop when its snapshot fails, as its change
 * could not be undone. ReplayInGrid and PutText bring back single edits by putting text into the
 * controls.
 */
#include "beam/ui/input/input_page.h"

#include <QComboBox>
#include <QLineEdit>
#include <exception>

#include "beam/document/beam_doc.h"
#include "beam/export/clip_data.h"
#include "common/ui/grid_edit/grid_row_editor.h"
#include "platform/core/flex_grid_model.h"
#include "platform/core/message_box.h"
#include "platform/core/system_error_text.h"
#include "common/clip_paste/clip_rows.h"
#include "common/undo/undo_log.h"
#include "platform/qt/clipboard.h"

namespace beam {

bool InputPage::Snapshot(const std::string& title, std::int16_t kind) {
  try {
    AddBeamSnapshot(doc_, doc_, kind);
    return true;
  } catch (const std::exception& e) {
    platform::MsgBox(platform::ErrorText(e), platform::MsgButtons::Ok, platform::MsgIcon::Warning, title);
    return false;
  }
}

bool InputPage::RowCommandSnapshot(const std::string& title, int key, const RowsOver& rowsOver) {
  try {
    AddRowCommandSnapshot(doc_, doc_, key, rowsOver);
    return true;
  } catch (const std::exception& e) {
    platform::MsgBox(platform::ErrorText(e), platform::MsgButtons::Ok, platform::MsgIcon::Warning, title);
    return false;
  }
}

// The pattern is only passed on; PasteTable gives -1 for the material names and 0 for the other
// tables.
void InputPage::Changed(int pattern) {
  MarkModelChanged(doc_, doc_, pattern);
  host_.DspGridNode();
  host_.DspPicBolk();
}

// No control is both kinds, so at most one cast succeeds, and null is passed over. In a list that
// cannot be edited, a text matching no entry changes nothing.
void InputPage::PutText(QWidget* control, const std::string& text) {
  const QString q = QString::fromStdString(text);
  if (auto* box = qobject_cast<QLineEdit*>(control)) box->setText(q);
  if (auto* list = qobject_cast<QComboBox*>(control)) list->setCurrentText(q);
}

void InputPage::ReplayInGrid(grid_edit::GridRowEditor& editor, int key, int column, QWidget* control,
                             const std::string& text) {
  platform::FlexGridModel& grid = editor.Editor().Grid();
  // Record keys count from 1 and grid rows from 0, so key 3 is row 2; a key outside the grid is
  // ignored.
  if (key < 1 || key > grid.Rows()) return;
  grid.SetCurrentCell(key - 1, column);
  editor.Set(-1);
  // The row may not have opened, or may stand on another record; putting the text in then would
  // overwrite the wrong one.
  if (editor.IsOpen() && editor.Editor().EditKey() == key) PutText(control, text);
}

void InputPage::CopyTable(ClipLayout layout) {
  platform::Clipboard::SetText(MakeClipData(doc_, layout));
  // Each table but the load patterns says what it copied.
  const char* done = layout == ClipLayout::Nodes           ? "節点・支持条件データをクリップボードにコピーしました．"
                     : layout == ClipLayout::MoveNodes     ? "可動節点条件データをクリップボードにコピーしました．"
                     : layout == ClipLayout::MaterialNames ? "材料名称データをクリップボードにコピーしました．"
                                                           : nullptr;
  if (done != nullptr) platform::MsgBox(done, platform::MsgButtons::Ok, platform::MsgIcon::Information, "クリップコピー");
}

bool InputPage::PasteTable(ClipLayout layout) {
  const std::optional<std::string> bytes = platform::Clipboard::GetTextBytes();
  std::optional<std::string> text;
  // Without text on the clipboard, text stays empty and PlanBeamPaste decides what that means.
  if (bytes) text = clip::ClipboardTextAsUtf8(*bytes);
  BeamPastePlan plan = PlanBeamPaste(doc_, layout, text);
  if (plan.Refusal) {
    platform::MsgBox(*plan.Refusal);
    return false;
  }
  if (!Snapshot("クリップボードから貼り付け")) return false;
  // Copied now because the plan is moved from below.
  const std::optional<platform::MsgShown> done = plan.Done;
  {
    // Covers only the applying: the snapshot already makes the paste one undo step, and the single
    // changes must not add their own.
    const undo::CommandRecordingOff quiet(doc_.Undo);
    ApplyBeamPaste(doc_, layout, std::move(plan));
  }
  Changed(layout == ClipLayout::MaterialNames ? -1 : 0);
  if (done) platform::MsgBox(*done);
  return true;
}

}  // namespace beam
