// The section-properties program Vesnor12.
#include "section/ui/vesnor_program.h"

int main(int argc, char** argv) { return section::RunVesnorProgram(argc, argv); }
