// Moved to support/menu_keys.h.
#pragma once

#include "support/menu_keys.h"
