/*
 * Sends every dialog request to the one backend that a file-wide pointer names, at first a backend
 * that cancels. A ScriptedFileDialogs installs itself when built and puts back its predecessor
 * when destroyed, so nested ones must end in reverse order.
 */
#include "platform/core/file_dialog.h"

namespace platform {
namespace {

class CancellingBackend : public FileDialogBackend {
 public:
  std::optional<std::string> Show(const FileDialogRequest&) override { return std::nullopt; }
};

CancellingBackend default_backend;
FileDialogBackend* current_backend = &default_backend;

FileDialogBackend* CurrentBackend() { return current_backend; }

}  // namespace

std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) {
  return current_backend->Show(request);
}

void SetFileDialogBackend(FileDialogBackend* backend) {
  current_backend = backend ? backend : &default_backend;
}

ScriptedFileDialogs::ScriptedFileDialogs() : previous_(CurrentBackend()) {
  SetFileDialogBackend(this);
}

ScriptedFileDialogs::~ScriptedFileDialogs() { SetFileDialogBackend(previous_); }

std::optional<std::string> ScriptedFileDialogs::Show(const FileDialogRequest& request) {
  // Recorded before the queue is read, so requests that end in a cancel are kept too.
  requests_.push_back(request);
  if (answers_.empty()) return std::nullopt;
  auto answer = answers_.front();
  answers_.pop_front();
  return answer;
}

}  // namespace platform
