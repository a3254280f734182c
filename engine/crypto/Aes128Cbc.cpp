#include "engine/crypto/Aes128Cbc.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace engine {
namespace {

struct CipherContextFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// Runs one whole EVP pass from `in` to `out` (which may be the same buffer: a single update call
// never overlaps partially). `out` needs room for in.size() + one block. Returns the output length.
std::optional<size_t> RunCipher(bool encrypt, std::span<const uint8_t> in, uint8_t* out, Aes128Cbc::Key key,
                                Aes128Cbc::Iv iv) {
  if (in.size() > static_cast<size_t>(INT_MAX - static_cast<int>(Aes128Cbc::kBlockSize))) return std::nullopt;
  CipherContext ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return std::nullopt;
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
    return std::nullopt;
  }
  int updateLength = 0;
  if (EVP_CipherUpdate(ctx.get(), out, &updateLength, in.data(), static_cast<int>(in.size())) != 1) {
    return std::nullopt;
  }
  int finalLength = 0;
  if (EVP_CipherFinal_ex(ctx.get(), out + updateLength, &finalLength) != 1) return std::nullopt;
  return static_cast<size_t>(updateLength) + static_cast<size_t>(finalLength);
}

}  // namespace

std::optional<std::vector<uint8_t>> Aes128Cbc::Encrypt(std::span<const uint8_t> data, Key key, Iv iv) {
  std::vector<uint8_t> out(data.size() + kBlockSize);
  const auto length = RunCipher(true, data, out.data(), key, iv);
  if (!length) return std::nullopt;
  out.resize(*length);
  return out;
}

std::optional<std::vector<uint8_t>> Aes128Cbc::Decrypt(std::span<const uint8_t> data, Key key, Iv iv) {
  std::vector<uint8_t> out(data.begin(), data.end());
  const auto length = DecryptInPlace(out, key, iv);
  if (!length) return std::nullopt;
  out.resize(*length);
  return out;
}

struct Aes128Cbc::Decryptor::Context {
  CipherContext cipher{EVP_CIPHER_CTX_new()};
  bool ok = false;
};

Aes128Cbc::Decryptor::Decryptor(Key key, Iv iv) : context_(std::make_unique<Context>()) {
  EVP_CIPHER_CTX* ctx = context_->cipher.get();
  context_->ok = ctx && EVP_DecryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, key.data(), iv.data()) == 1 &&
                 EVP_CIPHER_CTX_set_padding(ctx, 0) == 1;
}

Aes128Cbc::Decryptor::~Decryptor() = default;

bool Aes128Cbc::Decryptor::Update(std::span<uint8_t> blocks) {
  // Without padding EVP holds nothing back, so each piece comes out where it went in.
  if (!context_->ok || blocks.size() % kBlockSize != 0 || blocks.size() > static_cast<size_t>(INT_MAX)) return false;
  int length = 0;
  return EVP_DecryptUpdate(context_->cipher.get(), blocks.data(), &length, blocks.data(),
                           static_cast<int>(blocks.size())) == 1 &&
         static_cast<size_t>(length) == blocks.size();
}

std::optional<size_t> Aes128Cbc::Unpad(std::span<const uint8_t, kBlockSize> lastBlock, size_t length) {
  const uint8_t pad = lastBlock[kBlockSize - 1];
  if (pad == 0 || pad > kBlockSize || length < pad) return std::nullopt;
  for (size_t i = kBlockSize - pad; i < kBlockSize; ++i) {
    if (lastBlock[i] != pad) return std::nullopt;
  }
  return length - pad;
}

std::optional<size_t> Aes128Cbc::DecryptInPlace(std::span<uint8_t> data, Key key, Iv iv) {
  // Whole blocks only, at least the padding block; decryption output never exceeds the input.
  if (data.empty() || data.size() % kBlockSize != 0) return std::nullopt;
  return RunCipher(false, data, data.data(), key, iv);
}

}  // namespace engine
