#include "platform/storage/JsonText.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace platform::storage {
namespace {
// Runs only after a failed parse, to recover the parser's own description of the fault.
struct ErrorFinder : nlohmann::json_sax<nlohmann::json> {
  std::string message;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
    message = ex.what();
    // A syntax error names its line and column; a number out of range does not.
    if (message.find(" at line ") == std::string::npos) message += " at byte " + std::to_string(position);
    return false;
  }
};
}  // namespace

bool ParseJson(std::string_view text, nlohmann::json& out, std::string& error) {
  out = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (!out.is_discarded()) return true;
  out = nullptr;
  ErrorFinder finder;
  nlohmann::json::sax_parse(text.begin(), text.end(), &finder);
  error = finder.message.empty() ? "not valid JSON" : finder.message;
  return false;
}

double FloatForJson(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // from_chars, unlike strtod, ignores the locale's decimal separator.
  double shortest = value;
  std::from_chars(buffer, result.ptr, shortest);
  return shortest;
}

}  // namespace platform::storage
