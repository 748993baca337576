#pragma once
// The torsion solver's input file (SolverT4.dat) and report (SolverT4.rep)
// that every finite-element calculation leaves in the work folder: the
// solver mesh with the shear modulus and the moment, and the section
// constants, the torsion constant, the twist and the nodal stresses of the
// run, or the heading lines and "ERR" when the run failed. Written as
// records of comma-separated fields, code page 932, CR LF; the report's
// values in single precision but the area.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "section/analysis/torsion_engine.h"

namespace section {

inline constexpr const char* kSolverInputName = "SolverT4.dat";
inline constexpr const char* kSolverReportName = "SolverT4.rep";
inline constexpr const char* kSolverTitle = "VORMIND Vesnor3D for Zenk3D V2 ";

// The lines of the input file for the solver mesh (nodes numbered 1..n and
// elements 1..m in list order).
std::vector<std::string> SolverInputLines(const TorsionMesh& mesh, double shearModulus, double moment);
void WriteSolverInput(const std::string& path, const TorsionMesh& mesh, double shearModulus, double moment);

struct SolverInput {
  std::string title;
  double shearModulus = 0;
  double moment = 0;
  TorsionMesh mesh;  // node numbers of the file mapped onto list positions
  std::vector<std::int32_t> nodeNumbers;  // the file's number of each listed node
};

// Reads an input file; refuses it with textfile::FileError at its line: a
// field that is no number, a count below 1 or beyond the tables, the file
// ending early, an element naming a node the file does not list, a node
// number given twice.
SolverInput ReadSolverInput(const std::string& path);

// The report's lines: the heading (lines 1 to 7) and, for a solved run,
// the results ending "END", otherwise "ERR".
std::vector<std::string> SolverReportLines(const std::string& inputPath, const TorsionMesh& mesh,
                                           const TorsionResult& result);
void WriteSolverReport(const std::string& path, const std::string& inputPath, const TorsionMesh& mesh,
                       const TorsionResult& result);

struct SolverReport {
  bool failed = false;  // the report ends "ERR" after its heading
  std::int32_t halfBand = 0;
  double cx = 0, cy = 0, area = 0, ix = 0, iy = 0;
  double zxNegative = 0, zxPositive = 0, zyNegative = 0, zyPositive = 0;
  double polarRadius = 0, torsionConstant = 0, torsionModulus = 0, twistPerLength = 0;
  std::vector<double> tauX, tauY, tau;  // per node
};

// Reads a report of n nodes; refuses it with textfile::FileError at its
// line when a field is no number or the report ends early.
SolverReport ReadSolverReport(const std::string& path, std::int32_t nodes);

}  // namespace section
