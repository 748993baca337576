#pragma once
// The CSV summary of the result shown: title and header line, the
// conditions, the added masses, the fifteen extremes with their times and,
// each on request, the node history and the element forces at the instant
// shown, and the comment. Every result value is the text the window shows,
// so the file matches the screen; texts are quoted by RFC 4180 (a quote
// inside doubled), the file written whole or not at all (csv::CsvFile).

#include <array>
#include <string>
#include <vector>

#include "common/csv/csv_file.h"
#include "vibration/resp_results/resp_conditions.h"
#include "vibration/resp_results/resp_force_grid.h"
#include "vibration/resp_results/resp_result_tables.h"

namespace vibration {

struct RespOutputValues {
  std::string Title, FileDateLine, DataFileName, Comment;
  RespConditions Conditions;  // as the last calculation took them
  double TotalTime = 0, TimeStep = 0, ShownTime = 0;
  int StepCount = 0;
  std::vector<double> Masses;  // kg of the nodes 1..; empty: no masses added
  std::array<std::string, kMaxKinds> MaxValue, MaxTime;  // the labels' texts
  bool WithDisp = false, WithStress = false;
  std::string Node, NodeMax, NodeMaxTime;
  std::vector<std::array<std::string, kNodeGridColumns>> NodeRows;    // without the captions
  std::vector<std::array<std::string, kForceGridColumns>> ForceRows;  // likewise
  int SigDigits = 4;
};

// The number text built into a text field: a blank before a number that is
// not negative, no zero before the point of a fraction (" .3", "-1.5").
std::string SignedNumText(double v);

// The added masses count as one for every node when no node holds a
// positive mass other than the first node's.
bool MassesUniform(const std::vector<double>& masses);

csv::CsvFile RespCsv(const RespOutputValues& v);

}  // namespace vibration
