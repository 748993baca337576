#pragma once
// The one document object of the beam program: the model (what the data
// files store and the calculation reads), the session around it and the
// view state of its window, each a member of its own. The main window owns
// it; readers, writers and the calculation take doc.Model, the session's
// logic takes the parts it needs.

#include "beam/document/beam_model.h"
#include "beam/document/beam_session.h"
#include "beam/document/beam_view.h"

namespace beam {

struct BeamDoc {
  BeamModel Model;
  BeamSession Session;
  BeamView View;

  BeamDoc() = default;
  BeamDoc(const BeamDoc&) = delete;
  BeamDoc& operator=(const BeamDoc&) = delete;
  BeamDoc(BeamDoc&&) = default;
  BeamDoc& operator=(BeamDoc&&) = default;
};

}  // namespace beam
