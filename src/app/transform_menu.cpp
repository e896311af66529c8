#include "app/transform_menu.h"

// Not built yet: the entry returns at once.
void TransformMenu() {}
