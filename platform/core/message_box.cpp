/*
 * Sends each message box to one replaceable backend held in current_backend, which starts as one
 * that shows nothing and answers with DefaultAnswer. Both MsgBox forms end in that backend's Show,
 * and ScriptedMessageBoxes swaps itself in and out through SetMsgBoxBackend.
 */
#include "platform/core/message_box.h"

namespace platform {
namespace {

class DefaultButtonBackend : public MsgBoxBackend {
 public:
  MsgAnswer Show(const MsgShown& box) override { return DefaultAnswer(box.buttons); }
};

DefaultButtonBackend default_backend;
MsgBoxBackend* current_backend = &default_backend;

}  // namespace

MsgAnswer DefaultAnswer(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel:
      return MsgAnswer::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
      return MsgAnswer::Yes;
  }
  return MsgAnswer::Ok;
}

MsgShown MakeMsg(MsgIcon icon, MsgButtons buttons, std::string title, std::string text) {
  MsgShown box;
  box.icon = icon;
  box.buttons = buttons;
  box.title = std::move(title);
  box.text = std::move(text);
  return box;
}

MsgAnswer MsgBox(const MsgShown& box) { return current_backend->Show(box); }

MsgAnswer MsgBox(std::string_view text, MsgButtons buttons, MsgIcon icon, std::string_view title) {
  return MsgBox(MakeMsg(icon, buttons, std::string(title), std::string(text)));
}

void SetMsgBoxBackend(MsgBoxBackend* backend) {
  // current_backend is never null, so MsgBox calls it unchecked. The pointer is not owned: a
  // backend must stay alive while installed.
  current_backend = backend ? backend : &default_backend;
}

MsgBoxBackend* GetMsgBoxBackend() { return current_backend; }

// The earlier backend is saved before this one replaces it, so nested instances must end in
// reverse order.
ScriptedMessageBoxes::ScriptedMessageBoxes() : previous_(GetMsgBoxBackend()) {
  SetMsgBoxBackend(this);
}

ScriptedMessageBoxes::~ScriptedMessageBoxes() { SetMsgBoxBackend(previous_); }

MsgAnswer ScriptedMessageBoxes::Show(const MsgShown& box) {
  MsgShown record = box;
  if (answers_.empty()) {
    record.answer = DefaultAnswer(box.buttons);
  } else {
    record.answer = answers_.front();
    answers_.pop_front();
  }
  shown_.push_back(record);
  return record.answer;
}

}  // namespace platform
