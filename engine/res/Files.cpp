/*
 * Reads a file in one piece or not at all, and replaces a file by renaming a finished copy over
 * it. Both public readers share one template that differs only in the buffer type. Failed reads
 * are silent and return nothing, while failed writes are logged and return false.
 */
#include "engine/res/Files.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

template <class Buffer>
std::optional<Buffer> ReadWhole(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  in.seekg(0, std::ios::beg);
  Buffer out(static_cast<size_t>(size), {});
  in.read(reinterpret_cast<char*>(out.data()), size);
  // A short read gives nothing rather than a truncated buffer. An empty file passes with 0 == 0
  // and returns an empty buffer.
  if (in.gcount() != size) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::string> Files::ReadText(const fs::path& path) { return ReadWhole<std::string>(path); }

std::optional<std::vector<uint8_t>> Files::ReadBytes(const fs::path& path) {
  return ReadWhole<std::vector<uint8_t>>(path);
}

bool Files::WriteAtomically(const fs::path& path, std::string_view content) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  fs::path temporary = path;
  // The temporary file sits beside the target so that the rename stays within one filesystem.
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Flushing pushes buffered bytes out now, so a full disk shows in the stream state tested
    // next.
    out.flush();
    if (!out) {
      Log::Error("Files: cannot write " + temporary.string());
      fs::remove(temporary, ec);
      return false;
    }
  }
  fs::rename(temporary, path, ec);
  if (ec) {
    Log::Error("Files: cannot replace " + path.string() + ": " + ec.message());
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace engine
