/*
 * Works out how many more bytes this process can take by reading kernel texts and limits and
 * keeping the smallest figure found. ReadMemoryReadings does the file and getrlimit access;
 * MemoryOfferedFrom only parses and calculates, so it can be run on made-up readings. Absence
 * travels as nullopt: a limit or MemAvailable figure that cannot be read drops out of Least
 * instead of counting as zero.
 */
#include "platform/core/memory_offered.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace platform {
namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  // Reads to the end of the stream rather than by size, as files under /proc report a size of 0.
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The value of a "Key:   123 kB" line, in bytes.
std::optional<std::uint64_t> KilobytesOf(const std::string& text, const std::string& key) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    // Anchored at the line's start and closed by the colon, so a longer key with the same
    // beginning does not match. "MemAvailable:   2000 kB" gives 2000 * 1024 = 2048000.
    if (line.rfind(key + ":", 0) != 0) continue;
    std::istringstream rest(line.substr(key.size() + 1));
    std::uint64_t kb = 0;
    if (rest >> kb) return kb * 1024;
    return std::nullopt;
  }
  return std::nullopt;
}

// A count of bytes as the control group writes it ("max" or a number).
std::optional<std::uint64_t> BytesOf(const std::string& text) {
  std::istringstream in(text);
  std::uint64_t v = 0;
  // "max" does not extract as a number and so means no limit, as an empty text does.
  if (in >> v) return v;
  return std::nullopt;
}

std::optional<std::uint64_t> Least(std::optional<std::uint64_t> a, std::optional<std::uint64_t> b) {
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

// What a limit leaves over the part of it already taken.
std::optional<std::uint64_t> RoomUnder(std::optional<std::uint64_t> limit, std::optional<std::uint64_t> used) {
  if (!limit) return std::nullopt;
  // An unknown usage counts as 0 and leaves the whole limit. Use above the limit gives 0, not a
  // wrapped unsigned value: limit 100 with 120 used gives 0, with 30 used 70.
  const std::uint64_t taken = used.value_or(0);
  return *limit > taken ? *limit - taken : 0;
}

std::optional<std::uint64_t> Limit(int resource) {
  rlimit l{};
  if (getrlimit(resource, &l) != 0 || l.rlim_cur == RLIM_INFINITY) return std::nullopt;
  return static_cast<std::uint64_t>(l.rlim_cur);
}

// The folder of this process's memory control group: the version 2 group
// ("0::/path") or the version 1 memory controller ("N:memory:/path"); the
// mount's own root where the group's path is not seen inside it.
struct CgroupFiles {
  std::string limit, usage;
};
CgroupFiles CgroupFilesOfThisProcess() {
  std::istringstream lines(FileText("/proc/self/cgroup"));
  std::string line;
  CgroupFiles v1, v2;
  while (std::getline(lines, line)) {
    const std::size_t first = line.find(':');
    // Only the first two colons split the line, so a path may hold more. "4:cpu,memory:/a" gives
    // controllers "cpu,memory" and path "/a".
    const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
    if (second == std::string::npos) continue;
    const std::string controllers = line.substr(first + 1, second - first - 1);
    const std::string path = line.substr(second + 1);
    if (controllers.empty()) {
      std::string dir = "/sys/fs/cgroup" + path;
      if (FileText(dir + "/memory.max").empty()) dir = "/sys/fs/cgroup";
      v2 = {dir + "/memory.max", dir + "/memory.current"};
    } else if (("," + controllers + ",").find(",memory,") != std::string::npos) {
      std::string dir = "/sys/fs/cgroup/memory" + path;
      if (FileText(dir + "/memory.limit_in_bytes").empty()) dir = "/sys/fs/cgroup/memory";
      v1 = {dir + "/memory.limit_in_bytes", dir + "/memory.usage_in_bytes"};
    }
  }
  // The version 2 line can be present while version 1 manages memory; memory.max is then
  // unreadable and the v1 names are taken. With neither, both names stay empty and
  // ReadMemoryReadings skips them.
  if (!v2.limit.empty() && !FileText(v2.limit).empty()) return v2;
  return v1;
}

}  // namespace

std::optional<std::uint64_t> MemoryOfferedFrom(const MemoryReadings& r) {
  std::optional<std::uint64_t> offered = KilobytesOf(r.Meminfo, "MemAvailable");
  offered = Least(offered, RoomUnder(r.AddressLimit, KilobytesOf(r.Status, "VmSize")));
  offered = Least(offered, RoomUnder(r.DataLimit, KilobytesOf(r.Status, "VmData")));
  offered = Least(offered, RoomUnder(BytesOf(r.CgroupLimit), BytesOf(r.CgroupUsage)));
  return offered;
}

MemoryReadings ReadMemoryReadings() {
  MemoryReadings r;
  r.Meminfo = FileText("/proc/meminfo");
  r.Status = FileText("/proc/self/status");
  const CgroupFiles cgroup = CgroupFilesOfThisProcess();
  if (!cgroup.limit.empty()) {
    r.CgroupLimit = FileText(cgroup.limit);
    r.CgroupUsage = FileText(cgroup.usage);
  }
  r.AddressLimit = Limit(RLIMIT_AS);
  r.DataLimit = Limit(RLIMIT_DATA);
  return r;
}

std::optional<std::uint64_t> MemoryOffered() { return MemoryOfferedFrom(ReadMemoryReadings()); }

}  // namespace platform
