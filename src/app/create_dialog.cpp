#include "app/create_dialog.h"

// Not built yet: the entry returns at once.
void CreateObjectDialog() {}
