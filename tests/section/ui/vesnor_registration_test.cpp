// The registration from the section window: refused without a complete
// calculation, the dialog's questions answered as a user would, and the
// section then offered by the library readers of the frame and beam
// programs with the values of the calculation at full precision, its two
// pictures real bitmaps and its outline drawing beside it; a read-only
// shape file named in the failure, and a registration left half done
// completed before the questions.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <filesystem>

#include "common/basic/number_text.h"
#include "common/sections/library_lock.h"
#include "common/sections/section_library_lists.h"
#include "common/sections/section_outline_dxf.h"
#include "common/sections/section_sizes.h"
#include "common/textfile/file_set.h"
#include "common/textfile/temp_file_beside.h"
#include "section/ui/commands/registration_command.h"
#include "common/ui/progress/progress_window.h"
#include "section/ui/dialogs/registration_dialog.h"
#include "section/ui/dialogs/run_progress.h"
#include "section/ui/panels/calc_pages.h"
#include "tests/section/ui/vesnor_window_fixture.h"
#include "tests/support/killed_writer.h"

namespace section {

class VesnorRegistrationTest : public VesnorWindowTest {
 protected:
  static void Fill(QDialog& d, const char* file, const char* name, const char* size) {
    auto& r = static_cast<RegistrationDialog&>(d);
    r.TxtFile->setText(QString::fromUtf8(file));
    r.TxtZaiName->setText(QString::fromUtf8(name));
    r.TxtSize->setText(QString::fromUtf8(size));
  }
  // The shape file "boxes" of the standard folder with one size.
  static std::vector<std::string> OneSizeLines() {
    return {"箱形", sections::kSectionSizeHeader, "first, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0"};
  }
  // The size added to "boxes" through the dialog, the append question
  // answered OK: the messages the command showed, the append question first.
  std::vector<platform::MsgShown> AddSizeToBoxes(const char* size) {
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedModalDialogs modal;
    modal.Queue([size](QDialog& d) {
      Fill(d, "boxes", "", size);
      static_cast<RegistrationDialog&>(d).BtnOK->click();
    });
    boxes.QueueAnswer(platform::MsgAnswer::Ok);
    EXPECT_TRUE(W().RunCommand("output.register"));
    const std::vector<platform::MsgShown> shown = boxes.Shown();
    EXPECT_EQ(shown.empty() ? std::string() : shown[0].title, "同名ファイルチェック");
    return shown;
  }
};

TEST_F(VesnorRegistrationTest, RefusedWithoutResultsAndCancelWritesNothing) {
  Start(StageSample("sample_box.ZC12"));
  EXPECT_FALSE(W().Control("BtnZaiRec")->isEnabled());
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs modal;
  W().Registration().BtnZaiRec_Click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "断面データ登録");
  EXPECT_TRUE(modal.Shown().empty());

  W().Calc().TabClc->setCurrentIndex(1);
  ASSERT_TRUE(W().RunCommand("calc.run"));
  EXPECT_TRUE(W().Control("BtnZaiRec")->isEnabled());
  modal.Queue([](QDialog& d) {
    Fill(d, "boxes", "箱形", "200x9");
    static_cast<RegistrationDialog&>(d).BtnCancel->click();
  });
  const std::size_t before = boxes.Shown().size();
  ASSERT_TRUE(W().RunCommand("output.register"));
  EXPECT_EQ(boxes.Shown().size(), before);
  EXPECT_FALSE(fs::exists(fs::path(D().Session.Paths.WorkDir) / "Zairyo12" / "boxes.csv"));
}

TEST_F(VesnorRegistrationTest, RegisteredSectionIsOfferedByTheLibraryReaders) {
  StartCalculated();
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs modal;
  std::string standard;
  modal.Queue([&standard](QDialog& d) {
    auto& r = static_cast<RegistrationDialog&>(d);
    // Without a path file only the standard folder, and the list is fixed.
    EXPECT_EQ(r.ComboZairyoPath->count(), 1);
    EXPECT_EQ(r.ComboZairyoPath->currentText(), "標準(ローカルマシン)");
    EXPECT_FALSE(r.ComboZairyoPath->isEnabled());
    EXPECT_EQ(r.LblDan[0]->text().toStdString().front(), ' ');
    Fill(d, "boxes", "箱形", "200x9");
    r.TxtMenseki[0]->setText("3000");
    r.BtnOK->click();
  });
  ASSERT_TRUE(W().RunCommand("output.register"));
  const fs::path folder = fs::path(D().Session.Paths.WorkDir) / "Zairyo12";
  ASSERT_EQ(boxes.Shown().size(), 1u) << boxes.Shown()[0].text;
  EXPECT_EQ(boxes.Shown()[0].text, (folder / "boxes.csv").string() + "に断面データの登録が完了しました．");
  EXPECT_EQ(D().Session.Settings.ZaiOutFolder, folder.string());
  EXPECT_EQ(D().Model.Result.ShearAreaY, 3000);

  std::vector<std::string> skipped;
  const sections::SectionLibrary lib = sections::ReadZaiCsvList({folder.string()}, skipped);
  ASSERT_EQ(lib.Entries.size(), 2u);
  EXPECT_EQ(lib.Entries[0], (sections::SectionListEntry{"箱形", "0", "boxes.csv"}));
  const std::vector<sections::SectionSizeRow> sizes =
      sections::ReadSectionSizes((folder / "boxes.csv").string(), 100, sections::SectionSizeRules::Checked);
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(sizes[0].Name, "200x9");
  const SectionResult& r = D().Model.Result;
  const double want[] = {r.Area, r.IyB, r.IzB, std::min(r.iyB, r.izB), r.ZyB, r.ZzB, r.IxB, r.ZxB, 3000};
  for (std::size_t k = 0; k < std::size(want); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(sizes[0].Values[k], want[k], 1e-14 * std::abs(want[k]));
  }
  EXPECT_NEAR(sizes[0].Values[0], 200.0 * 200 - 182.0 * 182, 1e-9);
  const std::vector<sections::OutlineSegment> outline = sections::ReadOutlineSegments(
      (folder / sections::SectionDxfNameFor("boxes.csv")).string());
  EXPECT_EQ(outline.size(), 8u);
  for (const char* image : {"boxes.bmp", "Znt_boxes.bmp"}) {
    const QImage picture(QString::fromStdString((folder / image).string()));
    ASSERT_FALSE(picture.isNull()) << image;
    EXPECT_EQ(picture.width(), 161);
    EXPECT_EQ(picture.height(), 225);
  }

  // A second size appended: the images kept, the drawing left out.
  modal.Queue([](QDialog& d) {
    Fill(d, "boxes.csv", "", "second");
    static_cast<RegistrationDialog&>(d).ChkRecDxf->setChecked(false);
    static_cast<RegistrationDialog&>(d).BtnOK->click();
  });
  boxes.QueueAnswer(platform::MsgAnswer::Ok);  // append
  boxes.QueueAnswer(platform::MsgAnswer::No);  // keep the images
  fs::remove(folder / "boxes.dxf");
  ASSERT_TRUE(W().RunCommand("output.register"));
  ASSERT_EQ(boxes.Shown().size(), 4u);
  EXPECT_EQ(boxes.Shown()[1].title, "同名ファイルチェック");
  EXPECT_EQ(boxes.Shown()[2].title, "断面形状イメージＢＭＰファイルチェック");
  EXPECT_EQ(textfile::ReadLines((folder / "boxes.csv").string()).size(), 4u);
  EXPECT_FALSE(fs::exists(folder / "boxes.dxf"));  // the display-drawing switch is honoured
  EXPECT_EQ(D().Session.Settings.ChkRecDxf, 0);
}

// A shape file marked read-only: the registration says it failed, naming
// the file and why, and the library stays as it was.
TEST_F(VesnorRegistrationTest, AReadOnlyShapeFileIsNamedInTheFailure) {
  StartCalculated();
  const fs::path folder = fs::path(D().Session.Paths.WorkDir) / "Zairyo12";
  fs::create_directories(folder);
  const fs::path csv = folder / "boxes.csv";
  textfile::WriteLines(csv.string(), OneSizeLines());
  fs::permissions(csv, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::vector<platform::MsgShown> shown = AddSizeToBoxes("200x9");
  ASSERT_EQ(shown.size(), 2u);
  const platform::MsgShown& failure = shown[1];
  EXPECT_EQ(failure.title, "断面データ登録");
  EXPECT_EQ(failure.text.rfind("断面データの登録に失敗しました．\n", 0), 0u) << failure.text;
  EXPECT_NE(failure.text.find(csv.string()), std::string::npos) << failure.text;
  EXPECT_NE(failure.text.find("読み取り専用のファイルです"), std::string::npos) << failure.text;
  EXPECT_EQ(textfile::ReadLines(csv.string()).size(), 3u);
  EXPECT_FALSE(fs::exists(folder / "boxes.bmp"));
  EXPECT_FALSE(fs::exists(folder / "boxes.dxf"));
}

// A record of an interrupted registration that cannot be read: the
// registration says which folder and which library files it could not
// write, names the record and what to do with it; done so, the next
// registration goes through.
TEST_F(VesnorRegistrationTest, AnUnreadableRecordOfAnInterruptedRegistrationSaysWhatToDo) {
  StartCalculated();
  const fs::path folder = fs::path(D().Session.Paths.WorkDir) / "Zairyo12";
  fs::create_directories(folder);
  const fs::path csv = folder / "boxes.csv";
  textfile::WriteLines(csv.string(), OneSizeLines());
  const std::string record = textfile::NameOfThisProcess("file-set", ".journal");
  textfile::WriteFileAtomic((folder / record).string(), "ZENK-FILE-SET 1\n2\n");
  const std::vector<platform::MsgShown> shown = AddSizeToBoxes("200x9");
  ASSERT_EQ(shown.size(), 2u);
  const std::string& text = shown[1].text;
  EXPECT_EQ(text.rfind("断面データの登録に失敗しました．\n" + folder.string() + ": ", 0), 0u) << text;
  for (const std::string& part : {std::string("boxes.csv"), std::string("boxes.bmp"), record, std::string("削除し")})
    EXPECT_NE(text.find(part), std::string::npos) << part << ": " << text;
  EXPECT_EQ(textfile::ReadLines(csv.string()).size(), 3u);
  fs::remove(folder / record);
  ASSERT_EQ(AddSizeToBoxes("200x9").size(), 2u);
  EXPECT_EQ(textfile::ReadLines(csv.string()).size(), 4u);
}

// A registration stopped after it was decided, its shape file not yet in
// place: the command completes it before the dialog asks, so the new size
// is added to that file rather than a new file made over it.
TEST_F(VesnorRegistrationTest, ARegistrationLeftHalfDoneIsCompletedBeforeTheQuestions) {
  StartCalculated();
  const fs::path folder = fs::path(D().Session.Paths.WorkDir) / "Zairyo12";
  fs::create_directories(folder);
  const auto write = [&](const textfile::FileSetStep& step) {
    textfile::WriteFileSet(folder.string(), {{"boxes.csv", textfile::ToCp932(textfile::JoinLines(OneSizeLines()))}}, step);
  };
  ASSERT_EQ(testsupport::RunWriterKilledAfterStep(write, 2), testsupport::WriterEnd::Killed);  // the journal stands
  ASSERT_FALSE(fs::exists(folder / "boxes.csv"));
  ASSERT_EQ(AddSizeToBoxes("200x9").size(), 2u);  // the question, and the registration done
  const std::vector<std::string> lines = textfile::ReadLines((folder / "boxes.csv").string());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2].substr(0, 6), "first,");
  EXPECT_EQ(lines[3].substr(0, 6), "200x9,");
}

// Another registration holds the library folder (another window, another
// program): the registration waits in its progress window "他の登録が終わ
// るのを待っています。"; its stop button ends the wait, and the
// registration is refused in words with nothing written. Once the other
// lets go, a registration waiting goes on, its window closes, and the row
// is added.
TEST_F(VesnorRegistrationTest, ARegistrationWaitsInItsProgressWindowForAnotherOne) {
  StartCalculated();
  const fs::path folder = fs::path(D().Session.Paths.WorkDir) / "Zairyo12";
  fs::create_directories(folder);
  const fs::path csv = folder / "boxes.csv";
  textfile::WriteLines(csv.string(), OneSizeLines());
  lock::FolderLock other = sections::LockLibraryForWriting(folder.string());
  // The progress window shown while the registration waits, at the first
  // events it lets run.
  auto waitWindow = [] () -> progress::frmProgress* {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* p = qobject_cast<progress::frmProgress*>(w);
      if (p != nullptr && p->isVisible()) return p;
    }
    return nullptr;
  };
  std::string title, text;
  QTimer::singleShot(0, [&] {
    progress::frmProgress* window = waitWindow();
    if (window == nullptr) return;
    title = window->windowTitle().toStdString();
    text = window->Label2->text().toStdString();
    QTest::mouseClick(window->BtnStop, Qt::LeftButton);
  });
  std::vector<platform::MsgShown> shown = AddSizeToBoxes("200x9");
  EXPECT_EQ(title, kLibraryWaitTitle);
  EXPECT_EQ(text, kLibraryWaitText);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].text.rfind("断面データの登録に失敗しました．\n" + folder.string() + ": ", 0), 0u) << shown[1].text;
  EXPECT_NE(shown[1].text.find("何も書き込んでいません"), std::string::npos) << shown[1].text;
  EXPECT_EQ(textfile::ReadLines(csv.string()).size(), 3u);
  EXPECT_FALSE(fs::exists(folder / "boxes.bmp"));
  EXPECT_EQ(waitWindow(), nullptr);

  bool waited = false;
  QTimer::singleShot(0, [&] {
    waited = waitWindow() != nullptr;
    other.Release();
  });
  shown = AddSizeToBoxes("300x9");
  EXPECT_TRUE(waited);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].text, csv.string() + "に断面データの登録が完了しました．");
  EXPECT_EQ(waitWindow(), nullptr);
  const std::vector<std::string> lines = textfile::ReadLines(csv.string());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3].substr(0, 6), "300x9,");
}

}  // namespace section
