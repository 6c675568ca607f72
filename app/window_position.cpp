// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_position.h"

#include <algorithm>

QPoint CentredWindowPosition(const QRect& available, const QSize& outer) {
  const int left = available.x() + (available.width() - outer.width()) / 2;
  const int top = available.y() + (available.height() - outer.height()) / 2;
  return {std::max(left, available.x()), std::max(top, available.y())};
}
