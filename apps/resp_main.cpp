// The vibration-response program QxResp12.
#include "vibration/ui/resp/resp_program.h"

int main(int argc, char** argv) { return vibration::RunQxResp12(argc, argv); }
