// Keys that drive the whole program from its main menu, for the scenarios. The main menu
// always opens with entry 1 highlighted.
#pragma once

#include <string>
#include <vector>

inline const std::string Start = "<Space><wait 1>";  // ends the title screen
inline const std::string CreateEntry = "<Enter>";
inline const std::string SaveEntry = "<Down><Down><Enter>";
inline const std::string StatusEntry = "<Down><Down><Down><Enter>";
inline const std::string TransformEntry = "<Up><Up><Enter>";
inline const std::string QuitEntry = "<Up><Enter>";

// A value typed into a box and confirmed.
inline std::string Typed(const std::string& value) {
  return value + "<Enter>";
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

inline std::string SaveKeys(const std::string& name) {
  return SaveEntry + Typed(name);
}
