// The beam window's output template editor: opened from the settings menu
// without its apply button, its boxes held to their bounds, and a save
// through the template chooser that puts the saved file and title in
// force and writes a template the program reads again.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cmath>
#include <string>
#include <vector>

#include "beam/export/output_tables.h"
#include "beam/export/output_view.h"
#include "beam/report/beam_template.h"
#include "beam/report/template_editor.h"
#include "beam/shell/window_settings.h"
#include "beam/ui/report/template_editor_dialog.h"
#include "common/ui/report/template_file_dialog.h"
#include "tests/beam/ui/bolk_window_fixture.h"

namespace beam {
namespace {

class BolkTemplateEditorTest : public BolkWindowTest {};

TEST_F(BolkTemplateEditorTest, TheMenuOpensTheEditorWhoseSaveWritesATemplateInForce) {
  ASSERT_TRUE(StartOnSample());
  platform::ScriptedModalDialogs dialogs;
  bool checked = false;
  dialogs.Queue([&](QDialog& d) {
    auto* editor = dynamic_cast<BeamTemplateEditor*>(&d);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->BtnOK->isVisible()) << "opened from the menu";
    EXPECT_EQ(editor->windowTitle(), "出力テンプレート設定");
    // Typing beyond a box's bounds leaves the bound.
    QLineEdit* level = editor->Box("TxtOutPutLevel(0)");
    level->setEnabled(true);
    level->setText("150");
    emit level->textEdited("150");
    EXPECT_EQ(level->text(), "100");
    QLineEdit* red = editor->Box("TxtOutPutCol1(0)");
    red->setText("300");
    emit red->textEdited("300");
    EXPECT_EQ(red->text(), "255");
    // The safety factors left out, the section left out and taken back.
    editor->Check("ChkNotOutPut(7)")->click();
    editor->Check("ChkNotOutPut(6)")->click();
    EXPECT_FALSE(editor->Box("TxtN8ColW(0)")->isEnabled());
    editor->Check("ChkNotOutPut(6)")->click();
    EXPECT_TRUE(editor->Box("TxtN8ColW(0)")->isEnabled());
    EXPECT_FALSE(editor->Box("TxtN8ColW(8)")->isEnabled());
    EXPECT_FALSE(editor->Box("TxtN8ColW(11)")->isEnabled());
    QLineEdit* heading = editor->Box("TxtKomoku(0)");
    heading->setText("概要");
    emit heading->textEdited("概要");
    // The save's chooser: a new name and title.
    dialogs.Queue([&](QDialog& chooser) {
      auto* io = dynamic_cast<report::PreViewFileIO*>(&chooser);
      ASSERT_NE(io, nullptr);
      io->TxtFile->setText("Mine.ZSB");
      io->TxtFile_Change();
      io->TxtCom->setText("私の設定");
      io->BtnOK_Click();
    });
    editor->BtnSave->click();
    EXPECT_EQ(editor->DialogResult(), 1);
    checked = true;
  });
  window_->Menus().MnuTmpConfig->trigger();
  ASSERT_TRUE(checked);
  EXPECT_EQ(doc_->OutTemplate.TemplateFile, "Mine.ZSB");
  EXPECT_EQ(doc_->OutTemplate.Title, "私の設定");
  EXPECT_EQ(doc_->OutTemplate.Komoku[1], "基本データ") << "a save applies nothing else";

  BeamTemplateCells cells;
  ASSERT_FALSE(LoadBeamTemplate(BeamOutTemplateFolder(TemplateDir().string()), "Mine.ZSB", cells));
  BeamOutTemplate saved;
  ApplyBeamTemplate(cells, "Mine.ZSB", cells.Cell(1, 2), saved);
  EXPECT_EQ(saved.Title, "私の設定");
  EXPECT_EQ(saved.Komoku[1], "概要");
  EXPECT_EQ(saved.OutPutLevel[1], 100);
  EXPECT_EQ(saved.OutPutCol1[2], 255);
  EXPECT_EQ(saved.NotOutPut[8], 1);
  EXPECT_EQ(saved.NotOutPut[7], 0);
}

// The label above a width box: the label of its parent whose left edge is
// the box's and that ends where the box begins.
const QLabel* LabelAbove(const QWidget* box) {
  for (const QLabel* label : box->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
    const QRect g = label->geometry();
    if (g.left() == box->geometry().left() && std::abs(g.bottom() + 1 - box->geometry().top()) <= 1) return label;
  }
  return nullptr;
}

// Every width box is headed, whole, by the heading the report prints above
// its column (the unit caption aside), for every table in its own order,
// as the output tables describe them; for the tables of labelled values by
// their labels.
TEST_F(BolkTemplateEditorTest, EveryWidthBoxIsHeadedAsTheReportHeadsItsColumn) {
  ASSERT_TRUE(StartOnSample());
  const BeamOutputView v = OutputViewOf(*doc_, *doc_, ResultSettingsOf(*doc_, *doc_), "");
  const auto headings = [](const BeamTable& t, tables::Format f) {
    std::vector<std::string> texts;
    for (const tables::Cell& c : t.Headings(f)) texts.push_back(c.Text);
    return texts;
  };
  using tables::Format;
  const BeamModel& m = *doc_;
  const std::vector<std::vector<std::string>> report{
      {},
      headings(GeneralTable(m, v), Format::Csv),
      headings(NodeDataTable(m, v), Format::Report),
      headings(MaterialPropertyTable(m, v), Format::Report),
      headings(MaterialSectionTable(m, v), Format::Report),
      headings(MaterialLineTable(m), Format::Report),
      headings(PatternTable(m, v), Format::Report),
      headings(PointLoadTable(m, v), Format::Report),
      headings(DistributedLoadTable(m, v), Format::Report),
      headings(MoveNodeDataTable(m, v), Format::Report),
      headings(MaximaTable(v, 1), Format::Csv),
      headings(ResultDataTable(v, doc_->OutTemplate), Format::Report),
      headings(RemarksTable(v), Format::Csv),
  };
  platform::ScriptedModalDialogs dialogs;
  int boxes = 0;
  dialogs.Queue([&](QDialog& d) {
    auto& editor = dynamic_cast<BeamTemplateEditor&>(d);
    for (int n = 1; n <= 12; ++n) {
      const int t = kWidthGroupTable[static_cast<std::size_t>(n)];
      const std::vector<std::string>& printed = report[static_cast<std::size_t>(t)];
      for (int k = 0; k < kBeamReportColumns[static_cast<std::size_t>(t)]; ++k) {
        SCOPED_TRACE("table " + std::to_string(t) + " column " + std::to_string(k + 1));
        QLineEdit* box = editor.Box("TxtN" + std::to_string(n) + "ColW(" + std::to_string(k) + ")");
        ASSERT_NE(box, nullptr);
        const QLabel* above = LabelAbove(box);
        ASSERT_NE(above, nullptr);
        const std::string label = above->text().toStdString();
        ASSERT_FALSE(label.empty());
        // Whole, over as many lines as it takes.
        EXPECT_LE(above->heightForWidth(above->width()), above->height()) << label;
        const std::string first = label.substr(0, label.find("・"));
        EXPECT_EQ(printed[static_cast<std::size_t>(k)].rfind(first, 0), 0u) << label << " over " << printed[k];
        ++boxes;
      }
    }
    d.reject();
  });
  window_->Menus().MnuTmpConfig->trigger();
  EXPECT_EQ(boxes, 4 + 7 + 8 + 8 + 6 + 7 + 3 + 5 + 10 + 4 + 12 + 2);
  // The results' safety factors and the moving conditions' columns in the
  // report's order.
  const auto shown = ReportColumnHeadings(*doc_, v);
  EXPECT_EQ(shown[11][GridColumn(ResultColumn::BendingSafety)], "σ安全率");
  EXPECT_EQ(shown[11][GridColumn(ResultColumn::ShearSafety)], "τ安全率");
  EXPECT_EQ(shown[9], (std::vector<std::string>{"可動節点No", "基準点", "基準点Ｘ座標", "基準点からの距離", "Ｘ座標",
                                                "支持の種類", "ばね定数", "集中荷重", "ﾓｰﾒﾝﾄ荷重", "質量(kg)"}));
}

}  // namespace
}  // namespace beam
