#pragma once

#include <commctrl.h>
