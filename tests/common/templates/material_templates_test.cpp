/*
 * Checks the CSV templates that keep the names and colours of 200 materials in numbered files of
 * one folder. Values are formatted as text, converted to code page 932 and written, then read back
 * and compared, often byte for byte. MaterialNameColourForm works on top of this: it holds the
 * values being edited, shows them in pages of 20 rows, and loads or saves a slot. File names count
 * slots from 1, but the form and the listing count from 0, so the file Slot(3) belongs to
 * LoadTemplate(2).
 */
#include "common/templates/material_templates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <unistd.h>
#include <string>

#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace templates {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the line ends and the code page 932 bytes as they are. A file that cannot be
// opened gives an empty string, not an error.
std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream closes on return, so the bytes can be read back at once.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// A template's text with the given comment; material m named "材料m" with
// colour (m, 2m mod 256, 255 - m mod 256) unless a line is given for it.
std::string TemplateText(const std::string& comment, const std::map<int, std::string>& lines = {}) {
  std::string text = "テンプレート名称＝," + comment + ",部材色,,\r\n材料No,材料名称,R,G,B\r\n";
  for (int m = 1; m <= kTemplateMaterials; ++m) {
    const auto it = lines.find(m);
    // A line given by the caller replaces the whole line of that material and comes without its
    // line end, which is added below. With the two heading lines the text has 202 lines.
    text += it != lines.end() ? it->second
                              : std::to_string(m) + ",材料" + std::to_string(m) + "," + std::to_string(m) + "," +
                                    std::to_string((2 * m) % 256) + "," + std::to_string(255 - m % 256);
    text += "\r\n";
  }
  return text;
}

// The frame's stem, whose fixture file the tests read.
constexpr char kTplStem[] = "Tpl3dZairyo";

MaterialNameColours NamedMaterials() {
  MaterialNameColours t;
  for (int m = 1; m <= kTemplateMaterials; ++m) {
    // Material m is stored at index m - 1. Each third name is left empty, so tests that use these
    // values cover empty names as well; material 4 gets the colour (4, 7, 4).
    t[static_cast<std::size_t>(m - 1)] = {m % 3 == 0 ? "" : "鋼材ｺｰﾄﾞ" + std::to_string(m),
                                          {static_cast<std::int16_t>(m), 7, static_cast<std::int16_t>(m % 256)}};
  }
  return t;
}

class MaterialTemplatesTest : public ::testing::Test {
 protected:
  // Takes the number used in the file name, counted from 1.
  fs::path Slot(int n) const { return folder_.Path() / MaterialTemplateFileName(kTplStem, n); }
  std::string Folder() const { return folder_.Path().string(); }
  testsupport::TempFolder folder_{"material_templates"};
};

TEST_F(MaterialTemplatesTest, SlotFilesAreNumberedWithTwoDigits) {
  EXPECT_EQ(MaterialTemplateFileName(kTplStem, 1), "Tpl3dZairyo01.csv");
  EXPECT_EQ(MaterialTemplateFileName("TplBolkZairyo", 10), "TplBolkZairyo10.csv");
}

// A file written by the program reads back to the same values and is
// written again byte for byte: half-width katakana, quotes and the
// full-width characters of code page 932 included.
TEST_F(MaterialTemplatesTest, TemplatesRoundTripByteForByte) {
  MaterialNameColours values = NamedMaterials();
  values[4].Name = "\"引用\"の'名前'";
  values[199].Name = "最後～－①";
  values[6].Name = " 前後の空白 ";
  values[9].Rgb = {255, 0, 128};
  WriteMaterialTemplate(Slot(1).string(), "Aプラント \"改\"", values);
  const std::string first = Bytes(Slot(1));
  // The file must hold exactly the formatted text in code page 932, with nothing added by the
  // write. The last line has its line end too.
  EXPECT_EQ(first, textfile::ToCp932(FormatMaterialTemplate("Aプラント \"改\"", values)));
  EXPECT_EQ(first.substr(first.size() - 2), "\r\n");

  const MaterialNameColours back = ReadMaterialTemplate(Slot(1).string());
  EXPECT_EQ(back, values);
  // Written to a second slot, so the comparison is between two separate files.
  WriteMaterialTemplate(Slot(2).string(), "Aプラント \"改\"", back);
  EXPECT_EQ(Bytes(Slot(2)), first);
  EXPECT_EQ(ListMaterialTemplates(Folder(), kTplStem)[0].Comment, "Aプラント \"改\"");
}

// A template written elsewhere in the same form is kept byte for byte by a
// read and a save under its own comment.
TEST_F(MaterialTemplatesTest, AFixtureFileIsWrittenBackUnchanged) {
  const std::string fixture = textfile::ToCp932(TemplateText("Bプラントフレーム"));
  WriteBytes(Slot(3), fixture);
  // The form starts with blank values, so what it holds after the load can have come only from the
  // file.
  MaterialNameColourForm form(MaterialNameColours{}, Folder(), kTplStem, false);
  ASSERT_TRUE(form.LoadTemplate(2));
  // Material 200 has green 400 mod 256 = 144 and blue 255 - 200 = 55.
  EXPECT_EQ(form.Values()[199], (MaterialNameColour{"材料200", {200, 144, 55}}));
  form.SaveTemplate(2, "Bプラントフレーム");
  EXPECT_EQ(Bytes(Slot(3)), fixture);
}

// A CP932 file the program did not write (half-width katakana, quotes, a
// wave dash, blanks round a name, empty names): loaded and saved back under
// its comment, it is the same file byte for byte.
TEST_F(MaterialTemplatesTest, TheCp932FixtureIsSavedBackByteForByte) {
  const std::string fixture = Bytes(fs::path(testsupport::TestDataDir()) / "templates" / "Tpl3dZairyo01.csv");
  // Bytes gives an empty string for a missing file, so this stops the test before it compares
  // nothing with nothing.
  ASSERT_FALSE(fixture.empty());
  // The test works on a copy in the temporary folder and leaves the test data untouched.
  WriteBytes(Slot(6), fixture);
  MaterialNameColourForm form(MaterialNameColours{}, Folder(), kTplStem, false);
  // The comment is available before any template is loaded.
  EXPECT_EQ(form.Slot(5).Comment, "鉄骨ﾌﾚｰﾑ \"標準\"");
  ASSERT_TRUE(form.LoadTemplate(5));
  EXPECT_EQ(form.Values()[0], (MaterialNameColour{"柱 H-300×300", {37, 91, 254}}));
  EXPECT_EQ(form.Values()[1].Name, "大梁ｸﾞﾚｰﾄﾞ");
  EXPECT_EQ(form.Values()[2].Name, "'小梁'");
  EXPECT_EQ(form.Values()[6].Name, " 間柱 ");
  EXPECT_EQ(form.Values()[13].Name, "");
  EXPECT_EQ(form.Values()[199], (MaterialNameColour{"部材200", {232, 24, 55}}));
  // With the file gone, the bytes compared below must come from the save and cannot be left over
  // from the copy.
  fs::remove(Slot(6));
  form.SaveTemplate(5, form.Slot(5).Comment);
  EXPECT_EQ(Bytes(Slot(6)), fixture);
}

TEST_F(MaterialTemplatesTest, ColourFieldsAreRoundedAndKeptWithin0To255) {
  struct Case {
    const char* field;
    std::int16_t expected;
  };
  // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. The leading number counts,
  // so "7x" is 7, and a text without one is 0. "1e9" is cut to 255, but "1e999" is beyond the
  // range of a double and gives 0.
  const Case cases[] = {{"300", 255}, {"255", 255}, {"-5", 0},  {"12.5", 12}, {"13.5", 14}, {"", 0},
                        {"abc", 0},   {"7x", 7},    {"1e9", 255}, {"1e999", 0}, {"254.6", 255}};
  for (const Case& c : cases) {
    const MaterialNameColours v =
        ParseMaterialTemplate(TemplateText("t", {{1, std::string("1,名,") + c.field + ",0,0"}}));
    EXPECT_EQ(v[0].Rgb[0], c.expected) << c.field;
  }
}

// The files have no quoting: a comma in a name cuts it, and what follows
// are the colours.
TEST_F(MaterialTemplatesTest, ACommaInAFileCutsTheNameAndTheRestAreColours) {
  const MaterialNameColours v = ParseMaterialTemplate(TemplateText("t", {{2, "2,鋼,材,10,20"}, {3, "3"}}));
  EXPECT_EQ(v[1], (MaterialNameColour{"鋼", {0, 10, 20}}));
  EXPECT_EQ(v[2], (MaterialNameColour{"", {0, 0, 0}})) << "a line of one field";
}

TEST_F(MaterialTemplatesTest, AShortOrForeignFileIsRefusedWhole) {
  const std::string whole = TemplateText("t");
  // Cuts the text just after the line end of material 199, which leaves 201 complete lines.
  const std::string shortText = whole.substr(0, whole.rfind("\r\n200,") + 2);
  EXPECT_THROW(ParseMaterialTemplate(shortText), MaterialTemplateError);
  // All the lines are there, but the first field is not the one a template starts with.
  EXPECT_THROW(ParseMaterialTemplate("名称,t\r\n" + whole.substr(whole.find("\r\n") + 2)), MaterialTemplateError);
  EXPECT_THROW(ReadMaterialTemplate(Slot(9).string()), MaterialTemplateError) << "missing file";

  WriteBytes(Slot(1), textfile::ToCp932(shortText));
  MaterialNameColourForm form(NamedMaterials(), Folder(), kTplStem, false);
  const MaterialNameColours before = form.Values();
  // The load must fail before it touches the form, or the user would be left with a mixture of old
  // and new values.
  EXPECT_THROW(form.LoadTemplate(0), MaterialTemplateError);
  EXPECT_EQ(form.Values(), before);
}

// A refused file is named with the line at fault; a missing file with the
// system's reason in Japanese.
TEST_F(MaterialTemplatesTest, ARefusalNamesTheFileAndLine) {
  const std::string whole = TemplateText("t");
  WriteBytes(Slot(1), textfile::ToCp932(whole.substr(0, whole.rfind("\r\n200,") + 2)));
  struct Case {
    fs::path file;
    int line;
    const char* cause;
  };
  const Case cases[] = {
      {Slot(1), 202, "材料名称・部材色テンプレートの行数が足りません（201行、必要な行数は202行）。"},
      {Slot(9), 0, "ファイルを開けません (ファイルまたはフォルダが見つかりません)"},
  };
  for (const Case& c : cases) {
    try {
      ReadMaterialTemplate(c.file.string());
      // Reached only when nothing was thrown; without it a read that wrongly succeeds would pass
      // unnoticed.
      ADD_FAILURE() << c.cause;
    } catch (const MaterialTemplateError& e) {
      EXPECT_EQ(e.File(), c.file.string());
      EXPECT_EQ(e.Line(), c.line) << c.cause;
      EXPECT_EQ(e.Cause(), c.cause);
    }
  }
}

// Names and comments that would not read back as written are refused
// before anything is written.
TEST_F(MaterialTemplatesTest, TextsThatWouldNotReadBackAreRefused) {
  struct Case {
    const char* comment;
    const char* name;
    bool refused;
  };
  // A comma, a full-width comma, a tab and a character outside code page 932 are refused in a
  // name, and a comma in the comment as well. Quotes and an empty name are allowed.
  const Case cases[] = {{"ok", "鋼,材", true},  {"ok", "鋼，材", true}, {"ok", "鋼\t材", true}, {"ok", "鋼材😀", true},
                        {"a,b", "鋼材", true},   {"ok", "\"鋼材\"", false}, {"ok", "", false}};
  for (const Case& c : cases) {
    MaterialNameColours values{};
    values[57].Name = c.name;
    const std::optional<std::string> refusal = MaterialTemplateRefusal(c.comment, values);
    EXPECT_EQ(refusal.has_value(), c.refused) << c.comment << " " << c.name;
    if (!c.refused) continue;
    EXPECT_THROW(WriteMaterialTemplate(Slot(4).string(), c.comment, values), MaterialTemplateError);
    EXPECT_FALSE(fs::exists(Slot(4)));
    // Index 57 is material 58, and the refusal has to name it. When the comment is at fault there
    // is no material to name.
    if (std::string(c.comment) == "ok") {
      EXPECT_NE(refusal->find("材料番号58"), std::string::npos) << *refusal;
    }
  }
}

TEST_F(MaterialTemplatesTest, SlotsAreListedFromTheirFirstLine) {
  WriteBytes(Slot(1), textfile::ToCp932(TemplateText("一")));
  WriteBytes(Slot(3), textfile::ToCp932(TemplateText("空ファイル")));
  // Its first field differs from a template's, so the slot must not be usable although the file
  // exists.
  WriteBytes(Slot(4), textfile::ToCp932("名称＝,四\r\n"));
  // One line is enough for the listing, although reading this file as a template would fail for
  // want of lines.
  WriteBytes(Slot(10), textfile::ToCp932("テンプレート名称＝,十\r\n"));
  const auto listed = ListMaterialTemplates(Folder(), kTplStem);
  EXPECT_EQ(listed[0].FileName, "Tpl3dZairyo01.csv");
  EXPECT_EQ(listed[0].Comment, "一");
  EXPECT_FALSE(listed[1].Usable());
  EXPECT_TRUE(listed[2].Usable());
  // The comment "空ファイル" marks a slot as empty but still usable, unlike slot 2, which has no file.
  EXPECT_TRUE(listed[2].Empty());
  EXPECT_FALSE(listed[3].Usable()) << "another first field";
  EXPECT_EQ(listed[9].FileName, "Tpl3dZairyo10.csv");
  EXPECT_EQ(listed[9].Comment, "十");
}

TEST_F(MaterialTemplatesTest, SavingCreatesAMissingFileAndFillsAnEmptyTemplate) {
  WriteBytes(Slot(3), textfile::ToCp932(TemplateText("空ファイル")));
  MaterialNameColourForm form(NamedMaterials(), Folder(), kTplStem, false);
  // A slot that is empty or has no file answers false, whereas a damaged template makes
  // LoadTemplate throw.
  EXPECT_FALSE(form.LoadTemplate(2)) << "an empty template is not loaded";
  EXPECT_FALSE(form.LoadTemplate(4)) << "a slot without a file";

  form.SaveTemplate(4, "新規");
  ASSERT_TRUE(fs::exists(Slot(5)));
  // The form's own list of slots is brought up to date by the save, along with the file.
  EXPECT_EQ(form.Slot(4).Comment, "新規");
  EXPECT_EQ(ReadMaterialTemplate(Slot(5).string()), form.Values());
  form.SaveTemplate(2, "C機械フレーム");
  EXPECT_FALSE(form.Slot(2).Empty());
  EXPECT_EQ(ListMaterialTemplates(Folder(), kTplStem)[2].Comment, "C機械フレーム");

  // Loading the saved slot over edits brings the saved values back.
  const MaterialNameColours saved = form.Values();
  // On page 1, row 3 is material 1 * 20 + 3 + 1 = 24. Leaving page 0 also lets the check below
  // show that a load returns to the first page.
  form.ShowPage(1);
  ASSERT_TRUE(form.SetName(3, "変更"));
  form.SetColour(3, {1, 2, 3});
  ASSERT_TRUE(form.LoadTemplate(4));
  EXPECT_EQ(form.Values(), saved);
  EXPECT_EQ(form.Page(), 0);
}

TEST_F(MaterialTemplatesTest, SavingIsRefusedWithItsReason) {
  WriteBytes(Slot(2), "not a template\r\n");
  MaterialNameColourForm form(NamedMaterials(), Folder(), kTplStem, false);
  // The marker text is refused even inside a longer comment, not just when it stands alone.
  for (const char* comment : {"", "空ファイル", "これは空ファイルです"}) {
    ASSERT_TRUE(form.SaveRefusal(comment).has_value()) << comment;
    EXPECT_EQ(*form.SaveRefusal(comment),
              "テンプレートコメントを入力してください.空欄や「空ファイル」の文字があると保存できません．");
    EXPECT_THROW(form.SaveTemplate(0, comment), MaterialTemplateError);
  }
  EXPECT_FALSE(fs::exists(Slot(1)));
  // A file that is not a template is not overwritten, even with a valid comment.
  EXPECT_THROW(form.SaveTemplate(1, "上書き"), MaterialTemplateError) << "someone else's file stays";
  EXPECT_EQ(Bytes(Slot(2)), "not a template\r\n");

  // The last constructor argument, true here, makes the form refuse saves that it would otherwise
  // accept.
  MaterialNameColourForm locked(NamedMaterials(), Folder(), kTplStem, true);
  EXPECT_THROW(locked.SaveTemplate(0, "保存"), MaterialTemplateError);
  EXPECT_FALSE(fs::exists(Slot(1)));

  fs::permissions(folder_.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  // Root can write despite the folder's mode, so the refusal is expected only where access
  // confirms that writing is denied.
  if (::access(Folder().c_str(), W_OK) != 0) {  // not when the tests run as root
    EXPECT_THROW(form.SaveTemplate(0, "保存"), MaterialTemplateError);
  }
  // Write permission has to come back, since files in the folder cannot be deleted without it.
  fs::permissions(folder_.Path(), fs::perms::owner_all);
}

TEST(MaterialNameColourFormTest, ShowsPagesOf20AndKeepsColoursWithin255) {
  MaterialNameColours t = NamedMaterials();
  t[40].Rgb = {300, -4, 12};
  // Building the form needs no existing folder, and colours out of range are corrected at this
  // point: (300, -4, 12) becomes (255, 0, 12).
  MaterialNameColourForm form(t, "/nonexistent", kTplStem, false);
  EXPECT_EQ(form.MaterialOfRow(0), 1);
  form.ShowPage(2);
  EXPECT_EQ(form.MaterialOfRow(0), 41);
  EXPECT_EQ(form.MaterialOfRow(19), 60);
  EXPECT_EQ(form.Values()[40].Rgb, (std::array<std::int16_t, 3>{255, 0, 12}));
  form.ShowPage(9);
  // Page 9 is the last one: 9 * 20 + 19 + 1 = 200.
  EXPECT_EQ(form.MaterialOfRow(19), 200);

  struct Case {
    const char* text;
    std::int16_t stored;
    std::optional<std::string> shown;
  };
  // A text comes back only when the typed one must be replaced, as 300 by "255". An empty field is
  // stored as 0 but gives no replacement text.
  const Case cases[] = {{"300", 255, "255"}, {"255", 255, std::nullopt}, {"", 0, std::nullopt}, {"17", 17, std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(form.SetComponent(4, 1, c.text), c.shown) << c.text;
    // Row 4 of page 9 is index 9 * 20 + 4 = 184, and component 1 is green.
    EXPECT_EQ(form.Values()[184].Rgb[1], c.stored) << c.text;
  }
  EXPECT_FALSE(form.SetName(4, "a,b"));
  EXPECT_TRUE(form.SetName(4, "\"a\""));
  EXPECT_EQ(form.Values()[184].Name, "\"a\"");
}

TEST(MaterialConfirmTest, NamesNeedOneNameAndEachKindWritesItsPart) {
  MaterialNameColours values{};
  // Sets the colours and leaves all the names empty, the state in which just the confirmations
  // that write names are refused.
  for (std::size_t m = 0; m < values.size(); ++m) values[m].Rgb = {1, 2, static_cast<std::int16_t>(m % 200)};
  EXPECT_EQ(MaterialConfirmRefusal(MaterialConfirm::All, values), "材料名称が設定されていません．");
  EXPECT_EQ(MaterialConfirmRefusal(MaterialConfirm::NamesOnly, values), "材料名称が設定されていません．");
  EXPECT_EQ(MaterialConfirmRefusal(MaterialConfirm::ColoursOnly, values), std::nullopt);
  // One name is enough, even at the last material, so the check has to look through the whole
  // table.
  values[199].Name = "z";
  EXPECT_EQ(MaterialConfirmRefusal(MaterialConfirm::All, values), std::nullopt);

  EXPECT_TRUE(WritesNames(MaterialConfirm::NamesOnly) && !WritesColours(MaterialConfirm::NamesOnly));
  EXPECT_TRUE(!WritesNames(MaterialConfirm::ColoursOnly) && WritesColours(MaterialConfirm::ColoursOnly));
  EXPECT_TRUE(WritesNames(MaterialConfirm::All) && WritesColours(MaterialConfirm::All));
  EXPECT_EQ(MaterialConfirmQuestion(MaterialConfirm::ColoursOnly), "部材色のみ反映します。よろしいですか？");
}

}  // namespace
}  // namespace templates
