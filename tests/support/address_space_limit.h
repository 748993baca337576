#pragma once
// A real memory limit on the running test process: the soft limit of its
// address space (RLIMIT_AS) set to what the process maps now and some room
// beyond it, given back to what it was however the test ends. Set inside
// the running process, the sanitizer's shadow is mapped already (a limit
// set before the start would stop a sanitizer build before it starts).

#include <malloc.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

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

// The C library's heap keeps blocks the process freed, mapped, and hands
// them out again before it asks the system for more: a limit on the
// address space does not bound what they hold. Held here (taken, never
// touched) while memory is to be short, so that the limit bounds what a
// run gets; given back with the holder. The sanitizer's allocator maps
// every large block anew and needs none of this.
class FreeHeapHeld {
 public:
  FreeHeapHeld() {
#if !defined(__SANITIZE_ADDRESS__)
    for (std::size_t size = std::size_t{64} << 20; size >= 4096; size /= 2) {
      while (mallinfo2().fordblks >= size) {
        const std::size_t before = mallinfo2().fordblks;
        void* p = std::malloc(size - 64);
        if (p == nullptr) break;
        // A block the heap did not have free came from the system.
        if (mallinfo2().fordblks >= before) {
          std::free(p);
          break;
        }
        held_.push_back(p);
      }
    }
#endif
  }
  ~FreeHeapHeld() {
    for (void* p : held_) std::free(p);
  }
  FreeHeapHeld(const FreeHeapHeld&) = delete;
  FreeHeapHeld& operator=(const FreeHeapHeld&) = delete;

 private:
  std::vector<void*> held_;
};

}  // namespace testsupport
