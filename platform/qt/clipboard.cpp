#include "platform/qt/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

void Clipboard::Clear() { QGuiApplication::clipboard()->clear(); }

std::string Clipboard::GetText() { return QGuiApplication::clipboard()->text().toStdString(); }

void Clipboard::SetText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

QImage Clipboard::GetData() { return QGuiApplication::clipboard()->image(); }

void Clipboard::SetData(const QImage& picture) { QGuiApplication::clipboard()->setImage(picture); }

}  // namespace platform
