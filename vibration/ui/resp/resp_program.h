#pragma once
// The response program QxResp12: the environment, the main window and its
// start-up, then the event loop.

namespace vibration {

int RunQxResp12(int argc, char** argv);

}  // namespace vibration
