#pragma once
// What the screenshot tools share: a window or dialog saved as a PNG file,
// the pages of a tab control saved one by one, the messages answered
// while a tool runs, and the modal windows a command brings up saved and
// closed.

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <utility>
#include <set>
#include <string>

#include "platform/core/message_box.h"

class QTabWidget;
class QWidget;

namespace shots {

// Prints the messages shown so far and forgets them.
void PrintMessages(platform::ScriptedMessageBoxes& boxes);

// Runs a window's HTML command with its save dialog answered PREFIX.htm
// (made absolute) and its questions as the boxes answer them, the desktop
// scripted so that nothing is opened; prints the page's path. False, with
// the reason on standard error, when the page was not written.
bool WriteHtmlThroughCommand(const std::function<void()>& runCommand, platform::ScriptedMessageBoxes& boxes,
                             const std::string& prefix);

// Hands a structure over to a vibration program as the frame program does:
// the exchange file copied into the work folder as ZENK3DVIB.TMP (the
// program is then started without a file). False, with the reason on
// standard error, when it could not be copied.
bool HandOverExchange(const std::string& exchangeFile, const std::string& workFolder);

// Saves what the widget shows (after pending events) and prints the path;
// false when the file could not be written.
bool Save(QWidget& window, const std::string& path);

// Shows page i of tab, as a click on its tab does, and saves the window as
// prefix + "-" + the tab's name + i; a page that holds tabs of its own is
// saved once for each of their pages.
bool SavePage(QWidget& window, QTabWidget& tab, int i, const std::string& prefix);

// While a command runs, saves every modal window that comes up once it has
// settled, and closes it: a save dialog first gets the file named in
// replaceFile and is accepted, so that its question whether to replace the
// file comes up; the message boxes take the answers of Answers in turn and
// then No (or their escape button), every dialog is cancelled.
class ModalShots {
 public:
  explicit ModalShots(std::string replaceFile);

  // Runs the command; the modal windows it brings up are saved as
  // prefix + "-1.png", "-2.png", ... A command that brings up none is
  // reported.
  void Run(const std::string& prefix, const std::function<void()>& command);

  // Called with each modal window before it is saved (to hover over one of
  // its lines, say); none by default.
  std::function<void(QWidget&)> Prepare;
  // The buttons the first message boxes are answered with.
  std::deque<platform::MsgAnswer> Answers;

 private:
  void Tick();

  std::string replaceFile_;
  std::string prefix_;
  int count_ = 0;
  QTimer timer_;
  QPointer<QWidget> current_;
  QElapsedTimer shown_;
  std::set<QWidget*> saved_;
};

// A saved result damaged in one field, as a user's disk or editor may leave
// it, opened through a vibration window's open command: the result's lines
// (saved at prefix + "-saved." + resultType by save, which may show its
// message) with the text of field `field` (1-based, fields cut at commas)
// of the first line holding `lineHolding` (after the first holding `after`,
// when it is not empty) replaced by `text`, written to
// prefix + "-damaged." + resultType and chosen in the open dialog (the
// question before an unsaved result is read over answered OK); the
// refusal saved as prefix + "-refusal-damaged-N.png". False when the line
// is not there.
bool ShootRefusalOfADamagedResult(const std::function<void(const std::string& path)>& save,
                                  const std::function<void()>& openCommand, const std::string& prefix,
                                  const std::string& resultType, const std::string& after,
                                  const std::string& lineHolding, int field, const std::string& text);

// A file of another kind opened through a vibration window's open command:
// the head of a PNG picture written to prefix + "-picture." + resultType
// and chosen in the open dialog (the question before an unsaved result is
// read over answered OK); the refusal saved as prefix + "-refusal-N.png".
void ShootRefusalOfAPicture(const std::function<void()>& openCommand, const std::string& prefix,
                            const std::string& resultType);

// The close question of a vibration window that shows a result not saved,
// answered Yes: the question, the save dialog (accepted; a file of an
// earlier run replaced) and the message of the save, saved as prefix +
// "-close-N.png"; the window stays open,
// and the next close closes it without a question. False, with the reason
// on standard error, when it did otherwise.
bool ShootClosing(QWidget& window, const std::string& prefix, const std::string& resultType);

}  // namespace shots
