// A section registered in the section program, chosen in the frame's and
// the beam's section dialogs: the section window calculates its H-section
// sample with the finite elements and registers it through its own
// dialog; both programs' dialogs then offer it from the library folder and
// take the section program's values, at full precision.

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>
#include <optional>

#include "beam/ui/dialogs/section_pick_dialog.h"
#include "common/sections/section_library_lists.h"
#include "common/sections/section_sizes.h"
#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/ui/zai_sele_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "section/ui/dialogs/registration_dialog.h"
#include "section/ui/panels/calc_pages.h"
#include "tests/section/ui/vesnor_window_fixture.h"
#include "tests/support/user_input.h"

namespace section {
namespace {

void ChooseText(QComboBox* combo, const QString& text) {
  const int row = combo->findText(text);
  ASSERT_GE(row, 0) << text.toStdString();
  testsupport::ChooseInDropDown(combo, row);
}

class RegisteredSection : public VesnorWindowTest {};

TEST_F(RegisteredSection, IsChosenInTheFrameAndTheBeamWithTheSectionProgramsValues) {
  // The section program: the filleted H-section calculated by the finite
  // elements, then registered as a user registers it.
  Start(StageSample("sample_h.ZC12"));
  platform::ScriptedMessageBoxes boxes;
  W().Calc().TabClc->setCurrentIndex(0);
  ASSERT_TRUE(W().RunCommand("calc.run")) << (boxes.Shown().empty() ? "" : boxes.Shown().back().text);
  const SectionResult r = D().Model.Result;
  ASSERT_TRUE(r.Valid);
  ASSERT_GT(r.IxB, 0);
  platform::ScriptedModalDialogs modal;
  modal.Queue([](QDialog& d) {
    auto& reg = static_cast<RegistrationDialog&>(d);
    reg.TxtFile->setText("SUITE_H");
    reg.TxtZaiName->setText(QString::fromUtf8("試験H形"));
    reg.TxtSize->setText("H-200x100");
    reg.BtnOK->click();
  });
  ASSERT_TRUE(W().RunCommand("output.register"));
  ASSERT_FALSE(boxes.Shown().empty());
  const fs::path folder = fs::path(D().Session.Paths.WorkDir) / "Zairyo12";
  ASSERT_TRUE(fs::exists(folder / "SUITE_H.csv")) << boxes.Shown().back().text;

  // The frame: its reader over the folder, its dialog choosing the size.
  frame::FrameDoc fdoc;
  fdoc.Session.Zairyo.ZairyoNames = {"標準"};
  fdoc.Session.Zairyo.ZairyoDirs = {folder.string()};
  fdoc.Session.Zairyo.ZairyoCount = 1;
  EXPECT_TRUE(frame::ReadZaiCsvList(fdoc.Session).empty());
  frame::SectionChoice choice(fdoc.Session.Zairyo, fdoc.Session.SecLib);
  choice.SelectFolder(folder.string());
  frame::StdColorSet colours;
  modal.Queue([](QDialog& d) {
    auto& z = static_cast<frame::SectionChoiceDialog&>(d);
    ChooseText(z.ComboKind, QString::fromUtf8("試験H形"));
    ChooseText(z.ComboSize, "H-200x100");
    z.BtnOK->click();
  });
  const std::optional<frame::SectionAnswer> framed = frame::ShowZaiSele(choice, frame::SectionRequest{}, colours, nullptr);
  ASSERT_TRUE(framed.has_value());
  EXPECT_EQ(framed->Name, "試験H形");
  EXPECT_EQ(framed->Size, "H-200x100");
  // The section program's values: area, the two second moments, the
  // principal radius, the moduli, the torsion constant and modulus, each as
  // the section program computed it; the shear areas as its registration
  // dialog showed them in their editable boxes.
  const std::vector<sections::SectionSizeRow> rows =
      sections::ReadSectionSizes((folder / "SUITE_H.csv").string(), 10, sections::SectionSizeRules::Checked);
  ASSERT_EQ(rows.size(), 1u);
  const double shearY = rows[0].Values[8], shearZ = rows[0].Values[9];
  EXPECT_NEAR(shearY, r.ShearAreaY, 0.5);
  EXPECT_NEAR(shearZ, r.ShearAreaZ, 0.5);
  const double want[] = {r.Area, r.IyB, r.IzB, r.ivB, r.ZyB, r.ZzB, r.IxB, r.ZxB, shearY, shearZ};
  for (std::size_t k = 0; k < std::size(want); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(framed->Props[k], want[k], 1e-13 * std::abs(want[k]));
  }

  // The beam: its dialog over the same folder and library.
  const std::vector<std::string> names = {"標準"}, paths = {folder.string()};
  std::vector<std::string> skipped;
  const sections::SectionLibrary beamLib = sections::ReadZaiCsvList(paths, skipped);
  EXPECT_EQ(beamLib, fdoc.Session.SecLib);
  beam::SectionPick pick(names, paths, beamLib);
  pick.SelectFolder(folder.string());
  modal.Queue([](QDialog& d) {
    auto& z = static_cast<beam::SectionPickDialog&>(d);
    ChooseText(z.ComboKind, QString::fromUtf8("試験H形"));
    ChooseText(z.ComboSize, "H-200x100");
    z.BtnOK->click();
  });
  const std::optional<beam::SectionPickAnswer> beamed =
      beam::ShowSectionPick(pick, beam::SectionPickRecord{}, beam::SectionDisplay{}, colours, nullptr);
  ASSERT_TRUE(beamed.has_value());
  EXPECT_EQ(beamed->Record.SectionName, "試験H形");
  EXPECT_EQ(beamed->Record.SizeName, "H-200x100");
  // The beam keeps A, the two second moments, ie, the two moduli and the
  // shear areas of its own directions (its x the section's z); bent about
  // its strong axis ("Ｘ") it takes IyB and ZyB.
  const double beamWant[] = {r.Area, r.IyB, r.IzB, r.ivB, r.ZyB, r.ZzB, shearZ, shearY};
  for (std::size_t k = 0; k < std::size(beamWant); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(beamed->Record.Values[k], beamWant[k], 1e-13 * std::abs(beamWant[k]));
  }
  EXPECT_EQ(beamed->A, framed->Props[0]);
  EXPECT_EQ(beamed->I, framed->Props[1]);
  EXPECT_EQ(beamed->Z, framed->Props[4]);
}

}  // namespace
}  // namespace section
