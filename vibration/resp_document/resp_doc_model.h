#pragma once
// The model of the response window: what its files store and its engine
// reads or leaves behind. The structure handed over (or restored from a
// saved result) with its exchange lines and the name of the frame's data
// file, and the run shown: the reader's model, the result tables, the
// report they were read from and the analysis model they belong to. A
// calculation or an opened result replaces the run whole or not at all, so
// that the tables never stand beside another model's report.

#include <string>
#include <vector>

#include "vibration/exchange/vib_struct_tables.h"
#include "vibration/resp_model/vib_analysis_model.h"
#include "vibration/resp_results/resp_report_reader.h"
#include "vibration/resp_results/resp_result_tables.h"

namespace vibration {

// The run the window shows.
struct RespShownRun {
  VibStructTables Structure;
  std::vector<std::string> ExchangeLines;
  RespReaderModel Model;
  RespResultTables Tables;
  std::vector<std::string> ReportLines;  // the report the tables were read from
  VibAnalysisModel Analysis;             // the model the tables belong to (the picture's shape)
};

struct RespDocModel : RespShownRun {
  bool HasStructure = false;
  // The frame program's data file ("NO_NAME" when it had none): from the
  // exchange file or from the saved result opened.
  std::string DataFileName = "NO_NAME";
  // The user's file the structure was read from (the exchange file handed
  // over, or the saved result opened): what a refusal of the structure
  // names.
  std::string StructureFile;
};

}  // namespace vibration
