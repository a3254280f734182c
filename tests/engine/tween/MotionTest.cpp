/*
 * Tests motion that follows a series of points: punches and shakes that swing round a start value,
 * and tweens along waypoint paths. The tween tests start a tween on the fixture's box, advance
 * time with Run and read the node back. The OffsetTrack and WaypointPath tests look at the
 * generated points directly, without a running engine step. Shakes draw on Random, so tests that
 * use them seed it first.
 */
#include <algorithm>
#include <functional>
#include <string>

#include "TweenFixture.h"
#include "engine/core/Random.h"
#include "engine/tween/OffsetTrack.h"

using namespace engine;

namespace {

struct SwingCase {
  std::string name;
  std::function<Tween(Node&)> start;
  std::function<float(Node&)> read;
  float maxSwing;  // the largest distance from the start value the swing may reach
};

/// gtest names the failing case by its name instead of a byte dump.
void PrintTo(const SwingCase& c, std::ostream* os) { *os << c.name; }

float PositionX(Node& n) { return n.rect().anchoredPosition.x; }

class Swings : public TweenFixture, public ::testing::WithParamInterface<SwingCase> {};

TEST_P(Swings, MoveAroundTheStartValueAndReturnToIt) {
  const SwingCase& c = GetParam();
  Random::Seed(11);
  // The start values are deliberately not the defaults, so a swing that ended at zero offset, unit
  // scale or no rotation would fail.
  box->rect().anchoredPosition = {30, 30};
  box->rect().localScale = {1.5f, 1.5f};
  box->rect().localRotation = 20;
  const float start = c.read(*box);
  float low = start, high = start;
  bool completed = false;
  // The callback records the extremes at each update. It captures locals by reference, which works
  // because the one-second swing ends within Run, before they go out of scope.
  c.start(*box).Ease(Ease::Linear).OnUpdate([&] {
    low = std::min(low, c.read(*box));
    high = std::max(high, c.read(*box));
  }).OnComplete([&] { completed = true; });
  // The swings last 1 second; the extra 0.05 makes sure the final frame is reached despite frame
  // rounding.
  Run(1.05f);
  ASSERT_TRUE(completed);
  EXPECT_FLOAT_EQ(c.read(*box), start);
  // The span from low to high must reach at least 30% of the limit, for example 6 units for a
  // punch of 20. Without this, a swing that never moved would pass the other checks.
  EXPECT_GT(high - low, c.maxSwing * 0.3f) << "it did swing";
  EXPECT_LE(high, start + c.maxSwing + 1e-3f);
  EXPECT_GE(low, start - c.maxSwing - 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Swings,
    ::testing::Values(
        SwingCase{"PunchPosition", [](Node& n) { return Tweens::PunchPosition(n, {20, 0}, 1); }, PositionX, 20},
        SwingCase{"PunchScale", [](Node& n) { return Tweens::PunchScale(n, {0.5f, 0.5f}, 1, 5, 0.2f); },
                  [](Node& n) { return n.rect().localScale.x; }, 0.5f},
        SwingCase{"PunchRotation", [](Node& n) { return Tweens::PunchRotation(n, 15, 1); },
                  [](Node& n) { return n.rect().localRotation; }, 15},
        SwingCase{"ShakePosition", [](Node& n) { return Tweens::ShakePosition(n, 1, {10, 10}); }, PositionX, 10},
        SwingCase{"ShakeRotation", [](Node& n) { return Tweens::ShakeRotation(n, 1, 30); },
                  [](Node& n) { return n.rect().localRotation; }, 30}),
    [](const auto& p) { return p.param.name; });

TEST(OffsetTrackTest, PunchSwingsFirstAlongThePunchThenBackByElasticity) {
  const auto soft = OffsetTrack::Punch({10, 0}, 1, 4, 0.5f).points();
  // The five points are a zero, three swings at indices 1 to 3, and a closing zero.
  ASSERT_EQ(soft.size(), 5u) << "vibrato × duration swings plus the zero at each end";
  EXPECT_EQ(soft.front(), (Vec2{0, 0}));
  EXPECT_EQ(soft[1], (Vec2{10, 0}));
  EXPECT_LT(soft[2].x, 0.0f);
  // Elasticity 0.5 limits the rebound to half of 10, and decay can only shrink it further; the
  // extra 0.01 absorbs rounding.
  EXPECT_GT(soft[2].x, -5.01f) << "cut to elasticity of the remaining strength";
  EXPECT_GT(soft[3].x, 0.0f);
  EXPECT_LT(soft[3].x, 10.0f) << "strength decays";
  EXPECT_EQ(soft.back(), (Vec2{0, 0}));
  const auto stiff = OffsetTrack::Punch({10, 0}, 1, 8, 0.0f).points();
  for (const Vec2& p : stiff) EXPECT_GE(p.x, 0.0f) << "no elasticity, no rebound";
}

TEST(OffsetTrackTest, ShakeIsReproducibleFromTheSeedAndFadesOut) {
  Random::Seed(3);
  const auto a = OffsetTrack::Shake({10, 5}, 1, 10, 90, true).points();
  // Reseeding replays the same random draws, so the second track must match the first point for
  // point.
  Random::Seed(3);
  const auto b = OffsetTrack::Shake({10, 5}, 1, 10, 90, true).points();
  EXPECT_EQ(a, b);
  ASSERT_EQ(a.size(), 11u);
  for (const Vec2& p : a) {
    EXPECT_LE(std::fabs(p.x), 10.0f + 1e-4f);
    EXPECT_LE(std::fabs(p.y), 5.0f + 1e-4f);
  }
  // Index 9 is the last swing before the closing point at index 10, so it should be the weakest
  // and the first swing clearly stronger.
  EXPECT_LT(a[9].Length(), a[1].Length());
  // With no randomness each swing is exactly opposite the last.
  const auto straight = OffsetTrack::Shake({10, 10}, 1, 4, 0, false).points();
  // Exact opposites also need equal lengths, which is why fading is switched off for this track.
  EXPECT_NEAR(straight[1].x, -straight[2].x, 1e-3f);
  EXPECT_NEAR(straight[1].y, -straight[2].y, 1e-3f);
}

TEST_F(TweenFixture, LinearPathPassesItsWaypointsAtConstantSpeed) {
  // The parent is moved so that world and local positions differ; a path that mixed up the two
  // would miss its waypoints.
  parent->rect().anchoredPosition = {-50, 10};
  const Vec2 origin = box->WorldPosition();
  // 300 then 100 units long: the corner comes at three quarters of the time.
  Tweens::Path(*box, {origin + Vec2{300, 0}, origin + Vec2{300, 100}}, 2).Ease(Ease::Linear);
  // 400 units in 2 seconds is 200 per second: 100 along after 0.5 s, the corner at 1.5 s, and 50
  // up the second leg at 1.75 s.
  Run(0.5f);
  EXPECT_NEAR(box->WorldPosition().x, origin.x + 100, 1);
  Run(1.0f);
  EXPECT_NEAR(box->WorldPosition().x, origin.x + 300, 1e-3f);
  EXPECT_NEAR(box->WorldPosition().y, origin.y, 1e-3f);
  Run(0.25f);
  EXPECT_NEAR(box->WorldPosition().y, origin.y + 50, 1);
  Run(0.3f);
  EXPECT_NEAR(box->WorldPosition().x, origin.x + 300, 1e-3f);
  EXPECT_NEAR(box->WorldPosition().y, origin.y + 100, 1e-3f);
}

TEST_F(TweenFixture, CurvedLocalPathGoesThroughEveryWaypoint) {
  box->rect().anchoredPosition = {0, 0};
  // The start is not listed: the path runs from the node's current position, here the origin,
  // through these two points.
  const std::vector<Vec2> waypoints{{100, 100}, {200, 0}};
  float closest = 1e9f;
  Tweens::LocalPath(*box, waypoints, 1, PathType::CatmullRom, 20).Ease(Ease::Linear).OnUpdate([&] {
    closest = std::min(closest, (box->rect().anchoredPosition - waypoints[0]).Length());
  });
  Run(1.05f);
  // Positions are sampled once per update, so the curve may pass the waypoint between two samples;
  // 2 units allow for that.
  EXPECT_LT(closest, 2.0f);
  EXPECT_EQ(box->rect().anchoredPosition, waypoints[1]);
}

TEST(WaypointPathTest, DegeneratePathsStayPut) {
  // Both paths have zero length. Dividing by that length would give NaN, which equals nothing, so
  // these comparisons would fail.
  EXPECT_EQ(WaypointPath({{5, 5}}, PathType::Linear, 10).Evaluate(0.5f), (Vec2{5, 5}));
  EXPECT_EQ(WaypointPath({{5, 5}, {5, 5}}, PathType::CatmullRom, 10).Evaluate(0.7f), (Vec2{5, 5}));
}

}  // namespace
