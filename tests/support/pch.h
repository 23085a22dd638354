// What nearly every test of the window reads: GoogleTest, Qt's widgets and test tools, and the
// window class with the fixture folder.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/tban.h"
#include "support/game_folder.h"
