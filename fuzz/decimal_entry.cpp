#include "fuzz/decimal_entry.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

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

void CheckNumberText(const std::string& text) {
  ExactDecimal value;
  const bool number = ParseScientificDecimal(text, value);
  const Real48Number got = Real48FromNumberText(text);
  if (got.IsNumber != number) {
    std::abort();
  }
  if (!number) {
    return;
  }
  if (got.OverRange != RoundsBeyondLargestReal48(value)) {
    std::abort();
  }
  uint8_t want[6];
  ExactReal48Bytes(value, want);
  ExpectBytes(got.Value, want);
}

// The quick conversion of a short number at the start of a line, as the model readers give it
// the rest of their buffer: the number it takes ends before what follows the text, and is the
// reference's.
void CheckShortNumber(const std::string& text) {
  const std::string line = text + " -1234567.1234567 8\n";
  Real48 value;
  const size_t length = Real48FromShortNumber(line, value);
  if (length == 0) {
    return;
  }
  ExactDecimal exact;
  if (length > text.size() || !ParseScientificDecimal(text.substr(0, length), exact)) {
    std::abort();
  }
  uint8_t want[6];
  ExactReal48Bytes(exact, want);
  ExpectBytes(value, want);
}

// The C library's nearest double of the text, when it has one, by its bits.
void CheckDouble(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || !std::isfinite(value)) {
    return;
  }
  uint8_t want[6];
  ExactReal48BytesOfDouble(value, want);
  ExpectBytes(Real48FromDouble(value), want);
}

}  // namespace

void ExerciseDecimal(const std::vector<uint8_t>& bytes) {
  const std::string text(bytes.begin(), bytes.end());
  CheckTypedValue(text);
  CheckNumberText(text);
  CheckShortNumber(text);
  CheckDouble(text);
}
