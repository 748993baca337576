#include "frame/files/b.h"
#include "common/lock/lock.h"
#include "platform/core/canvas.h"
#include <string>
#include "b.h"
