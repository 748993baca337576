#pragma once
// The values the mode program's outputs show: the report's title, comment
// and header text, the conditions of the last engine run, the critical
// coefficients, the added masses and the modes held.

#include <cstdint>
#include <string>
#include <vector>

#include "vibration/mode_engine/mode_session.h"

namespace vibration::mode {

struct ModeOutputValues {
  std::string Title, Comment;  // the report's; the comment's lines joined by CR LF
  std::string HeaderText;      // file name and date as the report settings choose
  std::string DataFileName, AccuracyName;
  std::string CalcMethod = kCalcMethodName;
  std::int16_t Divisions = 0;
  double MassCoef = 0, StiffCoef = 0, CrMassCoef = 0, CrStiffCoef = 0;
  std::string CrMassText;      // the critical label; the critical line is written while its value is above 0
  std::vector<double> Masses;  // the added node masses of nodes 1.. (kg); empty: none
  std::vector<double> Freq, Period;  // [1..count]; [0] unused
  std::int16_t SignificantDigits = 4;
};

}  // namespace vibration::mode
