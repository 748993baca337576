#include "common/ui/startup/save_question_box.h"

#include <utility>

namespace startup {

platform::MsgAnswer AskSaveChanges(std::string title) {
  return platform::MsgBox(SaveChangesQuestion(std::move(title)));
}

}  // namespace startup
