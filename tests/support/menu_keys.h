// Key script text that drives the program's menus and boxes, for the tests. Every menu opens
// with its entry 1 highlighted; Down and Up move the highlight round.
#pragma once

#include <string>
#include <vector>

inline const std::string Start = "<Space><wait 1>";  // ends the title screen

// The entry of a menu so many places down from entry 1.
inline std::string ChooseEntry(int entry) {
  std::string keys;
  for (int i = 1; i < entry; ++i) {
    keys += "<Down>";
  }
  return keys + "<Enter>";
}

// The main menu.
inline const std::string CreateEntry = "<Enter>";
inline const std::string LoadEntry = "<Down><Enter>";
inline const std::string SaveEntry = "<Down><Down><Enter>";
inline const std::string StatusEntry = "<Down><Down><Down><Enter>";
inline const std::string DisplayEntry = "<Down><Down><Down><Down><Enter>";
inline const std::string TransformEntry = "<Up><Up><Enter>";
inline const std::string QuitEntry = "<Up><Enter>";

// The Transform menu.
inline const std::string TranslationEntry = "<Enter>";
inline const std::string RotationEntry = "<Down><Enter>";
inline const std::string ScaleEntry = "<Down><Down><Enter>";
inline const std::string ShearEntry = "<Down><Down><Down><Enter>";
inline const std::string TransformDisplayEntry = "<Up><Up><Enter>";
inline const std::string BackEntry = "<Up><Enter>";

// A value typed into a box and confirmed.
inline std::string Typed(const std::string& value) {
  return value + "<Enter>";
}

// Three values typed into three boxes, as the Transform menu's entries ask for them.
inline std::string ThreeValues(const std::string& a, const std::string& b, const std::string& c) {
  return Typed(a) + Typed(b) + Typed(c);
}

// Create Object with these polygons, each a list of points "X Y Z" (blank-separated).
inline std::string CreateKeys(const std::vector<std::vector<std::string>>& polygons) {
  std::string keys = CreateEntry + Typed(std::to_string(polygons.size()));
  for (const auto& points : polygons) {
    keys += Typed(std::to_string(points.size()));
    for (const std::string& point : points) {
      std::string value;
      for (char c : point + " ") {
        if (c != ' ') {
          value += c;
        } else if (!value.empty()) {
          keys += Typed(value);
          value.clear();
        }
      }
    }
  }
  return keys;
}

// Save Object under the name.
inline std::string SaveKeys(const std::string& name) {
  return SaveEntry + Typed(name);
}
