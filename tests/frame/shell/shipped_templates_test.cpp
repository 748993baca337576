// The initial-settings files of slot 0 that the program folder ships for the
// image display settings and the bitmap size dialog, as the build stages
// them (code page 932): each is what the program's own writer writes for
// the built-in defaults, its reader takes it, and "初期化" and a first
// opening of the dialogs on a fresh installation give those defaults.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "frame/shell/bmp_templates.h"
#include "frame/shell/build_constants.h"
#include "frame/shell/default_settings.h"
#include "frame/shell/img_set_form.h"
#include "frame/view/image_template.h"
#include "tests/support/test_paths.h"

namespace frame {
namespace {

using picture_settings::BmpSizeForm;
using picture_settings::BmpTemplate;

std::string ShippedTemplates() { return testsupport::ProgramDir() + "/Template"; }

FrameSettings BuiltInDefaults() {
  FrameDoc doc;
  doc.Session.Paths.WorkDir = "/work";
  doc.Session.Build = MakeBuildConstants("");
  ApplyBuiltInDefaults(doc.Model, doc.Session, doc.View, 19200, 10800);
  return doc.Session.Settings;
}

TEST(ShippedTemplates, TheImageSlot0IsTheBuiltInDefaultsAsTheWriterWritesThem) {
  const FrameSettings defaults = BuiltInDefaults();
  const std::string slot0 =
      ShippedTemplates() + "/" + picture_settings::ImgTemplateFileName(FrameImgTemplates(), 0);
  const std::vector<std::string> lines = textfile::ReadLines(slot0);
  EXPECT_EQ(lines, ImageTemplateLines(defaults, "初期設定"));

  // Read over settings that differ in every field, it gives the defaults back.
  FrameSettings read;
  const std::optional<picture_settings::ImgTemplate> tpl =
      picture_settings::ReadImgTemplate(FrameImgTemplates(), slot0);
  ASSERT_TRUE(tpl.has_value());
  ApplyImageTemplate(read, *tpl);
  ImgSetSettings expected = defaults.ImgSet;
  expected.TxtValDspValYuko = kMinImgDigits;  // the defaults leave it unset; a template holds at least 3
  expected.OptUserSet = read.ImgSet.OptUserSet;  // not a template's setting
  EXPECT_EQ(read.ImgSet, expected);
  EXPECT_EQ(read.View.ViewClickAngle, 30);
  EXPECT_EQ(read.View.ViewFitPreset, defaults.View.ViewFitPreset);
}

// "初期化" of the image display settings loads the shipped slot 0 over
// whatever the dialog showed.
TEST(ShippedTemplates, TheImageResetGivesTheDefaults) {
  const FrameSettings defaults = BuiltInDefaults();
  ImgSetValues shown;
  shown.ImgSet.ChkNodeNo = 0;
  shown.ImgSet.TxtLoadMax = "12";
  shown.ImgSet.TxtHiCol = {"1", "2", "3"};
  basic::BoundedTable<std::string, kTemplateCount> titles;
  std::int16_t inUse = 4;
  ImgSetForm form(shown, {ShippedTemplates(), true}, {titles, inUse});
  ASSERT_TRUE(form.Initialise());
  EXPECT_EQ(form.Selected(), 0);
  EXPECT_EQ(inUse, 0);
  EXPECT_EQ(form.Values.ImgSet.ChkNodeNo, 1);
  EXPECT_EQ(form.Values.ImgSet.TxtLoadMax, "5");
  EXPECT_EQ(form.Values.ImgSet.TxtHiCol, defaults.ImgSet.TxtHiCol);
  EXPECT_EQ(form.Values.ImgSet.TxtMaxCellCol, defaults.ImgSet.TxtMaxCellCol);
  EXPECT_EQ(form.Values.ImgSet.OptDspCol, defaults.ImgSet.OptDspCol);
}

TEST(ShippedTemplates, TheBitmapSlot0IsReadByTheProgramsReader) {
  const std::string path = ShippedTemplates() + "/" + BmpTemplateFileName(FrameBmpTemplates(), 0);
  const std::optional<BmpTemplate> t = ReadBmpTemplate(FrameBmpTemplates(), path);
  ASSERT_TRUE(t.has_value());
  const BmpTemplate expected{"初期設定", 0, 150, 100, 640, 480, "H3", "A3"};
  EXPECT_EQ(*t, expected);
  EXPECT_EQ(textfile::ReadLines(path), BmpTemplateLines(FrameBmpTemplates(), expected)) << "written as the program's writer writes it";
}

// A fresh installation keeps no sizes: both forms of the dialog open on the
// shipped initial values and accept them, and "初期化" brings them back.
TEST(ShippedTemplates, AFreshInstallationsFirstBitmapSizeIsAccepted) {
  BmpSizeSettings fresh;
  fresh.ImgCell = "H3";
  fresh.ResCell = "A3";
  for (const bool excel : {false, true}) {
    SCOPED_TRACE(excel ? "spreadsheet" : "bitmap");
    BmpSizeForm form(FrameBmpTemplates(), fresh, excel, ShippedTemplates(), true);
    EXPECT_EQ(form.Mode(), 0);
    EXPECT_EQ(form.WidthText(), "150");
    EXPECT_EQ(form.HeightText(), "100");
    const BmpSizeForm::OkResult ok = form.Ok();
    ASSERT_TRUE(ok.Answer.has_value()) << ok.Refused.Text;
    EXPECT_EQ(ok.Answer->Size.WidthMm, 150);
    EXPECT_EQ(ok.Answer->Size.HeightMm, 100);
    EXPECT_EQ(ok.Answer->Size.TxtW, 640);
    EXPECT_EQ(ok.Answer->Size.TxtH, 480);

    form.ChooseUnit(1);
    EXPECT_EQ(form.WidthText(), "640");
    form.EditWidth("0");
    form.Initialise();
    EXPECT_EQ(form.Mode(), 0);
    EXPECT_EQ(form.WidthText(), "150");
    EXPECT_TRUE(form.Ok().Answer.has_value());
  }
}

}  // namespace
}  // namespace frame
