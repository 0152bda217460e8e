#include "core/platform/text.h"
#include "core/dialog/scale.h"
