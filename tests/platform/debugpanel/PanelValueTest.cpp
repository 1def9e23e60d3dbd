/*
 * Checks the text PanelValueText gives for each kind of value: an empty one is a dash, and floats
 * are rounded to three decimals without trailing zeros, so 0.0004 reads 0.
 */
#include "platform/debugpanel/PanelValue.h"

#include <gtest/gtest.h>

namespace {

using platform::debugpanel::PanelValue;
using platform::debugpanel::PanelValueText;

TEST(PanelValue, IsWrittenAsADesignerReadsIt) {
  const struct {
    PanelValue value;
    const char* text;
  } rows[] = {
      {PanelValue{}, "-"}, {true, "yes"},           {false, "no"}, {-12, "-12"},   {2.5f, "2.5"},
      {1000.f, "1000"},    {1000.f / 60, "16.667"}, {0.f, "0"},    {0.0004f, "0"}, {std::string("text"), "text"}};
  for (const auto& row : rows) EXPECT_EQ(PanelValueText(row.value), row.text);
}

}  // namespace
