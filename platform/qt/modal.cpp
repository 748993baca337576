#include "platform/qt/modal.h"

namespace platform {
namespace {

ScriptedModalDialogs* scripted = nullptr;

}  // namespace

int ExecModal(QDialog& dialog) {
  if (scripted) return scripted->Exec(dialog);
  return dialog.exec();
}

ScriptedModalDialogs::ScriptedModalDialogs() : previous_(scripted) { scripted = this; }

ScriptedModalDialogs::~ScriptedModalDialogs() { scripted = previous_; }

// The dialog is shown off screen, so that its show-time set-up runs as it
// would for the user, and the action then works it.
int ScriptedModalDialogs::Exec(QDialog& dialog) {
  const std::size_t index = shown_.size();
  shown_.push_back({dialog.objectName().toStdString(), dialog.windowTitle().toStdString(), QDialog::Rejected});

  bool finished = false;
  const QMetaObject::Connection connection =
      QObject::connect(&dialog, &QDialog::finished, [&finished](int) { finished = true; });
  const bool offScreenBefore = dialog.testAttribute(Qt::WA_DontShowOnScreen);
  dialog.setAttribute(Qt::WA_DontShowOnScreen, true);
  dialog.setResult(QDialog::Rejected);
  dialog.show();

  if (!actions_.empty()) {
    Action action = std::move(actions_.front());
    actions_.pop_front();
    action(dialog);
  }
  if (!finished) dialog.reject();

  QObject::disconnect(connection);
  dialog.setAttribute(Qt::WA_DontShowOnScreen, offScreenBefore);
  shown_[index].result = dialog.result();
  return dialog.result();
}

}  // namespace platform
