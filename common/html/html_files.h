#pragma once
// The files of the HTML pages: the templates, looked for in a row of
// folders (the work folder, where the user keeps his own, before the
// program folder, which ships a plain set), the page written in code page
// 932 whole or not at all, and the name of the picture beside a page.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace html {

// The lines of template file `name` from the first of the folders that
// holds it (empty folders are passed over); none when no folder holds it.
std::optional<std::vector<std::string>> ReadFirstTemplate(const std::vector<std::string>& folders,
                                                          const std::string& name);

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
