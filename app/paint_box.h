// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

#include "graphics/canvas.h"
#include "graphics/device_resampler.h"

class Session;

/// The drawing surface: owns the off-screen canvas the graphics layer draws on and shows it.
/// On a screen of one device pixel per pixel it shows the canvas's own pixels; on any other it
/// shows the canvas's finer twin, as it is where the twin has the screen's pixels, else
/// resampled once to them as soon as it is drawn, and repaints only the device pixels that
/// changed.
class TPaintBox : public QWidget {
  Q_OBJECT

 public:
  explicit TPaintBox(QWidget* parent = nullptr);

  Canvas& canvas() { return canvas_; }
  /// The session drawing on the canvas, which draws the line anew when the screen asks for a
  /// finer twin; without one the twin starts from the present picture.
  void setSession(Session* session) { session_ = session; }
  /// Schedules a repaint of whatever the drawing changed since the last call.
  void flush();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  /// Paints `shown_` over `region`, brought up to date first when the screen's ratio changed.
  void paintFine(QPainter& painter, const QRegion& region, qreal ratio);
  /// Brings `shown_` up to date for the screen's ratio: what changed, or all of it when its
  /// size is new (then returns true).
  bool refreshShown(qreal ratio);
  /// Whether the twin for the ratio has exactly the box's device pixels (ratios 1.25, 1.5, 2, 3
  /// and every other whole number of eighths).
  bool TwinFitsScreen(qreal ratio) const;
  void setFineEighths(int eighths);

  Canvas canvas_;
  Session* session_ = nullptr;
  QImage shown_;               // the picture in the screen's pixels, off a screen of ratio 1
  DeviceResampler resampler_;  // what changed since `shown_` was last brought up to date
};
