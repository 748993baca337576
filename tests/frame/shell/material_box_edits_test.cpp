#include "frame/shell/material_box_edits.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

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
  for (int i = 0; i < 5; ++i) t[static_cast<std::size_t>(TuyosaBox(i))] = std::to_string(300 + i) + "N";
  t[static_cast<std::size_t>(MaterialBox::Mitudo)] = "7.8g";
  t[static_cast<std::size_t>(MaterialBox::Poisson)] = ".25";
  t[static_cast<std::size_t>(MaterialBox::AddMass)] = "x";
  return t;
}

class MaterialBoxEditsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i : {1, 4}) materials_->Rec[i] = Stored();
  }
  std::unique_ptr<MatTable> materials_ = std::make_unique<MatTable>();
  MaterialBoxEdits edits_;
};

TEST_F(MaterialBoxEditsTest, BoxesNeverFilledOrHoldingTheModelsValueWriteNothing) {
  edits_.Filled(MaterialBox::Yang);
  edits_.Filled(MaterialBox::Grade);
  edits_.Unfilled(MaterialBox::Poisson);
  const MatTable before = *materials_;
  // The boxes' texts differ from the model: only an edit may carry them.
  EXPECT_FALSE(edits_.Commit(*materials_, Texts()));
  EXPECT_EQ(*materials_, before);
  MaterialBoxTexts empty;
  EXPECT_FALSE(edits_.Commit(*materials_, empty));
  EXPECT_EQ(*materials_, before);
}

TEST_F(MaterialBoxEditsTest, EachEditedBoxWritesItsFieldIntoTheMaterialItWasEditedFor) {
  struct Case {
    MaterialBox box;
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
    MaterialBoxEdits edits;
    edits.Filled(MaterialBox::Poisson);
    edits.Edited(c.box, 4);
    ASSERT_TRUE(edits.Commit(*materials_, Texts()));
    MaterialRecord expected = Stored();
    c.written(expected);
    EXPECT_EQ(materials_->Rec[4], expected) << "that field alone";
    EXPECT_EQ(materials_->Rec[1], Stored()) << "that material alone";
    // Written once: the box now holds the model's value.
    EXPECT_EQ(edits.SourceOf(c.box), Source::Model);
    materials_->Rec[4] = Stored();
    EXPECT_FALSE(edits.Commit(*materials_, Texts()));
    EXPECT_EQ(materials_->Rec[4], Stored());
  }
}

TEST_F(MaterialBoxEditsTest, AnEmptiedElasticModulusStaysAsStoredWhileOtherEmptiedBoxesWriteZero) {
  edits_.Edited(MaterialBox::Yang, 1);
  edits_.Edited(MaterialBox::Mitudo, 1);
  MaterialBoxTexts empty;
  EXPECT_TRUE(edits_.Commit(*materials_, empty));
  EXPECT_EQ(materials_->Rec[1].E, 205000);
  EXPECT_EQ(materials_->Rec[1].Density, 0);
  EXPECT_EQ(edits_.SourceOf(MaterialBox::Yang), Source::None);
}

TEST_F(MaterialBoxEditsTest, AnEditMadeWithNoMaterialShownGoesNowhere) {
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
