// The memory a process is offered: the least of the system's available
// memory, the room under the process's own limits and the room left in its
// control group, each read from the texts the system gives.

#include "platform/core/memory_offered.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace platform {
namespace {

constexpr std::uint64_t kKb = 1024;

MemoryReadings Readings() {
  MemoryReadings r;
  r.Meminfo = "MemTotal:       24678060 kB\nMemFree:          596212 kB\nMemAvailable:   11865516 kB\n";
  r.Status = "Name:\tBolk12\nVmPeak:\t  900000 kB\nVmSize:\t  800000 kB\nVmData:\t  300000 kB\n";
  return r;
}

TEST(MemoryOffered, TheLeastOfWhatTheSystemAndTheLimitsLeave) {
  struct Case {
    const char* name;
    void (*change)(MemoryReadings&);
    std::optional<std::uint64_t> offered;
  };
  const Case cases[] = {
      {"the system's available memory alone", [](MemoryReadings&) {}, 11865516 * kKb},
      {"an address-space limit over the process's size",
       [](MemoryReadings& r) { r.AddressLimit = 6ull << 30; }, (6ull << 30) - 800000 * kKb},
      {"a data limit over the process's data", [](MemoryReadings& r) { r.DataLimit = 1ull << 30; },
       (1ull << 30) - 300000 * kKb},
      {"a limit already passed leaves nothing", [](MemoryReadings& r) { r.AddressLimit = 500000 * kKb; }, 0},
      {"a control group's limit", [](MemoryReadings& r) {
         r.CgroupLimit = "2147483648\n";
         r.CgroupUsage = "1073741824\n";
       },
       1ull << 30},
      {"a control group without a limit (version 2)", [](MemoryReadings& r) {
         r.CgroupLimit = "max\n";
         r.CgroupUsage = "1073741824\n";
       },
       11865516 * kKb},
      {"no available memory line: the limits alone", [](MemoryReadings& r) {
         r.Meminfo = "MemTotal: 100 kB\n";
         r.AddressLimit = 2ull << 30;
       },
       (2ull << 30) - 800000 * kKb},
      {"nothing the system tells", [](MemoryReadings& r) { r = {}; }, std::nullopt},
  };
  for (const Case& c : cases) {
    MemoryReadings r = Readings();
    c.change(r);
    EXPECT_EQ(MemoryOfferedFrom(r), c.offered) << c.name;
  }
}

// This process's own readings: the machine tells its available memory and
// the process's own status, and the control group's limit where the
// machine has one to tell.
TEST(MemoryOffered, ThisProcessReadsWhatTheMachineTells) {
  const MemoryReadings r = ReadMemoryReadings();
  EXPECT_NE(r.Meminfo.find("MemAvailable:"), std::string::npos);
  EXPECT_NE(r.Status.find("VmSize:"), std::string::npos);
  const bool cgroup = std::filesystem::exists("/sys/fs/cgroup/memory.max") ||
                      std::filesystem::exists("/sys/fs/cgroup/memory/memory.limit_in_bytes");
  EXPECT_TRUE(!cgroup || !r.CgroupLimit.empty());
  EXPECT_TRUE(MemoryOffered().has_value());
}

}  // namespace
}  // namespace platform
