// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "graphics/canvas.h"

/// The drawing surface: owns the off-screen canvas the graphics layer draws on and shows it.
class TPaintBox : public QWidget {
  Q_OBJECT

 public:
  explicit TPaintBox(QWidget* parent = nullptr);

  Canvas& canvas() { return canvas_; }
  /// Schedules a repaint of whatever the drawing changed since the last call.
  void flush();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Canvas canvas_;
};
