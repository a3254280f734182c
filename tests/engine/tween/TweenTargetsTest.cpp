/*
 * Runs tweens against a real node in a live scene and compares what can be read back with the
 * expected number. Cases() pairs a closure that starts a tween with one that reads its target, and
 * the parameterised test takes every pair through the same second of linear motion. Two further
 * tests replace the linear curve to check the default ease, an overshoot and a custom curve. Time
 * moves only through Run, so the results depend on frame counts and not on the wall clock.
 */
#include <functional>
#include <string>

#include "TweenFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// One kind of target: starts at 0 (or as set up), tweened to `end` over 1 s, read back as one number.
struct TargetCase {
  std::string name;
  std::function<Tween(Node&)> start;
  std::function<float(Node&)> read;
  // Must match what the node shows before the tween steps; the halfway check also uses it as the
  // lower end of the range.
  float begin;
  float end;
};

/// gtest names the failing case by its name instead of a byte dump.
void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

// Looks up by the base class, so Image and Text cases share it. The component must already exist,
// which holds because the start closure adds it before a read happens.
Graphic& GraphicOf(Node& n) { return *n.GetComponent<Graphic>(); }

// MoveWorld begins at 200 because the test puts the parent there and the box sits at the parent's
// origin.
std::vector<TargetCase> Cases() {
  return {
      {"Move", [](Node& n) { return Tweens::Move(n, {100, -40}, 1); }, [](Node& n) { return n.rect().anchoredPosition.x; }, 0, 100},
      {"MoveKeepsBothAxes", [](Node& n) { return Tweens::Move(n, {100, -40}, 1); }, [](Node& n) { return n.rect().anchoredPosition.y; }, 0, -40},
      {"MoveY", [](Node& n) { return Tweens::MoveY(n, 80, 1); }, [](Node& n) { return n.rect().anchoredPosition.y; }, 0, 80},
      {"MoveX", [](Node& n) { return Tweens::MoveX(n, 60, 1); }, [](Node& n) { return n.rect().anchoredPosition.x; }, 0, 60},
      {"MoveWorld", [](Node& n) { return Tweens::MoveWorld(n, {300, 0}, 1); }, [](Node& n) { return n.WorldPosition().x; }, 200, 300},
      {"ScaleUniform", [](Node& n) { return Tweens::Scale(n, 3.0f, 1); }, [](Node& n) { return n.rect().localScale.y; }, 1, 3},
      {"ScalePerAxis", [](Node& n) { return Tweens::Scale(n, Vec2{1, 0}, 1); }, [](Node& n) { return n.rect().localScale.y; }, 1, 0},
      {"Rotate", [](Node& n) { return Tweens::Rotate(n, 90, 1); }, [](Node& n) { return n.rect().localRotation; }, 0, 90},
      {"FadeImage", [](Node& n) { return Tweens::Fade(n.AddComponent<Image>(), 0, 1); }, [](Node& n) { return GraphicOf(n).color.a; }, 1, 0},
      {"FadeText", [](Node& n) { return Tweens::Fade(n.AddComponent<Text>(), 0.5f, 1); }, [](Node& n) { return GraphicOf(n).color.a; }, 1, 0.5f},
      {"FadeGroup", [](Node& n) { return Tweens::Fade(n.AddComponent<CanvasGroup>(), 0, 1); }, [](Node& n) { return n.GetComponent<CanvasGroup>()->alpha; }, 1, 0},
      {"Color", [](Node& n) { return Tweens::Color(n.AddComponent<Image>(), Color::Hex(0x0000ff), 1); }, [](Node& n) { return GraphicOf(n).color.r; }, 1, 0},
      {"FillAmount", [](Node& n) { return Tweens::FillAmount(n.AddComponent<Image>(), 0.2f, 1); }, [](Node& n) { return n.GetComponent<Image>()->fillAmount; }, 1, 0.2f},
      {"GetterSetter", [](Node& n) {
         // The closures keep a reference to the node, so it has to outlive the tween; here the
         // scene holds it for the whole test.
         return Tweens::To([&n] { return n.rect().sizeDelta; }, [&n](Vec2 v) { n.rect().sizeDelta = v; }, Vec2{300, 300}, 1);
       }, [](Node& n) { return n.rect().sizeDelta.x; }, 100, 300},
  };
}

class TweenTargets : public TweenFixture, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(TweenTargets, ReachHalfwayAtHalfTimeAndTheTargetAtTheEnd) {
  const TargetCase& c = GetParam();
  // An offset and scaled parent separates world from local space. MoveWorld to 300 needs a local x
  // of (300 - 200) / 2 = 50; writing 300 as a local value would land at 800.
  parent->rect().anchoredPosition = {200, 0};
  parent->rect().localScale = {2, 2};
  bool completed = false;
  float valueAtCompletion = -1;
  const Tween t = c.start(*box).Ease(Ease::Linear).OnComplete([&] {
    completed = true;
    valueAtCompletion = c.read(*box);
  });
  EXPECT_NEAR(c.read(*box), c.begin, 1e-4f) << "nothing moves before the first step";
  Run(0.5f);
  // One frame is 1/60, about 1.7% of the range, so the 2% tolerance accepts being one frame off.
  EXPECT_NEAR(c.read(*box), (c.begin + c.end) / 2, std::fabs(c.end - c.begin) * 0.02f);
  EXPECT_FALSE(completed);
  // 33 more frames make 63, three past the full second, so rounding in the summed frame times
  // cannot leave the tween unfinished.
  Run(0.55f);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(valueAtCompletion, c.end) << "completion fires after the final value is applied";
  EXPECT_FLOAT_EQ(c.read(*box), c.end);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(Tweens::Count(), 0u);
}

// The case name becomes part of the test name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Kinds, TweenTargets, ::testing::ValuesIn(Cases()),
                         [](const auto& p) { return p.param.name; });

TEST_F(TweenFixture, DefaultEaseIsOutQuadAndOutBackOvershoots) {
  Tweens::Move(*box, {100, 0}, 1);
  Tweens::Scale(*parent, 1.0f, 1).Ease(Ease::OutBack, 2.0f);
  // Set after the tween is created, so the tween has to take its start value when it begins to
  // run. Had it kept the earlier scale, it would not run from 0 and the overshoot checks below
  // would fail.
  parent->rect().localScale = {0, 0};
  Run(0.5f);
  // OutQuad at half time gives 1 - 0.5 × 0.5 = 0.75, hence 75 of 100.
  EXPECT_NEAR(box->rect().anchoredPosition.x, 75, 1);
  EXPECT_NEAR(parent->rect().localScale.x, EaseValue(Ease::OutBack, 0.5f, 2.0f), 0.02f);
  EXPECT_GT(parent->rect().localScale.x, 1.0f);
}

TEST_F(TweenFixture, CustomCurveEasesOverItsOwnTimeSpan) {
  // A rise and fall over curve time 0..2, played over 1 s: the peak comes at 0.5 s and the end is 0.
  const auto curve = AnimationCurve::Linear({{0, 0}, {1, 1}, {2, 0}});
  Tweens::Rotate(*box, 10, 1).Ease(curve);
  Run(0.5f);
  EXPECT_NEAR(box->rect().localRotation, 10, 0.2f);
  Run(0.6f);
  // The last key is 0, so the finished tween rests at 10 × 0 and not at its nominal target of 10.
  EXPECT_FLOAT_EQ(box->rect().localRotation, 0);
}

}  // namespace
