#pragma once
// The template chooser "テンプレート読込" of the numbered template files
// (common/templates/template_slots.h): ten slots, each with its
// title, a read button "読込" and an open button "開く". The caller sets
// the caption and the rows; the chooser hands back which slot and what to
// do with it. With the template folder locked every open button is
// disabled, whatever the rows say.

#include <QDialog>
#include <array>
#include <optional>
#include <string>

#include "platform/qt/form_kit.h"

class QLabel;
class QPushButton;

namespace templates {

constexpr int kChooserSlots = 10;

struct TemplateChooserRow {
  std::string Title;
  bool CanRead = false, CanOpen = false;
};
using TemplateChooserRows = std::array<TemplateChooserRow, kChooserSlots>;

struct TemplateChoice {
  int Slot = 0;       // 1..10
  bool Open = false;  // open the file for editing instead of reading it
  bool operator==(const TemplateChoice&) const = default;
};

class TemplateChooserDialog : public QDialog {  // the design's form TplRead
  Q_OBJECT

 public:
  explicit TemplateChooserDialog(bool templatesLocked, QWidget* parent = nullptr);

  void SetRows(const TemplateChooserRows& rows);
  void BtnTplRead_Click(int Index);
  void BtnTplOpen_Click(int Index);
  void BtnCansel_Click();

  // Set by a read or open button; none after "キャンセル" or the close box.
  std::optional<TemplateChoice> Choice;

  std::array<QLabel*, kChooserSlots> Label2{};
  std::array<QLabel*, kChooserSlots> LblTplCom{};
  std::array<QPushButton*, kChooserSlots> BtnTplRead{};
  std::array<QPushButton*, kChooserSlots> BtnTplOpen{};
  QPushButton* BtnCansel = nullptr;

 private:
  bool locked_;
  platform::FormKit kit_;
};

// Shows the chooser modally (through platform::ExecModal) with the caption
// and rows given.
std::optional<TemplateChoice> ShowTemplateChooser(const std::string& caption, const TemplateChooserRows& rows,
                                                  bool templatesLocked, QWidget* parent = nullptr);

}  // namespace templates
