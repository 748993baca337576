/*
 * Both paths join the folder and a fixed file name with exactly one slash, whether or not the
 * folder ends in one.
 */
#include "frame/report/report_files.h"

#include <gtest/gtest.h>

namespace frame {
namespace {

TEST(ReportFilesTest, BothFilesLieInTheWorkFolder) {
  EXPECT_EQ(ReportDataPath("/home/u/Zenk12"), "/home/u/Zenk12/ZN3DDATA.TMP");
  EXPECT_EQ(ReportPicturePath("/home/u/Zenk12/"), "/home/u/Zenk12/ZN3DIMG.TMP");
}

}  // namespace
}  // namespace frame
