#pragma once
// The report of a print preview as its print lays it out on paper, for a
// look by eye: each print layout the preview's settings panel offers, its
// sheets drawn by the print's own run (one, two or four pages to a sheet)
// onto images of the paper instead of a printer.

#include <functional>
#include <string>

namespace report {
class ReportPreview;
struct ReportSettings;
}  // namespace report

namespace shots {

// The name of a print layout in the shots' file names: "1up", "2up",
// "4up-a" (four column by column), "4up-b" (four row by row).
const char* PrintLayoutTag(int printMode);

// For each print layout the preview's panel offers (its option enabled),
// the option chosen as a click does and the preview's pages printed in it
// onto the paper of `settings` (the report settings the preview edits):
// sheets 1 to maxSheets saved as prefix + "-layout-" + tag + "-N.png" at
// 150 dots an inch. False when a sheet could not be drawn or written.
bool SaveOfferedLayouts(report::ReportPreview& preview, const report::ReportSettings& settings,
                        const std::string& prefix, int maxSheets);

// The same on portrait paper (one page and four pages a sheet, both
// orders) and on landscape paper, as the printer dialog sets it (two): the
// preview opened by openPreview, which calls its argument with the preview
// and returns whether it did; the paper is put back as it was.
using PreviewShown = std::function<void(report::ReportPreview&)>;
bool SaveLayoutsOnBothPapers(report::ReportSettings& settings, const std::string& prefix, int maxSheets,
                             const std::function<bool(const PreviewShown&)>& openPreview);

}  // namespace shots
