// Each size reference of the frame's image settings, read from an image
// template or from the settings file, is held to the range the picture
// draws: the axis triad and the acceleration arrows to 3000, the node and
// mass dots to 10921 (a pen of three times the size, plus 2 for a mass,
// within 32767), the section figures from 1, every other size to 32767.
// What is read is what is written back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "frame/shell/build_constants.h"
#include "frame/shell/default_settings.h"
#include "frame/shell/env_file.h"
#include "frame/view/image_template.h"
#include "tests/frame/view/picture_size_cases.h"
#include "tests/support/temp_folder.h"

namespace frame {
namespace {

picture_settings::ImgTemplate ReadSizeTemplate(const std::vector<std::string>& lines) {
  textfile::LineSource in("template", lines);
  return picture_settings::ParseImgTemplate(FrameImgTemplates(), in);
}

TEST(PictureSizeRanges, ATemplateHoldsEachSizeToItsRangeAndWritesBackWhatItRead) {
  // The value in the template, and which end of the range it reads as.
  struct Given {
    const char* text;
    bool top;
  };
  for (const Given g : {Given{"32767", true}, Given{"99999", true}, Given{"0", false}, Given{"-4", false}}) {
    SCOPED_TRACE(g.text);
    FrameSettings s;
    ApplyImageTemplate(s, ReadSizeTemplate(test::SizeTemplateLines(g.text)));
    for (const test::SizeCase& c : test::kSizeCases) {
      const std::string expected = g.top ? c.Top : c.Bottom;
      EXPECT_EQ(s.ImgSet.*c.Field, expected) << c.Name;
    }
    const std::vector<std::string> written = ImageTemplateLines(s, "範囲");
    for (const test::SizeCase& c : test::kSizeCases) {
      const std::string& line = written.at(static_cast<std::size_t>(c.Line - 1));
      EXPECT_EQ(line.substr(line.find(',') + 1), g.top ? c.Top : c.Bottom) << c.Name;
    }
  }
}

TEST(PictureSizeRanges, TheSettingsFileHoldsEachSizeToItsRange) {
  testsupport::TempFolder tmp("zenk_size_ranges");
  const auto fresh = [&tmp] {
    FrameDoc doc;
    doc.Session.Build = MakeBuildConstants("");
    doc.Session.Paths.WorkDir = tmp.Path().string();
    ApplyBuiltInDefaults(doc.Model, doc.Session, doc.View, 28800, 16200);
    return doc;
  };
  for (const char* text : {"32767", "0", "1E+400", "-1E+400"}) {
    SCOPED_TRACE(text);
    const bool top = text[0] != '0' && text[0] != '-';
    FrameDoc written = fresh();
    for (const test::SizeCase& c : test::kSizeCases) written.Session.Settings.ImgSet.*c.Field = text;
    ASSERT_TRUE(SaveEnvFile(written.Model, written.Session).Ok);
    FrameDoc read = fresh();
    ReadEnvFile(read.Model, read.Session);
    for (const test::SizeCase& c : test::kSizeCases) {
      EXPECT_EQ(read.Session.Settings.ImgSet.*c.Field, top ? c.Top : c.Bottom) << c.Name;
    }
    // Written back and read again, the settings are the same.
    ASSERT_TRUE(SaveEnvFile(read.Model, read.Session).Ok);
    FrameDoc again = fresh();
    ReadEnvFile(again.Model, again.Session);
    EXPECT_EQ(again.Session.Settings.ImgSet, read.Session.Settings.ImgSet);
  }
}

}  // namespace
}  // namespace frame
