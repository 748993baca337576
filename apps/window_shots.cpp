/*
 * Drives the application's windows from code and writes what they show to PNG files, paths going
 * to standard output and trouble to standard error. Two ways of answering dialogs meet here:
 * scripted platform dialogs, which live as local objects while a command runs, and ModalShots,
 * whose timer finds real modal windows while the command waits on them. Save does the writing for
 * both the tab pages and the modal windows. The Shoot functions prepare a file or a list of
 * answers, then hand the window's command to ModalShots::Run.
 */
#include "apps/window_shots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPixmap>
#include <QTabWidget>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/desktop.h"

namespace shots {

namespace {

// Walks up from the parent, so a tab control is never its own answer; null when no ancestor is
// one.
QTabWidget* EnclosingTab(const QWidget& w) {
  for (QWidget* p = w.parentWidget(); p; p = p->parentWidget()) {
    if (auto* tab = qobject_cast<QTabWidget*>(p)) return tab;
  }
  return nullptr;
}

}  // namespace

void PrintMessages(platform::ScriptedMessageBoxes& boxes) {
  for (const platform::MsgShown& box : boxes.Shown()) std::fprintf(stderr, "message: %s\n", box.text.c_str());
  boxes.Clear();
}

bool WriteHtmlThroughCommand(const std::function<void()>& runCommand, platform::ScriptedMessageBoxes& boxes,
                             const std::string& prefix) {
  const std::string page = std::filesystem::absolute(prefix + ".htm").string();
  // Both scripted objects must exist before the command runs and stay alive until it returns.
  platform::ScriptedFileDialogs files;
  files.QueuePath(page);
  platform::ScriptedDesktop desktop;
  runCommand();
  PrintMessages(boxes);
  // Counting the requests as well as looking for the page keeps a page left by an earlier run from
  // passing when the command asked for no file.
  if (files.Requests().size() != 1 || !std::filesystem::exists(page)) {
    std::fprintf(stderr, "the HTML page was not written\n");
    return false;
  }
  std::printf("%s\n", page.c_str());
  return true;
}

bool HandOverExchange(const std::string& exchangeFile, const std::string& workFolder) {
  std::error_code ec;
  std::filesystem::create_directories(workFolder, ec);
  if (!ec) {
    // Without overwrite_existing a file left by the hand-over before would make the copy fail.
    std::filesystem::copy_file(exchangeFile, std::filesystem::path(workFolder) / "ZENK3DVIB.TMP",
                               std::filesystem::copy_options::overwrite_existing, ec);
  }
  if (ec) std::fprintf(stderr, "%s cannot be handed over: %s\n", exchangeFile.c_str(), ec.message().c_str());
  return !ec;
}

bool Save(QWidget& window, const std::string& path) {
  QApplication::processEvents();
  if (!window.grab().save(QString::fromStdString(path))) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("%s\n", path.c_str());
  return true;
}

// Shows page i of tab, as a click on its tab does, and saves the window;
// a page that holds tabs of its own is saved once for each of their pages.
bool SavePage(QWidget& window, QTabWidget& tab, int i, const std::string& prefix) {
  const std::string name = prefix + "-" + tab.objectName().toStdString() + std::to_string(i);
  // A page that cannot be shown is reported but counts as success, so the caller goes on to the
  // next one.
  if (!tab.isTabEnabled(i) || !tab.isTabVisible(i)) {
    std::fprintf(stderr, "%s: page \"%s\" is not enabled\n", name.c_str(), tab.tabText(i).toUtf8().constData());
    return true;
  }
  tab.setCurrentIndex(i);
  bool nested = false;
  // findChildren returns tab controls at every depth. Only those whose nearest enclosing control
  // is this one are taken; deeper ones are reached by the recursion, which would otherwise save
  // them twice. Names grow along the way: prefix "a", page 1 of "outer" and page 0 of "inner" give
  // a-outer1-inner0.png.
  for (QTabWidget* inner : tab.widget(i)->findChildren<QTabWidget*>()) {
    if (EnclosingTab(*inner) != &tab || !inner->isVisibleTo(&window)) continue;
    nested = true;
    for (int j = 0; j < inner->count(); ++j) {
      if (!SavePage(window, *inner, j, name)) return false;
    }
  }
  return nested || Save(window, name + ".png");
}

ModalShots::ModalShots(std::string replaceFile) : replaceFile_(std::move(replaceFile)) {
  timer_.setInterval(100);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
}

void ModalShots::Run(const std::string& prefix, const std::function<void()>& command) {
  prefix_ = prefix;
  count_ = 0;
  // A dialog of the next command may be made where the last one stood.
  saved_.clear();
  // A modal window holds command() in an event loop of its own; the ticks arrive in that loop and
  // close the window, which lets the command return.
  timer_.start();
  command();
  timer_.stop();
  if (count_ == 0) std::fprintf(stderr, "%s: no dialog came up\n", prefix.c_str());
}

void ModalShots::Tick() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal) return;
  // A window seen for the first time only starts the clock: one found at 100 ms is handled at
  // about 600 ms. As a QPointer, current_ turns null when its window is destroyed.
  if (modal != current_) {
    current_ = modal;
    shown_.start();
    return;
  }
  // File dialogs fill their lists in the background.
  if (shown_.elapsed() < 500) return;
  // Forgetting the window makes it wait the full time again if it is still up after its answer; it
  // is then answered once more but, being in saved_, not saved again.
  current_ = nullptr;
  if (!saved_.contains(modal)) {
    saved_.insert(modal);
    if (Prepare) Prepare(*modal);
    Save(*modal, prefix_ + "-" + std::to_string(++count_) + ".png");
    auto* files = qobject_cast<QFileDialog*>(modal);
    if (files && files->acceptMode() == QFileDialog::AcceptSave && !replaceFile_.empty()) {
      files->selectFile(QString::fromStdString(replaceFile_));
      // Queued so that Tick returns before the accept, which may bring up a question with its own
      // event loop. If the dialog is still there at a later visit, it falls through to the reject
      // at the end.
      QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
      return;
    }
  }
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    QAbstractButton* no = box->button(QMessageBox::No);
    if (!Answers.empty()) {
      static const std::pair<platform::MsgAnswer, QMessageBox::StandardButton> kButtons[] = {
          {platform::MsgAnswer::Ok, QMessageBox::Ok},
          {platform::MsgAnswer::Cancel, QMessageBox::Cancel},
          {platform::MsgAnswer::Yes, QMessageBox::Yes},
          {platform::MsgAnswer::No, QMessageBox::No}};
      for (const auto& [answer, button] : kButtons) {
        // A box without the scripted button yields null here, which drops the No button too and
        // leaves the choice to the escape button.
        if (answer == Answers.front()) no = box->button(button);
      }
      // One answer is used up per box handled, whether or not the box had that button.
      Answers.pop_front();
    }
    if (!no) no = box->escapeButton();
    if (no) {
      QTimer::singleShot(0, no, &QAbstractButton::click);
      return;
    }
  }
  // Reached by dialogs that are no message box and by boxes with no button to click.
  if (auto* dialog = qobject_cast<QDialog*>(modal)) QTimer::singleShot(0, dialog, &QDialog::reject);
}

void ShootRefusalOfAPicture(const std::function<void()>& openCommand, const std::string& prefix,
                            const std::string& resultType) {
  const std::string picture = std::filesystem::absolute(prefix + "-picture." + resultType).string();
  static const char kBytes[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\x90\0\0\x01\x2c\x08\x06\0\0\0\xa4\x80\xfd\xff,1,2\r\n";
  // The length comes from the array, less its closing null, because the bytes themselves contain
  // zeros. The temporary stream closes the file at the end of the statement, before the command
  // opens it.
  std::ofstream(picture, std::ios::binary).write(kBytes, sizeof kBytes - 1);
  platform::ScriptedFileDialogs files;
  files.QueuePath(picture);
  ModalShots modal("");
  modal.Answers = {platform::MsgAnswer::Ok};
  modal.Run(prefix + "-refusal", openCommand);
}

bool ShootRefusalOfADamagedResult(const std::function<void(const std::string& path)>& save,
                                  const std::function<void()>& openCommand, const std::string& prefix,
                                  const std::string& resultType, const std::string& after,
                                  const std::string& lineHolding, int field, const std::string& text) {
  const std::string saved = std::filesystem::absolute(prefix + "-saved." + resultType).string();
  const std::string damaged = std::filesystem::absolute(prefix + "-damaged." + resultType).string();
  {
    // The block ends the scripted boxes before openCommand runs, since ModalShots can only save
    // boxes that come up as real windows.
    platform::ScriptedMessageBoxes quiet;
    save(saved);
  }
  std::vector<std::string> lines = textfile::ReadLines(saved);
  bool found = false;
  bool past = after.empty();
  for (std::string& line : lines) {
    if (!past) {
      // The line holding `after` is itself passed over; the search begins on the one below it.
      past = line.find(after) != std::string::npos;
      continue;
    }
    if (line.find(lineHolding) == std::string::npos) continue;
    std::size_t start = 0;
    std::string changed;
    // Rebuilds the line piece by piece: "a,b,c" with field 2 and text "x" becomes "a,x,c". Empty
    // fields keep their commas, and the piece with no comma behind it is the last.
    for (int f = 1;; ++f) {
      const std::size_t comma = line.find(',', start);
      const std::string piece = line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      changed += (f == 1 ? "" : ",") + (f == field ? text : piece);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    line = changed;
    found = true;
    break;
  }
  if (!found) {
    std::fprintf(stderr, "no line of %s holds %s\n", saved.c_str(), lineHolding.c_str());
    return false;
  }
  textfile::WriteLines(damaged, lines);
  platform::ScriptedFileDialogs files;
  files.QueuePath(damaged);
  ModalShots modal("");
  modal.Answers = {platform::MsgAnswer::Ok};
  modal.Run(prefix + "-refusal-damaged", openCommand);
  return true;
}

bool ShootClosing(QWidget& window, const std::string& prefix, const std::string& resultType) {
  // The dialog accepted with the name it proposes; the question whether to
  // replace the file a run before saved, if it comes up, answered Yes too.
  ModalShots modal("Sample." + resultType);
  modal.Answers = {platform::MsgAnswer::Yes, platform::MsgAnswer::Yes};
  bool closed = true;
  // close() returns false when the window refuses to close, which is the outcome wanted here.
  modal.Run(prefix + "-close", [&] { closed = window.close(); });
  if (closed) {
    std::fprintf(stderr, "the close question's Yes closed the window\n");
    return false;
  }
  // Saved: no question comes up any more ("no dialog came up").
  ModalShots again("");
  // With no answers queued, a question that still came up would be saved and answered No or by its
  // escape button.
  again.Run(prefix + "-close-again", [&] { closed = window.close(); });
  if (!closed) std::fprintf(stderr, "the window did not close once its result was saved\n");
  return closed;
}

}  // namespace shots
