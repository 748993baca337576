#pragma once
// The captions of the beam window's unit labels (SetTanniCaption): every
// table heading, data file and output copies them. The texts come from the
// unit codes (beam/document/beam_units.h); this is which label shows which,
// by the labels' names, and the heading of the base strengths.

#include <string>
#include <utility>
#include <vector>

#include "beam/document/beam_tables.h"

namespace beam {

// Label name and caption, in the order the window sets them: LblYangTan,
// LblMOTan, LblMMTan, LblFTan, LblYaTan, LblYTan(0), LblYTan(1),
// LblPosTan, LblDistTan(0), LblDistTan(1), LblLoadTan(0), LblLoadTan(1),
// LblMomentTan(0), LblMomentTan(1), LblBaneKTan(0), LblBaneKTan(1),
// LblMOTan2, LblMMtan2, and the frame FrmKijunTuyosa: the current material
// group's strength heading, a blank, the caption of LblYangTan. Throws
// std::invalid_argument for codes outside their lists.
std::vector<std::pair<std::string, std::string>> UnitLabelCaptions(const BeamUnitCodes& codes,
                                                                   const std::string& strengthHeading);

}  // namespace beam
