#include "common/textfile/line_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"

namespace textfile {
namespace {

TEST(FileErrorTest, MessageNamesFileAndLine) {
  struct Case {
    const char* file;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"/data/a.ZS12", 12, "/data/a.ZS12 (12行目): 数値を読めません"},
      {"/data/a.ZS12", 0, "/data/a.ZS12: 数値を読めません"},
      {"", 3, "(3行目): 数値を読めません"},
      {"", 0, "数値を読めません"},
  };
  for (const Case& c : cases) {
    const FileError e(c.file, c.line, "数値を読めません");
    EXPECT_STREQ(e.what(), c.message);
    EXPECT_EQ(e.File(), c.file);
    EXPECT_EQ(e.Line(), c.line);
    EXPECT_EQ(e.Cause(), "数値を読めません");
  }
}

TEST(SplitRecordTest, FieldsTable) {
  struct Case {
    const char* line;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {"1,2.5,-3", {"1", "2.5", "-3"}},
      {"\"A,B\",2", {"A,B", "2"}},
      {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},          // a doubled quote is one quote
      {"\"H\"200\",1", {"H\"200", "1"}},                        // a lone quote stays
      {"\"ab\"c,2", {"ab\"c,2"}},                                // no quote before a comma: the rest of the line
      {"\"open,2", {"open,2"}},                                  // no closing quote: the rest of the line
      {",,", {"", "", ""}},
      {"\"\",\"\"", {"", ""}},
      {"梁,\"柱, 壁\"", {"梁", "柱, 壁"}},
  };
  for (const Case& c : cases) {
    const RecordFields r = SplitRecord(c.line);
    EXPECT_EQ(r.Count(), static_cast<int>(c.fields.size())) << c.line;
    for (int i = 1; i <= static_cast<int>(c.fields.size()); ++i) {
      EXPECT_EQ(r[i], c.fields[static_cast<std::size_t>(i - 1)]) << c.line << " field " << i;
    }
    EXPECT_EQ(r[static_cast<int>(c.fields.size()) + 1], "") << c.line;
  }
  EXPECT_EQ(SplitRecord("").Count(), 0);
}

TEST(SplitRecordTest, ThirtyFieldsAtMost) {
  std::string line;
  for (int i = 1; i <= 32; ++i) line += (i > 1 ? "," : "") + std::to_string(i);
  const RecordFields r = SplitRecord(line);
  EXPECT_EQ(r.Count(), 31) << "more than thirty";
  EXPECT_EQ(r[30], "30");  // what follows the 30th field is dropped
  EXPECT_EQ(r[0], "");
  EXPECT_EQ(r[31], "");
  EXPECT_EQ(r[-1], "");
}

// A record of a kind holds its fields exactly: one short or one long is
// refused at its line, naming the kind and both counts; thirty fields are
// thirty, and a thirty-first is one too many.
TEST(SplitRecordTest, ARecordOfAnotherFieldCountIsRefusedAtItsLine) {
  std::string thirty, more;
  for (int i = 1; i <= 30; ++i) thirty += (i > 1 ? "," : "") + std::to_string(i);
  more = thirty + ",31";
  const struct {
    std::string line;
    int count;
    const char* refusal;  // none: taken
  } cases[] = {{"1,2,3", 3, nullptr},
               {"1,\"a,b\",3", 3, nullptr},
               {"1,2", 3, "節点の行の値の数が合いません（3個のところ2個あります）"},
               {"1,2,3,4", 3, "節点の行の値の数が合いません（3個のところ4個あります）"},
               {"", 1, "節点の行の値の数が合いません（1個のところ0個あります）"},
               {thirty, 30, nullptr},
               {more, 30, "節点の行の値の数が合いません（30個のところ30個を超えてあります）"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    LineSource in("f.txt", {"head", c.line, "tail"});
    in.Next();
    const RecordFields r = in.NextRecord();
    if (c.refusal == nullptr) {
      EXPECT_NO_THROW(in.CheckFields(r, c.count, "節点"));
      continue;
    }
    try {
      in.CheckFields(r, c.count, "節点");
      ADD_FAILURE() << "taken";
    } catch (const FileError& e) {
      EXPECT_EQ(e.Line(), 2);
      EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
    }
  }
}

TEST(SplitRecordTest, AtEveryCommaAsTheOlderWritersRecords) {
  struct Case {
    const char* line;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {"1,2.5,-3", {"1", "2.5", "-3"}},
      {"\"A,B\",2", {"A", "B", "2"}},               // a quoted comma still cuts
      {"\"H \"200\"\",1", {"H \"200\"", "1"}},       // a quote before the closing one stays
      {"\"\"\"x\"\"\"", {"\"\"x\"\""}},               // one quote off each end only
      {",,", {"", "", ""}},
      {"\"a\",,\"b\"", {"a", "", "b"}},
  };
  for (const Case& c : cases) {
    const RecordFields r = SplitRecordAtEveryComma(c.line);
    EXPECT_EQ(r.Count(), static_cast<int>(c.fields.size())) << c.line;
    for (int i = 1; i <= static_cast<int>(c.fields.size()); ++i) {
      EXPECT_EQ(r[i], c.fields[static_cast<std::size_t>(i - 1)]) << c.line << " field " << i;
    }
  }
  EXPECT_EQ(SplitRecordAtEveryComma("").Count(), 0);
  std::string many;
  for (int i = 1; i <= 32; ++i) many += (i > 1 ? "," : "") + std::to_string(i);
  const RecordFields r = SplitRecordAtEveryComma(many);
  EXPECT_EQ(r.Count(), 31) << "more than thirty";
  EXPECT_EQ(r[30], "30");  // what follows the thirtieth comma goes into no field
  // A line source cuts its records by the split it is set to.
  LineSource in("f", {"\"a,b\",1", "\"a,b\",1"});
  EXPECT_EQ(in.NextRecord()[1], "a,b");
  in.SetRecordSplit(RecordSplit::EveryComma);
  EXPECT_EQ(in.NextRecord()[1], "a");
}

TEST(IsTagLineTest, QuotedOrBareWithBlanks) {
  EXPECT_TRUE(IsTagLine("\"NODE_DATA\"", "NODE_DATA"));
  EXPECT_TRUE(IsTagLine("NODE_DATA", "NODE_DATA"));
  EXPECT_TRUE(IsTagLine("  \"NODE_DATA\"\t\r", "NODE_DATA"));
  EXPECT_FALSE(IsTagLine("\"NODE_DATA_END\"", "NODE_DATA"));
  EXPECT_FALSE(IsTagLine("\"NODE_DATA\",1", "NODE_DATA"));
  EXPECT_FALSE(IsTagLine("\"node_data\"", "NODE_DATA"));
}

// Runs call and returns the refusal it raised.
FileError RefusalOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const FileError& e) {
    return e;
  }
  ADD_FAILURE() << "no refusal";
  return FileError("", -1, "");
}

TEST(LineSourceTest, RefusalsNameTheLine) {
  LineSource in("t.ZS12", {"\"A\"", "1,40000,3E9", "x", "2.5,NaN"});
  EXPECT_EQ(in.LineNo(), 0);
  in.Next();
  const RecordFields r = in.NextRecord();
  EXPECT_EQ(in.LineNo(), 2);
  EXPECT_EQ(in.Int(r, 1), 1);
  const FileError tooBig = RefusalOf([&] { in.Int(r, 2); });
  EXPECT_EQ(tooBig.File(), "t.ZS12");
  EXPECT_EQ(tooBig.Line(), 2);
  EXPECT_NE(tooBig.Cause().find("40000"), std::string::npos) << tooBig.what();
  EXPECT_EQ(in.Long(r, 2), 40000);
  EXPECT_EQ(RefusalOf([&] { in.Long(r, 3); }).Line(), 2);

  // Checked: a count or index must be a whole number within its bounds.
  struct Case {
    double value;
    bool accepted;
  };
  const Case cases[] = {{0, true},   {999, true},  {-1, false}, {1000, false},
                        {2.5, false}, {std::nan(""), false}, {std::numeric_limits<double>::infinity(), false}};
  for (const Case& c : cases) {
    if (c.accepted) {
      EXPECT_EQ(in.Checked(c.value, 0, 999, "節点数"), static_cast<int>(c.value));
    } else {
      const FileError e = RefusalOf([&] { in.Checked(c.value, 0, 999, "節点数"); });
      EXPECT_EQ(e.Line(), 2) << c.value;
      EXPECT_NE(e.Cause().find("節点数"), std::string::npos) << e.what();
      EXPECT_NE(e.Cause().find("999"), std::string::npos) << e.what();
    }
  }

  // The end of the file is refused at the line that is missing.
  in.Skip(2);
  EXPECT_TRUE(in.Eof());
  const FileError ended = RefusalOf([&] { in.Next(); });
  EXPECT_EQ(ended.Line(), 5);
  EXPECT_EQ(ended.Cause(), "ファイルが途中で終わっています");
}

// A source over blocks of a file a reader handed on names the file's lines:
// the block's first line is the file's line of its run, a second run (the
// lines after a part left out) goes on from its own line, and the end of
// the block is the line after its last.
TEST(LineSourceTest, ABlockOfAFileNamesTheFilesLines) {
  LineSource in("r.ZM12", {"a", "b", "x,1", "c", "y,NaN"}, {{0, 21}, {3, 401}});
  EXPECT_EQ(in.LineNo(), 20);
  in.Skip(2);
  EXPECT_EQ(in.LineNo(), 22);
  const RecordFields r = in.NextRecord();
  EXPECT_EQ(RefusalOf([&] { in.Fail("壊れています"); }).Line(), 23);
  EXPECT_EQ(RefusalOf([&] { in.FailAt(21, "前の行"); }).Line(), 21);
  EXPECT_EQ(RefusalOf([&] { in.FailAt(0, "全体"); }).what(), std::string("r.ZM12: 全体"));
  EXPECT_EQ(in.Num(r, 2), 1);
  in.Next();
  EXPECT_EQ(in.LineNo(), 401);
  const RecordFields bad = in.NextRecord();
  EXPECT_EQ(RefusalOf([&] { in.Num(bad, 2); }).Line(), 402);
  EXPECT_EQ(RefusalOf([&] { in.Next(); }).Line(), 403);
  // A block that does not start at the file's first line refuses its
  // control characters at the file's line too.
  const LineSource control("r.ZM12", {"ok", "b\x01d"}, {{0, 30}});
  EXPECT_EQ(RefusalOf([&] { control.RefuseControlCharacters(); }).Line(), 31);
  // An empty block ends at its first line.
  LineSource empty("r.ZM12", {}, {{0, 7}});
  EXPECT_EQ(RefusalOf([&] { empty.Next(); }).Line(), 7);
}

// A numeric field is one number, or empty (0); whatever else it holds is
// refused at its line rather than read as 0 or as its leading number. A
// text field the programs read by its leading number keeps the lenient scan.
TEST(LineSourceTest, NumericFieldsAreNumbersOrRefused) {
  struct Case {
    const char* field;
    double value;   // when accepted
    bool accepted;
    double leading;  // LeadingNumber of the same text
  };
  const Case cases[] = {
      {"12.5", 12.5, true, 12.5},
      {" -3 ", -3, true, -3},
      {".5", 0.5, true, 0.5},
      {"1E+308", 1e308, true, 1e308},
      {"-1E+308", -1e308, true, -1e308},
      {"1E-320", 1e-320, true, 1e-320},
      {"-0", 0, true, 0},
      {"2147483647", 2147483647, true, 2147483647},
      {"", 0, true, 0},
      {"  ", 0, true, 0},
      {"NaN", 0, false, 0},
      {"abc", 0, false, 0},
      {"6000abc", 0, false, 6000},
      {"inf", 0, false, 0},
      {"-1.#IND", 0, false, -1},
      {"1,5", 0, false, 1},  // a quoted field with a comma in it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    LineSource in("t.ZS12", {"x", std::string("1,\"") + c.field + "\",3"});
    in.Next();
    const RecordFields r = in.NextRecord();
    EXPECT_EQ(LineSource::LeadingNumber(r, 2), c.leading);
    if (c.accepted) {
      EXPECT_EQ(in.Num(r, 2), c.value);
      continue;
    }
    const FileError e = RefusalOf([&] { in.Num(r, 2); });
    EXPECT_EQ(e.Line(), 2);
    EXPECT_EQ(e.Cause(), std::string("2番目の値 ") + c.field + " は数値ではありません");
    // The integer reads take the same fields.
    EXPECT_EQ(RefusalOf([&] { in.Int(r, 2); }).Cause(), e.Cause());
    EXPECT_EQ(RefusalOf([&] { in.Long(r, 2); }).Cause(), e.Cause());
  }
  LineSource in("t.ZS12", {"1E+999"});
  const RecordFields r = in.NextRecord();
  EXPECT_EQ(RefusalOf([&] { in.Num(r, 1); }).Cause(), "1番目の値 1E+999 は数値の範囲を超えています");
}

// A number nearer to 0 than any double is refused at its line as one
// beyond the range above it is, rather than read as the 0 it is not; a
// denormal, 0 written with an exponent and the texts of the BASIC
// conversion are numbers as they were.
TEST(LineSourceTest, NumbersBelowTheRangeOfADoubleAreRefused) {
  for (const char* text : {"1e-400", "-1E-400", "1D-400", " 2.5E-330 ", "0.0001E-324"}) {
    SCOPED_TRACE(text);
    LineSource in("t.ZM12", {"x", std::string("\"a\",") + text});
    in.Next();
    const RecordFields r = in.NextRecord();
    const FileError e = RefusalOf([&] { in.Num(r, 2); });
    EXPECT_EQ(e.Line(), 2);
    EXPECT_EQ(e.Cause(), std::string("2番目の値 ") + text + " は 0 に近すぎて数値の範囲を超えています");
    EXPECT_EQ(RefusalOf([&] { in.RequiredNum(r, 2); }).Cause(), e.Cause());
  }
  const struct {
    const char* text;
    double value;
  } kept[] = {{"1E-320", 1e-320}, {"0E-400", 0}, {"0.000E-999", 0}, {"1D+05", 1e5}, {"&H10", 16}, {"-0", 0}};
  for (const auto& c : kept) {
    SCOPED_TRACE(c.text);
    LineSource in("t.ZM12", {std::string("\"a\",") + c.text});
    const RecordFields r = in.NextRecord();
    EXPECT_EQ(in.Num(r, 2), c.value);
  }
}

// What is no text is refused in words: a file with a control character at
// the line that holds it, a number field of bytes that are no characters
// without those bytes; a tab and the text of a field that is text are
// still what they were.
TEST(LineSourceTest, WhatIsNoTextIsRefusedInWordsWithoutItsBytes) {
  // The head of a PNG picture read as text: CR LF end its first line.
  const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\x90", 20);
  const std::vector<std::string> lines = SplitLines(FromCp932(png));
  ASSERT_GE(lines.size(), 2u);
  const LineSource picture("portal.ZM12", lines);
  const FileError e = RefusalOf([&] { picture.RefuseControlCharacters(); });
  EXPECT_EQ(e.File(), "portal.ZM12");
  EXPECT_EQ(e.Line(), 2);
  EXPECT_EQ(e.Cause(), "文字でない制御コードがあります（ファイルが壊れているか、別の種類のファイルです）");
  EXPECT_EQ(std::string(e.what()).find('\x1a'), std::string::npos);
  EXPECT_NO_THROW(LineSource("a.ZM12", {"\"構造\"\t,1", ""}).RefuseControlCharacters());

  // Bytes that are no code page 932 characters in a number field.
  LineSource in("b.ZM12", {FromCp932("\"計算精度\",\"低\",\"精度係数\",\x80\xfd\xff")});
  const RecordFields r = in.NextRecord();
  const std::string cause = RefusalOf([&] { in.Num(r, 4); }).Cause();
  EXPECT_EQ(cause, "4番目の値（文字として読めないバイトを含みます）は数値ではありません");
  EXPECT_EQ(RefusalOf([&] { in.Int(r, 4); }).Cause(), cause);
}

// A table is refused at the first row beyond its bound, naming it.
TEST(LineSourceTest, RowsBeyondTheBoundAreRefusedAtTheirLine) {
  LineSource in("t.ZS12", {"a", "b"});
  in.Next();
  in.CheckRoom(998, 999, "節点");
  in.Next();
  const FileError e = RefusalOf([&] { in.CheckRoom(999, 999, "節点"); });
  EXPECT_EQ(e.Line(), 2);
  EXPECT_EQ(e.Cause(), "節点の行数が上限999を超えています");
}

TEST(LineSourceTest, SearchesAndLookAhead) {
  LineSource in("t", {"a", "\"NODE_DATA\"", "1,2", "END here", "b"});
  in.SearchTag("NODE_DATA");
  EXPECT_EQ(in.LineNo(), 2);
  const std::size_t at = in.Position();
  EXPECT_EQ(in.Next(), "1,2");
  in.Rewind(at);
  EXPECT_EQ(in.Next(), "1,2");
  EXPECT_TRUE(in.SearchContaining("END"));
  EXPECT_EQ(in.LineNo(), 4);
  EXPECT_FALSE(in.SearchContaining("END"));
  EXPECT_TRUE(in.Eof());

  LineSource other("t", {"a", "b"});
  const FileError missing = RefusalOf([&] { other.SearchTag("ELEM_DATA"); });
  EXPECT_EQ(missing.Line(), 2);
  EXPECT_EQ(missing.Cause(), "\"ELEM_DATA\" が見つかりません");
}

TEST(LineSourceTest, OpenReadsCodePage932AndRefusesAMissingFile) {
  testsupport::TempFolder dir("line_source");
  const std::string path = (dir.Path() / "a.csv").string();
  WriteFileAtomic(path, "\"\x81\x7C\",1\r\nNODE\r\n");
  LineSource in = LineSource::Open(path);
  EXPECT_EQ(in.Label(), path);
  EXPECT_EQ(in.NextRecord()[1], "－");
  EXPECT_EQ(in.Next(), "NODE");
  EXPECT_TRUE(in.Eof());

  const std::string missing = (dir.Path() / "none.csv").string();
  const FileError e = RefusalOf([&] { LineSource::Open(missing); });
  EXPECT_EQ(e.File(), missing);
  EXPECT_EQ(e.Line(), 0);

  // A file the program can do without reads as one without lines.
  EXPECT_EQ(LineSource::OpenOptional(path).Next(), "\"－\",1");
  for (const std::string& absent : {missing, dir.Path().string()}) {
    const LineSource none = LineSource::OpenOptional(absent);
    EXPECT_TRUE(none.Eof()) << absent;
    EXPECT_EQ(none.Label(), absent);
  }
}

TEST(WriteTagTest, QuotedTagRecordReadsBackAsTag) {
  basic::SeqWriter out;
  WriteTag(out, "NODE_DATA");
  ASSERT_EQ(out.Lines().size(), 1u);
  EXPECT_EQ(out.Lines()[0], "\"NODE_DATA\"");
  EXPECT_TRUE(IsTagLine(out.Lines()[0], "NODE_DATA"));
}

}  // namespace
}  // namespace textfile
