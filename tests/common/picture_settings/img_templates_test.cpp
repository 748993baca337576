// The image settings templates on two programs' formats: the slot files of
// each program's prefix, the reader's refusals with their places, the values
// as whole numbers within their settings' ranges, the writer, the title of
// the template list, and the slots of the dialog's form (reading, the
// selection and what clears it, the initial settings, saving).

#include "common/picture_settings/img_templates.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"

namespace picture_settings {
namespace {

namespace fs = std::filesystem;

// Two programs' templates: the same heading, different prefixes, tags and
// lengths, so that a test on either shows nothing of one program is left
// in the machinery.
const ImgTemplateFormat kSpaceImg{
    "Tpl3dImgSet", "ゼンク構造解析１２イメージ表示条件テンプレート", "ZENK3D12", {"ZENK3D12", "ZENK3D11", "ZENK3D10"},
    130, 150,
};
const ImgTemplateFormat kBeamImg{
    "TplBolkImgSet", "ゼンク構造解析１２イメージ表示条件テンプレート", "BOLK12", {"BOLK12", "BOLK11", "BOLK10"}, 84, 120,
};

// A template of `count` lines of the format (the end mark last), every
// value line "値,<value>".
std::vector<std::string> ImgLines(const ImgTemplateFormat& format, int count, const std::string& value = "1") {
  std::vector<std::string> lines{format.Heading + "," + format.Tag, "タイトル,柱梁"};
  while (static_cast<int>(lines.size()) < count - 1) lines.push_back("値," + value);
  lines.push_back(kImgTemplateEnd);
  return lines;
}

ImgTemplate ParseImgLines(const ImgTemplateFormat& format, const std::vector<std::string>& lines) {
  textfile::LineSource in("slot.csv", lines);
  return ParseImgTemplate(format, in);
}

// The line at which the reader refuses the lines; -1 when it takes them.
int RefusedAt(const ImgTemplateFormat& format, const std::vector<std::string>& lines) {
  try {
    ParseImgLines(format, lines);
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.File(), "slot.csv");
    return e.Line();
  }
  return -1;
}

TEST(ImgTemplates, SlotFilesCarryTheProgramsPrefix) {
  EXPECT_EQ(ImgTemplateFileName(kSpaceImg, 0), "Tpl3dImgSet00.csv");
  EXPECT_EQ(ImgTemplateFileName(kSpaceImg, 7), "Tpl3dImgSet07.csv");
  EXPECT_EQ(ImgTemplateFileName(kBeamImg, 3), "TplBolkImgSet03.csv");
  EXPECT_EQ(ImgTemplateFileName(kBeamImg, 10), "TplBolkImgSet10.csv");
}

TEST(ImgTemplates, TheReaderTakesItsProgramsTagsAndRefusesWithThePlace) {
  for (const char* tag : {"BOLK12", "BOLK11", "BOLK10"}) {
    std::vector<std::string> lines = ImgLines(kBeamImg, 84);
    lines[0] = kBeamImg.Heading + "," + tag;
    EXPECT_EQ(RefusedAt(kBeamImg, lines), -1) << tag;
  }
  // Another program's template is not this program's, either way round.
  EXPECT_EQ(RefusedAt(kBeamImg, ImgLines(kSpaceImg, 130)), 1);
  EXPECT_EQ(RefusedAt(kSpaceImg, ImgLines(kBeamImg, 84)), 1);

  EXPECT_EQ(RefusedAt(kBeamImg, {}), 0) << "an empty file";
  EXPECT_EQ(RefusedAt(kBeamImg, {kBeamImg.Heading + ",BOLK12"}), 1) << "no title line";
  std::vector<std::string> noEnd = ImgLines(kBeamImg, 84);
  noEnd.back() = "終わり";
  EXPECT_EQ(RefusedAt(kBeamImg, noEnd), 84);
  std::vector<std::string> trailing = ImgLines(kBeamImg, 84);
  trailing.push_back("");
  EXPECT_EQ(RefusedAt(kBeamImg, trailing), 85) << "an empty line after the end mark is the last line";
  // The end mark must come within the lines read: 120 here, 150 for the
  // other program, which takes the same longer file.
  std::vector<std::string> longer = ImgLines(kBeamImg, 84);
  longer.insert(longer.end() - 1, 40, "余分,1");
  EXPECT_EQ(RefusedAt(kBeamImg, longer), 120);
  std::vector<std::string> longerSpace = longer;
  longerSpace[0] = kSpaceImg.Heading + ",ZENK3D12";
  EXPECT_EQ(RefusedAt(kSpaceImg, longerSpace), -1);
  // A line that begins with the end mark ends the template.
  std::vector<std::string> marked = ImgLines(kBeamImg, 73);
  marked.back() = "ImgSet_End,余分";
  EXPECT_EQ(RefusedAt(kBeamImg, marked), -1);
}

TEST(ImgTemplates, ValuesAreWholeNumbersWithinTheirRanges) {
  std::vector<std::string> lines = ImgLines(kBeamImg, 84);
  lines[10] = "荷重イメージの表示基準値,7.5";
  lines[11] = "x,6.5";
  lines[12] = "x,300";
  lines[13] = "x,";
  lines[14] = "x,abc";
  lines[15] = "x,-9";
  lines[16] = "x";
  lines[17] = "x,12,34";
  const ImgTemplate t = ParseImgLines(kBeamImg, lines);
  EXPECT_EQ(t.LineCount(), 84);
  EXPECT_EQ(t.Title(), "柱梁");
  EXPECT_EQ(t.Value(11, 0, 32767), 8);
  EXPECT_EQ(t.Value(12, 0, 32767), 6) << "halves to the even neighbour";
  EXPECT_EQ(t.Value(13, 0, 255), 255);
  EXPECT_EQ(t.Value(14, 0, 1), 0);
  EXPECT_EQ(t.Value(15, 3, 15), 3) << "no number reads 0, then brought into range";
  EXPECT_EQ(t.Value(16, -6, 5), -6);
  EXPECT_EQ(t.Value(17, 0, 1), 0) << "a line without its value";
  EXPECT_EQ(t.Value(18, 0, 100), 12);
  // The title and the end mark are no values; neither are lines the
  // template does not have.
  EXPECT_FALSE(t.Holds(2));
  EXPECT_TRUE(t.Holds(3));
  EXPECT_TRUE(t.Holds(83));
  EXPECT_FALSE(t.Holds(84));
  const ImgTemplate older = ParseImgLines(kBeamImg, ImgLines(kBeamImg, 73, "1"));
  EXPECT_FALSE(older.Holds(73));
  EXPECT_EQ(older.Value(80, 3, 15), 3);
  // A title holding a comma is read up to the comma.
  lines[1] = "タイトル,柱,梁";
  EXPECT_EQ(ParseImgLines(kBeamImg, lines).Title(), "柱");
}

TEST(ImgTemplates, TheWriterPutsEachValueOnItsLine) {
  const std::vector<std::string> lines =
      ImgTemplateLines(kBeamImg, "印刷", {{3, "節点番号表示", 1}, {48, "番号フォントサイズ（０～２)", -6}, {83, "x", 0}});
  ASSERT_EQ(lines.size(), 84u);
  EXPECT_EQ(lines[0], "ゼンク構造解析１２イメージ表示条件テンプレート,BOLK12");
  EXPECT_EQ(lines[1], "タイトル,印刷");
  EXPECT_EQ(lines[2], "節点番号表示,1");
  EXPECT_EQ(lines[47], "番号フォントサイズ（０～２),-6");
  EXPECT_EQ(lines[82], "x,0");
  EXPECT_EQ(lines[83], "ImgSet_End");
  // What is written reads back.
  const ImgTemplate t = ParseImgLines(kBeamImg, lines);
  EXPECT_EQ(t.Value(48, -6, 5), -6);
  EXPECT_EQ(t.Title(), "印刷");
}

TEST(ImgTemplates, TitleOfTheTemplateList) {
  const testsupport::TempFolder dir("zenk_imgtitle");
  const auto write = [&](const std::string& name, const std::vector<std::string>& lines) {
    const std::string path = (dir.Path() / name).string();
    textfile::WriteLines(path, lines);
    return path;
  };
  const std::string beam = write("beam.csv", ImgLines(kBeamImg, 84));
  EXPECT_EQ(SlotTemplateTitle(beam, kBeamImg.AcceptedTags), "柱梁");
  EXPECT_EQ(SlotTemplateTitle(beam, kSpaceImg.AcceptedTags), "") << "another program's template";
  EXPECT_EQ(SlotTemplateTitle(write("one.csv", {kBeamImg.Heading + ",BOLK12"}), kBeamImg.AcceptedTags), "");
  EXPECT_EQ(SlotTemplateTitle((dir.Path() / "missing.csv").string(), kBeamImg.AcceptedTags), "");
  // The list takes the title without looking for the end mark.
  std::vector<std::string> cut = ImgLines(kBeamImg, 84);
  cut.resize(5);
  EXPECT_EQ(SlotTemplateTitle(write("cut.csv", cut), kBeamImg.AcceptedTags), "柱梁");
}

TEST(ImgTemplates, TitlesTheFileCannotHoldAreRefused) {
  for (const char* title : {"柱,梁", "柱\r梁", "柱\n梁", "柱\t梁", "\xF0\x9F\x98\x80"}) {
    EXPECT_FALSE(ImgTemplateKeepsTitle(title)) << title;
  }
  for (const char* title : {"", "柱梁ﾌﾚｰﾑ～応力図 \"確認用\"", "Ａ１"}) EXPECT_TRUE(ImgTemplateKeepsTitle(title)) << title;
}

// The slots of a program whose settings are one value a line: the value of
// line k is stored at Settings[k].
class ImgTemplateSlotsTest : public ::testing::Test {
 protected:
  void WriteSlot(int n, const std::vector<std::string>& lines) const {
    textfile::WriteLines((tmp_.Path() / ImgTemplateFileName(kBeamImg, n)).string(), lines);
  }
  ImgTemplateSlots::Apply Applier() {
    return [this](const ImgTemplate& t) {
      ++applied_;
      loadingSeen_ = slots_.Loading();
      // What a dialog's controls would do when set: count as a change.
      slots_.Changed();
      for (int k = 3; k < 84; ++k) {
        if (t.Holds(k)) settings_[static_cast<std::size_t>(k)] = t.Value(k, -100, 100);
      }
    };
  }
  ImgTemplateSlots::Lines Writer() const {
    return [this](const std::string& title) {
      std::vector<ImgTemplateValue> values;
      for (int k = 3; k < 84; ++k) values.push_back({k, "値", settings_[static_cast<std::size_t>(k)]});
      return ImgTemplateLines(kBeamImg, title, values);
    };
  }

  testsupport::TempFolder tmp_{"zenk_imgslots"};
  ImgTemplateSlots::Titles titles_;
  std::int16_t inUse_ = 7;
  ImgTemplateSlots slots_{kBeamImg, {tmp_.Path().string(), false}, {titles_, inUse_}};
  std::array<int, 84> settings_{};
  int applied_ = 0;
  bool loadingSeen_ = false;
};

TEST_F(ImgTemplateSlotsTest, AChosenSlotIsReadAndStaysSelectedUntilAChange) {
  titles_[4] = "前の題";
  ImgTemplateSlots fresh(kBeamImg, {tmp_.Path().string(), false}, {titles_, inUse_});
  EXPECT_EQ(fresh.TitleBoxes[3], "前の題") << "the title boxes open with the program's titles";

  WriteSlot(4, ImgLines(kBeamImg, 84, "7"));
  ASSERT_TRUE(slots_.ChooseSlot(4, Applier()));
  EXPECT_EQ(applied_, 1);
  EXPECT_TRUE(loadingSeen_) << "the template is put in while the slot is loading";
  EXPECT_EQ(slots_.Selected(), 4) << "changes made while loading keep the selection";
  EXPECT_EQ(settings_[20], 7);
  EXPECT_EQ(slots_.TitleBoxes[3], "柱梁");
  EXPECT_EQ(titles_[4], "前の題") << "reading does not change the program's titles";
  EXPECT_FALSE(slots_.Loading());
  slots_.Changed();
  EXPECT_EQ(slots_.Selected(), 0);

  // A missing or refused file: the number is selected, nothing changes.
  ASSERT_FALSE(slots_.ChooseSlot(5, Applier()));
  EXPECT_EQ(slots_.Selected(), 5);
  textfile::WriteLines((tmp_.Path() / ImgTemplateFileName(kSpaceImg, 6)).string(), ImgLines(kSpaceImg, 130));
  WriteSlot(6, ImgLines(kSpaceImg, 130));
  ASSERT_FALSE(slots_.ChooseSlot(6, Applier())) << "another program's template under this program's name";
  EXPECT_EQ(applied_, 1);
  EXPECT_FALSE(slots_.ChooseSlot(11, Applier()));
  EXPECT_EQ(slots_.Selected(), 6);
}

TEST_F(ImgTemplateSlotsTest, InitialiseReadsSlotZeroWithoutSelectingOrTitling) {
  EXPECT_FALSE(slots_.ChooseSlot(2, Applier()));
  EXPECT_EQ(slots_.Selected(), 2);
  EXPECT_EQ(inUse_, 7) << "choosing a slot leaves the program's slot in use to OK";
  EXPECT_FALSE(slots_.Initialise(Applier())) << "no initial settings: nothing changes";
  EXPECT_EQ(slots_.Selected(), 0);
  EXPECT_EQ(inUse_, 0) << "the program forgets its slot in use at once";
  EXPECT_EQ(applied_, 0);
  WriteSlot(0, ImgLines(kBeamImg, 84, "3"));
  ASSERT_TRUE(slots_.Initialise(Applier()));
  EXPECT_EQ(settings_[40], 3);
  EXPECT_EQ(slots_.TitleBoxes, (std::array<std::string, kImgTemplateSlots>{}));

  // Without a folder nothing is read, not even a file of that name in the
  // folder the program runs in.
  ImgTemplateSlots nowhere(kBeamImg, {"", false}, {titles_, inUse_});
  EXPECT_FALSE(nowhere.Initialise(Applier()));
}

TEST_F(ImgTemplateSlotsTest, SaveWritesTheSlotTitlesItAndReadsItBack) {
  settings_[11] = 9;
  slots_.TitleBoxes[2] = "印刷";
  EXPECT_EQ(slots_.SaveQuestion(3), "現設定をNo3(タイトル：印刷）に保存します。よろしいですか？");
  ASSERT_EQ(slots_.Save(3, Writer(), Applier()), ImgTemplateSlots::SaveResult::Saved);
  EXPECT_EQ(titles_[3], "印刷");
  EXPECT_EQ(slots_.Selected(), 3);
  EXPECT_EQ(applied_, 1) << "a slot not selected before is read back";
  const std::vector<std::string> lines =
      textfile::ReadLines((tmp_.Path() / "TplBolkImgSet03.csv").string());
  ASSERT_EQ(lines.size(), 84u);
  EXPECT_EQ(lines[0], "ゼンク構造解析１２イメージ表示条件テンプレート,BOLK12");
  EXPECT_EQ(lines[1], "タイトル,印刷");
  EXPECT_EQ(lines[10], "値,9");

  // Saved again while it is selected: not read again.
  ASSERT_EQ(slots_.Save(3, Writer(), Applier()), ImgTemplateSlots::SaveResult::Saved);
  EXPECT_EQ(applied_, 1);
  EXPECT_FALSE(fs::exists(tmp_.Path() / "TplBolkImgSet00.csv")) << "the initial settings are never written";
}

TEST_F(ImgTemplateSlotsTest, ABadTitleOrAFailedWriteChangesNothing) {
  slots_.TitleBoxes[0] = "柱,梁";
  EXPECT_EQ(slots_.Save(1, Writer(), Applier()), ImgTemplateSlots::SaveResult::BadTitle);
  EXPECT_FALSE(fs::exists(tmp_.Path() / "TplBolkImgSet01.csv"));
  EXPECT_EQ(titles_[1], "");

  ImgTemplateSlots nowhere(kBeamImg, {(tmp_.Path() / "missing").string(), false}, {titles_, inUse_});
  nowhere.TitleBoxes[0] = "柱";
  std::string failure;
  EXPECT_EQ(nowhere.Save(1, Writer(), Applier(), &failure), ImgTemplateSlots::SaveResult::Failed);
  EXPECT_FALSE(failure.empty());
  EXPECT_EQ(titles_[1], "");
  EXPECT_EQ(nowhere.Selected(), 0);
  EXPECT_EQ(applied_, 0);
}

// A format whose dialog reads the slots' titles as it opens: a title the
// program kept stands, else a valid file's title (kept for the next
// opening), else the slot's initial title, and the file is tried again at
// the next opening.
TEST_F(ImgTemplateSlotsTest, TheTitlesOfTheFilesAreReadAsTheDialogOpens) {
  ImgTemplateFormat format = kBeamImg;
  format.TitlesReadOnOpening = true;
  format.InitialTitles = {"一", "二", "三"};
  auto write = [&](int n, std::vector<std::string> lines) {
    textfile::WriteLines((tmp_.Path() / ImgTemplateFileName(format, n)).string(), lines);
  };
  std::vector<std::string> withTitle = ImgLines(format, 84);
  withTitle[1] = "タイトル,梁の図";
  write(1, withTitle);
  std::vector<std::string> empty = ImgLines(format, 84);
  empty[1] = "タイトル,";
  write(2, empty);
  std::vector<std::string> unended = ImgLines(format, 84);
  unended.back() = "値,1";
  write(3, unended);
  write(4, ImgLines(kSpaceImg, 130));  // another program's template
  titles_[5] = "保存した題";

  const ImgTemplateSlots open(format, {tmp_.Path().string(), false}, {titles_, inUse_});
  EXPECT_EQ(open.TitleBoxes[0], "梁の図");
  EXPECT_EQ(titles_[1], "梁の図");
  EXPECT_EQ(open.TitleBoxes[1], "") << "a valid template without a title";
  EXPECT_EQ(open.TitleBoxes[2], "三") << "a file without its end mark is no template";
  EXPECT_EQ(titles_[3], "");
  EXPECT_EQ(open.TitleBoxes[3], "");
  EXPECT_EQ(open.TitleBoxes[4], "保存した題");
  EXPECT_EQ(open.TitleBoxes[9], "");

  // Mended meanwhile: the next opening reads it.
  write(3, withTitle);
  const ImgTemplateSlots again(format, {tmp_.Path().string(), false}, {titles_, inUse_});
  EXPECT_EQ(again.TitleBoxes[2], "梁の図");

  // A format without the rule shows the program's titles alone.
  const ImgTemplateSlots kept(kBeamImg, {tmp_.Path().string(), false}, {titles_, inUse_});
  EXPECT_EQ(kept.TitleBoxes[1], "");
  EXPECT_EQ(kept.TitleBoxes[3], "");
}

}  // namespace
}  // namespace picture_settings
