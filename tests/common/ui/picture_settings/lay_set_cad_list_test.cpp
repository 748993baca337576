#include "common/ui/picture_settings/lay_set_cad_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace picture_settings {
namespace {

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Without a work folder, and before the list exists, the dialog offers no
// program and nothing is written.
TEST(LaySetCadList, NoFolderOrNoListOffersNothingAndWritesNothing) {
  testsupport::TempFolder tmp("lay_set_cad_list_none");
  env::ProgramPaths none;
  env::ProgramPaths fresh;
  fresh.WorkDir = tmp.Path().string();
  for (env::ProgramPaths* paths : {&none, &fresh}) {
    LaySetValues values;
    values.CadNames = {"old"};
    const LaySetCadList list = OfferCadList(*paths, values);
    EXPECT_TRUE(values.CadNames.empty());
    EXPECT_FALSE(values.ListDamaged);
    EXPECT_EQ(list.Path.empty(), paths == &none);
  }
  LaySetValues values;
  const LaySetCadList list = OfferCadList(none, values);
  EXPECT_FALSE(SaveCadChoice(none, list, 1));
  EXPECT_TRUE(std::filesystem::is_empty(tmp.Path()));
}

// The list's programs are offered in order; the choice is written back and
// becomes the program of the CAD drawing command.
TEST(LaySetCadList, TheChoiceIsWrittenBackIntoTheList) {
  testsupport::TempFolder tmp("lay_set_cad_list_good");
  env::ProgramPaths paths;
  paths.WorkDir = tmp.Path().string();
  WriteFile(tmp.Path() / env::kCadListFile, "1\r\n\"CAD A\",\"/opt/a\"\r\n\"CAD B\",\"/opt/b\"\r\n");
  LaySetValues values;
  const LaySetCadList list = OfferCadList(paths, values);
  EXPECT_EQ(values.CadNames, (std::vector<std::string>{"CAD A", "CAD B"}));
  EXPECT_FALSE(values.ListDamaged);
  ASSERT_TRUE(SaveCadChoice(paths, list, 2));
  EXPECT_EQ(paths.CadIndex, 2);
  EXPECT_EQ(paths.CadName, "CAD B");
  EXPECT_EQ(ReadFile(tmp.Path() / env::kCadListFile).substr(0, 3), "2\r\n");
}

// A damaged list offers no choice and is left as it is.
TEST(LaySetCadList, ADamagedListIsLeftAlone) {
  testsupport::TempFolder tmp("lay_set_cad_list_damaged");
  env::ProgramPaths paths;
  paths.WorkDir = tmp.Path().string();
  const std::string damaged = "abc\r\n";
  WriteFile(tmp.Path() / env::kCadListFile, damaged);
  LaySetValues values;
  const LaySetCadList list = OfferCadList(paths, values);
  EXPECT_TRUE(values.ListDamaged);
  EXPECT_TRUE(values.CadNames.empty());
  EXPECT_FALSE(SaveCadChoice(paths, list, 1));
  EXPECT_EQ(ReadFile(tmp.Path() / env::kCadListFile), damaged);
}

}  // namespace
}  // namespace picture_settings
