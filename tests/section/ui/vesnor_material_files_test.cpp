// The material-grade files' list of the section window shows each entry
// of the program folder's list whole in its closed box, and the materials'
// list beside it still shows a grade's name whole: with the window at the
// size it opens at and at its least size.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QStyleOptionComboBox>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/section/ui/vesnor_window_fixture.h"

namespace section {
namespace {

// The room the closed box gives the text of its current entry, in pixels.
int TextRoom(const QComboBox& box) {
  QStyleOptionComboBox o;
  o.initFrom(&box);
  o.currentText = box.currentText();
  return box.style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, &box).width();
}

class VesnorMaterialFilesTest : public VesnorWindowTest {
 protected:
  // The program folder's list of material-grade files and the file it
  // names, as the installation ships them (UTF-8 in the source tree).
  void StageProgramFile(const std::string& rel, const std::string& name) {
    std::ifstream in(testsupport::SourceDir() + "/common/program_folder/" + rel, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    textfile::WriteLines((Root() / "app" / name).string(), textfile::SplitLines(text));
  }
};

TEST_F(VesnorMaterialFilesTest, EveryMaterialFileNameShowsWholeInItsBox) {
  StageProgramFile("path_files/ZaisituPath.dat", "ZaisituPath.dat");
  StageProgramFile("files/ZNT_MAT12.CSV", "ZNT_MAT12.CSV");
  Start(StageSample("sample_box.ZC12"));
  W().show();
  CalcPages& c = W().Calc();
  ASSERT_EQ(c.ComboZaisituPath->count(), 2);
  EXPECT_EQ(c.ComboZaisituPath->itemText(0).toStdString(), "付属材質データ（鋼材）");
  EXPECT_EQ(c.ComboZaisituPath->itemText(1).toStdString(), "標準(ローカルマシン)");
  ASSERT_GT(c.ComboZai->count(), 1);
  const QSize opened = W().size();
  for (const QSize size : {opened, W().minimumSize()}) {
    W().resize(size);
    QApplication::processEvents();
    SCOPED_TRACE(std::to_string(W().width()) + " x " + std::to_string(W().height()));
    for (int i = 0; i < c.ComboZaisituPath->count(); ++i) {
      c.ComboZaisituPath->setCurrentIndex(i);
      const QString name = c.ComboZaisituPath->currentText();
      EXPECT_LE(c.ComboZaisituPath->fontMetrics().horizontalAdvance(name), TextRoom(*c.ComboZaisituPath))
          << name.toStdString();
    }
    // The shipped file's materials: each grade's name, the nine characters
    // before its description, shows whole.
    c.ComboZaisituPath->setCurrentIndex(0);
    ASSERT_GT(c.ComboZai->count(), 1);
    for (int i = 0; i + 1 < c.ComboZai->count(); ++i) {
      const QString grade = c.ComboZai->itemText(i).left(9);
      EXPECT_LE(c.ComboZai->fontMetrics().horizontalAdvance(grade), TextRoom(*c.ComboZai)) << grade.toStdString();
    }
    EXPECT_LE(c.ComboZaisituPath->geometry().right(), c.ComboZai->geometry().left()) << "side by side";
    EXPECT_LE(c.ComboZai->geometry().right(), c.ComboZai->parentWidget()->width()) << "inside the page";
  }
}

}  // namespace
}  // namespace section
