/*
 * Checks the easing functions and the keyframe curve against values worked out by hand. Easing is
 * tested at two levels: the raw formula in each table entry, and EaseValue, which looks the
 * formula up by enum and clamps t. The AnimationCurve tests cover interpolation from tangents, key
 * order and what is returned outside the keys.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

using namespace engine;

namespace {

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneInEnumOrder) {
  size_t i = 0;
  for (const EaseFunction& f : EaseFunctions()) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(static_cast<size_t>(f.ease), i++) << "the table is indexed by the enum";
    // The raw formula, not just the clamped wrapper, must meet the ends.
    EXPECT_NEAR(f.apply(0.0f, kDefaultOvershoot), 0.0f, 1e-5f);
    // The raw formulas may miss the ends by float rounding, hence the tolerance; EaseValue must
    // hit 0 and 1 exactly, as the checks below require.
    EXPECT_NEAR(f.apply(1.0f, kDefaultOvershoot), 1.0f, 1e-5f);
    EXPECT_EQ(EaseValue(f.ease, 0.0f), 0.0f);
    EXPECT_EQ(EaseValue(f.ease, 1.0f), 1.0f);
    EXPECT_EQ(EaseValue(f.ease, -0.5f), 0.0f) << "t is clamped";
    EXPECT_EQ(EaseValue(f.ease, 1.5f), 1.0f);
  }
}

struct EasePoint {
  Ease ease;
  float t;
  float expected;
};

/// gtest names the failing case by this instead of a byte dump.
void PrintTo(const EasePoint& c, std::ostream* os) { *os << "ease " << static_cast<int>(c.ease) << " at t " << c.t; }

class EaseValues : public ::testing::TestWithParam<EasePoint> {};

TEST_P(EaseValues, MatchTheStandardFormulas) {
  const EasePoint p = GetParam();
  EXPECT_NEAR(EaseValue(p.ease, p.t), p.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Table, EaseValues,
                         ::testing::Values(EasePoint{Ease::Linear, 0.3f, 0.3f}, EasePoint{Ease::InQuad, 0.5f, 0.25f},
                                           EasePoint{Ease::OutQuad, 0.5f, 0.75f},
                                           EasePoint{Ease::InCubic, 0.5f, 0.125f},
                                           EasePoint{Ease::OutCubic, 0.5f, 0.875f},
                                           EasePoint{Ease::OutSine, 0.5f, 0.70711f},
                                           EasePoint{Ease::InBack, 0.5f, -0.0876975f},
                                           EasePoint{Ease::OutBack, 0.5f, 1.0876975f},
                                           EasePoint{Ease::OutBounce, 0.5f, 0.765625f},
                                           EasePoint{Ease::OutBounce, 0.9f, 0.988125f}));

TEST(EaseTest, OvershootShapesTheBackCurves) {
  EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5f, 0.0f), EaseValue(Ease::OutCubic, 0.5f), 1e-5f)
      << "no overshoot leaves a cubic";
  // More overshoot pushes OutBack higher above its target near the end and InBack further below
  // zero near the start.
  EXPECT_GT(EaseValue(Ease::OutBack, 0.7f, 2.0f), EaseValue(Ease::OutBack, 0.7f));
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f, 2.0f), EaseValue(Ease::InBack, 0.2f));
}

TEST(AnimationCurveTest, HermiteUsesValuesAndTangents) {
  // Smoothstep at 0.25 is 3 × 0.0625 − 2 × 0.015625 = 0.15625.
  const AnimationCurve flat({{0, 0}, {1, 1}});
  EXPECT_NEAR(flat.Evaluate(0.5f), 0.5f, 1e-6f);
  EXPECT_NEAR(flat.Evaluate(0.25f), 0.15625f, 1e-6f) << "flat tangents give smoothstep";
  // A key is time, value, incoming tangent, outgoing tangent. Only the tangents facing the segment
  // matter here: the first key's outgoing and the second key's incoming one.
  const AnimationCurve sloped({{0, 0, 0, 1}, {1, 1, 1, 0}});
  EXPECT_NEAR(sloped.Evaluate(0.25f), 0.25f, 1e-6f) << "unit tangents give a straight line";
  const AnimationCurve steep({{0, 0, 0, 3}, {1, 1, 0, 0}});
  EXPECT_GT(steep.Evaluate(0.25f), flat.Evaluate(0.25f));
}

TEST(AnimationCurveTest, SortsKeysAndHoldsOutsideThem) {
  // The keys are given in reverse time order. Before time 1 the value stays 3, after time 2 it
  // stays 5, and the duration is the last key's time, 2, not the distance between the keys.
  const AnimationCurve c({{2, 5}, {1, 3}});
  EXPECT_EQ(c.Evaluate(0.0f), 3.0f);
  EXPECT_EQ(c.Evaluate(9.0f), 5.0f);
  EXPECT_EQ(c.duration(), 2.0f);
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

TEST(AnimationCurveTest, LinearCurveIsExactOnEverySegment) {
  // The slope changes from 2 to −2 at the middle key, so that key needs different tangents on its
  // two sides. At 0.9 the value is 1 − 0.4 × 2 = 0.2.
  const auto c = AnimationCurve::Linear({{0, 0}, {0.5f, 1}, {1, 0}});
  EXPECT_NEAR(c.Evaluate(0.25f), 0.5f, 1e-6f);
  EXPECT_NEAR(c.Evaluate(0.5f), 1.0f, 1e-6f);
  EXPECT_NEAR(c.Evaluate(0.9f), 0.2f, 1e-5f);
}

}  // namespace
