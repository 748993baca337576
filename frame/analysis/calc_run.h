#pragma once
// What one run of the analysis driver is given, and the state its steps
// hand on to one another. The steps run in this order: sign factors; counts
// and sizing; input nodes with their nodal loads; link nodes of joints and
// of pin supports; supports, springs and forced displacements; member
// segments with their member loads; total mass; trapezoid loads;
// loaded-node entries, section rows and link elements; renumbering, solve
// and re-solve; member results.

#include <cstdint>
#include <string>
#include <vector>

namespace frame {

// The user's switches that reverse the sign of the axial force, of its
// colouring and of the two bending moments: 1 reverses, any other value
// keeps the sign.
struct SignSwitches {
  std::int16_t axial = 0;        // OptionSet.ChkForceXSet(0)
  std::int16_t axialColour = 0;  // OptionSet.ChkForceXSet(1)
  std::int16_t momentY = 0;      // ImgSet.ChkMoYFlg
  std::int16_t momentZ = 0;      // ImgSet.ChkMoZFlg
};

// Prepared by the Calculate command (or the centre-of-gravity command)
// before the run.
struct CalcInputs {
  int curPattern = 1;
  int divisions = 1;                 // segments per cut member, at least 1
  double linkOffset = 0;             // one tenth of the shortest member
  std::vector<double> memberLengths;  // per input member 1..count, from the data check
  SignSwitches signs;
  int sigDigits = 4;                 // significant digits the results are shown with (0: automatic)
};

// The state one run keeps between its steps.
struct CalcRun {
  std::vector<int> pinList;          // input nodes with a pin support, ascending
  std::vector<int> effectiveJoints;  // joints that own link nodes and elements, in table order
  int segmentNodeCount = 0;          // S: inner nodes of cut members
  int runAxialColourSign = 1;
  bool reSolveNeeded = false;        // a one-way support or brace asks for re-solves
  double totalMass = 0;              // kg
  int reSolvePasses = 0;             // re-solves run
  bool reSolveConverged = true;      // false when the last allowed pass still changed something
  std::string error;                 // why a run ended with a run-time error (state 4)
};

}  // namespace frame
