/*
 * Fills the outlines of material cross-sections from drawing files. RefreshSectionOutlines runs
 * while the model's refresh flag is 1, takes a drawing name from the session's section library and
 * passes it to ReadSecDxf, which stores the segments in the session's outlines. Malformed drawings
 * become messages in the returned list.
 */
#include "frame/files/material_outlines.h"

#include <stdexcept>
#include <utility>

#include "common/sections/section_outline_dxf.h"
#include "common/textfile/file_error.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"

namespace frame {

void ReadSecDxf(const std::string& dxfName, int materialNo, const std::string& currentFolder,
                const std::vector<std::string>& folders, SectionOutlines& outlines) {
  // Checked before the file search, so a bad number throws even when the drawing does not exist.
  if (materialNo < 0 || materialNo > kMaxMaterials) {
    throw std::out_of_range("material number " + std::to_string(materialNo) + " outside 0.." +
                            std::to_string(kMaxMaterials));
  }
  const std::string path = sections::FindSectionFile(dxfName, currentFolder, folders);
  // A drawing that is not found is no failure and adds no message.
  if (path.empty()) return;
  // A drawing cut before the end of its entities is refused, not drawn in
  // part.
  std::vector<sections::OutlineSegment> segs = sections::ReadOutlineSegments(path);
  if (!segs.empty()) outlines.Material[static_cast<std::size_t>(materialNo)].Segments = std::move(segs);
}

std::vector<std::string> RefreshSectionOutlines(FrameModel& model, FrameSession& session, int sectionDisplayMode) {
  std::vector<std::string> failures;
  if (model.Model.SectionOutlineRefresh != 1) return failures;
  for (int i = 1; i <= kMaxMaterials; ++i) {
    const std::string& section = model.Model.Materials.Rec[i].SectionName;
    SectionOutline& outline = session.Outlines.Material[static_cast<std::size_t>(i)];
    outline.SectionDxfName.clear();
    if (section.empty()) continue;
    // Several entries of one name are read in turn; the last one read stays.
    for (const sections::SectionListEntry& entry : session.SecLib.Entries) {
      if (entry.Name != section) continue;
      outline.SectionDxfName = sections::SectionDxfNameFor(entry.File);
      if (!outline.Segments.empty() && sectionDisplayMode == 0) continue;
      // ReadSecDxf keeps the old segments when it gets none, so they are emptied first; otherwise
      // the outline of an earlier section would remain.
      outline.Segments.clear();
      try {
        ReadSecDxf(outline.SectionDxfName, i, session.Settings.ZairyoDir, session.Zairyo.ZairyoDirs, session.Outlines);
      } catch (const textfile::FileError& e) {
        failures.push_back(e.what());
      }
    }
  }
  // Cleared after failures too, so a bad drawing is not tried again until the flag is set anew.
  model.Model.SectionOutlineRefresh = 0;
  return failures;
}

}  // namespace frame
