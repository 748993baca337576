// The vibration-mode program QxMode12.
#include "vibration/ui/mode/mode_program.h"

int main(int argc, char** argv) { return vibration::mode::RunQxMode12(argc, argv); }
