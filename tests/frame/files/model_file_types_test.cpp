/*
 * Checks how a file name, together with the plane or space build, decides the reader, the writer
 * with its confirmation, and the filters of the file dialogs. The functions look at the name alone
 * and no file is opened, so the names need not exist. Opening and saving have separate rules: a
 * type that can be read in a build is not necessarily one it can write.
 */
#include "frame/files/model_file_types.h"

#include <gtest/gtest.h>

namespace frame {
namespace {

TEST(ModelFileTypes, ReaderByNameAndBuild) {
  struct Case {
    const char* name;
    bool plane;
    ModelReader reader;
  } cases[] = {
      {"a.ZS12", false, ModelReader::Current}, {"a.zs12", false, ModelReader::Current},
      {"a.zv11", false, ModelReader::Current}, {"a.ZP12", false, ModelReader::Current},
      {"a.Z9P", false, ModelReader::Old},      {"a.z7s", false, ModelReader::Old},
      {"a.ZR2", false, ModelReader::ZR2},      {"a.zr2", false, ModelReader::ZR2},
      {"a.ZR3", false, ModelReader::ZR3},      {"a.Z3D", false, ModelReader::Z3D},
      {"a.z3d", false, ModelReader::None},     {"a.Z6R", false, ModelReader::Z6R},
      {"a.z6r", false, ModelReader::None},     {"a.ZN3", false, ModelReader::None},
      {"a.txt", false, ModelReader::None},     {"ZS12", false, ModelReader::Current},
      {"a.ZP11", true, ModelReader::Current},  {"a.ZS12", true, ModelReader::None},
      {"a.Z8P", true, ModelReader::Old},       {"a.Z8S", true, ModelReader::None},
      {"a.zn2", true, ModelReader::ZN},        {"a.Z6T", true, ModelReader::Z6},
      {"a.Z6R", true, ModelReader::Z6},        {"a.z6t", true, ModelReader::None},
  };
  // Letter case matters for some types: ZR2 is accepted in both cases, Z3D and Z6R in capitals
  // alone. The space build also reads plane files such as ZP12, while the plane build refuses
  // ZS12.
  for (const Case& c : cases) EXPECT_EQ(ReaderForOpen(c.name, c.plane), c.reader) << c.name << " " << c.plane;
  EXPECT_TRUE(IsViewerFileName("x.zv12"));
  EXPECT_TRUE(IsViewerFileName("x.ZV11"));
  EXPECT_FALSE(IsViewerFileName("x.ZS12"));
  // A viewer name needs more than the bare extension, although ReaderForOpen above accepts ZS12
  // without a dot.
  EXPECT_FALSE(IsViewerFileName("ZV12"));
}

TEST(ModelFileTypes, SaveTargets) {
  struct Case {
    const char* name;
    bool plane;
    ModelWriter writer;
    SaveConfirm confirm;
    bool exported;
  } cases[] = {
      {"a.ZS12", false, ModelWriter::Current, SaveConfirm::None, false},
      {"a.zv12", false, ModelWriter::Current, SaveConfirm::None, false},
      {"a.ZS10", false, ModelWriter::Current, SaveConfirm::None, false},
      {"a.ZP12", false, ModelWriter::None, SaveConfirm::None, false},
      {"a.ZR2", false, ModelWriter::ZR2, SaveConfirm::LowerVersionOther, true},
      {"a.zr3", false, ModelWriter::ZR3, SaveConfirm::LowerVersionOther, true},
      {"a.Z8S", false, ModelWriter::V9, SaveConfirm::LowerVersionPatterns, true},
      {"a.Z6R", false, ModelWriter::None, SaveConfirm::None, false},
      {"a.ZP11", true, ModelWriter::Current, SaveConfirm::None, false},
      {"a.Z9P", true, ModelWriter::V9, SaveConfirm::None, true},
      {"a.Z6R", true, ModelWriter::Z6R, SaveConfirm::LowerVersionOther, true},
      {"a.ZS12", true, ModelWriter::None, SaveConfirm::None, false},
      {"a", true, ModelWriter::None, SaveConfirm::None, false},
  };
  // Export and Confirm are independent: Z9P in the plane build is an export that asks nothing. The
  // space build reads ZP12 and Z6R but has no writer for either.
  for (const Case& c : cases) {
    const SaveTarget t = SaveTargetFor(c.name, c.plane);
    EXPECT_EQ(t.Writer, c.writer) << c.name;
    EXPECT_EQ(t.Confirm, c.confirm) << c.name;
    EXPECT_EQ(t.Export, c.exported) << c.name;
  }
}

TEST(ModelFileTypes, FiltersByBuild) {
  // Searching backwards from position 0 can match only at the start, so this asks for the build's
  // own type as the first filter.
  EXPECT_EQ(OpenFilter(true).rfind("ゼンク構造解析12－平面(*.ZP12)|*.ZP12|", 0), 0u);
  EXPECT_NE(SaveFilter(false, true).find("*.ZV12"), std::string::npos);
  EXPECT_EQ(SaveFilter(false, false).find("*.ZV"), std::string::npos);
  // The label for ZR2 differs between the dialogs, V2 when saving and Ver2 when opening, so the
  // two texts cannot be shared.
  EXPECT_NE(SaveFilter(false, false).find("立体ドルカンV2ﾃﾞｰﾀﾌｧｲﾙ(*.ZR2)|*.ZR2"), std::string::npos);
  EXPECT_NE(OpenFilter(false).find("立体ドルカンVer2ﾃﾞｰﾀﾌｧｲﾙ(*.ZR2)|*.ZR2"), std::string::npos);
}

}  // namespace
}  // namespace frame
