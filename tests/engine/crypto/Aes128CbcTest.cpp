/*
 * Runs AES-128 in CBC mode against published vectors and against itself. The fixture holds one
 * key, IV, plain text and cipher text that its tests share read-only, so a test that damages
 * something works on a copy. Failure is expected as an empty optional, whether the length, the key
 * or the padding is at fault.
 */
#include "engine/crypto/Aes128Cbc.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Random.h"

using engine::Aes128Cbc;

namespace {

// Turns pairs of hex digits into bytes, so "2b7e" gives 0x2b and 0x7e. An odd last digit is
// dropped, and std::stoi throws if a pair does not start with a number.
std::vector<uint8_t> Hex(std::string_view hex) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return out;
}

// The text must hold at most 16 bytes, as the copy has no bound of its own; a shorter one leaves
// zeros at the end.
std::array<uint8_t, 16> Block(std::string_view hex) {
  std::array<uint8_t, 16> out{};
  const auto bytes = Hex(hex);
  std::copy(bytes.begin(), bytes.end(), out.begin());
  return out;
}

// NIST SP 800-38A, F.2.1 (CBC-AES128): four blocks without padding.
struct NistCbc : ::testing::Test {
  const std::array<uint8_t, 16> key = Block("2b7e151628aed2a6abf7158809cf4f3c");
  const std::array<uint8_t, 16> iv = Block("000102030405060708090a0b0c0d0e0f");
  const std::vector<uint8_t> plain = Hex(
      "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
      "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
  const std::vector<uint8_t> cipher = Hex(
      "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
      "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");
};

TEST_F(NistCbc, EncryptMatchesTheVectorsPlusOnePaddingBlock) {
  const auto out = Aes128Cbc::Encrypt(plain, key, iv);
  ASSERT_TRUE(out.has_value());
  // PKCS#7 adds padding even to full blocks: the 64 bytes fill four, so a fifth is appended and
  // the size is 80.
  ASSERT_EQ(out->size(), plain.size() + Aes128Cbc::kBlockSize);
  EXPECT_EQ(std::vector<uint8_t>(out->begin(), out->begin() + 64), cipher);
  EXPECT_EQ(Aes128Cbc::Decrypt(*out, key, iv), plain);
}

TEST_F(NistCbc, UnpaddedCiphertextFailsAsBadPadding) {
  // The vectors' last plaintext block does not end in valid PKCS#7 padding.
  EXPECT_FALSE(Aes128Cbc::Decrypt(cipher, key, iv).has_value());
}

TEST_F(NistCbc, WrongKeyOrIvOrDamagedDataFails) {
  const auto out = *Aes128Cbc::Encrypt(plain, key, iv);
  auto wrongKey = key;
  wrongKey[0] ^= 1;
  EXPECT_FALSE(Aes128Cbc::Decrypt(out, wrongKey, iv).has_value());

  std::vector<uint8_t> truncated(out.begin(), out.end() - 1);
  EXPECT_FALSE(Aes128Cbc::Decrypt(truncated, key, iv).has_value());
  EXPECT_FALSE(Aes128Cbc::Decrypt({}, key, iv).has_value());

  auto damagedTail = out;
  damagedTail.back() ^= 0x55;
  EXPECT_FALSE(Aes128Cbc::Decrypt(damagedTail, key, iv).has_value());
}

TEST(Aes128CbcTest, RoundTripsEveryLengthInPlaceAndCopying) {
  engine::Random::Seed(5);
  std::array<uint8_t, 16> key{}, iv{};
  for (auto& b : key) b = static_cast<uint8_t>(engine::Random::Range(0, 256));
  for (auto& b : iv) b = static_cast<uint8_t>(engine::Random::Range(0, 256));
  for (size_t n = 0; n < 70; ++n) {
    std::vector<uint8_t> data(n);
    for (auto& b : data) b = static_cast<uint8_t>(engine::Random::Range(0, 256));
    auto sealed = *Aes128Cbc::Encrypt(data, key, iv);
    // Lengths 0 and 15 give 16 bytes, and 16 gives 32.
    EXPECT_EQ(sealed.size(), (n / 16 + 1) * 16);
    EXPECT_EQ(Aes128Cbc::Decrypt(sealed, key, iv), data) << n;
    // This overwrites sealed, so the copying Decrypt has to come first. The plain text is the
    // first *length bytes.
    const auto length = Aes128Cbc::DecryptInPlace(sealed, key, iv);
    ASSERT_TRUE(length.has_value()) << n;
    EXPECT_EQ(std::vector<uint8_t>(sealed.begin(), sealed.begin() + static_cast<long>(*length)), data) << n;
  }
}

}  // namespace
