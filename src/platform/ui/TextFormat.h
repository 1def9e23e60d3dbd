// Composite formatting for labels built from designer formats: "{0}" placeholders numbered
// from 0, an optional width "{0,5}" / "{0,-5}", and a number format after a colon:
// custom ("00", "0.##", "#,0.0"), or standard D (digits), F/N (fixed, grouped), P (percent),
// X (hex). "{{" and "}}" are literal braces. A bad placeholder logs an error and is kept.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform::ui {

class TextFormat {
 public:
  // One argument: an integer, a floating-point number or a text.
  class Arg {
   public:
    enum class Kind { Integer, Float, Double, Text };
    template <class T>
    requires std::is_integral_v<T> Arg(T v)
        : kind_(Kind::Integer), integer_(static_cast<int64_t>(v)) {}  // NOLINT: implicit on purpose
    Arg(float v) : kind_(Kind::Float), real_(v) {}                    // NOLINT
    Arg(double v) : kind_(Kind::Double), real_(v) {}                  // NOLINT
    Arg(const char* v) : kind_(Kind::Text), text_(v ? v : "") {}      // NOLINT
    Arg(std::string_view v) : kind_(Kind::Text), text_(v) {}          // NOLINT
    Arg(const std::string& v) : kind_(Kind::Text), text_(v) {}        // NOLINT

    Kind kind() const { return kind_; }
    int64_t integer() const { return integer_; }
    double real() const { return real_; }
    const std::string& text() const { return text_; }

   private:
    Kind kind_;
    int64_t integer_ = 0;
    double real_ = 0;
    std::string text_;
  };

  template <class... Args>
  static std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, std::vector<Arg>{Arg(args)...});
  }
  static std::string FormatList(std::string_view format, const std::vector<Arg>& args);

  // One value with a number format ("" for the default text of the value).
  static std::string FormatValue(const Arg& value, std::string_view numberFormat);
};

}  // namespace platform::ui
