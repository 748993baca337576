// The File, Tool, vibration-menu and End commands of the main window, the
// UNDO and REDO buttons, and the close request.

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "frame/document/frame_doc.h"
#include "frame/files/model_file_types.h"
#include "frame/files/model_files.h"
#include "frame/shell/clone_start.h"
#include "frame/shell/command_line.h"
#include "frame/shell/env_file.h"
#include "frame/ui/main_window.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/process_start.h"
#include "platform/core/twips.h"
#include "platform/core/web_address.h"
#include "platform/qt/desktop.h"

namespace frame {
namespace {

}  // namespace

// Hands a copy of the current model to a second instance of the program.
// Every step must succeed before the next runs; the first failure is shown
// and nothing else happens.
void Zenk3D12::StartClone() {
  const ClonePrepared clone = PrepareCloneStart(
      CloneInputsOf(doc_), [this](const std::string& dir, const std::string& name) { WriteDataFile(doc_, dir, name); });
  if (!clone.Ok) {
    platform::MsgBox(clone.Failure);
    return;
  }
  SaveLastRunSettings();
  QCoreApplication::processEvents();
  const platform::ProcessStartResult started = platform::StartProcess(clone.Launch.program, clone.Launch.args);
  if (!started.ok) platform::MsgBox(CloneLaunchFailedMessage(clone.Launch.program, started.error));
}

// The window's rectangle and the result column widths go into the settings,
// then the last-run settings file is written; a failure is reported once.
void Zenk3D12::SaveLastRunSettings() {
  FrameSettings& s = doc_.Settings;
  s.MainWindow.Left = static_cast<float>(platform::PixelsToTwips(x()));
  s.MainWindow.Top = static_cast<float>(platform::PixelsToTwips(y()));
  s.MainWindow.Width = static_cast<float>(OuterWidthTwips());
  s.MainWindow.Height = static_cast<float>(OuterHeightTwips());
  for (int c = 0; c < static_cast<int>(s.GridNodeWidths.size()); ++c) {
    s.GridNodeWidths[c] = doc_.Grids.GridNode.ColWidth(c);
  }
  for (int c = 0; c < static_cast<int>(s.GridForceWidths.size()); ++c) {
    s.GridForceWidths[c] = doc_.Grids.GridForce.ColWidth(c);
  }
  const EnvFileSaveResult r = SaveEnvFile(doc_);
  if (!r.Ok) platform::MsgBox(r.Message);
}

void Zenk3D12::MnuEnd_Click() {
  SaveLastRunSettings();
  close();
}

void Zenk3D12::closeEvent(QCloseEvent* event) {
  if (!Form_QueryUnload()) {
    event->ignore();
    return;
  }
  event->accept();
  QCoreApplication::quit();
}

// The close request: asks to save changed data, then gives up the open
// data file's in-use mark. Returns false when the window stays open.
bool Zenk3D12::Form_QueryUnload() {
  if (doc_.DataChanged) {
    doc_.InUpdate = true;
    input_->CommitEditors();
    doc_.InUpdate = false;
    const platform::MsgAnswer answer = platform::MsgBox("現データは変更されています。\r\n変更を保存しますか？",
                                                        platform::MsgButtons::YesNoCancel,
                                                        platform::MsgIcon::Warning, "終了確認");
    if (answer == platform::MsgAnswer::Yes) {
      doc_.SaveDone = -1;
      Press(bar_->BtnSave);
      if (doc_.SaveDone == 0) return false;
    } else if (answer != platform::MsgAnswer::No) {
      return false;
    }
  }
  if (!doc_.OpenFilePath.empty() && !doc_.OpenedReadOnly) doc_.OpenFileLock.Release();
  return true;
}

void Zenk3D12::BtnUndoRedo_Click(int Index) {
  // Selecting the option runs its click handler.
  if (TabMain->currentIndex() == 0 && input_->TabPre->currentIndex() == 0) input_->Node().EndPicking();
  ExecUndoRedo(Index == 0 ? "U" : "R");
}

// Only an http or https address is handed to the desktop.
void Zenk3D12::MnuDynaWeb_Click() {
  if (platform::IsWebAddress(doc_.ProductWebAddress)) platform::OpenWithDesktop(doc_.ProductWebAddress);
}

}  // namespace frame
