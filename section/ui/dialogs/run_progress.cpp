#include "section/ui/dialogs/run_progress.h"

#include <QLabel>
#include <QPushButton>

#include "common/ui/progress/progress_window.h"
#include "platform/core/message_box.h"

namespace section {

RunProgress::RunProgress(Kind kind, QWidget* parent) : kind_(kind), parent_(parent) {}

RunProgress::~RunProgress() { Close(); }

void RunProgress::Show(int percent) {
  if (!window_) {
    const char* title = kind_ == Kind::Mesh ? kMeshProgressTitle : kind_ == Kind::Torsion ? kTorsionProgressTitle : kLibraryWaitTitle;
    const char* text = kind_ == Kind::Mesh ? kMeshProgressText : kind_ == Kind::Torsion ? kTorsionProgressText : kLibraryWaitText;
    window_ = std::make_unique<progress::frmProgress>(progress::ProgressRun{stop_, batchMode_, batchStep_}, title, parent_);
    window_->Form_Load();
    window_->Label2->setText(text);
    window_->Label2->adjustSize();
    // The engine runs to its end: its window has no stop button.
    if (kind_ == Kind::Torsion) window_->BtnStop->hide();
    window_->show();
  }
  window_->ShowProgress(percent);
}

bool RunProgress::StopConfirmed() {
  if (stop_ == 0) return false;
  // The stop button only raised the flag: the run goes on unless the user
  // confirms.
  if (platform::MsgBox(kMeshStopQuestion, platform::MsgButtons::YesNo, platform::MsgIcon::Warning, kMeshStopTitle) ==
      platform::MsgAnswer::Yes) {
    Close();
    return true;
  }
  stop_ = 0;
  return false;
}

MeshProgress RunProgress::MeshCallback() {
  return [this](int percent) {
    if (!window_ && stop_ != 0) return true;  // stopped and closed already
    Show(percent);
    return StopConfirmed();
  };
}

CalcProgress RunProgress::CalcCallback() {
  return [this](int percent) { Show(percent); };
}

lock::FolderLockWaiting RunProgress::LibraryWaitCallback(std::chrono::milliseconds limit) {
  return [this, limit](std::chrono::milliseconds waited) {
    if (stop_ != 0) return false;
    Show(limit.count() > 0 ? static_cast<int>(waited.count() * 100 / limit.count()) : 100);
    // The stop button is heard while the events run in Show.
    return stop_ == 0;
  };
}

void RunProgress::Close() {
  if (!window_) return;
  window_->hide();
  window_.reset();
}

}  // namespace section
