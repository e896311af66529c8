// Transform Object: composes exact transformations and shows or applies them.
#pragma once

void TransformMenu();
