// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

/// A rounded rectangle outline with a clear brush and a solid 1-pixel pen; it frames a group of
/// controls and paints nothing inside.
class TShape : public QWidget {
  Q_OBJECT

 public:
  explicit TShape(const QColor& penColor, QWidget* parent = nullptr);

  /// The colour of the outline.
  QColor PenColor() const { return penColor_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor penColor_;
};
