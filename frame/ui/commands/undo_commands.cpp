#include "frame/ui/commands/undo_commands.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>

#include "common/basic/number_text.h"
#include "common/textfile/file_error.h"
#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/files/undo_files.h"
#include "frame/shell/command_line.h"
#include "platform/core/message_box.h"
#include "platform/core/system_error_text.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_kit.h"

namespace frame {
namespace {

// The history's error names the operation that failed, UNDO's or REDO's
// own words, and why.
platform::MsgShown UndoFailedMessage(const std::string& text) {
  return platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "UNDO/REDO", text);
}

int ValueOf(const std::string& text) { return basic::CInt(basic::Val(text)); }

}  // namespace

UndoCommands::UndoCommands(platform::FormKit& kit, FrameDoc& doc, UndoCommandsHost& host)
    : kit_(kit), doc_(doc), host_(host) {}

void UndoCommands::BtnUndoRedo_Click(int Index) {
  // Selecting the option runs its click handler.
  if (host_.NodePageShown()) host_.EndNodePicking();
  ExecUndoRedo(Index == 0 ? "U" : "R");
}

void UndoCommands::SetUndoRedoBtn() { host_.ShowUndoRedo(undo::SetUndoRedoBtn(doc_.Session.Undo)); }

// Puts a single edit's text back where it was typed or chosen.
void UndoCommands::ReplayEdit(const ReplayStep& step, int index, const std::string& text) {
  if (step.InputPage >= 0) {
    host_.ShowMainPage(0);
    host_.ShowInputPage(step.InputPage);
  }
  if (step.Material >= 1 && step.Material <= kMaxMaterials) {
    // Choosing it runs the material choice, which shows its boxes.
    kit_.Get<QComboBox>("ComboZaiScroll")->setCurrentIndex(step.Material - 1);
  }
  if (step.Editor != RowEditor::None) {
    // The row that shows the logged record; when none does (a display
    // group or the multi-selection hides it), the text goes into no other
    // record's row.
    auto* grid = qobject_cast<platform::FlexGrid*>(kit_.FindControl(step.Grid));
    const int row = grid != nullptr ? ReplayRow(step, grid->Model(), index) : -1;
    if (row < 0) return;
    grid->Model().SetRow(row);
    grid->Model().SetCol(step.Col);
    if (step.RefillNodeLists) {
      // Filling the lists is no choice: the member row open over them keeps
      // the nodes they showed, and their change handlers do not run.
      for (const char* name : {"ComboStNo", "ComboEndNo"}) {
        auto* list = kit_.Get<QComboBox>(name);
        const QSignalBlocker quiet(list);
        const QString shown = list->currentText();
        list->clear();
        for (int i = 1; i <= doc_.Model.Model.Nodes.Count; ++i) list->addItem(QString::number(i));
        const int item = list->findText(shown, Qt::MatchExactly);
        list->setCurrentIndex(item);
        if (item < 0 && list->isEditable()) list->setEditText(shown);
      }
    }
    host_.OpenRowEditor(step.Editor);
  }
  QWidget* control = kit_.FindControl(step.Control);
  const QString q = QString::fromStdString(text);
  switch (step.Action) {
    case ReplayAction::PutText:
      if (auto* box = qobject_cast<QLineEdit*>(control)) box->setText(q);
      if (auto* list = qobject_cast<QComboBox*>(control)) list->setCurrentText(q);
      break;
    case ReplayAction::SelectMatching:
      if (auto* list = qobject_cast<QComboBox*>(control)) list->setCurrentIndex(list->findText(q, Qt::MatchExactly));
      break;
    case ReplayAction::FlagItem:
      if (auto* list = qobject_cast<QComboBox*>(control)) {
        if (text.empty()) {
          list->setCurrentIndex(0);
        } else {
          list->setCurrentText(q);
        }
      }
      break;
    case ReplayAction::ListPosition:
      if (auto* list = qobject_cast<QComboBox*>(control)) list->setCurrentIndex(ValueOf(text) - 1);
      break;
    case ReplayAction::TabPage:
      if (auto* tab = qobject_cast<QTabWidget*>(control)) tab->setCurrentIndex(ValueOf(text));
      break;
    case ReplayAction::CheckValue:
      if (auto* check = qobject_cast<QCheckBox*>(control)) check->setChecked(ValueOf(text) != 0);
      break;
    case ReplayAction::PressWhenCaptionDiffers:
      if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        if (button->text() != q) platform::Press(button);
      }
      break;
    case ReplayAction::TrussKind:
      if (index >= 0 && index <= kMaxMaterials) {
        doc_.Model.Model.Materials.Rec[index].TrussKind = static_cast<std::int16_t>(ValueOf(text));
        platform::FlexGridModel& materials = kit_.Get<platform::FlexGrid>("GridZairyo")->Model();
        if (11 < materials.Rows() && index < materials.Cols()) {
          materials.SetTextMatrix(11, index, TrussKindCaption(doc_.Model.Model.Materials.Rec[index].TrussKind));
        }
      }
      break;
    case ReplayAction::Nothing: break;
  }
  if (control != nullptr && step.Action != ReplayAction::Nothing) control->setFocus();
}

void UndoCommands::ExecUndoRedo(const std::string& direction) {
  host_.ShowUndoRedo(undo::UndoButtons{});
  const undo::UndoFiles files = UndoFilesOf(doc_.Session);
  undo::SnapshotSwap swap;
  swap.CloseEditors = [this] { host_.CommitEditors(); };
  swap.Write = [this](const std::string& path) { WriteModelSnapshot(doc_.Model, doc_.Session, path); };
  swap.Read = [this](const std::string& path) {
    const env::PathParts p = env::SplitAtLastSeparator(path);
    ReadDataFile(doc_.Model, p.Folder, p.Name);
  };
  undo::UndoReplay replay;
  try {
    replay = undo::ExecUndoRedo(doc_.Session.Undo, direction, files, swap);
  } catch (const textfile::FileError& e) {
    // The operation's own words first; the snapshot file is the program's
    // own and not named to the user.
    platform::MsgBox(UndoFailedMessage(e.Cause()));
    SetUndoRedoBtn();
    return;
  } catch (const std::exception& e) {
    platform::MsgBox(UndoFailedMessage(platform::ErrorText(e)));
    SetUndoRedoBtn();
    return;
  }
  if (replay.Done) {
    if (replay.Swapped) {
      host_.ShowReadModel();
    } else {
      ReplayEdit(ReplayStepFor(replay.Kind, replay.Index), replay.Index, replay.Text);
    }
    undo::FinishUndoRedo(doc_.Session.Undo);
  }
  SetUndoRedoBtn();
}

}  // namespace frame
