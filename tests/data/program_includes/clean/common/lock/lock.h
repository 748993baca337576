#pragma once
#include "platform/core/canvas.h"
// #include "frame/files/b.h" in a comment is not an include
