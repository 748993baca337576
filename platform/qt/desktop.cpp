#include "platform/qt/desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>
#include <QProcess>
#include <QUrl>

#include "platform/core/web_address.h"

namespace platform {
namespace {

ScriptedDesktop* scripted = nullptr;

}  // namespace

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
