/*
 * Checks which data file names the command line accepts, which reader each one gets, and what a
 * clone file is called after it has been read. The checks pass bare names and create no files.
 */
#include "frame/shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace frame {
namespace {

struct NameCase {
  const char* name;
  DataReader reader;  // None: not accepted
};

TEST(FrameCommandLineNames, AcceptedExtensionsAndTheirReaders) {
  // Case does not matter, and the last extension decides: frame.ZS12.bak is refused. The accepted
  // set is not regular: ZP10 and ZS10 are in it, ZV10 is not.
  const std::vector<NameCase> cases = {
      {"frame.ZS12", DataReader::ReadDataFile},    {"frame.zs12", DataReader::ReadDataFile},
      {"frame.ZP12", DataReader::ReadDataFile},    {"frame.ZV12", DataReader::ReadDataFile},
      {"frame.ZP11", DataReader::ReadDataFile},    {"frame.ZS11", DataReader::ReadDataFile},
      {"frame.ZV11", DataReader::ReadDataFile},    {"frame.ZP10", DataReader::ReadDataFile},
      {"frame.ZS10", DataReader::ReadDataFile},    {"frame.Z7S", DataReader::ReadDataFileOld},
      {"frame.z7p", DataReader::ReadDataFileOld},  {"frame.Z8S", DataReader::ReadDataFileOld},
      {"frame.Z8P", DataReader::ReadDataFileOld},  {"frame.Z9S", DataReader::ReadDataFileOld},
      {"frame.Z9P", DataReader::ReadDataFileOld},  {"frame(ｸﾛｰﾝ1).ct$", DataReader::ReadDataFile},
      {"TmpResult.CT$", DataReader::ReadDataFile}, {"frame.ZV10", DataReader::None},
      {"frame.ZR3", DataReader::None},             {"notes.txt", DataReader::None},
      {"frame.ZS12.bak", DataReader::None},        {"", DataReader::None},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Acceptance and reader must agree, so a refused name is one whose reader is None.
    EXPECT_EQ(IsAcceptedDataFileName(c.name), c.reader != DataReader::None);
    EXPECT_EQ(ReaderFor(c.name), c.reader);
  }
}

TEST(FrameCommandLineNames, ReadCloneTakesTheBuildsExtension) {
  // Only the extension changes; the clone mark stays in the name.
  EXPECT_EQ(CloneNameAfterRead("frame(ｸﾛｰﾝ1).ct$", false), "frame(ｸﾛｰﾝ1).ZS12");
  EXPECT_EQ(CloneNameAfterRead("frame(ｸﾛｰﾝ1).ct$", true), "frame(ｸﾛｰﾝ1).ZP12");
  EXPECT_EQ(CloneNameAfterRead("(ｸﾛｰﾝ2).CT$", false), "(ｸﾛｰﾝ2).ZS12");
}

}  // namespace
}  // namespace frame
