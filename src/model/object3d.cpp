/*
 * Defines the single object record that the geometry code works on.
 */
#include "model/object3d.h"

Object3D TheObject;
