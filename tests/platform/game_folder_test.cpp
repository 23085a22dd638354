// The player's game folder of an installed game: where it is, and what the first and later
// starts copy into it from the shipped data.
#include "platform/game_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>

#include "platform/game_error.h"
#include "support/cases.h"

namespace boxyard::test {
namespace {

// The variables of one start: "-" for one that is not set.
struct Where : Case {
  const char* gameDir;
  const char* dataHome;
  const char* home;
  const char* folder;  // relative ones are under the working directory
};

class GameFolderPlace : public testing::TestWithParam<Where> {};

// Unset and empty are different cases here: "-" inserts nothing, while an empty string inserts the
// variable with an empty value.
TEST_P(GameFolderPlace, FollowsTheEnvironment) {
  const Where& w = GetParam();
  QProcessEnvironment environment;
  const auto set = [&environment](const char* name, const char* value) {
    if (std::string(value) != "-") environment.insert(name, QString::fromUtf8(value));
  };
  set("BOXYARD_GAME_DIR", w.gameDir);
  set("XDG_DATA_HOME", w.dataHome);
  set("HOME", w.home);
  QString expected = QString::fromUtf8(w.folder);
  // A relative folder is expected as an absolute path under the current directory, so it still
  // names the same place after the game changes directory.
  if (!expected.startsWith('/')) expected = QDir::currentPath() + '/' + expected;
  EXPECT_EQ(gameFolderFor(environment), expected);
}

// The order of choice is BOXYARD_GAME_DIR if not empty, then XDG_DATA_HOME if absolute, then
// .local/share under HOME. "boxyard" is added to the last two only: "/x" as data home gives
// "/x/boxyard", but "/g" as chosen folder stays "/g".
INSTANTIATE_TEST_SUITE_P(
    GameFolder, GameFolderPlace,
    testing::Values(
        Where{{"home"}, "-", "-", "/h", "/h/.local/share/boxyard"},
        Where{{"data home"}, "-", "/x y", "/h", "/x y/boxyard"},
        Where{{"relative data home ignored"}, "-", "rel", "/h", "/h/.local/share/boxyard"},
        Where{{"empty data home ignored"}, "-", "", "/h", "/h/.local/share/boxyard"},
        Where{{"chosen folder wins"}, "/g", "/x", "/h", "/g"},
        Where{{"chosen folder without home"}, "/g", "-", "-", "/g"},
        Where{{"relative chosen folder"}, "遊ぶ", "/x", "/h", "遊ぶ"},
        Where{{"empty chosen folder ignored"}, "", "/x", "/h", "/x/boxyard"},
        Where{{"data home without home"}, "-", "/x", "-", "/x/boxyard"}),
    caseName<Where>);

// The relative data home is ignored, so the choice falls through to HOME, which is unset in the
// first round and empty in the second. Both must throw.
TEST(GameFolder, WithoutHomeThereIsNoPlaceForIt) {
  for (const char* home : {"-", ""}) {
    QProcessEnvironment environment;
    if (std::string(home) != "-") environment.insert("HOME", home);
    environment.insert("XDG_DATA_HOME", "relative");
    try {
      (void)gameFolderFor(environment);
      ADD_FAILURE() << "no error";
    } catch (const GameError& error) {
      EXPECT_TRUE(error.message().contains("HOME が設定されていない")) << error.what();
    }
  }
}

// An install laid out as the package lays it out, and a player's home.
class Seeding : public testing::Test {
 protected:
  // Each file's text names its own path, so a copy that ended up under the wrong name would show.
  // The file in SOUND/deep makes the copying go down into subfolders.
  void SetUp() override {
    for (const char* file : {"DATA/M1.mzf", "BMP/Back.bmp", "SOUND/G1.mid", "SOUND/deep/x.wav"}) {
      write(shipped() + '/' + file, std::string("shipped ") + file);
    }
  }
  // Only a path: SetUp does not create this folder, so tests that look for data beside the
  // executable make it first.
  [[nodiscard]] QString exeDir() const { return root.filePath("usr/games"); }
  [[nodiscard]] QString shipped() const { return root.filePath("usr/share/boxyard"); }
  // A name outside ASCII, so the copying is also tried on a path that needs encoding.
  [[nodiscard]] QString game() const { return root.filePath("home/データ/boxyard"); }
  // Makes the parent folders first and replaces an existing file's text. It returns void because
  // ASSERT_TRUE can only be used in such a function.
  static void write(const QString& path, const std::string& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
  }
  // A missing file reads as "(none)", which keeps it apart from an empty one.
  static std::string read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(none)");
  }
  QTemporaryDir root;
};

// From usr/games the data is found in the neighbouring usr/share/boxyard. Both sides are made
// canonical, so an answer that goes through ".." still compares equal. Beside build/src there is
// no such share folder, and the answer is an empty string.
TEST_F(Seeding, TheShippedDataIsFoundBesideTheExecutableOnly) {
  QDir().mkpath(exeDir());
  EXPECT_EQ(QFileInfo(findShippedData(exeDir())).canonicalFilePath(),
            QFileInfo(shipped()).canonicalFilePath());
  QDir().mkpath(root.filePath("build/src"));
  EXPECT_EQ(findShippedData(root.filePath("build/src")), QString()) << "a build folder";
}

TEST_F(Seeding, AFirstStartCopiesEverythingWritable) {
  // The shipped file loses its write permission, as in a system install. A plain QFile copy would
  // carry that over and the game could not save the level, so the copy is checked to be writable.
  QFile::setPermissions(shipped() + "/DATA/M1.mzf", QFile::ReadOwner | QFile::ReadOther);
  seedGameFolder(shipped(), game());
  for (const char* file : {"DATA/M1.mzf", "BMP/Back.bmp", "SOUND/G1.mid", "SOUND/deep/x.wav"}) {
    EXPECT_EQ(read(game() + '/' + file), std::string("shipped ") + file);
  }
  EXPECT_TRUE(QFileInfo(game() + "/DATA/M1.mzf").isWritable());
  // Hidden files are listed as well, so a temporary file left over from copying would be seen.
  EXPECT_EQ(QDir(game() + "/DATA").entryList(QDir::Files | QDir::Hidden), QStringList{"M1.mzf"})
      << "nothing left beside the copy";
}

TEST_F(Seeding, ALaterStartKeepsThePlayersFilesAndBringsBackWhatIsMissing) {
  seedGameFolder(shipped(), game());
  write(game() + "/DATA/M1.mzf", "solved");
  QFile::remove(game() + "/BMP/Back.bmp");
  QDir(game() + "/SOUND/deep").removeRecursively();
  // A link the player made, pointing out of the folder at nothing: never written through.
  QFile::remove(game() + "/SOUND/G1.mid");
  const QString outside = root.filePath("outside.mid");
  // The link's target does not exist, so a check that follows links would take the file for
  // missing and copying could create it outside the game folder. The link has to count as present,
  // and the outside path must stay absent.
  ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(),
                      QFile::encodeName(game() + "/SOUND/G1.mid").constData()),
            0);
  // A file that first appears in the shipped data after the first start must still be copied on a
  // later one.
  write(shipped() + "/DATA/M54.mzf", "new in an upgrade");

  seedGameFolder(shipped(), game());
  EXPECT_EQ(read(game() + "/DATA/M1.mzf"), "solved");
  EXPECT_EQ(read(game() + "/BMP/Back.bmp"), "shipped BMP/Back.bmp");
  EXPECT_EQ(read(game() + "/SOUND/deep/x.wav"), "shipped SOUND/deep/x.wav");
  EXPECT_EQ(read(game() + "/DATA/M54.mzf"), "new in an upgrade");
  EXPECT_TRUE(QFileInfo(game() + "/SOUND/G1.mid").isSymLink());
  EXPECT_FALSE(QFileInfo::exists(outside));
}

TEST_F(Seeding, AFolderThatCannotBeMadeIsNamed) {
  // A regular file stands where a parent folder is needed, so making the folder fails whatever the
  // user's permissions are.
  write(root.filePath("home/file"), "not a folder");
  const QString under = root.filePath("home/file/boxyard");
  try {
    seedGameFolder(shipped(), under);
    ADD_FAILURE() << "no error";
  } catch (const GameError& error) {
    EXPECT_TRUE(error.message().contains("ゲームフォルダ " + under + " を作れません"))
        << error.what();
  }
}

TEST_F(Seeding, EnteringTheFolderOfAnInstalledGame) {
  QDir().mkpath(exeDir());
  QProcessEnvironment environment;
  // Points the start at the temporary folder, so the test never touches the real home.
  environment.insert("BOXYARD_GAME_DIR", game());
  const QString before = QDir::currentPath();
  enterGameFolder(exeDir(), environment);
  const QString entered = QDir::currentPath();
  // The working directory belongs to the whole process. It is put back before the checks, so later
  // tests and the removal of the temporary folder don't depend on it.
  QDir::setCurrent(before);
  EXPECT_EQ(entered, QFileInfo(game()).canonicalFilePath());
  EXPECT_EQ(read(game() + "/DATA/M1.mzf"), "shipped DATA/M1.mzf");

  // No shipped data lies beside this path, so the directory must not change even though the
  // environment still names a game folder.
  enterGameFolder(root.filePath("elsewhere"), environment);
  EXPECT_EQ(QDir::currentPath(), before) << "a game that is not installed stays where it is";
}

TEST_F(Seeding, TheIconIsFoundBesideTheExecutable) {
  QDir().mkpath(exeDir());
  // No icon file exists yet, and that must give a null icon rather than an error.
  EXPECT_TRUE(installedIcon(exeDir()).isNull());
  QImage picture(32, 32, QImage::Format_ARGB32);
  picture.fill(Qt::red);
  QDir().mkpath(root.filePath("usr/share/icons/hicolor/32x32/apps"));
  ASSERT_TRUE(picture.save(root.filePath("usr/share/icons/hicolor/32x32/apps/boxyard.png")));
  const QIcon icon = installedIcon(exeDir());
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.pixmap(32, 32).toImage().pixelColor(5, 5), QColor(Qt::red));
}

}  // namespace
}  // namespace boxyard::test
