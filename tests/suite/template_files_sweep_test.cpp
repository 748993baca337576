// The templates the frame, beam and response programs read, through their
// starts or
// the commands that read them: the standard colour set, the user's output
// template (the one the last-run settings name) and the member-force
// grid's column-width template, the picture's image template and the
// bitmap size template, the load-pattern name template, the structure
// wizard's defaults and the response program's acceleration wave template,
// every field of every line holding each
// text no field holds and each file cut after each line. Each read goes
// on, the window on the screen, with at most the set's number of colours,
// each component 0 to 255, the output template's column widths, levels and
// background colours within what its editor takes (0 to 999 mm, 0 to
// 100 %, 0 to 255), the grid's widths 0 to 32 767 twips and a bitmap size
// taken one the export can make, every pattern's accelerations finite and
// its switches 0 or 1 (a template refused at a line changes no pattern);
// the column, image and bitmap size
// templates the save commands write read back as written.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "beam/document/beam_out_template.h"
#include "beam/results/result_columns.h"
#include "beam/ui/results/result_page.h"
#include "common/picture_settings/std_color_set.h"
#include "common/report/template_editor_boxes.h"
#include "frame/document/out_template.h"
#include "common/picture_settings/img_templates.h"
#include "common/picture_settings/bitmap_size.h"
#include "common/picture_settings/bmp_size_form.h"
#include "common/ui/picture_settings/bmp_size_dialog.h"
#include "common/ui/picture_settings/img_set_dialog.h"
#include "frame/ui/settings/bmp_size_dialog.h"
#include "common/ui/templates/template_chooser.h"
#include "frame/input/pattern_templates.h"
#include "frame/generate/wizard_files.h"
#include "frame/shell/bmp_templates.h"
#include "frame/ui/generate/structure_wizard_dialog.h"
#include "frame/ui/input/node_page.h"
#include "common/basic/number_text.h"
#include "platform/core/file_dialog.h"
#include "frame/ui/input/input_pages.h"
#include "frame/ui/input/load_page.h"
#include "frame/shell/column_width_templates.h"
#include "frame/ui/picture/picture_pane.h"
#include "frame/view/image_template.h"
#include "frame/ui/results/force_result_page.h"
#include "frame/ui/results/result_pages.h"
#include "tests/beam/ui/bolk_window_fixture.h"
#include "tests/vibration/ui/resp/resp_window_fixture.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/suite/settings_sweep.h"

namespace templatesweep {

namespace fs = std::filesystem;

class FrameTemplates : public frame::StartedWindowTest {};

TEST_F(FrameTemplates, EveryFieldOfTheColourSetWithAnyTextAndEveryCutStartsTheProgramWithColoursInTheirRange) {
  using picture_settings::StdColorSet;
  ASSERT_TRUE(StartWithNewModel());
  settingsweep::ReadFile f;
  f.Name = "Zenk3D12 StdColorSet.CSV";
  f.File = root_ / "Template" / "StdColorSet.CSV";
  f.Lines = extremes::ReadFileLines(f.File.string());
  f.Kept = {1};  // the header: a file of another kind gives no colours
  f.Read = [this] { return StartWithNewModel(); };
  f.Window = [this]() -> const QWidget& { return *window_; };
  f.Check = [this, &f](const std::string& what) {
    const StdColorSet& set = doc_->Session.StdColors;
    ASSERT_TRUE(set.StdColorCount >= 0 && set.StdColorCount <= StdColorSet::kMaxColors)
        << what << ": " << set.StdColorCount << " colours";
    for (int k = 1; k <= set.StdColorCount; ++k) {
      for (const std::int16_t c : set.StdColors[k]) {
        EXPECT_TRUE(c >= 0 && c <= 255) << what << ": colour " << k << " component " << c;
      }
    }
    if (what == "the file as written") {
      EXPECT_EQ(set.StdColorCount, std::min(static_cast<int>(f.Lines.size()) - 2, StdColorSet::kMaxColors)) << what;
    }
  };
  f.CheckCut = [this](const std::string& what, std::size_t kept) {
    EXPECT_EQ(doc_->Session.StdColors.StdColorCount,
              std::min(kept > 2 ? static_cast<int>(kept) - 2 : 0, picture_settings::StdColorSet::kMaxColors))
        << what;
  };
  const std::vector<std::string> shipped = f.Lines;
  settingsweep::SweepFile(f);
  extremes::WriteFileLines(f.File.string(), shipped);
}

// Every value of an array within 0..hi, from index `from` on.
template <typename Values>
void ExpectWithin(const Values& values, int hi, std::size_t from, const std::string& what, const std::string& field) {
  for (std::size_t i = from; i < values.size(); ++i) {
    EXPECT_TRUE(values[i] >= 0 && values[i] <= hi) << what << ": " << field << "[" << i << "] = " << values[i];
  }
}

TEST_F(FrameTemplates, EveryFieldOfTheUsersOutputTemplateWithAnyTextAndEveryCutStartsTheProgramWithinTheEditorsRanges) {
  ASSERT_TRUE(StartWithNewModel());
  const fs::path mine = root_ / "Template" / "Mine.ZSS";
  fs::copy_file(root_ / "Template" / "Default.ZSS", mine);
  doc_->Session.Settings.OutTemplateName = "Mine.ZSS";
  {
    platform::ScriptedMessageBoxes boxes;
    window_->Startup().SaveLastRunSettings();
  }
  settingsweep::ReadFile f;
  f.Name = "Zenk3D12 Mine.ZSS";
  f.File = mine;
  f.Lines = extremes::ReadFileLines(mine.string());
  f.Kept = {1};  // the header: a template of another kind is not taken
  f.Read = [this] { return StartWithNewModel(); };
  f.Window = [this]() -> const QWidget& { return *window_; };
  f.Check = [this](const std::string& what) {
    const frame::OutTemplate& t = doc_->Session.OutTemplate;
    for (std::size_t s = 1; s < t.ColW.size(); ++s) ExpectWithin(t.ColW[s], report::kMaxColumnWidth, 1, what, "ColW");
    ExpectWithin(t.OutLevel, report::kMaxOutLevel, 1, what, "OutLevel");
    ExpectWithin(t.OutPutCol1, report::kMaxColourComponent, 2, what, "OutPutCol1");
    ExpectWithin(t.OutPutCol2, report::kMaxColourComponent, 2, what, "OutPutCol2");
    if (what == "the file as written") {
      EXPECT_EQ(doc_->Session.Settings.OutTemplateName, "Mine.ZSS") << "the user's template is read";
    }
  };
  settingsweep::SweepFile(f);
}

TEST_F(FrameTemplates, EveryFieldOfAColumnTemplateWithAnyTextAndEveryCutGivesTheGridWidthsInItsRange) {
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

TEST_F(FrameTemplates, EveryFieldOfAnImageTemplateWithAnyTextAndEveryCutIsTakenAndSavedAsItReadsBack) {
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
  settingsweep::ReadFile f;
  f.Name = "Zenk3D12 " + file.filename().string();
  f.File = file;
  f.Lines = extremes::ReadFileLines(file.string());
  f.Kept = {1};  // the header: a file of another program is not taken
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

TEST_F(FrameTemplates, EveryFieldOfABitmapSizeTemplateWithAnyTextAndEveryCutGivesASizeTheExportCanMake) {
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
  settingsweep::ReadFile f;
  f.Name = "Zenk3D12 " + file.filename().string();
  f.File = file;
  f.Lines = extremes::ReadFileLines(file.string());
  f.Kept = {1};  // the header: a file of another program is not taken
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

TEST_F(FrameTemplates, EveryFieldOfALoadPatternTemplateWithAnyTextAndEveryCutIsTakenWholeOrRefused) {
  ASSERT_TRUE(StartWithNewModel());
  const fs::path file = fs::path(doc_->Session.Templates.TemplateDir) / frame::PatternTemplateFileName(1);
  std::vector<std::string> lines = {"テンプレート名称＝,地震時",
                                    "No,名称,コメント1,コメント2,コメント3,GX,GY,GZ,長期短期,長さ"};
  for (int p = 1; p <= frame::kMaxLoadPatterns; ++p) {
    lines.push_back(std::to_string(p) + ",荷重" + std::to_string(p) + ",一,二,三,0.2,0.1,-1,短期,投影");
  }
  textfile::WriteLines(file.string(), lines);  // in the files' code page
  settingsweep::ReadFile f;
  f.Name = "Zenk3D12 " + file.filename().string();
  f.File = file;
  f.Lines = extremes::ReadFileLines(file.string());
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
TEST_F(FrameTemplates, EveryLineOfTheWizardsDefaultsWithAnyTextAndEveryCutBuildsAModelWithinItsLimitsOrIsRefused) {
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
  settingsweep::ReadFile f;
  f.Name = "Zenk3D12 " + file.filename().string();
  f.File = file;
  f.Lines = extremes::ReadFileLines(file.string());
  f.Kept = {1};  // the header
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

class BeamTemplates : public beam::BolkWindowTest {
 protected:
  bool StartQuietly() {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(beam::PressStartButton(0));
    platform::ScriptedMessageBoxes boxes;
    return Start();
  }
};

TEST_F(BeamTemplates, EveryFieldOfTheUsersOutputTemplateWithAnyTextAndEveryCutStartsTheProgramWithinTheEditorsRanges) {
  ASSERT_TRUE(StartQuietly());
  const fs::path mine = TemplateDir() / "Mine.ZSB";
  fs::copy_file(TemplateDir() / "Default.ZSB", mine);
  doc_->Session.OutTemplate.TemplateFile = "Mine.ZSB";
  window_->SaveMnuFile();
  settingsweep::ReadFile f;
  f.Name = "Bolk12 Mine.ZSB";
  f.File = mine;
  f.Lines = extremes::ReadFileLines(mine.string());
  f.Kept = {1};  // the header: a template of another kind is not taken
  f.Read = [this] { return StartQuietly(); };
  f.Window = [this]() -> const QWidget& { return *window_; };
  f.Check = [this](const std::string& what) {
    const beam::BeamOutTemplate& t = doc_->Session.OutTemplate;
    for (std::size_t s = 1; s < t.ColW.size(); ++s) ExpectWithin(t.ColW[s], report::kMaxColumnWidth, 1, what, "ColW");
    ExpectWithin(t.OutPutLevel, report::kMaxOutLevel, 1, what, "OutPutLevel");
    ExpectWithin(t.OutPutCol1, report::kMaxColourComponent, 2, what, "OutPutCol1");
    ExpectWithin(t.OutPutCol2, report::kMaxColourComponent, 2, what, "OutPutCol2");
    if (what == "the file as written") {
      EXPECT_EQ(doc_->Session.OutTemplate.TemplateFile, "Mine.ZSB") << "the user's template is read";
    }
  };
  settingsweep::SweepFile(f);
}

// The response program lists the wave templates of its template folder at
// start-up, each by the head of its file: a template listed shows a
// positive time and step, and a number of steps that fits the count.
TEST(RespTemplates, EveryFieldOfAnAccelerationTemplateWithAnyTextAndEveryCutStartsTheProgramWithAPositiveStep) {
  testsupport::TempFolder dir("resp_template_sweep");
  const fs::path app = dir.Path() / "app", templates = dir.Path() / "Template";
  fs::create_directories(app);
  fs::create_directories(templates);
  textfile::WriteLines((app / "TemplatePath.dat").string(),
                       {"header", "ZENK12", "0", "header", "テスト用", templates.string()});
  const fs::path file = templates / "AccePattern01.csv";
  std::vector<std::string> lines = {"名称,テスト波", "時間,0.1", "時間間隔,0.01", "単位,1", "No,NS,EW,UD"};
  for (int j = 1; j <= 10; ++j) lines.push_back(std::to_string(j) + ",1.5,-2.5,0.5");
  textfile::WriteLines(file.string(), lines);
  std::unique_ptr<vibration::QxResp12> window;
  settingsweep::ReadFile f;
  f.Name = "QxResp12 AccePattern01.csv";
  f.File = file;
  f.Lines = extremes::ReadFileLines(file.string());
  f.Read = [&] {
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedFileDialogs dialogs;
    platform::ScriptedModalDialogs modals;
    vibration::RespStartupInputs in = resptest::SampleInputs(dir);
    in.Env.Paths.AppDir = app.string();
    in.ScreenWidthTwips = 28800;
    in.ScreenHeightTwips = 16200;
    window.reset();
    window = std::make_unique<vibration::QxResp12>();
    if (!window->Form_Load(in)) return false;
    vibration::RespConditionsPage& c = window->Conditions();
    if (c.ComboAccePattern->count() > 0) Q_EMIT c.ComboAccePattern->activated(0);  // chosen
    return true;
  };
  f.Window = [&]() -> const QWidget& { return *window; };
  f.Check = [&](const std::string& what) {
    vibration::RespConditionsPage& c = window->Conditions();
    ASSERT_LE(c.ComboAccePattern->count(), 1) << what;
    if (what == "the file as written") {
      ASSERT_EQ(c.ComboAccePattern->count(), 1) << what;
      EXPECT_EQ(c.ComboAccePattern->itemText(0).toStdString(), "テスト波") << what;
    }
    if (c.ComboAccePattern->count() == 0) return;
    const double step = basic::ValOrZero(c.LblTplStepTime[1]->text().toStdString());
    const double time = basic::ValOrZero(c.LblTempTime[1]->text().toStdString());
    EXPECT_GT(step, 0) << what;
    EXPECT_GT(time, 0) << what;
    EXPECT_TRUE(std::isfinite(step) && std::isfinite(time)) << what;
    EXPECT_TRUE(time / step < 2147483647.0) << what << ": " << time << " / " << step;
  };
  settingsweep::SweepFile(f);
}

TEST_F(BeamTemplates, EveryFieldOfAResultColumnTemplateWithAnyTextAndEveryCutGivesWidthsAndAFontInTheirRange) {
  ASSERT_TRUE(StartQuietly());
  beam::ResultPage& page = window_->Results();
  beam::ResultColumnLayout shipped;
  shipped.FontSize = 1;
  for (std::size_t c = 0; c < shipped.Widths.size(); ++c) shipped.Widths[c] = 500 + 20 * static_cast<int>(c);
  ASSERT_FALSE(beam::SaveResultColumnTemplate(TemplateDir().string(), 1, "計算結果", shipped));
  const fs::path file = beam::ResultColumnTemplatePath(TemplateDir().string(), 1);
  settingsweep::ReadFile f;
  f.Name = "Bolk12 " + file.filename().string();
  f.File = file;
  f.Lines = extremes::ReadFileLines(file.string());
  f.Kept = {1};  // the header: a file of another program is not taken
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

}  // namespace templatesweep
