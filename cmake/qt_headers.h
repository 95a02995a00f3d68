// The Qt headers that most of our files include, compiled once per build into one
// precompiled header (cmake/qt_headers.cmake): parsing them is most of what compiling a
// window, a platform file or a test costs.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QString>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>
