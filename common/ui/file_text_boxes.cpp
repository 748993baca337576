#include "common/ui/file_text_boxes.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTimer>
#include <QValidator>
#include <algorithm>

#include "common/textfile/text_file.h"
#include "platform/core/message_box.h"

namespace ui {
namespace {

// Shows the refusal once the edit is undone; refusals that come while one
// waits (an input method's several events) are named in the one message.
class RefusalMessage {
 public:
  void Post(QObject* context, const std::vector<std::string>& unkept) {
    for (const std::string& c : unkept) {
      if (std::find(unkept_.begin(), unkept_.end(), c) == unkept_.end()) unkept_.push_back(c);
    }
    if (posted_) return;
    posted_ = true;
    QTimer::singleShot(0, context, [this] {
      const std::vector<std::string> unkept = std::move(unkept_);
      unkept_.clear();
      posted_ = false;
      platform::MsgBox(UnkeptCharactersMessage(unkept), platform::MsgButtons::Ok, platform::MsgIcon::Warning,
                       kUnkeptCharactersTitle);
    });
  }

 private:
  std::vector<std::string> unkept_;
  bool posted_ = false;
};

// A line box's edits pass its validator before they change its text: an
// edit that brings in a character the file cannot keep never happens. A
// validator the box had already is asked first.
class FileTextValidator : public QValidator {
 public:
  FileTextValidator(QLineEdit* box, const QValidator* inner)
      : QValidator(box), inner_(const_cast<QValidator*>(inner)) {
    connect(box, &QLineEdit::inputRejected, this, [this, box] {
      // The program's own texts (setText) leave the box unmodified and
      // are not refused.
      if (!refused_.empty() && box->isModified()) message_.Post(this, refused_);
    });
  }

  State validate(QString& input, int& pos) const override {
    refused_.clear();
    const State inner = inner_ != nullptr ? inner_->validate(input, pos) : Acceptable;
    if (inner == Invalid) return Invalid;
    refused_ = textfile::Cp932Unkept(input.toStdString());
    return refused_.empty() ? inner : Invalid;
  }
  void fixup(QString& input) const override {
    if (inner_ != nullptr) inner_->fixup(input);
  }

 private:
  QPointer<QValidator> inner_;
  mutable std::vector<std::string> refused_;
  RefusalMessage message_;
};

// A text area has no validator: a change that brings in such a character
// is taken back at once, before the area's other handlers read its text.
// The program's own texts (setPlainText) leave no undo step and are taken
// as they are.
class FileTextAreaGuard : public QObject {
 public:
  explicit FileTextAreaGuard(QPlainTextEdit* area) : QObject(area), area_(area), kept_(area->toPlainText()) {
    connect(area, &QPlainTextEdit::textChanged, this, [this] { Check(); });
  }

 private:
  void Check() {
    const QString text = area_->toPlainText();
    if (text == kept_) return;
    const std::vector<std::string> unkept = textfile::Cp932Unkept(text.toStdString());
    if (unkept.empty() || area_->document()->availableUndoSteps() == 0) {
      kept_ = text;
      return;
    }
    // The cursor goes back to where the refused text began.
    const auto added = std::max<qsizetype>(0, text.size() - kept_.size());
    const auto position = std::clamp<qsizetype>(area_->textCursor().position() - added, 0, kept_.size());
    area_->setPlainText(kept_);  // runs Check again, which finds the kept text
    QTextCursor cursor = area_->textCursor();
    cursor.setPosition(static_cast<int>(position));
    area_->setTextCursor(cursor);
    message_.Post(this, unkept);
  }

  QPlainTextEdit* area_;
  QString kept_;
  RefusalMessage message_;
};

}  // namespace

void KeepFileText(QLineEdit* box) { box->setValidator(new FileTextValidator(box, box->validator())); }

void KeepFileText(QPlainTextEdit* box) { new FileTextAreaGuard(box); }

std::string UnkeptCharactersMessage(const std::vector<std::string>& unkept) {
  std::string named;
  for (const std::string& c : unkept) named += "「" + c + "」";
  return named + "はファイルに保存できない文字のため、入力できません。";
}

}  // namespace ui
