#pragma once
// The one document object of the section program: the model (what the
// data file stores and the engine reads), the session around it and the
// view state of its window, each a member of its own. The main window owns
// it; readers, writers and the engine take doc.Model, the session's logic
// the parts it needs.

#include "section/document/section_model.h"
#include "section/document/section_session.h"
#include "section/document/section_view.h"

namespace section {

struct SectionDoc {
  SectionModel Model;
  SectionSession Session;
  SectionView View;

  SectionDoc() = default;
  SectionDoc(const SectionDoc&) = delete;
  SectionDoc& operator=(const SectionDoc&) = delete;
  SectionDoc(SectionDoc&&) = default;
  SectionDoc& operator=(SectionDoc&&) = default;
};

}  // namespace section
