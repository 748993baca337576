/*
 * Binds the suite's command line and clone rules to the frame's data file names. Acceptance,
 * choice of reader and parsing share one table, so a new extension is added in one place.
 */
#include "frame/shell/command_line.h"

namespace frame {

const startup::DataFileNames& FrameDataFileNames() {
  // Two lists, one for each reader; an extension in the wrong list would send the file to the
  // other layout's reader.
  static const startup::DataFileNames names{{"ZP12", "ZS12", "ZV12", "ZP11", "ZS11", "ZV11", "ZP10", "ZS10"},
                                            {"Z7S", "Z7P", "Z8S", "Z8P", "Z9S", "Z9P"}};
  return names;
}

bool IsAcceptedDataFileName(const std::string& name) {
  return startup::IsAcceptedDataFileName(name, FrameDataFileNames());
}

DataReader ReaderFor(const std::string& name) { return startup::ReaderFor(name, FrameDataFileNames()); }

// Given without the leading dot, in the same form as the names in the table above.
std::string DataExtension(bool planeBuild) { return planeBuild ? "ZP12" : "ZS12"; }

std::string CloneNameAfterRead(const std::string& cloneFileName, bool planeBuild) {
  return startup::CloneNameAfterRead(cloneFileName, DataExtension(planeBuild));
}

CommandLineFile ParseCommandLine(const std::string& text) {
  return startup::ParseCommandLine(text, FrameDataFileNames());
}

StartFileRead ReadCloneStartFile(const CommandLineFile& file, bool planeBuild, const DataFileReaderFn& readDataFile) {
  return startup::ReadCloneStartFile(file, DataExtension(planeBuild), readDataFile);
}

}  // namespace frame
