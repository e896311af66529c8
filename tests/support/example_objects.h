// The example objects in examples/, for the tests.
#pragma once

#include <string>

inline const char* const ExampleObjectNames[] = {"cube", "pyramid", "house", "tetra",
                                                 "octa", "dodeca",  "icosa"};

inline std::string ExampleObjectPath(const std::string& name) {
  return std::string(TESSALOOM_SOURCE_DIR) + "/examples/" + name + ".3do";
}
