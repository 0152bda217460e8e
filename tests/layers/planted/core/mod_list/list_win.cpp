#include "core/mod_list/list.h"
#  include "core/mod_list/list.h"
#include "player/dialog_win.h"
