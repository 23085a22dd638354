#include "common/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace boxyard::tools {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const fs::path& path, const std::string& what, int error) {
  throw std::runtime_error("cannot write " + path.string() + ": " + what + ": " +
                           std::strerror(error));
}

fs::path folderOf(const fs::path& target) {
  return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// The new file's name: hidden, in the target's folder (a rename across file systems would not be
// atomic), unique to this process, and short enough for any target's name to leave room.
int createTemporary(const fs::path& target, std::string& name) {
  const fs::path folder = folderOf(target);
  for (int attempt = 0;; ++attempt) {
    name = (folder / ("." + target.filename().string().substr(0, 32) + "." +
                      std::to_string(::getpid()) + "." + std::to_string(attempt) + ".tmp"))
               .string();
    // 0666 less the umask, as an ordinary new file gets.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST || attempt == 99) return fd;
  }
}

void writeAll(int fd, std::string_view text, const fs::path& path) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    const int error = errno;
    if (n < 0 && error == EINTR) continue;
    if (n < 0) fail(path, "writing", error);
    done += static_cast<size_t>(n);
  }
}

}  // namespace

std::string readFile(const fs::path& path) {
  // A folder opens like a file here and then reads as empty.
  std::error_code ignored;
  if (fs::is_directory(path, ignored)) {
    throw std::runtime_error("cannot read " + path.string() + ": a folder");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw std::runtime_error("cannot read " + path.string());
  return text.str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
  std::string temporary;
  const int fd = createTemporary(path, temporary);
  if (fd < 0) {
    const int error = errno;
    fail(path, "creating a file in its folder", error);
  }
  try {
    // Keep the old file's permissions; a new file keeps those of the umask.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
        ::fchmod(fd, old.st_mode & 07777) != 0) {
      const int error = errno;
      fail(path, "copying the permissions", error);
    }
    writeAll(fd, bytes, path);
    if (::fsync(fd) != 0) {
      const int error = errno;
      fail(path, "flushing to the disk", error);
    }
  } catch (...) {
    ::close(fd);
    ::unlink(temporary.c_str());
    throw;
  }
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    fail(path, "closing", error);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    fail(path, "replacing it", error);
  }
  // The rename reaches the disk with the folder. The file is in place already, so a folder that
  // cannot be synced is no failure of the write.
  const int folder = ::open(folderOf(fs::path(path)).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
}

}  // namespace boxyard::tools
