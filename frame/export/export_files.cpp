#include "frame/export/export_files.h"

#include <cmath>
#include <filesystem>
#include <type_traits>

#include "common/text/split_fields.h"

namespace frame {

std::string ProposedOutputName(const std::string& outputName, const std::string& patternName) {
  std::string name = text::CutExtension(outputName);
  if (!patternName.empty()) name += "(" + patternName + ")";
  return name;
}

std::string CutBackOutputName(const std::string& outputName, const std::string& patternName) {
  if (patternName.empty()) return outputName;
  const std::size_t at = outputName.find("(" + patternName + ")");
  if (at == std::string::npos || at == 0) return outputName;
  return outputName.substr(0, at);
}

ChosenOutput SplitChosenPath(const std::string& path) {
  const std::filesystem::path p(path);
  std::string folder = p.parent_path().string();
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return {folder, p.filename().string()};
}

namespace {

// The DXF drawing is the CAD drawing file's in another form, with the
// section around its entities and its own size of the plan-view load marks.
template <class Output>
basic::SeqWriter Draw(const FrameDoc& doc, double pictureFontSize) {
  constexpr bool dxf = std::is_same_v<Output, DxfCanvas>;
  Output out(doc.Settings.LaySet, doc.Picture.PictureScale);
  if constexpr (dxf) out.Begin();
  DrawVectorView(out, doc, {pictureFontSize, dxf});
  if constexpr (dxf) out.End();
  return out.File();
}

}  // namespace

basic::SeqWriter CadDrawingLines(const FrameDoc& doc, double pictureFontSize) {
  return Draw<CadDrawingCanvas>(doc, pictureFontSize);
}

basic::SeqWriter DxfLines(const FrameDoc& doc, double pictureFontSize) { return Draw<DxfCanvas>(doc, pictureFontSize); }

std::string CadProgramPath(const env::ProgramPaths& paths) {
  if (paths.CadExe.empty()) return {};
  return (std::filesystem::path(paths.WorkDir) / paths.CadExe).string();
}

}  // namespace frame
