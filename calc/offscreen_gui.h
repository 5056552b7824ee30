#pragma once

#include <memory>

#include <QGuiApplication>
#include <QTemporaryDir>

// A GUI application without a display, for lavior-calc's PDF pages: the painter needs fonts.
class OffscreenGui {
 public:
  OffscreenGui();
  ~OffscreenGui();
  OffscreenGui(const OffscreenGui&) = delete;
  OffscreenGui& operator=(const OffscreenGui&) = delete;

 private:
  std::unique_ptr<QTemporaryDir> runtimeFolder_;
  std::unique_ptr<QGuiApplication> application_;
};
