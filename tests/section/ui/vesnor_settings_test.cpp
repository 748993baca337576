// The section window's settings dialogs: the image settings change the
// picture's font size and the dimension colour only on OK, the colour boxes
// held to 0..255; the CAD and DXF settings give the drawings their layer
// and colour.

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <set>
#include <string>

#include "common/commands/command_ids.h"
#include "common/ui/picture_settings/lay_set_dialog.h"
#include "platform/qt/picture_box.h"
#include "section/ui/dialogs/cad_dxf_dialog.h"
#include "section/ui/dialogs/img_set_dialog.h"
#include "section/ui/panels/calc_pages.h"
#include "tests/section/ui/vesnor_window_fixture.h"
#include "tests/support/bounded_box_sweep.h"

namespace section {

class VesnorSettingsTest : public VesnorWindowTest {};

TEST_F(VesnorSettingsTest, ImageSettingsOnlyOnOk) {
  Start(StageSample("sample_box.ZC12"));
  D().View.ViewState.FontSize = 9;  // not one of the list's sizes
  platform::ScriptedModalDialogs modal;
  modal.Queue([](QDialog& d) {
    auto& s = static_cast<ImgSetDialog&>(d);
    EXPECT_EQ(s.ComboImgFontSize->currentIndex(), 2);
    EXPECT_EQ(s.ComboImgFontSize->currentText(), " 8 pt");
    s.DimCol.Boxes[0]->setText("1");
    s.BtnCancel->click();
  });
  W().RunCommand("settings.image");
  EXPECT_EQ(D().View.ViewState.FontSize, 9);
  EXPECT_EQ(D().View.ViewState.DimColR, 255);

  modal.Queue([](QDialog& d) {
    auto& s = static_cast<ImgSetDialog&>(d);
    s.ComboImgFontSize->setCurrentIndex(1);
    QLineEdit* r = s.DimCol.Boxes[0];
    r->clear();
    for (const char* key : {"3", "0", "0"}) r->insert(key), emit r->textEdited(r->text());
    EXPECT_EQ(r->text(), "255");  // held to the largest component
    s.DimCol.Boxes[0]->setText("0");
    s.DimCol.Boxes[1]->setText("128");
    s.DimCol.Boxes[2]->setText("255");
    s.BtnOK->click();
  });
  W().RunCommand("settings.image");
  EXPECT_EQ(D().View.ViewState.FontSize, 10);
  EXPECT_EQ(D().View.ViewState.DimColR, 0);
  EXPECT_EQ(D().View.ViewState.DimColG, 128);
  EXPECT_EQ(D().View.ViewState.DimColB, 255);
  EXPECT_EQ(W().Picture().Pic1->Canvas().FontSize(), 10);
}

// The dimension colour's components, found on the dialog by the bounds
// they carry, take their bound, 0 or their text before when left.
TEST_F(VesnorSettingsTest, EveryBoundedBoxOfTheImageSettingsTakesItsBoundZeroOrItsTextBefore) {
  Start(StageSample("sample_box.ZC12"));
  platform::ScriptedModalDialogs modal;
  int bounded = 0;
  modal.Queue([&](QDialog& d) { bounded = testsupport::SweepBoundedBoxes(&d); });
  W().RunCommand("settings.image");
  EXPECT_EQ(bounded, 3);
}

// Every bounded box of every dialog that a command of the window's menus
// opens, after a calculation; the table's kinds leave out the runs, the
// file dialogs and the end of the work.
TEST_F(VesnorSettingsTest, EveryBoundedBoxOfTheMenusDialogsTakesItsBoundZeroOrItsTextBefore) {
  Start(StageSample("sample_box.ZC12"));
  const testsupport::CommandSweep sweep = testsupport::SweepWindowMenus(W(), true, [this] { W().Picture().Redraw(); });
  // The calculation settings' digits and the image settings' boxes, as the
  // image dialog's own test counts them.
  EXPECT_EQ(sweep.Bounded.at("ClcSet"), 1);
  EXPECT_EQ(sweep.Bounded.at("ImgSet"), 3);
  // The number boxes without bounds are those of settings that have no
  // range: the drawing scale of the CAD settings and the report's largest
  // magnification (a figure that is none keeps the one before).
  EXPECT_EQ(sweep.Unbounded, (std::set<std::string>{"LaySet.TxtScale", "PreView.TxtMaxBai"}));
  EXPECT_EQ(sweep.Bounded.at("PreView"), 2);
  // Each dialog with bounded boxes confirmed at its bounds, the picture
  // drawn again after each; no button of theirs opens a dialog of the
  // program's own (the printer's is Qt's).
  EXPECT_EQ(sweep.Accepted, (std::set<std::string>{"ClcSet", "ImgSet", "PreView"}));
  EXPECT_TRUE(sweep.ByButton.empty()) << *sweep.ByButton.begin();
  // Every bounded box can be typed into, as the dialog opens or once a
  // switch of the dialog enables it.
  EXPECT_TRUE(sweep.NeverEnabled.empty()) << *sweep.NeverEnabled.begin();
  const auto has = [](const std::vector<std::string>& ids, const char* id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  };
  EXPECT_TRUE(has(sweep.Run, commands::id::SettingsCalculation));
  EXPECT_TRUE(has(sweep.LeftOut, commands::id::FileOpen));
  EXPECT_TRUE(has(sweep.LeftOut, commands::id::CalcRun));
}

TEST_F(VesnorSettingsTest, LayerAndColourOfTheDrawings) {
  Start(StageSample("sample_box.ZC12"));
  platform::ScriptedModalDialogs modal;
  modal.Queue([](QDialog& d) {
    // The row stands in the frame of the layer and colour.
    std::vector<std::string> frames;
    for (const QGroupBox* f : d.findChildren<QGroupBox*>()) frames.push_back(f->title().toStdString());
    EXPECT_EQ(frames, std::vector<std::string>{"出力レイヤ・色設定"});
    auto* layer = d.findChild<QLineEdit*>("TxtLayer(0)");
    auto* colour = d.findChild<QLineEdit*>("TxtCol(0)");
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(colour, nullptr);
    layer->setText("SEC");
    colour->setText("3");
    d.findChild<QPushButton*>("BtnOK")->click();
  });
  W().RunCommand("settings.layers");
  EXPECT_EQ(D().Session.CadLayerName, "SEC");
  EXPECT_EQ(D().Session.CadLayerColour, "3");

  platform::ScriptedMessageBoxes boxes;
  W().Calc().TabClc->setCurrentIndex(1);
  ASSERT_TRUE(W().RunCommand("calc.run"));
  platform::ScriptedFileDialogs files;
  modal.Queue([](QDialog& d) { static_cast<CadDxfDialog&>(d).BtnOK->click(); });
  files.QueuePath(Data("layer.dxf").string());
  W().RunCommand("output.dxf");
  const std::vector<std::string> lines = textfile::ReadLines(Data("layer.dxf").string());
  int layers = 0, colours = 0;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] == "  8" && lines[i + 1] == "SEC") ++layers;
    if (lines[i] == " 62" && lines[i + 1] == "3") ++colours;
  }
  EXPECT_EQ(layers, 8);
  EXPECT_EQ(colours, 8);
}

}  // namespace section
