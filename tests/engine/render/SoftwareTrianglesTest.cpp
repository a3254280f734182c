/*
 * Checks that SoftwareTriangles::SplitLarge cuts triangles until they pass FitsFixedPoint for a
 * given texture size, without changing what they draw. A parameterised test compares triangle
 * counts and total area before and after the split, and a second test checks texture coordinates.
 * Triangles travel as flat vertex lists, three vertices apiece, and the split rewrites its list in
 * place, so the input is copied first.
 */
#include "engine/render/SoftwareTriangles.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include <ostream>

using engine::SoftwareTriangles;

namespace {

SDL_Vertex V(float x, float y, float u, float v) { return {{x, y}, {255, 255, 255, 255}, {u, v}}; }

// Half the absolute cross product of two edges, so winding does not matter and pieces cannot
// cancel out: corners (10,10), (200,10), (10,200) give 190 * 190 / 2 = 18050.
double Area(const std::vector<SDL_Vertex>& t) {
  double sum = 0;
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    const auto &a = t[i].position, &b = t[i + 1].position, &c = t[i + 2].position;
    sum += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2.0;
  }
  return sum;
}

struct SplitCase {
  const char* name;
  std::vector<SDL_Vertex> in;
  int texW, texH;
  size_t minTriangles, maxTriangles;
};

/// gtest names the failing case by its name instead of a byte dump.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, EveryTriangleFitsAndTheCoveredAreaStays) {
  const SplitCase& c = GetParam();
  std::vector<SDL_Vertex> out = c.in;
  SoftwareTriangles::SplitLarge(out, c.texW, c.texH);
  ASSERT_EQ(out.size() % 3, 0u);
  EXPECT_GE(out.size() / 3, c.minTriangles);
  EXPECT_LE(out.size() / 3, c.maxTriangles);
  for (size_t i = 0; i + 2 < out.size(); i += 3)
    EXPECT_TRUE(SoftwareTriangles::FitsFixedPoint(out[i], out[i + 1], out[i + 2], c.texW, c.texH)) << "triangle " << i / 3;
  // A NaN corner would turn the expected area into NaN and fail any comparison. Testing x alone is
  // enough here because the one non-finite value in the cases is an x.
  std::vector<SDL_Vertex> finite;
  for (size_t i = 0; i + 2 < c.in.size(); i += 3)
    if (std::isfinite(c.in[i].position.x) && std::isfinite(c.in[i + 1].position.x) && std::isfinite(c.in[i + 2].position.x))
      finite.insert(finite.end(), {c.in[i], c.in[i + 1], c.in[i + 2]});
  EXPECT_NEAR(Area(out), Area(finite), Area(finite) * 1e-4 + 1e-3);
}

const float kNan = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Triangles, SplitTest,
    ::testing::Values(
        SplitCase{"SmallStaysWhole", {V(10, 10, 0, 0), V(200, 10, 1, 0), V(10, 200, 0, 1)}, 256, 256, 1, 1},
        // The rotated card that crashed SDL at 720 x 1280.
        SplitCase{"RotatedCardIsSplit",
                  {V(567.176f, 2007.782f, 0, 1), V(-142.933f, 1853.542f, 0, 0), V(9.891f, 1149.948f, 1, 0),
                   V(567.176f, 2007.782f, 0, 1), V(9.891f, 1149.948f, 1, 0), V(720, 1304.188f, 1, 1)},
                  1080, 1090, 8, 64},
        SplitCase{"NonFiniteCornerIsDropped",
                  {V(kNan, 10, 0, 0), V(200, 10, 1, 0), V(10, 200, 0, 1), V(0, 0, 0, 0), V(8, 0, 1, 0), V(0, 8, 0, 1)},
                  64, 64, 1, 1}),
    [](const ::testing::TestParamInfo<SplitCase>& p) { return std::string(p.param.name); });

TEST(SoftwareTriangles, SplitsShareTheirTextureMapping) {
  // The midpoint of a split edge samples the texel halfway along it.
  std::vector<SDL_Vertex> t{V(0, 0, 0, 0), V(4000, 0, 1, 0), V(0, 4000, 0, 1)};
  SoftwareTriangles::SplitLarge(t, 4096, 4096);
  ASSERT_GT(t.size(), 3u);
  for (const SDL_Vertex& v : t) {
    // At the input corners u is x / 4000, and linear interpolation keeps that ratio, so a cut at
    // (2000, 0) must carry u = 0.5.
    EXPECT_NEAR(v.tex_coord.x, v.position.x / 4000.0f, 1e-5);
    EXPECT_NEAR(v.tex_coord.y, v.position.y / 4000.0f, 1e-5);
  }
}

}  // namespace
