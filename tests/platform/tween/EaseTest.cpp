/*
 * Checks the easing curves directly through Evaluate, without a world or a manager: both ends, one
 * sample from the middle of each form, and the conversion between a curve and its name. The loops
 * cast 0 up to Ease::InOutBounce to the enum, so they rely on the values being contiguous and on
 * that one being last; a curve added after it would go untested.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

using namespace platform::tween;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto e = static_cast<Ease>(i);
    EXPECT_FLOAT_EQ(Evaluate(e, 0.f), 0.f) << EaseName(e);
    EXPECT_FLOAT_EQ(Evaluate(e, 1.f), 1.f) << EaseName(e);
    // Just inside the ends the curves stay close to them (no jump at the ends).
    EXPECT_NEAR(Evaluate(e, 1e-4f), 0.f, 2e-2f) << EaseName(e);
    EXPECT_NEAR(Evaluate(e, 1 - 1e-4f), 1.f, 2e-2f) << EaseName(e);
  }
}

// The in-out form is sampled at a quarter because at half it is 0.5 in each family. For Quad, in
// is 0.5 squared = 0.25, out is 1 - 0.25 = 0.75, and in-out is half of in, 0.125. Back and Elastic
// do not follow that halving.
struct FamilyCase {
  Ease in, out, inOut;
  float inAtHalf, outAtHalf, inOutAtQuarter;
};

TEST(Ease, MidpointsOfEachFamily) {
  const FamilyCase cases[] = {
      {Ease::Linear, Ease::Linear, Ease::Linear, 0.5f, 0.5f, 0.25f},
      {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, 0.25f, 0.75f, 0.125f},
      {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, 0.125f, 0.875f, 0.0625f},
      {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, 0.0625f, 0.9375f, 0.03125f},
      {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, 0.03125f, 0.96875f, 0.015625f},
      {Ease::InSine, Ease::OutSine, Ease::InOutSine, 0.2928932f, 0.7071068f, 0.1464466f},
      {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, 0.03125f, 0.96875f, 0.015625f},
      {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, 0.1339746f, 0.8660254f, 0.0669873f},
      {Ease::InBack, Ease::OutBack, Ease::InOutBack, -0.0876975f, 1.0876975f, -0.0996818f},
      {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, -0.015625f, 1.015625f, 0.0119694f},
      {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, 0.234375f, 0.765625f, 0.1171875f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Evaluate(c.in, 0.5f), c.inAtHalf, 1e-5f) << EaseName(c.in);
    EXPECT_NEAR(Evaluate(c.out, 0.5f), c.outAtHalf, 1e-5f) << EaseName(c.out);
    EXPECT_NEAR(Evaluate(c.inOut, 0.25f), c.inOutAtQuarter, 1e-5f) << EaseName(c.inOut);
    // InOut forms are symmetric about the middle.
    EXPECT_NEAR(Evaluate(c.inOut, 0.5f), 0.5f, 1e-5f) << EaseName(c.inOut);
  }
}

TEST(Ease, NamesRoundTrip) {
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    Ease parsed = Ease::Linear;
    ASSERT_TRUE(ParseEase(EaseName(static_cast<Ease>(i)), parsed));
    EXPECT_EQ(static_cast<int>(parsed), i);
  }
  // An unknown name must leave the output as it was, so a default set beforehand survives.
  Ease untouched = Ease::OutQuad;
  EXPECT_FALSE(ParseEase("InOutWobble", untouched));
  EXPECT_EQ(untouched, Ease::OutQuad);
}
