#pragma once
// Where the tests find the project's files: the source tree, its test data
// and the program folder of the build. Compiled into one source of their own,
// so that the folder a checkout lies in reaches no other test's compilation
// and the compiler cache serves every checkout alike.

#include <string>

namespace testsupport {

const std::string& SourceDir();    // the project's source folder
const std::string& TestDataDir();  // tests/data of the source folder
const std::string& ProgramDir();   // the build's program folder (bin)

}  // namespace testsupport
