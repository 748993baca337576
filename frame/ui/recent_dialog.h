#pragma once
// The recent-files dialog shown before the open and save dialogs: the
// recently used folders and data files of the document's lists. A click on
// a folder makes the file dialog start there; a click on a file chooses it
// (open) or proposes its folder and name (save). While the pointer rests on
// a file, the dialog shows the file's name, title, date and a drawing of its
// structure. The choice goes back to the command; Cancel ends the command,
// the close box lets it go on to its file dialog.

#include <QDialog>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "frame/files/recent_preview.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/qimage_canvas.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace frame {

struct FrameDoc;

// The command the dialog is shown for (DialogResult on the way in).
enum class RecentPurpose : std::int16_t { Open = 1, Save = 2 };

// The choice: the folder the file dialog starts in and the file chosen
// (RecentSelFolder, RecentSelFile), each "" when none.
struct RecentChoice {
  std::string Folder;
  std::string File;
  bool operator==(const RecentChoice&) const = default;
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

  frmRecent(FrameDoc& doc, RecentPurpose purpose, QWidget* parent = nullptr);

  void Form_Load();
  void Form_Resize();
  void FillRecentLists();
  void ClearHighlight();
  void ArrangeRecentLayout();
  void ReadRecentPreview();
  void Dsp_Pic();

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
  const RecentPreviewData& PreviewData() const { return preview_; }
  // How often a file was read for the preview.
  int PreviewReads() const { return previewReads_; }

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

  FrameDoc& doc_;
  RecentPurpose purpose_;
  platform::FormKit kit_;
  // The file under the pointer while its preview is read.
  std::string previewFile_;
  RecentPreviewData preview_;
  int previewReads_ = 0;
};

// Shows the dialog modally (through platform::ExecModal).
std::optional<RecentChoice> ShowRecentDialog(FrameDoc& doc, RecentPurpose purpose, QWidget* parent = nullptr);

// The entries shown when sorting: the non-empty texts in ascending order
// without regard to letter case.
std::vector<std::string> SortedRecentEntries(const std::vector<std::string>& entries);

// A file entry split after its last folder separator: the folder with the
// separator, and the file name.
std::pair<std::string, std::string> SplitRecentFile(const std::string& path);

}  // namespace frame
