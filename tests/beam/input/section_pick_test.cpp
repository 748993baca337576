// The beam's section-shape dialog without its window, on a small library of
// two folders: the library's columns as the beam's eight boxes take them,
// the orientation's values in the answer, the built-in shapes from typed
// dimensions, a library file that cannot be read named once, the shear
// boxes when the shear area cannot be used, and Cancel's display settings.

#include "beam/input/section_pick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/sections/section_library_lists.h"
#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"

namespace beam {
namespace {

namespace fs = std::filesystem;

// The boxes take these columns in another order: IyB and IzB become Ix and Iy, ZyB and ZzB become
// Zx and Zy, Ix' and Zx' are passed over, and Az comes before Ay.
constexpr char kPickSizeHeader[] = "サイズ,断面積A,IyB,IzB,iv,ZyB,ZzB,Ix',Zx',Ay,Az";

void WritePickTable(const fs::path& folder, const std::string& name, const std::vector<std::string>& lines) {
  fs::create_directories(folder);
  textfile::WriteLines((folder / name).string(), lines);
}

// Members are destroyed in reverse order, so the dialog goes before the library and lists it was
// built from, and the temporary folder goes last.
class SectionPickTest : public ::testing::Test {
 protected:
  SectionPickTest() {
    const fs::path a = dir_.Path() / "a", b = dir_.Path() / "b";
    WritePickTable(a, "H_SHAPE.CSV",
                   {"\"H形鋼\",JIS", kPickSizeHeader,
                    "\"H-100x100\",21.5912345,378.123456,134.987654,2.49876543,75.6123456,26.9123456,"
                    "4.81234567,3.12345678,0,6.5",
                    "H-150x75,17.85,666.1,49.51,1.66,88.81,13.2,3.3,2.1,5.5,11"});
    // The pipe table gives only diameter and wall thickness, so its section values have to be
    // calculated from them.
    WritePickTable(a, "PIPE.csv", {"鋼管", "サイズ,外径,肉厚", "\"P-60.5x3.2\",60.5,3.2", "P-89.1x4,89.1,4"});
    // The "abc" stands where IyB should be a number. The kind is still offered, and the fault
    // comes up only when the kind is chosen.
    WritePickTable(a, "BAD.csv", {"溝形鋼", kPickSizeHeader, "C-100x50,12,abc,3,4,5,6,7,8,9,10"});
    WritePickTable(b, "H2.csv", {"H形鋼", kPickSizeHeader, "H-200x100,26.67,1810,134,2.2,181,26.8,5.1,3.9,0,0"});
    names_ = {"標準", "その他"};
    paths_ = {a.string(), b.string()};
    std::vector<std::string> skipped;
    library_ = sections::ReadZaiCsvList(paths_, skipped);
    pick_ = std::make_unique<SectionPick>(names_, paths_, library_);
    pick_->SelectFolder(paths_[0]);
  }

  // Finds a kind by its text, so the tests do not depend on the order of the list. An unknown name
  // fails the test and returns the number of kinds, one past the last index.
  int Kind(const std::string& name) const {
    const auto& kinds = pick_->View().Kinds;
    const auto it = std::find(kinds.begin(), kinds.end(), name);
    EXPECT_NE(it, kinds.end()) << name;
    return static_cast<int>(it - kinds.begin());
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const SectionBoxText& box : pick_->View().Data) texts.push_back(box.Text);
    return texts;
  }
  // Presses OK and expects no refusal. The message is streamed only on failure, so an empty
  // optional is not read, and a missing answer becomes an empty one so that the test can go on.
  SectionPickAnswer Ok() {
    const std::optional<std::string> refused = pick_->BtnOK_Click();
    EXPECT_FALSE(refused.has_value()) << *refused;
    return pick_->Answer().value_or(SectionPickAnswer{});
  }

  testsupport::TempFolder dir_{"section_pick"};
  std::vector<std::string> names_, paths_;
  sections::SectionLibrary library_;
  std::unique_ptr<SectionPick> pick_;
};

TEST_F(SectionPickTest, ALibrarySizeFillsTheEightBoxesAndTheAnswerTakesTheOrientation) {
  pick_->Form_Activate(SectionPickRecord{}, SectionDisplay{});
  EXPECT_EQ(pick_->View().Title, "断面形状 1 選択");
  pick_->ComboKind_Click(Kind("H形鋼"));
  // The quotes around a size name in the file are not part of the name, and the first size is
  // taken as soon as the kind is chosen.
  EXPECT_EQ(pick_->View().Sizes, (std::vector<std::string>{"H-100x100", "H-150x75"}));
  EXPECT_EQ(pick_->View().SizeIndex, 0);
  EXPECT_FALSE(pick_->View().DataEnabled);
  // A, Ix, Iy, ie, Zx, Zy, then the shear areas Az and Ay (Ay 0 reads as A).
  EXPECT_EQ(BoxTexts(),
            (std::vector<std::string>{" 21.59", " 378.1", " 135", " 2.499", " 75.61", " 26.91", " 6.5", " 21.59"}));
  SectionPickAnswer a = Ok();
  EXPECT_EQ(a.Record.SectionName, "H形鋼");
  EXPECT_EQ(a.Record.SizeName, "H-100x100");
  EXPECT_EQ(a.Record.Orientation, "Ｘ");
  // The boxes show four significant digits, but the answer carries the library's full value:
  // 21.5912345, not 21.59.
  EXPECT_DOUBLE_EQ(a.A, 21.5912345);
  EXPECT_DOUBLE_EQ(a.I, 378.123456);
  EXPECT_DOUBLE_EQ(a.Z, 75.6123456);
  EXPECT_DOUBLE_EQ(a.As, 6.5);

  pick_->OptMuki_Click(true);
  EXPECT_TRUE(pick_->View().YArrows);
  a = Ok();
  EXPECT_EQ(a.Record.Orientation, "Ｙ");
  EXPECT_DOUBLE_EQ(a.I, 134.987654);
  EXPECT_DOUBLE_EQ(a.Z, 26.9123456);
  EXPECT_DOUBLE_EQ(a.As, 21.5912345);

  // In cm the boxes show the converted values; the stored ones stay.
  pick_->ComboVesTan_Click(1);
  // The area is divided by 100 for cm: 21.5912345 shows as 0.2159.
  EXPECT_EQ(pick_->View().Data[kBoxA].Text, " 0.2159");
  EXPECT_DOUBLE_EQ(Ok().A, 21.5912345);
  // A typed box gives its number in the unit shown.
  pick_->TxtData_Change(kBoxA, "3");
  // The way back multiplies by 100, so a typed 3 is stored as 300.
  EXPECT_DOUBLE_EQ(Ok().A, 300);
}

TEST_F(SectionPickTest, AFolderChangeKeepsTheKindAndSizeItOffers) {
  pick_->Form_Activate(SectionPickRecord{}, SectionDisplay{});
  pick_->ComboKind_Click(Kind("H形鋼"));
  pick_->ComboZairyoPath_Click(1);
  EXPECT_EQ(pick_->CurrentFolder(), paths_[1]);
  EXPECT_EQ(pick_->KindText(), "H形鋼");
  // The kind is matched by the text in the table's first line, not by file name: H_SHAPE.CSV and
  // H2.csv both hold it. The size chosen before is not in the second folder, so only that folder's
  // own size is listed.
  EXPECT_EQ(pick_->View().Sizes, (std::vector<std::string>{"H-200x100"}));
  EXPECT_EQ(pick_->View().Data[kBoxAx].Text, " 26.67") << "both shear areas 0 read as A";
}

TEST_F(SectionPickTest, BuiltInShapesFromTheirTableAndFromTypedDimensions) {
  pick_->Form_Activate(SectionPickRecord{}, SectionDisplay{});
  pick_->ComboKind_Click(Kind("鋼管"));
  // The free entry comes before the table's sizes and is chosen first. The dimensions can be typed
  // only while it is selected.
  EXPECT_EQ(pick_->View().Sizes, (std::vector<std::string>{"任意", "P-60.5x3.2", "P-89.1x4"}));
  EXPECT_EQ(pick_->View().SizeIndex, 0);
  EXPECT_TRUE(pick_->View().DimensionsVisible);
  EXPECT_TRUE(pick_->View().DimensionsEnabled);
  pick_->TxtSunpo_Change(0, "100");
  pick_->TxtSunpo_Change(1, "5");
  SectionPickAnswer a = Ok();
  EXPECT_EQ(a.Record.SizeName, "φ100xt5");
  // Diameter 100 less two walls of 5 leaves 90 inside, so the area is π/4 × (10000 - 8100), about
  // 1492.26.
  EXPECT_NEAR(a.A, 3.14159265358979 / 4 * (100 * 100 - 90 * 90), 1e-9);
  EXPECT_DOUBLE_EQ(a.As, a.A);

  // Index 2 is the table's second pipe, because the free entry takes index 0. Its inner diameter
  // is 89.1 - 2 × 4 = 81.1.
  pick_->ComboSize_Click(2);
  EXPECT_FALSE(pick_->View().DimensionsEnabled);
  EXPECT_EQ(pick_->View().TxtSunpo, (std::array<std::string, 2>{"89.1", "4"}));
  a = Ok();
  EXPECT_EQ(a.Record.SizeName, "P-89.1x4");
  EXPECT_NEAR(a.A, 3.14159265358979 / 4 * (89.1 * 89.1 - 81.1 * 81.1), 1e-9);

  // Dimensions that make no section clear the boxes.
  pick_->ComboSize_Click(0);
  // Two walls of 60 make 120, more than either diameter used above, so no pipe is possible.
  pick_->TxtSunpo_Change(1, "60");
  EXPECT_EQ(pick_->View().Data[kBoxA].Text, "");
}

TEST_F(SectionPickTest, ALibraryFileThatCannotBeReadOffersNoSizesAndIsNamedOnce) {
  pick_->Form_Activate(SectionPickRecord{}, SectionDisplay{});
  pick_->ComboKind_Click(Kind("溝形鋼"));
  EXPECT_TRUE(pick_->View().Sizes.empty());
  const std::string fault = pick_->TakeLibraryFault();
  EXPECT_NE(fault.find("数値ではありません"), std::string::npos) << fault;
  // Taking the fault also clears it, so a caller that asks again gets an empty text and does not
  // show it twice.
  EXPECT_EQ(pick_->TakeLibraryFault(), "");
}

TEST_F(SectionPickTest, WithoutTheShearAreaTheFreeKindsShearBoxesAreZeroAndLocked) {
  SectionDisplay display;
  display.ShearAreaAvailable = false;
  SectionPickRecord record;
  record.SectionName = "任意";
  pick_->ComboZairyoPath_Click(1);
  pick_->Form_Activate(record, display);
  ASSERT_EQ(pick_->KindText(), "任意");
  EXPECT_TRUE(pick_->View().DataEnabled);
  EXPECT_FALSE(pick_->View().ShearBoxesEnabled);
  EXPECT_EQ(pick_->View().Data[kBoxAx].Text, " 0");
  // The 0 put in by the dialog counts as typed, although nobody entered it.
  EXPECT_TRUE(pick_->View().Data[kBoxAy].Typed);
}

TEST_F(SectionPickTest, CancelBringsBackTheDisplaySettingsOfTheOpening) {
  SectionDisplay display;
  display.UnitIndex = 1;
  display.SigDigits = 2;
  pick_->Form_Activate(SectionPickRecord{}, display);
  // The 2 digits asked for are raised to 3 on opening, and Cancel goes back to this raised value,
  // not to the 2 passed in.
  EXPECT_EQ(pick_->View().TxtYuko, "3") << "at least 3 digits";
  pick_->ComboVesTan_Click(2);
  pick_->TxtYuko_Change("6");
  pick_->ChkVesExp_Click(true);
  pick_->BtnCancel_Click();
  EXPECT_EQ(pick_->View().UnitIndex, 1);
  EXPECT_EQ(pick_->View().TxtYuko, "3");
  EXPECT_FALSE(pick_->View().ExpForm);
  // Cancel leaves no answer, so the caller can tell it from an OK.
  EXPECT_FALSE(pick_->Answer().has_value());
}

}  // namespace
}  // namespace beam
