// Moved to support/tool_run.h.
#pragma once

#include "support/tool_run.h"
