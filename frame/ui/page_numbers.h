#pragma once
// The pages of the window's tab controls by number, for the parts that ask
// which page is shown without reaching into the part that owns the tabs.

namespace frame {

// Pages of TabMain.
namespace main_page {
enum Page { kInputPage = 0, kResultPage, kTakeOffPage };
}  // namespace main_page

// Pages of TabPre.
namespace input_page {
enum Page { kNodePage = 0, kSpringPage, kKyouseiPage, kSetugouPage, kElemPage, kMaterialPage, kLoadPage, kMassPage };
inline constexpr int kPageCount = 8;
}  // namespace input_page

// Pages of TabPost.
namespace result_page {
enum Page { kNodePage = 0, kForcePage, kDetailPage, kPerMaterialPage };
inline constexpr int kPageCount = 4;
}  // namespace result_page

// Pages of TabShosai.
namespace detail_page {
enum Page { kOneElementPage = 0, kGridLinePage };
}  // namespace detail_page

}  // namespace frame
