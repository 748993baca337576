#pragma once
// Open and save file dialogs. Qt shows them; tests install a scripted backend
// that answers from a queue (a path, or cancel) and keeps the requests.

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Folder picks a folder that exists; the answer is its path.
enum class FileDialogKind { Open, Save, Folder };

struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::Open;
  std::string title;
  std::string initialDir;
  std::string fileName;  // proposed file name
  // Filter in the original form: pairs "description|pattern;pattern|...",
  // for example "立体データ (*.ZS12)|*.ZS12|すべて (*.*)|*.*".
  std::string filter;
  int filterIndex = 1;  // 1-based, as the original
  bool overwritePrompt = true;
  std::string defaultSuffix;  // added by a save dialog to a name typed without one
};

// The chosen full path, or nothing when the user cancelled.
std::optional<std::string> ShowFileDialog(const FileDialogRequest& request);

class FileDialogBackend {
 public:
  virtual ~FileDialogBackend() = default;
  virtual std::optional<std::string> Show(const FileDialogRequest& request) = 0;
};

// nullptr restores the default, which cancels every dialog.
void SetFileDialogBackend(FileDialogBackend* backend);

class ScriptedFileDialogs : public FileDialogBackend {
 public:
  ScriptedFileDialogs();
  ~ScriptedFileDialogs() override;
  ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
  ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

  void QueuePath(std::string path) { answers_.push_back(std::move(path)); }
  void QueueCancel() { answers_.push_back(std::nullopt); }
  const std::vector<FileDialogRequest>& Requests() const { return requests_; }

  // Answers from the queue; an empty queue cancels.
  std::optional<std::string> Show(const FileDialogRequest& request) override;

 private:
  FileDialogBackend* previous_;
  std::deque<std::optional<std::string>> answers_;
  std::vector<FileDialogRequest> requests_;
};

}  // namespace platform
