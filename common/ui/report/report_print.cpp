#include "common/ui/report/report_print.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryFile>
#include <memory>
#include <stdexcept>

#include "common/report/report_settings.h"
#include "common/ui/report/report_render.h"
#include "platform/core/message_box.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/modal.h"
#include "platform/qt/print_queue.h"

namespace report {
namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPoint = 20;

QPageSize PageSizeOf(int code) {
  const QPageSize::PageSizeId id = QPageSize::id(code);
  return QPageSize(id == QPageSize::Custom ? QPageSize::A4 : id);
}

// The names of the paper sources the system's printers number.
const char* SourceName(int source) {
  switch (source) {
    case QPrinter::OnlyOne: return "1段目のみ";
    case QPrinter::Lower: return "下段";
    case QPrinter::Middle: return "中段";
    case QPrinter::Manual: return "手差し";
    case QPrinter::Envelope: return "封筒";
    case QPrinter::EnvelopeManual: return "封筒手差し";
    case QPrinter::Auto: return "自動選択";
    case QPrinter::Tractor: return "トラクタ";
    case QPrinter::SmallFormat: return "小型用紙";
    case QPrinter::LargeFormat: return "大型用紙";
    case QPrinter::LargeCapacity: return "大容量トレイ";
    case QPrinter::Cassette: return "カセット";
    case QPrinter::FormSource: return "用紙トレイ";
    default: return "";
  }
}

// A job for one of the system's printers goes through its print queue; one
// for a file (a PDF printer, the scripted output) is written there. Which
// way a job goes is the printer's alone: a scripted print queue stands in
// for the system's below the hand-off and changes nothing here.
bool GoesToQueue(const QPrinter& printer) {
  if (ScriptedPrintOutput::Current() != nullptr || !printer.outputFileName().isEmpty()) return false;
  return printer.outputFormat() == QPrinter::NativeFormat;
}

// A report printer for a printer the settings name but the system does not
// have: it prints nowhere, and says which printer it stood for.
class MissingPrinter : public QPrinter {
 public:
  explicit MissingPrinter(std::string name) : QPrinter(QPrinter::HighResolution), name_(std::move(name)) {}
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

// Why a printer that is neither one of the system's nor a file cannot
// print: Qt would hand such a job to a printer it picks itself, or to none
// without a word.
std::string NoPrinterText(const std::string& missingName) {
  const std::string choose = "印刷設定でプリンタを選んでください．";
  if (!missingName.empty()) return "プリンタ " + missingName + " がありません．" + choose;
  return "印刷するプリンタがありません．" + choose;
}

std::string NoPrinterText(const QPrinter& printer) {
  const auto* missing = dynamic_cast<const MissingPrinter*>(&printer);
  return NoPrinterText(missing != nullptr ? missing->Name() : std::string());
}

// A new printer is the system's default, or without one the first of its
// printers; and it stays so when given a name the system does not have.
bool SystemHasPrinter(QPrinter& printer, const std::string& name) {
  return !name.empty() && printer.printerName().toStdString() == name;
}

// The queue of a printer: its name without the instance after "/".
std::string QueueName(const QPrinter& printer) { return printer.printerName().section('/', 0, 0).toStdString(); }

// What the job asks of the queue, as Qt asks it when it hands a job over
// itself: the paper, the copies, the sides and the orientation.
platform::PrintJobOptions QueueOptions(const QPrinter& printer) {
  platform::PrintJobOptions options{{"media", printer.pageLayout().pageSize().key().toStdString()}};
  if (printer.copyCount() > 1) {
    options.emplace_back("copies", std::to_string(printer.copyCount()));
    if (printer.collateCopies()) options.emplace_back("Collate", "True");
  }
  const bool landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
  switch (printer.duplex()) {
    case QPrinter::DuplexNone: options.emplace_back("sides", "one-sided"); break;
    case QPrinter::DuplexAuto:
      options.emplace_back("sides", landscape ? "two-sided-short-edge" : "two-sided-long-edge");
      break;
    case QPrinter::DuplexLongSide: options.emplace_back("sides", "two-sided-long-edge"); break;
    case QPrinter::DuplexShortSide: options.emplace_back("sides", "two-sided-short-edge"); break;
  }
  if (landscape) options.emplace_back("landscape", "");
  return options;
}

// A print target over a QPrinter: twips of the sheet become device pixels
// of the printer; the painter starts with the first sheet, so a report
// without pages prints nothing. A job for a print queue is drawn into a
// spool file, and ending the job hands the file to the queue and reads its
// answer: Qt's own hand-off drops it, and a queue that does not take the
// job would lose the print without a word.
class QPrinterTarget : public PrintTarget {
 public:
  QPrinterTarget(QPrinter& printer, const ReportPages& pages) : printer_(printer), pages_(pages) {
    printer_.setFullPage(true);
  }
  ~QPrinterTarget() override {
    AbortJob();
    if (spool_ && printer_.outputFormat() == QPrinter::NativeFormat) printer_.setOutputFileName(QString());
  }

  double PaperWidth() override { return printer_.pageLayout().fullRectPoints().width() * kTwipsPerPoint; }
  double PaperHeight() override { return printer_.pageLayout().fullRectPoints().height() * kTwipsPerPoint; }

  void StartJob(const std::string& name) override {
    printer_.setDocName(QString::fromStdString(name));
    if (GoesToQueue(printer_)) {
      Spool();
    } else if (ScriptedPrintOutput::Current() == nullptr && printer_.outputFileName().isEmpty()) {
      throw std::runtime_error(NoPrinterText(printer_));
    }
    if (!printer_.isValid()) throw std::runtime_error("プリンタが使用できません．");
  }

  void StartSheet() override {
    if (!painter_.isActive()) {
      if (!painter_.begin(&printer_)) throw std::runtime_error("プリンタが印刷を開始できません．");
      drawn_ = true;
      return;
    }
    if (!printer_.newPage()) throw std::runtime_error("プリンタが次の用紙を開始できません．");
  }

  void DrawPage(int index, const SheetCell& cell) override {
    if (index < 0 || static_cast<std::size_t>(index) >= pages_.Pages.size()) {
      throw std::out_of_range("no such report page");
    }
    const double k = printer_.resolution() / kTwipsPerInch;
    PaintReportPage(painter_, pages_.Pages[static_cast<std::size_t>(index)],
                    QRectF(cell.Left * k, cell.Top * k, cell.Width * k, cell.Height * k), pages_.FontName);
  }

  void EndSheet() override {}

  void EndJob() override {
    if (painter_.isActive() && !painter_.end()) throw std::runtime_error("プリンタが印刷を終了できません．");
    if (!spool_ || !drawn_) return;
    const platform::PrintJobAnswer answer = platform::SubmitPrintJob(
        QueueName(printer_), spool_->fileName().toStdString(), printer_.docName().toStdString(), QueueOptions(printer_));
    if (!answer.Taken()) {
      throw std::runtime_error("プリンタ " + QueueName(printer_) + " の印刷キューが印刷ジョブを受け付けませんでした．\n" +
                               answer.Refusal);
    }
  }

  void AbortJob() noexcept override {
    if (!painter_.isActive()) return;
    printer_.abort();
    painter_.end();
  }

 private:
  // The printer draws into a spool file of its own, removed with the target.
  void Spool() {
    spool_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/zenk-print-XXXXXX.prn");
    if (!spool_->open()) throw std::runtime_error("印刷用の一時ファイルを作成できません．");
    spool_->close();
    printer_.setOutputFileName(spool_->fileName());
  }

  QPrinter& printer_;
  const ReportPages& pages_;
  QPainter painter_;
  std::unique_ptr<QTemporaryFile> spool_;
  bool drawn_ = false;
};

// The progress of a run, with the scripted hook.
class WatchedProgress : public PrintProgress {
 public:
  explicit WatchedProgress(PrintProgressWindow* window) : window_(window) {}
  void Preparing(int pageCount) override {
    if (window_ != nullptr) window_->Preparing(pageCount);
  }
  void Printing(int index, int pageCount) override {
    if (window_ != nullptr) window_->Printing(index, pageCount);
    if (ScriptedPrintOutput* scripted = ScriptedPrintOutput::Current(); scripted && scripted->OnPage) {
      scripted->OnPage(window_, index);
    }
  }
  bool StopRequested() override {
    if (window_ != nullptr) return window_->StopRequested();
    QApplication::processEvents();
    return false;
  }

 private:
  PrintProgressWindow* window_;
};

ScriptedPrintOutput* g_scripted = nullptr;

}  // namespace

void ApplyReportPrinter(QPrinter& printer, const ReportSettings& s) {
  if (!s.PrinterName.empty()) printer.setPrinterName(QString::fromStdString(s.PrinterName));
  printer.setPageSize(PageSizeOf(s.PaperSize));
  if (s.PaperBin >= 0 && s.PaperBin <= QPrinter::LastPaperSource) {
    printer.setPaperSource(static_cast<QPrinter::PaperSource>(s.PaperBin));
  }
  printer.setPageOrientation(s.PaperOrient == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void TakeReportPrinter(const QPrinter& printer, ReportSettings& s) {
  s.PrinterName = printer.printerName().toStdString();
  const int code = printer.pageLayout().pageSize().windowsId();
  if (code > 0) s.PaperSize = static_cast<std::int16_t>(code);
  s.PaperBin = static_cast<std::int16_t>(printer.paperSource());
  s.PaperOrient = printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

namespace {

const ScriptedSystemPrinter* g_systemPrinter = nullptr;

// The default print queue of the system: its name and default paper; the
// queues name no default source or orientation, so the printer chooses
// its source and the paper stands upright.
std::optional<SystemPrinter> CurrentSystemPrinter() {
  if (const ScriptedSystemPrinter* scripted = ScriptedSystemPrinter::Current()) return scripted->Printer();
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return std::nullopt;
  SystemPrinter p;
  p.Name = info.printerName().toStdString();
  const int code = info.defaultPageSize().windowsId();
  if (code > 0) p.PaperSize = static_cast<std::int16_t>(code);
  p.PaperBin = QPrinter::Auto;
  return p;
}

}  // namespace

ScriptedSystemPrinter::ScriptedSystemPrinter(std::optional<SystemPrinter> printer)
    : printer_(std::move(printer)), previous_(g_systemPrinter) {
  g_systemPrinter = this;
}

ScriptedSystemPrinter::~ScriptedSystemPrinter() { g_systemPrinter = previous_; }

const ScriptedSystemPrinter* ScriptedSystemPrinter::Current() { return g_systemPrinter; }

void TakeSystemPrinter(ReportSettings& s) {
  const std::optional<SystemPrinter> printer = CurrentSystemPrinter();
  const SystemPrinter p = printer.value_or(SystemPrinter{});
  s.PrinterName = printer ? p.Name : std::string();
  s.PaperSize = p.PaperSize;
  s.PaperBin = p.PaperBin;
  s.PaperOrient = p.PaperOrient;
}

PrinterInfo PrinterInfoOf(const ReportSettings& s) {
  PrinterInfo info;
  info.Name = s.PrinterName.empty() ? "（プリンタなし）" : s.PrinterName;
  info.Paper = PageSizeOf(s.PaperSize).name().toStdString();
  info.Source = SourceName(s.PaperBin);
  info.Orientation = s.PaperOrient == 2 ? "横" : "縦";
  return info;
}

PrintProgressWindow::PrintProgressWindow(const std::string& printerName, QWidget* parent) : QDialog(parent) {
  setObjectName("PrintProsses");
  setWindowTitle("印刷中");
  setModal(false);
  LblPrinter = new QLabel(QString::fromStdString(PrinterLine(printerName)), this);
  LblPrinter->setObjectName("LblPrinter");
  platform::SetTwips(LblPrinter, {120, 120, 4500, 300});
  LblProsses = new QLabel("  1/  1ページ目を印刷中", this);
  LblProsses->setObjectName("LblProsses");
  platform::SetTwips(LblProsses, {120, 480, 4500, 300});
  BtnCancel = new QPushButton("ｷｬﾝｾﾙ", this);
  BtnCancel->setObjectName("BtnCancel");
  platform::SetTwips(BtnCancel, {1800, 900, 1200, 375});
  platform::SetFixedTwipsSize(this, 4740, 1440);
  connect(BtnCancel, &QPushButton::clicked, this, [this] {
    stop_ = true;
    hide();
  });
}

void PrintProgressWindow::Preparing(int pageCount) {
  LblProsses->setText(QString::fromStdString(PreparingLine(pageCount)));
}

void PrintProgressWindow::PreparingReport() { LblProsses->setText("現在印刷ページを準備中です。"); }

void PrintProgressWindow::Printing(int index, int pageCount) {
  LblProsses->setText(QString::fromStdString(PrintingLine(index, pageCount)));
}

bool PrintProgressWindow::StopRequested() {
  QApplication::processEvents();
  return stop_;
}

void PrintProgressWindow::closeEvent(QCloseEvent* event) {
  stop_ = true;
  QDialog::closeEvent(event);
}

PrintRun PrintReport(const ReportPages& pages, QPrinter& printer, int printMode, const std::string& jobName,
                     const std::string& printerName, bool interactive, QWidget* parent, PrintProgressWindow* shown) {
  std::unique_ptr<PrintProgressWindow> own;
  PrintProgressWindow* window = interactive ? shown : nullptr;
  if (interactive && window == nullptr) {
    own = std::make_unique<PrintProgressWindow>(printerName, parent);
    window = own.get();
    window->show();
    QApplication::processEvents();
  }
  if (ScriptedPrintOutput* scripted = ScriptedPrintOutput::Current()) scripted->CountJob();
  WatchedProgress progress(window);
  PrintRun run;
  {
    QPrinterTarget target(printer, pages);
    run = RunPrintJob(target, static_cast<int>(pages.Pages.size()), printMode, jobName, &progress);
  }
  // The progress window goes on every way out.
  own.reset();
  if (shown != nullptr) shown->hide();
  if (interactive && run.Outcome == PrintOutcome::Failed) {
    platform::MsgShown failure =
        platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "印刷実行 ", PrintFailureText(run));
    failure.window = parent;
    platform::MsgBox(failure);
  }
  return run;
}

ScriptedPrintOutput::ScriptedPrintOutput(std::string pdfPath) : path_(std::move(pdfPath)), previous_(g_scripted) {
  g_scripted = this;
}

ScriptedPrintOutput::~ScriptedPrintOutput() { g_scripted = previous_; }

ScriptedPrintOutput* ScriptedPrintOutput::Current() { return g_scripted; }

std::unique_ptr<QPrinter> ReportPrinter(const ReportSettings& settings) {
  if (ScriptedPrintOutput* scripted = ScriptedPrintOutput::Current()) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    ReportSettings paperOnly = settings;
    paperOnly.PrinterName.clear();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(scripted->Path()));
    ApplyReportPrinter(*printer, paperOnly);
    return printer;
  }
  // A print goes to the printer the settings name or to none.
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  ApplyReportPrinter(*printer, settings);
  if (SystemHasPrinter(*printer, settings.PrinterName)) return printer;
  // None named, or one the system does not have: a PDF printer without a
  // file, which prints nowhere, on the settings' paper.
  if (!settings.PrinterName.empty()) printer = std::make_unique<MissingPrinter>(settings.PrinterName);
  printer->setOutputFormat(QPrinter::PdfFormat);
  ReportSettings paperOnly = settings;
  paperOnly.PrinterName.clear();
  ApplyReportPrinter(*printer, paperOnly);
  return printer;
}

std::optional<std::string> NoPrinterRefusal(const ReportSettings& settings) {
  if (ScriptedPrintOutput::Current() != nullptr) return std::nullopt;
  QPrinter printer(QPrinter::HighResolution);
  ApplyReportPrinter(printer, settings);
  if (SystemHasPrinter(printer, settings.PrinterName)) return std::nullopt;
  return NoPrinterText(settings.PrinterName);
}

bool RefusedWithoutPrinter(const ReportSettings& settings, QWidget* window) {
  const std::optional<std::string> refusal = NoPrinterRefusal(settings);
  if (!refusal) return false;
  platform::MsgShown box = platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, "印刷実行", *refusal);
  box.window = window;
  platform::MsgBox(box);
  return true;
}

std::optional<std::string> ReportPrinterSetup(ReportSettings& settings, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  ApplyReportPrinter(printer, settings);
  QPrintDialog dialog(&printer, parent);
  if (platform::ExecModal(dialog) != QDialog::Accepted) return std::nullopt;
  TakeReportPrinter(printer, settings);
  return PrinterInfoOf(settings).Name;
}

}  // namespace report
