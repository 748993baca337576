#pragma once
// The settings panel of the print preview: the header line, title and
// comment, picture and row colours, type, margins, row insertions and page
// numbers, a place for the output template, and below them either the
// print panel (print layout, printer information and the print buttons) or
// the PDF panel (password and permissions). A thin form over the panel's
// values (frame/report/print/report_panel.h): it shows them, hands every
// change back and says when a change asks for a refresh of the preview.

#include <QWidget>
#include <array>
#include <functional>

#include "frame/report/print/report_panel.h"
#include "platform/qt/form_kit.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;

namespace frame {

struct PrinterInfo;

// The print layouts' pictures beside their options are this many pixels
// square.
inline constexpr int kPrintLayoutPictureSize = 16;

class ReportSettingsPanel : public QWidget {
 public:
  explicit ReportSettingsPanel(QWidget* parent);

  // Shows the values; no change is reported while they are put in.
  void Show(const ReportPanelValues& values);
  const ReportPanelValues& Values() const { return values_; }
  // The printer information and the print layouts the paper allows.
  void ShowPrinter(const PrinterInfo& info, int paperOrient, int printMode);
  // The lower panel: the PDF panel, or the print panel.
  void ShowPdfPanel(bool pdf);
  // While a change is not shown in the preview, only the refresh is offered.
  void ShowRefreshState(bool pending);
  // The password rule: the password box and the permissions follow the tick.
  void ApplyPasswordRule();

  // A change that the preview does not show yet; `refreshNow` for the
  // picture and row colours, which refresh at once.
  std::function<void(bool refreshNow)> Changed;

  platform::FormKit& Kit() { return kit_; }

  std::array<QLineEdit*, 3> TxtDeli{};
  QCheckBox* ChkFile = nullptr;
  QCheckBox* Chkdate = nullptr;
  QLineEdit* TxtTitle = nullptr;
  QPlainTextEdit* TxtComment = nullptr;
  std::array<QPushButton*, 2> BtnClr{};
  QComboBox* ComboImgScale = nullptr;
  std::array<QRadioButton*, 2> OptImgColor{};
  std::array<QRadioButton*, 3> OptGyoCol{};
  QTabWidget* SSTab1 = nullptr;
  QComboBox* ComboFontSize = nullptr;
  QComboBox* ComboGyoukan = nullptr;
  std::array<QLineEdit*, 6> TxtSheetSet{};
  std::array<QScrollBar*, 4> VScrollMargin{};
  QCheckBox* ChkInsPageHeader = nullptr;
  QCheckBox* ChkInsKoumoku = nullptr;
  QComboBox* ComboInsKoumokuID = nullptr;
  QCheckBox* ChkInsKaragyo = nullptr;
  QCheckBox* ChkPageOut = nullptr;
  std::array<QRadioButton*, 3> OptPagePos{};
  QCheckBox* ChkPageSum = nullptr;
  QCheckBox* ChkPageInpSum = nullptr;
  // The place of the output template's chooser; the chooser fills it.
  QGroupBox* FrmTemplate = nullptr;
  // Print panel.
  QWidget* FrmPrintOut = nullptr;
  std::array<QRadioButton*, 4> OptPrintMode{};
  std::array<QLabel*, 4> LblPrtInfo{};
  QPushButton* BtnPrtSetup = nullptr;
  QPushButton* BtnPrintOut = nullptr;
  QPushButton* BtnSetOK = nullptr;
  // PDF panel.
  QWidget* FrmPdfOut = nullptr;
  QCheckBox* ChkPassWord = nullptr;
  QLineEdit* TxtPass = nullptr;
  QGroupBox* FrmPermissions = nullptr;
  std::array<QCheckBox*, 3> ChkPermissions{};
  QPushButton* BtnPdfOut = nullptr;
  // 0 on the PDF panel, 1 on the print panel.
  std::array<QPushButton*, 2> BtnCancel{};
  QPushButton* BtnArvRefresh = nullptr;
  QPushButton* BtnFullPreView = nullptr;

 private:
  void Wire();
  void Mark(bool refreshNow = false);
  void ShowPageNumberEnabling();

  platform::FormKit kit_;
  ReportPanelValues values_;
  PageNumberEnabling pageNumbers_;
  bool loading_ = false;
};

// The panel's designed size in twips.
inline constexpr double kReportPanelWidth = 6855, kReportPanelHeight = 8415;

}  // namespace frame
