// The response program's sample exchange file in the program folder is the
// frame's sample exactly as the frame's own writer hands it over.
// ZENK_WRITE_FIXTURES=1 writes it anew.

#include <gtest/gtest.h>

#include <cstdlib>

#include "common/textfile/text_file.h"
#include "tests/vibration/vib_frame_sample.h"

namespace vibration {
namespace {

TEST(RespSampleFixture, IsTheFrameWritersExchangeFile) {
  const std::string source = testsupport::SourceDir() + "/vibration/program_files/Sample/ZENK3DVIB_sample.TMP";
  std::string text;
  for (const std::string& line : vibtest::FrameSampleExchangeLines()) text += line + "\n";
  if (const char* write = std::getenv("ZENK_WRITE_FIXTURES"); write != nullptr && std::string(write) == "1") {
    textfile::WriteFileAtomic(source, text);
  }
  EXPECT_EQ(textfile::ReadLines(testsupport::ProgramDir() + "/Sample/ZENK3DVIB_sample.TMP"),
            vibtest::FrameSampleExchangeLines());
}

}  // namespace
}  // namespace vibration
