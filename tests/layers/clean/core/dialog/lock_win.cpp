#include "core/dialog/lock.h"

#include <commctrl.h>

#include "core/platform/text.h"
