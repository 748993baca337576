// The reader of the report data file: texts written by the one writer
// helper come back unchanged, fields are grouped into rows by the
// catalogue's column count across line ends, a section ends at its end tag
// wherever that stands, a tag is looked up in the catalogue group of the
// report kind, and a file of the wrong shape is refused at its line.

#include "frame/report/report_data_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/basic/seq_file.h"
#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"
#include "frame/report/report_data_file.h"
#include "tests/support/temp_folder.h"

namespace frame {
namespace {

using textfile::LineSource;

const char kOpening[] = R"("計算タイトル","T","ファイル名，作成日付","D")";

ReportDataFile Read(std::vector<std::string> lines, int kind = kReportFull) {
  LineSource in("ZN3DDATA.TMP", std::move(lines));
  return ReadReportData(in, kind);
}

// Texts that a naive quoted-field reader would break, written through the
// writer helper as one row of the comment section and read back.
TEST(ReportDataReader, AwkwardTextsComeBackUnchanged) {
  const std::vector<std::string> texts = {
      "",
      "a,b",
      "say \"hi\"",
      "\"",
      "\"\"",
      ",\",",
      "全角，カンマ",
      "ﾊﾝｶｸｶﾀｶﾅ",
      "*****",
      " 12.5 CMAX",
      "1行目\r\n2行目",
      "COM_DATA",  // a tag inside a section is data
  };
  for (const std::string& t : texts) {
    SCOPED_TRACE(t);
    ReportDataFile file;
    file.Title = t;
    file.FileDateLine = t;
    AddRow(AddSection(file, 27, ""), {TextField(t)});
    basic::SeqWriter out;
    WriteReportDataLines(file, out);
    const ReportDataFile back = Read(textfile::SplitLines(out.Text()));
    EXPECT_EQ(back, file);
  }
}

TEST(ReportDataReader, NumbersStandBareAndTextsInQuotes) {
  EXPECT_EQ(RecordLine({IntField(-3), RealField(0.5), RealField(1e15), TextField("a\"b")}), R"(-3,.5,1E+15,"a""b")");
  EXPECT_EQ(Read({kOpening, R"("ELEM_DATA","要素","H1","H2","H3","H4","H5",1,2,3,4,.5,"ELEM_DATA_END")"})
                .Sections.at(0)
                .Rows.at(0),
            (ReportRow{{"1", true}, {"2", true}, {"3", true}, {"4", true}, {".5", true}}));
}

// The report reads fields, not lines: records of another length shift the
// grouping into rows, whatever the line ends say.
TEST(ReportDataReader, RowsFollowTheColumnCountNotTheLines) {
  const ReportDataFile f = Read({kOpening, R"("BIKOU_DATA","備考","a","b","c")", R"("d","BIKOU_DATA_END")"});
  ASSERT_EQ(f.Sections.size(), 1u);
  const ReportDataSection& s = f.Sections[0];
  EXPECT_EQ(s.Title, "備考");
  EXPECT_EQ(s.Rows, (std::vector<ReportRow>{TextRow({"a", "b"}), TextRow({"c", "d"})}));
}

// The end tag ends its section wherever it stands: in place of the title,
// within the header records, within a row. The next section reads on.
TEST(ReportDataReader, TheEndTagEndsASectionAtAnyField) {
  struct Case {
    const char* name;
    std::string section;
    bool hasTitle;
    std::vector<ReportRow> headers;
    std::vector<ReportRow> rows;
  };
  const Case cases[] = {
      {"tag and end only", R"("RES4_DATA","RES4_DATA_END")", false, {}, {}},
      {"title only", R"("RES4_DATA","ねじり","RES4_DATA_END")", true, {}, {}},
      {"in the first header", R"("RES4_DATA","ねじり","a","b","RES4_DATA_END")", true, {TextRow({"a", "b"})}, {}},
      {"between the headers",
       R"("RES4_DATA","ねじり","1","2","3","4","5","6","RES4_DATA_END")",
       true,
       {TextRow({"1", "2", "3", "4", "5", "6"})},
       {}},
      {"within a row",
       R"("RES4_DATA","t","1","2","3","4","5","6","","","","","","","x","y","RES4_DATA_END")",
       true,
       {TextRow({"1", "2", "3", "4", "5", "6"}), EmptyRow(6)},
       {TextRow({"x", "y"})}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReportDataFile f = Read({kOpening, c.section, R"("COM_DATA","c","COM_DATA_END")"});
    ASSERT_EQ(f.Sections.size(), 2u);
    const ReportDataSection& s = f.Sections[0];
    EXPECT_EQ(s.Row, 20);
    EXPECT_EQ(s.HasTitle, c.hasTitle);
    EXPECT_EQ(s.Headers, c.headers);
    EXPECT_EQ(s.Rows, c.rows);
    EXPECT_EQ(f.Sections[1].Rows, std::vector<ReportRow>{TextRow({"c"})});
  }
}

// One tag stands for different catalogue rows in different report kinds:
// the element detail's summary has no header record, the full report's
// summary has one.
TEST(ReportDataReader, ATagIsLookedUpInTheCatalogueOfTheReportKind) {
  const std::vector<std::string> lines = {kOpening, R"("BASE_DATA","基本","a","b","c","d","e","BASE_DATA_END")"};
  const ReportDataFile full = Read(lines, kReportFull);
  EXPECT_EQ(full.Sections.at(0).Row, 1);
  EXPECT_EQ(full.Sections.at(0).Headers.size(), 1u);
  EXPECT_TRUE(full.Sections.at(0).Rows.empty());
  const ReportDataFile detail = Read(lines, kReportElementDetail);
  EXPECT_EQ(detail.Sections.at(0).Row, 28);
  EXPECT_TRUE(detail.Sections.at(0).Headers.empty());
  EXPECT_EQ(detail.Sections.at(0).Rows.size(), 1u);
  ASSERT_NE(full.Find("BASE_DATA"), nullptr);
  EXPECT_EQ(full.Find(1), full.Find("BASE_DATA"));
  EXPECT_EQ(full.Find(28), nullptr);
  // A kind without tables reads the opening record alone.
  const ReportDataFile none = Read(lines, 9);
  EXPECT_EQ(none.Title, "T");
  EXPECT_EQ(none.FileDateLine, "D");
  EXPECT_TRUE(none.Sections.empty());
}

TEST(ReportDataReader, AFileOfTheWrongShapeIsRefusedAtItsLine) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    int line;
  };
  const Case cases[] = {
      {"fewer than four opening fields", {R"("計算タイトル","T")"}, 1},
      {"an unknown tag", {kOpening, R"("NO_SUCH_DATA")"}, 2},
      {"a tag of another report kind", {kOpening, R"("SHUUKEI_DATA")"}, 2},
      {"no end tag", {kOpening, R"("COM_DATA","a")", R"("b")"}, 3},
      {"an unclosed quote", {kOpening, R"("COM_DATA","a)", "b"}, 3},
      {"text after a closing quote", {kOpening, R"("COM_DATA","a"x,"COM_DATA_END")"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      Read(c.lines);
      ADD_FAILURE() << "read without refusal";
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.File(), "ZN3DDATA.TMP");
      EXPECT_EQ(e.Line(), c.line);
      EXPECT_FALSE(e.Cause().empty());
    }
  }
}

TEST(ReportDataReader, AFileIsReadAsCodePage932) {
  testsupport::TempFolder dir("report_reader");
  const std::string path = (dir.Path() / "ZN3DDATA.TMP").string();
  textfile::WriteFileAtomic(path, textfile::ToCp932(std::string(kOpening) + "\r\n\"COM_DATA\"\r\n\"ﾒﾓ，注\"\r\n"
                                                                            "\"COM_DATA_END\"\r\n"));
  const ReportDataFile f = ReadReportDataFile(path, kReportFull);
  ASSERT_NE(f.Find("COM_DATA"), nullptr);
  EXPECT_EQ(f.Find("COM_DATA")->Rows, std::vector<ReportRow>{TextRow({"ﾒﾓ，注"})});
  EXPECT_THROW(ReadReportDataFile((dir.Path() / "none").string(), kReportFull), textfile::FileError);
}

}  // namespace
}  // namespace frame
