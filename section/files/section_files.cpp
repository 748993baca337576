#include "section/files/section_files.h"

#include "common/env/data_file_path.h"

namespace section {

void AdoptSectionFile(SectionDoc& doc, SectionFileContent content, const AdoptSteps& steps) {
  SectionModel& m = doc.Model();
  m.Shape = std::move(content.Shape);
  m.Dims = std::move(content.Dims);
  m.FileSettings = std::move(content.Settings);
  m.Mesh.Clear();
  m.Result.Valid = false;
  doc.ShapeErrState = 0;
  if (steps.OutlinePass && !m.Shape.Empty()) steps.OutlinePass(m);
  doc.ShapeErrState = m.Scan.ShapeCheckErr;
  // The method follows the outline read: an outline that cannot be meshed
  // leaves only the line integral, one that can gives both back.
  doc.FemUnavailable = doc.ShapeErrState == 1;
  m.OutlineChanged();

  const SectionMesh& read = content.Mesh;
  m.Mesh.GridNX = m.Mesh.GridNY = 0;
  if (read.GridNX > 0 && read.GridNY > 0) {
    if (steps.PlaceGrid) steps.PlaceGrid(m);
    m.Mesh.GridNX = read.GridNX;
    m.Mesh.GridNY = read.GridNY;
    m.Mesh.GridX = read.GridX;
    m.Mesh.GridY = read.GridY;
  }
  m.Mesh.Nodes = read.Nodes;
  m.Mesh.NodeCnt = read.NodeCnt;
  m.Mesh.BndNodeCnt = read.BndNodeCnt;
  m.Mesh.Elems = read.Elems;
  m.Mesh.ElemCnt = read.ElemCnt;
  m.Result.Valid = false;

  SectionViewState& v = doc.ViewState;
  v.ViewZoom = 1;
  v.ViewOffsetX = v.ViewOffsetY = 0;
  v.ZoomHistory = {};
}

void OpenSectionFile(SectionDoc& doc, const std::string& folder, const std::string& name, const AdoptSteps& steps) {
  if (name.empty()) return;
  const std::string path = env::DataFilePath(folder, name);
  SectionFileContent content = ReadSectionFile(path);
  AdoptSectionFile(doc, std::move(content), steps);
  doc.CurFileName = name;
  doc.DataFileName = name;
  doc.Paths.DataDir = folder;
  doc.Paths.DataFileName = name;
}

void SaveSectionFile(SectionDoc& doc, const std::string& folder, const std::string& name) {
  const std::string path = env::DataFilePath(folder, name);
  if (SectionFileKindOf(name) == SectionFileKind::None) throw UnknownKindError(path);
  RoundShapeForSave(doc.Shape);
  WriteSectionFile(ContentOf(doc), path);
  doc.CurFileName = name;
  doc.DataFileName = name;
  doc.Paths.DataDir = folder;
  doc.Paths.DataFileName = name;
  doc.DataChanged = false;
}

}  // namespace section
