// The results on show follow the beam as it stands, driven headless on the
// sample: after each way a calculated beam can change (a grid, the picture,
// undo, a dialog, a paste, a switch of pattern, a file, a step of the base
// points or a calculation that fails or is declined) the result page is unavailable and not shown, the picture shows no
// results, and every output command (CSV, HTML, the bitmap, DXF, the CAD
// drawing, the copy, the spreadsheet, the report's preview, PDF and print)
// is disabled and writes, shows and opens nothing. A switch between
// calculated patterns shows each one's own table.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "beam/document/beam_model_ops.h"
#include "beam/results/result_table.h"
#include "beam/ui/bar/menu_bar.h"
#include "beam/ui/dialogs/clc_set_dialog.h"
#include "common/ui/calc_settings_dialog.h"
#include "common/ui/picture_settings/img_set_dialog.h"
#include "beam/ui/input/input_pages.h"
#include "beam/ui/input/load_page.h"
#include "beam/ui/input/material_page.h"
#include "beam/ui/input/move_page.h"
#include "beam/ui/input/node_page.h"
#include "beam/ui/picture/picture_pane.h"
#include "common/ui/grid_edit/grid_row_editor.h"
#include "platform/core/file_dialog.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/desktop.h"
#include "platform/qt/modal.h"
#include "tests/beam/ui/bolk_window_fixture.h"
#include "tests/support/user_input.h"

namespace beam {
namespace {

// Every command of the window that writes, copies, prints or shows results.
constexpr const char* kResultOutputs[] = {"output.csv",       "output.html",  "output.bmp",     "output.dxf",
                                          "output.cad",       "output.clip_copy", "output.excel", "output.preview",
                                          "output.pdf",       "output.print"};

// Every file below a folder with its size and time of writing.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> FilesUnder(const fs::path& root) {
  // The map is keyed by path, so two snapshots compare with a plain ==. A file that is added,
  // removed, resized or written again at the same size makes them differ, the last by its time
  // alone. Folders are not recorded.
  std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (e.is_regular_file()) files[e.path().string()] = {e.file_size(), e.last_write_time()};
  }
  return files;
}

// Brings the window to a calculated state, lets one case change the beam, then checks that nothing
// of the old results is left. The members are public because the cases in kChanges are free
// lambdas that reach the window and the document through a reference to this fixture.
class BolkResultStateTest : public BolkWindowTest {
 public:
  // The cases below act on the window as a user would.
  using BolkWindowTest::Data;
  using BolkWindowTest::doc_;
  using BolkWindowTest::window_;
  // The sample with pattern 1 calculated and its results on show, a CAD
  // program chosen: every output can run.
  void StartCalculated() {
    // An ASSERT in a helper leaves only that helper, not the test that called it. Callers
    // therefore look at HasFatalFailure() before they go on.
    ASSERT_TRUE(StartOnSample());
    window_->show();
    doc_->Paths.CadName = "はりCAD";
    doc_->Paths.CadExe = "hari_cad";
    // The case that opens another data file answers its file dialog with this file, so it has to
    // be in place before the change runs.
    StageSample("other.ZB12");
    Calculate();
    // Proves the starting point: since each output is enabled here, finding it disabled later can
    // only come from what happened in between.
    for (const char* id : kResultOutputs) ASSERT_TRUE(window_->Commands().IsEnabled(id)) << id;
    ASSERT_EQ(window_->TabMain->currentIndex(), Bolk::kResultTab);
  }
  void Calculate() {
    // The scripted boxes stand in for real message boxes while the click runs and end with this
    // function, so a case that wants to read its own boxes creates its own script.
    platform::ScriptedMessageBoxes boxes;
    window_->Bar().BtnClc->click();
    ASSERT_TRUE(doc_->ResultShown);
  }

  InputPages& Input() { return window_->Input(); }
  PicturePane& Pane() { return window_->Picture(); }
  double BeamY() { return Pane().State().Frame->BeamY; }
  void ClickPicture(double x) {
    // x is in the beam's own coordinates, the same as a node's X: a press at 3 takes hold of the
    // node whose X is 3. The height comes from the frame of the current picture, so the click
    // lands on the beam itself.
    Pane().PicBolk_MouseDown(1, 0, x, BeamY());
    Pane().PicBolk_MouseUp(1, 0, x, BeamY());
  }
  void ChooseNodeTool(int index) {
    // setChecked() does not emit clicked(), so the click handler is called by hand after it. The
    // indexes used below are 1 to move a node, 2 to add one and 3 to delete one.
    Pane().OptNodeImg[static_cast<std::size_t>(index)]->setChecked(true);
    Pane().OptNodeImg_Click(index);
  }
  void Click(const char* name) {
    // The cast gives null both for an unknown name and for a control that is not a push button. A
    // disabled button would swallow click() without a word, so its state is asserted first and a
    // case cannot go on without having made its change.
    auto* b = qobject_cast<QPushButton*>(window_->Control(name));
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(b->isEnabled()) << name;
    b->click();
  }
  // A value typed into a grid's row editor and the row left.
  static void TypeIntoRow(grid_edit::GridRowEditor& editor, int row, QLineEdit* box, const char* text) {
    // The row is chosen through the grid's current cell, because Set() is not told which row to
    // open. Set(-1) opens the editor there, the text goes into its box, and Set(0) leaves the row.
    editor.Editor().Grid().SetCurrentCell(row, 1);
    editor.Set(-1);
    ASSERT_TRUE(editor.IsOpen());
    box->setText(text);
    editor.Set(0);
  }

  // Nothing of the results shows: the page, the picture's diagrams and
  // largest values; and no output command runs, whichever way it is asked.
  void ExpectNoResultsAnywhere() {
    EXPECT_FALSE(doc_->ResultShown);
    EXPECT_FALSE(window_->TabMain->isTabEnabled(Bolk::kResultTab));
    // The cases that switch to an input page meet this by themselves. In those that do not, such
    // as the calculation settings, the window has to leave the result page on its own.
    EXPECT_NE(window_->TabMain->currentIndex(), Bolk::kResultTab);
    // Asserted rather than expected because the next line dereferences the drawing.
    ASSERT_TRUE(Pane().LastDrawing());
    EXPECT_FALSE(Pane().LastDrawing()->Labels) << "no diagrams";
    EXPECT_TRUE(Pane().LblYMax->text().isEmpty());
    EXPECT_TRUE(Pane().LblMMax->text().isEmpty());
    MenuBar& m = window_->Menus();
    EXPECT_FALSE(m.MnuFileOut->menuAction()->isEnabled());
    EXPECT_FALSE(m.MnuPrintOut->isEnabled());
    EXPECT_FALSE(m.MnuExcelOut->isEnabled());
    EXPECT_FALSE(m.MnuCadOut->isEnabled());

    // Taken after the change and before the first output is tried, so files written by the change
    // itself do not count as output.
    const auto before = FilesUnder(Root());
    platform::ScriptedFileDialogs files;
    // One path is queued for each command, for example output.csv.out for output.csv. An output
    // that wrongly ran would get a usable answer and write below Root(), where the second snapshot
    // finds it.
    for (const char* id : kResultOutputs) files.QueuePath((Root() / "data" / (std::string(id) + ".out")).string());
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedModalDialogs dialogs;
    platform::ScriptedDesktop desktop;
    platform::Clipboard::SetText("before");
    for (const char* id : kResultOutputs) {
      EXPECT_FALSE(window_->Commands().IsEnabled(id)) << id;
      window_->RunCommand(id);
      // Each output is asked for twice, by its command and by its button, since either could be
      // left enabled alone. An output whose button is not found as a push button is tried by its
      // command only.
      if (auto* button = qobject_cast<QPushButton*>(window_->FindControl(window_->Commands().Find(id)->Button))) {
        button->click();
      }
    }
    EXPECT_TRUE(files.Requests().empty());
    // Each unexpected box is reported with its title and text, which tells more than a wrong
    // count.
    for (const auto& shown : boxes.Shown()) ADD_FAILURE() << shown.title << ": " << shown.text;
    EXPECT_TRUE(dialogs.Shown().empty());
    EXPECT_TRUE(desktop.Opened().empty());
    EXPECT_EQ(platform::Clipboard::GetText(), "before");
    EXPECT_EQ(FilesUnder(Root()), before) << "no output wrote a file";
  }
};

// One way to change a calculated beam. The table of cases exists before any fixture does, so the
// change receives the running fixture as an argument; the description becomes the trace of a
// failure.
struct ChangeCase {
  const char* what;
  std::function<void(BolkResultStateTest&)> change;
};

// The ways a calculated beam changes, each as a user makes it.
const ChangeCase kChanges[] = {
    {"a node's X typed in its grid",
     [](BolkResultStateTest& t) {
       t.window_->TabMain->setCurrentIndex(InputPages::kNodePage);
       NodePage& nodes = t.Input().Nodes();
       t.TypeIntoRow(nodes.Editor(), 1, nodes.TxtPos, "3.5");
     }},
    {"a point load typed in its grid",
     [](BolkResultStateTest& t) {
       t.window_->TabMain->setCurrentIndex(InputPages::kLoadPage);
       LoadPage& loads = t.Input().Loads();
       t.TypeIntoRow(loads.PointEditor(), 1, loads.TxtLoadF, "12.5");
     }},
    {"a material's modulus typed",
     [](BolkResultStateTest& t) {
       t.window_->TabMain->setCurrentIndex(InputPages::kMaterialPage);
       t.Input().Materials().TxtYang->setText("100000000");
     }},
    {"a node added on the picture",
     [](BolkResultStateTest& t) {
       t.window_->TabMain->setCurrentIndex(InputPages::kNodePage);
       t.ChooseNodeTool(2);
       t.ClickPicture(4.5);
       // The sample has five nodes, so the sixth shows that the click did add one. Without such a
       // check, a gesture that missed would look like results wrongly kept.
       ASSERT_EQ(t.doc_->Nodes.Count, 6);
     }},
    {"a node moved on the picture",
     [](BolkResultStateTest& t) {
       t.window_->TabMain->setCurrentIndex(InputPages::kNodePage);
       t.ChooseNodeTool(1);
       // Press, move and release are sent one by one as a drag would send them. The node at 3 is
       // taken hold of and let go at 3.5.
       t.Pane().PicBolk_MouseDown(1, 0, 3, t.BeamY());
       t.Pane().PicBolk_MouseMove(1, 0, 3.5, t.BeamY());
       t.Pane().PicBolk_MouseUp(1, 0, 3.5, t.BeamY());
       ASSERT_EQ(t.doc_->Nodes.Rec[2].X, 3.5);
     }},
    {"a node deleted on the picture",
     [](BolkResultStateTest& t) {
       t.window_->TabMain->setCurrentIndex(InputPages::kNodePage);
       t.ChooseNodeTool(3);
       t.ClickPicture(9);
       ASSERT_EQ(t.doc_->Nodes.Count, 4);
     }},
    {"a base point dragged on the picture",
     [](BolkResultStateTest& t) {
       t.window_->TabMain->setCurrentIndex(InputPages::kMovePage);
       t.Input().Moves().OptMvNodeImg[1]->click();
       const MoveNode& held = t.doc_->MoveNodes.Rec[1];
       // The point's place is its base's X plus its own distance. It is worked out before the
       // press and kept as a copy, because the record referred to may change during the drag.
       const double x = t.doc_->MoveNodes.BaseX[held.BaseNo] + held.Distance;
       t.Pane().PicBolk_MouseDown(1, 0, x, t.BeamY());
       t.Pane().PicBolk_MouseMove(1, 0, x + 0.5, t.BeamY());
       t.Pane().PicBolk_MouseUp(1, 0, x + 0.5, t.BeamY());
     }},
    {"an edit made before the calculation undone",
     [](BolkResultStateTest& t) {
       // Undo goes back to the beam before the edit, which was not the
       // one calculated.
       t.window_->TabMain->setCurrentIndex(InputPages::kNodePage);
       NodePage& nodes = t.Input().Nodes();
       t.TypeIntoRow(nodes.Editor(), 1, nodes.TxtPos, "3.5");
       t.Calculate();
       // StartCalculated worked with X at 3, the second calculation with 3.5. Undo brings back 3,
       // so the results on show, those for 3.5, no longer belong to the beam.
       t.Click("BtnUndoRedo(0)");
       ASSERT_EQ(t.doc_->Nodes.Rec[2].X, 3);
     }},
    {"a node deleted on the picture, calculated, undone",
     [](BolkResultStateTest& t) {
       t.window_->TabMain->setCurrentIndex(InputPages::kNodePage);
       t.ChooseNodeTool(3);
       t.ClickPicture(9);
       t.Calculate();
       t.Click("BtnUndoRedo(0)");
       ASSERT_EQ(t.doc_->Nodes.Count, 5);
     }},
    {"the calculation settings changed",
     [](BolkResultStateTest& t) {
       platform::ScriptedModalDialogs dialogs;
       // The action is queued before the menu is triggered because the dialog runs modally inside
       // trigger(). No action pending afterwards proves that the dialog really came up.
       dialogs.Queue([](QDialog& d) {
         auto& set = static_cast<ui::CalcSettingsDialog&>(d);
         // Takes the next entry and wraps at the end: with three entries, index 2 becomes 0. The
         // choice differs from the current one as long as the box holds at least two entries.
         set.ComboSeido->setCurrentIndex((set.ComboSeido->currentIndex() + 1) % set.ComboSeido->count());
         set.BtnOK->click();
       });
       platform::ScriptedMessageBoxes boxes;
       t.window_->Menus().MnuClcConfig->trigger();
       ASSERT_EQ(dialogs.PendingActions(), 0u);
     }},
    {"the sign of the moments turned in the image settings",
     [](BolkResultStateTest& t) {
       platform::ScriptedModalDialogs dialogs;
       dialogs.Queue([](QDialog& d) {
         auto& set = dynamic_cast<picture_settings::ImgSetDialog&>(d);
         set.Check("ChkMomentFlg")->click();
         set.BtnOK->click();
       });
       t.window_->Menus().MnuImgConfig->trigger();
       ASSERT_EQ(dialogs.PendingActions(), 0u);
     }},
    {"a material's section confirmed in its dialog",
     [](BolkResultStateTest& t) {
       t.window_->TabMain->setCurrentIndex(InputPages::kMaterialPage);
       platform::ScriptedModalDialogs dialogs;
       // Nothing is altered in the dialog; confirming it with OK is already enough to take the
       // results away.
       dialogs.Queue([](QDialog& d) { d.findChild<QPushButton*>("BtnOK")->click(); });
       t.Click("BtnZaiSele");
       ASSERT_EQ(dialogs.PendingActions(), 0u);
     }},
    {"the node table pasted from the clipboard",
     [](BolkResultStateTest& t) {
       t.window_->TabMain->setCurrentIndex(InputPages::kNodePage);
       platform::ScriptedMessageBoxes boxes;
       // The table pasted is the one just copied from the same grid, so the paste itself has to
       // drop the results, not a difference in the values.
       t.Click("BtnClipCopy(0)");
       t.Click("BtnClipPaste(0)");
     }},
    {"the gravity factor typed in its box",
     [](BolkResultStateTest& t) {
       t.window_->TabMain->setCurrentIndex(InputPages::kLoadPage);
       LoadPage& loads = t.Input().Loads();
       loads.TxtGV->setFocus();
       testsupport::TypeOver(loads.TxtGV, "0.5");
       ASSERT_EQ(t.doc_->Patterns.Rec[t.doc_->Patterns.Current].GV, 0.5);
     }},
    {"the safety class box checked",
     [](BolkResultStateTest& t) {
       t.window_->TabMain->setCurrentIndex(InputPages::kLoadPage);
       QCheckBox* box = t.Input().Loads().ChkPloadSafeRateID;
       // Read as a copy before the click, so the check holds whichever state the box starts in.
       const std::int16_t was = t.doc_->Patterns.Rec[t.doc_->Patterns.Current].SafetyClass;
       testsupport::LeftClickAt(box, QPointF(8, box->height() / 2.0));
       ASSERT_NE(t.doc_->Patterns.Rec[t.doc_->Patterns.Current].SafetyClass, was);
     }},
    {"a switch to a pattern never calculated",
     [](BolkResultStateTest& t) {
       t.window_->TabMain->setCurrentIndex(InputPages::kLoadPage);
       t.Click("BtnScrollPLoad(3)");
       ASSERT_EQ(t.doc_->Patterns.Current, 2);
     }},
    {"another data file opened",
     [](BolkResultStateTest& t) {
       platform::ScriptedFileDialogs files;
       files.QueuePath(t.Data("other.ZB12").string());
       platform::ScriptedMessageBoxes boxes;
       t.window_->RunCommand("file.open");
       ASSERT_EQ(files.Requests().size(), 1u);
     }},
    {"a new beam",
     [](BolkResultStateTest& t) {
       platform::ScriptedMessageBoxes boxes;
       boxes.QueueAnswer(platform::MsgAnswer::Yes);
       t.window_->RunCommand("file.new");
       ASSERT_EQ(t.doc_->Nodes.Count, 0);
     }},
    {"a step of the base points whose calculation is declined",
     [](BolkResultStateTest& t) {
       // A second distributed load over the first: the run asks first.
       BeamLoadWork& work = t.doc_->LoadWork;
       // The loads count from 1, so this appends a copy of the first one, which covers it over its
       // full length. The sample must hold at least one distributed load for this to work.
       work.Trap[++work.TrapCount] = work.Trap[1];
       // The lists edited above are a working copy; they have to be stored back before the step is
       // clicked, or the check of the run would not meet the second load.
       StoreLoadWork(*t.doc_);
       platform::ScriptedMessageBoxes boxes;
       boxes.QueueAnswer(platform::MsgAnswer::No);
       t.Click("BtnStepClc(1)");
       ASSERT_EQ(boxes.Shown().size(), 1u);
       ASSERT_EQ(boxes.Shown()[0].title, "分布荷重チェック");
     }},
    {"a calculation that fails",
     [](BolkResultStateTest& t) {
       // A beam without any support cannot be solved. The records are written directly, past the
       // grids and their handlers, which leaves the click on the calculation as the only step the
       // window sees.
       for (int i = 1; i <= t.doc_->Nodes.Count; ++i) t.doc_->Nodes.Rec[i].SupportKind = kSupportFree;
       platform::ScriptedMessageBoxes boxes;
       t.window_->Bar().BtnClc->click();
       ASSERT_EQ(boxes.Shown().size(), 1u);
       ASSERT_EQ(t.doc_->RunState, 2);
     }},
};

// Every case starts from a freshly calculated sample, so none depends on the one before it. A
// start or a change that fails fatally ends the loop, since checking the results after it would
// say nothing.
TEST_F(BolkResultStateTest, NoResultOfTheBeamBeforeAChangeStaysOnShowOrReachesAnOutput) {
  for (const ChangeCase& c : kChanges) {
    SCOPED_TRACE(c.what);
    StartCalculated();
    if (HasFatalFailure()) return;
    c.change(*this);
    if (HasFatalFailure()) return;
    ExpectNoResultsAnywhere();
  }
}

// Calculated patterns keep their results: a switch to one shows its own
// table, also after a pattern without results, and the page with it.
TEST_F(BolkResultStateTest, ASwitchBetweenCalculatedPatternsShowsEachOnesOwnTable) {
  StartCalculated();
  // Reads columns 5 and 6 as the grid shows them, leaving out row 0 with the headings. Both cells
  // of a row are joined with a bar so that two tables compare as plain lists.
  const auto shownTable = [this] {
    std::vector<std::string> cells;
    const platform::FlexGridModel& grid = window_->Results().GridModel();
    for (int r = 1; r < grid.Rows(); ++r) cells.push_back(grid.TextMatrix(r, 5) + "|" + grid.TextMatrix(r, 6));
    return cells;
  };
  // Builds the same two columns anew from the document for the current pattern, without going
  // through the grid, so a grid left on another pattern's table shows up as a difference.
  const auto tableOfPattern = [this] {
    std::vector<std::string> cells;
    const ResultTable t = DspGridRes(*doc_, window_->ResultSettings());
    for (std::size_t r = 1; r < t.Cells.size(); ++r) cells.push_back(t.Cells[r][5] + "|" + t.Cells[r][6]);
    return cells;
  };
  const std::vector<std::string> first = shownTable();
  window_->TabMain->setCurrentIndex(InputPages::kLoadPage);
  Click("BtnScrollPLoad(3)");
  ASSERT_EQ(doc_->Patterns.Current, 2);
  Calculate();
  const std::vector<std::string> second = shownTable();
  // If both tables were equal, the comparisons below could not tell one pattern's results from the
  // other's.
  ASSERT_NE(first, second) << "the two patterns carry different loads";
  window_->TabMain->setCurrentIndex(InputPages::kLoadPage);
  // Steps back from pattern 2 to pattern 1. No calculation is run here, so what shows next has to
  // come from the results kept for that pattern.
  Click("BtnScrollPLoad(2)");
  ASSERT_EQ(doc_->Patterns.Current, 1);
  EXPECT_TRUE(doc_->ResultShown);
  EXPECT_TRUE(window_->TabMain->isTabEnabled(Bolk::kResultTab));
  EXPECT_TRUE(window_->Commands().IsEnabled("output.csv"));
  EXPECT_EQ(shownTable(), first);
  EXPECT_EQ(shownTable(), tableOfPattern());
  // Through pattern 3, never calculated, to pattern 2.
  Click("BtnScrollPLoad(3)");
  // The first click went from 1 to 2, this one goes on to 3.
  Click("BtnScrollPLoad(3)");
  ASSERT_EQ(doc_->Patterns.Current, 3);
  EXPECT_FALSE(window_->TabMain->isTabEnabled(Bolk::kResultTab));
  Click("BtnScrollPLoad(2)");
  ASSERT_EQ(doc_->Patterns.Current, 2);
  EXPECT_TRUE(doc_->ResultShown);
  EXPECT_TRUE(window_->TabMain->isTabEnabled(Bolk::kResultTab));
  EXPECT_EQ(shownTable(), second);
}

}  // namespace
}  // namespace beam
