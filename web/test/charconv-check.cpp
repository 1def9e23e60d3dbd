// Prints floating-point to_chars and from_chars results for a fixed set of values, one a
// line. Built natively (the real C++ library) and for the browser (web/include/charconv),
// the two outputs must be the same: the save and the interface write numbers through it.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

template <class T>
std::string Text(T value, bool plain, std::chars_format format) {
  char buffer[512];
  const auto result = plain ? std::to_chars(buffer, buffer + sizeof buffer, value)
                            : std::to_chars(buffer, buffer + sizeof buffer, value, format);
  if (result.ec != std::errc()) return "error";
  return std::string(buffer, result.ptr);
}

template <class T>
void Line(T value) {
  std::printf("%s | %s | %s\n", Text(value, true, {}).c_str(), Text(value, false, std::chars_format::fixed).c_str(),
              Text(value, false, std::chars_format::scientific).c_str());
}

template <class T>
void Parse(const char* text) {
  T value = -7;
  const auto result = std::from_chars(text, text + std::strlen(text), value);
  // errno values differ between C libraries: the error is printed by name.
  const char* error = result.ec == std::errc()                      ? "ok"
                      : result.ec == std::errc::invalid_argument    ? "invalid"
                      : result.ec == std::errc::result_out_of_range ? "out of range"
                                                                    : "other";
  std::printf("parse '%s': %s, used %d, value %.17g\n", text, error, static_cast<int>(result.ptr - text),
              static_cast<double>(value));
}

}  // namespace

int main() {
  std::vector<float> floats = {0.f,   -0.f,  0.1f,       0.5f,        1.f,         100.f, 1.f / 3, 2.f / 3,
                               1e-5f, 1e-7f, 123456.7f,  123456789.f, 1e15f,       1e20f, 3.4e38f, 1.17549435e-38f,
                               -2.5f, 0.3f,  16777216.f, 1234.5678f,  9.999999e-6f};
  // A spread of bit patterns over every exponent.
  uint32_t bits = 0x12345678u;
  for (int i = 0; i < 400; ++i) {
    bits = bits * 1664525u + 1013904223u;
    float f;
    std::memcpy(&f, &bits, sizeof f);
    if (std::isfinite(f)) floats.push_back(f);
  }
  for (float f : floats) Line(f);
  std::vector<double> doubles = {0.1, 1.0 / 3, 100.0, 1e-5, 123456.789, 1e21, 5e-324, 2.5, 0.30000000000000004};
  uint64_t wide = 0x9e3779b97f4a7c15ull;
  for (int i = 0; i < 200; ++i) {
    wide = wide * 6364136223846793005ull + 1442695040888963407ull;
    double d;
    std::memcpy(&d, &wide, sizeof d);
    if (std::isfinite(d) && std::fabs(d) < 1e200 && std::fabs(d) > 1e-200) doubles.push_back(d);
  }
  for (double d : doubles) Line(d);
  for (const char* text : {"1.5", "-2", "0x10", " 1", "+1", "abc", "1e400", "0.1", ".5", "1e", "7.25xyz", "-"}) {
    Parse<float>(text);
    Parse<double>(text);
  }
  return 0;
}
