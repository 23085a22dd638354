// Reading and atomic writing of text files under the faults a player's disk can have.
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "platform/game_error.h"
#include "support/cases.h"
#include "support/file_faults.h"

namespace boxyard::test {
namespace {

// Written and compared as raw bytes, CRLF line ends included.
const std::string Old = "999\r\n30\r\n1\r\n1\r\n1\r\n3\r\n";

// A temporary folder with DATA/M1.mzf holding Old. QTemporaryDir removes it all when the Folder
// goes, so every test starts from the same state.
struct Folder {
  Folder() {
    QDir(dir.path()).mkdir(QStringLiteral("DATA"));
    // The QFile is local, so it is flushed and closed before the constructor returns and the tests
    // see the whole content.
    QFile file(target());
    file.open(QIODevice::WriteOnly);
    file.write(Old.data(), static_cast<qint64>(Old.size()));
  }
  [[nodiscard]] QString target() const { return dir.filePath(QStringLiteral("DATA/M1.mzf")); }
  // Hidden entries are listed too, so a temporary file with a leading dot cannot escape the
  // comparison.
  [[nodiscard]] QStringList entries() const {
    return QDir(dir.filePath(QStringLiteral("DATA")))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }
  QTemporaryDir dir;
};

// The error's text, or empty when nothing was thrown.
QString errorOf(const std::function<void()>& action) {
  // Only GameError is turned into text; another exception passes through and fails the test.
  try {
    action();
  } catch (const GameError& error) {
    return error.message();
  }
  return {};
}

// The reason after the file's name is Japanese: no word of the system's English.
void expectJapaneseReason(const QString& message, const QString& path) {
  // Guards the indexOf() below, which would give -1 without the path. ASSERT leaves only this
  // function, so the caller's own checks still run.
  ASSERT_TRUE(message.contains(path)) << message.toStdString();
  QString reason = message.mid(message.indexOf(path) + path.size());
  reason.remove(QRegularExpression(QStringLiteral("/\\S*")));  // other paths it names
  // Three Latin letters in a row count as English; one or two pass.
  EXPECT_FALSE(reason.contains(QRegularExpression(QStringLiteral("[A-Za-z]{3,}"))))
      << message.toStdString();
}

struct WriteFault : Case {
  std::function<void(Folder&)> make;  // done before the write, undone by the folder's end
  const char* reason;
  bool asPlayer;  // permissions only stop root without its file capabilities
  bool diskFull = false;
};

class WriteFails : public testing::TestWithParam<WriteFault> {};

// The fault is set up with full rights and the folder listed before the write, so the later
// comparison shows only what the write itself changed.
TEST_P(WriteFails, LeavingTheOldFileAsItWasAndNothingBeside) {
  Folder folder;
  GetParam().make(folder);
  const QStringList before = folder.entries();
  QString message;
  {
    // Both are undone at the end of this block, the player first and then the full disk, so the
    // checks below run with the test's own rights and room.
    std::optional<FullDisk> full;
    if (GetParam().diskFull) full.emplace();
    std::optional<AsPlayer> player;
    if (GetParam().asPlayer) player.emplace();
    // The new text differs from Old in content and length, so even a partial overwrite would be
    // noticed.
    message = errorOf([&] { writeTextFileAtomic(folder.target(), std::string(5000, '7')); });
  }
  // Gives the folder its rights back so that it can be listed and removed. Where DATA itself is
  // gone the call merely returns false.
  QFile::setPermissions(folder.dir.filePath(QStringLiteral("DATA")),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  expectJapaneseReason(message, folder.target());
  EXPECT_TRUE(message.contains(QString::fromUtf8(GetParam().reason))) << message.toStdString();
  EXPECT_EQ(folder.entries(), before) << "no temporary file is left";
  QFile file(folder.target());
  // In the cases where the folder is missing or a folder has the file's name there is nothing to
  // open, and the listing above is the whole check.
  if (file.open(QIODevice::ReadOnly)) {
    EXPECT_EQ(file.readAll().toStdString(), Old);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, WriteFails,
    testing::Values(
        WriteFault{{"full disk"}, [](Folder&) {}, "大きさの上限", false, true},
        WriteFault{{"read-only folder"},
                   [](Folder& f) {
                     // The file itself stays writable; what is forbidden is making or renaming
                     // entries in the folder, which an atomic replacement needs.
                     QFile::setPermissions(f.dir.filePath(QStringLiteral("DATA")),
                                           QFileDevice::ReadOwner | QFileDevice::ExeOwner);
                   },
                   "アクセスが許可されていません",
                   true},
        WriteFault{{"read-only file"},
                   [](Folder& f) { QFile::setPermissions(f.target(), QFileDevice::ReadOwner); },
                   "書き込みが禁止されています",
                   true},
        WriteFault{
            "missing folder",
            [](Folder& f) { QDir(f.dir.filePath(QStringLiteral("DATA"))).removeRecursively(); },
            "フォルダ", false},
        WriteFault{{"folder in the file's place"},
                   [](Folder& f) {
                     // The name M1.mzf stays in the listing, now as a folder that a file cannot
                     // replace.
                     QFile::remove(f.target());
                     QDir().mkdir(f.target());
                   },
                   "同じ名前のフォルダがあります",
                   false}),
    caseName<WriteFault>);

TEST(TextFile, WriteReplacesTheWholeFileAndKeepsItsPermissions) {
  Folder folder;
  // Temporary files are commonly made for their owner alone, so the read rights for group and
  // others survive only if the write carries them over.
  QFile::setPermissions(folder.target(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ReadGroup | QFileDevice::ReadOther);
  // Read back instead of spelled out, because Qt also reports the current user's rights (ReadUser,
  // WriteUser) in the same flags.
  const QFileDevice::Permissions kept = QFileInfo(folder.target()).permissions();
  writeTextFileAtomic(folder.target(), "new\r\n");
  EXPECT_EQ(readTextFile(folder.target()), "new\r\n");
  EXPECT_EQ(QFileInfo(folder.target()).permissions(), kept);
  EXPECT_EQ(folder.entries(), QStringList{"M1.mzf"});
}

struct ReadFault : Case {
  std::function<QString(Folder&)> make;  // gives the path to read
  const char* reason;
};

class ReadFails : public testing::TestWithParam<ReadFault> {};

TEST_P(ReadFails, WithAJapaneseReasonNamingTheFile) {
  Folder folder;
  // Runs before AsPlayer takes effect, so the fault is prepared with the test's own rights.
  const QString path = GetParam().make(folder);
  const AsPlayer player;
  const QString message = errorOf([&] { (void)readTextFile(path); });
  expectJapaneseReason(message, path);
  EXPECT_TRUE(message.contains(QString::fromUtf8(GetParam().reason))) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ReadFails,
    testing::Values(ReadFault{{"missing"},
                              [](Folder& f) {
                                return f.dir.filePath(QStringLiteral("DATA/M9.mzf"));
                              },
                              "ありません"},
                    ReadFault{{"no permission"},
                              [](Folder& f) {
                                // An empty set takes even the owner's read right away.
                                QFile::setPermissions(f.target(), QFileDevice::Permissions());
                                return f.target();
                              },
                              "アクセスが許可されていません"},
                    ReadFault{{"a folder"},
                              [](Folder& f) { return f.dir.filePath(QStringLiteral("DATA")); },
                              "フォルダ"},
                    // A file that exists and opens, but whose first byte cannot be read.
                    ReadFault{{"device error"},
                              [](Folder& f) {
                                // Reading /proc/self/mem at offset 0 asks for address 0, which is
                                // normally not mapped, so the open succeeds and the read gives an
                                // I/O error. The link gives it a name in DATA for the message to
                                // report.
                                const QString link = f.dir.filePath(QStringLiteral("DATA/M2.mzf"));
                                QFile::link(QStringLiteral("/proc/self/mem"), link);
                                return link;
                              },
                              "装置のエラー"},
                    ReadFault{{"too large"},
                              [](Folder& f) {
                                QFile file(f.target());
                                file.open(QIODevice::ReadWrite);
                                // One byte over the limit, the smallest size that must be refused.
                                file.resize(MaxTextFileBytes + 1);
                                return f.target();
                              },
                              "大きすぎます"}),
    caseName<ReadFault>);

}  // namespace
}  // namespace boxyard::test
