#pragma once
// Filling the work folder from the program folder at every start of the
// launcher. The accessory files (those of the information page) are the
// installation's own and replace the work folder's copies whenever the two
// folders differ; every other file is copied only where the work folder has
// no file of its name, so that what a user changed there stays as it is.
// Nothing is deleted, and no program file is put into the work folder.

#include <string>
#include <vector>

namespace launcher {

struct SeedingPlan {
  std::vector<std::string> AccessoryFiles;  // replaced while the folders differ
  std::vector<std::string> KeptFiles;       // copied when missing
  std::string ListedExtension;              // files of the program folder with it (letters in either case)
  std::vector<std::string> Subfolders;      // plain files of each, copied when missing
  std::size_t MaxNames = 200;               // names taken from one listing, in name order
};

// The suite's plan: the information page's style sheet, the material-grade
// file, the text files, and the Sample, Template and Zairyo12 folders.
SeedingPlan SuiteSeedingPlan();

struct SeedingResult {
  bool FolderFailed = false;  // a subfolder could not be made: the launcher ends
  std::string FailedFolder;
  std::vector<std::string> Copied;     // paths written in the work folder
  std::vector<std::string> NotCopied;  // paths in the work folder a copy failed for
};

SeedingResult SeedWorkFolder(const std::string& appDir, const std::string& workDir, const SeedingPlan& plan);

}  // namespace launcher
