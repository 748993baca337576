#include "common/lock/lock.h"
#include "beam/beam.h"
