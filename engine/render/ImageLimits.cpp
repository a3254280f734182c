#include "engine/render/ImageLimits.h"

#include <cstring>

namespace engine {
namespace {

uint32_t BigEndian32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
uint32_t Little16(const uint8_t* p) { return uint32_t{p[0]} | (uint32_t{p[1]} << 8); }
uint32_t Little24(const uint8_t* p) { return Little16(p) | (uint32_t{p[2]} << 16); }
uint32_t Little32(const uint8_t* p) { return Little24(p) | (uint32_t{p[3]} << 24); }

bool Starts(const uint8_t* data, size_t size, size_t at, const char* tag) {
  const size_t n = std::strlen(tag);
  return size >= at + n && std::memcmp(data + at, tag, n) == 0;
}

std::optional<ImageSize> PngSize(const uint8_t* data, size_t size) {
  // Signature, then the IHDR chunk: length, "IHDR", width, height (big-endian).
  if (size < 24 || !Starts(data, size, 0, "\x89PNG\r\n\x1a\n") || !Starts(data, size, 12, "IHDR")) {
    return std::nullopt;
  }
  return ImageSize{BigEndian32(data + 16), BigEndian32(data + 20), ImageFormat::Png};
}

std::optional<ImageSize> WebPSize(const uint8_t* data, size_t size) {
  if (!Starts(data, size, 0, "RIFF") || !Starts(data, size, 8, "WEBP")) return std::nullopt;
  // The first chunk names the format. VP8X: the canvas size, 24 bits each, minus one.
  if (Starts(data, size, 12, "VP8X") && size >= 30) {
    return ImageSize{Little24(data + 24) + 1, Little24(data + 27) + 1, ImageFormat::WebP};
  }
  // VP8L (lossless): a 0x2f signature, then 14 bits each of width and height, minus one.
  if (Starts(data, size, 12, "VP8L") && size >= 25 && data[20] == 0x2f) {
    const uint32_t bits = Little32(data + 21);
    return ImageSize{(bits & 0x3fff) + 1, ((bits >> 14) & 0x3fff) + 1, ImageFormat::WebP};
  }
  // VP8 (lossy): a 3-byte frame tag and the start code, then 14 bits each of width and height.
  if (Starts(data, size, 12, "VP8 ") && size >= 30 && data[23] == 0x9d && data[24] == 0x01 && data[25] == 0x2a) {
    return ImageSize{Little16(data + 26) & 0x3fff, Little16(data + 28) & 0x3fff, ImageFormat::WebP};
  }
  return std::nullopt;
}

}  // namespace

std::optional<ImageSize> ImageLimits::ReadSize(const uint8_t* data, size_t size) {
  if (auto png = PngSize(data, size)) return png;
  return WebPSize(data, size);
}

std::string ImageLimits::Refusal(const uint8_t* data, size_t size) {
  if (size > kMaxFileBytes) {
    return std::to_string(size) + " bytes, over the limit of " + std::to_string(kMaxFileBytes);
  }
  const std::optional<ImageSize> s = ReadSize(data, size);
  if (!s) return "not a PNG or WebP picture";
  const std::string claimed = std::to_string(s->width) + " x " + std::to_string(s->height);
  if (s->width == 0 || s->height == 0) return "its header claims " + claimed;
  if (s->width > kMaxSide || s->height > kMaxSide || uint64_t{s->width} * s->height > kMaxPixels) {
    return "its header claims " + claimed + " pixels, over the limit";
  }
  return {};
}

}  // namespace engine
