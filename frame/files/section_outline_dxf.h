#pragma once
// Section outlines for the model drawing: a small DXF drawing beside a shape
// of the section library is turned into straight segments (lines, polylines,
// circles and arcs as chords) and scaled into -1..+1 on each axis.

#include <string>
#include <vector>

#include "frame/document/section_library.h"

namespace frame {

struct FrameModel;
struct FrameSession;

// The path of dxfName in the current folder when a file of that name is
// there, else in the first of folders that holds it; empty when the name is
// empty or no folder holds it. Names are compared exactly first, then without
// regard to letter case, as the library files were made where file names
// ignore case.
std::string FindSectionFile(const std::string& dxfName, const std::string& currentFolder,
                            const std::vector<std::string>& folders);

// The segments of the drawing at path, already normalised; empty when the
// drawing holds no segment. A file that cannot be read as a drawing is
// refused with textfile::FileError naming its line: no ENTITIES line, the
// file ending inside an entity, a number that is not one, or an outline of
// zero width or height (at the line where the entities ended).
std::vector<OutlineSegment> ReadOutlineSegments(const std::string& path);

// Reads the outline file dxfName (no folder) for material 0..200 from the
// current folder or the folder list. When at least one segment was read the
// material's segments are replaced; otherwise the outline is left as it is.
// Throws textfile::FileError for a malformed file and std::out_of_range for
// a material number outside 0..200.
void ReadSecDxf(const std::string& dxfName, int materialNo, const std::string& currentFolder,
                const std::vector<std::string>& folders, SectionOutlines& outlines);

// The library file name with its last three letters replaced by "dxf".
std::string SectionDxfNameFor(const std::string& libraryFile);

// When the model's outline refresh flag is 1: for materials 1..200 chooses
// SectionDxfName from the library entries whose name equals the material's
// section name and reads the outline when the material has none yet or
// sectionDisplayMode is not 0; then clears the flag. An outline file that
// cannot be read leaves that material without outline and the walk goes on;
// the messages of such failures are returned for the caller to report.
std::vector<std::string> RefreshSectionOutlines(FrameModel& model, FrameSession& session, int sectionDisplayMode);

}  // namespace frame
