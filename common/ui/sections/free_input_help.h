#pragma once
// The help on "任意" (values given freely): one of two pages, on a freely
// given material grade or on a freely given section shape, chosen and
// placed by the opener. The window only shows its page and closes on
// "閉じる" or its close box.

#include <QDialog>
#include <array>
#include <cstdint>

#include "platform/qt/form_kit.h"

class QFrame;
class QLabel;

namespace sections {

enum class FreeInputHelpPage : std::int16_t { Grade = 1, Section = 2 };

class FreeInputHelp : public QDialog {  // the design's form NinniZaiHelp
  Q_OBJECT

 public:
  FreeInputHelp(FreeInputHelpPage page, QWidget* parent = nullptr);

  void Form_Load();
  void Label1_Click();

  // The two pages at the same place; Form_Load shows the one asked for.
  std::array<QFrame*, 2> PicHelp{};
  QLabel* Label1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FreeInputHelpPage page_;
  platform::FormKit kit_;
};

// Shows the page modally (through platform::ExecModal) with the window's
// top left corner at the given screen position in twips.
void ShowNinniZaiHelp(FreeInputHelpPage page, double leftTwips, double topTwips, QWidget* parent = nullptr);

}  // namespace sections
