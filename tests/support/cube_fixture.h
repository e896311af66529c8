// Moved to support/sample_objects.h and support/program_fixture.h.
#pragma once

#include "support/program_fixture.h"
#include "support/sample_objects.h"
