#pragma once
// The memory a calculation of the current pattern takes beyond what the
// program holds, and the refusal of a run that would need more than the
// system offers. The results of every calculated pattern are kept for
// every element of the run (the result page, the diagrams and the outputs
// of any calculated pattern read them), so a beam of fine divisions
// calculated pattern after pattern grows by one pattern's results a run;
// the run that would not fit is refused before it starts, with the model
// and the results already made kept.

#include <cstdint>
#include <optional>

#include "beam/analysis/calc_run.h"
#include "beam/analysis/fem_engine.h"
#include "beam/document/beam_model.h"

namespace beam {

// Bytes of one pattern's results per analysis row, and of the engine's
// arrays and work per row.
std::uint64_t ResultBytesPerRow();
std::uint64_t EngineBytesPerRow();

// What a run of the current pattern at `divisions` elements a span adds:
// the engine's arrays where they are sized anew, the pattern's results
// where it holds none of this size, less the results it gives up (those of
// another node set).
std::uint64_t RunMemoryNeed(const BeamModel& model, const FemModel& fem, int divisions);

// The refusal of a run whose need exceeds the memory offered (a share of
// it is left to the rest of the program); nullopt when the run fits or
// when the system does not tell what it offers.
std::optional<CalcMessage> MemoryRefusal(std::uint64_t need, std::optional<std::uint64_t> offered);

// The outcome of a run the system refused memory to part way: the
// pattern without results (what it had is given up with the run), the same
// words as the refusal before a run, the model as it was.
CalcOutcome MemoryShortOutcome(BeamModel& model);

}  // namespace beam
