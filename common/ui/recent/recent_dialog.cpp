/*
 * Lets the user pick a recently used folder or file, with a preview of the file under the pointer.
 * Form_Load fills two columns of labels from the recent lists, and eventFilter turns pointer moves
 * and left clicks on them into the LblPath and LblFile handlers. A move highlights an entry and,
 * for a file, reads its preview; a click stores Choice and the check boxes and accepts. The layout
 * is worked out in twips of the outer window size and depends on LoadHeight and on whether the
 * preview panel is hidden. ShowRecentDialog runs the dialog and returns Choice.
 */
#include "common/ui/recent/recent_dialog.h"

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
#include "platform/core/twips.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"
#include "platform/qt/modal.h"

namespace recent {

using platform::BoxValue;


namespace {

// The designed client area, and the window frame the layout counts around
// it (the layout rules work on the window's outer size).
constexpr double kClientWidth = 14505, kClientHeight = 10305;
constexpr double kFrameWidth = 45, kFrameHeight = platform::kDialogFrameHeight;
// The least outer width is the client width plus the frame, 14505 + 45 = 14550. kDesignHeight is
// the outer height that the layout rules measure LoadHeight against.
constexpr double kMinWidth = 14550, kMaxHeight = 13710, kDesignHeight = 10815;
const QColor kHighlightBack(16, 101, 206);

using platform::ControlKind;
using platform::ControlRow;

// The entry labels LblPath(0..11) and LblFile(0..19) are added to their
// frames in a loop, the preview from the program's design.
constexpr ControlRow kRecentControls[] = {
    {"FrmFile", ControlKind::Frame, "", {240, 4800, 14055, 4575}, "最近使ったファイルを開く"},
    {"FrmSettei", ControlKind::Frame, "", {240, 9480, 6615, 735}},
    {"ChkRecentDiaDsp", ControlKind::CheckBox, "FrmSettei", {120, 240, 3960, 300}, "次回からこのダイアログを表示しない"},
    {"ChkSort", ControlKind::CheckBox, "FrmSettei", {4200, 240, 2280, 300}, "ソートして表示"},
    {"FrmButton", ControlKind::Frame, "", {9120, 9480, 5175, 735}},
    {"BtnClr", ControlKind::CommandButton, "FrmButton", {180, 150, 1455, 495}, "履歴のクリア"},
    {"BtnSkip", ControlKind::CommandButton, "FrmButton", {1860, 150, 1455, 495}, "スキップ"},
    {"BtnCancel", ControlKind::CommandButton, "FrmButton", {3540, 150, 1455, 495}, "キャンセル"},
    {"ImgCorner", ControlKind::PictureBox, "", {kClientWidth - 270, kClientHeight - 180, 180, 180}},
};

// The layout reads the sides it keeps back from the widget, so these values have gone through
// whole pixels and may differ slightly from the twips in the tables.
double TwipsX(const QWidget* w) { return platform::PixelsToTwips(w->x()); }
double TwipsY(const QWidget* w) { return platform::PixelsToTwips(w->y()); }
double TwipsW(const QWidget* w) { return platform::PixelsToTwips(w->width()); }
double TwipsH(const QWidget* w) { return platform::PixelsToTwips(w->height()); }

// Copies the label's palette and changes two roles. The back colour shows because EntryLabels
// turns on autoFillBackground.
void SetColors(QLabel* label, const QColor& back, const QColor& text) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, back);
  palette.setColor(QPalette::WindowText, text);
  label->setPalette(palette);
}

// The entries of a list frame, one below the other.
template <std::size_t N>
std::array<QLabel*, N> EntryLabels(platform::FormKit& kit, std::string_view frame, std::string_view name) {
  for (int i = 0; i < static_cast<int>(N); ++i) {
    // Entry i stands at 240 + 360 * i, so entry 11 is at 4200; ArrangeRecentLayout counts with the
    // same pitch when it hides file entries that do not fit.
    kit.Build(ControlRow{name, ControlKind::Label, frame, {120, 240.0 + 360 * i, 13695, 255}, "", i});
  }
  std::array<QLabel*, N> labels = kit.Array<QLabel, N>(name);
  for (QLabel* label : labels) {
    label->setAutoFillBackground(true);
    // Without tracking, Qt sends moves only while a button is held, and hovering would neither
    // highlight nor preview.
    label->setMouseTracking(true);
  }
  return labels;
}

// Entry k (from 1) of a list; empty past its end.
std::string Entry(const std::vector<std::string>& list, std::size_t k) { return k <= list.size() ? list[k - 1] : ""; }

// The whole path an entry label shows, however much of it its width lets through.
std::string Text(const QLabel* label) { return platform::ShownPath(label); }

// The error_code overload makes a path that cannot be examined count as no file instead of
// throwing.
bool IsExistingFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

// Returns a sorted copy without blank entries. The keys are compared through UCase, so {"b", "",
// "A"} gives {"A", "b"}, and entries with equal keys keep their order because the sort is stable.
std::vector<std::string> SortedRecentEntries(const std::vector<std::string>& entries) {
  std::vector<std::string> sorted;
  for (const std::string& e : entries) {
    if (!e.empty()) sorted.push_back(e);
  }
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const std::string& a, const std::string& b) { return basic::UCase(a) < basic::UCase(b); });
  return sorted;
}

// Cuts after the last slash, which stays with the folder: "/a/b/c.dat" gives "/a/b/" and "c.dat".
// Without a slash the folder is empty; with a slash at the end the name is empty, which
// LblFile_Click refuses.
std::pair<std::string, std::string> SplitRecentFile(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {"", path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// ---- RecentPicture --------------------------------------------------------

RecentPicture::RecentPicture(int widthPixels, int heightPixels, QWidget* parent)
    : QWidget(parent), canvas_(widthPixels, heightPixels) {
  setFixedSize(widthPixels, heightPixels);
  // Qt then does not clear the background before painting, so paintEvent has to cover the whole
  // widget; the canvas is made with the widget's own size.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A change of the canvas asks for a repaint, which happens when events are next processed.
  canvas_.SetChangedHook([this] { update(); });
}

void RecentPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, canvas_.ScreenImage());
}

// ---- frmRecent ------------------------------------------------------------

frmRecent::frmRecent(RecentState& recent, RecentOptionRefs options, RecentPurpose purpose,
                     const RecentDialogDesign& design, RecentPreview& preview, QWidget* parent)
    : QDialog(parent),
      recent_(recent),
      options_(options),
      purpose_(purpose),
      design_(design),
      preview_(preview),
      kit_(this) {
  setObjectName("frmRecent");
  setWindowTitle("最近使った...");
  setMouseTracking(true);

  kit_.Build(ControlRow{"FrmPath", ControlKind::Frame, "", {240, 120, design_.PathFrameWidth, 4605},
                        "最近使ったフォルダを開く"});
  kit_.Build(kRecentControls);
  kit_.Build(ControlRow{"FrmPreData", ControlKind::Panel, "", design_.PreviewFrame});
  kit_.Build(design_.PreviewLabels);
  FrmPath = kit_.Get<QGroupBox>("FrmPath");
  FrmFile = kit_.Get<QGroupBox>("FrmFile");
  FrmPreData = kit_.Get<QFrame>("FrmPreData");
  LblPreFile = kit_.Get<QLabel>("LblPreFile");
  LblPreTitle = kit_.Get<QLabel>("LblPreTitle");
  LblPreDate = kit_.Get<QLabel>("LblPreDate");
  FrmSettei = kit_.Get<QGroupBox>("FrmSettei");
  ChkRecentDiaDsp = kit_.Get<QCheckBox>("ChkRecentDiaDsp");
  ChkSort = kit_.Get<QCheckBox>("ChkSort");
  FrmButton = kit_.Get<QGroupBox>("FrmButton");
  BtnClr = kit_.Get<QPushButton>("BtnClr");
  BtnSkip = kit_.Get<QPushButton>("BtnSkip");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  ImgCorner = kit_.Get<QLabel>("ImgCorner");
  LblPath = EntryLabels<kPathLabels>(kit_, "FrmPath", "LblPath");
  LblFile = EntryLabels<kFileLabels>(kit_, "FrmFile", "LblFile");
  Pic1 = kit_.Make<RecentPicture>(FrmPreData, "Pic1", design_.Picture,
                                  platform::TwipsToWholePixels(design_.Picture.Width),
                                  platform::TwipsToWholePixels(design_.Picture.Height));
  Pic1->Canvas().SetBackColor(platform::RGB(255, 255, 255));

  // The frames need tracking and the filter too: the space between the labels belongs to them, and
  // moves there clear the highlight and show or hide the preview.
  for (QWidget* frame : std::initializer_list<QWidget*>{FrmPath, FrmFile}) {
    frame->setMouseTracking(true);
    frame->installEventFilter(this);
  }
  for (QLabel* label : LblPath) label->installEventFilter(this);
  for (QLabel* label : LblFile) label->installEventFilter(this);
  FrmPreData->setAutoFillBackground(true);
  QPalette white = FrmPreData->palette();
  white.setColor(QPalette::Window, Qt::white);
  FrmPreData->setPalette(white);

  platform::OnClick(this, ChkSort, [this] { ChkSort_Click(); });
  platform::OnClick(this, BtnClr, [this] { BtnClr_Click(); });
  platform::OnClick(this, BtnSkip, [this] { BtnSkip_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });

  const QSize client(platform::TwipsToWholePixels(kClientWidth), platform::TwipsToWholePixels(kClientHeight));
  setMinimumSize(client);
  resize(client);
  // Form_Load comes after the resize because it records the outer height as LoadHeight, and before
  // Form_Resize, whose rules are built on that height.
  Form_Load();
  Form_Resize();
}

double frmRecent::OuterWidthTwips() const { return platform::PixelsToTwips(width()) + kFrameWidth; }
double frmRecent::OuterHeightTwips() const { return platform::PixelsToTwips(height()) + kFrameHeight; }

void frmRecent::Form_Load() {
  LoadHeight = OuterHeightTwips();
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->window()->windowIcon());
  if (purpose_ == RecentPurpose::Save) {
    FrmPath->setTitle("最近使ったフォルダに保存");
    FrmFile->setTitle("最近使ったファイルに保存");
  }
  {
    // Signals are blocked so that setting the stored choice cannot set off a handler; the lists
    // are filled once, after the box has its state, because FillRecentLists reads the box.
    const QSignalBlocker block(ChkSort);
    ChkSort->setChecked(options_.RecentSort == 1);
  }
  FillRecentLists();
}

// Fills the labels from the lists as stored or from sorted copies, so unticking the box brings
// back the stored order. Entries beyond the number of labels are not shown, and labels past the
// end of a list become blank.
void frmRecent::FillRecentLists() {
  const RecentState& recent = recent_;
  const bool sorted = ChkSort->isChecked();
  const std::vector<std::string> paths = sorted ? SortedRecentEntries(recent.RecentPaths) : recent.RecentPaths;
  const std::vector<std::string> files = sorted ? SortedRecentEntries(recent.RecentFiles) : recent.RecentFiles;
  for (int k = 1; k <= kPathLabels; ++k) platform::ShowPath(LblPath[k - 1], Entry(paths, k));
  for (int k = 1; k <= kFileLabels; ++k) platform::ShowPath(LblFile[k - 1], Entry(files, k));
}

void frmRecent::ChkSort_Click() { FillRecentLists(); }

bool frmRecent::Highlighted(const QLabel* label) const { return label->property("highlighted").toBool(); }

// The property is the record that Highlighted reads and the colours are its display, so both
// change here together. LblFile_MouseMove uses it to tell whether an entry's preview has been read
// already.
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

// Places the corner mark from the right and bottom edges, then the rest. With LoadHeight at the
// design height D is 0, and W = 14550, H = 10815 give 14235 and 10125, the mark's place in the
// control table.
void frmRecent::Form_Resize() {
  const double D = LoadHeight - kDesignHeight;
  const double W = std::max(OuterWidthTwips(), kMinWidth);
  const double H = std::min(std::max(OuterHeightTwips(), LoadHeight), kMaxHeight);
  platform::SetTwips(ImgCorner, {W - 315 - D, H - 690 - D, 180, 180});
  ArrangeRecentLayout();
}

void frmRecent::ArrangeRecentLayout() {
  const double D = LoadHeight - kDesignHeight;
  // W and H are limited as in Form_Resize, since pointer moves call this directly. A window below
  // the minimum is laid out as if it had it, and past kMaxHeight the layout stops growing.
  const double W = std::max(OuterWidthTwips(), kMinWidth);
  const double H = std::min(std::max(OuterHeightTwips(), LoadHeight), kMaxHeight);

  // isHidden reports the panel's own hide state, not whether it is on the screen, so the width can
  // be worked out before the dialog is shown. With the panel hidden, the folder frame takes the
  // full width, 14550 - 615 = 13935 at the least.
  const double pathWidth = FrmPreData->isHidden() ? W - 615 : W - design_.PathGapBesidePreview;
  platform::SetTwips(FrmPath, {TwipsX(FrmPath), TwipsY(FrmPath), pathWidth, TwipsH(FrmPath)});
  for (QLabel* label : LblPath) {
    platform::SetTwips(label, {TwipsX(label), TwipsY(label), pathWidth - 240, TwipsH(label)});
  }

  // At the design height of 10815 the frame gets 4575, its height in the control table.
  const double fileWidth = W - 615, fileHeight = H - 6240;
  platform::SetTwips(FrmFile, {TwipsX(FrmFile), TwipsY(FrmFile), fileWidth, fileHeight});
  for (int i = 0; i < kFileLabels; ++i) {
    QLabel* label = LblFile[i];
    platform::SetTwips(label, {TwipsX(label), TwipsY(label), fileWidth - 240, TwipsH(label)});
    // At the design height entry 11 still fits, ending at 4470 of 4575. Entry 12 needs 240 + 4320
    // + 270 = 4830 and so appears from H = 11070; at kMaxHeight the frame is 7470 high and entry
    // 19, which needs 7350, fits.
    if (i >= 12) label->setVisible(240 + 360 * i + 270 <= fileHeight);
  }

  platform::SetTwips(FrmPreData,
                     {W - design_.PreviewGapFromRight, TwipsY(FrmPreData), TwipsW(FrmPreData), TwipsH(FrmPreData)});
  platform::SetTwips(FrmButton, {W - 5550 - D, H - 1335 - D, TwipsW(FrmButton), TwipsH(FrmButton)});
  platform::SetTwips(FrmSettei, {TwipsX(FrmSettei), H - 1335 - D, TwipsW(FrmSettei), TwipsH(FrmSettei)});
}

// ---- Pointer movement -----------------------------------------------------

void frmRecent::Form_MouseMove() {
  // The panel is hidden first, because ArrangeRecentLayout takes the folder frame's width from its
  // state.
  FrmPreData->hide();
  ArrangeRecentLayout();
  ClearHighlight();
}

void frmRecent::FrmPath_MouseMove() { Form_MouseMove(); }

void frmRecent::SetPreviewHeadings() {
  for (const ControlRow& row : design_.PreviewLabels) {
    // The caption's length goes along with its data, so no closing zero byte is needed. A row
    // without a label of that name is passed over.
    if (QLabel* label = PreviewLabel(row.Name)) label->setText(QString::fromUtf8(row.Caption.data(), row.Caption.size()));
  }
}

QLabel* frmRecent::PreviewLabel(std::string_view name) const {
  // A control of another type gives null, which the callers test.
  return qobject_cast<QLabel*>(kit_.FindControl(name));
}

void frmRecent::FrmFile_MouseMove() {
  // Between the entries no file is chosen, so the panel carries the design's captions instead of
  // the last file's texts. It is shown before the layout runs, so that the folder frame makes room
  // for it.
  FrmPreData->show();
  ArrangeRecentLayout();
  ClearHighlight();
  SetPreviewHeadings();
  Pic1->Canvas().Scale();
  Pic1->Canvas().SetBackColor(platform::RGB(255, 255, 255));
}

void frmRecent::LblPath_MouseMove(int Index) {
  // A blank entry clears the old highlight but gets none itself.
  ClearHighlight();
  QLabel* label = LblPath.at(Index);
  if (!Text(label).empty()) SetHighlight(label, true);
}

void frmRecent::LblFile_MouseMove(int Index) {
  QLabel* label = LblFile.at(Index);
  const std::string path = Text(label);
  // A file that is gone loses its entry at the first touch: with the label blank, LblFile_Click
  // ignores it. The stored list is not changed here.
  if (!IsExistingFile(path)) {
    platform::ShowPath(label, "");
    return;
  }
  // Moves come in streams while the pointer crosses an entry; a highlighted one has been through
  // the steps below, so its file is not read again. An override cursor still set is taken off Qt's
  // cursor stack.
  if (Highlighted(label)) {
    if (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
    return;
  }
  ClearHighlight();
  SetHighlight(label, true);
  // The wait cursor and the disabled dialog cover the reading and drawing. Each setOverrideCursor
  // needs its own restoreOverrideCursor, so a new way out of the steps below has to undo both.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setEnabled(false);

  // ReadRecentPreview takes its path from previewFile_, which is filled for this one call and
  // emptied again below.
  previewFile_ = path;
  ReadRecentPreview();

  LblPreFile->setText(QString::fromStdString(SplitRecentFile(path).second));
  LblPreTitle->setText(QString::fromStdString(preview_.ShownTitle()));
  // This is the file's own time of last change; H gives the hour without a leading zero.
  LblPreDate->setText(QFileInfo(QString::fromStdString(path)).lastModified().toString("yyyy/MM/dd H:mm:ss"));
  for (const auto& [name, text] : preview_.LabelTexts()) {
    if (QLabel* label = PreviewLabel(name)) label->setText(QString::fromStdString(text));
  }

  previewFile_.clear();
  QApplication::restoreOverrideCursor();
  setEnabled(true);
}

void frmRecent::ReadRecentPreview() {
  // When Read returns false, nothing is drawn or counted here.
  if (!preview_.Read(previewFile_)) return;
  ++previewReads_;
  preview_.Draw(Pic1->Canvas());
  // The dialog is disabled meanwhile, so no second preview can start here.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// ---- Clicks ---------------------------------------------------------------

void frmRecent::StoreChecks() {
  // Runs on the ways out that accept: both label clicks and the skip button. Cancel and the close
  // box leave options_ as they were.
  options_.RecentDlgHide = BoxValue(ChkRecentDiaDsp);
  options_.RecentSort = BoxValue(ChkSort);
}

// A folder choice has an empty file name, which tells it from a file choice. A click on a blank
// label does nothing and the dialog stays open.
void frmRecent::LblPath_Click(int Index) {
  const std::string folder = Text(LblPath.at(Index));
  if (folder.empty()) return;
  Choice = RecentChoice{folder, ""};
  StoreChecks();
  accept();
}

// Hands back folder and name apart, the folder with its closing slash.
void frmRecent::LblFile_Click(int Index) {
  const std::string path = Text(LblFile.at(Index));
  if (path.empty()) return;
  auto [folder, file] = SplitRecentFile(path);
  if (file.empty()) return;
  Choice = RecentChoice{folder, file};
  StoreChecks();
  accept();
}

// Blanks the labels alone. The stored lists are emptied by BtnSkip_Click, so Cancel after this
// keeps the history, and a click on the sort box fills the labels again from the lists.
void frmRecent::BtnClr_Click() {
  for (QLabel* label : LblPath) platform::ShowPath(label, "");
  for (QLabel* label : LblFile) platform::ShowPath(label, "");
}

// When the first label of both columns is blank, as after BtnClr_Click, the stored lists are
// emptied. The dialog accepts without setting Choice, so the caller gets none as after Cancel, but
// the check boxes are stored.
void frmRecent::BtnSkip_Click() {
  if (Text(LblPath[0]).empty() && Text(LblFile[0]).empty()) {
    recent_.RecentPaths.clear();
    recent_.RecentFiles.clear();
  }
  StoreChecks();
  accept();
}

void frmRecent::BtnCancel_Click() {
  Choice.reset();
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
    // Returning true ends the event at the label; a move that went on to the frame would reach the
    // frame's handler, which clears the highlight just set.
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

// Moves that no child takes, such as those over the bare dialog, hide the preview and clear the
// highlight.
void frmRecent::mouseMoveEvent(QMouseEvent* event) {
  Form_MouseMove();
  QDialog::mouseMoveEvent(event);
}

void frmRecent::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The layout rules need the height that Form_Load records, so a resize before that is not laid
  // out; the constructor calls Form_Resize itself at its end.
  if (LoadHeight > 0) Form_Resize();
}

std::optional<RecentChoice> ShowRecentDialog(RecentState& recent, RecentOptionRefs options, RecentPurpose purpose,
                                             const RecentDialogDesign& design, RecentPreview& preview,
                                             QWidget* parent) {
  frmRecent dialog(recent, options, purpose, design, preview, parent);
  platform::ExecModal(dialog);
  // Choice, not the exit code, is the answer: it is set just before a label click accepts, so
  // skip, cancel and the close box hand back none.
  return dialog.Choice;
}

}  // namespace recent
