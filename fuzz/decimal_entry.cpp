#include "fuzz/decimal_entry.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "3dotool/real48_from_double.h"
#include "3dotool/text_lines.h"
#include "fuzz/exact_real48.h"
#include "model/real48.h"

namespace {

void ExpectBytes(Real48 got, const uint8_t want[6]) {
  if (std::memcmp(got.Bytes, want, 6) != 0) {
    std::abort();
  }
}

void CheckTypedValue(const std::string& text) {
  ExactDecimal value;
  uint8_t want[6] = {};
  if (ParsePlainDecimal(text, value)) {
    ExactReal48Bytes(value, want);
  }
  ExpectBytes(Real48FromText(text), want);  // any other text gives 0
}

void CheckCoordinate(const std::string& text) {
  ExactDecimal value;
  const bool number = ParseScientificDecimal(text, value);
  double coordinate = 0;
  const bool taken = ParseCoordinate(text, coordinate);
  if (taken != (number && !OverflowsDouble(value))) {
    std::abort();
  }
  if (!taken) {
    return;
  }
  const bool beyond = std::fabs(coordinate) > LargestReal48();
  if (beyond != ExceedsLargestReal48(value)) {
    std::abort();
  }
  if (!beyond) {
    uint8_t want[6];
    ExactReal48Bytes(value, want);
    ExpectBytes(Real48FromDouble(coordinate), want);
  }
}

}  // namespace

void ExerciseDecimal(const std::vector<uint8_t>& bytes) {
  const std::string text(bytes.begin(), bytes.end());
  CheckTypedValue(text);
  CheckCoordinate(text);
}
