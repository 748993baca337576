/*
 * Moves a section between disk and the document. Opening parses the whole file into a separate
 * content before the model is touched, then adopts it and records the names. Saving checks the
 * name, rounds the outline, writes, and only then records the names and clears the changed mark,
 * so an exception on the way skips those last steps.
 */
#include "section/files/section_files.h"

#include "common/env/data_file_path.h"

namespace section {

void AdoptSectionFile(SectionModel& m, SectionSession& session, SectionViewState& v, SectionFileContent content,
                      const AdoptSteps& steps) {
  m.Shape = std::move(content.Shape);
  m.Dims = std::move(content.Dims);
  m.FileSettings = std::move(content.Settings);
  m.Mesh.Clear();
  m.Result.Valid = false;
  session.ShapeErrState = 0;
  if (steps.OutlinePass && !m.Shape.Empty()) steps.OutlinePass(m);
  session.ShapeErrState = m.Scan.ShapeCheckErr;
  // The method follows the outline read: an outline that cannot be meshed
  // leaves only the line integral, one that can gives both back.
  session.FemUnavailable = session.ShapeErrState == 1;
  m.OutlineChanged();

  const SectionMesh& read = content.Mesh;
  // A grid counts only with both directions: 5 and 0 in the file leave both counts at 0.
  m.Mesh.GridNX = m.Mesh.GridNY = 0;
  if (read.GridNX > 0 && read.GridNY > 0) {
    if (steps.PlaceGrid) steps.PlaceGrid(m);
    // Overwrites the lines PlaceGrid has just set, so these copies must follow it.
    m.Mesh.GridNX = read.GridNX;
    m.Mesh.GridNY = read.GridNY;
    m.Mesh.GridX = read.GridX;
    m.Mesh.GridY = read.GridY;
  }
  // Nodes and elements go in after the outline pass, which discards any mesh it finds.
  m.Mesh.Nodes = read.Nodes;
  m.Mesh.NodeCnt = read.NodeCnt;
  m.Mesh.BndNodeCnt = read.BndNodeCnt;
  m.Mesh.Elems = read.Elems;
  m.Mesh.ElemCnt = read.ElemCnt;
  m.Result.Valid = false;

  v.ViewZoom = 1;
  v.ViewOffsetX = v.ViewOffsetY = 0;
  v.ZoomHistory = {};
}

namespace {

// The data file of the section, from now on.
void NameDataFile(SectionSession& session, const std::string& folder, const std::string& name) {
  session.CurFileName = name;
  session.DataFileName = name;
  session.Paths.DataDir = folder;
  session.Paths.DataFileName = name;
}

}  // namespace

void OpenSectionFile(SectionModel& model, SectionSession& session, SectionViewState& view, const std::string& folder,
                     const std::string& name, const AdoptSteps& steps) {
  if (name.empty()) return;
  const std::string path = env::DataFilePath(folder, name);
  SectionFileContent content = ReadSectionFile(path);
  AdoptSectionFile(model, session, view, std::move(content), steps);
  NameDataFile(session, folder, name);
}

void SaveSectionFile(SectionModel& model, SectionSession& session, const std::string& folder, const std::string& name) {
  const std::string path = env::DataFilePath(folder, name);
  // Tested before the rounding, so a refused name leaves the outline unrounded.
  if (SectionFileKindOf(name) == SectionFileKind::None) throw UnknownKindError(path);
  // Rounds the model itself, not a copy, so memory and file hold the same coordinates: 2.0004
  // becomes 2 in both.
  RoundShapeForSave(model.Shape);
  WriteSectionFile(ContentOf(model), path);
  NameDataFile(session, folder, name);
  session.DataChanged = false;
}

}  // namespace section
