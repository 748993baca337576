#pragma once
// The print preview window of a report: its pages one at a time, fitted to
// the window's width or shown whole, zoomed in and out, turned forward and
// back; the quick PDF of the tool bar, which writes the report without a
// password; and beside the pages the report settings panel, with the print
// panel (print layout, printer, printing) or the PDF panel (an optional
// open password and permissions). A change of the settings that the pages
// do not show yet must be refreshed before anything is printed or written.
// A refresh stores the panel and lays the pages out again, the row shading,
// the row insertions and the page header are stored at their click; the
// print layout only when accepted or printed. Cancelling or closing the
// window puts back the printer, the print layout, the report title and the
// output template as they were when it opened; whatever else was stored
// stays.

#include <QDialog>
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/report/report_page.h"
#include "common/report/report_panel.h"
#include "common/report/report_settings.h"
#include "platform/core/window_rect.h"

class QAction;
class QGroupBox;
class QPrinter;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolBar;

namespace report {

class OutTemplateChoice;
class ReportSettingsPanel;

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
};

// The PDF panel's options that stay for the next PDF of this run; the
// password itself is never kept.
struct PdfPanelState {
  bool PassWord = false;
  std::array<bool, 3> Permit{};
};

// The report settings the window edits and how it makes the report anew.
struct PreviewSettings {
  ReportSettings* Settings = nullptr;
  std::string* Title = nullptr;    // the model's title: the report's and its PDF's title
  std::string* Comment = nullptr;  // the model's comment
  std::string JobName;             // the name the report is printed under
  // Writes the report files again and lays the report out with the
  // settings as they are now; empty after a failure, which it has shown.
  std::function<std::optional<ReportPages>()> Rerun;
  // Where the window stood when it was last closed, in twips, its frame
  // included; applied when it opens (its size only where the window can be
  // sized), stored on every close. Nothing while it was never closed.
  platform::WindowRect* Geometry = nullptr;
};

class ReportPreview : public QDialog {
 public:
  ReportPreview(ReportPages pages, PreviewMode mode, PdfTarget target, PdfPanelState& panel,
                PreviewSettings settings, QWidget* parent);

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
  // "印刷設定" of the tool bar: the settings with the print panel.
  void ShowPrintSettings();
  // "ﾌﾟﾚﾋﾞｭｰ更新": the panel stored (all but the print layout), the report
  // files written and the report laid out again.
  void BtnArvRefresh_Click();
  // "設定完了(&S)": the panel stored with the print layout; the window
  // closes with Accepted.
  void BtnSetOK_Click();
  // "印刷実行(&G)": the print layout stored and the report printed; the
  // window closes with Accepted once printed, and as cancelled when the
  // print was stopped.
  void BtnPrintOut_Click();
  // "プリンタ設定": the printer dialog; its choice is shown and kept.
  void BtnPrtSetup_Click();
  bool RefreshPending() const { return refreshPending_; }
  // Cancel and the close box: the saved copies back as they were at
  // opening (the printer, the print layout, the title, and what the
  // window's parts registered).
  void reject() override;
  // More to put back on cancel: what a part of the window changes beyond the
  // report settings (the output template's chooser, which fills the frame
  // FrmTemplate of the panel, its choice).
  void RestoreOnCancel(std::function<void()> restore) { restores_.push_back(std::move(restore)); }
  // Every close keeps the window's place for the next opening.
  void done(int result) override;

  // The output template's list, in the settings panel's frame for it; a
  // template picked in it is put back on cancel.
  void AddTemplateChoice(OutTemplateChoice* choice);
  // A program's own frame of settings in that place instead (a program
  // without output templates); the window owns it.
  void AddProgramFrame(QGroupBox* frame);
  // A control of the program's own frame changed: as for the panel's own
  // controls, the preview waits for its refresh.
  void ProgramSettingChanged() { PanelChanged(false); }
  // The pages of the report laid out again, shown from the same page on.
  void ReplacePages(ReportPages pages);

  QToolBar* Tools() const { return tools_; }
  ReportSettingsPanel* Panel() const { return settingsPanel_; }
  QCheckBox* ChkPassWord = nullptr;
  QLineEdit* TxtPass = nullptr;
  std::array<QCheckBox*, 3> ChkPermissions{};
  QPushButton* BtnPdfOut = nullptr;
  QPushButton* BtnFullPreView = nullptr;
  QPushButton* BtnPrintOut = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // The printer dialog, modal; true when confirmed.
  virtual bool ExecPrinterDialog(QPrinter& printer);

 private:
  enum class Fit { Width, Page, Free };
  void SetMode(PreviewMode mode);
  // The shown window at least its least size, which shows its tool bar
  // whole, within the usable area of its screen.
  void WidenForTools();
  void Redraw();
  void ApplyPasswordRule();
  void PanelChanged(bool refreshNow);
  void SetRefreshPending(bool pending);
  void ShowPrinter();
  void CommitPanel(bool withPrintMode);
  // The save dialog of a PDF; the chosen full path, empty when cancelled.
  std::string AskPdfPath();
  bool ConfirmPassword(const std::string& first);

  ReportPages pages_;
  PreviewMode mode_;
  PdfTarget target_;
  PdfPanelState& panel_;
  PreviewSettings settings_;
  // The printer and the print layout as they were when the window opened
  // (the title comes back through restores_).
  PreviewSavedCopies saved_;
  std::vector<std::function<void()>> restores_;
  bool refreshPending_ = false;
  bool loading_ = true;
  bool placed_ = false;  // placed on its screen as it was first shown
  // Where the last window was closed, frame included (twips); taken as the
  // window first shows, once its frame is known.
  std::optional<platform::WindowRect> kept_;
  int page_ = 0;
  Fit fit_ = Fit::Width;
  double zoom_ = 0;  // pixels per twip while the fit is free
  bool twoPages_ = false;
  std::string written_;

  QToolBar* tools_ = nullptr;
  QComboBox* zoomList_ = nullptr;
  QLabel* pageLabel_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  ReportPageView* view_ = nullptr;
  ReportSettingsPanel* settingsPanel_ = nullptr;
  QList<QAction*> fullTools_;  // the tools the full preview alone shows
};

}  // namespace report
