#include "platform/qt/desktop.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>
#include <QProcess>
#include <QTimer>
#include <QUrl>
#include <cerrno>
#include <memory>

#include "platform/core/web_address.h"

namespace platform {
namespace {

ScriptedDesktop* scripted = nullptr;

// Starts the opener on the file in a session of its own; its process, or
// -1. A failed exec ends the child with 127, which the watch reads as a
// page not shown.
pid_t StartOpener(const std::string& file) {
  const char* opener = "xdg-open";
  const pid_t child = ::fork();
  if (child != 0) return child;
  ::setsid();
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  ::execlp(opener, opener, file.c_str(), static_cast<char*>(nullptr));
  ::_exit(127);
}

// Looks at the opener every so often until it has ended; a browser started
// by it may keep it running as long as the browser runs. The watch goes
// with the application (the opener and its browser stay).
void WatchOpener(pid_t opener, std::function<void()> failed) {
  auto* timer = new QTimer(QCoreApplication::instance());
  timer->setInterval(100);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, opener, failed = std::move(failed)] {
    int status = 0;
    const pid_t done = ::waitpid(opener, &status, WNOHANG);
    if (done == 0 || (done < 0 && errno == EINTR)) return;
    timer->stop();
    timer->deleteLater();
    if (done < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) failed();
  });
  timer->start();
}

}  // namespace

void ShowPageWithDesktop(const std::string& page, std::function<void()> failed) {
  if (scripted) {
    if (!scripted->Open(page)) failed();
    return;
  }
  const QFileInfo file(QString::fromStdString(page));
  if (!file.isFile()) {
    failed();
    return;
  }
  const pid_t opener = StartOpener(file.absoluteFilePath().toStdString());
  if (opener < 0) {
    failed();
    return;
  }
  WatchOpener(opener, std::move(failed));
}

bool OpenWithDesktop(const std::string& fileOrAddress) {
  if (scripted) return scripted->Open(fileOrAddress);
  if (fileOrAddress.empty()) return false;
  const QString text = QString::fromStdString(fileOrAddress);
  if (IsWebAddress(fileOrAddress)) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
  }
  if (IsMailLink(fileOrAddress)) {
    const QUrl url(text, QUrl::TolerantMode);
    return url.isValid() && QDesktopServices::openUrl(url);
  }
  const QFileInfo file(text);
  if (!file.exists()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

bool DesktopHasProgramFor(const std::string& file) {
  if (scripted) return scripted->HasProgram();
  const QMimeType type = QMimeDatabase().mimeTypeForFile(QString::fromStdString(file));
  // The desktop's own answer, as its open command finds the program.
  QProcess query;
  query.start("xdg-mime", {"query", "default", type.name()});
  if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) {
    query.kill();
    query.waitForFinished(1000);
    return true;
  }
  return !query.readAllStandardOutput().trimmed().isEmpty();
}

ScriptedDesktop::ScriptedDesktop() : previous_(scripted) { scripted = this; }

ScriptedDesktop::~ScriptedDesktop() { scripted = previous_; }

bool ScriptedDesktop::Open(const std::string& fileOrAddress) {
  opened_.push_back(fileOrAddress);
  return result_;
}

}  // namespace platform
