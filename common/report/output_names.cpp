/*
 * Builds the name a save dialog proposes, shows the dialog, and splits the chosen path into the
 * folder and file name that the caller's variables carry to the next dialog.
 */
#include "common/report/output_names.h"

#include <filesystem>

#include "common/text/split_fields.h"
#include "platform/core/file_dialog.h"

namespace report {

std::string ProposedOutputName(const std::string& outputName, const std::string& patternName) {
  std::string name = text::CutExtension(outputName);
  if (!patternName.empty()) name += "(" + patternName + ")";
  return name;
}

std::string CutBackOutputName(const std::string& outputName, const std::string& patternName) {
  if (patternName.empty()) return outputName;
  const std::size_t at = outputName.find("(" + patternName + ")");
  // A match at 0 would leave an empty name; "beam(P1).pdf" with "P1" matches at 4 and leaves
  // "beam".
  if (at == std::string::npos || at == 0) return outputName;
  return outputName.substr(0, at);
}

ChosenOutput SplitChosenPath(const std::string& path) {
  const std::filesystem::path p(path);
  // For "/a.pdf" the parent is "/", which the loop keeps because it stops at one character.
  std::string folder = p.parent_path().string();
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return {folder, p.filename().string()};
}

std::optional<std::string> AskOutputPath(const OutputDialog& dialog, std::string& outputName,
                                         const std::string& patternName, std::string& folder) {
  platform::FileDialogRequest request;
  request.kind = platform::FileDialogKind::Save;
  request.title = dialog.Title;
  request.filter = dialog.Filter;
  request.defaultSuffix = dialog.Suffix;
  request.initialDir = folder;
  request.fileName = ProposedOutputName(outputName, dialog.WithPattern ? patternName : std::string());
  const std::optional<std::string> path = platform::ShowFileDialog(request);
  if (!path || path->empty()) return std::nullopt;
  const ChosenOutput chosen = SplitChosenPath(*path);
  if (chosen.FileName.empty()) return std::nullopt;
  folder = chosen.Folder;
  // The name keeps its pattern part: without CutBackOutputName, "beam(P1).pdf" would next be
  // proposed as "beam(P1)(P1)".
  outputName = chosen.FileName;
  return (std::filesystem::path(chosen.Folder) / chosen.FileName).string();
}

}  // namespace report
