#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Random.h"

using engine::Base64;

namespace {

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

std::vector<uint8_t> RandomBytes(size_t n) {
  std::vector<uint8_t> out(n);
  for (auto& b : out) b = static_cast<uint8_t>(engine::Random::Range(0, 256));
  return out;
}

// Bit-at-a-time reference decoder for unpadded alphabet-only text, to check the fast paths against.
std::vector<uint8_t> ReferenceDecode(std::string_view text) {
  static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::vector<uint8_t> out;
  uint32_t bits = 0;
  int count = 0;
  for (char c : text) {
    bits = (bits << 6) | static_cast<uint32_t>(alphabet.find(c));
    count += 6;
    if (count >= 8) {
      count -= 8;
      out.push_back(static_cast<uint8_t>(bits >> count));
    }
  }
  return out;
}

struct KnownAnswer {
  const char* plain;
  const char* encoded;
};

// RFC 4648, section 10.
const KnownAnswer kRfc4648[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},     {"foo", "Zm9v"},
                                {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};

TEST(Base64Test, EncodesAndDecodesTheRfcVectors) {
  for (const auto& v : kRfc4648) {
    SCOPED_TRACE(v.encoded);
    EXPECT_EQ(Base64::Encode(Bytes(v.plain)), v.encoded);
    const auto decoded = Base64::Decode(v.encoded);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, Bytes(v.plain));
  }
}

TEST(Base64Test, RejectsInvalidText) {
  const char* invalid[] = {
      "Zg",          // unpadded tail
      "Zg=",         // half padded
      "Z===",        // too much padding
      "=Zm9",        // padding first
      "Zg=a",        // data inside padding
      "Zg==Zg==",    // data after padding
      "Zm9v!A==",    // outside the alphabet
      "Zm 9v",       // spaces are not line breaks
      "Zm9v\n",      // line breaks need the Skip option
      "Zm9vYmFy\xC3\xA4\xC3\xA4",  // non-ASCII
      "-_-_",        // URL-safe alphabet is not this one
  };
  for (const char* text : invalid) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Base64::Decode(text).has_value());
    std::vector<uint8_t> out{1, 2, 3};
    EXPECT_FALSE(Base64::DecodeInto(text, out));
    EXPECT_TRUE(out.empty());
  }
}

TEST(Base64Test, RoundTripsEveryTailLength) {
  engine::Random::Seed(7);
  for (size_t n = 0; n < 200; ++n) {
    const auto data = RandomBytes(n);
    const auto decoded = Base64::Decode(Base64::Encode(data));
    ASSERT_TRUE(decoded.has_value()) << n;
    EXPECT_EQ(*decoded, data) << n;
  }
}

TEST(Base64Test, SkipsLineBreaksOnlyWhenAsked) {
  engine::Random::Seed(11);
  const auto data = RandomBytes(1000);
  const std::string flat = Base64::Encode(data);
  for (const std::string breakText : {"\n", "\r\n"}) {
    // Folded at 64 columns like openssl writes it, with a final break, and folded at odd places.
    std::string folded64, foldedOdd;
    for (size_t i = 0; i < flat.size(); ++i) {
      if (i > 0 && i % 64 == 0) folded64 += breakText;
      if (i % 7 == 3) foldedOdd += breakText;
      folded64 += flat[i];
      foldedOdd += flat[i];
    }
    folded64 += breakText;
    for (const std::string& text : {folded64, foldedOdd}) {
      const auto decoded = Base64::Decode(text, Base64::LineBreaks::Skip);
      ASSERT_TRUE(decoded.has_value());
      EXPECT_EQ(*decoded, data);
      EXPECT_FALSE(Base64::Decode(text, Base64::LineBreaks::Reject).has_value());
    }
  }
  EXPECT_EQ(Base64::Decode("Zm\r\n8=\n\n", Base64::LineBreaks::Skip), Bytes("fo"));
  EXPECT_EQ(Base64::Decode("\n", Base64::LineBreaks::Skip), Bytes(""));
  EXPECT_FALSE(Base64::Decode("Zm8=\nZg==", Base64::LineBreaks::Skip).has_value());
}

// Every byte value at every position of a text long enough for the vector path: the decoder must
// agree with the reference on alphabet characters and reject everything else.
TEST(Base64Test, FastPathsAgreeWithReferenceForEveryCharacterEverywhere) {
  engine::Random::Seed(3);
  const std::string base = Base64::Encode(RandomBytes(96));  // 128 characters, no padding
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (size_t pos = 0; pos < base.size(); ++pos) {
    for (int value = 0; value < 256; ++value) {
      std::string text = base;
      text[pos] = static_cast<char>(value);
      if (value == '=' && pos + 1 == text.size()) continue;  // valid padding, covered elsewhere
      const auto decoded = Base64::Decode(text);
      if (alphabet.find(static_cast<char>(value)) != std::string::npos) {
        ASSERT_TRUE(decoded.has_value()) << pos << " " << value;
        ASSERT_EQ(*decoded, ReferenceDecode(text)) << pos << " " << value;
      } else {
        ASSERT_FALSE(decoded.has_value()) << pos << " " << value;
      }
    }
  }
}

TEST(Base64Test, DecodeToRefusesTooSmallBuffer) {
  std::vector<uint8_t> out(Base64::MaxDecodedSize(8) - 1);
  EXPECT_FALSE(Base64::DecodeTo("Zm9vYmFy", out).has_value());
  out.resize(Base64::MaxDecodedSize(8));
  const auto length = Base64::DecodeTo("Zm9vYmFy", out);
  ASSERT_TRUE(length.has_value());
  EXPECT_EQ(std::string(out.begin(), out.begin() + static_cast<long>(*length)), "foobar");
}

}  // namespace

// The boot decodes each resource over its own characters; every length and alignment must come out
// as the decoding into a separate buffer does.
TEST(Base64Test, DecodesInPlaceOverItsOwnText) {
  engine::Random::Seed(11);
  for (size_t n : {0u, 1u, 2u, 3u, 23u, 24u, 25u, 47u, 48u, 95u, 96u, 97u, 1000u, 4099u}) {
    const std::vector<uint8_t> data = RandomBytes(n);
    std::string text = engine::Base64::Encode(data);
    text.resize(std::max(text.size(), engine::Base64::MaxDecodedSize(text.size())));
    const size_t textLength = engine::Base64::Encode(data).size();
    auto* bytes = reinterpret_cast<uint8_t*>(text.data());
    const auto length = engine::Base64::DecodeTo(std::string_view(text.data(), textLength),
                                                 std::span<uint8_t>(bytes, text.size()));
    ASSERT_TRUE(length) << n;
    ASSERT_EQ(*length, n);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), bytes)) << "length " << n;
  }
}
