// The continuous-beam program Bolk12.
#include "beam/ui/bolk_program.h"

int main(int argc, char** argv) { return beam::RunBolkProgram(argc, argv); }
