#include "common/env/data_file_path.h"

#include <gtest/gtest.h>

namespace env {
namespace {

TEST(DataFilePath, SplitsAtTheLastSeparator) {
  // The folder holds the file's own name: the split must not stop at its
  // first occurrence.
  PathParts p = SplitAtLastSeparator("/a/frame.ZS12/frame.ZS12");
  EXPECT_EQ(p.Folder, "/a/frame.ZS12");
  EXPECT_EQ(p.Name, "frame.ZS12");
  p = SplitAtLastSeparator("/data/ab/b");
  EXPECT_EQ(p.Folder, "/data/ab");
  EXPECT_EQ(p.Name, "b");
  p = SplitAtLastSeparator("/frame.ZS12");
  EXPECT_EQ(p.Folder, "/");
  EXPECT_EQ(DataFilePath(p.Folder, p.Name), "/frame.ZS12");
  p = SplitAtLastSeparator("frame.ZS12");
  EXPECT_EQ(p.Folder, "");
  EXPECT_EQ(p.Name, "frame.ZS12");
}

}  // namespace
}  // namespace env
