#pragma once
// The model of the continuous-beam program: what its data files store and
// its calculation reads: the tables, the title and comment, and the unit
// codes every value is held in, with the results of the last calculations.
// Readers build a fresh BeamModel and the document adopts it whole, so that
// a read that fails changes nothing. The session and view state around it
// are BeamSession's and BeamView's (beam_session.h, beam_view.h); BeamDoc
// (beam_doc.h) composes the three, and only the window takes it whole.

#include "beam/document/beam_tables.h"

namespace beam {

struct BeamModel {
  BeamUnitCodes Units;
  BeamNodeTable Nodes;
  BeamMatTable Materials;
  BeamLoadPatternTable Patterns;
  BeamLoadWork LoadWork;
  MoveNodeTable MoveNodes;
  BeamDocInfo Info;
  BeamResultTables Results;
  bool operator==(const BeamModel&) const = default;
};

}  // namespace beam
