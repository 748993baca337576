#pragma once
// The names the outputs propose in their save dialogs, and what a chosen
// path leaves behind for the next output: every output of a program (the
// reports' PDFs, the pictures, the drawing and table files) is offered
// under the output name of the data file, with the current pattern's name
// in parentheses.

#include <optional>
#include <string>

namespace report {

// The name an export proposes: the output name without its extension,
// followed by "(" pattern name ")" when the current pattern has a name.
std::string ProposedOutputName(const std::string& outputName, const std::string& patternName);

// The output name after an export: cut before the pattern's parenthesised
// name when that occurs after the first character, so that the next export
// proposes the same base name; otherwise unchanged.
std::string CutBackOutputName(const std::string& outputName, const std::string& patternName);

// The folder and the file name of a chosen path: the folder is the path's
// directory part (whatever the folder names hold), without a trailing
// separator.
struct ChosenOutput {
  std::string Folder, FileName;
};
ChosenOutput SplitChosenPath(const std::string& path);

// The save dialog of an output: its title, filter and default extension,
// and whether the pattern's name enters the name proposed.
struct OutputDialog {
  const char* Title = "";
  const char* Filter = "";
  const char* Suffix = "";
  bool WithPattern = true;
};
// Shows the save dialog in `folder` with the name proposed from
// outputName (and the pattern's name); the full path chosen, or none for
// Cancel or an empty name. Only a chosen file changes anything: folder
// becomes its folder and outputName its file name, so that a cancelled
// dialog leaves the name the next dialog proposes as it was.
std::optional<std::string> AskOutputPath(const OutputDialog& dialog, std::string& outputName,
                                         const std::string& patternName, std::string& folder);

}  // namespace report
