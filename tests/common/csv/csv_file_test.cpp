// The CSV record form and the file: quoting that any CSV reader undoes,
// the numbers, CP932 with CR LF, and a failed write that leaves nothing.

#include "common/csv/csv_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/temp_folder.h"

namespace csv {
namespace {

TEST(CsvRecordForm, TextsAreQuotedAndTheirQuotesDoubled) {
  struct Case {
    const char* text;
    const char* field;
  } cases[] = {
      {"", "\"\""},
      {"節点No", "\"節点No\""},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"\"", "\"\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {" 1.25", "\" 1.25\""},
  };
  for (const Case& c : cases) EXPECT_EQ(CsvText(c.text), c.field) << c.text;
}

TEST(CsvRecordForm, NumbersAreUnquotedAndFieldsJoinedByCommas) {
  CsvRecord r;
  r.Text("a").Int(-3).Int(0).Real(0.5).Real(-0.05).Real(3000).Real(1.0 / 3).Text("");
  EXPECT_EQ(r.Line(), "\"a\",-3,0,0.5,-0.05,3000,0.333333333333333,\"\"");
  EXPECT_EQ(r.Fields(), 8);
  EXPECT_EQ(CsvRecord({"x", "y,z"}).Line(), "\"x\",\"y,z\"");
  // The runtime's own record form of a real.
  EXPECT_EQ(CsvRecord{}.WriteReal(0.5).WriteReal(-0.25).WriteReal(0).WriteReal(100).WriteReal(1e-5).Line(),
            ".5,-.25,0,100,1E-05");
}

std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CsvFileWrite, WritesCp932WithCrLfAfterEachRecord) {
  testsupport::TempFolder dir("csv_file");
  CsvFile f;
  f.Add(CsvRecord{"節点"});
  f.Add(CsvRecord().Int(1));
  const std::string path = (dir.Path() / "a.csv").string();
  f.SaveAs(path);
  EXPECT_EQ(ReadBytes(path), "\"\x90\xdf\x93_\"\r\n1\r\n");
  EXPECT_EQ(f.Text(), "\"節点\"\r\n1\r\n");
}

TEST(CsvFileWrite, AFailedWriteLeavesNoFileAndNoPartialFile) {
  testsupport::TempFolder dir("csv_file");
  CsvFile f;
  f.Add(CsvRecord{"x"});
  // A folder that does not exist.
  EXPECT_ANY_THROW(f.SaveAs((dir.Path() / "missing" / "a.csv").string()));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "missing"));
  // A target the file cannot replace (a folder of that name): the folder
  // keeps only what it held.
  std::filesystem::create_directory(dir.Path() / "b.csv");
  EXPECT_ANY_THROW(f.SaveAs((dir.Path() / "b.csv").string()));
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++entries;
  EXPECT_EQ(entries, 1);
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "b.csv"));
}

}  // namespace
}  // namespace csv
