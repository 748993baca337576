#pragma once
// The mode program QxMode12 from its command line to the end of its event loop.

namespace vibration::mode {

int RunQxMode12(int argc, char** argv);

}  // namespace vibration::mode
