#include "core/dialog/scale.h"

#include <Windows.h>
