// The image settings dialog's templates in the started window: the titles
// the slots offer as the dialog opens (their files' titles, else the three
// usual uses), "初期化" forgetting the slot in use even when the dialog is
// cancelled, and the template folder's read-only switch, under which
// neither the image settings nor the bitmap size dialog offers to save.

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "beam/ui/bar/command_bar.h"
#include "beam/ui/bar/menu_bar.h"
#include "beam/view/img_set_form.h"
#include "common/picture_settings/bmp_size_form.h"
#include "common/ui/picture_settings/bmp_size_dialog.h"
#include "common/ui/picture_settings/img_set_dialog.h"
#include "tests/beam/ui/bolk_window_fixture.h"

namespace beam {
namespace {

using picture_settings::ImgSetDialog;

class BolkImageTemplatesTest : public BolkWindowTest {
 protected:
  fs::path Slot(int n) const {
    return TemplateDir() / picture_settings::ImgTemplateFileName(BeamImgTemplates(), n);
  }
  // A template of the beam's settings under this title, as a save writes it.
  void WriteSlot(int n, const std::string& title, const BeamImgSettings& img = {}) const {
    textfile::WriteLines(Slot(n).string(), ImgTemplateLinesOf(img, title));
  }
  void MarkTemplatesReadOnly() const {
    textfile::WriteLines((Root() / "app" / "TemplatePath.dat").string(),
                         {"header", "BOLK12", "1", "header", "テスト用", TemplateDir().string()});
  }
  // Opens the image settings from the menu; `act` works the dialog.
  void OpenImgSet(const std::function<void(ImgSetDialog&)>& act) {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue([&act](QDialog& d) {
      auto* set = dynamic_cast<ImgSetDialog*>(&d);
      ASSERT_NE(set, nullptr);
      act(*set);
    });
    window_->Menus().MnuImgConfig->trigger();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].windowTitle, "イメージ表示条件設定");
  }
  static std::vector<std::string> Titles(const ImgSetDialog& d) {
    std::vector<std::string> titles;
    for (const QLineEdit* box : d.TxtTplCom) titles.push_back(box->text().toStdString());
    return titles;
  }
};

TEST_F(BolkImageTemplatesTest, TheSlotsOfferTheirFilesTitlesElseTheUsualUses) {
  WriteSlot(2, "梁の応力図");
  WriteSlot(5, "質量確認");
  // A file whose end mark is missing is no template: its slot keeps its
  // first title.
  std::vector<std::string> broken = ImgTemplateLinesOf({}, "壊れた");
  broken.pop_back();
  textfile::WriteLines(Slot(3).string(), broken);
  ASSERT_TRUE(StartOnSample());

  std::vector<std::string> shown;
  OpenImgSet([&shown](ImgSetDialog& d) {
    shown = Titles(d);
    d.BtnCancel->click();
  });
  EXPECT_EQ(shown, (std::vector<std::string>{"ゼンク作成", "梁の応力図", "印刷", "", "質量確認", "", "", "", "", ""}));

  // A template saved meanwhile by someone else: the next opening lists it.
  WriteSlot(1, "共有の設定");
  WriteSlot(3, "直した");
  OpenImgSet([&shown](ImgSetDialog& d) {
    shown = Titles(d);
    d.BtnCancel->click();
  });
  EXPECT_EQ(shown[0], "共有の設定");
  EXPECT_EQ(shown[1], "梁の応力図");
  EXPECT_EQ(shown[2], "直した");
}

TEST_F(BolkImageTemplatesTest, InitialiseThenCancelForgetsTheSlotInUse) {
  BeamImgSettings fromTemplate;
  fromTemplate.ChkZaiNo = 1;
  WriteSlot(4, "材料番号", fromTemplate);
  ASSERT_TRUE(StartOnSample());
  doc_->Session.Settings.ImgSet.OptUserSet = 4;
  const BeamImgSettings before = doc_->Session.Settings.ImgSet;

  OpenImgSet([](ImgSetDialog& d) {
    EXPECT_TRUE(d.OptUserSet[3]->isChecked()) << "the slot in use is read as the dialog opens";
    d.Check("ChkNodeNo")->click();
    d.BtnDefault->click();
    EXPECT_FALSE(d.OptUserSet[3]->isChecked());
    d.BtnCancel->click();
  });
  EXPECT_EQ(doc_->Session.Settings.ImgSet.OptUserSet, 0) << "forgotten although the dialog was cancelled";
  BeamImgSettings rest = doc_->Session.Settings.ImgSet;
  rest.OptUserSet = before.OptUserSet;
  EXPECT_EQ(rest, before) << "every other setting as it was";

  // Cancel alone keeps the slot in use.
  doc_->Session.Settings.ImgSet.OptUserSet = 4;
  OpenImgSet([](ImgSetDialog& d) {
    d.Check("ChkNodeNo")->click();
    d.BtnCancel->click();
  });
  EXPECT_EQ(doc_->Session.Settings.ImgSet.OptUserSet, 4);
}

TEST_F(BolkImageTemplatesTest, AReadOnlyTemplateFolderOffersNoSave) {
  WriteSlot(2, "梁の応力図");
  MarkTemplatesReadOnly();
  ASSERT_TRUE(StartOnSample());
  ASSERT_TRUE(doc_->Session.TemplateReadOnly);

  OpenImgSet([](ImgSetDialog& d) {
    for (const QPushButton* save : d.BtnTplSave) EXPECT_FALSE(save->isEnabled());
    // Reading still works.
    d.OptUserSet[1]->click();
    EXPECT_TRUE(d.OptUserSet[1]->isChecked());
    EXPECT_EQ(d.TxtTplCom[1]->text().toStdString(), "梁の応力図");
    d.BtnOK->click();
  });
  EXPECT_EQ(doc_->Session.Settings.ImgSet.OptUserSet, 2);

  // The bitmap size dialog of the bitmap output.
  platform::ScriptedMessageBoxes boxes;
  window_->Bar().BtnClc->click();
  ASSERT_TRUE(doc_->Session.ResultShown);
  platform::ScriptedFileDialogs files;
  files.QueuePath(Data("picture.bmp").string());
  platform::ScriptedModalDialogs dialogs;
  bool anySave = true;
  dialogs.Queue([&anySave](QDialog& d) {
    auto& size = static_cast<picture_settings::BmpSizeSet&>(d);
    anySave = std::any_of(size.BtnTplSave.begin(), size.BtnTplSave.end(),
                          [](const QPushButton* b) { return b->isEnabled(); });
    size.BtnCancel->click();
  });
  window_->Bar().BtnBmpOut->click();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_FALSE(anySave);
}

TEST_F(BolkImageTemplatesTest, AWritableTemplateFolderOffersEverySave) {
  ASSERT_TRUE(StartOnSample());
  ASSERT_FALSE(doc_->Session.TemplateReadOnly);
  OpenImgSet([](ImgSetDialog& d) {
    for (const QPushButton* save : d.BtnTplSave) EXPECT_TRUE(save->isEnabled());
    d.BtnCancel->click();
  });
}

}  // namespace
}  // namespace beam
