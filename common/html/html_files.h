#pragma once
// The files of the HTML pages: the templates, looked for in a row of
// folders (the work folder, where the user keeps his own, before the
// program folder, which ships a plain set), the page written in code page
// 932 whole or not at all, and the name of the picture beside a page.

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "common/html/html_page.h"

namespace html {

// The refusals of a page's layout files.
inline constexpr char kHtmlTemplateMissing[] = "HTML設定ファイルが見つかりません．";
inline constexpr char kHtmlTableMissing[] = "HTML表設定ファイルが見つかりません．";
inline constexpr char kHtmlTableFault[] = "HTML表設定ファイルに異常（行数が６行以外）があります。";

// The lines of template file `name` from the first of the folders that
// holds it (empty folders are passed over); none when no folder holds it.
std::optional<std::vector<std::string>> ReadFirstTemplate(const std::vector<std::string>& folders,
                                                          const std::string& name);

// A page's template and the parts of its tables, each file from the first
// of the folders that holds it.
struct HtmlLayout {
  std::vector<std::string> Page;
  HtmlTableParts Parts;
};
// The layout, or the text that refuses it: a file no folder holds, a table
// file not of its six lines.
std::variant<HtmlLayout, std::string> ReadHtmlLayout(const std::vector<std::string>& folders,
                                                     const std::string& pageTemplate, const std::string& tableFile);

// The name of the bitmap beside a page: the page's name with ".bmp" in
// place of its extension, without a folder.
std::string HtmlImageName(const std::string& pagePath);

// Writes the page in CP932 with CR LF after each line, whole or not at all;
// throws on failure.
void SaveHtmlPage(const std::string& path, const std::vector<std::string>& lines);

// The picture beside a page, then the page: writePicture writes the bitmap
// at the path it is given (HtmlImageName beside the page); a page that
// cannot be written takes its new picture with it. Throws on failure.
void SaveHtmlPageWithPicture(const std::string& path, const std::vector<std::string>& lines,
                             const std::function<void(const std::string& picturePath)>& writePicture);

}  // namespace html
