#pragma once
// The HTML page of the results: the user's layout file expanded line by
// line, its marker lines replaced by the header, the title, the picture and
// the tables of the result rows, the material and torsion rows and the
// comment, every table assembled from the six fragments of the table file.
// Texts of the section and the results are escaped; the fragments and the
// layout's own lines are written as the user keeps them.

#include <string>
#include <vector>

#include "section/outputs/result_text.h"

namespace section {

inline constexpr const char* kHtmlLayoutFile = "Ves_HTML_SET.TXT";
inline constexpr const char* kHtmlTableFile = "Ves_HTML_TABLE.TXT";

struct ResultHtml {
  std::vector<std::string> lines;  // the page
  std::string imageName;           // the picture beside it, without a folder
  std::string error;               // why there is no page (a layout file missing or wrong)
};

// The page for pagePath from the layout files of workFolder.
ResultHtml MakeResultHtml(const std::string& workFolder, const std::string& pagePath, const ResultPanel& panel,
                          const OutputHeader& header, const std::string& headerLine);

}  // namespace section
