// The launcher ZenkMenu12.
#include "launcher/ui/zenk_menu_program.h"

int main(int argc, char** argv) { return launcher::RunZenkMenuProgram(argc, argv); }
