/*
 * Shows a laid-out report in a dialog and writes it to PDF, either straight from the tool bar or
 * with a password and permissions from a side panel. Page turning, zooming, fitting and mode
 * changes set a little state (page_, fit_, zoom_, twoPages_) and then call Redraw, which works out
 * the zoom and has ReportPageView make the image. Both PDF routes get their path from AskPdfPath,
 * which updates the folder and name lent through PdfTarget. A PDF written from the panel closes
 * the dialog with Accepted; the tool bar's PDF leaves it open.
 */
#include "frame/ui/report/report_preview.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "frame/export/export_files.h"
#include "frame/report/layout/pdf_protect.h"
#include "frame/ui/report/report_render.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/system_error_text.h"
#include "platform/qt/modal.h"

namespace frame {
namespace {

using platform::MakeMsg;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

// A step multiplies or divides the drawn zoom, so one step in and one step out cancel unless a
// limit cuts in: 0.08 goes to 0.1 and back to 0.08.
constexpr double kZoomStep = 1.25;
// A twip is 1/1440 inch, so the limits are 14.4 and 720 pixels per inch of paper. Redraw applies
// them to fitted zooms as well, which bounds the size of the page images.
constexpr double kMinZoom = 0.01, kMaxZoom = 0.5;  // pixels per twip

// The confirmation of the open password: typed a second time, compared
// character by character; a different entry is refused and emptied, and
// the dialog stays open for another try.
class PdfPassWordCheck : public QDialog {
 public:
  // first_ is the dialog's own copy of the password, so the caller still has to wipe the string it
  // passed in.
  PdfPassWordCheck(const std::string& first, QWidget* parent) : QDialog(parent), first_(first) {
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
  // Runs after OK and after cancel alike, because ConfirmPassword keeps the dialog on its stack.
  ~PdfPassWordCheck() override {
    WipeText(first_);
    TxtPass->clear();
  }

  void BtnOK_Click() {
    std::string typed = TxtPass->text().toStdString();
    // The result is taken before typed goes to WipeText, as there is nothing left to compare
    // afterwards.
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

// An empty folder gives the bare name, without a leading slash that would point to the root: "out"
// and "a.pdf" give "out/a.pdf", an empty folder and "a.pdf" give "a.pdf".
std::string JoinPdfPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder + "/" + name;
}

}  // namespace

ReportPageView::ReportPageView(QWidget* parent) : QWidget(parent) {
  setObjectName("arv1");
  // With this attribute Qt does not clear the background, so paintEvent must fill the whole
  // rectangle itself or old pixels could stay visible.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// The pages are rendered here and only the image is kept, so the page pointers need to be valid
// just for this call; ReplacePages can exchange the pages afterwards. An empty list gives a 1 by 1
// grey image.
void ReportPageView::SetPages(const std::vector<const ReportPage*>& pages, const std::string& fontName,
                              double pixelsPerTwip) {
  constexpr int kGap = 8;
  pixelsPerTwip_ = pixelsPerTwip;
  std::vector<QImage> images;
  int width = 0, height = 1;
  for (const ReportPage* page : pages) {
    // The width in pixels is cut to a whole number: 11906 twips at 0.05 give 595. The lower bound
    // of 1 avoids an image without width at tiny zooms.
    images.push_back(RenderReportPage(*page, std::max(1, static_cast<int>(page->WidthTwips * pixelsPerTwip)), fontName));
    // The new image is already in the list here, so the gap counts from the second page on: two
    // pages of 595 pixels give 595 + 603 = 1198.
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
  // The scroll area derives its scroll range from this widget's size, so the size has to follow
  // the image whenever the zoom or the pages change.
  setFixedSize(image_.isNull() ? QSize(1, 1) : image_.size());
  update();
}

void ReportPageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::gray);
  if (!image_.isNull()) painter.drawImage(0, 0, image_);
}

// The widgets come first, then the stored options, and SetMode and GoToPage last, since both end
// in Redraw, which uses pageLabel_, scroll_ and view_. The panel state is held by reference and
// the target's strings by pointer, so they must outlive the dialog.
ReportPreview::ReportPreview(ReportPages pages, PreviewMode mode, PdfTarget target, PdfPanelState& panel,
                             QWidget* parent)
    : QDialog(parent), pages_(std::move(pages)), mode_(mode), target_(std::move(target)), panel_(panel) {
  setObjectName("PreView");
  resize(900, 1000);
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
  tool("Tool8", "単", "ｼﾝｸﾞﾙﾍﾟｰｼﾞ表示", [this] { SinglePage(); });
  tool("Tool9", "複", "ﾏﾙﾁﾍﾟｰｼﾞ表示", [this] { MultiPage(); });
  tool("Tool11", "縮小", "縮小", [this] { ZoomOut(); });
  tool("Tool12", "拡大", "拡大", [this] { ZoomIn(); });
  zoomList_ = new QComboBox(tools_);
  zoomList_->setObjectName("ZoomList");
  zoomList_->addItems({"ページの幅", "ページ全体"});
  tools_->addWidget(zoomList_);
  // activated comes from the user's choice alone, even when the same entry is picked again. That
  // lets the user return to a fit after free zooming, and lets the code set the index without
  // starting another redraw.
  connect(zoomList_, &QComboBox::activated, this, [this](int i) { i == 0 ? FitPageWidth() : FitWholePage(); });
  tool("Tool15", "前", "前ﾍﾟｰｼﾞ", [this] { PreviousPage(); });
  pageLabel_ = new QLabel(tools_);
  pageLabel_->setObjectName("PageLabel");
  tools_->addWidget(pageLabel_);
  tool("Tool16", "次", "次ﾍﾟｰｼﾞ", [this] { NextPage(); });
  // Slots 0 to 4 hold what SetMode shows in the full preview only; the sixth slot stays null.
  pdfTools_[0] = tools_->addSeparator();
  pdfTools_[1] = tool("Tool24", "PDF出力", "PDF形式で出力(パスワード無し)", [this] { QuickPdf(); });
  pdfTools_[2] = tools_->addSeparator();
  pdfTools_[3] = tool("Tool26", "PDF設定", "PDF出力設定を表示", [this] { ShowPdfSettings(); });
  pdfTools_[4] = tools_->addSeparator();
  outer->addWidget(tools_);

  auto* body = new QHBoxLayout;
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName("PageArea");
  scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  scroll_->setBackgroundRole(QPalette::Dark);
  view_ = new ReportPageView(scroll_);
  scroll_->setWidget(view_);
  body->addWidget(scroll_, 1);

  settingsPanel_ = new QWidget(this);
  settingsPanel_->setObjectName("PdfPanel");
  auto* form = new QVBoxLayout(settingsPanel_);
  ChkPassWord = new QCheckBox("文書を開くときにパスワードが必要", settingsPanel_);
  ChkPassWord->setObjectName("ChkPassWord");
  TxtPass = new QLineEdit(settingsPanel_);
  TxtPass->setObjectName("TxtPass");
  TxtPass->setEchoMode(QLineEdit::Password);
  form->addWidget(ChkPassWord);
  form->addWidget(TxtPass);
  const std::array<const char*, 3> permits{"「印刷」を許可", "「文書の変更」、「文書アセンブリ」を許可",
                                          "「内容のコピーまたは抽出」、「アクセシビリティを有効にする」を許可"};
  // The index carries the meaning: 0 printing, 1 changing, 2 copying. PdfPanelState::Permit and
  // the PdfProtection built in BtnPdfOut_Click rely on the same order.
  for (std::size_t k = 0; k < permits.size(); ++k) {
    ChkPermissions[k] = new QCheckBox(permits[k], settingsPanel_);
    ChkPermissions[k]->setObjectName(QString("ChkPermissions%1").arg(k));
    form->addWidget(ChkPermissions[k]);
  }
  auto* note = new QLabel("注）「注釈」、「フォームフィールドの入力と署名」は常に許可", settingsPanel_);
  note->setWordWrap(true);
  form->addWidget(note);
  BtnPdfOut = new QPushButton("出力実行(&G)", settingsPanel_);
  BtnPdfOut->setObjectName("BtnPdfOut");
  form->addWidget(BtnPdfOut);
  BtnFullPreView = new QPushButton("ﾌﾙﾌﾟﾚﾋﾞｭｰ", settingsPanel_);
  BtnFullPreView->setObjectName("BtnFullPreView");
  form->addWidget(BtnFullPreView);
  auto* close = new QPushButton("閉じる", settingsPanel_);
  close->setObjectName("BtnCancel");
  form->addWidget(close);
  form->addStretch(1);
  body->addWidget(settingsPanel_);
  outer->addLayout(body, 1);

  connect(ChkPassWord, &QCheckBox::toggled, this, [this] { ApplyPasswordRule(); });
  connect(BtnPdfOut, &QPushButton::clicked, this, [this] { BtnPdfOut_Click(); });
  connect(BtnFullPreView, &QPushButton::clicked, this, [this] { BtnFullPreView_Click(); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);

  ChkPassWord->setChecked(panel_.PassWord);
  for (std::size_t k = 0; k < 3; ++k) ChkPermissions[k]->setChecked(panel_.Permit[k]);
  // toggled fires only on a change. With a stored PassWord of false the box was already unticked,
  // so without this call the password field and permissions would start enabled.
  ApplyPasswordRule();
  SetMode(mode);
  GoToPage(0);
}

// Decides what each mode offers: the settings panel belongs to Pdf, the PDF tools to Full, so the
// two routes to a PDF are not on screen together.
void ReportPreview::SetMode(PreviewMode mode) {
  mode_ = mode;
  const bool full = mode == PreviewMode::Full;
  // The null check is needed for the slot that the constructor leaves unfilled.
  for (QAction* a : pdfTools_)
    if (a != nullptr) a->setVisible(full);
  settingsPanel_->setVisible(mode == PreviewMode::Pdf);
  BtnFullPreView->setVisible(!full);
  setWindowTitle(full ? "プレビュー" : mode == PreviewMode::Pdf ? "ＰＤＦ出力設定" : "印刷設定");
  // The full preview fits the page width; the settings modes show the whole page.
  fit_ = full ? Fit::Width : Fit::Page;
  zoomList_->setCurrentIndex(full ? 0 : 1);
  Redraw();
}

// Reloads the ticks from the stored options, so ticks changed since the last PDF written from the
// panel are dropped. The text in the password box is not touched.
void ReportPreview::ShowPdfSettings() {
  ChkPassWord->setChecked(panel_.PassWord);
  for (std::size_t k = 0; k < 3; ++k) ChkPermissions[k]->setChecked(panel_.Permit[k]);
  ApplyPasswordRule();
  const Fit fit = fit_;
  SetMode(PreviewMode::Pdf);
  fit_ = fit;  // switching does not change the zoom
  Redraw();
}

void ReportPreview::AddTemplateChoice(QWidget* choice) {
  // The cast holds because the constructor gives the panel a QVBoxLayout. The layout makes the
  // panel the parent of the widget, and a later call would put its widget above the earlier one.
  static_cast<QVBoxLayout*>(settingsPanel_->layout())->insertWidget(0, choice);
}

void ReportPreview::ReplacePages(ReportPages pages) {
  pages_ = std::move(pages);
  // GoToPage pulls the index back when the new layout is shorter: page_ 6 with four new pages
  // becomes 3.
  GoToPage(page_);
}

void ReportPreview::BtnFullPreView_Click() { SetMode(PreviewMode::Full); }

// Only the enabling changes; the typed text and the permission ticks stay, so ticking the box
// again brings them back as they were.
void ReportPreview::ApplyPasswordRule() {
  const bool on = ChkPassWord->isChecked();
  TxtPass->setEnabled(on);
  for (QCheckBox* box : ChkPermissions) box->setEnabled(on);
}

void ReportPreview::GoToPage(int index) {
  // Without pages the upper bound would be -1, below the lower one, which std::clamp does not
  // allow.
  if (pages_.Pages.empty()) {
    page_ = 0;
  } else {
    page_ = std::clamp(index, 0, PageCount() - 1);
  }
  Redraw();
}

void ReportPreview::ZoomIn() {
  // Starts from the zoom last drawn, not from zoom_, so the first step after a fit continues from
  // what is on screen. Near the limit the step is shortened: 0.45 would give 0.5625 and becomes
  // 0.5.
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

// Turning still moves by one page, so the next step after pages 1 and 2 shows 2 and 3.
void ReportPreview::MultiPage() {
  twoPages_ = true;
  Redraw();
}

void ReportPreview::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // A fit depends on the size of the viewport and is worked out again; a free zoom does not, so
  // its image can stay.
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
  const QSize area = scroll_->viewport()->size();
  const double bar = scroll_->verticalScrollBar()->sizeHint().width();
  double zoom = zoom_;
  // The scroll bar's width is taken off whether or not it shows, so its appearance does not spoil
  // the fit. A viewport of 900 with a bar of 17 gives 871 / 11906 = 0.073 for one page. The 12
  // pixels also cover the gap between two pages.
  if (fit_ == Fit::Width) zoom = std::max(50.0, area.width() - bar - 12) / (across * page.WidthTwips);
  if (fit_ == Fit::Page) {
    // The tighter side decides. For a page of 11906 by 16838 twips in a viewport of 900 by 800,
    // the width allows 0.0746 and the height 0.0473, so 0.0473 is used; with two pages the width
    // allows 0.0373 and wins.
    zoom = std::min(std::max(50, area.width() - 12) / (across * page.WidthTwips),
                    std::max(50, area.height() - 4) / page.HeightTwips);
  }
  zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  if (fit_ != Fit::Free) zoom_ = zoom;
  view_->SetPages(shown, pages_.FontName, zoom);
}

std::string ReportPreview::AskPdfPath() {
  // A reference into the caller's string, so assignments to name below change the output name
  // itself. Folder and OutputName must both be set before a PDF command runs.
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
  // Folder and name are stored only once a usable file name is known; a cancelled dialog leaves
  // the folder as it was.
  if (chosen.FileName.empty()) return {};
  *target_.Folder = chosen.Folder;
  name = chosen.FileName;
  return JoinPdfPath(chosen.Folder, chosen.FileName);
}

// Neither panel_ nor written_ changes here. After a written or failed PDF the output name, which
// AskPdfPath set to the chosen one, goes through CutBackOutputName; a cancel returns before that.
void ReportPreview::QuickPdf() {
  const std::string path = AskPdfPath();
  if (path.empty()) return;
  try {
    WriteReportPdf(pages_, path, target_.Title, std::nullopt);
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
  PdfPassWordCheck check(first, this);
  return platform::ExecModal(check) == QDialog::Accepted;
}

// Checks run from cheap to final: an empty password, its confirmation, the path, then the write.
// Each way out before the write leaves the dialog open and the stored options unchanged.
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
    // The permissions travel with the password: without the tick protection stays empty, and
    // neither the ticks nor any text left in the disabled box reach the writer.
    protection = PdfProtection{password, {ChkPermissions[0]->isChecked(), ChkPermissions[1]->isChecked(),
                                          ChkPermissions[2]->isChecked()}};
  }
  // protection now has its own copy, which is wiped separately on both the failure and the success
  // path below.
  WipeText(password);
  try {
    WriteReportPdf(pages_, path, target_.Title, protection);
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
  // Set before accept, so the path is in place when the caller gets control back and asks
  // WrittenPdf.
  written_ = path;
  accept();
}

}  // namespace frame
