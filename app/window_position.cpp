// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_position.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// The main window's column where its sliders' frame begins (Shape3 and the captions right of
// the picture); a window beside it may cover the picture, never these.
constexpr int kMainSlidersLeft = 488;

}  // namespace

QPoint CentredWindowPosition(const QRect& available, const QSize& outer) {
  const int left = available.x() + (available.width() - outer.width()) / 2;
  const int top = available.y() + (available.height() - outer.height()) / 2;
  return {std::max(left, available.x()), std::max(top, available.y())};
}

QRect BesideWindowPlace(const QRect& available, const QRect& mainFrame, int keepClearFrom,
                        const QSize& preferred, const QSize& minimum) {
  const int screenRight = available.x() + available.width();
  const int rightRoom = screenRight - (mainFrame.x() + mainFrame.width());
  const int leftRoom = mainFrame.x() - available.x();
  int width = 0;
  int left = 0;
  if (rightRoom >= preferred.width() ||
      (leftRoom < preferred.width() && rightRoom >= leftRoom && rightRoom >= minimum.width())) {
    width = std::min(preferred.width(), rightRoom);
    left = mainFrame.x() + mainFrame.width();
  } else if (leftRoom >= minimum.width()) {
    width = std::min(preferred.width(), leftRoom);
    left = mainFrame.x() - width;
  } else {
    // no room beside: over the picture, clear of the sliders, as wide as that leaves
    const int clearRoom = std::clamp(keepClearFrom - available.x(), 0, available.width());
    width = std::min(preferred.width(),
                     std::max(clearRoom, std::min(minimum.width(), available.width())));
    left = available.x();
  }
  const int height = std::min(preferred.height(), available.height());
  const int top =
      std::clamp(mainFrame.y(), available.y(), available.y() + available.height() - height);
  return {left, top, width, height};
}

void PlaceBesideMainWindow(QWidget& window, const QWidget& main, const QSize& preferred,
                           QSize minimum) {
  if (minimum.isEmpty()) minimum = window.minimumSizeHint().expandedTo(window.minimumSize());
  const QScreen* screen = main.screen();
  if (screen == nullptr) return;
  const QRect frame = main.frameGeometry();
  const QRect inner = main.geometry();
  // the frame's thickness on each side, as the main window has it
  const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                         frame.right() - inner.right(), frame.bottom() - inner.bottom());
  const QSize frameSize(margins.left() + margins.right(), margins.top() + margins.bottom());
  const QRect place =
      BesideWindowPlace(screen->availableGeometry(), frame, inner.x() + kMainSlidersLeft, preferred,
                        minimum + frameSize);
  window.resize(place.size() - frameSize);
  window.move(place.topLeft());
}
