// The command-line fronts: exit codes and the files they write.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "levels/file_io.h"

namespace boxyard::levels {
namespace {

namespace fs = std::filesystem;

class ToolsCli : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("boxyard-levels-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string file(const std::string& name, const std::string& text) {
    std::string path = (dir_ / name).string();
    writeTextFile(path, text);
    return path;
  }

  // Runs the command with its output sent to `output.txt`; returns the exit code.
  int run(const std::string& command) {
    int status = std::system((command + " > " + (dir_ / "output.txt").string() + " 2>&1").c_str());
    output_ = readTextFile((dir_ / "output.txt").string());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path dir_;
  std::string output_;
};

TEST_F(ToolsCli, SolveExitCodes) {
  std::string solvable = file("a.xsb", "#######\n#@ $ .#\n#######\n");
  std::string corner = file("b.xsb", "#####\n#$ .#\n# @ #\n#####\n");
  std::string broken = file("c.xsb", "#####\n#@$x#\n#####\n");
  const std::string tool = BOXYARD_SOLVE_TOOL;

  EXPECT_EQ(run(tool + " " + solvable), 0) << output_;
  EXPECT_NE(output_.find("solution: rRR"), std::string::npos) << output_;
  EXPECT_NE(output_.find("positions explored:"), std::string::npos) << output_;
  EXPECT_EQ(run(tool + " " + corner), 1) << output_;
  EXPECT_NE(output_.find("unsolvable"), std::string::npos) << output_;
  EXPECT_EQ(run(tool + " " + solvable + " --check rRR"), 0) << output_;
  EXPECT_EQ(run(tool + " " + solvable + " --check rRr"), 1) << output_;
  EXPECT_NE(output_.find("invalid: step 3"), std::string::npos) << output_;
  EXPECT_EQ(run(tool + " " + broken), 2) << output_;
  EXPECT_EQ(run(tool + " " + (dir_ / "missing.xsb").string()), 2) << output_;
}

TEST_F(ToolsCli, ConvertWritesGoodLevelsAndRefusesBadOnes) {
  std::string collection =
      file("c.xsb", "#####\n#@$.#\n#####\n\n#####\n#@@.#\n#####\n\n######\n#.$ @#\n######\n");
  const std::string tool = BOXYARD_CONVERT_TOOL;
  fs::path out = dir_ / "DATA";
  EXPECT_EQ(run(tool + " --to-mzf " + collection + " --first 5 --limit 70 --out " + out.string()),
            1);
  EXPECT_NE(output_.find("level 2, line 6: a second man"), std::string::npos) << output_;
  EXPECT_TRUE(fs::exists(out / "M5.mzf"));
  EXPECT_FALSE(fs::exists(out / "M6.mzf"));
  ASSERT_TRUE(fs::exists(out / "M7.mzf"));
  EXPECT_EQ(readTextFile((out / "M7.mzf").string()).substr(0, 12), "999\r\n70\r\n7\r\n");

  EXPECT_EQ(run(tool + " --to-xsb " + (out / "M5.mzf").string() + " " + (out / "M7.mzf").string()),
            0);
  EXPECT_EQ(output_, "Title: 5\n#####\n#@$.#\n#####\n\nTitle: 7\n######\n#.$ @#\n######\n");
  EXPECT_EQ(run(tool + " --to-xsb"), 2);
}

}  // namespace
}  // namespace boxyard::levels
