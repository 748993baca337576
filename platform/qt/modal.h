#pragma once
// Showing a dialog modally. The forms call ExecModal instead of exec(), so
// that tests can answer dialogs: in scripted mode the dialog is not shown
// on screen and the next queued action works it (clicks buttons, sets
// options, calls done()); a dialog still open after its action, or met
// with an empty queue, is rejected.

#include <QDialog>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The dialog's result (QDialog::Accepted, QDialog::Rejected or the code
// given to done()).
int ExecModal(QDialog& dialog);

struct ModalShown {
  std::string objectName;
  std::string windowTitle;
  int result = QDialog::Rejected;
};

class ScriptedModalDialogs {
 public:
  using Action = std::function<void(QDialog&)>;

  ScriptedModalDialogs();
  ~ScriptedModalDialogs();
  ScriptedModalDialogs(const ScriptedModalDialogs&) = delete;
  ScriptedModalDialogs& operator=(const ScriptedModalDialogs&) = delete;

  void Queue(Action action) { actions_.push_back(std::move(action)); }
  const std::vector<ModalShown>& Shown() const { return shown_; }
  std::size_t PendingActions() const { return actions_.size(); }

  int Exec(QDialog& dialog);

 private:
  ScriptedModalDialogs* previous_;
  std::deque<Action> actions_;
  std::vector<ModalShown> shown_;
};

}  // namespace platform
