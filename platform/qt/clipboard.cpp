/*
 * Passes text and pictures straight to and from Qt's application-wide clipboard and keeps no
 * state; strings are UTF-8, except the source's own bytes from GetTextBytes.
 */
#include "platform/qt/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {

void Clipboard::Clear() { QGuiApplication::clipboard()->clear(); }

std::string Clipboard::GetText() { return QGuiApplication::clipboard()->text().toStdString(); }

std::optional<std::string> Clipboard::GetTextBytes() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr || !data->hasText()) return std::nullopt;
  const QByteArray bytes = data->data("text/plain");
  // No bytes here can still mean text, as when only URLs were copied: Qt then builds it, and an
  // empty text comes back as "", not nullopt.
  if (!bytes.isEmpty()) return bytes.toStdString();
  return data->text().toStdString();
}

void Clipboard::SetText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

QImage Clipboard::GetData() { return QGuiApplication::clipboard()->image(); }

void Clipboard::SetData(const QImage& picture) { QGuiApplication::clipboard()->setImage(picture); }

}  // namespace platform
