/*
 * Copies the installation's files into the work folder, following a SeedingPlan. SeedWorkFolder
 * takes the accessory files first, then the kept files, the files with the listed extension and
 * last the subfolders. A file that fails to copy is recorded and the work goes on, but a subfolder
 * that cannot be made ends it.
 */
#include "launcher/startup/work_folder_seeding.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/environment.h"

#include "common/basic/string_functions.h"
#include "common/textfile/text_file.h"

namespace launcher {

namespace fs = std::filesystem;

namespace {

// Looks at the entry itself and not at a link's target, so a dangling link in the work folder
// counts as present and is not replaced.
bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// The whole file, through a temporary file beside the target.
bool CopyWhole(const fs::path& from, const fs::path& to) {
  try {
    std::ifstream in(from, std::ios::binary);
    if (!in) return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    textfile::WriteFileAtomic(to.string(), bytes);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The names of the plain files of folder that pass keep, in name order, at
// most max of them.
template <class Keep>
std::vector<std::string> ListPlainFiles(const fs::path& folder, std::size_t max, Keep keep) {
  std::vector<std::string> names;
  std::error_code ec;
  // A folder that is missing or cannot be read gives an empty list, and an error on the way ends
  // the listing with the names found so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (platform::IsPlainFile(it->path().string()) && keep(it->path())) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  // The cut must follow the sort: directory order is unspecified, so cutting first could pick
  // different files from one start to the next. With 250 files and a max of 200, the last 50 in
  // name order are left out.
  if (names.size() > max) names.resize(max);
  return names;
}

void Copy(const fs::path& from, const fs::path& to, SeedingResult& result) {
  (CopyWhole(from, to) ? result.Copied : result.NotCopied).push_back(to.string());
}

// A source that is missing or a target that exists is no failure and appears in neither list of
// the result.
void CopyWhenMissing(const fs::path& from, const fs::path& to, SeedingResult& result) {
  if (platform::IsPlainFile(from.string()) && !Exists(to)) Copy(from, to, result);
}

// Compares the folders themselves, not their spelling, so two paths that reach one folder through
// a link match. An error counts as different folders.
bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  const bool same = fs::equivalent(a, b, ec);
  return !ec && same;
}

}  // namespace

SeedingPlan SuiteSeedingPlan() {
  SeedingPlan plan;
  plan.AccessoryFiles = {"infoindex.css"};
  plan.KeptFiles = {"ZNT_MAT12.CSV"};
  plan.ListedExtension = ".TXT";
  plan.Subfolders = {"Sample", "Template", "Zairyo12"};
  return plan;
}

SeedingResult SeedWorkFolder(const std::string& appDir, const std::string& workDir, const SeedingPlan& plan) {
  SeedingResult result;
  const fs::path app(appDir);
  const fs::path work(workDir);

  // In one shared folder each accessory file would be copied onto itself. The steps below need no
  // such test, since there the target exists whenever the source does.
  if (!SameFolder(app, work)) {
    for (const std::string& name : plan.AccessoryFiles) {
      if (platform::IsPlainFile((app / name).string())) Copy(app / name, work / name, result);
    }
  }
  for (const std::string& name : plan.KeptFiles) CopyWhenMissing(app / name, work / name, result);

  if (!plan.ListedExtension.empty()) {
    const std::string extension = basic::UCase(plan.ListedExtension);
    const auto listed = ListPlainFiles(app, plan.MaxNames, [&](const fs::path& p) {
      return basic::UCase(p.extension().string()) == extension;
    });
    for (const std::string& name : listed) CopyWhenMissing(app / name, work / name, result);
  }

  for (const std::string& folder : plan.Subfolders) {
    const fs::path target = work / folder;
    std::error_code ec;
    if (!fs::is_directory(target, ec)) {
      // create_directory makes one level only, so the work folder must already exist. What was
      // copied before a failure stays in place and in the result; later subfolders are not tried.
      if (!fs::create_directory(target, ec) || ec) {
        result.FolderFailed = true;
        result.FailedFolder = target.string();
        return result;
      }
    }
    // Only the folder's own plain files are listed; folders inside it are not entered. When the
    // program folder lacks this subfolder, the target has still been made and stays empty.
    const auto names = ListPlainFiles(app / folder, plan.MaxNames, [](const fs::path&) { return true; });
    for (const std::string& name : names) CopyWhenMissing(app / folder / name, target / name, result);
  }
  return result;
}

}  // namespace launcher
