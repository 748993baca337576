#pragma once
// The section's printed report without a window or printer: the records of
// the report data file (the header, the result rows in the standard or the
// JIS layout, the material and torsion rows of a finite-element run, the
// origin row and the comment cut into lines of the printed width), the
// section's picture for the report header at a uniform scale capped by the
// largest magnification, and the pages laid out from them by the suite's
// page composer. Texts round-trip quotes and commas (report records).

#include <optional>
#include <string>
#include <vector>

#include "common/report/page_composer.h"
#include "common/report/report_page.h"
#include "common/report/report_picture_file.h"
#include "common/report/report_records.h"
#include "section/document/shape_tables.h"
#include "section/outputs/result_text.h"
#include "section/report/section_picture_file.h"

namespace section {

inline constexpr const char* kSectionReportDataName = "VES8DATA.TMP";
inline constexpr const char* kSectionReportLabel = "断面性能計算";

struct SectionReportOptions {
  // The JIS item names (applied only with the centroid measured from the
  // lower left corner).
  bool jis = false;
  // The last calculation was the finite elements: the material and torsion
  // rows follow the results.
  bool finiteElements = false;
  // The principal rows: only when the principal axes are turned (an angle
  // other than 0) and the calculation found them.
  double principalAngle = 0;
  double fontPoints = 8;
  double printWidthMm = 190;  // the width the comment lines fit
};

// The records of the data file in order.
std::vector<report::ReportRow> SectionReportRecords(const ResultPanel& panel, const OutputHeader& header,
                                                    const std::string& headerLine, const SectionReportOptions& options);
// The data file written whole or not at all (code page 932, CR LF).
void WriteSectionReportData(const std::string& path, const std::vector<report::ReportRow>& records);

// The picture of the report header redrawn from the picture file: an area
// of the main picture's aspect at imageScale per cent of the printed
// width, the shape at a scale of paper mm per section mm cut to two
// decimals (never rounded up past the area) and capped by maxScale, arcs
// and circles as chords of at most a degree, with the line "作図倍率=" and
// the scale at its top left. None for a header of no area.
struct SectionReportPicture {
  report::ReportPicture picture;
  double scale = 0;
  std::string label;
};
std::optional<SectionReportPicture> SectionPictureForReport(const SectionPicture& file, double printWidthTwips,
                                                            int imageScale, double maxScale, double fontPoints);

// The scale's text: two decimals at most, no trailing zeros or point, no
// zero before the point ("1", ".35", "1.5").
std::string ReportScaleText(double scale);

// The pages from the records: the header line with the title and the
// file-name and date line, the picture (redrawn, or the main picture's
// bitmap), the result rows in the two columns of the widths given (mm of
// the 210 mm layout, scaled onto the printed width) with the row shading,
// and the comment lines.
report::ReportPages LayoutSectionReport(const std::vector<report::ReportRow>& records,
                                        const report::PageSettings& settings,
                                        const std::optional<report::ReportPicture>& picture, double nameWidthMm,
                                        double valueWidthMm);
report::ReportPages LayoutSectionReport(const std::vector<report::ReportRow>& records,
                                        const report::PageSettings& settings, const report::ReportBitmap& bitmap,
                                        double nameWidthMm, double valueWidthMm);

}  // namespace section
