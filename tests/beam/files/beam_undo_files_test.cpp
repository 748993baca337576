// Undo snapshots of the beam model through the suite's undo history, the
// reset of the temporary files, history copies, and the clone transfer
// file, which alone is deleted once it has been read.

#include "beam/document/beam_doc.h"
#include "beam/files/beam_undo_files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "beam/files/beam_data_file.h"
#include "common/textfile/text_file.h"
#include "tests/beam/files/beam_fixture_model.h"
#include "tests/support/temp_folder.h"

namespace beam {
namespace {

namespace fs = std::filesystem;

void SetUpSession(BeamDoc& doc, const fs::path& work) {
  doc.Session.Paths.WorkDir = work.string();
  doc.Session.Process.ProcessId = static_cast<std::uint32_t>(::getpid());
  doc.Session.Process.TempPrefix = kBeamTempPrefix;
  char hex[16];
  std::snprintf(hex, sizeof hex, "%X", doc.Session.Process.ProcessId);
  doc.Session.Process.ProcessPrefix = std::string(kBeamTempPrefix) + hex;
}

TEST(BeamUndoSnapshots, ACommandIsUndoneAndRedoneThroughItsSnapshots) {
  testsupport::TempFolder work("beam_undo");
  BeamDoc doc;
  SetUpSession(doc, work.Path());
  doc.Model = beamtest::FullModel();
  const BeamModel before = doc.Model;
  DeleteCtFiles(doc.Session);

  // A command that changes the model as a whole records its snapshot first.
  undo::AddUndoLog(doc.Session.Undo, 90, 0, "0", "1", BeamUndoFiles(doc.Session), BeamSnapshotWriter(doc.Model, doc.Session));
  doc.Model.Nodes.Count = 2;
  doc.Model.Info.Title = "変更後";
  const BeamModel after = doc.Model;
  const std::string u1 = undo::UndoSnapshotPath(BeamUndoFiles(doc.Session), 'U', 1);
  ASSERT_TRUE(fs::exists(u1));
  EXPECT_EQ(textfile::ReadLines(u1)[1], "ZB12");

  undo::SnapshotSwap swap{nullptr, BeamSnapshotWriter(doc.Model, doc.Session), BeamSnapshotReader(doc.Model, doc.Session, doc.View, {})};
  undo::UndoReplay r = undo::ExecUndoRedo(doc.Session.Undo, "U", BeamUndoFiles(doc.Session), swap);
  ASSERT_TRUE(r.Done);
  EXPECT_TRUE(r.Swapped);
  undo::FinishUndoRedo(doc.Session.Undo);
  beamtest::ExpectSameModel(doc.Model, before);
  EXPECT_TRUE(fs::exists(undo::UndoSnapshotPath(BeamUndoFiles(doc.Session), 'R', 1)));

  r = undo::ExecUndoRedo(doc.Session.Undo, "R", BeamUndoFiles(doc.Session), swap);
  ASSERT_TRUE(r.Done);
  undo::FinishUndoRedo(doc.Session.Undo);
  // The model as the file holds it: the slots above the node count are not
  // part of it.
  EXPECT_EQ(ZB12Text(doc.Model, {}).Lines(), ZB12Text(after, {}).Lines());
  EXPECT_EQ(doc.Model.Nodes.Count, 2);

  // The reset empties the history and removes this process's snapshots.
  const undo::UndoButtons buttons = DeleteCtFiles(doc.Session);
  EXPECT_FALSE(buttons.Undo);
  EXPECT_FALSE(buttons.Redo);
  EXPECT_FALSE(fs::exists(u1));
}

TEST(BeamUndoSnapshots, TheResetTakesLeftoversAndCloneCountersButNoOtherFile) {
  testsupport::TempFolder work("beam_reset");
  BeamDoc doc;
  SetUpSession(doc, work.Path());
  const std::vector<std::string> removed = {"BOLKTMP_7FFFFFF0U3.ct$", "BOLKTMP_beam(ｸﾛｰﾝ1).ct$"};
  const std::vector<std::string> kept = {"Bolk12_250131140509_beam.ct$", "beam.ZB12", "ZENK3DTMP_7FFFFFF0U1.ct$"};
  for (const std::string& name : removed) textfile::WriteLines((work.Path() / name).string(), {"x"});
  for (const std::string& name : kept) textfile::WriteLines((work.Path() / name).string(), {"x"});
  DeleteCtFiles(doc.Session);
  for (const std::string& name : removed) EXPECT_FALSE(fs::exists(work.Path() / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(work.Path() / name)) << name;
}

TEST(BeamHistoryCopies, NamedByTimeAndDataNameAndNotTakenDuringABatch) {
  testsupport::TempFolder work("beam_history");
  BeamDoc doc;
  SetUpSession(doc, work.Path());
  doc.Model = beamtest::FullModel();
  doc.Session.Paths.DataFileName = "二径間.ZB12";
  std::tm now{};
  now.tm_year = 2025 - 1900;
  now.tm_mon = 0;
  now.tm_mday = 31;
  now.tm_hour = 14;
  now.tm_min = 5;
  now.tm_sec = 9;
  const std::optional<std::string> name = AutoSaveClcData(doc.Model, doc.Session, now);
  ASSERT_TRUE(name.has_value());
  EXPECT_EQ(*name, "Bolk12_250131140509_二径間.ct$");
  const std::string path = (work.Path() / *name).string();
  beamtest::ExpectSameModel(ReadZB12Data(path), doc.Model);
  EXPECT_FALSE(HasCloneTransferMarker(path));

  now.tm_sec = 10;
  doc.Session.BatchRunning = true;
  EXPECT_FALSE(AutoSaveClcData(doc.Model, doc.Session, now).has_value());
  EXPECT_FALSE(fs::exists(work.Path() / "Bolk12_250131140510_二径間.ct$"));
}

TEST(BeamCloneTransfer, OnlyTheMarkedFileIsDeletedAfterItIsRead) {
  testsupport::TempFolder dir("beam_clone");
  const BeamModel m = beamtest::FullModel();
  const std::string clone = (dir.Path() / "beam(ｸﾛｰﾝ1).ct$").string();
  WriteCloneTransferFile(m, {}, clone);
  EXPECT_TRUE(HasCloneTransferMarker(clone));
  const CloneTransferRead read = ReadCloneTransferFile(clone);
  EXPECT_TRUE(read.Deleted);
  EXPECT_FALSE(fs::exists(clone));
  beamtest::ExpectSameModel(read.Read.Model, m);

  // A history copy of a clone carries the clone's name but no marker: it is
  // read and stays. So does an undo snapshot.
  for (const char* name : {"Bolk12_250131140509_beam(ｸﾛｰﾝ1).ct$", "BOLKTMP_1AU1.ct$"}) {
    const std::string path = (dir.Path() / name).string();
    WriteZB12Data(m, {}, path);
    const CloneTransferRead copy = ReadCloneTransferFile(path);
    EXPECT_FALSE(copy.Deleted) << name;
    EXPECT_TRUE(fs::exists(path)) << name;
    EXPECT_EQ(copy.Read.Model.Nodes.Count, 5) << name;
  }

  // A clone file that cannot be read is kept, so its model is not lost.
  std::vector<std::string> lines = ZB12Text(m, {}, kCloneTransferHeader).Lines();
  lines.resize(20);
  textfile::WriteLines(clone, lines);
  EXPECT_THROW(ReadCloneTransferFile(clone), textfile::FileError);
  EXPECT_TRUE(fs::exists(clone));
}

}  // namespace
}  // namespace beam
