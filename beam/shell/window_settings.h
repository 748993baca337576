#pragma once
// The settings the window's calculation and result table run with, as the
// document's settings give them: the calculation's divisions, shear areas,
// moment sign, gravity factor and unit factors; the result table's digits,
// units, flags and maxima highlight. The window and the continuous
// calculation take them alike.

#include "beam/analysis/calc_run.h"
#include "beam/document/beam_model.h"
#include "beam/document/beam_session.h"
#include "beam/results/result_table.h"

namespace beam {

CalcSettings CalcSettingsOf(const BeamModel& model, const BeamSession& session);
ResultTableSettings ResultSettingsOf(const BeamModel& model, const BeamSession& session);

}  // namespace beam
