#pragma once

#include "core/dialog/scale_win.h"
