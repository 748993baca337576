// Every form of the seven programs, made as each program makes it and
// shown headless in the programs' faces, against the form kit's caption
// check: each caption whole in its own box, each box inside its container,
// and no two controls of a container over each other but where the forms
// lay them so (the table below, with the reason of each). Every list of
// numbered entries the forms show is typed into, each entry's number
// picking that entry, and the form checked again at the list's last entry
// (its counter whole). The main windows are checked with every tab page in
// front, after a calculation; their dialogs as every command of the window
// and the handlers of its pages bring them up. The forms met are held
// against every form class of the tree.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "beam/document/beam_doc.h"
#include "beam/ui/input/input_pages.h"
#include "beam/ui/input/load_page.h"
#include "beam/ui/input/material_page.h"
#include "beam/ui/main_window.h"
#include "common/commands/command_ids.h"
#include "common/exchange/vib_exchange_layout.h"
#include "common/textfile/text_file.h"
#include "common/avi/avi_writer.h"
#include "common/ui/avi_dialogs.h"
#include "common/ui/picture_settings/select_dsp_color.h"
#include "common/ui/progress/progress_window.h"
#include "common/ui/report/report_preview.h"
#include "common/ui/report/report_print.h"
#include "common/ui/report/report_settings_panel.h"
#include "common/ui/report/template_file_dialog.h"
#include "common/ui/sections/buckling_check_dialog.h"
#include "frame/ui/generate/dxf_import_dialogs.h"
#include "frame/ui/generate/generator_commands.h"
#include "frame/ui/input/element_page.h"
#include "frame/ui/input/input_pages.h"
#include "frame/ui/input/load_page.h"
#include "frame/ui/input/mass_flag_page.h"
#include "frame/ui/input/material_page.h"
#include "frame/ui/input/node_page.h"
#include "frame/ui/input/spring_page.h"
#include "frame/ui/bar/command_bar.h"
#include "frame/ui/report/template_file_dialog.h"
#include "frame/ui/slant_load_dialog.h"
#include "launcher/ui/launcher_dialogs.h"
#include "launcher/ui/zenk_menu.h"
#include "platform/qt/flex_grid.h"
#include "section/document/section_doc.h"
#include "section/ui/dialogs/radius_dialog.h"
#include "section/ui/dialogs/run_progress.h"
#include "section/ui/main_window.h"
#include "section/ui/panels/calc_pages.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/support/caption_checker.h"
#include "tests/support/launcher_inputs.h"
#include "tests/support/startup_chooser_steps.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"
#include "vibration/ui/calc/vib_calc_window.h"
#include "vibration/ui/mode/mode_commands.h"
#include "vibration/ui/mode/mode_messages.h"
#include "vibration/ui/mode/mode_window.h"
#include "vibration/ui/resp/resp_calc_window.h"
#include "vibration/ui/resp/resp_main_window.h"
#include "vibration/ui/resp/resp_pages.h"

namespace {

namespace fs = std::filesystem;
using platform::IntendedOverlap;
using testsupport::CaptionChecker;

// ---- Controls the forms lay one over the other on purpose -----------------

constexpr const char* kRowEditor = "the row editor's box lies over the grid's row being edited";
constexpr const char* kEditorsAtRest = "the row editor's boxes wait hidden one over the other until a row opens";
constexpr const char* kOneShown = "alternatives in one place, of which the form shows one at a time";

constexpr IntendedOverlap kIntendedOverlaps[] = {
    // The frame program.
    {"Zenk3D12", "PicIcon*", "*", "hidden pictures that keep the command bar's images; never shown"},
    {"Zenk3D12", "PicAni(0)", "*", "hidden pictures that keep the animation button's images; never shown"},
    {"Zenk3D12", "PicAni(1)", "*", "hidden pictures that keep the animation button's images; never shown"},
    {"Zenk3D12", "PicAni(2)", "*", "hidden pictures that keep the animation button's images; never shown"},
    {"Zenk3D12", "GridSetten", "TxtPos*", kRowEditor},
    {"Zenk3D12", "GridSetten", "ComboSup", kRowEditor},
    {"Zenk3D12", "GridSpring", "TxtSpK*", kRowEditor},
    {"Zenk3D12", "GridRotSpring", "TxtRotSpK*", kRowEditor},
    {"Zenk3D12", "GridKyousei", "TxtKyousei*", kRowEditor},
    {"Zenk3D12", "GridSetugou", "ComboSetugou*", kRowEditor},
    {"Zenk3D12", "GridZenk", "ComboStNo", kRowEditor},
    {"Zenk3D12", "GridZenk", "ComboEndNo", kRowEditor},
    {"Zenk3D12", "GridZenk", "ComboZaiNo", kRowEditor},
    {"Zenk3D12", "GridZenk", "TxtRotAng", kRowEditor},
    {"Zenk3D12", "GridMassFlag", "TxtMass", kRowEditor},
    {"Zenk3D12", "GridMassFlag", "ComboFlag", kRowEditor},
    {"Zenk3D12", "TxtLoadF*", "TxtLoadF*", kEditorsAtRest},
    {"Zenk3D12", "TxtLoadD*", "TxtLoadD*", kEditorsAtRest},
    {"Zenk3D12", "TxtLoadM*", "TxtLoadM*", kEditorsAtRest},
    {"Zenk3D12", "TxtLoadTD*", "TxtLoadTD*", kEditorsAtRest},
    {"Zenk3D12", "TxtLoadTD*", "ComboTD*", kEditorsAtRest},
    {"Zenk3D12", "ComboTDStNo", "ComboTDEndNo", kEditorsAtRest},
    {"Zenk3D12", "FrmDispCol*", "FrmDispCol*", "the colour legends of the result kinds, one shown at a time"},
    {"Zenk3D12", "PicDynaBtn", "*",
     "the vibration commands' panel opens over the picture and its buttons and closes as the pointer leaves it"},
    {"Zenk3D12", "Pic1", "BtnGenAVI", "the AVI button shows over the picture's corner while an animation runs"},
    {"Zenk3D12", "TabSagyo", "BtnClipPaste(0)", "the node page's buttons stand on its work tabs, on each of their pages"},
    {"Zenk3D12", "TabSagyo", "BtnGetRyoiki", "the node page's buttons stand on its work tabs, on each of their pages"},
    {"Zenk3D12", "TabSagyo", "BtnEtcCmd(3)", "the node page's buttons stand on its work tabs, on each of their pages"},
    {"Zenk3D12", "TabShosai", "BtnColWid(2)", "the width reset stands in the detail tabs' row, right of their tabs"},
    {"Zenk3D12", "GridNode", "FrmSetuLoad",
     "the joint forces' frame shows only for a model with joints, when the node grid shortens to make room"},
    {"Zenk3D12", "GridSetuLoad", "FrmSetuLoad", "the joint grid fills its frame, which is as wide as the grid"},
    {"Zenk3D12", "ChkSetuLoadImg", "FrmSetuLoad", "the highlight box stands on the frame's top line, right of its title"},
    {"Zenk3D12", "BtnElemCopyMove(0)", "BtnElemCopyMove(1)",
     "the window layout's places: 480 twips apart at a height of 495, the two share a border line"},
    {"ElemAdd", "FrmInpNode", "FrmInpZahyo", kOneShown},
    {"InsSetten", "TxtNodePos*", "LblNodePos*", "a position shows as a box to type in or as a fixed value"},
    {"DxfLayZaiNo", "ComboZaiNo", "Label1", kEditorsAtRest},
    {"OptionSet", "Lbl3D", "Lbl2D", "the note of the build that runs; the other build's is hidden"},
    {"StartUp_2D", "ImgPlane*", "ImgPlane*", "the picture of the plane chosen; the others are hidden"},
    {"GenAVI_Set", "BtnFileSele", "TxtAviFile", "the dialog's places: the button's bottom row lies on the box's top row"},
    {"GenAVI_Set", "TxtComment", "BtnClr", "the dialog's places: the box's last column lies under the button's first"},
    {"PreView", "FrmPrintOut", "FrmPdfOut", "the print panel and the PDF panel share their place, one shown"},
    {"frmProgress", "ProBar2", "frmProgress",
     "an interactive run's window ends under the step bar; the overall bar of a continuous run stays below it"},
    // The suite's own dialogs.
    {"ZaiSele", "FrmNini", "ComboSize", "an arbitrary section's name and size stand where a listed shape's size does"},
    {"ZaiSele", "FrmNini", "LblSize", "an arbitrary section's name and size stand where a listed shape's size does"},
    {"ZaiSele", "FrmNini", "FrmSunpo", "the arbitrary section's frame and a built-in shape's dimensions, one shown"},
    {"NinniZaiHelp", "PicHelp*", "PicHelp*", "the help's pages, one shown at a time"},
    {"LaySet", "FrmMvNodeLayer", "*", "the moving conditions' frame lies under their rows, drawn round them"},
    {"LaySet", "\"出力レイヤ・色設定\"", "*", "the layers' frame lies under their rows, drawn round them"},
    // The beam program.
    {"Bolk", "GridNode", "TxtPos", kRowEditor},
    {"Bolk", "GridNode", "ComboSup", kRowEditor},
    {"Bolk", "GridNode", "TxtBaneK", kRowEditor},
    {"Bolk", "GridNode", "TxtMass", kRowEditor},
    {"Bolk", "GridNode", "ComboFlag", kRowEditor},
    {"Bolk", "GridElem", "ComboZaiNo", kRowEditor},
    {"Bolk", "GridLoad", "TxtLoadF", kRowEditor},
    {"Bolk", "GridLoad", "TxtLoadM", kRowEditor},
    {"Bolk", "GridLoadTD", "ComboTD*", kRowEditor},
    {"Bolk", "GridLoadTD", "TxtLoadTD*", kRowEditor},
    {"Bolk", "GridMvNode", "ComboMv*", kRowEditor},
    {"Bolk", "GridMvNode", "TxtMv*", kRowEditor},
    {"Bolk", "PicBolk", "BtnGenAVI", "the AVI button shows over the picture's corner while an animation runs"},
    {"Bolk", "TabMain", "FrmPloadScrollBtn",
     "the calculated patterns' selector stands on the tabs' row, right of their headers, 90 twips above the tabs"},
    // The section program.
    {"Vesnor12", "FrmNejiriOut", "Frm2DImg", "the torsion results of the elements, or the outline's display settings"},
    {"Vesnor12", "LblDanTanI*", "LblDanTanI*", "the units of the rows the calculation method shows, one set at a time"},
    {"Vesnor12", "PicOutPutBtn", "*", "the output buttons' panel opens over the picture and the tabs"},
    {"FrmBuildUp", "PicSamp*", "*", "the dimension boxes stand on the template's sample picture where they apply"},
    {"FrmBuildUp", "PicDraw", "LblErr", "the error of dimensions that make no shape shows over the empty preview"},
    {"ZaiOut", "Pic1", "Pic2", "the section's two pictures, one shown at a time"},
    // The vibration programs.
    {"QxMode12", "ChkMassSet", "ChkAbOmit", "the spurious-mode switch is kept hidden"},
    {"Zenk3D_Vib2", "FrmDynaAcce", "LblDynaAcce", "the note stands in place of the dynamic accelerations"},
    {"Zenk3D_VibMassSet", "GridMass", "TxtMass", kRowEditor},
};

// ---- Every form of the tree, and the program whose run shows it -----------

struct TreeForm {
  const char* Class;    // as the source names it, with its namespaces
  const char* Program;  // the run below that shows it
};

constexpr TreeForm kTreeForms[] = {
    {"frame::Zenk3D12", "Zenk3D12"},
    {"frame::ColumnBaseSpringDialog", "Zenk3D12"},
    {"frame::ContinuousCalculationDialog", "Zenk3D12"},
    {"frame::DisplayGroupDialog", "Zenk3D12"},
    {"frame::DxfImportDialog", "Zenk3D12"},
    {"frame::DxfLayZaiNo", "Zenk3D12"},
    {"frame::GridPlaneCopyDialog", "Zenk3D12"},
    {"frame::GridPlaneMoveDialog", "Zenk3D12"},
    {"frame::InclinedLoadWizard", "Zenk3D12"},
    {"frame::LatticeDialog", "Zenk3D12"},
    {"frame::NodeInsertionDialog", "Zenk3D12"},
    {"frame::OptionSet", "Zenk3D12"},
    {"frame::OutputTemplateEditor", "Zenk3D12"},
    {"frame::SelectElemMod", "Zenk3D12"},
    {"frame::SelectLoadMod", "Zenk3D12"},
    {"frame::SelectMassFlagMod", "Zenk3D12"},
    {"frame::SelectNodeMod", "Zenk3D12"},
    {"frame::SerialCopyDialog", "Zenk3D12"},
    {"frame::StructureAdditionDialog", "Zenk3D12"},
    {"frame::StructureWizardDialog", "Zenk3D12"},
    {"frame::SupportKindPicker", "Zenk3D12"},
    {"frame::frmRecent", "Zenk3D12"},
    {"commands::ShortCutKeySet", "Zenk3D12"},
    {"history::HistoryRestoreDialog", "Zenk3D12"},
    {"load_patterns::PatternCombineDialog", "Zenk3D12"},
    {"picture_settings::BmpSizeSet", "Zenk3D12"},
    {"picture_settings::ImgSetDialog", "Zenk3D12"},
    {"picture_settings::LaySet", "Zenk3D12"},
    {"picture_settings::OptionSetDialog", "Zenk3D12"},
    {"picture_settings::SelectDspColor", "Zenk3D12"},
    {"progress::frmProgress", "Zenk3D12"},
    {"report::(anonymous namespace)::PdfPasswordDialog", "Zenk3D12"},
    {"report::PreViewFileIO", "Zenk3D12"},
    {"report::PrintProgressWindow", "Zenk3D12"},
    {"report::ReportPreview", "Zenk3D12"},
    {"report::ReportSettingsPanel", "Zenk3D12"},
    {"sections::BucklingCheckDialog", "Zenk3D12"},
    {"sections::FreeInputHelp", "Zenk3D12"},
    {"sections::SectionShapeDialog", "Zenk3D12"},
    {"startup::StartUpChooser", "Zenk3D12"},
    {"templates::MaterialNamesColoursDialog", "Zenk3D12"},
    {"templates::TemplateChooserDialog", "Zenk3D12"},
    {"ui::AviProgressWindow", "Zenk3D12"},
    {"ui::AviSettingsDialog", "Zenk3D12"},
    {"ui::CalcSettingsDialog", "Zenk3D12"},
    {"frame::StartUp_2D", "Zenk2D12"},
    {"beam::Bolk", "Bolk12"},
    {"beam::OptionSet", "Bolk12"},
    {"beam::BeamTemplateEditor", "Bolk12"},
    {"beam::ConditionLettersWindow", "Bolk12"},
    {"beam::SerialCopyDialog", "Bolk12"},
    {"beam::WorkAssistDialog", "Bolk12"},
    {"batch::BatchSetDialog", "Bolk12"},
    {"recent::frmRecent", "Bolk12"},
    {"section::Vesnor12", "Vesnor12"},
    {"section::ArcRadiusDialog", "Vesnor12"},
    {"section::BuildUpDialog", "Vesnor12"},
    {"section::CadDxfDialog", "Vesnor12"},
    {"section::ClcSetDialog", "Vesnor12"},
    {"section::FrmDxfIn", "Vesnor12"},
    {"section::GridHelpDialog", "Vesnor12"},
    {"section::ImgSetDialog", "Vesnor12"},
    {"section::RegistrationDialog", "Vesnor12"},
    {"vibration::mode::QxMode12", "QxMode12"},
    {"vibration::NodeMassDialog", "QxMode12"},
    {"vibration::VibCalcWindow", "QxMode12"},
    {"vibration::picture::VibImgSetDialog", "QxMode12"},
    {"vibration::QxResp12", "QxResp12"},
    {"launcher::ZenkMenu", "ZenkMenu12"},
    {"launcher::SplashWindow", "ZenkMenu12"},
    {"launcher::UpdateDialog", "ZenkMenu12"},
    {"launcher::VersionDialog", "ZenkMenu12"},
};

// A class as a source file defines it: its name with its namespaces, the
// names of its bases and whether it holds a form kit.
struct SourceClass {
  std::string Name;
  std::vector<std::string> Bases;
  bool HoldsKit = false;
};

std::string LastNamePart(const std::string& name) {
  const std::size_t colon = name.rfind(':');
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

// The classes a file defines, its braces followed (strings, characters,
// comments and preprocessor lines left out) so that each class gets the namespaces it lies in.
std::vector<SourceClass> ClassesOf(const fs::path& file) {
  static const std::regex kSpace(R"(^\s*namespace\s*([\w:]*)\s*$)");
  static const std::regex kClass(R"(^\s*class\s+(\w+)\s*(?:final\s*)?:([^{]*)$)");
  static const std::regex kBase(R"((?:public|protected|private)\s+([\w:]+))");
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<SourceClass> classes;
  std::vector<std::string> scopes;  // per open brace: a namespace's name, or "" for any other
  std::vector<int> classOfScope;    // the class a brace opened, or -1
  std::string head;                 // the text since the last brace or semicolon
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      i = text.find('\n', i);
      if (i == std::string::npos) break;
      head += '\n';
      continue;
    }
    if (c == '#' && (i == 0 || text[i - 1] == '\n')) {  // a preprocessor line
      i = text.find('\n', i);
      if (i == std::string::npos) break;
      head += '\n';
      continue;
    }
    if (c == '"' || c == '\'') {
      for (++i; i < text.size() && text[i] != c; ++i) {
        if (text[i] == '\\') ++i;
      }
      continue;
    }
    if (c == '{') {
      std::smatch m;
      int opened = -1;
      std::string name;
      if (std::regex_search(head, m, kSpace)) {
        name = m[1].str().empty() ? "(anonymous namespace)" : m[1].str();
      } else if (std::regex_search(head, m, kClass)) {
        SourceClass found;
        for (const std::string& scope : scopes) {
          if (!scope.empty()) found.Name += scope + "::";
        }
        found.Name += m[1].str();
        const std::string bases = m[2];
        for (std::sregex_iterator b(bases.begin(), bases.end(), kBase), end; b != end; ++b) {
          found.Bases.push_back(LastNamePart((*b)[1]));
        }
        classes.push_back(found);
        opened = static_cast<int>(classes.size()) - 1;
      }
      scopes.push_back(name);
      classOfScope.push_back(opened);
      head.clear();
    } else if (c == '}') {
      if (!scopes.empty()) scopes.pop_back();
      if (!classOfScope.empty()) classOfScope.pop_back();
      head.clear();
    } else if (c == ';') {
      if (!classOfScope.empty() && classOfScope.back() >= 0 &&
          head.find("platform::FormKit kit_") != std::string::npos) {
        classes[static_cast<std::size_t>(classOfScope.back())].HoldsKit = true;
      }
      head.clear();
    } else {
      head += c;
    }
  }
  return classes;
}

// The form classes of the programs' and the suite's forms: every class
// that holds a form kit, every dialog and main window, and the classes made
// from them.
std::set<std::string> FormClassesOfTheTree() {
  std::vector<SourceClass> classes;
  for (const char* folder : {"frame/ui", "beam/ui", "section/ui", "vibration/ui", "launcher/ui", "common/ui"}) {
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(testsupport::SourceDir() + "/" + folder)) {
      const std::string ext = e.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      for (SourceClass& c : ClassesOf(e.path())) classes.push_back(std::move(c));
    }
  }
  std::set<std::string> forms, formNames;
  for (bool grew = true; grew;) {
    grew = false;
    for (const SourceClass& c : classes) {
      if (forms.count(c.Name) > 0) continue;
      const bool form = c.HoldsKit || std::any_of(c.Bases.begin(), c.Bases.end(), [&](const std::string& b) {
                          return b == "QDialog" || b == "QMainWindow" || formNames.count(b) > 0;
                        });
      if (form) {
        forms.insert(c.Name);
        formNames.insert(LastNamePart(c.Name));
        grew = true;
      }
    }
  }
  return forms;
}

TEST(FormCaptionsOfTheTree, EveryFormClassIsShownByOneOfTheRuns) {
  std::set<std::string> listed;
  for (const TreeForm& f : kTreeForms) listed.insert(f.Class);
  const std::set<std::string> tree = FormClassesOfTheTree();
  for (const std::string& c : tree) EXPECT_EQ(listed.count(c), 1u) << c << " is a form no run shows";
  for (const std::string& c : listed) EXPECT_EQ(tree.count(c), 1u) << c << " is no form class of the tree";
}

// ---- The runs ------------------------------------------------------------

// Commands that print, end the run, give up the model for a new one, start
// an animation's timer that outlives the command or start a program from
// the launcher (which may close it); every other command of a window runs,
// with nothing it would start or open started or opened.
const std::set<std::string> kCommandsNotRun = {"file.exit", "file.new", "output.print", "animation.run_stop"};

void RunEveryCommand(CaptionChecker& checker, const commands::Registry& registry) {
  for (const commands::Command& c : registry.All()) {
    if (kCommandsNotRun.count(c.Id) > 0 || c.Id.rfind("program.", 0) == 0) continue;
    SCOPED_TRACE(c.Id);
    checker.CheckDialogsOf([&] { registry.Execute(c.Id); }, [](QDialog& d) { d.reject(); });
  }
}

// The findings of a program's run: none, and every form of the program
// met.
// The lists the issue of typed numbers was seen in were typed into.
void ExpectListsTyped(const CaptionChecker& checker, const std::string& form, std::initializer_list<const char*> lists) {
  for (const char* list : lists) EXPECT_EQ(checker.ListsTyped().count(form + " " + list), 1u) << form << " " << list;
}

void ExpectEveryCaptionWhole(const CaptionChecker& checker, std::string_view program) {
  for (const auto& [key, text] : checker.Findings()) ADD_FAILURE() << text << "\n  key: " << key;
  for (const TreeForm& form : kTreeForms) {
    if (form.Program == program) {
      EXPECT_EQ(checker.FormsMet().count(form.Class), 1u) << form.Class << " not shown";
    }
  }
}

}  // namespace

// ---- The frame program, both builds ----------------------------------------

namespace frame {
namespace {

class FrameFormCaptions : public StartedWindowTest {
 protected:
  // The build started on its sample, as a user starts it (the start-up
  // chooser checked and answered New, the sample read), and calculated.
  void StartCalculated(const std::string& plane, const std::string& sample) {
    StageProgramFile("Sample/" + sample, root_ / "data" / sample);
    checker_.CheckDialogsOf([&] { ASSERT_TRUE(Start(plane)); }, PressNewOrClose);
    platform::ScriptedFileDialogs files;
    files.QueuePath((root_ / "data" / sample).string());
    checker_.CheckDialogsOf([&] { window_->Files().BtnRead_Click(); });
    ASSERT_EQ(doc_->Session.Paths.DataFileName, sample);
    platform::ScriptedMessageBoxes boxes;
    window_->Calc().BtnClc_Click();
    ASSERT_TRUE(doc_->Session.ResultShown);
  }

  static void PressNewOrClose(QDialog& d) {
    if (auto* start = d.findChild<QPushButton*>("BtnStart(0)")) {
      start->click();
    } else {
      d.reject();
    }
  }

  // The window as started (the screen's size) and at its smallest, where
  // the element and material pages take their compact set of places.
  void CheckWindow() {
    checker_.Check(*window_);
    window_->showNormal();
    window_->resize(window_->minimumSize());
    checker_.Check(*window_);
    window_->showMaximized();
  }

  // The dialogs the pages' own buttons and grids open.
  void OpenThePagesDialogs() {
    InputPages& input = window_->Input();
    const auto open = [&](int page, const std::function<void()>& work) {
      window_->TabMain->setCurrentIndex(0);
      input.TabPre->setCurrentIndex(page);
      QApplication::processEvents();
      checker_.CheckDialogsOf(work, [](QDialog& d) { d.reject(); });
    };
    // The support kinds over the node row being edited, the structure
    // wizard, the bulk edits of four grids (a right press).
    platform::FlexGridModel& nodes = input.Node().GridSetten->Model();
    if (nodes.Rows() > 1) nodes.SetCurrentCell(1, 4);
    open(0, [&] { input.Node().BtnEtcCmd_Click(3); });
    open(0, [&] { input.Node().BtnNodeGen_Click(); });
    open(0, [&] { emit input.Node().GridSetten->MouseDown(2, 0, 0, 0); });
    open(InputPages::kMassPage, [&] { emit input.MassFlag().GridMassFlag->MouseDown(2, 0, 0, 0); });
    open(InputPages::kLoadPage, [&] { emit input.Load().GridLoadF->MouseDown(2, 0, 0, 0); });
    open(InputPages::kElemPage, [&] { emit input.Element().GridZenk->MouseDown(2, 0, 0, 0); });
    // The column-base calculator from a column-base row: the first fixed
    // support made a column base.
    ModelTables& model = doc_->Model.Model;
    for (int n = 1; n <= model.Nodes.Count; ++n) {
      if (model.Nodes.Rec[n].SupportKind == "全固定") {
        model.Nodes.Rec[n].SupportKind = "柱脚";
        model.RotSprings.Count = 1;
        model.RotSprings.EntryNode[1] = n;
        model.RotSprings.K[n] = {1e10, 1e10, 1e10};
        break;
      }
    }
    window_->TabMain->setCurrentIndex(0);
    input.TabPre->setCurrentIndex(InputPages::kSpringPage);
    input.Dsp_Grid_All();
    QApplication::processEvents();
    platform::FlexGrid* bases = input.Spring().GridRotSpring;
    ASSERT_GT(bases->Model().Rows(), 1) << "a column-base row";
    bases->Model().SetCurrentCell(1, 1);
    emit bases->MouseDown(1, 0, 0, 0);
    open(InputPages::kSpringPage, [&] { input.Spring().BtnEtcCmd_Click(4); });
    // The load page's pattern copies and templates.
    open(InputPages::kLoadPage, [&] { input.Load().BtnPLoadCopy_Click(0); });
    open(InputPages::kLoadPage, [&] { input.Load().BtnPLoadCopy_Click(1); });
    open(InputPages::kLoadPage, [&] { input.Load().BtnTplRead_Click(1); });
    // The material page's section dialog, free-grade help and names.
    open(InputPages::kMaterialPage, [&] { input.Material().BtnEtcCmd_Click(0); });
    open(InputPages::kMaterialPage, [&] { input.Material().BtnEtcCmd_Click(5); });
    open(InputPages::kMaterialPage, [&] { input.Material().BtnTplRead_Click(0); });
    // The generators of the element page.
    if (doc_->Model.FramePlane.empty()) {
      open(InputPages::kElemPage, [&] { input.Element().BtnElemCopyMove_Click(0); });
      open(InputPages::kElemPage, [&] { input.Element().BtnElemCopyMove_Click(1); });
    }
    open(InputPages::kElemPage, [&] { input.Element().BtnElemAdd_Click(); });
    open(InputPages::kElemPage, [&] { input.Element().BtnGridWall_Click(); });
    open(InputPages::kElemPage, [&] { RunNodeInsertion(*doc_, *window_, 1, true, window_.get()); });
    // The DXF import with its options, for a small drawing, and its layer
    // grid.
    const std::string dxf = (root_ / "data" / "import.dxf").string();
    textfile::WriteTextFile(dxf,
                            "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n柱\n10\n0\n20\n0\n11\n0\n21\n3000\n"
                            "0\nLINE\n8\n梁\n10\n0\n20\n3000\n11\n6000\n21\n3000\n0\nENDSEC\n0\nEOF\n");
    {
      platform::ScriptedFileDialogs files;
      files.QueuePath(dxf);
      open(0, [&] { window_->Bar().BtnDXFIN->click(); });
    }
    std::vector<DxfLayerRow> rows{{"梁", "", "", ""}, {"柱", "", "", ""}, {"ブレース", "", "", ""}};
    open(0, [&] { ShowDxfLayerMaterials(rows, *doc_, *window_, window_.get()); });
    // Dialogs whose callers are dialogs of their own: the colour picker of
    // the settings, the inclined-load wizard of the load rows, the output
    // template's file chooser of its editor.
    open(0, [&] { ShowSelectDspColor(doc_->Session.StdColors, window_.get()); });
    open(0, [&] { ShowSlantLoadSet("(N)", {" 10", " 30", 0}, window_.get()); });
    const report::OutTemplateFolder templates = OutTemplateFolderOf(*doc_);
    open(0, [&] { report::ShowPreViewFileIO(templates, report::FileIoMode::Open, doc_->Session.Settings.OutTemplateName, {}, window_.get()); });
    open(0, [&] { report::ShowPreViewFileIO(templates, report::FileIoMode::Save, "", doc_->Session.OutTemplate.Title, window_.get()); });
    // The recent-files list before the open dialog.
    doc_->Session.Settings.RecentDlgHide = 0;
    open(0, [&] { window_->Files().BtnRead_Click(); });
    // The PDF's password confirmation, from the PDF settings' own button.
    checker_.CheckDialogsOf([&] { window_->Commands().Execute(commands::id::OutputPdf); }, AskForThePassword);
    // The calculator of a column's buckling (the section dialog's).
    open(0, [&] { sections::ShowCrush({1000, 10, 3000}, window_.get()); });
    // The progress windows: the calculation's, as a continuous run keeps
    // it up, the print's and the AVI file's.
    window_->Calc().UnloadProgress();
    window_->Calc().RunState.batchMode = 1;
    checker_.Check(window_->Calc().ShowBatchProgress());
    window_->Calc().UnloadProgress();
    window_->Calc().RunState.batchMode = 0;
    report::PrintProgressWindow print("プリンタ", window_.get());
    checker_.Check(print);
    avi::AviSettings film;
    ui::AviProgressWindow writing(film, window_.get());
    checker_.Check(writing);
  }

  // The PDF settings with a password: their output asks for it once more.
  static void AskForThePassword(QDialog& d) {
    auto* preview = dynamic_cast<report::ReportPreview*>(&d);
    if (preview == nullptr || preview->Mode() != report::PreviewMode::Pdf) {
      d.reject();
      return;
    }
    // The settings the check's typing changed are laid out first, as the
    // output waits for.
    if (!preview->BtnPdfOut->isEnabled()) preview->BtnArvRefresh_Click();
    preview->ChkPassWord->setChecked(true);
    preview->TxtPass->setText("password");
    preview->BtnPdfOut->click();
    d.reject();
  }

  CaptionChecker checker_{kIntendedOverlaps};
};

TEST_F(FrameFormCaptions, TheSpaceFramesFormsShowEveryCaptionWhole) {
  ASSERT_NO_FATAL_FAILURE(StartCalculated("", "sample.ZS12"));
  CheckWindow();
  ASSERT_NO_FATAL_FAILURE(OpenThePagesDialogs());
  RunEveryCommand(checker_, window_->Commands());
  checker_.TypeListsOf(*window_);
  ExpectEveryCaptionWhole(checker_, "Zenk3D12");
  ExpectListsTyped(checker_, "frame::Zenk3D12",
                   {"ComboZaiScroll", "ComboImgTemplate", "ComboPLoadScroll", "ComboStNo", "ComboEndNo", "ComboZaiNo"});
}

TEST_F(FrameFormCaptions, ThePlaneFramesFormsShowEveryCaptionWhole) {
  ASSERT_NO_FATAL_FAILURE(StartCalculated("2D", "sample.ZP12"));
  CheckWindow();
  ASSERT_NO_FATAL_FAILURE(OpenThePagesDialogs());
  RunEveryCommand(checker_, window_->Commands());
  checker_.TypeListsOf(*window_);
  ExpectEveryCaptionWhole(checker_, "Zenk2D12");
  ExpectListsTyped(checker_, "frame::Zenk3D12",
                   {"ComboZaiScroll", "ComboImgTemplate", "ComboPLoadScroll", "ComboStNo", "ComboEndNo", "ComboZaiNo"});
}

}  // namespace
}  // namespace frame

// ---- The beam, section, vibration and launcher programs --------------------

namespace {

class ProgramFormCaptions : public ::testing::Test {
 protected:
  env::EnvInputs Env() const {
    fs::create_directories(root_ / "home");
    env::EnvInputs in;
    in.AppDir = testsupport::ProgramDir();
    in.ProcessId = 4848;
    in.OsMajorVersion = 10;
    in.FallbackBase = (root_ / "home").string() + "/";
    return in;
  }
  fs::path WorkDir() const { return root_ / "home" / "VORMIND_Series" / "Zenk12"; }
  // A sample of the program folder, copied where the run may change it.
  std::string Sample(const std::string& name) const {
    fs::create_directories(root_ / "data");
    const fs::path copy = root_ / "data" / name;
    fs::copy_file(testsupport::ProgramDir() + "/Sample/" + name, copy, fs::copy_options::overwrite_existing);
    return copy.string();
  }
  void HandOverTheFramesSample() const {
    fs::create_directories(WorkDir());
    fs::copy_file(testsupport::ProgramDir() + "/Sample/ZENK3DVIB_sample.TMP",
                  WorkDir() / exchange::kVibExchangeFileName, fs::copy_options::overwrite_existing);
  }

  static void Reject(QDialog& d) { d.reject(); }

  testsupport::TempFolder tmp_{"zenk_captions"};
  const fs::path root_ = tmp_.Path();
  CaptionChecker checker_{kIntendedOverlaps};
};

TEST_F(ProgramFormCaptions, TheBeamProgramsFormsShowEveryCaptionWhole) {
  beam::BeamDoc doc;
  beam::Bolk window(doc);
  beam::BeamStartupInputs in;
  in.Env = Env();
  in.ScreenWidthTwips = 28800;
  in.ScreenHeightTwips = 16200;
  // Started without a file: the start-up chooser, answered New; then the
  // sample read from the command line of a second start.
  checker_.CheckDialogsOf([&] { ASSERT_TRUE(window.Form_Load(in)); }, testsupport::PressStartButton(0));
  {
    platform::ScriptedFileDialogs files;
    files.QueuePath(Sample("sample.ZB12"));
    checker_.CheckDialogsOf([&] { window.Commands().Execute(commands::id::FileOpen); }, Reject);
  }
  ASSERT_EQ(doc.Session.Paths.DataFileName, "sample.ZB12");
  {
    platform::ScriptedMessageBoxes boxes;
    window.Commands().Execute(commands::id::CalcRun);
  }
  // As started and at its smallest.
  checker_.Check(window);
  window.showNormal();
  window.resize(window.minimumSize());
  checker_.Check(window);
  window.showMaximized();
  RunEveryCommand(checker_, window.Commands());
  // The recent-files list before the open dialog.
  doc.Session.RecentOpts.RecentDlgHide = 0;
  checker_.CheckDialogsOf([&] { window.Commands().Execute(commands::id::FileOpen); }, Reject);
  checker_.TypeListsOf(window);

  ExpectEveryCaptionWhole(checker_, "Bolk12");
}

TEST_F(ProgramFormCaptions, TheSectionProgramsFormsShowEveryCaptionWhole) {
  section::SectionDoc doc;
  section::Vesnor12 window(doc);
  section::VesnorStartupInputs in;
  in.Env = Env();
  in.DataFile = Sample("sample_h.ZC12");
  in.ScreenWidthTwips = 28800;
  in.ScreenHeightTwips = 16200;
  checker_.CheckDialogsOf([&] { ASSERT_TRUE(window.Form_Load(in)); }, Reject);
  {
    platform::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(window.RunCommand(commands::id::CalcRun));
  }
  checker_.Check(window);
  RunEveryCommand(checker_, window.Commands());
  checker_.CheckDialogsOf([&] { window.RunStartUpChooser(); }, Reject);
  checker_.CheckDialogsOf([&] { window.Calc().BtnGridHelp->click(); }, Reject);
  checker_.CheckDialogsOf([&] { window.Calc().BtnGtTypeHelp->click(); }, Reject);
  // The DXF import's layer question, for a drawing of two layers.
  {
    const std::string dxf = (root_ / "data" / "outline.dxf").string();
    textfile::WriteTextFile(dxf,
                            "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n外形\n10\n0\n20\n0\n11\n100\n21\n0\n"
                            "0\nLINE\n8\n穴\n10\n100\n20\n0\n11\n0\n21\n0\n0\nENDSEC\n0\nEOF\n");
    platform::ScriptedFileDialogs files;
    files.QueuePath(dxf);
    checker_.CheckDialogsOf([&] { window.RunCommand(commands::id::FileDxfImport); }, Reject);
  }
  // The fillet's radius, as the editor asks for it, and the progress
  // windows of the mesher and the torsion engine.
  section::ArcRadiusDialog radius({25, 10, true}, &window);
  checker_.Check(radius);
  {
    section::RunProgress mesh(section::RunProgress::Kind::Mesh, &window);
    mesh.MeshCallback()(40);
    checker_.Check(*mesh.Window());
    mesh.Close();
    section::RunProgress engine(section::RunProgress::Kind::Torsion, &window);
    engine.CalcCallback()(60);
    checker_.Check(*engine.Window());
  }
  checker_.TypeListsOf(window);
  ExpectEveryCaptionWhole(checker_, "Vesnor12");
}

// Calculate with the node masses' dialog checked and confirmed.
void ConfirmNodeMasses(QDialog& d) {
  if (auto* ok = d.findChild<QPushButton*>("BtnOK"); ok != nullptr && d.objectName() == "Zenk3D_VibMassSet") {
    ok->click();
  } else {
    d.reject();
  }
}

TEST_F(ProgramFormCaptions, TheModeProgramsFormsShowEveryCaptionWhole) {
  HandOverTheFramesSample();
  vibration::mode::ModeDoc doc;
  vibration::mode::QxMode12 window(doc);
  vibration::mode::ModeStartupInputs in;
  in.Env = Env();
  in.ScreenWidthTwips = 28800;
  in.ScreenHeightTwips = 16200;
  checker_.CheckDialogsOf([&] { ASSERT_TRUE(window.Form_Load(in)); }, Reject);
  // The node masses Calculate asks for first while they are added: a mass
  // at each free node.
  vibration::VibStructTables& structure = doc.Model.Structure;
  for (int i = 1; i <= structure.NodeCount; ++i) {
    if (structure.Nodes[i].Support.empty() || structure.Nodes[i].Support == "自由") structure.NodeMass[i] = 1500;
  }
  window.findChild<QCheckBox*>("ChkMassSet")->setChecked(true);
  window.Cmds().RunInline = true;
  checker_.CheckDialogsOf([&] { window.Cmds().BtnClc_Click(); }, ConfirmNodeMasses);
  ASSERT_TRUE(doc.Session.Flags.Present) << "calculated";
  checker_.Check(window);
  RunEveryCommand(checker_, window.Commands());
  vibration::VibCalcWindow calc("Zenk3D_Vib1Cal", vibration::mode::kModeCalcCaption, &window);
  calc.Form_Load();
  checker_.Check(calc);
  checker_.TypeListsOf(window);
  ExpectEveryCaptionWhole(checker_, "QxMode12");
}

TEST_F(ProgramFormCaptions, TheResponseProgramsFormsShowEveryCaptionWhole) {
  HandOverTheFramesSample();
  vibration::RespStartupInputs in;
  in.Env.Paths.AppDir = testsupport::ProgramDir();
  in.Env.Paths.WorkDir = WorkDir().string();
  in.Env.Process.ProcessPrefix = "ZR12CAPTIONS_";
  vibration::QxResp12 window;
  checker_.CheckDialogsOf([&] { ASSERT_TRUE(window.Form_Load(in)); }, Reject);
  // A half second of a sine wave of the ground in 50 steps.
  vibration::RespConditionsPage& c = window.Conditions();
  c.OptLoadType[0]->setChecked(true);
  c.TabPattern->setCurrentIndex(0);
  c.TxtClcTime[0]->setText("0.5");
  c.TxtClcStep->setText("50");
  c.TxtGD[1]->setText("0.3");
  c.OptGaiType[vibration::kWaveSine]->setChecked(true);
  bool calculated = false;
  checker_.CheckDialogsOf([&] { calculated = window.BtnClc_Click(); }, ConfirmNodeMasses);
  ASSERT_TRUE(calculated);
  checker_.Check(window);
  RunEveryCommand(checker_, window.Commands());
  const std::unique_ptr<vibration::VibCalcWindow> calc = vibration::MakeRespCalcWindow(&window);
  calc->Form_Load();
  checker_.Check(*calc);
  checker_.TypeListsOf(window);
  ExpectEveryCaptionWhole(checker_, "QxResp12");
}

TEST_F(ProgramFormCaptions, TheLaunchersFormsShowEveryCaptionWhole) {
  const launcher::ZenkMenuInputs in = testsupport::QuickLauncherInputs(Env());
  launcher::ZenkMenu menu;
  // A first start brings up the update dialog.
  checker_.CheckDialogsOf([&] { ASSERT_TRUE(menu.Form_Load(in)); }, Reject);
  checker_.Check(menu);
  RunEveryCommand(checker_, menu.Commands());
  launcher::SplashWindow splash;
  splash.Timer1.stop();
  checker_.Check(splash);
  checker_.TypeListsOf(menu);
  ExpectEveryCaptionWhole(checker_, "ZenkMenu12");
}

}  // namespace
