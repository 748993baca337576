#include "common/ui/report/report_preview.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>

#include "common/report/output_names.h"
#include "common/report/pdf_protect.h"
#include "common/report/print_job.h"
#include "common/report/report_panel.h"
#include "common/ui/report/out_template_choice.h"
#include "common/ui/report/report_print.h"
#include "common/ui/report/report_render.h"
#include "common/ui/report/report_settings_panel.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/system_error_text.h"
#include "platform/core/twips.h"
#include "platform/qt/modal.h"
#include "platform/qt/screen.h"
#include "platform/qt/number_list_keys.h"

namespace report {
namespace {

using platform::MakeMsg;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

constexpr double kZoomStep = 1.25;
constexpr double kMinZoom = 0.01, kMaxZoom = 0.5;  // pixels per twip

// The confirmation of the open password: typed a second time, compared
// character by character; a different entry is refused and emptied, and
// the dialog stays open for another try.
class PdfPasswordDialog : public QDialog {  // the design's form PdfPassWordCheck
 public:
  PdfPasswordDialog(const std::string& first, QWidget* parent) : QDialog(parent), first_(first) {
    setObjectName("PdfPassWordCheck");
    setWindowTitle("ｐｄｆ出力：文書を開くパスワードの確認");
    auto* layout = new QVBoxLayout(this);
    TxtPass = new QLineEdit(this);
    TxtPass->setObjectName("TxtPass");
    TxtPass->setEchoMode(QLineEdit::Password);
    layout->addWidget(TxtPass);
    auto* buttons = new QHBoxLayout;
    BtnOK = new QPushButton("OK", this);
    BtnOK->setObjectName("BtnOK");
    auto* cancel = new QPushButton("ｷｬﾝｾﾙ", this);
    cancel->setObjectName("BtnCancel");
    buttons->addWidget(BtnOK);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOK_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  }
  ~PdfPasswordDialog() override {
    WipeText(first_);
    TxtPass->clear();
  }

  void BtnOK_Click() {
    std::string typed = TxtPass->text().toStdString();
    const bool same = typed == first_;
    WipeText(typed);
    if (same) {
      accept();
      return;
    }
    MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, "パスワードチェック",
                   "パスワードに間違いがありますので再入力してください。"));
    TxtPass->clear();
  }

  QLineEdit* TxtPass = nullptr;
  QPushButton* BtnOK = nullptr;

 private:
  std::string first_;
};

std::string JoinPdfPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder + "/" + name;
}

}  // namespace

ReportPageView::ReportPageView(QWidget* parent) : QWidget(parent) {
  setObjectName("arv1");
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ReportPageView::SetPages(const std::vector<const ReportPage*>& pages, const std::string& fontName,
                              double pixelsPerTwip) {
  constexpr int kGap = 8;
  pixelsPerTwip_ = pixelsPerTwip;
  std::vector<QImage> images;
  int width = 0, height = 1;
  for (const ReportPage* page : pages) {
    images.push_back(RenderReportPage(*page, std::max(1, static_cast<int>(page->WidthTwips * pixelsPerTwip)), fontName));
    width += images.back().width() + (images.size() > 1 ? kGap : 0);
    height = std::max(height, images.back().height());
  }
  if (images.size() == 1) {
    image_ = std::move(images.front());
  } else {
    image_ = QImage(std::max(1, width), height, QImage::Format_RGB32);
    image_.fill(Qt::gray);
    QPainter painter(&image_);
    int x = 0;
    for (const QImage& image : images) {
      painter.drawImage(x, 0, image);
      x += image.width() + kGap;
    }
  }
  setFixedSize(image_.isNull() ? QSize(1, 1) : image_.size());
  update();
}

void ReportPageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::gray);
  if (!image_.isNull()) painter.drawImage(0, 0, image_);
}

ReportPreview::ReportPreview(ReportPages pages, PreviewMode mode, PdfTarget target, PdfPanelState& panel,
                             PreviewSettings settings, QWidget* parent)
    : QDialog(parent),
      pages_(std::move(pages)),
      mode_(mode),
      target_(std::move(target)),
      panel_(panel),
      settings_(std::move(settings)) {
  setObjectName("PreView");
  saved_ = SaveCopies(*settings_.Settings);
  // A title a refresh stored is the model's: a window cancelled leaves the
  // model's title as it was.
  RestoreOnCancel([title = settings_.Title, was = *settings_.Title] { *title = was; });
  resize(1100, 1000);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);

  tools_ = new QToolBar(this);
  tools_->setObjectName("arv1Tools");
  const auto tool = [&](const char* name, const QString& caption, const QString& tip, auto slot) {
    QAction* a = tools_->addAction(caption);
    a->setObjectName(name);
    a->setToolTip(tip);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  // The print tool names the printer of the moment the window opened.
  fullTools_ << tool("Tool2", "印刷&P", QString::fromStdString("印刷(" + settings_.Settings->PrinterName + ")"),
                     [this] { BtnPrintOut_Click(); });
  tool("Tool8", "単", "ｼﾝｸﾞﾙﾍﾟｰｼﾞ表示", [this] { SinglePage(); });
  tool("Tool9", "複", "ﾏﾙﾁﾍﾟｰｼﾞ表示", [this] { MultiPage(); });
  tool("Tool11", "縮小", "縮小", [this] { ZoomOut(); });
  tool("Tool12", "拡大", "拡大", [this] { ZoomIn(); });
  zoomList_ = new QComboBox(tools_);
  zoomList_->setObjectName("ZoomList");
  platform::PickTypedNumbers(zoomList_);
  zoomList_->addItems({"ページの幅", "ページ全体"});
  tools_->addWidget(zoomList_);
  connect(zoomList_, &QComboBox::activated, this, [this](int i) { i == 0 ? FitPageWidth() : FitWholePage(); });
  tool("Tool15", "前", "前ﾍﾟｰｼﾞ", [this] { PreviousPage(); });
  pageLabel_ = new QLabel(tools_);
  pageLabel_->setObjectName("PageLabel");
  tools_->addWidget(pageLabel_);
  tool("Tool16", "次", "次ﾍﾟｰｼﾞ", [this] { NextPage(); });
  fullTools_ << tools_->addSeparator();
  fullTools_ << tool("Tool22", "印刷設定", "印刷設定を表示", [this] { ShowPrintSettings(); });
  fullTools_ << tools_->addSeparator();
  fullTools_ << tool("Tool24", "PDF出力", "PDF形式で出力(パスワード無し)", [this] { QuickPdf(); });
  fullTools_ << tools_->addSeparator();
  fullTools_ << tool("Tool26", "PDF設定", "PDF出力設定を表示", [this] { ShowPdfSettings(); });
  fullTools_ << tools_->addSeparator();
  outer->addWidget(tools_);

  auto* body = new QHBoxLayout;
  body->setContentsMargins(4, 4, 4, 4);
  settingsPanel_ = new ReportSettingsPanel(this);
  body->addWidget(settingsPanel_, 0, Qt::AlignTop);
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName("PageArea");
  scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  scroll_->setBackgroundRole(QPalette::Dark);
  view_ = new ReportPageView(scroll_);
  scroll_->setWidget(view_);
  body->addWidget(scroll_, 1);
  outer->addLayout(body, 1);

  ReportSettingsPanel& p = *settingsPanel_;
  ChkPassWord = p.ChkPassWord;
  TxtPass = p.TxtPass;
  ChkPermissions = p.ChkPermissions;
  BtnPdfOut = p.BtnPdfOut;
  BtnFullPreView = p.BtnFullPreView;
  BtnPrintOut = p.BtnPrintOut;
  p.Changed = [this](bool refreshNow) { PanelChanged(refreshNow); };
  connect(p.BtnPdfOut, &QPushButton::clicked, this, [this] { BtnPdfOut_Click(); });
  connect(p.BtnFullPreView, &QPushButton::clicked, this, [this] { BtnFullPreView_Click(); });
  connect(p.BtnArvRefresh, &QPushButton::clicked, this, [this] { BtnArvRefresh_Click(); });
  connect(p.BtnSetOK, &QPushButton::clicked, this, [this] { BtnSetOK_Click(); });
  connect(p.BtnPrintOut, &QPushButton::clicked, this, [this] { BtnPrintOut_Click(); });
  connect(p.BtnPrtSetup, &QPushButton::clicked, this, [this] { BtnPrtSetup_Click(); });
  for (QPushButton* cancel : p.BtnCancel) connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  p.Show(LoadReportPanel(*settings_.Settings, *settings_.Title, *settings_.Comment));
  ShowPrinter();
  ChkPassWord->setChecked(panel_.PassWord);
  for (std::size_t k = 0; k < 3; ++k) ChkPermissions[k]->setChecked(panel_.Permit[k]);
  ApplyPasswordRule();
  SetMode(mode);
  GoToPage(0);
  if (const platform::WindowRect* g = settings_.Geometry; g != nullptr && g->Width > 0 && g->Height > 0) {
    kept_ = *g;
    // Until the window manager has framed the window, its client area
    // stands for the whole window.
    const auto px = [](float twips) { return static_cast<int>(std::lround(platform::TwipsToPixels(twips))); };
    move(px(g->Left), px(g->Top));
    if (mode != PreviewMode::PrintSettings) resize(px(g->Width), px(g->Height));
  }
  loading_ = false;
  SetRefreshPending(false);
}

// The window is kept as the next one is placed: frame included. The
// settings window alone is as large as its contents, so it keeps the size
// of the windows with the page.
void ReportPreview::done(int result) {
  if (platform::WindowRect* g = settings_.Geometry) {
    const platform::WindowRect outer = platform::OuterRectOf(*this);
    if (mode_ == PreviewMode::PrintSettings && g->Width > 0 && g->Height > 0) {
      g->Left = outer.Left;
      g->Top = outer.Top;
    } else {
      *g = outer;
    }
  }
  QDialog::done(result);
}

void ReportPreview::SetMode(PreviewMode mode) {
  mode_ = mode;
  const bool full = mode == PreviewMode::Full;
  const bool settingsOnly = mode == PreviewMode::PrintSettings;
  for (QAction* a : fullTools_) a->setVisible(full);
  tools_->setVisible(!settingsOnly);
  scroll_->setVisible(!settingsOnly);
  settingsPanel_->setVisible(!full);
  settingsPanel_->ShowPdfPanel(mode == PreviewMode::Pdf);
  // Without a report there is nothing to print, refresh or preview.
  BtnPrintOut->setVisible(!settingsOnly);
  settingsPanel_->BtnArvRefresh->setVisible(!settingsOnly);
  BtnFullPreView->setVisible(!full && !settingsOnly);
  setWindowTitle(full ? "プレビュー" : mode == PreviewMode::Pdf ? "ＰＤＦ出力設定" : "印刷設定");
  if (settingsOnly) {
    layout()->setSizeConstraint(QLayout::SetFixedSize);
  }
  // The full preview fits the page width; the settings modes show the whole page.
  fit_ = full ? Fit::Width : Fit::Page;
  zoomList_->setCurrentIndex(full ? 0 : 1);
  // The full preview's tools make the bar longer.
  WidenForTools();
  // The page fits the page area the new mode gives it, also when the window
  // keeps its size: laid out first, and once more when the events of the
  // switch are through.
  if (layout() != nullptr) layout()->activate();
  Redraw();
  QTimer::singleShot(0, this, [this] {
    if (fit_ != Fit::Free) Redraw();
  });
}

void ReportPreview::WidenForTools() {
  if (!isVisible()) return;
  // First shown: where and as large as the last window was closed.
  platform::WindowRect outer = platform::OuterRectOf(*this);
  if (!placed_ && kept_) {
    outer.Left = kept_->Left;
    outer.Top = kept_->Top;
    if (mode_ != PreviewMode::PrintSettings) {
      outer.Width = kept_->Width;
      outer.Height = kept_->Height;
    }
  }
  if (mode_ == PreviewMode::PrintSettings) {
    if (!placed_) platform::PlaceOnScreen(*this, outer);
    placed_ = true;
    return;
  }
  // The least size of the windows with the page: a window narrower than
  // 11565 twips becomes 12060 wide and one lower than its design height
  // takes that height (both with its frame); never narrower than its tool
  // bar shown whole; then within the usable area of its screen.
  constexpr float kNarrowTwips = 11565, kWideTwips = 12060, kDesignHeightTwips = 8520;
  const platform::WindowRect was = outer;
  if (outer.Width < kNarrowTwips) outer.Width = kWideTwips;
  outer.Height = std::max(outer.Height, kDesignHeightTwips);
  const QMargins frame = platform::FrameMarginsOf(*this);
  const int bar = std::max(tools_->sizeHint().width(), minimumSizeHint().width()) + frame.left() + frame.right();
  outer.Width = std::max(outer.Width, static_cast<float>(platform::PixelsToTwips(bar)));
  if (outer == was && placed_) return;
  placed_ = true;
  platform::PlaceOnScreen(*this, outer);
}

void ReportPreview::ShowPdfSettings() {
  ChkPassWord->setChecked(panel_.PassWord);
  for (std::size_t k = 0; k < 3; ++k) ChkPermissions[k]->setChecked(panel_.Permit[k]);
  ApplyPasswordRule();
  const Fit fit = fit_;
  SetMode(PreviewMode::Pdf);
  fit_ = fit;  // switching does not change the zoom
  Redraw();
}

// The template list (or the program's frame) takes the place of the
// panel's empty frame for it.
void ReportPreview::AddTemplateChoice(OutTemplateChoice* choice) {
  AddProgramFrame(choice);
  RestoreOnCancel([choice] { choice->RestoreSaved(); });
}

void ReportPreview::AddProgramFrame(QGroupBox* choice) {
  QGroupBox*& frame = settingsPanel_->FrmTemplate;
  choice->setParent(frame->parentWidget());
  // The list and its button stand tight under the frame's title, as the
  // frame of the panel is only one row high.
  if (QLayout* row = choice->layout()) row->setContentsMargins(4, 0, 4, 0);
  QRect place = frame->geometry();
  place.setHeight(std::max(place.height(), choice->sizeHint().height()));
  choice->setGeometry(place);
  delete frame;  // at once: a search by its name must find the list
  frame = choice;
  choice->show();
}

void ReportPreview::ReplacePages(ReportPages pages) {
  pages_ = std::move(pages);
  GoToPage(page_);
}

void ReportPreview::ShowPrintSettings() {
  const Fit fit = fit_;
  SetMode(PreviewMode::Print);
  fit_ = fit;
  Redraw();
}

void ReportPreview::BtnFullPreView_Click() { SetMode(PreviewMode::Full); }

void ReportPreview::PanelChanged(bool refreshNow) {
  if (loading_) return;
  StoreClickedOptions(settingsPanel_->Values(), *settings_.Settings);
  SetRefreshPending(true);
  if (refreshNow && mode_ != PreviewMode::PrintSettings) BtnArvRefresh_Click();
}

void ReportPreview::SetRefreshPending(bool pending) {
  refreshPending_ = pending;
  settingsPanel_->ShowRefreshState(pending);
}

void ReportPreview::ShowPrinter() {
  const ReportSettings& s = *settings_.Settings;
  settingsPanel_->ShowPrinter(PrinterInfoOf(s), s.PaperOrient, settingsPanel_->Values().OptPrintMode);
}

void ReportPreview::CommitPanel(bool withPrintMode) {
  CommitReportPanel(settingsPanel_->Values(),
                    ReportPanelTarget{settings_.Settings, settings_.Title, settings_.Comment}, withPrintMode);
}

void ReportPreview::BtnArvRefresh_Click() {
  if (loading_) return;
  CommitPanel(false);
  if (!settings_.Rerun) {
    SetRefreshPending(false);
    return;
  }
  std::optional<ReportPages> pages = settings_.Rerun();
  if (!pages) return;  // the failure is shown; the change stays to be refreshed
  pages_ = std::move(*pages);
  ShowPrinter();
  GoToPage(page_);
  SetRefreshPending(false);
}

void ReportPreview::BtnSetOK_Click() {
  CommitPanel(true);
  accept();
}

void ReportPreview::BtnPrintOut_Click() {
  if (refreshPending_) return;
  ReportSettings& s = *settings_.Settings;
  s.OptPrintMode = static_cast<std::int16_t>(settingsPanel_->Values().OptPrintMode);
  if (RefusedWithoutPrinter(s, this)) return;
  const std::unique_ptr<QPrinter> printer = ReportPrinter(s);
  const PrintRun run =
      PrintReport(pages_, *printer, s.OptPrintMode, settings_.JobName, s.PrinterName, true, this);
  if (run.Outcome == PrintOutcome::Printed) {
    accept();
  } else if (run.Outcome == PrintOutcome::Stopped) {
    reject();
  }
  // After a failure, shown by the print, the window stays for another try.
}

bool ReportPreview::ExecPrinterDialog(QPrinter& printer) {
  QPrintDialog dialog(&printer, this);
  return platform::ExecModal(dialog) == QDialog::Accepted;
}

void ReportPreview::BtnPrtSetup_Click() {
  ReportSettings& s = *settings_.Settings;
  QPrinter printer(QPrinter::HighResolution);
  ApplyReportPrinter(printer, s);
  if (!ExecPrinterDialog(printer)) return;
  TakeReportPrinter(printer, s);
  ShowPrinter();
  (BtnPrintOut->isVisibleTo(this) ? BtnPrintOut : settingsPanel_->BtnSetOK)->setFocus();
}

void ReportPreview::reject() {
  PutBackCopies(saved_, *settings_.Settings);
  for (const auto& restore : restores_) restore();
  QDialog::reject();
}

void ReportPreview::ApplyPasswordRule() { settingsPanel_->ApplyPasswordRule(); }

void ReportPreview::GoToPage(int index) {
  if (pages_.Pages.empty()) {
    page_ = 0;
  } else {
    page_ = std::clamp(index, 0, PageCount() - 1);
  }
  Redraw();
}

void ReportPreview::ZoomIn() {
  zoom_ = std::min(kMaxZoom, Zoom() * kZoomStep);
  fit_ = Fit::Free;
  Redraw();
}

void ReportPreview::ZoomOut() {
  zoom_ = std::max(kMinZoom, Zoom() / kZoomStep);
  fit_ = Fit::Free;
  Redraw();
}

void ReportPreview::FitPageWidth() {
  fit_ = Fit::Width;
  zoomList_->setCurrentIndex(0);
  Redraw();
}

void ReportPreview::FitWholePage() {
  fit_ = Fit::Page;
  zoomList_->setCurrentIndex(1);
  Redraw();
}

void ReportPreview::SinglePage() {
  twoPages_ = false;
  Redraw();
}

void ReportPreview::MultiPage() {
  twoPages_ = true;
  Redraw();
}

void ReportPreview::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The size kept may be that of the narrower settings windows, or one
  // kept on another screen.
  if (!placed_) WidenForTools();
  // Fitted again once the window has its size on the screen.
  QTimer::singleShot(0, this, [this] {
    if (fit_ != Fit::Free) Redraw();
  });
}

void ReportPreview::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // A window made smaller than its least size takes that size again.
  if (placed_) QTimer::singleShot(0, this, [this] { WidenForTools(); });
  // The fit follows the page area, which the layout sizes first.
  if (layout() != nullptr) layout()->activate();
  if (fit_ != Fit::Free) Redraw();
}

void ReportPreview::Redraw() {
  pageLabel_->setText(pages_.Pages.empty() ? QString("0 / 0") : QString("%1 / %2").arg(page_ + 1).arg(PageCount()));
  if (pages_.Pages.empty()) {
    view_->SetPages({}, pages_.FontName, 0);
    return;
  }
  std::vector<const ReportPage*> shown{&pages_.Pages[static_cast<std::size_t>(page_)]};
  if (twoPages_ && page_ + 1 < PageCount()) shown.push_back(&pages_.Pages[static_cast<std::size_t>(page_) + 1]);
  const ReportPage& page = *shown.front();
  // The width the shown pages share, gaps aside.
  const double across = twoPages_ ? 2 : 1;
  // The page area as it is without scroll bars, so that the fit does not
  // depend on whether the page shown before needed one; the width fit
  // leaves room for the bar the page then needs.
  const QSize area = scroll_->maximumViewportSize();
  const double bar = scroll_->verticalScrollBar()->sizeHint().width();
  double zoom = zoom_;
  if (fit_ == Fit::Width) zoom = std::max(50.0, area.width() - bar - 12) / (across * page.WidthTwips);
  if (fit_ == Fit::Page) {
    zoom = std::min(std::max(50, area.width() - 12) / (across * page.WidthTwips),
                    std::max(50, area.height() - 4) / page.HeightTwips);
  }
  zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  if (fit_ != Fit::Free) zoom_ = zoom;
  view_->SetPages(shown, pages_.FontName, zoom);
}

std::string ReportPreview::AskPdfPath() {
  std::string& name = *target_.OutputName;
  name = ProposedOutputName(name, {});  // the extension off, as the outputs do
  platform::FileDialogRequest request;
  request.kind = platform::FileDialogKind::Save;
  request.title = "PDF形式で保存";
  request.filter = "PDFﾌｧｲﾙ(*.pdf)|*.pdf";
  request.defaultSuffix = "pdf";
  request.initialDir = *target_.Folder;
  request.fileName = ProposedOutputName(name, target_.PatternName);
  const std::optional<std::string> path = platform::ShowFileDialog(request);
  if (!path || path->empty()) return {};
  const ChosenOutput chosen = SplitChosenPath(*path);
  if (chosen.FileName.empty()) return {};
  *target_.Folder = chosen.Folder;
  name = chosen.FileName;
  return JoinPdfPath(chosen.Folder, chosen.FileName);
}

void ReportPreview::QuickPdf() {
  const std::string path = AskPdfPath();
  if (path.empty()) return;
  try {
    WriteReportPdf(pages_, path, *settings_.Title, std::nullopt);
    // The quick PDF never carries a password, whatever the panel shows.
    MsgBox(MakeMsg(MsgIcon::Information, MsgButtons::Ok, "PDF出力",
                   path + " に出力が完了しました．\n（パスワードなしのPDFです．）"));
  } catch (const std::exception& e) {
    MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, "PDF出力",
                   "PDF出力に失敗しました．（PDFの書き込み）\n" + platform::ErrorText(e)));
  }
  *target_.OutputName = CutBackOutputName(*target_.OutputName, target_.PatternName);
}

bool ReportPreview::ConfirmPassword(const std::string& first) {
  PdfPasswordDialog check(first, this);
  return platform::ExecModal(check) == QDialog::Accepted;
}

void ReportPreview::BtnPdfOut_Click() {
  const bool protect = ChkPassWord->isChecked();
  std::string password = TxtPass->text().toStdString();
  if (protect && password.empty()) {
    MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, "PDFセキュリティ設定", "パスワードを入力して下さい"));
    return;
  }
  if (protect && !ConfirmPassword(password)) {
    WipeText(password);
    return;
  }
  const std::string path = AskPdfPath();
  if (path.empty()) {
    WipeText(password);
    return;
  }
  std::optional<PdfProtection> protection;
  if (protect) {
    protection = PdfProtection{password, {ChkPermissions[0]->isChecked(), ChkPermissions[1]->isChecked(),
                                          ChkPermissions[2]->isChecked()}};
  }
  WipeText(password);
  try {
    WriteReportPdf(pages_, path, *settings_.Title, protection);
  } catch (const std::exception& e) {
    if (protection) WipeText(protection->Password);
    MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, "出力実行",
                   "PDF出力に失敗しました．（PDFの書き込み）\n" + platform::ErrorText(e)));
    return;
  }
  if (protection) WipeText(protection->Password);
  // The options stay for the next PDF of this run; the password does not.
  panel_.PassWord = protect;
  for (std::size_t k = 0; k < 3; ++k) panel_.Permit[k] = ChkPermissions[k]->isChecked();
  TxtPass->clear();
  written_ = path;
  accept();
}

}  // namespace report
