/*
 * Ties Qt actions and buttons to the commands of a registry. RunOnTrigger stores the command's
 * identifier on the action as a property and connects its trigger; AddCommandEntry builds menu
 * entries on top of it, and ShowCommandStates later recognises the entries by that property.
 * Buttons are connected from the registry's own declarations. The connections hold a reference to
 * the registry, not a copy.
 */
#include "common/ui/commands/command_actions.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/core/message_box.h"

namespace commands {

namespace {

// The property of an entry that names its command.
constexpr const char* kCommandProperty = "command";

void ShowState(QAction* action, const Registry& registry, std::string_view id) {
  action->setEnabled(registry.IsEnabled(id));
  if (const std::optional<bool> on = registry.IsChecked(id); on && action->isCheckable()) action->setChecked(*on);
}

}  // namespace

void RunOnTrigger(QAction* action, const Registry& registry, std::string id) {
  action->setProperty(kCommandProperty, QString::fromStdString(id));
  QObject::connect(action, &QAction::triggered, action, [action, &registry, id = std::move(id)] {
    // For a mark that is off, Qt has already switched it on when this runs; this line switches it
    // off again, and after the run the rule alone decides. setChecked emits toggled but not
    // triggered, so the handler does not start itself again.
    if (action->isCheckable()) action->setChecked(!action->isChecked());
    registry.Execute(id);
    if (const std::optional<bool> on = registry.IsChecked(id); on && action->isCheckable()) action->setChecked(*on);
  });
}

std::string CommandOfEntry(const QAction* action) {
  return action->property(kCommandProperty).toString().toStdString();
}

void ShowCommandStates(const QObject& root, const Registry& registry) {
  // The search goes down through every level, so entries in submenus are reached too. Separators
  // and other actions without the property give an empty identifier and are passed over.
  for (QAction* action : root.findChildren<QAction*>()) {
    const std::string id = CommandOfEntry(action);
    if (!id.empty()) ShowState(action, registry, id);
  }
}

namespace {

// The entry of a declared command at the end of a menu or the menu bar.
QAction* AddEntry(QWidget* owner, const QString& name, const Registry& registry, std::string_view id) {
  const Command* command = registry.Find(id);
  if (command == nullptr || command->Caption.empty()) {
    throw std::invalid_argument("menu entry of no declared command: " + std::string(id));
  }
  auto* action = new QAction(QString::fromStdString(command->Caption), owner);
  action->setObjectName(name);
  action->setCheckable(command->Checkable);
  // addAction shows the action without taking ownership; the owner deletes it because it was also
  // given as the parent above.
  owner->addAction(action);
  RunOnTrigger(action, registry, command->Id);
  return action;
}

}  // namespace

QAction* AddCommandEntry(QMenu* menu, const QString& name, const Registry& registry, std::string_view id) {
  QAction* action = AddEntry(menu, name, registry, id);
  // The action as context ends this connection when the action is destroyed, even if the menu
  // lives on. The identifier is copied because the view may not outlast this call.
  QObject::connect(menu, &QMenu::aboutToShow, action,
                   [action, &registry, id = std::string(id)] { ShowState(action, registry, id); });
  return action;
}

QAction* AddCommandEntry(QMenuBar* bar, const QString& name, const Registry& registry, std::string_view id) {
  return AddEntry(bar, name, registry, id);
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

bool ButtonLetsRun(const QWidget* button) { return button != nullptr && button->isEnabled(); }

void CatchCommandFailures(Registry& registry, const std::string& title) {
  registry.SetFailureHandler([title](const std::string& failure) {
    platform::MsgBox(failure, platform::MsgButtons::Ok, platform::MsgIcon::Error, title);
  });
}

// A command that has its rule from EnableWithItsButton on this button is disabled with it for the
// length of the run.
void ShowCalcRunning(QPushButton* button, bool running) {
  button->setText(running ? "計算中！" : kCalcButtonCaption);
  button->setEnabled(!running);
}

}  // namespace commands
