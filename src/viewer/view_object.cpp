#include "viewer/view_object.h"

// Not built yet: the entry returns at once.
void ViewObject() {}
