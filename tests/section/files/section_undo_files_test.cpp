// Undo and redo of the section program on snapshot files: shape steps put
// back the whole section, dimension steps the dimension lines alone, the
// document's file names are never a snapshot's, and the reset deletes this
// instance's snapshots and those of ended ones, never a running one's.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <type_traits>

#include "common/env/app_env.h"
#include "platform/core/environment.h"
#include "section/document/section_doc.h"
#include "section/files/section_undo_files.h"
#include "tests/support/temp_folder.h"

namespace section {
namespace {

class SectionUndoFilesTest : public ::testing::Test {
 protected:
  SectionUndoFilesTest() : dir_("section_undo") {
    doc_.Session.Paths.WorkDir = dir_.Path().string();
    doc_.Session.Process.ProcessId = platform::ProcessId();
    doc_.Session.Process.TempPrefix = kSectionTempPrefix;
    doc_.Session.Process.ProcessPrefix = kSectionTempPrefix + env::HexProcessId(doc_.Session.Process.ProcessId);
    doc_.Session.CurFileName = doc_.Session.DataFileName = "mine.ZC12";
    InitSectionUndo(doc_.Session);
  }

  // The section with n lines.
  void Lines(int n) {
    doc_.Model.Shape.Clear();
    for (int i = 1; i <= n; ++i) doc_.Model.Shape.AddLine(0, i, 10, i);
  }

  void Step(const char* direction) {
    const undo::UndoReplay r = SectionUndoRedo(doc_.Model, doc_.Session, doc_.View.ViewState, direction, steps_);
    ASSERT_TRUE(r.Done) << direction;
    undo::FinishUndoRedo(doc_.Session.Undo);
  }

  testsupport::TempFolder dir_;
  SectionDoc doc_;
  int passes_ = 0;
  AdoptSteps steps_{[this](SectionModel&) { ++passes_; }, {}};
};

TEST_F(SectionUndoFilesTest, ShapeStepsWalkBackAndForthThroughTheSnapshots) {
  Lines(1);
  ASSERT_TRUE(RecordSectionChange(doc_.Model, doc_.Session, UndoKind::Shape));
  Lines(2);
  ASSERT_TRUE(RecordSectionChange(doc_.Model, doc_.Session, UndoKind::Shape));
  Lines(3);
  EXPECT_TRUE(undo::SetUndoRedoBtn(doc_.Session.Undo).Undo);
  EXPECT_FALSE(undo::SetUndoRedoBtn(doc_.Session.Undo).Redo);

  Step("U");
  EXPECT_EQ(doc_.Model.Shape.LineCount, 2);
  Step("U");
  EXPECT_EQ(doc_.Model.Shape.LineCount, 1);
  EXPECT_FALSE(undo::SetUndoRedoBtn(doc_.Session.Undo).Undo);
  Step("R");
  EXPECT_EQ(doc_.Model.Shape.LineCount, 2);
  Step("R");
  EXPECT_EQ(doc_.Model.Shape.LineCount, 3);
  EXPECT_FALSE(undo::SetUndoRedoBtn(doc_.Session.Undo).Redo);
  EXPECT_EQ(passes_, 4);
  // Snapshots are written and read under the work folder's names only.
  EXPECT_EQ(doc_.Session.CurFileName, "mine.ZC12");
  EXPECT_EQ(doc_.Session.DataFileName, "mine.ZC12");
  // After an undo a new change leaves nothing to redo.
  Step("U");
  ASSERT_TRUE(RecordSectionChange(doc_.Model, doc_.Session, UndoKind::Shape));
  EXPECT_FALSE(undo::SetUndoRedoBtn(doc_.Session.Undo).Redo);
}

TEST_F(SectionUndoFilesTest, DimensionStepsPutBackTheDimensionsAlone) {
  Lines(1);
  doc_.Model.Dims.Add(DimLine{0, 0, 10, 0, 0, -2, 10, -2, "L", "10"});
  ASSERT_TRUE(RecordSectionChange(doc_.Model, doc_.Session, UndoKind::Dims));
  doc_.Model.Dims.Add(DimLine{0, 0, 0, 1, -2, 0, -2, 1, "L", "1"});
  Lines(4);  // a change the dimension step does not cover
  Step("U");
  EXPECT_EQ(doc_.Model.Dims.DimCount, 1);
  EXPECT_EQ(doc_.Model.Dims.Rows[1].text, "10");
  EXPECT_EQ(doc_.Model.Shape.LineCount, 4);
  EXPECT_EQ(passes_, 0);
  Step("R");
  EXPECT_EQ(doc_.Model.Dims.DimCount, 2);
  EXPECT_EQ(doc_.Model.Shape.LineCount, 4);
}

TEST_F(SectionUndoFilesTest, NothingIsRecordedWhileOffOrForEqualTexts) {
  EXPECT_FALSE(RecordSectionChange(doc_.Model, doc_.Session, UndoKind::Torque, "10", " 10 "));
  doc_.Session.Undo.UndoSwitches[1] = false;
  EXPECT_FALSE(RecordSectionChange(doc_.Model, doc_.Session, UndoKind::Shape));
  doc_.Session.Undo.UndoSwitches[1] = true;
  EXPECT_TRUE(RecordSectionChange(doc_.Model, doc_.Session, UndoKind::Torque, "10", "20"));
  const undo::UndoReplay r = SectionUndoRedo(doc_.Model, doc_.Session, doc_.View.ViewState, "U", steps_);
  EXPECT_TRUE(r.Done);
  EXPECT_EQ(r.Kind, 12);
  EXPECT_EQ(r.Text, "10");
  EXPECT_FALSE(r.Swapped);
}

// A change is recorded by its kind, never by a bare number; each kind's
// entry carries the number the undo list has always held for it, and the
// replay hands it back.
static_assert(!std::is_invocable_v<decltype(&RecordSectionChange), const SectionModel&, SectionSession&, std::int16_t,
                                   const std::string&, const std::string&>);
TEST_F(SectionUndoFilesTest, EveryKindIsRecordedUnderItsNumber) {
  const struct {
    UndoKind kind;
    int number;
  } kinds[] = {{UndoKind::PicturePage, 1}, {UndoKind::EditorPage, 2}, {UndoKind::MethodPage, 3},
               {UndoKind::Material, 11},   {UndoKind::Torque, 12},    {UndoKind::Length, 13},
               {UndoKind::Shape, 90},      {UndoKind::Dims, 91}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.number);
    InitSectionUndo(doc_.Session);
    ASSERT_TRUE(RecordSectionChange(doc_.Model, doc_.Session, k.kind, "0", "1"));
    EXPECT_EQ(doc_.Session.Undo.UndoEntries.at(static_cast<std::size_t>(doc_.Session.Undo.UndoPos)).Kind,
              std::to_string(k.number));
    const undo::UndoReplay r = SectionUndoRedo(doc_.Model, doc_.Session, doc_.View.ViewState, "U", steps_);
    ASSERT_TRUE(r.Done);
    EXPECT_EQ(r.Kind, k.number);
    undo::FinishUndoRedo(doc_.Session.Undo);
  }
}

TEST_F(SectionUndoFilesTest, TheResetLeavesARunningInstancesSnapshots) {
  Lines(2);
  ASSERT_TRUE(RecordSectionChange(doc_.Model, doc_.Session, UndoKind::Shape));
  const std::filesystem::path mine = undo::UndoSnapshotPath(SectionUndoFiles(doc_.Session), 'U', 1);
  ASSERT_TRUE(std::filesystem::exists(mine));
  // Process 1 runs as long as the system does; a number near the top of the
  // range names no process.
  const std::filesystem::path running = dir_.Path() / (std::string(kSectionTempPrefix) + "1U1.ct$");
  const std::filesystem::path ended = dir_.Path() / (std::string(kSectionTempPrefix) + "7FFFFFF0U1.ct$");
  std::ofstream(running) << "x";
  std::ofstream(ended) << "x";
  InitSectionUndo(doc_.Session);
  EXPECT_FALSE(std::filesystem::exists(mine));
  EXPECT_FALSE(std::filesystem::exists(ended));
  EXPECT_TRUE(std::filesystem::exists(running));
  EXPECT_FALSE(undo::SetUndoRedoBtn(doc_.Session.Undo).Undo);
}

}  // namespace
}  // namespace section
