/*
 * Tells a refusal of memory or threads from other exceptions by type and error code, and composes
 * the message, with the caller's own advice put before the common one.
 */
#include "common/solver/run_shortage.h"

#include <cerrno>
#include <new>
#include <system_error>

namespace solver {

bool IsShortOfResources(const std::exception& e) {
  if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr) return true;
  const auto* system = dynamic_cast<const std::system_error*>(&e);
  if (system == nullptr) return false;
  const std::error_code code = system->code();
  // Comparing with std::errc matches by meaning, so a system-specific code equivalent to either
  // condition counts too.
  return code == std::errc::not_enough_memory || code == std::errc::resource_unavailable_try_again;
}

std::string WhatHelpsText(std::string_view smallerRun) {
  return std::string(smallerRun) +
         "ほかのプログラムを終了してメモリを空けてから、もう一度計算してください．\r\n"
         "（入力データはそのまま残ります．）";
}

std::string ShortOfResourcesText(std::string_view smallerRun) {
  return "計算に必要なメモリまたはスレッドをシステムから確保できなかったため、計算を中止しました．\r\n" +
         WhatHelpsText(smallerRun);
}

}  // namespace solver
