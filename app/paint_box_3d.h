// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QWidget>
#include <memory>

#include "geometry/stretches.h"
#include "graphics/canvas.h"
#include "scene/constructions.h"
#include "view3d/render.h"
#include "view3d/view_state.h"

/// The 3D view's surface: owns a canvas as large as the widget in device pixels, has the core
/// draw the view on it when the line or the view changed, and shows it. A drag (mouse or touch)
/// and the arrow keys turn the camera, the wheel and + / - zoom, Home goes back to the default
/// camera.
class TPaintBox3D : public QWidget {
  Q_OBJECT

 public:
  explicit TPaintBox3D(QWidget* parent = nullptr);
  ~TPaintBox3D() override;

  /// The line shown: A and B as the user gives them.
  void setLine(SpacePoint a, SpacePoint b);
  void setView(const ViewState& view);
  /// The constructions shown in space with the line; all off by default.
  void setConstructions(const Constructions& shown);
  const ViewState& view() const { return view_; }
  /// Draws the view again with its texts in the current language and lettering.
  void RedrawTexts();

  /// The canvas as last drawn; drawn now if anything changed since.
  const Canvas& canvas();

  QSize sizeHint() const override { return {600, 500}; }

 signals:
  /// The user turned or zoomed the camera.
  void viewChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  /// The view changed by the user: shown and reported.
  void ChangeView(const ViewState& view);
  /// Draws the view on a canvas of the widget's size in device pixels, when it is out of date.
  void Render();

  std::unique_ptr<Canvas> canvas_;
  View3DRenderer renderer_;
  SpacePoint a_{};
  SpacePoint b_{};
  ViewState view_ = DefaultView();
  double ratio_ = 1;  // the screen ratio the canvas was drawn for
  Constructions shown_;
  bool stale_ = true;
  bool dragging_ = false;
  QPointF dragFrom_;
};
