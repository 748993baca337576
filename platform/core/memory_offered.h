#pragma once
// How much more memory this process can take before the system refuses it
// (an allocation that fails) or stops the process for it (the kernel's
// out-of-memory end): the least of what the system has available, the room
// left under the process's own limits and the room left in its control
// group. A calculation that would need more is refused before it starts, so
// that the model it was asked for is never lost with the process.

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The texts the figure is made of, as the system gives them; an empty text
// is a reading the system does not offer.
struct MemoryReadings {
  std::string Meminfo;       // /proc/meminfo
  std::string Status;        // /proc/self/status (VmSize, VmData)
  std::string CgroupLimit;   // memory.max (v2) or memory.limit_in_bytes (v1)
  std::string CgroupUsage;   // memory.current (v2) or memory.usage_in_bytes (v1)
  // The soft address-space and data limits (RLIMIT_AS, RLIMIT_DATA);
  // nullopt where there is none.
  std::optional<std::uint64_t> AddressLimit, DataLimit;
};

// The bytes offered by these readings; nullopt when none of them limits.
std::optional<std::uint64_t> MemoryOfferedFrom(const MemoryReadings& r);

// The readings of this process now.
MemoryReadings ReadMemoryReadings();

// The bytes this process can still take now; nullopt when the system does
// not tell.
std::optional<std::uint64_t> MemoryOffered();

}  // namespace platform
