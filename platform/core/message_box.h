#pragma once
// Message boxes as the programs use them: an icon, a title, a text and a set
// of buttons, answered by the button pressed. The platform shows them with
// Qt; tests install a scripted backend that answers from a queue and keeps
// what was shown, so an event handler can be driven without a display.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
// Closing a box with its close button answers Cancel (or No where there is
// no Cancel button).
enum class MsgAnswer { Ok, Cancel, Yes, No };

struct MsgShown {
  MsgIcon icon = MsgIcon::None;
  MsgButtons buttons = MsgButtons::Ok;
  std::string title;
  std::string text;
  MsgAnswer answer = MsgAnswer::Ok;
  // The window the box stands over (a QWidget); none: the active window.
  const void* window = nullptr;
};

// Shows a modal message box and returns the button pressed.
MsgAnswer MsgBox(std::string_view text, MsgButtons buttons, MsgIcon icon, std::string_view title);

// A message prepared by logic that does not show it itself.
MsgShown MakeMsg(MsgIcon icon, MsgButtons buttons, std::string title, std::string text);
// Shows a prepared message.
MsgAnswer MsgBox(const MsgShown& box);

class MsgBoxBackend {
 public:
  virtual ~MsgBoxBackend() = default;
  virtual MsgAnswer Show(const MsgShown& box) = 0;
};

// Installs the backend that MsgBox uses (nullptr restores the default, which
// answers the default button without showing anything: the first button).
void SetMsgBoxBackend(MsgBoxBackend* backend);
MsgBoxBackend* GetMsgBoxBackend();

// Scripted mode for tests: installs itself for its lifetime, answers from the
// queue (the default button when the queue is empty) and records every box.
class ScriptedMessageBoxes : public MsgBoxBackend {
 public:
  ScriptedMessageBoxes();
  ~ScriptedMessageBoxes() override;
  ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
  ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

  void QueueAnswer(MsgAnswer answer) { answers_.push_back(answer); }
  const std::vector<MsgShown>& Shown() const { return shown_; }
  std::size_t PendingAnswers() const { return answers_.size(); }
  void Clear() { shown_.clear(); answers_.clear(); }

  MsgAnswer Show(const MsgShown& box) override;

 private:
  MsgBoxBackend* previous_;
  std::deque<MsgAnswer> answers_;
  std::vector<MsgShown> shown_;
};

MsgAnswer DefaultAnswer(MsgButtons buttons);

}  // namespace platform
