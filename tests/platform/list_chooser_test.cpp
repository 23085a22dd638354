// The list dialog a collection's level is picked from, driven as a player would drive it.
#include "platform/list_chooser.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <functional>

namespace boxyard::test {
namespace {

const QStringList Lines = {QStringLiteral("1　Hall　（5 × 3）"), QStringLiteral("2　（6 × 5）"),
                           QStringLiteral("3　Attic　（9 × 9）")};

// Runs `player` on the dialog once it is shown, and returns what the chooser answered.
std::optional<int> answer(const std::function<void(QDialog&, QListWidget&)>& player,
                          QString* prompt = nullptr) {
  QWidget parent;
  DialogListChooser chooser(&parent);
  // Once the dialog runs; timers of our own rather than single shots, whose slot objects the
  // analyser takes for leaks.
  QTimer play;
  play.setSingleShot(true);
  // A dialog the player's actions leave open fails the test instead of hanging it.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&play, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    QObject::connect(&guard, &QTimer::timeout, dialog, [dialog] {
      ADD_FAILURE() << "the dialog stayed open";
      dialog->done(QDialog::Rejected);
    });
    guard.start(2000);
    auto* list = dialog->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    if (prompt != nullptr) *prompt = dialog->findChild<QLabel*>()->text();
    player(*dialog, *list);
  });
  play.start(0);
  return chooser.chooseLine(QStringLiteral("遊ぶ迷路を選んでください"), Lines);
}

TEST(ListChooser, OkPicksTheCurrentLineWhichStartsAtTheFirst) {
  QString prompt;
  EXPECT_EQ(answer(
                [](QDialog& dialog, QListWidget& list) {
                  EXPECT_EQ(list.count(), 3);
                  EXPECT_EQ(list.item(2)->text(), Lines[2]);
                  EXPECT_EQ(list.currentRow(), 0);
                  QTest::keyClick(&dialog, Qt::Key_Return);
                },
                &prompt),
            0);
  EXPECT_EQ(prompt, QStringLiteral("遊ぶ迷路を選んでください"));
}

TEST(ListChooser, ADoubleClickPicksThatLine) {
  EXPECT_EQ(answer([](QDialog&, QListWidget& list) {
              const QRect where = list.visualItemRect(list.item(2));
              ASSERT_FALSE(where.isEmpty());
              // The press of the first click picks the line the second one opens.
              QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, where.center());
              QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, where.center());
            }),
            2);
}

TEST(ListChooser, EscapePicksNothing) {
  EXPECT_EQ(answer([](QDialog& dialog, QListWidget& list) {
              list.setCurrentRow(1);
              QTest::keyClick(&dialog, Qt::Key_Escape);
            }),
            std::nullopt);
}

}  // namespace
}  // namespace boxyard::test
