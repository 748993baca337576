#pragma once
// The saved mode result ("ZM12"; "ZM11", "ZM10" and "ZUM" are read alike):
// the calculation conditions, the damping texts, the added node masses, the
// exchanged structure's lines and the whole eigen report, so that the
// result opens again without the frame program. Code page 932, CR LF.
//
// Opening a result is transactional and touches no file: everything is
// read into fresh values (the structure from the saved exchange lines, the
// analysis model rebuilt from them, the modes from the saved report), and
// the caller adopts them only when all of it succeeded. The shared
// exchange file of the work folder is never rewritten, and no table of
// lines has a fixed limit.

#include <string>
#include <vector>

#include "common/textfile/line_source.h"
#include "vibration/exchange/saved_result_body.h"
#include "vibration/exchange/vib_struct_tables.h"
#include "vibration/mode_engine/eigen_report.h"
#include "vibration/mode_engine/mode_session.h"
#include "vibration/mode_model/mode_model.h"

namespace vibration::mode {

inline constexpr char kResultFileHead[] = "ゼンク１２－振動モード解析データ";
inline constexpr char kReportMarker[] = "SolverRV1V.repデータ";

struct ModeResultFile : SavedResultBody {
  std::string DataFileName;       // the frame program's data file
  std::string CalcMethod = kCalcMethodName;
  std::string AccuracyName;
  std::int16_t Divisions = 0;
  std::string DampMass, DampStiff;       // the texts of the damping boxes
  std::string CrDampMass, CrDampStiff;   // the critical coefficients' labels
  std::string DampMassRate, DampStiffRate;
  // The masses, counts, exchange lines and report of the body (the exchange
  // lines written up to the first line holding "TITLE_DATA", read back with
  // the title and comment blocks that follow the report).
  std::string Title, Comment;  // the comment's lines joined by CR LF
};

std::vector<std::string> ModeResultFileLines(const ModeResultFile& file);

// Reads the file's lines; a file that is no text (a control character in
// a line), that ends before its report, or whose numbers are not numbers,
// is refused with textfile::FileError at its line. places, when given, gets
// where the structure's and the report's lines stand in the file.
ModeResultFile ReadModeResultFile(textfile::LineSource& in, SavedResultPlaces* places = nullptr);

// A saved result opened whole: the file, the structure, the model and the
// modes of its report.
struct OpenedModeResult {
  ModeResultFile File;
  VibStructTables Structure;
  ModelBuild Model;
  // What the model's run knows before it solves (RowsOfRun, with the
  // file's damping): the matrix file of the result opened again is
  // written from it.
  EngineRun Rows;
  ModeResults Modes;
};

// Reads and rebuilds everything; throws textfile::FileError when any part
// cannot be read (the structure, a member the element cannot take, a model
// without supports, a report that does not fit the model, a mode that is
// not one of the model's (CheckModesOfTheModel), a figure the window could
// not show), each refusal at the line of the file: the
// structure and the report are read over their own lines, numbered as the
// file numbers them. omitSpurious and requested as the mode list reads
// them (ReadModeOptions).
OpenedModeResult OpenModeResult(textfile::LineSource& in, bool omitSpurious, int requested);

// Saves the file at path only when what is written opens again as a saved
// result opens (OpenModeResult): a file that would be refused is not
// written (textfile::FileError with the refusal and its line) and the file
// at path stays as it was.
void SaveModeResultFile(const std::string& path, const ModeResultFile& file);

}  // namespace vibration::mode
