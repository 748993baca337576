#pragma once
// The print preview window of a report: its pages one at a time, fitted to
// the window's width or shown whole, zoomed in and out, turned forward and
// back; the quick PDF of the tool bar, which writes the report without a
// password; and the PDF settings panel, which writes it with an optional
// open password and permissions. Printing and the print settings come with
// the printing of reports.

#include <QDialog>
#include <QImage>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "frame/report/layout/report_page.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolBar;

namespace frame {

// One page of the report drawn at a zoom, from an image made when the page
// or the zoom changes.
class ReportPageView : public QWidget {
 public:
  explicit ReportPageView(QWidget* parent);
  // The pages side by side (one, or two in the multi-page view).
  void SetPages(const std::vector<const ReportPage*>& pages, const std::string& fontName, double pixelsPerTwip);
  double PixelsPerTwip() const { return pixelsPerTwip_; }
  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
  double pixelsPerTwip_ = 0;
};

// The preview's modes: print settings only, print, PDF, full preview.
enum class PreviewMode { PrintSettings = 0, Print = 1, Pdf = 2, Full = 3 };

// Where the PDFs go and under which name: the folder of the last PDF and the
// output name of the outputs (the data file's name), and the pattern name
// that the proposed name carries in parentheses.
struct PdfTarget {
  std::string* Folder = nullptr;
  std::string* OutputName = nullptr;
  std::string PatternName;
  std::string Title;  // the document title of the PDF
};

// The PDF panel's options that stay for the next PDF of this run; the
// password itself is never kept.
struct PdfPanelState {
  bool PassWord = false;
  std::array<bool, 3> Permit{};
};

class ReportPreview : public QDialog {
 public:
  ReportPreview(ReportPages pages, PreviewMode mode, PdfTarget target, PdfPanelState& panel, QWidget* parent);

  PreviewMode Mode() const { return mode_; }
  int PageIndex() const { return page_; }
  int PageCount() const { return static_cast<int>(pages_.Pages.size()); }
  const ReportPages& Pages() const { return pages_; }
  double Zoom() const { return view_->PixelsPerTwip(); }
  // The full path of the PDF the panel wrote; empty until one was written.
  const std::string& WrittenPdf() const { return written_; }

  // Tools.
  void GoToPage(int index);
  void NextPage() { GoToPage(page_ + 1); }
  void PreviousPage() { GoToPage(page_ - 1); }
  void ZoomIn();
  void ZoomOut();
  void FitPageWidth();
  void FitWholePage();
  // "ｼﾝｸﾞﾙﾍﾟｰｼﾞ表示" and "ﾏﾙﾁﾍﾟｰｼﾞ表示": one page, or two side by side.
  void SinglePage();
  void MultiPage();
  bool ShowsTwoPages() const { return twoPages_; }
  // "PDF出力": the report as a PDF without password, the window stays open.
  void QuickPdf();
  // "PDF設定" and "ﾌﾙﾌﾟﾚﾋﾞｭｰ".
  void ShowPdfSettings();
  void BtnFullPreView_Click();
  // "出力実行": the PDF with the panel's password and permissions; closes
  // the window with Accepted when written.
  void BtnPdfOut_Click();

  // The output template's frame, put at the top of the settings panel.
  void AddTemplateChoice(QWidget* choice);
  // The pages of the report laid out again, shown from the same page on.
  void ReplacePages(ReportPages pages);

  QToolBar* Tools() const { return tools_; }
  QCheckBox* ChkPassWord = nullptr;
  QLineEdit* TxtPass = nullptr;
  std::array<QCheckBox*, 3> ChkPermissions{};
  QPushButton* BtnPdfOut = nullptr;
  QPushButton* BtnFullPreView = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  enum class Fit { Width, Page, Free };
  void SetMode(PreviewMode mode);
  void Redraw();
  void ApplyPasswordRule();
  // The save dialog of a PDF; the chosen full path, empty when cancelled.
  std::string AskPdfPath();
  bool ConfirmPassword(const std::string& first);

  ReportPages pages_;
  PreviewMode mode_;
  PdfTarget target_;
  PdfPanelState& panel_;
  int page_ = 0;
  Fit fit_ = Fit::Width;
  double zoom_ = 0;  // pixels per twip while the fit is free
  bool twoPages_ = false;
  std::string written_;

  QToolBar* tools_ = nullptr;
  QAction* pdfTools_[6]{};  // separators and the three own tools
  QComboBox* zoomList_ = nullptr;
  QLabel* pageLabel_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  ReportPageView* view_ = nullptr;
  QWidget* settingsPanel_ = nullptr;
};

}  // namespace frame
