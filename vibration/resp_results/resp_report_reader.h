#pragma once
// Reads the response calculation's report back into the result tables: the
// calculation time and step from its head, and per output step the node
// translations and the element end forces. From these it forms the
// resultant displacements, evens out the shear forces along each cut
// member, computes the end stresses, and finds the fifteen extremes and the
// largest displacement of every input node.
//
// The report must be the one of the model given: a report that ends before
// its last output step, whose nodes or elements are not in their order,
// whose times do not follow the head's step, or that holds anything but a
// number where a number belongs is refused with the line that is wrong
// (textfile::FileError), and the tables handed in are left as they were.

#include <string>
#include <vector>

#include "common/textfile/line_source.h"
#include "vibration/exchange/vib_struct_tables.h"
#include "vibration/resp_model/resp_calc_input.h"
#include "vibration/resp_results/resp_result_tables.h"

namespace vibration {

// What the reader needs of the model that the report was computed for.
struct RespReaderModel {
  int NodeCount = 0, ElemCount = 0;
  int InputNodeCount = 0;
  // By analysis element 1..ElemCount: its end nodes, its input member (0 a
  // joint link) and the material whose section gives its stresses (0: none).
  std::vector<int> Node1{0}, Node2{0}, Member{0}, Mat{0};
  // By material: area (mm²) and section moduli ZxB', ZyB, ZzB (mm³).
  std::vector<double> A{0}, Zx{0}, Zy{0}, Zz{0};
};
RespReaderModel ReaderModelOf(const RespCalcInput& input, const VibStructTables& tables);

// The most values the tables may hold together; a report whose head asks
// for more is refused before anything is sized.
inline constexpr double kMaxResultValues = 4.0e8;

// Reads the report into out (replacing it whole on success only). Every
// figure the windows show of it (the displacements in mm, the forces, the
// moments in N·mm, the evened shears, the stresses, the times) must be one
// they can show (IsShown); one that is not is refused at the line it is
// made of. modelNote is what the refusal of a report whose blocks do not
// fit the model says of the model.
void ReadRespReport(textfile::LineSource& in, const RespReaderModel& model, RespResultTables& out,
                    const std::string& modelNote = "");

}  // namespace vibration
