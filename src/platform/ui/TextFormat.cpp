/*
 * Builds text from a format with placeholders of the form {index,width:spec}. FormatList scans the
 * format once and hands each argument with its spec to FormatValue, which either prints it
 * plainly, handles a one-letter format, or falls back to the digit patterns of FormatCustom. Most
 * letter formats are themselves turned into such a pattern. A bad placeholder is logged and copied
 * to the output as written, so the rest of the text still appears.
 */
#include "platform/ui/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Log.h"

namespace platform::ui {

namespace {

bool IsPatternChar(char c) { return c == '0' || c == '#' || c == '.' || c == ','; }

// Expects digits without a sign. A comma goes wherever the digits left are a multiple of three: in
// "1234567" before the 2 (six left) and the 5 (three left), giving "1,234,567".
std::string WithGroups(const std::string& digits) {
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// Fixed notation with `decimals` digits, rounding halves away from zero; returns the digits
// without sign and tells whether the value was negative and not rounded to zero.
std::string FixedDigits(double value, int decimals, bool& negative) {
  const double scale = std::pow(10.0, decimals);
  // Rounded before printing because printf may round a half to even: 0.125 with two decimals
  // becomes 13 / 100 = 0.13, where printf alone can give 0.12.
  const double rounded = std::round(std::fabs(value) * scale) / scale;
  // Holds the 309 integer digits of the largest double, the point and 201 decimals; snprintf cuts
  // off anything longer.
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
  // Keeps -0.001 with two decimals from showing as "-0.00".
  negative = value < 0 && rounded != 0;
  return buffer;
}

// Custom numeric formats: '0' a digit always shown, '#' a digit shown when significant,
// '.' the decimal point, ',' in the integer part groups thousands; text around is literal.
std::string FormatCustom(double value, std::string_view spec) {
  // Example: 1234.5 with "#,0.0#" needs one integer digit and one to two decimals. FixedDigits
  // gives "1234.50", the spare zero is dropped, and grouping makes it "1,234.5".
  const size_t first = spec.find_first_of("0#.,");
  if (first == std::string_view::npos) return std::string(spec);
  size_t last = first;
  // The pattern runs to the last pattern character, so "x0.0s" has the prefix "x" and the suffix
  // "s".
  for (size_t i = first; i < spec.size(); ++i)
    if (IsPatternChar(spec[i])) last = i;
  const std::string_view prefix = spec.substr(0, first);
  const std::string_view suffix = spec.substr(last + 1);
  const std::string_view pattern = spec.substr(first, last - first + 1);

  const size_t point = pattern.find('.');
  const std::string_view intPart = pattern.substr(0, point);
  const std::string_view fracPart = point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);
  int minInt = 0, minFrac = 0, maxFrac = 0;
  for (char c : intPart) minInt += c == '0';
  for (char c : fracPart) {
    // A '0' also makes the '#' places before it required: "#0" asks for exactly two decimals.
    if (c == '0')
      minFrac = ++maxFrac;
    else if (c == '#')
      ++maxFrac;
  }
  const bool grouped = intPart.find(',') != std::string_view::npos;

  bool negative = false;
  const std::string fixed = FixedDigits(value, maxFrac, negative);
  const size_t dot = fixed.find('.');
  std::string whole = fixed.substr(0, dot);
  std::string frac = dot == std::string::npos ? std::string{} : fixed.substr(dot + 1);
  while (static_cast<int>(frac.size()) > minFrac && frac.back() == '0') frac.pop_back();
  // Without a '0' before the point, 0.5 with "#.0" shows as ".5", and 0 with "#" as an empty
  // string.
  if (whole == "0" && minInt == 0) whole.clear();
  while (static_cast<int>(whole.size()) < minInt) whole.insert(whole.begin(), '0');
  // Grouping follows the padding, so added zeros are grouped too: 7 with "0,000" gives "0,007".
  if (grouped) whole = WithGroups(whole);

  std::string out(prefix);
  // The sign comes after the prefix: -5 with "$0" gives "$-5".
  if (negative) out += '-';
  out += whole;
  if (!frac.empty()) out += '.' + frac;
  out += suffix;
  return out;
}

// With `single` the value is narrowed to float before printing; as a double, 0.1f would come out
// as 0.10000000149011612. NaN and infinity are handled first because to_chars spells them
// differently.
std::string DefaultReal(double value, bool single) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  char buffer[64];
  const double magnitude = std::fabs(value);
  // Zero is exempted, or it would count as a tiny number and get an exponent. 1e15 prints as
  // "1E+15".
  const bool scientific = magnitude != 0 && (magnitude >= 1e15 || magnitude < 1e-5);
  const auto fmt = scientific ? std::chars_format::scientific : std::chars_format::fixed;
  // The shortest text that reads back as the same number, as players expect "0.1" for 0.1f.
  const auto result = single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value), fmt)
                             : std::to_chars(buffer, buffer + sizeof buffer, value, fmt);
  std::string out(buffer, result.ptr);
  for (char& c : out)
    if (c == 'e') c = 'E';
  return out;
}

std::string DefaultText(const TextFormat::Arg& value) {
  switch (value.kind()) {
    case TextFormat::Arg::Kind::Integer:
      return std::to_string(value.integer());
    case TextFormat::Arg::Kind::Float:
      return DefaultReal(value.real(), true);
    case TextFormat::Arg::Kind::Double:
      return DefaultReal(value.real(), false);
    case TextFormat::Arg::Kind::Text:
      return value.text();
  }
  return {};
}

}  // namespace

std::string TextFormat::FormatValue(const Arg& value, std::string_view spec) {
  if (spec.empty() || value.kind() == Arg::Kind::Text) return DefaultText(value);
  const bool isInteger = value.kind() == Arg::Kind::Integer;
  // As a double, an integer is exact up to 2^53; the plain text and X use the integer itself.
  const double number = isInteger ? static_cast<double>(value.integer()) : value.real();

  // Standard formats: one letter and an optional precision.
  const char letter = static_cast<char>(spec[0] & ~0x20);
  bool standard = letter >= 'A' && letter <= 'Z' && spec.size() <= 3;
  int precision = -1;
  if (standard && spec.size() > 1) {
    const auto parsed = std::from_chars(spec.data() + 1, spec.data() + spec.size(), precision);
    // The rest must be a number to its last character; otherwise the spec is treated as a custom
    // pattern.
    standard = parsed.ec == std::errc() && parsed.ptr == spec.data() + spec.size();
  }
  if (standard) {
    switch (letter) {
      case 'G':
      case 'R':
        return DefaultText(value);
      case 'D':
        if (!isInteger) break;
        // The precision becomes a row of zeros: 7 with "D3" uses the pattern "000" and gives
        // "007".
        return FormatCustom(number, std::string(static_cast<size_t>(std::max(precision, 1)), '0'));
      case 'F':
        // Two decimals by default. "F0" gives the pattern "0.", which prints no point because
        // there are no decimals.
        return FormatCustom(number, "0." + std::string(static_cast<size_t>(precision < 0 ? 2 : precision), '0'));
      case 'N':
        return FormatCustom(number, "#,0." + std::string(static_cast<size_t>(precision < 0 ? 2 : precision), '0'));
      case 'P':
        return FormatCustom(number * 100.0,
                            "0." + std::string(static_cast<size_t>(precision < 0 ? 2 : precision), '0')) +
               "%";
      case 'X': {
        if (!isInteger) break;
        char buffer[32];
        const bool upper = spec[0] == 'X';
        // 255 gives "00FF" with "X4" and "00ff" with "x4". A negative integer is printed as its
        // unsigned two's complement.
        std::snprintf(buffer, sizeof buffer, upper ? "%0*llX" : "%0*llx", std::max(precision, 1),
                      static_cast<unsigned long long>(value.integer()));
        return buffer;
      }
      default:
        break;
    }
    // D and X get here only with a value that is not an integer. Other unhandled letters go on to
    // FormatCustom, which returns them as literal text.
    if (letter == 'D' || letter == 'X') {
      core::Log::Error("TextFormat: format '" + std::string(spec) + "' needs an integer");
      return DefaultText(value);
    }
  }
  return FormatCustom(number, spec);
}

std::string TextFormat::FormatList(std::string_view format, const std::vector<Arg>& args) {
  std::string out;
  out.reserve(format.size() + 16);
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c == '}') {
      // "}}" is one brace; a lone one is kept as it is.
      out += '}';
      i += (i + 1 < format.size() && format[i + 1] == '}') ? 2 : 1;
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    // The first closing brace ends the placeholder, so a spec cannot contain one.
    const size_t close = format.find('}', i);
    const std::string_view whole =
        format.substr(i, close == std::string_view::npos ? std::string_view::npos : close - i + 1);
    if (close == std::string_view::npos) {
      core::Log::Error("TextFormat: unclosed placeholder in \"" + std::string(format) + "\"");
      out += whole;
      break;
    }
    std::string_view body = format.substr(i + 1, close - i - 1);
    // Advanced before parsing, so that the `continue` for a bad placeholder cannot loop on the
    // same one.
    i = close + 1;

    std::string_view spec;
    // The spec is split off before the width is looked for, because it may hold commas itself, as
    // in "{0:#,0}".
    if (const size_t colon = body.find(':'); colon != std::string_view::npos) {
      spec = body.substr(colon + 1);
      body = body.substr(0, colon);
    }
    int width = 0;
    bool widthOk = true;
    if (const size_t comma = body.find(','); comma != std::string_view::npos) {
      std::string_view w = body.substr(comma + 1);
      while (!w.empty() && w.front() == ' ') w.remove_prefix(1);
      const auto parsed = std::from_chars(w.data(), w.data() + w.size(), width);
      widthOk = parsed.ec == std::errc() && parsed.ptr == w.data() + w.size();
      body = body.substr(0, comma);
    }
    int index = -1;
    const auto parsed = std::from_chars(body.data(), body.data() + body.size(), index);
    // The index must fill the whole body; from_chars skips no spaces, so "{ 0}" is rejected.
    const bool indexOk = parsed.ec == std::errc() && parsed.ptr == body.data() + body.size() && index >= 0;
    if (!indexOk || !widthOk || index >= static_cast<int>(args.size())) {
      core::Log::Error("TextFormat: bad placeholder " + std::string(whole) + " in \"" + std::string(format) + "\" (" +
                       std::to_string(args.size()) + " arguments)");
      out += whole;
      continue;
    }
    std::string text = FormatValue(args[static_cast<size_t>(index)], spec);
    // A positive width aligns right, a negative one left: 42 gets three spaces in front with
    // "{0,5}" and three behind with "{0,-5}". Length is counted in bytes, and longer text is not
    // cut.
    const size_t pad = static_cast<size_t>(std::abs(width));
    if (text.size() < pad) {
      if (width > 0)
        text.insert(0, pad - text.size(), ' ');
      else
        text.append(pad - text.size(), ' ');
    }
    out += text;
  }
  return out;
}

}  // namespace platform::ui
