/*
 * Checks the text that WriteDataFileText produces: one full comparison with a fixture, then
 * quoting, the header lines, the layout of an empty model and the refusal of a bad table index.
 * Each test fills a FrameDoc, writes it to a SeqWriter in memory and looks at the lines. Many
 * checks find a section tag and count lines from it, so adding or removing a line inside a section
 * shifts the expected numbers here.
 */
#include "frame/files/data_file_writer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "frame/files/record_io.h"
#include "tests/frame/files/writer_sample_model.h"

namespace frame {
namespace {

std::vector<std::string> Written(const FrameDoc& doc, const std::string& fileName) {
  basic::SeqWriter out;
  WriteDataFileText(doc.Model, doc.Session.Settings.SectionUnitLabels, fileName, out);
  return out.Lines();
}

TEST(DataFileWriter, SmallModelMatchesTheHandWrittenFile) {
  FrameDoc doc;
  writer_sample::Fill(doc);
  basic::SeqWriter out;
  WriteDataFileText(doc.Model, doc.Session.Settings.SectionUnitLabels, "門型.ZS12", out);
  writer_sample::ExpectFileMatchesFixture(out, "small_model.ZS12.txt");

  // The characters that code page 932 must carry as such: "－" as 0x817C,
  // half-width katakana as single bytes, the ideographic space.
  const std::string bytes = textfile::ToCp932(out.Text());
  EXPECT_NE(bytes.find("\x81\x7C"), std::string::npos);
  // Four single bytes, one per half-width character; the voicing mark ﾞ is a character of its own
  // (0xDE).
  EXPECT_NE(bytes.find("\xCB\xDE\xB0\xD1"), std::string::npos);  // ﾋﾞｰﾑ
  EXPECT_NE(bytes.find("\x81\x40"), std::string::npos);
}

TEST(DataFileWriter, TextsWithCommaOrQuoteReadBackWhole) {
  FrameDoc doc;
  writer_sample::Fill(doc);
  doc.Model.Model.Title = "A,\"B\"";
  const std::vector<std::string> lines = Written(doc, "x.ZS12");
  const auto mat = std::find(lines.begin(), lines.end(), "\"MAT_DATA\"");
  // An ASSERT, because the next lines dereference positions counted from this iterator.
  ASSERT_NE(mat, lines.end());
  // SplitRecord counts fields from 1. The line after the tag is the caption, so mat + 2 is
  // material 1 and its field 2 is the name; the comma inside the quotes must not start a new
  // field.
  EXPECT_EQ(SplitRecord(*(mat + 2))[2], "柱,ＳＴＫ");
  EXPECT_EQ(SplitRecord(*(mat + 2))[3], "SS400");
  EXPECT_EQ(SplitRecord(*(mat + 3))[2], "ﾋﾞｰﾑ \"B1\"");
  const auto title = std::find(lines.begin(), lines.end(), "\"TITLE_DATA\"");
  ASSERT_NE(title, lines.end());
  // The text A,"B" is wrapped in quotes and each inner quote doubled, which gives "A,""B""" in the
  // file.
  EXPECT_EQ(*(title + 1), "\"A,\"\"B\"\"\"");
  EXPECT_EQ(SplitRecord(*(title + 1))[1], "A,\"B\"");
}

// The third line shows the difference: a plane build puts its plane name there, while the solid
// and viewer headers go straight on to the units section. "U1.ct$" has no viewer ending, so the
// build decides, and a bare "ZV12" without the dot is no viewer name either.
TEST(DataFileWriter, HeaderFollowsNameAndBuild) {
  struct Case {
    const char* name;
    const char* plane;
    std::vector<std::string> header;
  } cases[] = {
      {"a.ZS12", "", {"VORMINDゼンク12－立体", "ZS12", "\"TANNI_DATA\""}},
      {"a.ZP12", "XZ", {"VORMINDゼンク12－平面", "ZP12", "XZ"}},
      {"a.ZV12", "", {"VORMINDゼンク12－ビューワー", "ZV12", "\"TANNI_DATA\""}},
      // the viewer name wins over the plane build, in any case
      {"a.zv12", "XZ", {"VORMINDゼンク12－ビューワー", "ZV12", "\"TANNI_DATA\""}},
      {"U1.ct$", "YZ", {"VORMINDゼンク12－平面", "ZP12", "YZ"}},
      {"ZV12", "", {"VORMINDゼンク12－立体", "ZS12", "\"TANNI_DATA\""}},
  };
  for (const Case& c : cases) {
    FrameDoc doc;
    doc.Model.FramePlane = c.plane;
    const std::vector<std::string> lines = Written(doc, c.name);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3), c.header) << c.name;
  }
}

TEST(DataFileWriter, EmptyModelIsStillACompleteFile) {
  FrameDoc doc;
  doc.Session.Settings.SectionUnitLabels = {"(mm2)", "(mm4)", "(mm3)", "(mm)"};
  const std::vector<std::string> lines = Written(doc, "empty.ZS12");
  // Gives the index of the first line equal to the text, so differences between two calls count
  // the lines from tag to tag.
  auto at = [&](const std::string& line) {
    const auto it = std::find(lines.begin(), lines.end(), line);
    EXPECT_NE(it, lines.end()) << line;
    return it - lines.begin();
  };
  // Empty optional blocks are the tag directly followed by its end tag.
  for (const char* tag : {"SPR_DATA", "ROTSPR_DATA", "KYOUSEI_DATA", "SETUGOU_DATA"}) {
    const std::string open = std::string("\"") + tag + "\"";
    EXPECT_EQ(lines[at(open) + 1], std::string("\"") + tag + "_END\"") << tag;
  }
  // Node and member captions stay; no rows.
  EXPECT_EQ(at("\"NODE_DATA_END\"") - at("\"NODE_DATA\""), 2);
  EXPECT_EQ(at("\"ELEM_DATA_END\"") - at("\"ELEM_DATA\""), 2);
  // Caption, 200 materials and the trailer.
  EXPECT_EQ(at("\"MAT_DATA_END\"") - at("\"MAT_DATA\""), 203);
  // The caption is at offset 1, so material k is at offset k + 1 and material 200 at 201.
  EXPECT_EQ(lines[at("\"MAT_DATA\"") + 201].substr(0, 4), "200,");
  // 50 pattern blocks of 11 lines: header, 3 comments, safety class,
  // accelerations, node caption, member caption, basis, trapezoid count and
  // caption.
  const auto patterns = at("\"LOAD_PATTERN_DATA\"");
  // The extra 1 at the end is the current-pattern line. Offsets from the tag run 1 to 550 for the
  // blocks, 551 for that line and 552 for the end tag.
  EXPECT_EQ(at("\"LOAD_PATTERN_DATA_END\"") - patterns, 1 + 50 * 11 + 1);
  // Block n starts at offset 1 + (n - 1) * 11, so block 50 starts at 540 and its last two lines,
  // trapezoid count and caption, are at 549 and 550.
  EXPECT_EQ(lines[patterns + 1 + 49 * 11], "\"パターンNo\",50,\"パターン名称\",\"\"");
  EXPECT_EQ(lines[patterns + 50 * 11 - 1], "\"台形分布荷重設定数\",0");
  EXPECT_EQ(lines[patterns + 50 * 11 + 1], "\"カレントパターンNo\",1");
  EXPECT_EQ(lines[at("\"DIM_DATA\"") + 1], "\"寸法線設定数\",0");
  EXPECT_EQ(at("\"DIM_DATA_END\"") - at("\"DIM_DATA\""), 3);
  EXPECT_EQ(lines[at("\"TITLE_DATA\"") + 1], "\"\"");
  // One empty comment line, and nothing after the comment section.
  const std::vector<std::string> tail(lines.end() - 3, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"\"COM_DATA\"", "", "\"COM_DATA_END\""}));
}

TEST(DataFileWriter, TableEntryOutsideItsBoundIsAnErrorNotAStrayRead) {
  FrameDoc doc;
  // Count must be 1 for the writer to visit spring 1 at all. EXPECT_THROW accepts only
  // std::out_of_range here; another exception type fails the test.
  doc.Model.Model.Springs.Count = 1;
  doc.Model.Model.Springs.EntryNode[1] = 1200;
  basic::SeqWriter out;
  EXPECT_THROW(WriteDataFileText(doc.Model, doc.Session.Settings.SectionUnitLabels, "x.ZS12", out), std::out_of_range);
}

}  // namespace
}  // namespace frame
