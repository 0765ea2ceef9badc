#include "host/Utility/HBxFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class Descriptor {
 public:
  Descriptor(const std::filesystem::path& path, int flags) : m_fd(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(m_fd);
  }

  bool IsOpen() const { return m_fd >= 0; }
  operator int() const { return m_fd; }

 private:
  int m_fd;
};

HBxResult SystemError(HBxResultCode code, const std::filesystem::path& path) {
  const std::u16string reason = ToUtf16(std::strerror(errno));
  return HBxError(code, ToUtf16(path.native()), reason);
}

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

bool WriteReplacement(const std::filesystem::path& temporary, const std::filesystem::path& original,
                      std::string_view bytes) {
  const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  if (!file.IsOpen()) return false;
  if (struct stat status; stat(original.c_str(), &status) == 0) fchmod(file, status.st_mode);
  return WriteAll(file, bytes) && fsync(file) == 0;
}

}  // namespace

namespace HBxFile {

std::filesystem::path PathOf(std::u16string_view text) {
  std::string path = ToUtf8(text);
  std::ranges::replace(path, '\\', '/');
  return path;
}

HBxResult Read(const std::filesystem::path& path, std::string& bytes) {
  const Descriptor file(path, O_RDONLY | O_NONBLOCK);
  struct stat status;
  if (!file.IsOpen() || fstat(file, &status) != 0) return SystemError(kCannotReadFile, path);
  if (!S_ISREG(status.st_mode)) return HBxError(kCannotReadFile, ToUtf16(path.native()), u"Not a regular file");

  std::string content(status.st_size, '\0');
  size_t filled = 0;
  while (filled < content.size()) {
    const ssize_t count = read(file, content.data() + filled, content.size() - filled);
    if (count == 0) break;
    if (count < 0 && errno != EINTR) return SystemError(kCannotReadFile, path);
    if (count > 0) filled += count;
  }
  content.resize(filled);
  bytes = std::move(content);
  return {};
}

HBxResult Write(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path temporary = path.native() + "." + std::to_string(getpid()) + ".tmp";
  if (!WriteReplacement(temporary, path, bytes) || rename(temporary.c_str(), path.c_str()) != 0) {
    const HBxResult failure = SystemError(kCannotWriteFile, path);
    unlink(temporary.c_str());
    return failure;
  }
  // The new name is durable only once its folder is.
  const Descriptor folder(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY);
  if (folder.IsOpen()) fsync(folder);
  return {};
}

}  // namespace HBxFile

HBxTemporaryFolder::HBxTemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "kestrale-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  m_path = name;
}

HBxTemporaryFolder::~HBxTemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}
