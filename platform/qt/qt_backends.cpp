#include "platform/qt/qt_backends.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTreeView>
#include <algorithm>

#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/japanese_ui.h"
#include "platform/qt/message_fit.h"
#include "platform/qt/modal.h"
#include "platform/qt/screen.h"

namespace platform {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The font of a message box's text, and the free area of the screen it
// stands on (its owner's, else the primary one).
QFont TextFontOf(const QMessageBox& m) {
  const auto* label = m.findChild<QLabel*>("qt_msgbox_label");
  return label != nullptr ? label->font() : m.font();
}

QRect FreeAreaOf(const QMessageBox& m) {
  const QWidget* owner = m.parentWidget();
  const QScreen* screen = owner != nullptr && owner->screen() != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1280, 720);
}

class QtMessageBoxes : public MsgBoxBackend {
 public:
  MsgAnswer Show(const MsgShown& box) override {
    QWidget* over = box.window != nullptr ? static_cast<QWidget*>(const_cast<void*>(box.window)) : nullptr;
    QMessageBox m(over != nullptr ? over : QApplication::activeWindow());
    m.setWindowTitle(Q(box.title));
    // Texts keep the CR LF line breaks of the original; Qt breaks on LF.
    // Whatever a text quotes, the box stands whole on its screen.
    m.setText(MessageTextFor(Q(box.text).replace("\r\n", "\n"), TextFontOf(m), FreeAreaOf(m)));
    switch (box.icon) {
      case MsgIcon::None: m.setIcon(QMessageBox::NoIcon); break;
      case MsgIcon::Information: m.setIcon(QMessageBox::Information); break;
      case MsgIcon::Warning: m.setIcon(QMessageBox::Warning); break;
      case MsgIcon::Error: m.setIcon(QMessageBox::Critical); break;
      case MsgIcon::Question: m.setIcon(QMessageBox::Question); break;
    }
    QMessageBox::StandardButtons buttons;
    switch (box.buttons) {
      case MsgButtons::Ok: buttons = QMessageBox::Ok; break;
      case MsgButtons::OkCancel: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
      case MsgButtons::YesNo: buttons = QMessageBox::Yes | QMessageBox::No; break;
      case MsgButtons::YesNoCancel:
        buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    }
    m.setStandardButtons(buttons);
    // The buttons read as the design's boxes read, whether or not Qt's
    // translations are installed.
    static const struct {
      QMessageBox::StandardButton button;
      const char* text;
    } kCaptions[] = {{QMessageBox::Ok, "OK"},
                     {QMessageBox::Cancel, "キャンセル"},
                     {QMessageBox::Yes, "はい(&Y)"},
                     {QMessageBox::No, "いいえ(&N)"}};
    for (const auto& c : kCaptions) {
      if (QAbstractButton* b = m.button(c.button)) b->setText(QString::fromUtf8(c.text));
    }
    switch (m.exec()) {
      case QMessageBox::Ok: return MsgAnswer::Ok;
      case QMessageBox::Yes: return MsgAnswer::Yes;
      case QMessageBox::No: return MsgAnswer::No;
      default:
        return box.buttons == MsgButtons::YesNo ? MsgAnswer::No
               : box.buttons == MsgButtons::Ok  ? MsgAnswer::Ok
                                                : MsgAnswer::Cancel;
    }
  }
};

// "desc|*.A;*.B|desc2|*.C" becomes Qt's "desc (*.A *.B);;desc2 (*.C)": Qt
// reads a filter's patterns from its last parentheses. A description that
// already ends with its patterns in parentheses, as "立体(*.ZS12)" does, is
// shown as written rather than with the patterns twice.
QString QtFilter(const std::string& filter, int index, QString* selected) {
  const QStringList parts = Q(filter).split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    const QString& description = parts[i];
    const qsizetype open = description.lastIndexOf('(');
    QString shown = description.mid(open + 1);
    shown.replace(';', ' ');
    if (open >= 0 && shown == patterns + ")") {
      out << description.left(open + 1) + shown;
    } else {
      out << description + " (" + patterns + ")";
    }
  }
  if (index >= 1 && index <= out.size()) *selected = out[index - 1];
  return out.join(";;");
}

// The size, type and date columns of a file dialog's list in the dialog's
// locale: Qt writes sizes and dates in the system's, which on a desktop set
// up for another language reads "18 Dec".
class LocaleFileColumns : public QIdentityProxyModel {
 public:
  LocaleFileColumns(const QLocale& locale, QObject* parent) : QIdentityProxyModel(parent), locale_(locale) {}

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr ||
        (index.column() != kSize && index.column() != kType && index.column() != kDate)) {
      return QIdentityProxyModel::data(index, role);
    }
    const QModelIndex source = mapToSource(index);
    if (index.column() == kDate) return locale_.toString(files->lastModified(source), QLocale::ShortFormat);
    // Qt's Japanese translations lack the folder's type: it would read
    // "Folder" among Japanese rows. The files' types come from the system's
    // file types, in the locale's language.
    if (index.column() == kType) {
      return files->isDir(source) ? QString::fromUtf8("ファイル フォルダー") : QIdentityProxyModel::data(index, role);
    }
    if (files->isDir(source)) return QIdentityProxyModel::data(index, role);
    return locale_.formattedDataSize(files->size(source));
  }

  static constexpr int kSize = 1, kType = 2, kDate = 3;

 private:
  QLocale locale_;
};

// Pixels: room for a name beside the size, type and date.
constexpr int kFileDialogWidth = 760, kFileDialogHeight = 460;

// Japanese dates, sizes and folder types, and the detail list's size, type
// and date columns as wide as what they hold; the name takes the rest.
void ShowJapaneseColumns(QFileDialog& dialog) {
  dialog.setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
  dialog.setProxyModel(new LocaleFileColumns(dialog.locale(), &dialog));
  dialog.resize(std::max(dialog.width(), kFileDialogWidth), std::max(dialog.height(), kFileDialogHeight));
  auto* details = dialog.findChild<QTreeView*>("treeView");
  if (details == nullptr) return;
  QHeaderView* header = details->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int column = 1; column < header->count(); ++column) {
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
}

// Qt's own file dialog, not the desktop's: it speaks Japanese through Qt's
// translations whatever language the desktop has.
class QtFileDialogs : public FileDialogBackend {
 public:
  std::optional<std::string> Show(const FileDialogRequest& r) override {
    QString selected;
    const QString filter = QtFilter(r.filter, r.filterIndex, &selected);
    const bool folder = r.kind == FileDialogKind::Folder;
    QString start = Q(r.initialDir);
    if (!folder && !r.fileName.empty()) start = start.isEmpty() ? Q(r.fileName) : start + "/" + Q(r.fileName);
    QFileDialog dialog(QApplication::activeWindow(), Q(r.title), start, folder ? QString() : filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (folder) {
      dialog.setFileMode(QFileDialog::Directory);
      dialog.setOption(QFileDialog::ShowDirsOnly);
    } else if (r.kind == FileDialogKind::Open) {
      dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setFileMode(QFileDialog::AnyFile);
      if (!r.defaultSuffix.empty()) dialog.setDefaultSuffix(Q(r.defaultSuffix));
      dialog.setOption(QFileDialog::DontConfirmOverwrite, !r.overwritePrompt);
    }
    if (!folder && !selected.isEmpty()) dialog.selectNameFilter(selected);
    ShowJapaneseColumns(dialog);
    if (ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString path = dialog.selectedFiles().first();
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
  }
};

QtMessageBoxes qt_message_boxes;
QtFileDialogs qt_file_dialogs;

}  // namespace

MsgBoxBackend& QtMessageBoxBackend() { return qt_message_boxes; }

void InstallQtBackends() {
  InstallJapaneseUi();
  KeepWindowsWholeOnScreen();
  SetMsgBoxBackend(&qt_message_boxes);
  SetFileDialogBackend(&qt_file_dialogs);
}

}  // namespace platform
