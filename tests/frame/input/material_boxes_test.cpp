// The rules of the material property boxes without a window: which edits
// a visit writes, what each box's change stores and what it clears or
// records, the texts the boxes show, and the name box.

#include "frame/input/material_boxes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/document/frame_doc.h"

namespace frame {
namespace {

using Source = MaterialBoxEdits::Source;

// A material whose every property box field holds a value of its own, so
// that a field written by mistake shows.
MaterialRecord Stored() {
  MaterialRecord m;
  m.Grade = "SS400";
  m.E = 205000;
  m.Strength = {235, 234, 233, 135, 134};
  m.Density = 7.85;
  m.Poisson = 0.3;
  m.AddedMass = 12;
  return m;
}

MaterialBoxTexts Texts() {
  MaterialBoxTexts t;
  t[static_cast<std::size_t>(MaterialBox::Grade)] = "SN490B";
  t[static_cast<std::size_t>(MaterialBox::Yang)] = " 2.1E5";
  // The five strength boxes get 300 to 304, so a swapped index shows as a wrong last digit.
  for (int i = 0; i < 5; ++i) t[static_cast<std::size_t>(TuyosaBox(i))] = std::to_string(300 + i) + "N";
  t[static_cast<std::size_t>(MaterialBox::Mitudo)] = "7.8g";
  t[static_cast<std::size_t>(MaterialBox::Poisson)] = ".25";
  t[static_cast<std::size_t>(MaterialBox::AddMass)] = "x";
  return t;
}

class MaterialBoxEditsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two filled materials let a test edit one and see that the other keeps its values.
    for (int i : {1, 4}) materials_->Rec[i] = Stored();
  }
  std::unique_ptr<MatTable> materials_ = std::make_unique<MatTable>();
  MaterialBoxEdits edits_;
};

// Only Edited marks a box for writing. Filled, Unfilled and a box never mentioned must all leave
// the table alone, and Commit reports that by returning false.
TEST_F(MaterialBoxEditsTest, BoxesNeverFilledOrHoldingTheModelsValueWriteNothing) {
  edits_.Filled(MaterialBox::Yang);
  edits_.Filled(MaterialBox::Grade);
  edits_.Unfilled(MaterialBox::Poisson);
  const MatTable before = *materials_;
  // The boxes' texts differ from the model: only an edit may carry them.
  EXPECT_FALSE(edits_.Commit(*materials_, Texts()));
  EXPECT_EQ(*materials_, before);
  // Blank texts are tried as well, because for most boxes an emptied edit stores 0. Without the
  // check on the source, this commit would wipe the fields.
  MaterialBoxTexts empty;
  EXPECT_FALSE(edits_.Commit(*materials_, empty));
  EXPECT_EQ(*materials_, before);
}

TEST_F(MaterialBoxEditsTest, EachEditedBoxWritesItsFieldIntoTheMaterialItWasEditedFor) {
  struct Case {
    MaterialBox box;
    // Applies the one expected change to a fresh copy of Stored(). The lambdas below capture
    // nothing, so they convert to this plain function pointer.
    void (*written)(MaterialRecord& m);
  };
  const Case cases[] = {
      {MaterialBox::Grade, [](MaterialRecord& m) { m.Grade = "SN490B"; }},
      {MaterialBox::Yang, [](MaterialRecord& m) { m.E = 210000; }},
      {TuyosaBox(0), [](MaterialRecord& m) { m.Strength[0] = 300; }},
      {TuyosaBox(2), [](MaterialRecord& m) { m.Strength[2] = 302; }},
      {TuyosaBox(4), [](MaterialRecord& m) { m.Strength[4] = 304; }},
      {MaterialBox::Mitudo, [](MaterialRecord& m) { m.Density = 7.8; }},
      {MaterialBox::Poisson, [](MaterialRecord& m) { m.Poisson = 0.25; }},
      {MaterialBox::AddMass, [](MaterialRecord& m) { m.AddedMass = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.box));
    materials_->Rec[4] = Stored();
    // A new object for each case keeps the edit of the previous case from being committed along
    // with this one.
    MaterialBoxEdits edits;
    // Poisson is marked as filled from the model first. In the other cases its text ".25" must
    // then not reach the material, and in the Poisson case the later edit must override the filled
    // state.
    edits.Filled(MaterialBox::Poisson);
    edits.Edited(c.box, 4);
    ASSERT_TRUE(edits.Commit(*materials_, Texts()));
    MaterialRecord expected = Stored();
    c.written(expected);
    EXPECT_EQ(materials_->Rec[4], expected) << "that field alone";
    EXPECT_EQ(materials_->Rec[1], Stored()) << "that material alone";
    // Written once: the box now holds the model's value.
    EXPECT_EQ(edits.SourceOf(c.box), Source::Model);
    // The stored values are put back so that a second write would show. If the edit were still
    // pending, the Grade case, for example, would turn SS400 into SN490B again.
    materials_->Rec[4] = Stored();
    EXPECT_FALSE(edits.Commit(*materials_, Texts()));
    EXPECT_EQ(materials_->Rec[4], Stored());
  }
}

TEST_F(MaterialBoxEditsTest, AnEmptiedElasticModulusStaysAsStoredWhileOtherEmptiedBoxesWriteZero) {
  edits_.Edited(MaterialBox::Yang, 1);
  edits_.Edited(MaterialBox::Mitudo, 1);
  MaterialBoxTexts empty;
  // The result is true because of the density alone; the elastic modulus box contributes no write.
  EXPECT_TRUE(edits_.Commit(*materials_, empty));
  EXPECT_EQ(materials_->Rec[1].E, 205000);
  EXPECT_EQ(materials_->Rec[1].Density, 0);
  // The box is blank while the model still holds 205000, so its source becomes None and not Model,
  // as it would after a real write.
  EXPECT_EQ(edits_.SourceOf(MaterialBox::Yang), Source::None);
}

TEST_F(MaterialBoxEditsTest, AnEditMadeWithNoMaterialShownGoesNowhere) {
  // Valid materials run from 1 to 200, so these are the numbers just outside either end.
  for (int material : {0, 201}) {
    SCOPED_TRACE(material);
    MaterialBoxEdits edits;
    edits.Edited(MaterialBox::Poisson, material);
    const MatTable before = *materials_;
    EXPECT_FALSE(edits.Commit(*materials_, Texts()));
    EXPECT_EQ(*materials_, before);
  }
}

}  // namespace
}  // namespace frame

namespace frame {
namespace {

// A document whose material 2 holds the stored values, with every pattern
// solved and a centre of gravity computed, so that what an edit clears
// shows.
class MaterialBoxChangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc_->Model.Model.Materials.Rec[2] = Stored();
    // Each flag is exactly 1, which lets SolvedCount add the flags up and use the sum as a count.
    for (int p = 1; p <= kMaxLoadPatterns; ++p) doc_->Model.Model.Patterns.Rec[p].Solved = 1;
    doc_->Model.Juusin.Valid = 1;
    doc_->Session.ResultShown = true;
  }
  int SolvedCount() const {
    int n = 0;
    for (int p = 1; p <= kMaxLoadPatterns; ++p) n += doc_->Model.Model.Patterns.Rec[p].Solved;
    return n;
  }
  // Undo entries count from 1, so slot 0 is skipped and the copy ends with the entry at UndoPos.
  // With UndoPos 0 the list is empty, with UndoPos 2 it holds entries 1 and 2.
  std::vector<undo::UndoEntry> Undone() const {
    return {doc_->Session.Undo.UndoEntries.begin() + 1, doc_->Session.Undo.UndoEntries.begin() + 1 + doc_->Session.Undo.UndoPos};
  }
  std::unique_ptr<FrameDoc> doc_ = std::make_unique<FrameDoc>();
};

TEST_F(MaterialBoxChangeTest, ABoxChangeStoresTheNumericReadingIntoTheMaterialShown) {
  struct Case {
    MaterialBox box;
    std::string text;
    void (*written)(MaterialRecord& m);  // nullptr: the material stays as stored
    bool movesCentreOfGravity;
    // Kind, material number, old text and new text. The new text is what was typed, not its
    // reading: emptying the added mass stores 0 but records "".
    std::vector<undo::UndoEntry> undo;
  };
  const Case cases[] = {
      {MaterialBox::Yang, "210000", [](MaterialRecord& m) { m.E = 210000; }, false, {}},
      {MaterialBox::Yang, "2.1E5", [](MaterialRecord& m) { m.E = 210000; }, false, {}},
      {MaterialBox::Yang, "", nullptr, false, {}},        // emptied: E stays
      {MaterialBox::Yang, "205000", nullptr, false, {}},  // the stored value again
      {MaterialBox::Yang, "1E999", nullptr, false, {}},   // beyond a double: not stored
      {TuyosaBox(0), "12abc", [](MaterialRecord& m) { m.Strength[0] = 12; }, false, {}},
      {TuyosaBox(3), "", [](MaterialRecord& m) { m.Strength[3] = 0; }, false, {}},
      {TuyosaBox(4), "x", [](MaterialRecord& m) { m.Strength[4] = 0; }, false, {}},
      {MaterialBox::Mitudo, "7.8", [](MaterialRecord& m) { m.Density = 7.8; }, true, {}},
      {MaterialBox::Mitudo, "", [](MaterialRecord& m) { m.Density = 0; }, true, {}},
      {MaterialBox::Poisson, ".25", [](MaterialRecord& m) { m.Poisson = 0.25; }, false, {}},
      {MaterialBox::Poisson, "", [](MaterialRecord& m) { m.Poisson = 0; }, false, {}},
      {MaterialBox::AddMass, "15", [](MaterialRecord& m) { m.AddedMass = 15; }, true, {{"55", "2", "12", "15"}}},
      {MaterialBox::AddMass, "", [](MaterialRecord& m) { m.AddedMass = 0; }, true, {{"55", "2", "12", ""}}},
      {MaterialBox::AddMass, "12", nullptr, false, {}},  // the same text records nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.box)) + " \"" + c.text + "\"");
    // The framework runs SetUp once per test, not per case, so it is called again here to restore
    // material 2, the solved flags, the centre of gravity and the shown results.
    SetUp();
    doc_->Session.DataChanged = false;
    // Rewinding the position is enough, since Undone() reads no entry beyond it.
    doc_->Session.Undo.UndoPos = 0;
    const MatTable before = doc_->Model.Model.Materials;

    const bool changed = ChangeMaterialBox(doc_->Model, doc_->Session, 2, c.box, c.text);

    MaterialRecord expected = Stored();
    if (c.written) c.written(expected);
    EXPECT_EQ(doc_->Model.Model.Materials.Rec[2], expected);
    EXPECT_EQ(doc_->Model.Model.Materials.Rec[1], before.Rec[1]) << "the material shown alone";
    // The return value tells whether the stored value moved, not whether something was typed:
    // "205000" over 205000 returns false and must leave the data flag, the shown results and the
    // solved patterns untouched.
    EXPECT_EQ(changed, c.written != nullptr);
    EXPECT_EQ(doc_->Session.DataChanged, changed);
    EXPECT_EQ(doc_->Session.ResultShown, !changed);
    // Clearing is all or nothing: one stored change makes every pattern unsolved, whichever box it
    // came from.
    EXPECT_EQ(SolvedCount(), changed ? 0 : kMaxLoadPatterns);
    // Only density and added mass affect the centre of gravity. A new elastic modulus clears the
    // patterns but leaves this flag at 1.
    EXPECT_EQ(doc_->Model.Juusin.Valid, c.movesCentreOfGravity ? 0 : 1);
    EXPECT_EQ(Undone(), c.undo);
  }
}

TEST_F(MaterialBoxChangeTest, NoMaterialShownTakesNothingAndTheUndoSwitchesHold) {
  for (int material : {0, -1, kMaxMaterials + 1}) {
    const MatTable before = doc_->Model.Model.Materials;
    // The added mass box is used because its changes are recorded, so a change wrongly accepted
    // would also move UndoPos.
    EXPECT_FALSE(ChangeMaterialBox(doc_->Model, doc_->Session, material, MaterialBox::AddMass, "5"));
    EXPECT_EQ(doc_->Model.Model.Materials, before);
    EXPECT_EQ(doc_->Session.Undo.UndoPos, 0);
    EXPECT_FALSE(doc_->Session.DataChanged);
  }
  // The undo replay types with recording off: the value is stored, nothing
  // is recorded.
  doc_->Session.Undo.UndoSwitches = {false, false};
  EXPECT_TRUE(ChangeMaterialBox(doc_->Model, doc_->Session, 2, MaterialBox::AddMass, "3"));
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[2].AddedMass, 3);
  EXPECT_EQ(doc_->Session.Undo.UndoPos, 0);
}

TEST(MaterialBoxTexts, TheBoxesShowTheStoredValuesAsPlainNumberTexts) {
  MaterialRecord m = Stored();
  m.E = 205000 / 9.80665;
  // Small values switch to exponent form with a two-digit exponent, 1E-05. The other cases show
  // that a fraction below one drops its leading zero (.3) and that zero is shown as 0, not as a
  // blank.
  m.Strength[1] = 1e-5;
  m.AddedMass = 0;
  const std::pair<MaterialBox, std::string> cases[] = {
      {MaterialBox::Grade, "SS400"},
      {MaterialBox::Yang, "20904.1823660475"},  // 15 significant digits, no display rounding
      {TuyosaBox(0), "235"},
      {TuyosaBox(1), "1E-05"},
      {MaterialBox::Mitudo, "7.85"},
      {MaterialBox::Poisson, ".3"},
      {MaterialBox::AddMass, "0"},
  };
  for (const auto& [box, text] : cases) EXPECT_EQ(StoredBoxText(m, box), text) << static_cast<int>(box);
}

TEST_F(MaterialBoxChangeTest, ANameChangeRenamesTheCurrentMaterialUnlessItHoldsASeparator) {
  struct Case {
    int current;
    std::string text;
    // Unchanged and Refused both leave the name alone, but they are told apart: the first means
    // the same text was given, the second that it holds a half-width or full-width comma, a tab or
    // a line break.
    NameChange outcome;
    std::string name;  // stored afterwards
  };
  const Case cases[] = {
      {2, "柱 C1", NameChange::Renamed, "柱 C1"}, {2, "", NameChange::Renamed, ""},
      {2, "梁", NameChange::Unchanged, "梁"},     {2, "a,b", NameChange::Refused, "梁"},
      {2, "a，b", NameChange::Refused, "梁"},     {2, "a\rb", NameChange::Refused, "梁"},
      {2, "a\nb", NameChange::Refused, "梁"},     {2, "a\tb", NameChange::Refused, "梁"},
      {0, "柱", NameChange::NoMaterial, "梁"},  // after a page change, before a choice
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The name is reset for every case, so each starts from the same old text and the recorded
    // entry can be compared with it.
    doc_->Model.Model.Materials.Rec[2].Name = "梁";
    doc_->View.CurZaiNo = c.current;
    doc_->Session.DataChanged = false;
    doc_->Session.Undo.UndoPos = 0;
    EXPECT_EQ(ChangeMaterialName(doc_->Model, doc_->Session, doc_->View.CurZaiNo, c.text), c.outcome);
    EXPECT_EQ(doc_->Model.Model.Materials.Rec[2].Name, c.name);
    // Only a real rename marks the data as changed and adds an undo entry. An empty name counts as
    // one and is recorded with "" as its new text.
    const bool renamed = c.outcome == NameChange::Renamed;
    EXPECT_EQ(doc_->Session.DataChanged, renamed);
    const std::vector<undo::UndoEntry> recorded =
        renamed ? std::vector<undo::UndoEntry>{{"21", "2", "梁", c.text}} : std::vector<undo::UndoEntry>{};
    EXPECT_EQ(Undone(), recorded);
    // A name edit leaves the results as they are.
    EXPECT_EQ(SolvedCount(), kMaxLoadPatterns);
  }
}

TEST(MaterialNameBox, KeysAndListEntries) {
  for (const char* key : {",", "，"}) EXPECT_TRUE(IsRefusedNameKey(key)) << key;
  // The Japanese comma "、" is allowed in names; only "," and its full-width form are refused.
  for (const char* key : {"a", "、", ".", "1", "柱"}) EXPECT_FALSE(IsRefusedNameKey(key)) << key;
  // The number keeps its padding to three places and one blank follows it, so only the name part
  // changes. An empty name still leaves that blank, and an entry of a bare number such as "200"
  // gains one.
  EXPECT_EQ(RenamedListEntry("  2 梁", "柱 C1"), "  2 柱 C1");
  EXPECT_EQ(RenamedListEntry(" 17 梁", ""), " 17 ");
  EXPECT_EQ(RenamedListEntry("200", "x"), "200 x");
}


// A grade's values show rounded while the material keeps them in full.
TEST(MaterialBoxTexts, GradedBoxesShowTheDisplayDigitsOfTheSectionSettings) {
  MaterialRecord m = Stored();
  m.E = 205000 / 9.80665;  // 20904.18...
  // Strength[3] belongs to the box Tuyosa3: both count from 0. The quotient is about 13.8352,
  // which five digits show as 13.835.
  m.Strength[3] = 135.677 / 9.80665;
  m.Density = 7.8512345;
  m.AddedMass = 12.3456789;
  EXPECT_EQ(GradeBoxText(m, MaterialBox::Yang, 4, 0), "20900");
  // The last argument 1 selects exponent form, which keeps the trailing zero so that all four
  // digits show.
  EXPECT_EQ(GradeBoxText(m, MaterialBox::Yang, 4, 1), "2.090E+4");
  EXPECT_EQ(GradeBoxText(m, MaterialBox::Tuyosa3, 5, 0), "13.835");
  EXPECT_EQ(GradeBoxText(m, MaterialBox::Mitudo, 4, 1), "7.85123") << "six digits, plain";
  // Here the leading zero is kept, while StoredBoxText shows the same value as ".3".
  EXPECT_EQ(GradeBoxText(m, MaterialBox::Poisson, 4, 0), "0.3");
  // The added mass ignores the digit setting: 12.3456789 is not cut to four digits.
  EXPECT_EQ(GradeBoxText(m, MaterialBox::AddMass, 4, 0), StoredBoxText(m, MaterialBox::AddMass)) << "the user's own";
  EXPECT_EQ(GradeBoxText(m, MaterialBox::Grade, 4, 0), "SS400");
  EXPECT_EQ(m.E, 205000 / 9.80665);
}

}  // namespace
}  // namespace frame
