#include "common/ui/commands/command_actions.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <stdexcept>
#include <utility>

#include "platform/core/message_box.h"
#include "platform/core/message_text.h"

namespace commands {

void RunOnTrigger(QAction* action, const Registry& registry, std::string id) {
  QObject::connect(action, &QAction::triggered, action, [action, &registry, id = std::move(id)] {
    if (action->isCheckable()) action->setChecked(!action->isChecked());
    registry.Execute(id);
  });
}

QAction* AddCommandEntry(QMenu* menu, const QString& name, const Registry& registry, std::string_view id) {
  const Command* command = registry.Find(id);
  if (command == nullptr || command->Caption.empty()) {
    throw std::invalid_argument("menu entry of no declared command: " + std::string(id));
  }
  auto* action = new QAction(QString::fromStdString(command->Caption), menu);
  action->setObjectName(name);
  action->setCheckable(command->Checkable);
  menu->addAction(action);
  RunOnTrigger(action, registry, command->Id);
  return action;
}

void RunButtonsOnClick(QObject* context, const Registry& registry,
                       const std::function<QAbstractButton*(const std::string& name)>& button) {
  for (const Command& c : registry.All()) {
    if (c.Button.empty()) continue;
    QAbstractButton* b = button(c.Button);
    if (b == nullptr) throw std::invalid_argument("no button " + c.Button + " for the command " + c.Id);
    QObject::connect(b, &QAbstractButton::clicked, context, [&registry, id = c.Id] { registry.Execute(id); });
  }
}

void CatchCommandFailures(Registry& registry, const std::string& title) {
  const std::vector<Command> declared = registry.All();
  for (const Command& c : declared) {
    registry.Replace(c.Id, [run = c.Run, title] {
      std::string failure;
      try {
        run();
        return;
      } catch (const std::exception& e) {
        failure = platform::MessageText(e);
      } catch (...) {
        failure = platform::kInternalErrorText;
      }
      platform::MsgBox(failure, platform::MsgButtons::Ok, platform::MsgIcon::Error, title);
    });
  }
}

void ShowCalcRunning(QPushButton* button, bool running) {
  button->setText(running ? "計算中！" : kCalcButtonCaption);
  button->setEnabled(!running);
}

}  // namespace commands
