#pragma once
// The section outlines of the frame's materials, read from the outline
// drawings of the section library (common/sections) for the materials whose
// section names the library lists.

#include <string>
#include <vector>

#include "frame/document/section_library.h"

namespace frame {

struct FrameModel;
struct FrameSession;

// Reads the outline file dxfName (no folder) for material 0..200 from the
// current folder or the folder list. When at least one segment was read the
// material's segments are replaced; otherwise the outline is left as it is.
// The drawing is read in pairs of group code and value up to the ENDSEC of
// its entities. Throws textfile::FileError for a malformed file (one that
// ends before that ENDSEC among them) and std::out_of_range for a material
// number outside 0..200.
void ReadSecDxf(const std::string& dxfName, int materialNo, const std::string& currentFolder,
                const std::vector<std::string>& folders, SectionOutlines& outlines);

// When the model's outline refresh flag is 1: for materials 1..200 chooses
// SectionDxfName from the library entries whose name equals the material's
// section name and reads the outline when the material has none yet or
// sectionDisplayMode is not 0; then clears the flag. An outline file that
// cannot be read leaves that material without outline and the walk goes on;
// the messages of such failures are returned for the caller to report.
std::vector<std::string> RefreshSectionOutlines(FrameModel& model, FrameSession& session, int sectionDisplayMode);

}  // namespace frame
