/*
 * Gathers typed translations, rotations, scalings and shears in CurrentMatrix and applies them
 * together, either before a display or on the way back to the main menu. The matrix starts as the
 * identity and returns to it after each display, so no composition is applied twice.
 */
#include "app/transform_menu.h"

#include <cstdint>

#include "geometry/apply.h"
#include "geometry/compose.h"
#include "geometry/matrix.h"
#include "model/real48.h"
#include "platform/graph/graph.h"
#include "screenkit/graphics_modes.h"
#include "screenkit/input_boxes.h"
#include "screenkit/popup_menu.h"
#include "viewer/view_object.h"

namespace {

// Counted from 1 in the order of TransformEntries; a new entry needs its place in both and a
// higher TransformEntryCount.
enum TransformChoice : uint8_t {
  TranslationChoice = 1,
  RotationChoice,
  ScaleChoice,
  ShearChoice,
  DisplayChoice,
  BackChoice
};

constexpr uint8_t TransformEntryCount = 6;
constexpr uint8_t BoxTextSize = 2;

// A choice that reads three reals and composes them.
struct ThreeValueChoice {
  // Prompts[i] asks for argument i of Compose, so their order must be X, Y, Z.
  const char* Prompts[3];
  void (*Compose)(Real48, Real48, Real48);
};

const ThreeValueChoice Translation = {
    {"Enter Displacement DeltaX", "Enter Displacement DeltaY", "Enter Displacement DeltaZ"},
    ComposeTranslation};
const ThreeValueChoice Rotation = {
    {"Enter Angle in degrees ThetaX", "Enter Angle in degrees ThetaY",
     "Enter Angle in degrees ThetaZ"},
    ComposeRotation};
const ThreeValueChoice Scale = {{"Enter Scale ScaleX", "Enter Scale ScaleY", "Enter Scale ScaleZ"},
                                ComposeScaling};

MenuItemList TransformEntries() {
  MenuItemList items;
  items[0] = "Translation";
  items[1] = "Rotation";
  items[2] = "Scale";
  items[3] = "Shear";
  items[4] = "Display";
  items[5] = "Back to Main Menu";
  return items;
}

// Composes only after all three boxes are answered, in one call, so the matrix never holds part of
// a choice.
void ComposeThreeValues(const ThreeValueChoice& choice) {
  Real48 values[3];
  for (int i = 0; i < 3; ++i) {
    InputReal(choice.Prompts[i], values[i], BoxTextSize);
  }
  choice.Compose(values[0], values[1], values[2]);
}

void ComposeTypedShear() {
  uint16_t axis = 0;
  Real48 a;
  Real48 b;
  InputInteger("Enter Shear axis ( 0=X or 1=Y or 2=Z ) = ", axis, BoxTextSize);
  InputReal("Enter Shear Values : a = ", a, BoxTextSize);
  InputReal("Enter Shear Values : b = ", b, BoxTextSize);
  // Any axis above 2 composes nothing new, whichever 16-bit reading it gets.
  ComposeShear(static_cast<int16_t>(axis), a, b);
}

// The viewer leaves the text mode and a composition of its own in CurrentMatrix; neither is
// wanted back here.
void DisplayComposed() {
  // Applied first, because the viewer overwrites CurrentMatrix. The reset at the end keeps the
  // viewer's own matrix out of later compositions and out of the final apply in TransformMenu.
  ApplyCurrentMatrix();
  ViewObject();
  CloseGraph();
  OpenGraphics(MenuConfig, "");
  CurrentMatrix = IdentityMatrix;
}

}  // namespace

void TransformMenu() {
  CurrentMatrix = IdentityMatrix;
  // 0 is no entry's number, so the loop runs at least once.
  uint8_t choice = 0;
  while (choice != BackChoice) {
    ClearDevice();
    choice = MenuSelect("Edition Menu", TransformEntries(), TransformEntryCount, 3);
    switch (choice) {
      case TranslationChoice:
        ComposeThreeValues(Translation);
        break;
      case RotationChoice:
        ComposeThreeValues(Rotation);
        break;
      case ScaleChoice:
        ComposeThreeValues(Scale);
        break;
      case ShearChoice:
        ComposeTypedShear();
        break;
      case DisplayChoice:
        DisplayComposed();
        break;
      default:
        break;
    }
  }
  // Reached only through Back to Main Menu. Right after a display the matrix is the identity, so
  // nothing is left to apply.
  ApplyCurrentMatrix();
}
