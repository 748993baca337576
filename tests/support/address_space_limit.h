#pragma once
// A real memory limit on the running test process: the soft limit of its
// address space (RLIMIT_AS) set to what the process maps now and some room
// beyond it, given back to what it was however the test ends. Set inside
// the running process, the sanitizer's shadow is mapped already (a limit
// set before the start would stop a sanitizer build before it starts).

#include <sys/resource.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

namespace testsupport {

class AddressSpaceLimit {
 public:
  // The limit at the process's size now plus `room` bytes.
  explicit AddressSpaceLimit(std::uint64_t room) {
    if (getrlimit(RLIMIT_AS, &saved_) != 0) throw std::runtime_error(std::strerror(errno));
    SetRoom(room);
  }
  ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &saved_); }
  AddressSpaceLimit(const AddressSpaceLimit&) = delete;
  AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

  // The limit moved to the size now plus `room` (the soft limit may rise
  // again up to the hard one).
  void SetRoom(std::uint64_t room) {
    rlimit l = saved_;
    l.rlim_cur = static_cast<rlim_t>(VirtualSize() + room);
    if (saved_.rlim_max != RLIM_INFINITY && l.rlim_cur > saved_.rlim_max) l.rlim_cur = saved_.rlim_max;
    if (setrlimit(RLIMIT_AS, &l) != 0) throw std::runtime_error(std::strerror(errno));
  }

  // The bytes the process maps now (VmSize).
  static std::uint64_t VirtualSize() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.rfind("VmSize:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
    }
    throw std::runtime_error("/proc/self/status has no VmSize");
  }

 private:
  rlimit saved_{};
};

}  // namespace testsupport
