/*
 * Fills in a request for opening or saving a data file and passes it to one shared step that shows
 * the dialog.
 */
#include "common/ui/data_file_dialog.h"

#include "common/text/split_fields.h"
#include "platform/core/file_dialog.h"

namespace ui {
namespace {

// An empty path becomes none, so callers need only test whether the optional holds a value before
// using the path.
std::optional<std::string> AskDataFile(const platform::FileDialogRequest& request) {
  std::optional<std::string> chosen = platform::ShowFileDialog(request);
  if (chosen && chosen->empty()) chosen.reset();
  return chosen;
}

}  // namespace

std::optional<std::string> AskDataFileToOpen(const std::string& folder, const std::string& name,
                                             const std::string& filter) {
  platform::FileDialogRequest request;
  request.kind = platform::FileDialogKind::Open;
  request.title = "既存データを開く";
  request.initialDir = folder;
  request.fileName = text::CutExtension(name);
  request.filter = filter;
  // The index counts from 1, so this is the filter's first entry.
  request.filterIndex = 1;
  // Opening replaces no file, so there is nothing to ask.
  request.overwritePrompt = false;
  return AskDataFile(request);
}

std::optional<std::string> AskDataFileToSave(const std::string& folder, const std::string& name,
                                             const std::string& filter, const std::string& extension) {
  platform::FileDialogRequest request;
  request.kind = platform::FileDialogKind::Save;
  request.title = "現データを保存する";
  request.filter = filter;
  request.filterIndex = 1;
  request.defaultSuffix = extension;
  request.initialDir = folder;
  request.fileName = text::CutExtension(name);
  request.overwritePrompt = true;
  return AskDataFile(request);
}

}  // namespace ui
