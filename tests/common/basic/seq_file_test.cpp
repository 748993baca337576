/*
 * Checks a writer of comma-separated records and the reader that takes them back, first on texts
 * held in memory and then through a file in a temporary folder. A SeqReader is consumed strictly
 * in order: each read moves its one position on, so the sequence of expectations in a test is
 * itself part of what is tested. Errors are compared by code through CodeOf, which leaves the
 * reader usable for checks made after the failure.
 */
#include "common/basic/seq_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/basic/basic_error.h"
#include "common/textfile/file_error.h"
#include "tests/support/temp_folder.h"

namespace basic {
namespace {

// Takes a plain function pointer, so the lambdas passed in can capture nothing and get the reader
// as their argument. The reader goes by reference, which lets a test look at its LineNo after the
// error.
ErrorCode CodeOf(void (*call)(SeqReader&), SeqReader& reader) {
  try {
    call(reader);
  } catch (const RuntimeError& e) {
    return e.code();
  }
  // ADD_FAILURE marks the test but does not leave the function, so a code must still be returned.
  // No test here expects InvalidCall, so the caller's comparison fails too.
  ADD_FAILURE() << "no error";
  return ErrorCode::InvalidCall;
}

// A number loses the zero before its point (-0.05 gives -.05), while a text is quoted whatever it
// holds, so an empty one still shows as a pair of quotes.
TEST(WriteFieldTest, FormsTable) {
  struct Case { WriteField field; const char* form; };
  const Case cases[] = {
      {WriteField::Number(0.5), ".5"},
      {WriteField::Number(-3), "-3"},
      {WriteField::Number(-0.05), "-.05"},
      {WriteField::Number(1e15), "1E+15"},
      {WriteField::Number(0), "0"},
      {WriteField::Integer(-7), "-7"},
      {WriteField::Integer(32767), "32767"},
      {WriteField::Text("A,B"), "\"A,B\""},
      {WriteField::Text(" 鉄骨 "), "\" 鉄骨 \""},
      {WriteField::Text(""), "\"\""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.field.Form(), c.form);
}

TEST(SeqWriterTest, RecordsAndLinesEndWithCrLf) {
  SeqWriter w;
  w.Write({WriteField::Integer(1)});
  w.Write({WriteField::Text("CAD A"), WriteField::Text("C:\\cad\\a.exe")});
  w.PrintLine("NODE_DATA");
  // An empty record still writes its line end, which is why the text closes with two of them and
  // Lines counts four.
  w.Write({});
  EXPECT_EQ(w.Text(), "1\r\n\"CAD A\",\"C:\\cad\\a.exe\"\r\nNODE_DATA\r\n\r\n");
  EXPECT_EQ(w.Lines().size(), 4u);
}

// What `Write #` puts out, `Input #` reads back unchanged: texts holding
// commas, blanks and Japanese, and numbers in every form.
TEST(SeqFileTest, WriteThenInputRoundTrip) {
  const std::vector<std::string> texts = {"A,B", "  前後に空白  ", "Ｈ－２００×１００", "", ",", "a, b, c"};
  // Paired with texts by index, and the loops run to texts.size(), so both lists must keep the
  // same length. The values are compared exactly, so the written form must carry all 15 digits of
  // 123456789012345.
  const std::vector<double> numbers = {0.5, -3, 1e15, -1.5e-5, 123456789012345.0, 0};
  SeqWriter w;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    w.Write({WriteField::Text(texts[i]), WriteField::Number(numbers[i]), WriteField::Integer(static_cast<int>(i))});
  }
  SeqReader r(w.Text());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(r.InputText(), texts[i]);
    EXPECT_EQ(r.InputNumber(), numbers[i]);
    EXPECT_EQ(r.InputInteger(), static_cast<int>(i));
  }
  EXPECT_TRUE(r.Eof());
}

// The CAD program list: one index, then pairs of quoted texts until the end.
TEST(SeqFileTest, IndexThenPairsUntilEof) {
  SeqReader r("2\r\n\"作図 A\",\"C:\\Program Files\\A\\a.exe\"\r\n\"B, ver.2\" , \"b.exe\"\r\n");
  EXPECT_EQ(r.InputInteger(), 2);
  std::vector<std::string> values;
  while (!r.Eof()) values.push_back(r.InputText());
  EXPECT_EQ(values, (std::vector<std::string>{"作図 A", "C:\\Program Files\\A\\a.exe", "B, ver.2", "b.exe"}));
}

// A value stream is read whatever its line layout; every line end ends a
// field as a comma does.
TEST(SeqFileTest, InputAcrossLineEnds) {
  // The blanks around 2 are dropped, the comma in "x, y" belongs to the text, and junk between the
  // closing quote and the next comma is skipped. LF ends the 4 and a lone CR ends the 5, but the
  // line break inside quotes stays in the value.
  SeqReader r("3,1.5\r\n  2 , \"x, y\"  junk ,4\n5\r-6,\"multi\r\nline\"\r\n7");
  EXPECT_EQ(r.InputInteger(), 3);
  EXPECT_EQ(r.InputNumber(), 1.5);
  EXPECT_EQ(r.InputText(), "2");
  EXPECT_EQ(r.InputText(), "x, y");
  EXPECT_EQ(r.InputLong(), 4);
  EXPECT_EQ(r.InputNumber(), 5);
  EXPECT_EQ(r.InputNumber(), -6);
  EXPECT_EQ(r.InputText(), "multi\r\nline");
  EXPECT_EQ(r.InputText(), "7");
  EXPECT_TRUE(r.Eof());
  EXPECT_EQ(CodeOf([](SeqReader& s) { s.InputText(); }, r), ErrorCode::InputPastEnd);
}

// A blank line is one empty field, so one-value-per-line files stay in step.
TEST(SeqFileTest, BlankLinesAndEmptyFields) {
  // The line of two blanks gives one empty field, and so does the gap between the comma after c
  // and its line end. With the quoted empty text that makes nine fields.
  SeqReader r("a\r\n\r\n  \r\nb,,c,\r\n\"\"\r\n1\r\n\r\n");
  const std::vector<std::string> want = {"a", "", "", "b", "", "c", "", "", "1"};
  for (const std::string& w : want) {
    // ASSERT stops the test here, because a read at the end would throw.
    ASSERT_FALSE(r.Eof());
    EXPECT_EQ(r.InputText(), w);
  }
  EXPECT_TRUE(r.Eof());  // the final empty line is the end
}

// One line end alone counts as the end of the data; a second one makes an empty field that can
// still be read, as a single blank does.
TEST(SeqFileTest, EofTable) {
  struct Case { const char* text; bool eof; };
  const Case cases[] = {
      {"", true},    {"\r\n", true},      {"\n", true},   {"\r", true},
      {"x", false},  {"\r\n\r\n", false}, {"\n\n", false}, {" ", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SeqReader(c.text).Eof(), c.eof) << c.text;
}

TEST(SeqFileTest, LineInputEveryLineEnd) {
  SeqReader r("a\r\nb\nc\rd,\"e\"\r\n\r\nlast");
  std::vector<std::string> lines;
  while (!r.Eof()) lines.push_back(r.LineInput());
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "d,\"e\"", "", "last"}));
  EXPECT_EQ(CodeOf([](SeqReader& s) { s.LineInput(); }, r), ErrorCode::InputPastEnd);
}

// A value stream with a trailer that is read line by line after the last
// value.
TEST(SeqFileTest, InputThenLineInput) {
  // Reading 3 also takes its line end. If it did not, the next LineInput would return an empty
  // line and not the title.
  SeqReader r("1,2\r\n3\r\nTitle, with comma\r\n");
  EXPECT_EQ(r.InputNumber(), 1);
  EXPECT_EQ(r.LineInput(), "2");
  EXPECT_EQ(r.InputNumber(), 3);
  EXPECT_EQ(r.LineInput(), "Title, with comma");
  EXPECT_TRUE(r.Eof());
}

TEST(SeqFileTest, NumberFieldsTable) {
  struct Case { const char* text; double value; };
  // Empty, blank and quoted empty fields all read as 0 without an error. D works as an exponent
  // letter, so 1D-2 is 0.01.
  const Case cases[] = {
      {"12.5", 12.5}, {" -.5 ", -0.5}, {"1E3", 1000}, {"1D-2", 0.01}, {"\"42\"", 42},
      {",", 0},       {"  ", 0},       {"\"\"", 0},   {"\r\n\r\n", 0}, {"&H10", 16},
  };
  for (const Case& c : cases) {
    SeqReader r(c.text);
    EXPECT_EQ(r.InputNumber(), c.value) << c.text;
  }
}

// The whole field must be a number: 12mm is refused, not read as 12. 40000 is above the 16-bit
// limit of 32767, and 3e9 is above the 32-bit limit of 2147483647.
TEST(SeqFileTest, NumberFieldErrors) {
  struct Case { const char* text; void (*read)(SeqReader&); ErrorCode code; };
  const Case cases[] = {
      {"abc", [](SeqReader& r) { r.InputNumber(); }, ErrorCode::TypeMismatch},
      {"12mm", [](SeqReader& r) { r.InputNumber(); }, ErrorCode::TypeMismatch},
      {"1 2", [](SeqReader& r) { r.InputNumber(); }, ErrorCode::TypeMismatch},
      {"40000", [](SeqReader& r) { r.InputInteger(); }, ErrorCode::Overflow},
      {"3e9", [](SeqReader& r) { r.InputLong(); }, ErrorCode::Overflow},
      {"", [](SeqReader& r) { r.InputNumber(); }, ErrorCode::InputPastEnd},
  };
  for (const Case& c : cases) {
    SeqReader r(c.text);
    EXPECT_EQ(CodeOf(c.read, r), c.code) << c.text;
  }
  // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4.
  SeqReader rounding("2.5,3.5,-2.5");
  EXPECT_EQ(rounding.InputInteger(), 2);
  EXPECT_EQ(rounding.InputInteger(), 4);
  EXPECT_EQ(rounding.InputLong(), -2);
}

// The line a refusal names is the one the failing field began on, whatever
// line ends and quoted line breaks came before it.
TEST(SeqFileTest, LineOfTheFieldReadLast) {
  SeqReader r("a,b\r\nc\nd\r\"multi\r\nline\",e\r\n\r\nf");
  EXPECT_EQ(r.LineNo(), 0);
  const int lines[] = {1, 1, 2, 3, 4, 5, 6, 7};
  for (int line : lines) {
    r.InputText();
    EXPECT_EQ(r.LineNo(), line);
  }
  EXPECT_EQ(CodeOf([](SeqReader& s) { s.InputText(); }, r), ErrorCode::InputPastEnd);
  EXPECT_EQ(r.LineNo(), 7);  // a read past the end leaves the last field's line

  SeqReader lines2("x\r\ny\r\n1,abc\r\n");
  lines2.LineInput();
  lines2.LineInput();
  EXPECT_EQ(lines2.LineNo(), 2);
  EXPECT_EQ(lines2.InputNumber(), 1);
  EXPECT_EQ(CodeOf([](SeqReader& s) { s.InputNumber(); }, lines2), ErrorCode::TypeMismatch);
  EXPECT_EQ(lines2.LineNo(), 3);
}

TEST(SeqFileTest, UnclosedQuoteTakesTheRest) {
  SeqReader r("\"abc, def\r\nghi");
  EXPECT_EQ(r.InputText(), "abc, def\r\nghi");
  EXPECT_TRUE(r.Eof());
}

class SeqFileOnDiskTest : public ::testing::Test {
 protected:
  std::string Path(const char* name) const { return (folder_ / name).string(); }
  testsupport::TempFolder tmp_{"seq_file_test"};
  // Initialised from tmp_, so it must stay declared after it: members are set up in the order of
  // their declaration.
  const std::filesystem::path folder_ = tmp_.Path();
};

TEST_F(SeqFileOnDiskTest, SaveAsWritesCp932AndOpenReadsItBack) {
  SeqWriter w;
  w.Write({WriteField::Integer(1)});
  w.Write({WriteField::Text("ｱ－髙"), WriteField::Number(0.5)});
  w.SaveAs(Path("PLOTWAY.INI"));

  // Binary mode keeps CR LF as two bytes; text mode on Windows would turn the pair into a single
  // LF.
  std::ifstream in(Path("PLOTWAY.INI"), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, "1\r\n\"\xB1\x81\x7C\xFB\xFC\",.5\r\n");

  SeqReader r = SeqReader::Open(Path("PLOTWAY.INI"));
  EXPECT_EQ(r.InputInteger(), 1);
  EXPECT_EQ(r.InputText(), "ｱ－髙");
  EXPECT_EQ(r.InputNumber(), 0.5);
  EXPECT_TRUE(r.Eof());
}

TEST_F(SeqFileOnDiskTest, OpenMissingFileIsRefusedForTheWholeFile) {
  try {
    SeqReader::Open(Path("missing.ini"));
    FAIL() << "no error";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.File(), Path("missing.ini"));
    EXPECT_EQ(e.Line(), 0);
    EXPECT_NE(std::string(e.what()).find("missing.ini"), std::string::npos);
  }
}

}  // namespace
}  // namespace basic
