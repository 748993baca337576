#pragma once
#include "../../common/lock/lock.h"
