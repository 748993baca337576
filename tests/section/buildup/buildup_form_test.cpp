// The built-up dialog without a window: opening on the remembered values,
// edits recomputing the current template, OK offered only for a usable
// shape, and what OK keeps, writes and generates.

#include <gtest/gtest.h>

#include <filesystem>

#include "section/buildup/buildup_form.h"
#include "tests/support/temp_folder.h"

namespace section {
namespace {

TEST(BuildUpForm, OpensOnTheRememberedValuesAndFollowsEdits) {
  BuildUpDims dims = DefaultBuildUpDims();
  dims.current = 8;
  dims.Of(BuildUpKind::B1) = {200, 20, 2};
  dims.Of(BuildUpKind::T1) = {500, 600, 50, 9.5};
  BuildUpForm form(dims);
  EXPECT_EQ(form.Current(), BuildUpKind::B1);
  EXPECT_EQ(form.Boxes(BuildUpKind::T1), (std::vector<std::string>{"500", "600", "50", "9.5"}));
  EXPECT_EQ(form.Boxes(BuildUpKind::B1), (std::vector<std::string>{"200", "20"}));
  EXPECT_EQ(form.BulbIndex(BuildUpKind::B1), 2);
  EXPECT_EQ(form.SizeName(), "B1_230x11x30+200x20");
  EXPECT_TRUE(form.OkEnabled());
  form.SetBulbIndex(BuildUpKind::B1, -1);
  EXPECT_EQ(form.Check().state, BuildUpState::Unusable);
  EXPECT_FALSE(form.OkEnabled());

  form.SelectTemplate(BuildUpKind::T1);
  form.SetBox(BuildUpKind::T1, 0, "0500");
  EXPECT_EQ(form.SizeName(), "T1_0500x600x50x9.5");
  EXPECT_TRUE(form.OkEnabled());
  form.SetBox(BuildUpKind::T1, 2, "");  // flange thickness cleared
  EXPECT_EQ(form.Check().state, BuildUpState::Unusable);
  form.SetBox(BuildUpKind::T1, 2, "50");
  form.SetBox(BuildUpKind::T1, 3, "600");  // web wider than the flange
  EXPECT_EQ(form.Check().state, BuildUpState::Inconsistent);
  EXPECT_FALSE(form.OkEnabled());
  form.SetBox(BuildUpKind::T1, 9, "1");  // no such box
  EXPECT_EQ(form.Boxes(BuildUpKind::T1).size(), 4u);
}

TEST(BuildUpForm, OkReplacesTheOutlineAndKeepsTheValues) {
  testsupport::TempFolder dir("buildup_form");
  const std::string def = (dir.Path() / "BuildUp.def").string();
  BuildUpForm form(DefaultBuildUpDims());
  form.SelectTemplate(BuildUpKind::H1);
  form.SetBox(BuildUpKind::H1, 0, "600.");
  form.SetBox(BuildUpKind::T2, 0, "700");  // another tab's edit is kept too
  ShapeElemTable shape;
  shape.AddCircle(0, 0, 5);
  EXPECT_TRUE(BuildUpAsksToReplace(shape));
  const std::optional<BuildUpOutcome> out = ApplyBuildUp(form, shape, def);
  ASSERT_TRUE(out);
  EXPECT_EQ(out->name, "H1_600.x400x600x50x40x60");
  EXPECT_TRUE(out->fileError.empty());
  EXPECT_EQ(shape.CircleCount, 0);
  EXPECT_EQ(shape.LineCount, 12);
  EXPECT_EQ(out->dims.current, 2);
  EXPECT_EQ(out->dims.Of(BuildUpKind::H1)[0], 600);
  EXPECT_EQ(out->dims.Of(BuildUpKind::T2)[0], 700);
  EXPECT_EQ(ReadBuildUpDef(def), out->dims);
  // The next opening shows what OK kept.
  EXPECT_EQ(BuildUpForm(ReadBuildUpDef(def)).Boxes(BuildUpKind::H1)[0], "600");

  // An inputs file that cannot be written is reported; the outline is
  // generated all the same.
  ShapeElemTable other;
  const std::optional<BuildUpOutcome> unwritten = ApplyBuildUp(form, other, (dir.Path() / "none" / "BuildUp.def").string());
  ASSERT_TRUE(unwritten);
  EXPECT_FALSE(unwritten->fileError.empty());
  EXPECT_EQ(other.LineCount, 12);

  // OK is not taken for a shape that is not usable.
  form.SetBox(BuildUpKind::H1, 5, "0");
  ShapeElemTable untouched;
  untouched.AddLine(0, 0, 1, 1);
  EXPECT_FALSE(ApplyBuildUp(form, untouched, def));
  EXPECT_EQ(untouched.LineCount, 1);
}

}  // namespace
}  // namespace section
