#include "frame/shell/path_files.h"

#include "common/basic/format_pattern.h"
#include "common/picture_settings/img_templates.h"
#include "frame/view/image_template.h"

namespace frame {

std::string ImgTemplateItem(int n, const std::string& title) {
  std::string item = (n < 10 ? " " : "") + std::to_string(n);
  if (!title.empty()) item += " " + title;
  return item;
}

TemplateLists ReadTemplateLists(const std::string& templateDir, int storedImgTemplateNo) {
  TemplateLists lists;
  for (int n = 1; n <= kTemplateCount; ++n) {
    const std::string nn = basic::Format(n, "00");
    lists.ResColTplTitles[n] =
        picture_settings::SlotTemplateTitle(templateDir + "/Tpl3dResColSet" + nn + ".csv", {"ZENK3D12"});
    lists.OptResColReadEnabled[static_cast<std::size_t>(n - 1)] = !lists.ResColTplTitles[n].empty();

    const picture_settings::ImgTemplateFormat& images = FrameImgTemplates();
    lists.ImgTplTitles[n] = picture_settings::SlotTemplateTitle(
        templateDir + "/" + picture_settings::ImgTemplateFileName(images, n), images.AcceptedTags);
    lists.ComboImgTemplateItems[static_cast<std::size_t>(n - 1)] = ImgTemplateItem(n, lists.ImgTplTitles[n]);
  }
  if (storedImgTemplateNo >= 1 && storedImgTemplateNo <= kTemplateCount) {
    lists.ComboImgTemplateIndex = storedImgTemplateNo - 1;
  }
  return lists;
}

}  // namespace frame
