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
    const bool mesh = kind_ == Kind::Mesh;
    window_ = std::make_unique<progress::frmProgress>(progress::ProgressRun{stop_, batchMode_, batchStep_},
                                                      mesh ? kMeshProgressTitle : kTorsionProgressTitle, parent_);
    window_->Form_Load();
    window_->Label2->setText(mesh ? kMeshProgressText : kTorsionProgressText);
    window_->Label2->adjustSize();
    // The engine runs to its end: its window has no stop button.
    if (!mesh) window_->BtnStop->hide();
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

void RunProgress::Close() {
  if (!window_) return;
  window_->hide();
  window_.reset();
}

}  // namespace section
