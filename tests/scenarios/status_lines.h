// Moved to support/status_lines.h.
#pragma once

#include "support/status_lines.h"
