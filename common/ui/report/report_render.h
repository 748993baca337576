#pragma once
// The one routine that draws laid-out report pages with a QPainter, and
// what it draws them onto: an image for the preview and a PDF file.

#include <QImage>
#include <QRectF>
#include <optional>
#include <string>

#include "common/report/pdf_protect.h"
#include "common/report/report_page.h"

class QPainter;

namespace report {

// Draws the page scaled into the target rectangle (device coordinates of
// the painter).
void PaintReportPage(QPainter& painter, const ReportPage& page, const QRectF& target, const std::string& fontName);

// The page as an image of the given width in pixels, white paper.
QImage RenderReportPage(const ReportPage& page, int widthPixels, const std::string& fontName);

// The whole report as the bytes of a PDF file: A4 portrait pages, the fonts
// embedded. An empty report gives one empty page.
std::string ReportPdfBytes(const ReportPages& pages, const std::string& title);

// The open password and permissions of a protected PDF.
struct PdfProtection {
  std::string Password;
  PdfPermissions Permissions;
};

// Writes the report as a PDF file through a temporary file and a rename,
// protected when asked. Throws std::exception with the cause on failure;
// no unprotected copy of a protected file is written anywhere.
void WriteReportPdf(const ReportPages& pages, const std::string& path, const std::string& title,
                    const std::optional<PdfProtection>& protection);

}  // namespace report
