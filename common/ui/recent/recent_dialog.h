#pragma once
// The recent-files dialog that every program shows before its open and save
// dialogs: the recently used folders and data files of its lists. A click on
// a folder makes the file dialog start there; a click on a file chooses it
// (open) or proposes its folder and name (save). While the pointer rests on
// a file, the dialog shows the file's name, title and date and the program's
// preview of it (RecentPreview: its own reading of the file, its own
// drawing, its own labels). The choice goes back to the command; Cancel
// ends the command, the close box lets it go on to its file dialog.

#include <QDialog>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/recent/recent_files.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/qimage_canvas.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class Canvas;
}  // namespace platform

namespace recent {

// The command the dialog is shown for (DialogResult on the way in).
enum class RecentPurpose : std::int16_t { Open = 1, Save = 2 };

// The choice: the folder the file dialog starts in and the file chosen
// (RecentSelFolder, RecentSelFile), each "" when none.
struct RecentChoice {
  std::string Folder;
  std::string File;
  bool operator==(const RecentChoice&) const = default;
};

// Where the program keeps the dialog's two options (with its settings): the
// dialog reads the sort switch when it opens and stores both when a choice
// or Skip closes it.
struct RecentOptionRefs {
  std::int16_t& RecentDlgHide;
  std::int16_t& RecentSort;
};

// A program's preview of a data file under the pointer.
class RecentPreview {
 public:
  virtual ~RecentPreview() = default;
  // Reads the preview of the file at path; false when nothing was read (an
  // empty path or a file that is not there), and then nothing is drawn.
  virtual bool Read(const std::string& path) = 0;
  // The title read, as the title label shows it: the program's placeholder
  // titles of a file never titled show as nothing.
  virtual std::string ShownTitle() const = 0;
  // Draws what was read last into the picture, which it clears first.
  virtual void Draw(platform::Canvas& pic) = 0;
  // The texts of the program's own preview labels after a drawing, by
  // their names (empty: none).
  virtual std::vector<std::pair<std::string, std::string>> LabelTexts() const { return {}; }
};

// The program's layout of the preview, in twips. The dialog's other controls
// are the same in every program.
struct RecentDialogDesign {
  // FrmPath's designed width, and the width it keeps free at the window's
  // right edge beside the preview (its width is then window width - this).
  double PathFrameWidth = 0;
  double PathGapBesidePreview = 0;
  // FrmPreData's designed rectangle, and its left edge as measured from the
  // window's right edge (left = window width - this).
  platform::TwipsRect PreviewFrame;
  double PreviewGapFromRight = 0;
  // The labels inside FrmPreData, their captions the headings they show
  // between two files: LblPreFile, LblPreTitle and LblPreDate (which the
  // dialog fills), then the program's own (which its preview fills).
  std::vector<platform::ControlRow> PreviewLabels;
  // Pic1 inside FrmPreData.
  platform::TwipsRect Picture;
};

// The preview's picture box: shows its canvas, which keeps the size it was
// made with.
class RecentPicture : public QWidget {
  Q_OBJECT

 public:
  RecentPicture(int widthPixels, int heightPixels, QWidget* parent = nullptr);
  platform::QImageCanvas& Canvas() { return canvas_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  platform::QImageCanvas canvas_;
};

class frmRecent : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kPathLabels = 12;
  static constexpr int kFileLabels = 20;

  frmRecent(RecentState& recent, RecentOptionRefs options, RecentPurpose purpose, const RecentDialogDesign& design,
            RecentPreview& preview, QWidget* parent = nullptr);

  void Form_Load();
  void Form_Resize();
  void FillRecentLists();
  void ClearHighlight();
  void ArrangeRecentLayout();
  void ReadRecentPreview();

  void Form_MouseMove();
  void FrmPath_MouseMove();
  void FrmFile_MouseMove();
  void LblPath_MouseMove(int Index);
  void LblFile_MouseMove(int Index);
  void LblPath_Click(int Index);
  void LblFile_Click(int Index);
  void ChkSort_Click();
  void BtnClr_Click();
  void BtnSkip_Click();
  void BtnCancel_Click();

  bool Highlighted(const QLabel* label) const;
  // How often a file was read for the preview.
  int PreviewReads() const { return previewReads_; }
  // A label of the preview by its name; nullptr for none.
  QLabel* PreviewLabel(std::string_view name) const;

  QGroupBox* FrmPath = nullptr;
  std::array<QLabel*, kPathLabels> LblPath{};
  QGroupBox* FrmFile = nullptr;
  std::array<QLabel*, kFileLabels> LblFile{};
  QFrame* FrmPreData = nullptr;
  QLabel* LblPreFile = nullptr;
  QLabel* LblPreTitle = nullptr;
  QLabel* LblPreDate = nullptr;
  RecentPicture* Pic1 = nullptr;
  QGroupBox* FrmSettei = nullptr;
  QCheckBox* ChkRecentDiaDsp = nullptr;
  QCheckBox* ChkSort = nullptr;
  QGroupBox* FrmButton = nullptr;
  QPushButton* BtnClr = nullptr;
  QPushButton* BtnSkip = nullptr;
  QPushButton* BtnCancel = nullptr;
  QLabel* ImgCorner = nullptr;

  double LoadHeight = 0;  // outer height at load, twips
  // Empty until an entry is chosen; none after Cancel.
  std::optional<RecentChoice> Choice = RecentChoice{};

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SetHighlight(QLabel* label, bool on);
  void StoreChecks();
  void SetPreviewHeadings();
  double OuterWidthTwips() const;
  double OuterHeightTwips() const;

  RecentState& recent_;
  RecentOptionRefs options_;
  RecentPurpose purpose_;
  const RecentDialogDesign& design_;
  RecentPreview& preview_;
  platform::FormKit kit_;
  // The file under the pointer while its preview is read.
  std::string previewFile_;
  int previewReads_ = 0;
};

// Shows the dialog modally (through platform::ExecModal).
std::optional<RecentChoice> ShowRecentDialog(RecentState& recent, RecentOptionRefs options, RecentPurpose purpose,
                                             const RecentDialogDesign& design, RecentPreview& preview,
                                             QWidget* parent = nullptr);

// The entries shown when sorting: the non-empty texts in ascending order
// without regard to letter case.
std::vector<std::string> SortedRecentEntries(const std::vector<std::string>& entries);

// A file entry split after its last folder separator: the folder with the
// separator, and the file name.
std::pair<std::string, std::string> SplitRecentFile(const std::string& path);

}  // namespace recent
