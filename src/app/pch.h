// What nearly every file of the window reads: Qt's core and widget classes and the window class
// itself, read once for the whole library.
#pragma once

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTimer>

#include "app/tban.h"
