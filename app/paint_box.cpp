// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/paint_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/canvas_image.h"
#include "graphics/picture_scale.h"
#include "session/fine_picture.h"

namespace {

/// Whether the screen shows one device pixel per pixel of the picture.
bool OnePixelPerPixel(qreal ratio) { return std::abs(ratio - 1.0) < 1e-3; }

/// The region of `rects`, united in pairs and the pairs' unions in pairs again: adding
/// rectangles one by one walks the whole region built so far each time.
QRegion UnionOf(const std::vector<QRect>& rects) {
  std::vector<QRegion> parts(rects.begin(), rects.end());
  for (std::size_t step = 1; step < parts.size(); step *= 2) {
    for (std::size_t i = 0; i + step < parts.size(); i += 2 * step) {
      parts[i] = parts[i].united(parts[i + step]);
    }
  }
  return parts.empty() ? QRegion() : parts.front();
}

/// Draws `image` one image pixel on each device pixel from the box's top left, over the
/// repainted `region`, one of its rectangles at a time. Under a clip of many rectangles the
/// raster engine draws an image as a texture through spans, which past a hundred or so it
/// splits over a thread pool; under a clip of one rectangle it copies rows.
void DrawDevicePixels(QPainter& painter, const QRegion& region, qreal ratio, const QImage& image) {
  painter.save();
  // From here on one unit is one device pixel.
  painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
  for (const QRect& part : region) {
    const int left = static_cast<int>(std::floor(part.left() * ratio));
    const int top = static_cast<int>(std::floor(part.top() * ratio));
    const int right = static_cast<int>(std::ceil((part.right() + 1) * ratio));
    const int bottom = static_cast<int>(std::ceil((part.bottom() + 1) * ratio));
    const QRect device = QRect(left, top, right - left, bottom - top) & image.rect();
    if (device.isEmpty()) continue;
    painter.setClipRect(device);
    // The target given in full: an image that says it has device pixels would be shrunk
    // by its ratio once more.
    painter.drawImage(QRectF(device), image, QRectF(device));
  }
  painter.restore();
}

}  // namespace

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent), canvas_(457, 417) {
  // The canvas covers every pixel of the box, so nothing below needs painting first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::flush() {
  const PixelRect dirty = canvas_.TakeDirty();
  if (dirty.Empty()) return;
  const qreal ratio = devicePixelRatioF();
  if (OnePixelPerPixel(ratio)) {
    update(dirty.left, dirty.top, dirty.width, dirty.height);
    return;
  }
  if (TwinFitsScreen(ratio)) {
    // The twin is shown as it is: the parts of it drawn again, each grown to whole pixels of
    // the box and by one more that may share a device pixel with its neighbours.
    if (FineEighthsForRatio(ratio) != canvas_.FineEighths()) {
      update(dirty.left - 1, dirty.top - 1, dirty.width + 2, dirty.height + 2);
      return;
    }
    const FineGrid grid = canvas_.Fine()->Grid();
    // Few rectangles to repaint, even at the cost of more pixels: the repaint walks the region
    // once per widget it meets, and the picture is drawn one rectangle of it at a time.
    std::vector<QRect> changed;
    for (const PixelRect& area : MergedRects(canvas_.Fine()->TakeDirtyAreas())) {
      const int left = static_cast<int>(grid.PictureOf(area.left)) - 1;
      const int top = static_cast<int>(grid.PictureOf(area.top)) - 1;
      const int right = static_cast<int>(grid.PictureOf(area.left + area.width - 1)) + 2;
      const int bottom = static_cast<int>(grid.PictureOf(area.top + area.height - 1)) + 2;
      changed.emplace_back(left, top, right - left, bottom - top);
    }
    if (!changed.empty()) update(UnionOf(changed));
    return;
  }
  resampler_.Changed(dirty);
  if (refreshShown(ratio)) {
    update();
    return;
  }
  // Only the device pixels that changed are painted again, each rectangle grown to whole
  // pixels of the box.
  std::vector<QRect> changed;
  for (const PixelRect& area : resampler_.Written()) {
    const int left = static_cast<int>(std::floor(area.left / ratio));
    const int top = static_cast<int>(std::floor(area.top / ratio));
    const int right = static_cast<int>(std::ceil((area.left + area.width) / ratio));
    const int bottom = static_cast<int>(std::ceil((area.top + area.height) / ratio));
    changed.emplace_back(left, top, right - left, bottom - top);
  }
  if (!changed.empty()) update(UnionOf(changed));
}

bool TPaintBox::TwinFitsScreen(qreal ratio) const {
  const FineGrid grid{FineEighthsForRatio(ratio)};
  return grid.eighths > 8 && qRound(canvas_.Width() * ratio) == grid.Edge(canvas_.Width()) &&
         qRound(canvas_.Height() * ratio) == grid.Edge(canvas_.Height());
}

bool TPaintBox::refreshShown(qreal ratio) {
  const int eighths = FineEighthsForRatio(ratio);
  if (eighths != canvas_.FineEighths()) setFineEighths(eighths);
  // The box's size in whole device pixels, rounded as the window's own device size is.
  const QSize size(qRound(canvas_.Width() * ratio), qRound(canvas_.Height() * ratio));
  const bool whole = shown_.size() != size;
  if (whole) shown_ = QImage(size, QImage::Format_RGB32);
  resampler_.Refresh(canvas_, whole, reinterpret_cast<std::uint32_t*>(shown_.bits()), size.width(),
                     size.height(), static_cast<int>(shown_.bytesPerLine() / 4),
                     PixelOrder::kRgb32);
  // One device pixel of the image on each device pixel of the screen: no second scaling.
  shown_.setDevicePixelRatio(ratio);
  return whole;
}

void TPaintBox::setFineEighths(int eighths) {
  if (session_ != nullptr) {
    SetPictureEighths(*session_, eighths);
  } else {
    canvas_.SetFineEighths(eighths);
  }
  canvas_.TakeDirty();
  shown_ = QImage();
}

void TPaintBox::paintEvent(QPaintEvent* event) {
  const qreal ratio = devicePixelRatioF();
  QPainter painter(this);
  if (!OnePixelPerPixel(ratio)) {
    paintFine(painter, event->region(), ratio);
    return;
  }
  if (canvas_.Fine() != nullptr) setFineEighths(8);  // back on a screen of ratio 1
  // Only the asked-for area is copied from the canvas, so an uncovered part of the box gets
  // its picture back as well.
  const QImage picture = CanvasImage(canvas_);
  const QRect area = event->rect() & picture.rect();
  if (area.isEmpty()) return;
  painter.drawImage(area.topLeft(), picture, area);
}

void TPaintBox::paintFine(QPainter& painter, const QRegion& region, qreal ratio) {
  // The box's size in whole device pixels, rounded as the window's own device size is.
  const QSize size(qRound(canvas_.Width() * ratio), qRound(canvas_.Height() * ratio));
  if (TwinFitsScreen(ratio)) {
    if (FineEighthsForRatio(ratio) != canvas_.FineEighths()) {
      setFineEighths(FineEighthsForRatio(ratio));
    }
    resampler_.TakeChanged(canvas_);
    // The twin has the device's pixels already: it is shown as it is, one buffer pixel on each
    // device pixel, under a painter whose transform undoes the screen's scale.
    shown_ = QImage();
    DrawDevicePixels(painter, region, ratio, CanvasImage(*canvas_.Fine()));
  } else {
    // Kept up to date by flush(); a new ratio or a first paint resamples it whole.
    if (shown_.size() != size || FineEighthsForRatio(ratio) != canvas_.FineEighths() ||
        std::abs(shown_.devicePixelRatio() - ratio) > 1e-6) {
      shown_ = QImage();
      refreshShown(ratio);
    }
    DrawDevicePixels(painter, region, ratio, shown_);
  }
  // A box that does not end on a whole device pixel keeps a sliver past the image: black, as
  // the picture's ground.
  const QSizeF covered = QSizeF(size) / ratio;
  if (covered.width() < width()) {
    painter.fillRect(QRectF(covered.width(), 0, width() - covered.width(), height()), Qt::black);
  }
  if (covered.height() < height()) {
    painter.fillRect(QRectF(0, covered.height(), width(), height() - covered.height()), Qt::black);
  }
}
