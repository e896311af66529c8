// The program itself, as the platform runs it.
#pragma once

void ProgramMain();
