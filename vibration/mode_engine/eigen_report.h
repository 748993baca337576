#pragma once
// The eigen report: what a run of the mode engine found, as the text file
// that the main window reads its modes from and that a saved mode result
// carries whole. Code page 932 on disk, CR LF, UTF-8 in memory.
//
// Layout: a head (problem type, title, matrix file, method, number of
// modes, the parameters, the largest diagonal entries of M, C and K), the
// eigenvalue table with the natural frequencies (one row per mode, or two
// rows of the damped pair per mode when damping is given), then per mode
// the verification line and the mode vector node by node (δX, δY, δZ, θx,
// θy, θz; 0 for a restrained direction). Numbers are written with fifteen
// significant digits, so that reading the report back gives the engine's
// values; the natural frequency is √λ / 2π.
//
// The modes read back (ModeResults) hold per mode the frequency, the period,
// the verification ratio and per node the translations × 1000, their
// length and the three rotations.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/textfile/line_source.h"
#include "vibration/mode_engine/mode_engine.h"

namespace vibration::mode {

inline constexpr char kReportTitleLine[] = "VORMIND立体構造データ";
inline constexpr int kMaxModeResults = 20;

struct ReportHead {
  std::string TitleLine = kReportTitleLine;  // the first record of the solver input
  std::string MatrixFilePath;                // the matrix echo the run wrote
};

// The lines of the report of a solved run.
std::vector<std::string> EigenReportLines(const EngineRun& run, const ReportHead& head);

// Line 3 of a report names the matrix file of its run. A report taken from
// a saved result names the file of the process that saved it, which is
// gone; it is made to name the one this process writes from the result
// (a report whose line 3 is no such record is left as it is).
void NameMatrixFile(std::vector<std::string>& reportLines, const std::string& matrixFilePath);

// Natural frequency (Hz) of an eigenvalue: √λ / 2π, 0 for λ ≤ 0.
double NaturalFrequency(double lambda);

// One damped pair of a Rayleigh-damped mode (C = αM + βK): the roots
// r ± i s of μ² + (α + βλ) μ + λ = 0 as the report writes them.
struct DampedPair {
  double Real = 0, Imag = 0, Magnitude = 0, Frequency = 0;
};
DampedPair DampedPairOf(double lambda, double alpha, double beta);

// A mode per node: translations × 1000, their length, rotations.
struct NodeShape {
  double DispX = 0, DispY = 0, DispZ = 0, DispAbs = 0;
  double RotX = 0, RotY = 0, RotZ = 0;

  bool operator==(const NodeShape&) const = default;
};

// A mode the spurious-mode filter left out, with its number in the report.
struct DroppedMode {
  int Number = 0;
  double Lambda = 0;
  double Frequency = 0;

  bool operator==(const DroppedMode&) const = default;
};

struct ModeResults {
  int Count = 0;   // modes held, at most kMaxModeResults
  bool Damped = false;
  double MassMax = 0, StiffMax = 0;
  // [1..Count]; [0] unused.
  std::vector<double> Lambda, Freq, Period, CheckRatio;
  std::vector<std::vector<NodeShape>> Shape;  // [mode][node], nodes 1..node count
  std::vector<DroppedMode> Dropped;
  int ReportCount = 0;  // modes the report holds

  bool operator==(const ModeResults&) const = default;
};

struct ReadModeOptions {
  int NodeCount = 0;           // nodes of the analysis model the report belongs to
  // Leave out the modes of no energy: a mode whose eigenvalue is at most
  // kZeroEnergyRatio times the largest diagonal stiffness over the largest
  // diagonal mass moves without straining the structure (a mechanism of
  // the model, or the round-off of one) and is no vibration of it. Every
  // other mode is kept, whatever it moves (an axial or purely vertical mode
  // has no rotation at all); the ones left out are listed in Dropped.
  bool OmitSpurious = false;
  int Requested = 0;           // modes to keep at most; 0: all; kRequestedOfTheReport
  // What the refusal of a report whose node blocks do not fit the model
  // says of the model (where it was built from).
  std::string ModelNote;
  // The largest diagonal terms of M, C and K of the model the report is
  // read for (RowsOfRun), when known: the report's must be the same to the
  // digits written, since they decide which modes are of no energy.
  struct LargestTerms {
    std::optional<double> MassMax, DampMax, StiffMax;
    // Where the damping coefficients of C came from, for the refusal of a
    // C whose largest term is not theirs.
    std::string DampingNote;
  } Model;
};
// The modes the Calculate that wrote the report asked for: with the omit
// switch on it computed twice as many as asked (the spurious ones among
// them to be left out), so a saved result gives back the modes it showed.
inline constexpr int kRequestedOfTheReport = -1;
inline constexpr double kZeroEnergyRatio = 1e-13;

// Reads the report; a report that ends early, names more modes than
// kMaxModeResults, has other node blocks than the model, holds anything but
// a number where the eigenvalue table or a verification line has one (an
// empty field included), or gives a figure the window cannot show (a
// negative frequency, a period 1/f beyond what is shown, a translation
// that is no number × 1000) is refused with textfile::FileError at its line.
ModeResults ReadEigenReport(textfile::LineSource& in, const ReadModeOptions& options);
// The same of the report's lines as a run leaves them, without copying
// them: they stay the caller's (also when the report is refused). label
// names them in a refusal.
ModeResults ReadEigenReportLines(std::vector<std::string>& lines, const std::string& label,
                                 const ReadModeOptions& options);

}  // namespace vibration::mode
