#pragma once
// Showing a page of the started window and picking on it as the user
// does: the result page and the detail page chosen under the main page,
// the first member or the first reference node of the detail page.

#include <QComboBox>
#include <QTabWidget>

#include "frame/ui/main_window.h"
#include "frame/ui/results/detail_page.h"
#include "frame/ui/results/result_pages.h"

namespace frame::test {

inline void ShowPage(Zenk3D12& w, int main, int post, int shosai) {
  w.TabMain->setCurrentIndex(1);
  w.Results().TabPost->setCurrentIndex(post);
  w.Results().Detail().TabShosai->setCurrentIndex(shosai);
  w.TabMain->setCurrentIndex(main);
}

inline void ChooseFirstMember(Zenk3D12& w) {
  DetailPage& d = w.Results().Detail();
  d.ComboShosai->setCurrentIndex(0);
  d.ComboShosai_Click();
}

inline void ChooseFirstReferenceNode(Zenk3D12& w) {
  DetailPage& d = w.Results().Detail();
  d.ComboToriNode->setCurrentIndex(0);
  d.ComboToriNode_Click();
}

}  // namespace frame::test
