/*
 * Checks how file names written with backslashes and in any letter case are turned into paths that
 * exist on a case-sensitive file system. The lookup cases run on real files in a temporary folder.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace boxyard {
namespace {

TEST(Paths, BackslashNamesBecomeHostPaths) {
  EXPECT_EQ(hostPath("/home/a\\DATA\\M1.mzf"), "/home/a/DATA/M1.mzf");
  // The separator and the backslash after it become a single slash.
  EXPECT_EQ(hostPath("/\\DATA"), "/DATA") << "a start directory at the root";
}

TEST(Paths, FindsFilesWhoseNamesDifferOnlyInCase) {
  QTemporaryDir dir;
  QDir(dir.path()).mkdir("BMP");
  QFile(dir.filePath("BMP/back.bmp")).open(QIODevice::WriteOnly);
  QFile(dir.filePath("BMP/GBack.bmp")).open(QIODevice::WriteOnly);
  struct Case {
    const char* asked;
    const char* found;
  };
  for (const Case& c :
       {Case{"BMP/back.bmp", "BMP/back.bmp"}, Case{"BMP/Back.bmp", "BMP/back.bmp"},
        Case{"bmp/BACK.BMP", "BMP/back.bmp"}, Case{"BMP/Gback.bmp", "BMP/GBack.bmp"}}) {
    EXPECT_EQ(findCaseInsensitive(dir.filePath(c.asked)), dir.filePath(c.found)) << c.asked;
    EXPECT_TRUE(fileExistsAnyCase(dir.filePath(c.asked))) << c.asked;
  }
  // Without a match the path comes back as it was asked for, so a caller has to test existence
  // separately.
  EXPECT_EQ(findCaseInsensitive(dir.filePath("BMP/none.bmp")), dir.filePath("BMP/none.bmp"));
  EXPECT_FALSE(fileExistsAnyCase(dir.filePath("BMP/none.bmp")));
  EXPECT_FALSE(fileExistsAnyCase(dir.filePath("BMP"))) << "a folder is no file";
}

}  // namespace
}  // namespace boxyard
