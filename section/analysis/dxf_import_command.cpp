/*
 * Replaces the model's outline with one read from a drawing, in an order that lets a refusal
 * return before the model or session is touched. The outcome of the check comes back through the
 * session's ShapeErrState, which decides whether the rounded outline stays.
 */
#include "section/analysis/dxf_import_command.h"

#include "common/textfile/file_error.h"
#include "section/analysis/shape_topology.h"
#include "section/files/section_undo_files.h"

namespace section {

bool DxfImportAsks(const SectionSession& session) { return session.DataChanged; }

DxfImportResult ImportDxfOutline(SectionModel& model, SectionSession& session, const std::string& path,
                                 const std::string& layer) {
  DxfImportResult res;
  DxfOutline outline;
  try {
    outline = ReadDxfOutlineFile(path, layer);
  } catch (const textfile::FileError& e) {
    res.status = DxfImportStatus::Unreadable;
    res.message = e.what();
    return res;
  }
  const OutlineShape& s = outline.shape;
  if (s.lines.empty() && s.arcs.empty() && s.circles.empty()) {
    res.status = DxfImportStatus::NoElements;
    res.message = "形状の要素がありません．";
    return res;
  }
  // Recorded only once both refusals are past, and before ApplyDxfOutline clears the old shape.
  RecordSectionChange(model, session, UndoKind::Shape);
  res.moved = outline.moved;
  ApplyDxfOutline(model, outline);
  session.DataChanged = true;
  // An earlier outline's failure must not count against this one in the test below.
  session.ShapeErrState = 0;
  const TopologyOutcome t = RefreshOutline(model, session);
  if (session.ShapeErrState == 1) {
    // The elements as drawn, for the repair: a rounding to the internal
    // unit could close or open a gap the drawing does not have.
    ApplyDxfOutline(model, ReadDxfOutlineFile(path, layer, false));
    RunTopologyPass(model, 1);
    res.status = DxfImportStatus::BadOutline;
    res.message = t.trace.check.message;
    res.warn = true;
  }
  return res;
}

}  // namespace section
