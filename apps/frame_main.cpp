// One source for both frame builds: the build string is set before anything
// else runs.
#include "frame/ui/frame_program.h"

int main(int argc, char** argv) {
  const char* const FramePlane = ZENK_FRAME_PLANE;
  return frame::RunFrameProgram(FramePlane, argc, argv);
}
