#pragma once
// The DXF outline import as the command runs it on the document, once the
// user has picked the file and the layer (and, when the section has unsaved
// changes, agreed to replace it: DxfImportAsks): the drawing read, an undo
// step recorded before anything changes, the outline replaced, the
// data-changed mark set, and the topology pass run. A drawing that cannot
// be read, or a layer without elements, changes nothing. An outline that
// fails the check stays as drawn (not rounded) for the user to repair, and
// the finite-element method is unavailable until it is.

#include <string>

#include "section/analysis/dxf_outline.h"
#include "section/document/section_model.h"
#include "section/document/section_session.h"

namespace section {

// Whether replacing the outline discards unsaved changes, so that the
// command asks first.
bool DxfImportAsks(const SectionSession& session);

enum class DxfImportStatus : std::uint8_t { Imported, Unreadable, NoElements, BadOutline };

struct DxfImportResult {
  DxfImportStatus status = DxfImportStatus::Imported;
  std::string message;  // the refusal, the check's message, or empty
  bool moved = false;   // the drawing was moved to the origin (the information message)
  bool warn = false;    // the outline check's warning is due
};

// The import into the model; the undo step, the data-changed mark and the
// shape-check state are the session's.
DxfImportResult ImportDxfOutline(SectionModel& model, SectionSession& session, const std::string& path,
                                 const std::string& layer);

}  // namespace section
