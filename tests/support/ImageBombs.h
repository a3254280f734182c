// Pictures whose headers claim more pixels than they hold, as a hostile server or a broken file would
// send them: a decoder that trusts the header allocates the claimed size before it fails.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

inline uint32_t PngCrc(const uint8_t* data, size_t size) {
  uint32_t crc = 0xffffffffu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xffffffffu;
}

inline void PutBig32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

inline void PutLittle(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

inline void PngChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  PutBig32(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBig32(out, PngCrc(out.data() + start, out.size() - start));
}

/// A PNG with a valid IHDR (8-bit RGBA) claiming width × height, one tiny IDAT and IEND.
inline std::vector<uint8_t> PngClaiming(uint32_t width, uint32_t height) {
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  PutBig32(header, width);
  PutBig32(header, height);
  header.insert(header.end(), {8, 6, 0, 0, 0});
  PngChunk(png, "IHDR", header);
  PngChunk(png, "IDAT", {0x78, 0x9c, 0x63, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01});
  PngChunk(png, "IEND", {});
  return png;
}

/// An extended WebP (VP8X) whose canvas claims width × height, followed by a scrap of lossy data.
inline std::vector<uint8_t> WebPClaiming(uint32_t width, uint32_t height) {
  std::vector<uint8_t> body = {'W', 'E', 'B', 'P', 'V', 'P', '8', 'X'};
  PutLittle(body, 10, 4);
  PutLittle(body, 0, 4);  // no alpha, animation or metadata
  PutLittle(body, width - 1, 3);
  PutLittle(body, height - 1, 3);
  const std::vector<uint8_t> frame = {0x50, 0x01, 0x00, 0x9d, 0x01, 0x2a, 0x01, 0x00, 0x01, 0x00, 0, 0};
  body.insert(body.end(), {'V', 'P', '8', ' '});
  PutLittle(body, static_cast<uint32_t>(frame.size()), 4);
  body.insert(body.end(), frame.begin(), frame.end());
  std::vector<uint8_t> webp = {'R', 'I', 'F', 'F'};
  PutLittle(webp, static_cast<uint32_t>(body.size()), 4);
  webp.insert(webp.end(), body.begin(), body.end());
  return webp;
}

}  // namespace test_support
