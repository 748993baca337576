#include "common/ui/commands/command_actions.h"

#include <QAction>
#include <utility>

namespace commands {

void RunOnTrigger(QAction* action, const Registry& registry, std::string id) {
  QObject::connect(action, &QAction::triggered, action, [action, &registry, id = std::move(id)] {
    if (action->isCheckable()) action->setChecked(!action->isChecked());
    registry.Execute(id);
  });
}

}  // namespace commands
