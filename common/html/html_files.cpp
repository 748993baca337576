#include "common/html/html_files.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "common/textfile/text_file.h"

namespace html {

std::optional<std::vector<std::string>> ReadFirstTemplate(const std::vector<std::string>& folders,
                                                          const std::string& name) {
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) continue;
    return textfile::ReadLines(path.string());
  }
  return std::nullopt;
}

std::variant<HtmlLayout, std::string> ReadHtmlLayout(const std::vector<std::string>& folders,
                                                     const std::string& pageTemplate, const std::string& tableFile) {
  std::optional<std::vector<std::string>> page = ReadFirstTemplate(folders, pageTemplate);
  if (!page) return std::string(kHtmlTemplateMissing);
  const std::optional<std::vector<std::string>> table = ReadFirstTemplate(folders, tableFile);
  if (!table) return std::string(kHtmlTableMissing);
  std::optional<HtmlTableParts> parts = ReadHtmlTableParts(*table);
  if (!parts) return std::string(kHtmlTableFault);
  return HtmlLayout{std::move(*page), std::move(*parts)};
}

std::string HtmlImageName(const std::string& pagePath) {
  return std::filesystem::path(pagePath).stem().string() + ".bmp";
}

void SaveHtmlPage(const std::string& path, const std::vector<std::string>& lines) { textfile::WriteLines(path, lines); }

void SaveHtmlPageWithPicture(const std::string& path, const std::vector<std::string>& lines,
                             const std::function<void(const std::string& picturePath)>& writePicture) {
  const std::string picture = (std::filesystem::path(path).parent_path() / HtmlImageName(path)).string();
  writePicture(picture);
  try {
    SaveHtmlPage(path, lines);
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove(picture, ignored);
    throw;
  }
}

}  // namespace html
