// The section library, the section program's hand-over to the frame and
// beam programs, with values at the edges of the range of doubles: every
// value column of a shipped shape table replaced in turn, its first size
// chosen in the frame's and the beam's section dialogs. Each value is
// taken as it stands into the material, or the table is refused naming its
// line (or the dialog's check of the values refuses it, saying why); no
// value is taken for another.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "beam/ui/dialogs/section_pick_dialog.h"
#include "common/basic/number_text.h"
#include "common/sections/section_library_lists.h"
#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/ui/zai_sele_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "tests/suite/extreme_files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;

// The dialog's choice of the channels' first size, then OK.
platform::ScriptedModalDialogs::Action ChooseFirstChannel() {
  return [](QDialog& d) {
    auto* kind = d.findChild<QComboBox*>("ComboKind");
    ASSERT_NE(kind, nullptr);
    kind->setCurrentIndex(kind->findText(QString::fromUtf8("溝形鋼")));
    auto* size = d.findChild<QComboBox*>("ComboSize");
    if (size != nullptr && size->count() > 0) size->setCurrentIndex(0);
    d.findChild<QPushButton*>("BtnOK")->click();
    if (d.isVisible()) d.reject();  // a refused choice leaves the dialog open
  };
}

// What a choice did with the value put into a column: taken as the file
// says, or refused with a message naming the table's line (the OK pressed
// after it is then refused by the dialog's check for want of a size), or
// refused by that check of the values, saying why.
void Judge(const std::optional<double> taken, const std::vector<platform::MsgShown>& shown, double want,
           int line, const std::string& what) {
  if (taken) {
    EXPECT_EQ(*taken, want) << what << ": taken as another value";
    return;
  }
  std::string said;
  bool refused = false;
  for (const platform::MsgShown& m : shown) {
    said += "[" + m.title + "] " + m.text + "\n";
    refused = refused || m.text.find("CHANNEL.CSV " + extremes::LineMark(line)) != std::string::npos;
  }
  const bool checked = shown.size() == 1 && shown[0].title == "断面性能チェック";
  EXPECT_TRUE(refused || checked) << what << ": neither taken nor refused\n" << said;
}

TEST(LibraryExtremeFiles, EveryValueColumnIsTakenAsItStandsOrRefusedInBothDialogs) {
  const std::string shipped = testsupport::ProgramDir() + "/Zairyo12";
  const std::vector<std::string> lines = extremes::ReadFileLines(shipped + "/CHANNEL.CSV");
  const std::vector<extremes::FieldKind> kinds = extremes::FieldKinds(lines);
  ASSERT_EQ(kinds.size(), 10u);  // the ten values of a size
  // The beam keeps A, IyB, IzB, iv, ZyB and ZzB and the two shear areas
  // (its own x the section's z); the frame every value.
  const int beamIndex[] = {-1, 0, 1, 2, 3, 4, 5, -1, -1, 7, 6};
  testsupport::TempFolder dir("library_extremes");
  const fs::path folder = dir.Path() / "Zairyo12";
  fs::create_directories(folder);
  for (const fs::directory_entry& e : fs::directory_iterator(shipped)) fs::copy_file(e.path(), folder / e.path().filename());
  for (const extremes::FieldKind& k : kinds) {
    for (const extremes::ExtremeValue& v : extremes::ExtremeValues()) {
      const std::string what = "column " + std::to_string(k.Column + 1) + " = " + v.Text;
      extremes::WriteFileLines((folder / "CHANNEL.CSV").string(), extremes::WithField(lines, k, v.Text));
      double want = 0;
      const bool inRange = extremes::ValueOf(v.Text, want);
      if (want == 0) want = 0;  // minus zero is read as zero
      // A shear area of 0 is the area (the size's first value).
      if (want == 0 && k.Column >= 9) want = basic::Val(extremes::SplitFields(lines[2])[1].Text);

      frame::FrameDoc doc;
      doc.Session.Zairyo.ZairyoNames = {"標準"};
      doc.Session.Zairyo.ZairyoDirs = {folder.string()};
      doc.Session.Zairyo.ZairyoCount = 1;
      (void)frame::ReadZaiCsvList(doc.Session);
      frame::SectionChoice choice(doc.Session.Zairyo, doc.Session.SecLib);
      choice.SelectFolder(folder.string());
      frame::StdColorSet colours;
      {
        platform::ScriptedModalDialogs modal;
        modal.Queue(ChooseFirstChannel());
        platform::ScriptedMessageBoxes boxes;
        const std::optional<frame::SectionAnswer> a =
            frame::ShowZaiSele(choice, frame::SectionRequest{}, colours, nullptr);
        std::optional<double> taken;
        if (a) taken = a->Props[static_cast<std::size_t>(k.Column - 1)];
        Judge(taken, boxes.Shown(), want, k.Line, "frame " + what);
        if (!inRange) {
          EXPECT_FALSE(a.has_value()) << "frame " << what;
        }
      }

      // The pick holds the lists it is given.
      const std::vector<std::string> names = {"標準"}, paths = {folder.string()};
      std::vector<std::string> skipped;
      const sections::SectionLibrary library = sections::ReadZaiCsvList(paths, skipped);
      beam::SectionPick pick(names, paths, library);
      pick.SelectFolder(folder.string());
      {
        platform::ScriptedModalDialogs modal;
        modal.Queue(ChooseFirstChannel());
        platform::ScriptedMessageBoxes boxes;
        const std::optional<beam::SectionPickAnswer> a =
            beam::ShowSectionPick(pick, beam::SectionPickRecord{}, beam::SectionDisplay{}, colours, nullptr);
        const int index = beamIndex[k.Column];
        if (index < 0) {
          // A value the beam does not keep: the choice stands, or the table
          // is refused for it.
          if (!a) Judge(std::nullopt, boxes.Shown(), want, k.Line, "beam " + what);
          continue;
        }
        std::optional<double> taken;
        if (a) taken = a->Record.Values[static_cast<std::size_t>(index)];
        Judge(taken, boxes.Shown(), want, k.Line, "beam " + what);
        if (!inRange) {
          EXPECT_FALSE(a.has_value()) << "beam " << what;
        }
      }
    }
  }
}

}  // namespace
