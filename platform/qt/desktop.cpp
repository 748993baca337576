#include "platform/qt/desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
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

ScriptedDesktop::ScriptedDesktop() : previous_(scripted) { scripted = this; }

ScriptedDesktop::~ScriptedDesktop() { scripted = previous_; }

bool ScriptedDesktop::Open(const std::string& fileOrAddress) {
  opened_.push_back(fileOrAddress);
  return result_;
}

}  // namespace platform
