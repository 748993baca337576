/*
 * Composes the two-line warning with its Yes, No and Cancel buttons; the caller shows it and acts
 * on the answer.
 */
#include "common/startup/save_question.h"

#include <utility>

#include "common/basic/string_functions.h"

namespace startup {

platform::MsgShown SaveChangesQuestion(std::string title) {
  return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::YesNoCancel, std::move(title),
                           std::string("現データは変更されています。") + basic::kCrLf + "変更を保存しますか？");
}

}  // namespace startup
