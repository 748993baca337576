#pragma once
#include "frame/document/frame_doc.h"
