// The section dialog's values without the window, on a small section
// library of two folders that both offer "H形鋼", the built-in shapes with
// their size tables, and "任意" in the last folder.

#include "common/sections/section_library_lists.h"
#include "frame/input/section_choice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "tests/frame/input/sample_section_library.h"
#include "tests/support/temp_folder.h"

namespace frame {
namespace {

namespace fs = std::filesystem;

using testlib::kSizeHeader;

// Each test starts from a fresh library on disk, with the choice already built and folder "a"
// selected. Tests that need "任意" as a kind, or the second H shape table, must click folder 1
// themselves.
class SectionChoiceTest : public ::testing::Test {
 protected:
  // The order matters: the folder list has to be filled before the library is read from it, and
  // both must exist before the choice is built. That is why choice_ is a pointer filled in here
  // and not a plain member.
  SectionChoiceTest() {
    folders_ = testlib::WriteSampleSectionLibrary(dir_.Path());
    std::vector<std::string> skipped;
    library_ = sections::ReadZaiCsvList(folders_.ZairyoDirs, skipped);
    EXPECT_TRUE(skipped.empty());
    choice_ = std::make_unique<SectionChoice>(folders_, library_);
    choice_->SelectFolder(folders_.ZairyoDirs[0]);
  }

  // Called after the constructor has already read the library, so a test can use it to change what
  // lies on disk under a running choice.
  static void Write(const fs::path& folder, const std::string& name, const std::vector<std::string>& lines) {
    testlib::WriteTable(folder, name, lines);
  }
  fs::path FolderA() const { return dir_.Path() / "a"; }

  // Gives the list index that ComboKind_Click takes. A name that is absent fails the test but does
  // not stop it, and the index returned is then one past the end.
  int Kind(const std::string& name) const {
    const auto& kinds = choice_->View().Kinds;
    const auto it = std::find(kinds.begin(), kinds.end(), name);
    EXPECT_NE(it, kinds.end()) << name;
    return static_cast<int>(it - kinds.begin());
  }
  // Searches the sizes of the kind now selected, so call it after ComboKind_Click. For the pipe
  // "P-60.5x3.2" is index 1, because the free size "任意" takes index 0.
  int Size(const std::string& name) const {
    const auto& sizes = choice_->View().Sizes;
    const auto it = std::find(sizes.begin(), sizes.end(), name);
    EXPECT_NE(it, sizes.end()) << name;
    return static_cast<int>(it - sizes.begin());
  }
  // The texts come in the order of the kProp indexes, from A to Az.
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const SectionPropBox& box : choice_->View().Data) texts.push_back(box.Text);
    return texts;
  }
  // OK, which must pass.
  SectionAnswer Ok() {
    // An empty optional means OK went through; otherwise it holds the message for the user.
    const std::optional<std::string> refused = choice_->BtnOK_Click();
    // The streamed *refused is evaluated only when the expectation fails, which is when there is a
    // message to dereference.
    EXPECT_FALSE(refused.has_value()) << *refused;
    EXPECT_TRUE(choice_->Answer().has_value());
    // The default answer lets the test run on after a failed expectation instead of reading an
    // empty optional.
    return choice_->Answer().value_or(SectionAnswer{});
  }
  // Turns an answer into the request of the next opening, as if the material had stored it, so
  // that a test can check the round trip. The material number is not part of an answer and has to
  // be supplied.
  SectionRequest Reopen(const SectionAnswer& a, int material = 3) const {
    SectionRequest r;
    r.Material = material;
    r.Name = a.Name;
    r.Size = a.Size;
    r.Props = a.Props;
    r.Color = a.Color;
    r.UnitIndex = a.UnitIndex;
    r.SigDigits = a.SigDigits;
    r.ExpForm = a.ExpForm;
    r.ShearArea = a.ShearArea;
    return r;
  }

  // Declared first and therefore destroyed last: the folder is still there while choice_ and
  // library_ are being torn down.
  testsupport::TempFolder dir_{"section_choice"};
  ZairyoPathList folders_;
  sections::SectionLibrary library_;
  std::unique_ptr<SectionChoice> choice_;
};

TEST_F(SectionChoiceTest, ALibrarySizeIsStoredAtFullPrecisionAndShownRounded) {
  SectionRequest request;
  request.Material = 12;
  choice_->Form_Activate(request);
  EXPECT_EQ(choice_->View().Title, "断面形状 12 選択");
  // The kinds are expected in code point order of their names, which is neither the order in which
  // the tables were written nor that of the file names. "任意" is missing because folder "a" is not
  // the last one.
  EXPECT_EQ(choice_->View().Kinds, (std::vector<std::string>{"H形鋼", "丸鋼", "平鋼", "鋼管"}));
  choice_->ComboKind_Click(Kind("H形鋼"));
  EXPECT_EQ(choice_->View().Sizes, (std::vector<std::string>{"H-100x100", "H-150x75"}));
  EXPECT_EQ(choice_->View().SizeIndex, 0) << "the first size when none was asked for";
  EXPECT_FALSE(choice_->View().DataEnabled);
  EXPECT_FALSE(choice_->View().HelpVisible);
  // Four significant digits with trailing zeros dropped: 134.987654 rounds to 135.0 and shows as
  // 135. The ninth box repeats A because the table holds 0 for Ay, while Az keeps its own 6.5.
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{" 21.59", " 378.1", " 135", " 2.499", " 75.61", " 26.91", " 4.812",
                                                   " 3.123", " 21.59", " 6.5"}));

  const SectionAnswer a = Ok();
  EXPECT_EQ(a.Name, "H形鋼");
  EXPECT_EQ(a.Size, "H-100x100");
  const SectionProps expected{21.5912345, 378.123456, 134.987654, 2.49876543, 75.6123456,
                              26.9123456, 4.81234567, 3.12345678, 21.5912345, 6.5};
  EXPECT_EQ(a.Props, expected) << "the library's values, not the four digits shown; Ay 0 reads as A";

  // In cm the boxes show the converted values; the stored ones stay.
  choice_->ComboVesTan_Click(1);
  EXPECT_EQ(choice_->View().UnitLabels, (std::array<std::string, 4>{"(cm2)", "(cm4)", "(cm3)", "(cm)"}));
  // 21.5912345 mm2 divided by 100 is 0.215912345 cm2, or 0.2159 at four digits.
  EXPECT_EQ(choice_->View().Data[kPropA].Text, " 0.2159");
  EXPECT_EQ(Ok().Props, expected);
}

TEST_F(SectionChoiceTest, BuiltInShapesByTableSizeAndByTypedDimensions) {
  choice_->Form_Activate(SectionRequest{});
  choice_->ComboKind_Click(Kind("鋼管"));
  // A built-in shape gets the free size in front of its table sizes; the H shape list in the test
  // above has no such entry.
  EXPECT_EQ(choice_->View().Sizes, (std::vector<std::string>{"任意", "P-60.5x3.2", "P-89.1x4"}));
  // The free size comes first and is chosen when nothing else is asked for.
  EXPECT_EQ(choice_->View().SizeIndex, 0);
  EXPECT_TRUE(choice_->View().DimensionsVisible);
  EXPECT_TRUE(choice_->View().DimensionsEnabled);
  EXPECT_EQ(choice_->View().DimensionCaptions, (std::array<std::string, 2>{"外径(mm)", "肉厚(mm)"}));

  choice_->ComboSize_Click(Size("P-60.5x3.2"));
  EXPECT_EQ(choice_->View().TxtSunpo, (std::array<std::string, 2>{"60.5", "3.2"}));
  // The dimensions of a table size are shown but locked; choosing "任意" below unlocks them.
  EXPECT_FALSE(choice_->View().DimensionsEnabled);
  SectionAnswer a = Ok();
  EXPECT_EQ(a.Size, "P-60.5x3.2") << "a table size keeps its name";
  EXPECT_EQ(a.Props, *BuiltInShapeProps(BuiltInShape::Pipe, 60.5, 3.2));

  choice_->ComboSize_Click(Size("任意"));
  EXPECT_TRUE(choice_->View().DimensionsEnabled);
  choice_->TxtSunpo_Change(0, "100");
  choice_->TxtSunpo_Change(1, "5");
  a = Ok();
  EXPECT_EQ(a.Name, "鋼管");
  // The size name is composed from the typed dimensions, and reopening depends on this format,
  // since the two numbers are read back out of it.
  EXPECT_EQ(a.Size, "φ100xt5");
  EXPECT_EQ(a.Props, *BuiltInShapeProps(BuiltInShape::Pipe, 100, 5)) << "computed, not the digits shown";

  // Reopened on the free size: the size text goes back into the boxes.
  choice_->ComboKind_Click(Kind("H形鋼"));
  // The kind was moved to the H shape just before, so the checks below can pass only if the
  // opening itself brings back the pipe, its free size and both dimensions.
  choice_->Form_Activate(Reopen(a));
  EXPECT_EQ(choice_->KindText(), "鋼管");
  EXPECT_EQ(choice_->SizeText(), "任意");
  EXPECT_EQ(choice_->View().TxtSunpo, (std::array<std::string, 2>{"100", "5"}));
  EXPECT_EQ(Ok(), a);

  // Dimensions that make no pipe empty the boxes, and OK stops.
  choice_->TxtSunpo_Change(1, "60");
  for (const std::string& text : BoxTexts()) EXPECT_EQ(text, "");
  EXPECT_EQ(choice_->BtnOK_Click(), "断面性能の値が０のものがあります．");

  choice_->ComboKind_Click(Kind("丸鋼"));
  // A round bar has one dimension, so its size text is "φ22" with no "xt" part, and only box 0 is
  // filled on reopening.
  EXPECT_FALSE(choice_->View().SecondDimensionVisible);
  EXPECT_EQ(choice_->View().DimensionCaptions[0], "外径(mm)");
  choice_->ComboSize_Click(Size("任意"));
  choice_->TxtSunpo_Change(0, "22");
  a = Ok();
  EXPECT_EQ(a.Size, "φ22");
  choice_->Form_Activate(Reopen(a));
  EXPECT_EQ(choice_->View().TxtSunpo[0], "22");

  choice_->ComboKind_Click(Kind("平鋼"));
  EXPECT_EQ(choice_->View().DimensionCaptions, (std::array<std::string, 2>{"幅(mm)", "板厚(mm)"}));
  choice_->ComboSize_Click(Size("任意"));
  choice_->TxtSunpo_Change(0, "50");
  choice_->TxtSunpo_Change(1, "6");
  a = Ok();
  // The flat bar's size text has no "φ", which sets it apart from the pipe's "φ100xt5". Typed
  // dimensions are not matched against the table, so the name FB-50x6 is not taken over.
  EXPECT_EQ(a.Size, "50xt6") << "typed, although the table has the same bar as FB-50x6";
  EXPECT_EQ(a.Props[kPropAy], a.Props[kPropA]);
  choice_->ComboKind_Click(Kind("鋼管"));
  choice_->Form_Activate(Reopen(a));
  EXPECT_EQ(choice_->KindText(), "平鋼");
  EXPECT_EQ(choice_->View().TxtSunpo, (std::array<std::string, 2>{"50", "6"}));
}

TEST_F(SectionChoiceTest, AnArbitrarySectionNamedCancelIsASection) {
  // The folder is chosen before the opening. A request without a section leaves it as it is, so
  // "任意" can be found in the kinds afterwards.
  choice_->ComboZairyoPath_Click(1);  // only the last folder offers "任意"
  choice_->Form_Activate(SectionRequest{});
  choice_->ComboKind_Click(Kind("任意"));
  EXPECT_TRUE(choice_->View().FreeVisible);
  EXPECT_FALSE(choice_->View().SizeVisible);
  EXPECT_TRUE(choice_->View().DataEnabled);
  EXPECT_TRUE(choice_->View().HelpVisible);
  EXPECT_TRUE(choice_->View().Picture.empty());
  ASSERT_TRUE(choice_->TxtName_Change("cancel"));
  ASSERT_TRUE(choice_->TxtSize_Change("自作"));
  // One text for each property in kProp order: the first 0 is IxB and the last two are Ay and Az.
  // The array must have kSectionPropCount entries, because the loop below indexes it up to that
  // count.
  const char* typed[] = {"100", "2000.7", "3000", "4", "50", "60", "0", "80", "0", "0"};
  for (int k = 0; k < kSectionPropCount; ++k) choice_->TxtData_Change(k, typed[k]);

  const SectionAnswer a = Ok();
  EXPECT_EQ(a.Name, "cancel");
  EXPECT_EQ(a.Size, "自作");
  EXPECT_EQ(a.Props, (SectionProps{100, 2000.7, 3000, 4, 50, 60, 0, 80, 0, 0})) << "IxB', Ay and Az may be 0";

  // The shear areas count once the stresses are to use them.
  choice_->ChkSendanVesnor_Click(true);
  EXPECT_EQ(choice_->BtnOK_Click(), "方向別せん断有効断面積の値が０のものがあります．");
  choice_->TxtData_Change(kPropAy, "5");
  choice_->TxtData_Change(kPropAz, "7");
  EXPECT_EQ(Ok().ShearArea, 1);

  // A name the data file could not keep is refused.
  EXPECT_FALSE(choice_->TxtName_Change("a,b"));
  EXPECT_FALSE(choice_->TxtSize_Change("１，２"));
  EXPECT_EQ(choice_->View().TxtName, "cancel");

  // Reopened: the name and size in their boxes, the values as stored.
  choice_->Form_Activate(Reopen(Ok()));
  EXPECT_EQ(choice_->KindText(), "任意");
  EXPECT_EQ(choice_->View().TxtName, "cancel");
  EXPECT_EQ(choice_->View().TxtSize, "自作");
  // The stored 2000.7 shown at four digits.
  EXPECT_EQ(choice_->View().Data[kPropIyB].Text, " 2001");

  // Typed values followed by a change of unit give way to the stored ones.
  choice_->TxtData_Change(kPropA, "999");
  choice_->ComboVesTan_Click(1);
  EXPECT_EQ(choice_->View().Data[kPropA].Text, " 1");
  EXPECT_EQ(Ok().Props[kPropA], 100);
}

TEST_F(SectionChoiceTest, TheZeroCheckLeavesOutIxbAyAndAz) {
  choice_->ComboZairyoPath_Click(1);
  choice_->Form_Activate(SectionRequest{});
  choice_->ComboKind_Click(Kind("任意"));
  // With every box at 1, the single 0 set in the loop below is the sole possible cause of a
  // refusal. It is put back to 1 before the next property is tried.
  for (int k = 0; k < kSectionPropCount; ++k) choice_->TxtData_Change(k, "1");
  for (int k : {kPropA, kPropIyB, kPropIzB, kPropIe, kPropZyB, kPropZzB, kPropZxB}) {
    choice_->TxtData_Change(k, "0");
    EXPECT_EQ(choice_->BtnOK_Click(), "断面性能の値が０のものがあります．") << k;
    // A refused OK must leave no answer behind for the caller to pick up.
    EXPECT_FALSE(choice_->Answer().has_value());
    choice_->TxtData_Change(k, "1");
  }
  // All three are zero together and still pass, because the shear area check has not been switched
  // on in this test.
  for (int k : {kPropIxB, kPropAy, kPropAz}) choice_->TxtData_Change(k, "0");
  EXPECT_FALSE(choice_->BtnOK_Click().has_value());
}

TEST_F(SectionChoiceTest, CancelRestoresTheDisplaySettingsOfTheOpening) {
  SectionRequest request;
  request.UnitIndex = 1;
  request.SigDigits = 5;
  request.ExpForm = 0;
  choice_->Form_Activate(request);
  choice_->ComboVesTan_Click(2);
  choice_->TxtYuko_Change("7");
  choice_->ChkVesExp_Click(true);
  choice_->ComboKind_Click(Kind("H形鋼"));
  // OK has to succeed first, so that there is an answer for Cancel to discard.
  ASSERT_FALSE(choice_->BtnOK_Click().has_value());
  choice_->BtnCancel_Click();
  EXPECT_FALSE(choice_->Answer().has_value()) << "Cancel hands nothing back, whatever OK said before";
  EXPECT_EQ(choice_->View().UnitIndex, 1);
  EXPECT_EQ(choice_->View().TxtYuko, "5");
  EXPECT_FALSE(choice_->View().ExpForm);
  EXPECT_EQ(choice_->View().UnitLabels[0], "(cm2)");
}

// The typed text is rounded to a whole number of digits and held within 3 to 15; an empty box
// counts as too small.
TEST_F(SectionChoiceTest, SignificantDigitsAreKeptWithin3To15) {
  choice_->Form_Activate(SectionRequest{});
  choice_->ComboKind_Click(Kind("H形鋼"));
  struct Case {
    const char* Text;
    std::int16_t Digits;
    const char* Shown;
  };
  // 99999 and -40000 do not fit in 16 bits, so the limits must be applied before narrowing.
  // Narrowed first, 99999 would wrap to -31073 and end up as 3, and -40000 would wrap to 25536 and
  // end up as 15. "1e999" is beyond the range of a double and must still give 15.
  const Case cases[] = {{"", 3, " 21.6"},           {"2", 3, " 21.6"},        {"4", 4, " 21.59"},
                        {"6.4", 6, " 21.5912"},      {"99999", 15, " 21.5912345"}, {"1e999", 15, " 21.5912345"},
                        {"-40000", 3, " 21.6"}};
  for (const Case& c : cases) {
    choice_->TxtYuko_Change(c.Text);
    EXPECT_EQ(choice_->SigDigits(), c.Digits) << c.Text;
    EXPECT_EQ(choice_->View().Data[kPropA].Text, c.Shown) << c.Text;
  }
  choice_->ChkVesExp_Click(true);
  choice_->TxtYuko_Change("4");
  EXPECT_EQ(choice_->View().Data[kPropA].Text, " 2.159E+1");
  SectionRequest low;
  // The lower limit also applies to a digit count that arrives with the request, not just to typed
  // text.
  low.SigDigits = 1;
  choice_->Form_Activate(low);
  EXPECT_EQ(choice_->View().TxtYuko, "3");
}

TEST_F(SectionChoiceTest, TheFolderOfTheSection) {
  choice_->Form_Activate(SectionRequest{});
  choice_->ComboKind_Click(Kind("H形鋼"));
  choice_->ComboSize_Click(Size("H-150x75"));

  // Another folder keeps the kind, and the size where it has them.
  choice_->ComboZairyoPath_Click(1);
  EXPECT_EQ(choice_->CurrentFolder(), folders_.ZairyoDirs[1]);
  EXPECT_EQ(choice_->View().Kinds, (std::vector<std::string>{"H形鋼", "任意"}));
  EXPECT_EQ(choice_->KindText(), "H形鋼");
  // Folder "b" does not have H-150x75, so its own first size is taken instead.
  EXPECT_EQ(choice_->View().Sizes, (std::vector<std::string>{"H-200x100"}));
  EXPECT_EQ(choice_->View().Data[kPropAz].Text, " 26.67") << "Az 0 reads as A";

  // A section of the kind both folders offer keeps the folder shown.
  SectionRequest h;
  h.Name = "H形鋼";
  h.Size = "H-150x75";
  h.Props[kPropIyB] = 666.1;
  // The kind alone decides the folder: H-150x75 is listed only in folder "a", yet folder "b" stays
  // because it offers "H形鋼".
  choice_->Form_Activate(h);
  EXPECT_EQ(choice_->View().FolderIndex, 1);
  // One the folder shown lacks: the first folder offering it.
  SectionRequest pipe;
  pipe.Name = "鋼管";
  pipe.Size = "P-89.1x4";
  pipe.Props = *BuiltInShapeProps(BuiltInShape::Pipe, 89.1, 4);
  choice_->Form_Activate(pipe);
  EXPECT_EQ(choice_->View().FolderIndex, 0);
  EXPECT_EQ(choice_->SizeText(), "P-89.1x4");
  EXPECT_EQ(choice_->View().TxtSunpo, (std::array<std::string, 2>{"89.1", "4"}));
  // An arbitrary section in a folder without "任意": the kind stays.
  SectionRequest free;
  free.Name = "自作";
  free.Props[kPropIyB] = 5;
  choice_->Form_Activate(free);
  // The dialog does not move to folder "b" to find "任意", since "鋼管" exists only in folder "a".
  EXPECT_EQ(choice_->KindText(), "鋼管");
}

TEST_F(SectionChoiceTest, TheMaterialsOwnValuesShowUntilAnotherSizeIsChosen) {
  SectionRequest stored;
  stored.Name = "H形鋼";
  stored.Size = "H-100x100";
  // These differ on purpose from the library row of H-100x100, whose A is 21.5912345, so the
  // checks can tell which source was used.
  stored.Props = {20.123456789, 300, 100, 0, 70, 25, 4, 3, 20, 6};  // as the material keeps them, ie 0
  stored.UnitIndex = 1;
  stored.ExpForm = 1;
  stored.SigDigits = 3;
  choice_->Form_Activate(stored);
  EXPECT_EQ(choice_->SizeText(), "H-100x100");
  // 20.123456789 mm2 is 0.20123 cm2, or 2.01E-1 at three digits. The exponent form keeps trailing
  // zeros, as 1.00E-7 below shows, whereas the plain form drops them.
  EXPECT_EQ(choice_->View().Data[kPropA].Text, " 2.01E-1") << "the stored value, not the library's";
  EXPECT_EQ(choice_->View().Data[kPropIe].Text, " 1.00E-7") << "an ie of 0 shows as 1e-7";
  EXPECT_FALSE(choice_->View().DataEnabled);
  SectionAnswer a = Ok();
  EXPECT_EQ(a.Props[kPropA], 20.123456789) << "back unchanged, not as shown";
  // The substitute of 1e-7 belongs to the unit shown. In cm it is handed back as 1e-6 mm, so the
  // ie returned differs from the 0 that was stored.
  EXPECT_DOUBLE_EQ(a.Props[kPropIe], 1e-6) << "1e-7 cm";

  // A material without a section keeps what the dialog showed.
  SectionRequest empty;
  empty.UnitIndex = 1;
  choice_->Form_Activate(empty);
  EXPECT_EQ(choice_->KindText(), "H形鋼");
  EXPECT_EQ(choice_->SizeText(), "H-100x100");
  EXPECT_EQ(Ok().Props[kPropA], 20.123456789);

  // Choosing a size is what replaces the material's own values with those of the library.
  choice_->ComboSize_Click(Size("H-150x75"));
  EXPECT_EQ(Ok().Props[kPropA], 17.85);
}

TEST_F(SectionChoiceTest, PicturesAreFoundWithoutRegardToLetterCase) {
  // The picture name is the stem of the kind's table file, here H_SHAPE, and for a single size the
  // stem, a hyphen and the size. Only the names matter here, so a line of text serves as the
  // picture.
  Write(FolderA(), "h_shape.BMP", {"kind"});
  choice_->Form_Activate(SectionRequest{});
  choice_->ComboKind_Click(Kind("H形鋼"));
  EXPECT_EQ(choice_->View().Picture, (FolderA() / "h_shape.BMP").string()) << "the kind's picture for the size";
  Write(FolderA(), "H_SHAPE-h-150X75.bmp", {"size"});
  choice_->ComboSize_Click(Size("H-150x75"));
  // The path comes back in the letter case found on disk, not in that of the table or the size.
  EXPECT_EQ(choice_->View().Picture, (FolderA() / "H_SHAPE-h-150X75.bmp").string());
  // The section program's own prefix goes first.
  Write(FolderA(), "ZN3D_PE-H-150x75.bmp", {"prefixed"});
  // The same size is clicked again because the picture is looked up on a click, and the new file
  // was written after the last one.
  choice_->ComboSize_Click(Size("H-150x75"));
  EXPECT_EQ(choice_->View().Picture, (FolderA() / "ZN3D_PE-H-150x75.bmp").string());
  choice_->ComboKind_Click(Kind("丸鋼"));
  EXPECT_TRUE(choice_->View().Picture.empty());
}

TEST_F(SectionChoiceTest, AtMost2000SizesAreListed) {
  std::vector<std::string> lines{"H形鋼", kSizeHeader};
  std::vector<std::string> pipe{"鋼管", "サイズ,外径,肉厚"};
  for (int i = 1; i <= 2005; ++i) {
    lines.push_back("S" + std::to_string(i) + ",1,1,1,1,1,1,1,1,1,1");
    pipe.push_back("P" + std::to_string(i) + ",10,1");
  }
  // These replace tables the fixture had already read into library_. The new sizes show up all the
  // same, so the size lists come from the files at the time of the click.
  Write(FolderA(), "H_SHAPE.CSV", lines);
  Write(FolderA(), "PIPE.csv", pipe);
  choice_->Form_Activate(SectionRequest{});
  choice_->ComboKind_Click(Kind("H形鋼"));
  ASSERT_EQ(choice_->View().Sizes.size(), 2000u);
  EXPECT_EQ(choice_->View().Sizes.back(), "S2000");
  choice_->ComboKind_Click(Kind("鋼管"));
  ASSERT_EQ(choice_->View().Sizes.size(), 2000u);
  // The free size counts towards the 2000, which leaves room for 1999 sizes from the table.
  EXPECT_EQ(choice_->View().Sizes.back(), "P1999");
}

TEST_F(SectionChoiceTest, AMissingSizeTableOffersNoSizes) {
  // The kind can still be clicked because it comes from the library read earlier; only its size
  // table is gone.
  fs::remove(FolderA() / "H_SHAPE.CSV");
  choice_->Form_Activate(SectionRequest{});
  choice_->ComboKind_Click(Kind("H形鋼"));
  EXPECT_TRUE(choice_->View().Sizes.empty());
  fs::remove(FolderA() / "PIPE.csv");
  choice_->ComboKind_Click(Kind("鋼管"));
  EXPECT_EQ(choice_->View().Sizes, (std::vector<std::string>{"任意"}));
  // "任意" is listed but not selected, whereas with a readable table it is chosen as index 0.
  EXPECT_EQ(choice_->View().SizeIndex, -1);
}

TEST_F(SectionChoiceTest, ColourBoxesAndTheBucklingCheck) {
  SectionRequest request;
  request.Color = {300, 12, 255};
  choice_->Form_Activate(request);
  EXPECT_EQ(choice_->View().TxtZaiCol, (std::array<std::string, 3>{"255", "12", "255"}));
  choice_->TxtZaiCol_Change(1, "256");
  choice_->TxtZaiCol_Change(2, "7.6");
  EXPECT_EQ(choice_->View().TxtZaiCol[1], "255");
  // A typed 256 is cut to 255 and 7.6 is rounded to 8, so the colour handed back consists of whole
  // numbers from 0 to 255.
  EXPECT_EQ(choice_->Colour(), (std::array<std::int16_t, 3>{255, 255, 8}));

  choice_->ComboKind_Click(Kind("丸鋼"));
  choice_->ComboSize_Click(Size("任意"));
  // Without a diameter there is neither area nor radius of gyration, so the buckling check is
  // refused with a message.
  choice_->TxtSunpo_Change(0, "");
  const sections::BucklingAsk refused = choice_->BtnCrush_Click();
  EXPECT_FALSE(refused.Inputs.has_value());
  EXPECT_EQ(refused.Message, "断面積か断面２次半径が０になっています．");
  choice_->TxtSunpo_Change(0, "4");
  choice_->ComboVesTan_Click(1);
  const sections::BucklingAsk ask = choice_->BtnCrush_Click();
  ASSERT_TRUE(ask.Inputs.has_value());
  // The shortened pi is part of the expectation. Full double precision would differ by about 7
  // units in the last place, and EXPECT_DOUBLE_EQ accepts 4.
  EXPECT_DOUBLE_EQ(ask.Inputs->bucklingArea, 4 * 4 * 3.14159265358979 / 4) << "mm units, whatever is shown";
  // For a solid round bar the radius of gyration is a quarter of the diameter, so 4 mm gives 1 mm.
  EXPECT_DOUBLE_EQ(ask.Inputs->bucklingRadius, 1);
  choice_->CrushClosed({ask.Inputs->bucklingArea, 1, 2500});
  EXPECT_EQ(choice_->BtnCrush_Click().Inputs->bucklingLength, 2500) << "the length is kept for the next check";
  EXPECT_EQ(Ok().Color, (std::array<std::int16_t, 3>{255, 255, 8}));
}

class ApplySectionTest : public ::testing::Test {
 protected:
  // Points the document's work folder at a temporary folder, so that files written there while
  // applying an answer stay out of real folders.
  ApplySectionTest() {
    doc_->Session.Paths.WorkDir = folder_.Path().string();
    doc_->Session.Process.TempPrefix = "T_";
    doc_->Session.Process.ProcessPrefix = "T_1";
  }
  testsupport::TempFolder folder_{"apply_section"};
  std::unique_ptr<FrameDoc> doc_ = std::make_unique<FrameDoc>();
};

TEST_F(ApplySectionTest, OkWritesTheMaterialAsOneUndoableStep) {
  // A reference into the document, so the checks on m further down see the record as it is after
  // the answer was applied.
  MaterialRecord& m = doc_->Model.Model.Materials.Rec[7];
  m.Name = "柱";
  m.Grade = "SS400";
  m.E = 205000;
  m.TrussKind = 1;
  // From here on the document is put into the state of a solved model with results and an outline
  // on display, all of which a changed section must make invalid.
  doc_->Model.Model.Patterns.Rec[1].Solved = 1;
  doc_->Session.ResultShown = true;
  doc_->Session.Outlines.Material[7].Segments = {{0, 0, 1, 1}};
  // Set to the opposite of the answer, so the 1 read back later proves that the setting was
  // written.
  doc_->Model.ClcSet.ChkSendanVesnor = 0;

  SectionAnswer a;
  a.Name = "鋼管";
  a.Size = "φ100xt5";
  a.Props = *BuiltInShapeProps(BuiltInShape::Pipe, 100, 5);
  a.Color = {1, 2, 3};
  a.UnitIndex = 1;
  a.SigDigits = 6;
  a.ExpForm = 1;
  a.ShearArea = 1;
  ApplySectionAnswer(doc_->Model, doc_->Session, 7, a);

  // The request of the next opening gives back what was stored.
  const SectionRequest back = SectionRequestOf(doc_->Model, doc_->Session.Settings, 7);
  EXPECT_EQ(back.Name, a.Name);
  EXPECT_EQ(back.Size, a.Size);
  EXPECT_EQ(back.Props, a.Props);
  EXPECT_EQ(back.Color, a.Color);
  EXPECT_EQ(back.UnitIndex, 1);
  EXPECT_EQ(back.SigDigits, 6);
  EXPECT_EQ(back.ExpForm, 1);
  EXPECT_EQ(back.ShearArea, 1);
  // Grade, E and TrussKind are not part of a section answer and have to survive it.
  EXPECT_EQ(m.Grade, "SS400");
  EXPECT_EQ(m.E, 205000);
  EXPECT_EQ(m.TrussKind, 1);
  EXPECT_EQ(doc_->Session.Settings.SectionUnitLabels[0], "(cm2)");
  // The scale at index 1 converts second moments of area: 1 cm4 is 10000 mm4.
  EXPECT_EQ(doc_->Session.Settings.SectionUnitScale[1], 1.0 / 10000);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].Solved, 0);
  EXPECT_FALSE(doc_->Session.ResultShown);
  EXPECT_TRUE(doc_->Session.DataChanged);
  EXPECT_TRUE(doc_->Session.Outlines.Material[7].Segments.empty());
  EXPECT_EQ(doc_->Model.Model.SectionOutlineRefresh, 1);
  // Entries are counted from 1, so position 1 means that the entry at index 1 is the sole
  // snapshot. ASSERT stops the test before that entry is read if there is none.
  ASSERT_EQ(doc_->Session.Undo.UndoPos, 1) << "one snapshot, nothing recorded after it";
  EXPECT_EQ(doc_->Session.Undo.UndoEntries[1].Kind, "90");
  EXPECT_TRUE(doc_->Session.Undo.UndoSwitches[1]) << "recording is on again";
}

}  // namespace
}  // namespace frame
