// Each size reference of the beam's image settings, read from an image
// template or from the settings file, is held to the range its picture
// draws: every size a 16-bit field holds, the section figures from 1 (a
// figure of size 0 draws nothing). What is read is what is written back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/document/beam_doc.h"
#include "beam/shell/beam_program.h"
#include "beam/shell/mnu_file.h"
#include "beam/view/img_set_form.h"
#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"

namespace beam {
namespace {

struct BeamSizeCase {
  const char* Name;
  int Line;  // its line in an image template
  std::string BeamImgSettings::*Field;
  const char* Bottom;  // what 0 or less reads as; beyond 32767 reads as 32767
};

const BeamSizeCase kBeamSizes[] = {
    {"TxtLoadMax", 11, &BeamImgSettings::TxtLoadMax, "0"}, {"TxtSupMax", 17, &BeamImgSettings::TxtSupMax, "0"},
    {"TxtMassMax", 21, &BeamImgSettings::TxtMassMax, "0"}, {"TxtFlagMax", 26, &BeamImgSettings::TxtFlagMax, "0"},
    {"txtDMax", 28, &BeamImgSettings::txtDMax, "0"},       {"TxtMMax", 36, &BeamImgSettings::TxtMMax, "0"},
    {"TxtFMax", 42, &BeamImgSettings::TxtFMax, "0"},       {"TxtVesDspMax", 50, &BeamImgSettings::TxtVesDspMax, "1"},
};

TEST(BeamSizeRanges, ATemplateHoldsEachSizeToItsRangeAndWritesBackWhatItRead) {
  testsupport::TempFolder dir("beam_size_ranges");
  ImgTemplateTitles titles;
  std::int16_t inUse = 0;
  const picture_settings::ImgTemplateFolder folder{dir.Path().string(), false};
  const std::string slot = (dir.Path() / picture_settings::ImgTemplateFileName(BeamImgTemplates(), 1)).string();
  for (const char* size : {"32767", "99999", "0", "-3"}) {
    SCOPED_TRACE(size);
    const bool top = size[0] != '0' && size[0] != '-';
    std::vector<std::string> lines = {"ゼンク構造解析１２イメージ表示条件テンプレート,BOLK12", "タイトル,大きさ"};
    for (int line = 3; line < 84; ++line) lines.push_back("値,1");
    lines.push_back("ImgSet_End");
    for (const BeamSizeCase& c : kBeamSizes) lines[static_cast<std::size_t>(c.Line - 1)] = std::string("値,") + size;
    textfile::WriteLines(slot, lines);

    BeamImgSetForm form(BeamImgSettings{}, false, folder, {titles, inUse});
    ASSERT_TRUE(form.ChooseSlot(1));
    for (const BeamSizeCase& c : kBeamSizes) {
      EXPECT_EQ(form.Values.*c.Field, top ? "32767" : c.Bottom) << c.Name;
    }
    const std::vector<std::string> written = ImgTemplateLinesOf(form.Values, "大きさ");
    for (const BeamSizeCase& c : kBeamSizes) {
      const std::string& line = written.at(static_cast<std::size_t>(c.Line - 1));
      EXPECT_EQ(line.substr(line.find(',') + 1), top ? "32767" : c.Bottom) << c.Name;
    }
  }
}

TEST(BeamSizeRanges, TheSettingsFileHoldsEachSizeToItsRange) {
  testsupport::TempFolder dir("beam_size_mnu");
  const auto fresh = [&dir](BeamDoc& doc) {
    doc.Session.Paths.WorkDir = dir.Path().string();
    ApplyBeamDefaults(doc.Model, doc.Session, 28800, 16200);
  };
  for (const char* size : {"99999", "1E+400", "0", "-1E+400"}) {
    SCOPED_TRACE(size);
    const bool top = size[0] != '0' && size[0] != '-';
    BeamDoc written;
    fresh(written);
    for (const BeamSizeCase& c : kBeamSizes) written.Session.Settings.ImgSet.*c.Field = size;
    ASSERT_TRUE(SaveMnuFile(written.Model, written.Session).Ok);
    BeamDoc read;
    fresh(read);
    ASSERT_TRUE(ReadMnuFile(read.Model, read.Session));
    for (const BeamSizeCase& c : kBeamSizes) {
      EXPECT_EQ(read.Session.Settings.ImgSet.*c.Field, top ? "32767" : c.Bottom) << c.Name;
    }
  }
}

}  // namespace
}  // namespace beam
