/*
 * Reads whole files into three kinds of buffer and replaces files through a renamed sibling. The
 * readers share ReadWhole and differ only in the function that makes their buffer. A read logs
 * only when the file is over the limit and otherwise fails silently; a failed write or rename is
 * logged.
 */
#include "engine/res/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string OverLimit(const fs::path& path, uintmax_t size, size_t maxBytes) {
  return "Files: " + path.string() + " is " + std::to_string(size) + " bytes, over the limit of " +
         std::to_string(maxBytes) + "; not read";
}

/// An open file, closed when it goes.
class Descriptor {
 public:
  // A failed open leaves -1, which ReadWhole tests and the destructor skips. O_CLOEXEC keeps the
  // descriptor out of programs started by this process.
  explicit Descriptor(const fs::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same number twice, and by then it could belong to another file.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

/// One open, one fstat (the size, and that it is a regular file) and normally one read, no seeks.
template <class Buffer, class Make>
std::optional<Buffer> ReadWhole(const fs::path& path, size_t maxBytes, Make make) {
  const Descriptor file(path);
  struct stat info {};
  // Size and type are taken from the open descriptor, not the path, so they describe the file
  // being read even if the path is replaced meanwhile. A folder can be opened read-only too, hence
  // the type test.
  if (file.fd() < 0 || ::fstat(file.fd(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  const auto size = static_cast<size_t>(info.st_size);
  // Checked before anything is allocated: a file far larger than any of ours is refused unread.
  if (size > maxBytes) {
    Log::Warning(OverLimit(path, size, maxBytes));
    return std::nullopt;
  }
  std::optional<Buffer> out = make(size);
  if (!out) return std::nullopt;
  auto* bytes = reinterpret_cast<char*>(out->data());
  size_t done = 0;
  // A read may return less than asked: for 10 bytes, a first read of 6 leaves 4 to fetch at offset
  // 6. An empty file skips the loop and gives an empty buffer, not nothing.
  while (done < size) {
    const ssize_t n = ::read(file.fd(), bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;  // shrank under us, or failed
    done += static_cast<size_t>(n);
  }
  return out;
}

}  // namespace

std::optional<std::string> Files::ReadText(const fs::path& path, size_t maxBytes) {
  return ReadWhole<std::string>(path, maxBytes,
                                [](size_t size) { return std::optional<std::string>(std::string(size, '\0')); });
}

std::optional<std::vector<uint8_t>> Files::ReadBytes(const fs::path& path, size_t maxBytes) {
  return ReadWhole<std::vector<uint8_t>>(
      path, maxBytes, [](size_t size) { return std::optional<std::vector<uint8_t>>(std::vector<uint8_t>(size)); });
}

std::optional<ByteBuffer> Files::ReadBuffer(const fs::path& path, size_t maxBytes) {
  return ReadWhole<ByteBuffer>(path, maxBytes, [](size_t size) {
    ByteBuffer buffer(size);
    // ByteBuffer allocates one byte for size 0, so an empty file still passes ok() and only a
    // failed allocation gives nothing.
    return buffer.ok() ? std::optional<ByteBuffer>(std::move(buffer)) : std::nullopt;
  });
}

bool Files::WithinLimit(const fs::path& path, size_t maxBytes) {
  std::error_code ec;
  const uintmax_t size = fs::file_size(path, ec);
  // Any error in getting the size counts as within the limit, so true does not mean the file can
  // be read. A size equal to the limit passes, as in ReadWhole.
  if (ec || size <= maxBytes) return true;
  Log::Warning(OverLimit(path, size, maxBytes));
  return false;
}

bool Files::WriteAtomically(const fs::path& path, std::string_view content) {
  std::error_code ec;
  // The error is not looked at here: without the folder, opening the temporary file fails and that
  // is reported.
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  fs::path temporary = path;
  // The suffix goes on the full name, "a.json" to "a.json.tmp", so both files share a folder and
  // the rename stays within one file system.
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Buffered bytes are pushed out before the test, so a full disk shows up here and not after
    // the old file is replaced. The scope then closes the stream before the rename.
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
