#include "app/save_dialog.h"

// Not built yet: the entry returns at once.
void SaveObjectDialog() {}
