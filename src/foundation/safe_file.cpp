#include "foundation/safe_file.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace kivo::safe_file {
namespace {

[[noreturn]] void fail(std::string_view action, const std::string& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", action, path));
}

// The standard library cannot flush a file to the disk, so this goes to the system.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags)
        : m_path(path), m_descriptor(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
        if (m_descriptor < 0) {
            fail("open", m_path);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(m_descriptor); }

    std::string read(std::size_t limit) const {
        struct stat facts {};
        if (::fstat(m_descriptor, &facts) != 0) {
            fail("read", m_path);
        }
        if (!S_ISREG(facts.st_mode)) {
            fail("read", m_path, S_ISDIR(facts.st_mode) ? EISDIR : EINVAL);
        }
        std::string bytes(std::min(static_cast<std::size_t>(facts.st_size), limit), '\0');
        for (std::size_t done = 0; done < bytes.size();) {
            done += progressOf("read", ::read(m_descriptor, bytes.data() + done, bytes.size() - done));
        }
        return bytes;
    }

    void write(std::string_view bytes) const {
        while (!bytes.empty()) {
            bytes.remove_prefix(progressOf("write", ::write(m_descriptor, bytes.data(), bytes.size())));
        }
    }

    void flush() const {
        // EINVAL: this file system has nothing to flush.
        if (::fsync(m_descriptor) != 0 && errno != EINVAL) {
            fail("flush", m_path);
        }
    }

private:
    std::size_t progressOf(std::string_view action, ssize_t result) const {
        if (result > 0) {
            return static_cast<std::size_t>(result);
        }
        if (result == 0 || errno != EINTR) {
            fail(action, m_path, result == 0 ? EIO : errno);
        }
        return 0;
    }

    std::string m_path;
    int m_descriptor;
};

std::filesystem::path folderOf(const std::string& path) {
    return std::filesystem::absolute(path).parent_path();
}

void renameDurably(const std::string& from, const std::string& to) {
    std::filesystem::rename(from, to);
    OpenFile(folderOf(to), O_RDONLY | O_DIRECTORY).flush();
}

} // namespace

std::optional<std::string> read(const std::string& path, std::size_t limit) {
    // A link that leads nowhere exists: its target may be on a disk that is away for now.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path))) {
        return std::nullopt;
    }
    // Without O_NONBLOCK, opening a pipe would wait for ever.
    return OpenFile(path, O_RDONLY | O_NONBLOCK).read(limit);
}

void replace(const std::string& path, std::string_view bytes) {
    const std::string temporaryPath = path + "_temp";
    std::filesystem::create_directories(folderOf(path));
    ::unlink(temporaryPath.c_str());
    try {
        const OpenFile temporary(temporaryPath, O_WRONLY | O_CREAT | O_EXCL);
        temporary.write(bytes);
        temporary.flush();
    } catch (const std::system_error&) {
        // On a full disk, the part that was written should not take the last of the room.
        ::unlink(temporaryPath.c_str());
        throw;
    }
    renameDurably(temporaryPath, path);
}

std::string moveAside(const std::string& path, std::string_view label) {
    for (int number = 1;; ++number) {
        std::string aside = fmt::format("{}_{}_{}", path, label, number);
        if (!std::filesystem::exists(std::filesystem::symlink_status(aside))) {
            renameDurably(path, aside);
            return aside;
        }
    }
}

} // namespace kivo::safe_file
