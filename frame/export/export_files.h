#pragma once
// The file side of the picture exports: the names the save dialogs propose
// and what the chosen path leaves behind, the bitmap size, the CAD drawing
// file and the DXF file. Each file is written whole or not at all.

#include <optional>
#include <string>

#include "frame/document/bitmap_size.h"
#include "frame/document/frame_doc.h"
#include "frame/export/vector_drawing.h"

namespace frame {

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

// The vector drawing as the CAD drawing file's lines, and as the DXF
// file's lines (its header, the ENTITIES section and the end of file).
basic::SeqWriter CadDrawingLines(const FrameDoc& doc, double pictureFontSize);
basic::SeqWriter DxfLines(const FrameDoc& doc, double pictureFontSize);

// Name of the CAD drawing file in the work folder.
inline constexpr const char* kCadDrawingFile = "PLOTWAY.DAT";

// The CAD program that the CAD drawing starts: its path in the work folder;
// empty when none is chosen ("使用しない").
std::string CadProgramPath(const env::ProgramPaths& paths);

}  // namespace frame
