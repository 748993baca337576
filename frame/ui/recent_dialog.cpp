#include "frame/ui/recent_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/basic/string_functions.h"
#include "frame/document/frame_doc.h"
#include "frame/ui/control_helpers.h"
#include "platform/core/twips.h"
#include "platform/qt/modal.h"

namespace frame {

namespace {

// The designed client area, and the window frame the layout counts around
// it (the layout rules work on the window's outer size).
constexpr double kClientWidth = 14505, kClientHeight = 10305;
constexpr double kFrameWidth = 45, kFrameHeight = 510;
constexpr double kMinWidth = 14550, kMaxHeight = 13710, kDesignHeight = 10815;
constexpr double kPicSize = 3615;

constexpr const char* kPreHeadings[] = {"ファイル名", "出力タイトル", "更新日付"};
constexpr const char* kTitlePlaceholder = "ここに出力タイトルを入力して下さい";
const QColor kHighlightBack(16, 101, 206);

void SetTwips(QWidget* w, double left, double top, double width, double height) {
  using platform::TwipsToWholePixels;
  w->setGeometry(TwipsToWholePixels(left), TwipsToWholePixels(top), TwipsToWholePixels(width),
                 TwipsToWholePixels(height));
}

double TwipsX(const QWidget* w) { return platform::PixelsToTwips(w->x()); }
double TwipsY(const QWidget* w) { return platform::PixelsToTwips(w->y()); }
double TwipsW(const QWidget* w) { return platform::PixelsToTwips(w->width()); }
double TwipsH(const QWidget* w) { return platform::PixelsToTwips(w->height()); }

void SetColors(QLabel* label, const QColor& back, const QColor& text) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, back);
  palette.setColor(QPalette::WindowText, text);
  label->setPalette(palette);
}

QLabel* EntryLabel(QWidget* parent, const std::string& name, int index) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromStdString(IndexedName(name, index)));
  label->setAutoFillBackground(true);
  label->setMouseTracking(true);
  SetTwips(label, 120, 240 + 360 * index, 13695, 255);
  return label;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, double left) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  SetTwips(button, left, 150, 1455, 495);
  return button;
}

// Entry k (from 1) of a list; empty past its end.
std::string Entry(const std::vector<std::string>& list, std::size_t k) { return k <= list.size() ? list[k - 1] : ""; }

std::string Text(const QLabel* label) { return label->text().toStdString(); }

bool IsExistingFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::vector<std::string> SortedRecentEntries(const std::vector<std::string>& entries) {
  std::vector<std::string> sorted;
  for (const std::string& e : entries) {
    if (!e.empty()) sorted.push_back(e);
  }
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const std::string& a, const std::string& b) { return basic::UCase(a) < basic::UCase(b); });
  return sorted;
}

std::pair<std::string, std::string> SplitRecentFile(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {"", path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// ---- RecentPicture --------------------------------------------------------

RecentPicture::RecentPicture(int widthPixels, int heightPixels, QWidget* parent)
    : QWidget(parent), canvas_(widthPixels, heightPixels) {
  setFixedSize(widthPixels, heightPixels);
  setAttribute(Qt::WA_OpaquePaintEvent);
  canvas_.SetChangedHook([this] { update(); });
}

void RecentPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, canvas_.ScreenImage());
}

// ---- frmRecent ------------------------------------------------------------

frmRecent::frmRecent(FrameDoc& doc, QWidget* parent) : QDialog(parent), doc_(doc) {
  setObjectName("frmRecent");
  setWindowTitle("最近使った...");
  setMouseTracking(true);

  FrmPath = new QGroupBox("最近使ったフォルダを開く", this);
  FrmPath->setObjectName("FrmPath");
  FrmPath->setMouseTracking(true);
  SetTwips(FrmPath, 240, 120, 10095, 4605);
  for (int i = 0; i < kPathLabels; ++i) {
    LblPath[i] = EntryLabel(FrmPath, "LblPath", i);
    LblPath[i]->installEventFilter(this);
  }
  FrmPath->installEventFilter(this);

  FrmFile = new QGroupBox("最近使ったファイルを開く", this);
  FrmFile->setObjectName("FrmFile");
  FrmFile->setMouseTracking(true);
  SetTwips(FrmFile, 240, 4800, 14055, 4575);
  for (int i = 0; i < kFileLabels; ++i) {
    LblFile[i] = EntryLabel(FrmFile, "LblFile", i);
    LblFile[i]->installEventFilter(this);
  }
  FrmFile->installEventFilter(this);

  FrmPreData = new QFrame(this);
  FrmPreData->setObjectName("FrmPreData");
  FrmPreData->setFrameShape(QFrame::NoFrame);
  FrmPreData->setAutoFillBackground(true);
  QPalette white = FrmPreData->palette();
  white.setColor(QPalette::Window, Qt::white);
  FrmPreData->setPalette(white);
  SetTwips(FrmPreData, 10560, 120, kPicSize, 4575);
  QLabel** preLabels[] = {&LblPreFile, &LblPreTitle, &LblPreDate};
  const char* preNames[] = {"LblPreFile", "LblPreTitle", "LblPreDate"};
  for (int i = 0; i < 3; ++i) {
    *preLabels[i] = new QLabel(kPreHeadings[i], FrmPreData);
    (*preLabels[i])->setObjectName(preNames[i]);
    SetTwips(*preLabels[i], 120, 120 + 240 * i, kPicSize - 240, 240);
  }
  Pic1 = new RecentPicture(platform::TwipsToWholePixels(kPicSize), platform::TwipsToWholePixels(kPicSize), FrmPreData);
  Pic1->setObjectName("Pic1");
  Pic1->move(0, platform::TwipsToWholePixels(840));
  Pic1->Canvas().SetBackColor(platform::RGB(255, 255, 255));

  FrmSettei = new QGroupBox(this);
  FrmSettei->setObjectName("FrmSettei");
  SetTwips(FrmSettei, 240, 9480, 6615, 735);
  ChkRecentDiaDsp = new QCheckBox("次回からこのダイアログを表示しない", FrmSettei);
  ChkRecentDiaDsp->setObjectName("ChkRecentDiaDsp");
  SetTwips(ChkRecentDiaDsp, 120, 240, 3960, 300);
  ChkSort = new QCheckBox("ソートして表示", FrmSettei);
  ChkSort->setObjectName("ChkSort");
  SetTwips(ChkSort, 4200, 240, 2280, 300);
  connect(ChkSort, &QCheckBox::clicked, this, [this] { ChkSort_Click(); });

  FrmButton = new QGroupBox(this);
  FrmButton->setObjectName("FrmButton");
  SetTwips(FrmButton, 9120, 9480, 5175, 735);
  BtnClr = Button(FrmButton, "BtnClr", "履歴のクリア", 180);
  BtnSkip = Button(FrmButton, "BtnSkip", "スキップ", 1860);
  BtnCancel = Button(FrmButton, "BtnCancel", "キャンセル", 3540);
  connect(BtnClr, &QPushButton::clicked, this, [this] { BtnClr_Click(); });
  connect(BtnSkip, &QPushButton::clicked, this, [this] { BtnSkip_Click(); });
  connect(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancel_Click(); });

  ImgCorner = new QLabel(this);
  ImgCorner->setObjectName("ImgCorner");
  SetTwips(ImgCorner, kClientWidth - 270, kClientHeight - 180, 180, 180);

  const QSize design(platform::TwipsToWholePixels(kClientWidth), platform::TwipsToWholePixels(kClientHeight));
  setMinimumSize(design);
  resize(design);
  Form_Load();
  Form_Resize();
}

double frmRecent::OuterWidthTwips() const { return platform::PixelsToTwips(width()) + kFrameWidth; }
double frmRecent::OuterHeightTwips() const { return platform::PixelsToTwips(height()) + kFrameHeight; }

void frmRecent::Form_Load() {
  LoadHeight = OuterHeightTwips();
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->window()->windowIcon());
  if (doc_.Dlg.DialogResult == 2) {
    FrmPath->setTitle("最近使ったフォルダに保存");
    FrmFile->setTitle("最近使ったファイルに保存");
  }
  {
    const QSignalBlocker block(ChkSort);
    ChkSort->setChecked(doc_.Settings.RecentSort == 1);
  }
  FillRecentLists();
}

void frmRecent::FillRecentLists() {
  const RecentState& recent = doc_.Recent;
  const bool sorted = ChkSort->isChecked();
  const std::vector<std::string> paths = sorted ? SortedRecentEntries(recent.RecentPaths) : recent.RecentPaths;
  const std::vector<std::string> files = sorted ? SortedRecentEntries(recent.RecentFiles) : recent.RecentFiles;
  for (int k = 1; k <= kPathLabels; ++k) LblPath[k - 1]->setText(QString::fromStdString(Entry(paths, k)));
  for (int k = 1; k <= kFileLabels; ++k) LblFile[k - 1]->setText(QString::fromStdString(Entry(files, k)));
  for (QLabel* label : LblPath) label->setToolTip(label->text());
  for (QLabel* label : LblFile) label->setToolTip(label->text());
}

void frmRecent::ChkSort_Click() { FillRecentLists(); }

bool frmRecent::Highlighted(const QLabel* label) const { return label->property("highlighted").toBool(); }

void frmRecent::SetHighlight(QLabel* label, bool on) {
  label->setProperty("highlighted", on);
  if (on) {
    SetColors(label, kHighlightBack, Qt::white);
  } else {
    SetColors(label, Qt::white, Qt::black);
  }
}

void frmRecent::ClearHighlight() {
  for (QLabel* label : LblPath) SetHighlight(label, false);
  for (QLabel* label : LblFile) SetHighlight(label, false);
}

void frmRecent::Form_Resize() {
  const double D = LoadHeight - kDesignHeight;
  const double W = std::max(OuterWidthTwips(), kMinWidth);
  const double H = std::min(std::max(OuterHeightTwips(), LoadHeight), kMaxHeight);
  SetTwips(ImgCorner, W - 315 - D, H - 690 - D, 180, 180);
  ArrangeRecentLayout();
}

void frmRecent::ArrangeRecentLayout() {
  const double D = LoadHeight - kDesignHeight;
  const double W = std::max(OuterWidthTwips(), kMinWidth);
  const double H = std::min(std::max(OuterHeightTwips(), LoadHeight), kMaxHeight);

  const double pathWidth = FrmPreData->isHidden() ? W - 615 : W - 4455;
  SetTwips(FrmPath, TwipsX(FrmPath), TwipsY(FrmPath), pathWidth, TwipsH(FrmPath));
  for (QLabel* label : LblPath) SetTwips(label, TwipsX(label), TwipsY(label), pathWidth - 240, TwipsH(label));

  const double fileWidth = W - 615, fileHeight = H - 6240;
  SetTwips(FrmFile, TwipsX(FrmFile), TwipsY(FrmFile), fileWidth, fileHeight);
  for (int i = 0; i < kFileLabels; ++i) {
    QLabel* label = LblFile[i];
    SetTwips(label, TwipsX(label), TwipsY(label), fileWidth - 240, TwipsH(label));
    if (i >= 12) label->setVisible(240 + 360 * i + 270 <= fileHeight);
  }

  SetTwips(FrmPreData, W - 3990, TwipsY(FrmPreData), TwipsW(FrmPreData), TwipsH(FrmPreData));
  SetTwips(FrmButton, W - 5550 - D, H - 1335 - D, TwipsW(FrmButton), TwipsH(FrmButton));
  SetTwips(FrmSettei, TwipsX(FrmSettei), H - 1335 - D, TwipsW(FrmSettei), TwipsH(FrmSettei));
}

// ---- Pointer movement -----------------------------------------------------

void frmRecent::Form_MouseMove() {
  FrmPreData->hide();
  ArrangeRecentLayout();
  ClearHighlight();
}

void frmRecent::FrmPath_MouseMove() { Form_MouseMove(); }

void frmRecent::SetPreviewHeadings() {
  LblPreFile->setText(kPreHeadings[0]);
  LblPreTitle->setText(kPreHeadings[1]);
  LblPreDate->setText(kPreHeadings[2]);
}

void frmRecent::FrmFile_MouseMove() {
  FrmPreData->show();
  ArrangeRecentLayout();
  ClearHighlight();
  SetPreviewHeadings();
  Pic1->Canvas().Scale();
  Pic1->Canvas().SetBackColor(platform::RGB(255, 255, 255));
}

void frmRecent::LblPath_MouseMove(int Index) {
  ClearHighlight();
  QLabel* label = LblPath.at(Index);
  if (!label->text().isEmpty()) SetHighlight(label, true);
}

void frmRecent::LblFile_MouseMove(int Index) {
  QLabel* label = LblFile.at(Index);
  const std::string path = Text(label);
  if (!IsExistingFile(path)) {
    label->clear();
    label->setToolTip(QString());
    return;
  }
  if (Highlighted(label)) {
    if (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
    return;
  }
  ClearHighlight();
  SetHighlight(label, true);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setEnabled(false);

  doc_.Recent.RecentSelFile = path;
  ReadRecentPreview();

  LblPreFile->setText(QString::fromStdString(SplitRecentFile(path).second));
  LblPreTitle->setText(preview_.Title == kTitlePlaceholder ? QString() : QString::fromStdString(preview_.Title));
  LblPreDate->setText(QFileInfo(QString::fromStdString(path)).lastModified().toString("yyyy/MM/dd H:mm:ss"));

  doc_.Recent.RecentSelFile.clear();
  QApplication::restoreOverrideCursor();
  setEnabled(true);
}

void frmRecent::ReadRecentPreview() {
  if (!frame::ReadRecentPreview(doc_.Recent.RecentSelFile, preview_)) return;
  ++previewReads_;
  Dsp_Pic();
  // The dialog is disabled meanwhile, so no second preview can start here.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmRecent::Dsp_Pic() {
  PreviewView view;
  view.AzimuthDeg = doc_.Settings.View.ViewAzimuth;
  view.ElevationDeg = doc_.Settings.View.ViewElevation;
  view.LineWidth = doc_.Settings.ImgSet.OptLineWide;
  view.SupportsNeverTurn = doc_.Settings.ImgSet.ChkSupInRev == 1;
  DrawRecentPreview(Pic1->Canvas(), preview_, view);
}

// ---- Clicks ---------------------------------------------------------------

void frmRecent::StoreChecks() {
  doc_.Settings.RecentDlgHide = BoxValue(ChkRecentDiaDsp);
  doc_.Settings.RecentSort = BoxValue(ChkSort);
}

void frmRecent::LblPath_Click(int Index) {
  const std::string folder = Text(LblPath.at(Index));
  if (folder.empty()) return;
  doc_.Recent.RecentSelFolder = folder;
  doc_.Recent.RecentSelFile.clear();
  StoreChecks();
  accept();
}

void frmRecent::LblFile_Click(int Index) {
  const std::string path = Text(LblFile.at(Index));
  if (path.empty()) return;
  auto [folder, file] = SplitRecentFile(path);
  if (file.empty()) return;
  doc_.Recent.RecentSelFolder = folder;
  doc_.Recent.RecentSelFile = file;
  StoreChecks();
  accept();
}

void frmRecent::BtnClr_Click() {
  for (QLabel* label : LblPath) label->clear(), label->setToolTip(QString());
  for (QLabel* label : LblFile) label->clear(), label->setToolTip(QString());
}

void frmRecent::BtnSkip_Click() {
  if (LblPath[0]->text().isEmpty() && LblFile[0]->text().isEmpty()) {
    doc_.Recent.RecentPaths.clear();
    doc_.Recent.RecentFiles.clear();
  }
  StoreChecks();
  accept();
}

void frmRecent::BtnCancel_Click() {
  doc_.Dlg.DialogResult = -1;
  reject();
}

// ---- Events ---------------------------------------------------------------

bool frmRecent::eventFilter(QObject* watched, QEvent* event) {
  const bool move = event->type() == QEvent::MouseMove;
  const bool click = event->type() == QEvent::MouseButtonRelease &&
                     static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
  if (!move && !click) return QDialog::eventFilter(watched, event);
  for (int i = 0; i < kPathLabels; ++i) {
    if (watched != LblPath[i]) continue;
    move ? LblPath_MouseMove(i) : LblPath_Click(i);
    return true;
  }
  for (int i = 0; i < kFileLabels; ++i) {
    if (watched != LblFile[i]) continue;
    move ? LblFile_MouseMove(i) : LblFile_Click(i);
    return true;
  }
  if (move && watched == FrmPath) {
    FrmPath_MouseMove();
    return true;
  }
  if (move && watched == FrmFile) {
    FrmFile_MouseMove();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmRecent::mouseMoveEvent(QMouseEvent* event) {
  Form_MouseMove();
  QDialog::mouseMoveEvent(event);
}

void frmRecent::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (LoadHeight > 0) Form_Resize();
}

int ShowRecentDialog(FrameDoc& doc, QWidget* parent) {
  frmRecent dialog(doc, parent);
  platform::ExecModal(dialog);
  return doc.Dlg.DialogResult;
}

}  // namespace frame
