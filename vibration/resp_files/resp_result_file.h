#pragma once
// The saved response result ("ZR12"; "ZR11", "ZR10" and "ZUR" are read
// alike): the calculation conditions, the added node masses, the exchanged
// structure's lines, the whole report of the run and the title and
// comment, so that the result opens again without calculating. Code page
// 932, CR LF; texts in quotes with a quote inside doubled, read back by a
// quote-aware split (older files, whose quotes were not doubled, read as
// before).
//
// Opening is transactional: the file, the structure, the model and the
// tables are read into fresh values and handed back only when all of it
// succeeded; nothing on disk is rewritten. The window adopts them whole,
// so that a file that cannot be read changes nothing.

#include <string>
#include <vector>

#include "common/textfile/line_source.h"
#include "vibration/exchange/saved_result_body.h"
#include "vibration/exchange/vib_struct_tables.h"
#include "vibration/resp_model/resp_calc_input.h"
#include "vibration/resp_model/vib_analysis_model.h"
#include "vibration/resp_results/resp_conditions.h"
#include "vibration/resp_results/resp_report_reader.h"

namespace vibration {

inline constexpr char kRespResultFileHead[] = "ゼンク１２－振動応答解析データ";
inline constexpr char kRespReportMarker[] = "SolverRV2V.repデータ";
inline constexpr char kRespResultFilter[] =
    "ゼンク構造解析12－振動応答解析(*.ZR12)|*.ZR12|ゼンク構造解析11－振動応答解析(*.ZR11)|*.ZR11|"
    "ゼンク構造解析10－振動応答解析(*.ZR10)|*.ZR10|ゼンク構造解析９－振動応答解析(*.ZUR)|*.ZUR";

struct RespResultFile : SavedResultBody {
  std::string DataFileName;  // the frame program's data file
  RespConditions Conditions;
  // The masses, counts, exchange lines and report of the body (the exchange
  // lines written up to the first line holding "TITLE_DATA", read back with
  // the title and comment blocks that follow the report).
  std::string Title, Comment;  // the comment's lines joined by CR LF

  bool operator==(const RespResultFile&) const = default;
};

std::vector<std::string> RespResultFileLines(const RespResultFile& file);

// Reads the file's lines; a file that is no text (a control character in
// a line), that ends before its report, whose numbers are not numbers or
// whose counts are beyond their bounds is refused with textfile::FileError
// at its line. places, when given, gets where the structure's and the
// report's lines stand in the file.
RespResultFile ReadRespResultFile(textfile::LineSource& in, SavedResultPlaces* places = nullptr);

// A saved result opened whole.
struct OpenedRespResult {
  RespResultFile File;
  VibStructTables Structure;
  RespReaderModel Model;
  RespResultTables Tables;
  VibAnalysisModel Analysis;  // the model the tables belong to
};

// Reads and rebuilds everything; throws textfile::FileError when any part
// cannot be read (the structure, a member the element cannot take, a model
// the build refuses, a report that does not fit the model, a figure the
// window could not show), each refusal at the line of the file: the
// structure and the report are read over their own lines, numbered as the
// file numbers them. previous: the tables shown now (where the extremes of
// a structure at rest are taken from).
OpenedRespResult OpenRespResult(textfile::LineSource& in, const RespResultTables& previous);

// Saves the file at path only when what is written opens again as a saved
// result opens (OpenRespResult): a file that would be refused is not
// written (textfile::FileError with the refusal and its line) and the file
// at path stays as it was.
void SaveRespResultFile(const std::string& path, const RespResultFile& file);

}  // namespace vibration
