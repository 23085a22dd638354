// The dialog over the window while a long piece of work runs, driven as a player would drive it.
#include "platform/progress_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace boxyard::test {
namespace {

class ProgressDialogs : public testing::Test {
 protected:
  ProgressDialogs() {
    parent.show();
    dialog.open(QStringLiteral("コレクションの取り込み"), QStringLiteral("迷路を取り込んでいます"),
                [this] { ++cancels; });
    shown = parent.findChild<QDialog*>();
  }

  QWidget parent;
  WidgetProgressDialog dialog{&parent};
  QDialog* shown = nullptr;
  int cancels = 0;
};

TEST_F(ProgressDialogs, ShowsTheWorkOverTheWindowWhichTakesNoInput) {
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(shown->windowModality(), Qt::WindowModal);
  EXPECT_EQ(shown->windowTitle(), "コレクションの取り込み");
  dialog.show({QStringLiteral("最短手数を調べています"), QStringLiteral("3 / 8 面"), 3, 8});
  QStringList texts;
  for (const QLabel* label : shown->findChildren<QLabel*>()) texts << label->text();
  EXPECT_EQ(texts, (QStringList{"迷路を取り込んでいます", "最短手数を調べています", "3 / 8 面"}));
  const auto* bar = shown->findChild<QProgressBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->value(), 3);
  EXPECT_EQ(bar->maximum(), 8);
  EXPECT_EQ(cancels, 0);
}

// The three ways to ask the work to stop. The dialog stays up until the work has stopped.
TEST_F(ProgressDialogs, TheButtonEscapeAndClosingEachAskToStop) {
  ASSERT_NE(shown, nullptr);
  auto* button = shown->findChild<QPushButton*>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "キャンセル");
  button->click();
  EXPECT_EQ(cancels, 1);
  QTest::keyClick(shown, Qt::Key_Escape);
  EXPECT_EQ(cancels, 2);
  shown->close();
  EXPECT_EQ(cancels, 3);
  EXPECT_TRUE(shown->isVisible()) << "the dialog stays until the work closes it";
}

TEST_F(ProgressDialogs, ClosingWhenTheWorkIsOverIsNoCancel) {
  ASSERT_NE(shown, nullptr);
  const QPointer<QDialog> watched = shown;
  dialog.close();
  EXPECT_EQ(cancels, 0);
  EXPECT_FALSE(shown->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watched.isNull()) << "the dialog is gone";
  dialog.show({QStringLiteral("もう見えません"), {}, 1, 1});  // after the close, nothing to show
}

}  // namespace
}  // namespace boxyard::test
