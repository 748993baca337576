// The templates the frame and beam programs read when a command uses them,
// through those commands: the member-force grid's and the beam result
// grid's column-width templates, the picture's image template, the bitmap
// size template, the load-pattern and material name templates and the
// structure wizard's defaults, every field of every line holding each text
// no field holds and each file cut after each line. Each read goes on, the
// window on the screen, with the grids' widths 0 to 32 767 twips and a
// font of the three, a bitmap size taken one the export can make, every
// pattern's accelerations finite and its switches 0 or 1 (a template
// refused at a line changes no pattern), every material colour 0 to 255
// and a wizard's model within the limits; what the save commands write
// reads back as written.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "beam/results/result_columns.h"
#include "beam/ui/results/result_page.h"
#include "common/picture_settings/bitmap_size.h"
#include "common/picture_settings/bmp_size_form.h"
#include "common/picture_settings/img_templates.h"
#include "common/textfile/text_file.h"
#include "common/ui/picture_settings/bmp_size_dialog.h"
#include "common/ui/picture_settings/img_set_dialog.h"
#include "common/ui/templates/material_names_dialog.h"
#include "common/ui/templates/template_chooser.h"
#include "frame/generate/wizard_files.h"
#include "frame/input/material_templates.h"
#include "frame/input/pattern_templates.h"
#include "frame/shell/bmp_templates.h"
#include "frame/shell/column_width_templates.h"
#include "frame/ui/generate/structure_wizard_dialog.h"
#include "frame/ui/input/input_pages.h"
#include "frame/ui/input/load_page.h"
#include "frame/ui/input/material_page.h"
#include "frame/ui/input/node_page.h"
#include "frame/ui/picture/picture_pane.h"
#include "frame/ui/results/force_result_page.h"
#include "frame/ui/results/result_pages.h"
#include "frame/ui/settings/bmp_size_dialog.h"
#include "frame/view/image_template.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "tests/beam/ui/bolk_window_fixture.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/suite/settings_sweep.h"

namespace templatecommandsweep {

namespace fs = std::filesystem;

class FrameTemplateCommands : public frame::StartedWindowTest {};

TEST_F(FrameTemplateCommands, EveryFieldOfAColumnTemplateWithAnyTextAndEveryCutGivesTheGridWidthsInItsRange) {
  ASSERT_TRUE(StartWithNewModel());
  frame::ForceResultPage& page = window_->Results().Force();
  const fs::path file = frame::ColumnTemplatePath(doc_->Session.Templates.TemplateDir, 1);
  frame::TemplateColumnWidths shipped{};
  for (int c = 0; c < frame::kColumnTemplateColumns; ++c) shipped[static_cast<std::size_t>(c)] = 600 + 15 * c;
  frame::WriteColumnTemplate(file.string(), "部材応力", shipped);
  settingsweep::ReadFile f;
  f.Name = "Zenk3D12 Tpl3dResColSet01.csv";
  f.File = file;
  f.Lines = extremes::ReadFileLines(file.string());
  f.Kept = {1};  // the header: a file of another program is not taken
  // The choice of the template reads it into the grid.
  f.Read = [&] {
    platform::ScriptedMessageBoxes boxes;
    page.OptResColRead_Click(0);
    return true;
  };
  f.Window = [this]() -> const QWidget& { return *window_; };
  f.Check = [&](const std::string& what) {
    for (int c = 0; c < frame::kColumnTemplateColumns; ++c) {
      const int w = doc_->View.Grids.GridForce.ColWidth(c);
      EXPECT_TRUE(w >= 0 && w <= 32767) << what << ": column " << c << " " << w;
    }
    if (what == "the file as written" || what == "the file as written, written back") {
      EXPECT_EQ(page.TxtTplResColCom[0]->text().toStdString(), "部材応力") << what;
      for (int c = 0; c < frame::kColumnTemplateColumns; ++c) {
        EXPECT_EQ(doc_->View.Grids.GridForce.ColWidth(c), shipped[static_cast<std::size_t>(c)]) << what;
      }
    }
  };
  // The save command writes the grid's widths under the title shown; a
  // title the file cannot give back is refused and nothing written.
  f.Write = [&] {
    const std::string title = page.TxtTplResColCom[0]->text().toStdString();
    if (title.empty() || !frame::ColumnTemplateTitleFits(title)) return false;
    platform::ScriptedMessageBoxes boxes;  // the question answered OK
    page.BtnTplResColSave_Click(0);
    return true;
  };
  settingsweep::SweepFile(f);
}

// The image settings dialog, opened by its command, saves the settings in
// force as template 1 and is closed.
platform::ScriptedModalDialogs::Action SaveFirstImageTemplate() {
  return [](QDialog& dialog) {
    auto* settings = dynamic_cast<picture_settings::ImgSetDialog*>(&dialog);
    ASSERT_NE(settings, nullptr) << dialog.objectName().toStdString();
    if (settings->TxtTplCom[0]->text().isEmpty()) settings->TxtTplCom[0]->setText("現設定");
    settings->BtnTplSave_Click(0);
    settings->BtnCancel_Click();
  };
}

TEST_F(FrameTemplateCommands, EveryFieldOfAnImageTemplateWithAnyTextAndEveryCutIsTakenAndSavedAsItReadsBack) {
  ASSERT_TRUE(StartWithNewModel());
  const fs::path file = fs::path(doc_->Session.Templates.TemplateDir) /
                        picture_settings::ImgTemplateFileName(frame::FrameImgTemplates(), 1);
  const auto save = [this, &file] {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(SaveFirstImageTemplate());
    platform::ScriptedMessageBoxes boxes;  // the question answered OK
    window_->Settings().mnuconfig_Click(1);
    EXPECT_EQ(dialogs.PendingActions(), 0u) << "the image settings did not open";
    return fs::exists(file);
  };
  ASSERT_TRUE(save());
  ASSERT_TRUE(StartWithNewModel());  // the list shows the template
  // the header: a file of another program is not taken
  settingsweep::ReadFile f = settingsweep::WrittenFile("Zenk3D12", file, {1});
  // The choice of the template in the picture's list applies it and draws.
  f.Read = [this] {
    QComboBox* list = window_->Picture().ComboImgTemplate;
    if (list->count() < 1) return false;
    platform::ScriptedMessageBoxes boxes;
    list->setCurrentIndex(0);
    window_->Picture().ComboImgTemplate_Click();
    return true;
  };
  f.Window = [this]() -> const QWidget& { return *window_; };
  f.Write = save;
  settingsweep::SweepFile(f);
}

TEST_F(FrameTemplateCommands, EveryFieldOfABitmapSizeTemplateWithAnyTextAndEveryCutGivesASizeTheExportCanMake) {
  ASSERT_TRUE(StartWithNewModel());
  const std::string dir = doc_->Session.Templates.TemplateDir;
  const fs::path file = fs::path(dir) / picture_settings::BmpTemplateFileName(frame::FrameBmpTemplates(), 1);
  const auto dialog = [this](const platform::ScriptedModalDialogs::Action& action) {
    doc_->Session.Settings.BmpSizeSet.OptUserSet = 1;  // the dialog opens on template 1
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(action);
    platform::ScriptedMessageBoxes boxes;  // a question answered OK, a refusal closed
    (void)frame::RunBmpSizeSet(*doc_, false, window_.get());
    EXPECT_EQ(dialogs.PendingActions(), 0u) << "the bitmap size settings did not open";
  };
  const auto save = [&dialog, &file] {
    dialog([](QDialog& d) {
      auto* size = dynamic_cast<picture_settings::BmpSizeSet*>(&d);
      ASSERT_NE(size, nullptr) << d.objectName().toStdString();
      if (size->TxtTplCom[0]->text().isEmpty()) size->TxtTplCom[0]->setText("現設定");
      size->BtnTplSave_Click(0);
      size->BtnCancel_Click();
    });
    return fs::exists(file);
  };
  doc_->Session.Settings.BmpSizeSet.OptBmpMode = 1;
  doc_->Session.Settings.BmpSizeSet.TxtW = 800;
  doc_->Session.Settings.BmpSizeSet.TxtH = 600;
  fs::remove(file);
  ASSERT_TRUE(save());
  // the header: a file of another program is not taken
  settingsweep::ReadFile f = settingsweep::WrittenFile("Zenk3D12", file, {1});
  // The dialog opened on template 1 reads it; OK takes what it shows or
  // refuses a size the export cannot make.
  f.Read = [&] {
    dialog([](QDialog& d) {
      auto* size = dynamic_cast<picture_settings::BmpSizeSet*>(&d);
      ASSERT_NE(size, nullptr) << d.objectName().toStdString();
      size->BtnOK_Click();
    });
    return true;
  };
  f.Window = [this]() -> const QWidget& { return *window_; };
  f.Check = [this](const std::string& what) {
    const picture_settings::BmpSizeSettings& size = doc_->Session.Settings.BmpSizeSet;
    EXPECT_TRUE(size.OptBmpMode == 0 || size.OptBmpMode == 1) << what;
    EXPECT_TRUE(picture_settings::BitmapPixelSize(size, 15, 15).has_value())
        << what << ": " << size.TxtW << " x " << size.TxtH << " px, " << size.WidthMm << " x " << size.HeightMm
        << " mm";
    if (what == "the file as written") {
      EXPECT_EQ(size.OptUserSet, 1) << what;
      EXPECT_EQ(size.OptBmpMode, 1) << what;
      EXPECT_EQ(size.TxtW, 800) << what;
      EXPECT_EQ(size.TxtH, 600) << what;
    }
  };
  f.Write = save;
  settingsweep::SweepFile(f);
}

TEST_F(FrameTemplateCommands, EveryFieldOfALoadPatternTemplateWithAnyTextAndEveryCutIsTakenWholeOrRefused) {
  ASSERT_TRUE(StartWithNewModel());
  const fs::path file = fs::path(doc_->Session.Templates.TemplateDir) / frame::PatternTemplateFileName(1);
  std::vector<std::string> lines = {"テンプレート名称＝,地震時",
                                    "No,名称,コメント1,コメント2,コメント3,GX,GY,GZ,長期短期,長さ"};
  for (int p = 1; p <= frame::kMaxLoadPatterns; ++p) {
    lines.push_back(std::to_string(p) + ",荷重" + std::to_string(p) + ",一,二,三,0.2,0.1,-1,短期,投影");
  }
  textfile::WriteLines(file.string(), lines);  // in the files' code page
  settingsweep::ReadFile f = settingsweep::WrittenFile("Zenk3D12", file);
  frame::LoadPatternTable before;
  bool refused = false;
  // The load page's template button, template 1 chosen to be read.
  f.Read = [&] {
    before = doc_->Model.Model.Patterns;
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue([](QDialog& d) {
      auto* chooser = dynamic_cast<templates::TemplateChooserDialog*>(&d);
      ASSERT_NE(chooser, nullptr) << d.objectName().toStdString();
      chooser->BtnTplRead_Click(0);
    });
    platform::ScriptedMessageBoxes boxes;
    window_->Input().Load().BtnTplRead_Click(1);
    refused = !boxes.Shown().empty();
    return true;
  };
  f.Window = [this]() -> const QWidget& { return *window_; };
  f.Check = [&](const std::string& what) {
    const auto& rec = doc_->Model.Model.Patterns.Rec;
    if (refused) {
      EXPECT_TRUE(before == doc_->Model.Model.Patterns) << what << ": a refused template changed patterns";
    }
    for (int p = 1; p <= frame::kMaxLoadPatterns; ++p) {
      const frame::LoadPatternRecord& r = rec[p];
      EXPECT_TRUE(std::isfinite(r.GX) && std::isfinite(r.GY) && std::isfinite(r.GZ)) << what << ": pattern " << p;
      EXPECT_TRUE(r.SafetyClass == 0 || r.SafetyClass == 1) << what << ": pattern " << p;
      EXPECT_TRUE(r.InclinedBasis == 0 || r.InclinedBasis == 1) << what << ": pattern " << p;
    }
    if (what == "the file as written") {
      EXPECT_FALSE(refused) << what;
      EXPECT_EQ(rec[frame::kMaxLoadPatterns].Name, "荷重50") << what;
      EXPECT_EQ(rec[frame::kMaxLoadPatterns].GX, 0.2) << what;
      EXPECT_EQ(rec[frame::kMaxLoadPatterns].InclinedBasis, 0) << what;
    }
  };
  settingsweep::SweepFile(f);
}

// The structure wizard's defaults, which the wizard reads as it opens and
// its OK writes: every start of the wizard goes on, OK builds a model
// within the limits, with every node at a finite place, or refuses; what
// OK wrote reads back as written.
TEST_F(FrameTemplateCommands, EveryLineOfTheWizardsDefaultsWithAnyTextAndEveryCutBuildsAModelWithinItsLimitsOrIsRefused) {
  ASSERT_TRUE(StartWithNewModel());
  const fs::path file = fs::path(WorkDir()) / frame::WizardDefaultsName(false);
  bool accepted = false;
  const auto wizard = [&] {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue([](QDialog& d) {
      auto* w = dynamic_cast<frame::StructureWizardDialog*>(&d);
      ASSERT_NE(w, nullptr) << d.objectName().toStdString();
      w->BtnOK_Click(0);  // 作成: the model replaced
    });
    platform::ScriptedMessageBoxes boxes;  // a question answered Yes, a refusal closed
    window_->Input().Node().BtnNodeGen_Click();
    EXPECT_EQ(dialogs.PendingActions(), 0u) << "the wizard did not open";
    accepted = dialogs.Shown().size() == 1 && dialogs.Shown()[0].result == QDialog::Accepted;
    return true;
  };
  fs::remove(file);
  ASSERT_TRUE(wizard());
  ASSERT_TRUE(accepted) << "the built-in defaults build a model";
  settingsweep::ReadFile f = settingsweep::WrittenFile("Zenk3D12", file, {1});  // the header
  f.Read = wizard;
  f.Window = [this]() -> const QWidget& { return *window_; };
  f.Check = [&](const std::string& what) {
    const frame::ModelTables& m = doc_->Model.Model;
    EXPECT_TRUE(m.Nodes.Count >= 0 && m.Nodes.Count <= frame::kMaxNodes) << what << ": " << m.Nodes.Count << " nodes";
    EXPECT_TRUE(m.Elems.Count >= 0 && m.Elems.Count <= frame::kMaxElems) << what << ": " << m.Elems.Count << " members";
    for (int n = 1; n <= m.Nodes.Count && n <= frame::kMaxNodes; ++n) {
      const frame::NodeRecord& r = m.Nodes.Rec[n];
      EXPECT_TRUE(std::isfinite(r.X) && std::isfinite(r.Y) && std::isfinite(r.Z)) << what << ": node " << n;
    }
    if (what == "the file as written") {
      EXPECT_TRUE(accepted) << what;
    }
  };
  // OK writes the defaults the wizard took; a refused OK writes nothing.
  f.Write = [&] { return wizard() && accepted; };
  settingsweep::SweepFile(f);
}

// The material page's names and colours dialog: template 1 loaded and
// confirmed whole gives every material a colour of components 0 to 255;
// saved again from the dialog it reads back as written.
TEST_F(FrameTemplateCommands, EveryFieldOfAMaterialTemplateWithAnyTextAndEveryCutGivesColoursInTheirRange) {
  ASSERT_TRUE(StartWithNewModel());
  const fs::path file = fs::path(doc_->Session.Templates.TemplateDir) / frame::MaterialTemplateFileName(1);
  const auto dialog = [this](const platform::ScriptedModalDialogs::Action& action) {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(action);
    platform::ScriptedMessageBoxes boxes;  // each question answered OK, a refusal closed
    window_->Input().Material().BtnTplRead_Click(0);
    EXPECT_EQ(dialogs.PendingActions(), 0u) << "the names and colours dialog did not open";
  };
  const auto save = [&dialog, &file] {
    dialog([](QDialog& d) {
      auto* names = dynamic_cast<templates::MaterialNamesColoursDialog*>(&d);
      ASSERT_NE(names, nullptr) << d.objectName().toStdString();
      if (names->TxtTplCom[0]->text().isEmpty()) names->TxtTplCom[0]->setText("材料");
      names->BtnTplSave_Click(0);
      names->BtnCancel_Click();
    });
    return fs::exists(file);
  };
  fs::remove(file);
  ASSERT_TRUE(save());
  // the header: a file of another kind is not read
  settingsweep::ReadFile f = settingsweep::WrittenFile("Zenk3D12", file, {1});
  f.Read = [&] {
    dialog([](QDialog& d) {
      auto* names = dynamic_cast<templates::MaterialNamesColoursDialog*>(&d);
      ASSERT_NE(names, nullptr) << d.objectName().toStdString();
      names->OptUserSet_Click(0);
      names->BtnOK_Click(0);  // names and colours
      if (d.isVisible() || names->Answer == std::nullopt) names->BtnCancel_Click();
    });
    return true;
  };
  f.Window = [this]() -> const QWidget& { return *window_; };
  f.Check = [this](const std::string& what) {
    const templates::MaterialNameColours values = frame::MaterialNamesColours(doc_->Model.Model.Materials);
    for (std::size_t m = 0; m < values.size(); ++m) {
      for (const std::int16_t c : values[m].Rgb) EXPECT_TRUE(c >= 0 && c <= 255) << what << ": material " << m + 1;
    }
  };
  f.Write = save;
  settingsweep::SweepFile(f);
}

using BeamTemplateCommands = settingsweep::QuietBeamWindowTest;

TEST_F(BeamTemplateCommands, EveryFieldOfAResultColumnTemplateWithAnyTextAndEveryCutGivesWidthsAndAFontInTheirRange) {
  ASSERT_TRUE(StartQuietly());
  beam::ResultPage& page = window_->Results();
  beam::ResultColumnLayout shipped;
  shipped.FontSize = 1;
  for (std::size_t c = 0; c < shipped.Widths.size(); ++c) shipped.Widths[c] = 500 + 20 * static_cast<int>(c);
  ASSERT_FALSE(beam::SaveResultColumnTemplate(TemplateDir().string(), 1, "計算結果", shipped));
  const fs::path file = beam::ResultColumnTemplatePath(TemplateDir().string(), 1);
  // the header: a file of another program is not taken
  settingsweep::ReadFile f = settingsweep::WrittenFile("Bolk12", file, {1});
  // The choice of the template reads it into the result grid.
  f.Read = [&] {
    platform::ScriptedMessageBoxes boxes;
    page.OptResColRead_Click(0);
    return true;
  };
  f.Window = [this]() -> const QWidget& { return *window_; };
  f.Check = [&](const std::string& what) {
    const beam::ResultColumnWidths widths = page.ColumnWidths();
    for (std::size_t c = 0; c < widths.size(); ++c) {
      EXPECT_TRUE(widths[c] >= 0 && widths[c] <= 32767) << what << ": column " << c << " " << widths[c];
    }
    EXPECT_TRUE(page.FontSizeIndex() >= 0 && page.FontSizeIndex() <= 2) << what;
    if (what == "the file as written") {
      EXPECT_EQ(page.TxtTplResColCom[0]->text().toStdString(), "計算結果") << what;
      EXPECT_EQ(page.FontSizeIndex(), 1) << what;
    }
  };
  // The save command writes the grid's widths and font under the title
  // shown; a title it refuses writes nothing.
  f.Write = [&] {
    const std::string title = page.TxtTplResColCom[0]->text().toStdString();
    if (beam::PlanResultColumnSave(1, title).Refusal) return false;
    platform::ScriptedMessageBoxes boxes;  // the question answered OK
    page.BtnTplResColSave_Click(0);
    return true;
  };
  settingsweep::SweepFile(f);
}


}  // namespace templatecommandsweep
