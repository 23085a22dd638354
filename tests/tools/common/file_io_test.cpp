// Writing a file replaces it whole or not at all: every way the write can fail leaves the old
// file byte for byte, no stray new file, and an error naming the file.
#include "common/file_io.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>

namespace boxyard::tools {
namespace {

namespace fs = std::filesystem;

const std::string kOld = "999\r\n30\r\n4\r\n0\r\n0\r\n";
const std::string kNew(20'000, '7');  // larger than the file-size limit below

std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// Runs writeFile in a child process, so that limits and signal settings stay there. `prepare`
// sets them up and returns what undoes them before the error is read. Returns the error the write
// threw, or "" when it wrote.
std::string writeInChild(const std::string& path, const std::string& text,
                         const std::function<std::function<void()>()>& prepare) {
  int out[2];
  if (::pipe(out) != 0) throw std::runtime_error("pipe");
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    const std::function<void()> undo = prepare();
    std::string error;
    try {
      writeFile(path, text);
      undo();
    } catch (const std::exception& e) {
      undo();
      error = e.what();
    }
    const ssize_t ignored = ::write(out[1], error.data(), error.size());
    (void)ignored;
    ::_exit(0);
  }
  ::close(out[1]);
  std::string error;
  char buffer[256];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) {
    error.append(buffer, static_cast<size_t>(n));
  }
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status)) << "the writing child died of signal " << WTERMSIG(status);
  return error;
}

// Whether this process can create a file in the folder whatever its permissions say (root can).
bool writesPastPermissions(const fs::path& folder) {
  const fs::path probe = folder / "probe";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

class AtomicWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("boxyard-write-" + std::to_string(::getpid()) + "-" + std::string(info->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    target_ = (dir_ / "M1.mzf").string();
    writeFile(target_, kOld);
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all);
    fs::remove_all(dir_);
  }

  // The old file is still there byte for byte and nothing else was left in the folder.
  void expectUntouched(const std::string& error) {
    EXPECT_NE(error.find("cannot write " + target_ + ": "), std::string::npos) << error;
    EXPECT_EQ(readFile(target_), kOld);
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_EQ(namesIn(dir_), std::set<std::string>{"M1.mzf"});
  }

  fs::path dir_;
  std::string target_;
};

TEST_F(AtomicWrite, ReplacesTheFileKeepingItsPermissions) {
  fs::permissions(target_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  writeFile(target_, kNew);
  EXPECT_EQ(readFile(target_), kNew);
  EXPECT_EQ(fs::status(target_).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(namesIn(dir_), std::set<std::string>{"M1.mzf"});
}

TEST_F(AtomicWrite, WritesANameAsLongAsTheFileSystemAllows) {
  // The new file's name must fit beside a target whose name uses all 255 bytes.
  const fs::path longest = dir_ / ("M" + std::string(250, '9') + ".mzf");
  writeFile(longest.string(), kOld);
  EXPECT_EQ(readFile(longest.string()), kOld);
}

TEST_F(AtomicWrite, FullDiskLeavesTheOldFile) {
  // A file-size limit fails the write halfway as a full disk would: EFBIG instead of ENOSPC.
  const std::string error = writeInChild(target_, kNew, [] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    return [] {};
  });
  expectUntouched(error);
}

TEST_F(AtomicWrite, ReadOnlyFolderLeavesTheOldFile) {
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  std::function<std::function<void()>()> prepare = [] { return [] {}; };
  if (writesPastPermissions(dir_)) {
    // Root writes into a read-only folder. What the folder refuses is the new file beside the
    // old one; a process that may open no more files is refused that same new file. The limit
    // goes again before the error is read: the sanitizers need a file or two of their own.
    prepare = [] {
      rlimit old{};
      ::getrlimit(RLIMIT_NOFILE, &old);
      const int lowestFree = ::dup(0);
      ::close(lowestFree);
      const rlimit limit{static_cast<rlim_t>(lowestFree), old.rlim_max};
      ::setrlimit(RLIMIT_NOFILE, &limit);
      return [old] { ::setrlimit(RLIMIT_NOFILE, &old); };
    };
  }
  expectUntouched(writeInChild(target_, kNew, prepare));
}

TEST_F(AtomicWrite, FolderStandingWhereTheFileShouldBeIsLeftAlone) {
  // The new file is written in full, then cannot be renamed over a folder: it must go again.
  fs::create_directory(dir_ / "M2.mzf");
  writeFile((dir_ / "M2.mzf" / "inside").string(), kOld);
  const std::string path = (dir_ / "M2.mzf").string();
  try {
    writeFile(path, kNew);
    FAIL() << "wrote over a folder";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("cannot write " + path + ": "), std::string::npos)
        << e.what();
  }
  EXPECT_EQ(readFile((dir_ / "M2.mzf" / "inside").string()), kOld);
  EXPECT_EQ(namesIn(dir_), (std::set<std::string>{"M1.mzf", "M2.mzf"}));
  EXPECT_EQ(namesIn(dir_ / "M2.mzf"), std::set<std::string>{"inside"});
}

TEST_F(AtomicWrite, MissingFolderIsReportedAndNotMade) {
  const std::string path = (dir_ / "missing" / "M1.mzf").string();
  try {
    writeFile(path, kNew);
    FAIL() << "wrote into a folder that does not exist";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("cannot write " + path + ": "), std::string::npos)
        << e.what();
  }
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
  EXPECT_EQ(readFile(target_), kOld);
}

TEST(ReadTextFile, RefusesAFolderInsteadOfReadingItAsEmpty) {
  EXPECT_THROW(readFile(fs::temp_directory_path().string()), std::runtime_error);
  EXPECT_THROW(readFile((fs::temp_directory_path() / "boxyard-no-such-file").string()),
               std::runtime_error);
}

}  // namespace
}  // namespace boxyard::tools
