#pragma once
// A print with no printer to print on (none named, or one the system does
// not have), through a window's own print command: refused before anything
// is asked, in one box over the window that says where a printer is
// chosen.

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <string>

#include "platform/core/message_box.h"

namespace testsupport {

// For each printer name: `setPrinter` names it in the window's settings,
// `print` gives the command, and `nothingDone` (if any) checks what the
// refused print must not have left.
inline void ExpectAPrintWithoutAPrinterRefused(const QWidget& window,
                                               const std::function<void(const std::string&)>& setPrinter,
                                               const std::function<void()>& print,
                                               const std::function<void()>& nothingDone = {}) {
  for (const char* printer : {"", "gone"}) {
    SCOPED_TRACE(printer);
    setPrinter(printer);
    platform::ScriptedMessageBoxes boxes;
    print();
    ASSERT_EQ(boxes.Shown().size(), 1u) << (boxes.Shown().empty() ? "" : boxes.Shown().back().text);
    EXPECT_EQ(boxes.Shown()[0].title, "印刷実行");
    EXPECT_EQ(boxes.Shown()[0].buttons, platform::MsgButtons::Ok) << "nothing asked";
    EXPECT_NE(boxes.Shown()[0].text.find("印刷設定でプリンタを選んでください"), std::string::npos) << boxes.Shown()[0].text;
    EXPECT_EQ(boxes.Shown()[0].window, static_cast<const void*>(&window)) << "over the window";
    if (nothingDone) nothingDone();
  }
}

}  // namespace testsupport
