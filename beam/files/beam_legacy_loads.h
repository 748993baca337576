#pragma once
// The distributed loads of the older layouts, which keep them per node: a
// node load (the intensity at the node, joined linearly to the next loaded
// node) and a span load (uniform on the span to the next node). They become
// trapezoidal loads when such a file is read, and are derived from the
// current pattern's trapezoidal loads when the model is saved in such a
// layout.

#include <vector>

#include "beam/document/beam_tables.h"

namespace beam {

// The trapezoidal loads of the legacy loads of nodes 1..count, in this
// order: for each node P (not the last) with a node load, one row from P to
// the next node Q with a node load (values the loads of P and Q; a P
// without such a Q gives no row); then for each node i (not the last) with
// a span load, one row from i to i + 1 with that load at both ends. Each
// row carries the X of its nodes. More rows than a pattern holds may come
// out: the reader refuses such a file.
std::vector<BeamTrapLoad> TrapezoidsFromLegacyLoads(const BeamNodeTable& nodes);

// Sets the legacy loads of nodes 1..count from the trapezoidal loads:
// every span load 0; for each row whose end X lies beyond its start X, the
// nodes whose X lies between them (both included) take the load the row
// has at them, linear between its values over the distance to the last of
// them (its start value when that is the start node itself); a load that is
// exactly 0 becomes 0.0001, since the older readers take 0 as no load. A
// node of two rows keeps the later one's.
void FillLegacyNodeLoads(BeamNodeTable& nodes, const BeamLoadSet& loads);

}  // namespace beam
