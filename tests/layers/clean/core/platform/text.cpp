#include "core/platform/text.h"
