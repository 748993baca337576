// A settings file and an image template that carry the largest size a
// 16-bit field holds, or 0, for every size reference: the frame window
// starts on them and takes a template, the picture draws without a
// message, and the image settings dialog shows each size at the end of its
// range; confirmed, the picture draws again without one.

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>

#include "common/commands/command_ids.h"
#include "common/textfile/text_file.h"
#include "frame/shell/env_file.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/frame/view/picture_size_cases.h"

namespace frame {
namespace {

class PictureSizeRangesWindowTest : public StartedWindowTest {
 protected:
  // Every size of the window's settings as `field` shows it.
  void ExpectSizes(bool top, const std::string& when) {
    for (const test::SizeCase& c : test::kSizeCases) {
      EXPECT_EQ(doc_->Session.Settings.ImgSet.*c.Field, top ? c.Top : c.Bottom) << when << ": " << c.Name;
    }
  }
  // The picture drawn: no message at all.
  void ExpectDrawnQuietly(const std::string& when) {
    platform::ScriptedMessageBoxes boxes;
    window_->Dsp_Pic();
    for (const auto& shown : boxes.Shown()) ADD_FAILURE() << when << ": " << shown.text;
  }
};

TEST_F(PictureSizeRangesWindowTest, SizesReadAtTheirLargestOrZeroDrawAndShowTheirRangesEnds) {
  for (const char* size : {"32767", "0"}) {
    SCOPED_TRACE(size);
    const bool top = size[0] != '0';
    // A settings file of a run with every picture item on and these sizes.
    ASSERT_TRUE(StartWithSample("sample.ZS12"));
    ImgSetSettings& img = doc_->Session.Settings.ImgSet;
    img.ChkNodePntDsp = img.ChkMass = img.ChkFlag = img.ChkAcce = img.ChkAxisB = 1;
    img.OptAxisG = img.OptVesDsp = 1;
    for (const test::SizeCase& c : test::kSizeCases) img.*c.Field = size;
    window_.reset();
    ASSERT_TRUE(SaveEnvFile(doc_->Model, doc_->Session).Ok);

    ASSERT_TRUE(StartWithSample("sample.ZS12"));
    ExpectSizes(top, "settings file");
    ExpectDrawnQuietly("settings file");

    // The same sizes from a template chosen in the picture's list.
    ImgSetSettings& shown = doc_->Session.Settings.ImgSet;
    for (const test::SizeCase& c : test::kSizeCases) shown.*c.Field = "5";
    textfile::WriteLines((fs::path(doc_->Session.Templates.TemplateDir) / "Tpl3dImgSet02.csv").string(),
                         test::SizeTemplateLines(size));
    ASSERT_GE(window_->Picture().ComboImgTemplate->count(), 2);
    window_->Picture().ComboImgTemplate->setCurrentIndex(1);
    ASSERT_EQ(shown.OptUserSet, 2);
    ExpectSizes(top, "template");
    ExpectDrawnQuietly("template");

    // The dialog shows the ends and keeps them.
    platform::ScriptedModalDialogs dialogs;
    bool opened = false;
    dialogs.Queue([&](QDialog& d) {
      opened = true;
      for (const test::SizeCase& c : test::kSizeCases) {
        auto* box = d.findChild<QLineEdit*>(c.Name);
        ASSERT_NE(box, nullptr) << c.Name;
        EXPECT_EQ(box->text().toStdString(), top ? c.Top : c.Bottom) << "dialog: " << c.Name;
      }
      QTest::mouseClick(d.findChild<QPushButton*>("BtnOK"), Qt::LeftButton);
    });
    {
      platform::ScriptedMessageBoxes boxes;
      window_->Commands().Execute(commands::id::SettingsImage);
      for (const auto& m : boxes.Shown()) ADD_FAILURE() << "dialog: " << m.text;
    }
    ASSERT_TRUE(opened);
    ExpectSizes(top, "confirmed");
    ExpectDrawnQuietly("confirmed");
  }
}

}  // namespace
}  // namespace frame
