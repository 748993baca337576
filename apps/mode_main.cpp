// The vibration-mode program QxMode12.
#include "vibration/mode_ui/mode_program.h"

int main(int argc, char** argv) { return vibration::mode::RunQxMode12(argc, argv); }
