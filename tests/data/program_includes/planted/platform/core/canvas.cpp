#include "../../frame/files/a.h"
