// The command as the build runs it: a fault stops it with the file and line on stderr.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <cstdio>
#include <string>

#include "temp_folder.h"

namespace boxyard::pictures {
namespace {

// The status is what pclose returns, a wait status and not a plain exit code, so tests compare it
// only with 0. It stays -1 if the command could not be started.
struct ToolRun {
  int status;
  std::string output;
};

ToolRun runTool(const std::string& arguments) {
  const std::string command = std::string(BOXYARD_PICTURES_TOOL) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ToolRun run{-1, {}};
  if (pipe == nullptr) return run;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
  // The output is read to its end first; closing the pipe early could stop a tool that was still
  // writing.
  run.status = pclose(pipe);
  return run;
}

TEST(PicturesTool, DrawsEverySourceIntoTheOutputFolder) {
  const testing::TempFolder folder;
  const auto floor = folder.write("back.pic", "size 2 2\ncolor g 00ff00\nrows\ngg\ngg\n");
  // One pixel at scale 2 gives 2 x 2, the size of the picture beneath. Red at (1, 1) shows that
  // the pixel was really enlarged.
  const auto man =
      folder.write("Lme.pic", "size 1 1\nscale 2\ncolor r ff0000\nunder back\nrows\nr\n");
  // This folder doesn't exist yet; the tool has to create it.
  const auto out = folder.path() / "BMP";
  const ToolRun run = runTool(out.string() + " " + floor.string() + " " + man.string());
  ASSERT_EQ(run.status, 0) << run.output;
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString((out / "Lme.bmp").string())));
  EXPECT_EQ(image.size(), QSize(2, 2));
  EXPECT_EQ(image.pixel(1, 1), qRgb(0xff, 0, 0));
  EXPECT_TRUE(std::filesystem::exists(out / "back.bmp"));
}

TEST(PicturesTool, StopsAtAFaultNamingFileAndLine) {
  const testing::TempFolder folder;
  const auto bad = folder.write("ni.pic", "size 2 2\ncolor a 000000\nrows\naa\na\n");
  const ToolRun run = runTool(folder.path().string() + " " + bad.string());
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("ni.pic:5: row 2 has 1 pixels"), std::string::npos) << run.output;
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "ni.bmp"));
}

}  // namespace
}  // namespace boxyard::pictures
