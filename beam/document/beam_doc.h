#pragma once
// The one document object of the beam program: the model (what the data
// files store and the calculation reads), the session around it and the
// view state of its window. The main window owns it; readers, writers and
// the calculation take its BeamModel, the session's logic takes the parts
// it needs.

#include "beam/document/beam_model.h"
#include "beam/document/beam_session.h"
#include "beam/document/beam_view.h"

namespace beam {

struct BeamDoc : BeamModel, BeamSession, BeamView {
  BeamDoc() = default;
  BeamDoc(const BeamDoc&) = delete;
  BeamDoc& operator=(const BeamDoc&) = delete;
  BeamDoc(BeamDoc&&) = default;
  BeamDoc& operator=(BeamDoc&&) = default;

  BeamModel& Model() { return *this; }
  const BeamModel& Model() const { return *this; }
  BeamSession& Session() { return *this; }
  BeamView& View() { return *this; }
};

}  // namespace beam
