#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/rounding.h"
#include "graphics/canvas.h"
#include "graphics/canvas_pixels.h"
#include "graphics/font_faces.h"

// Text on the canvas: each face, size and text is measured and rendered once; later calls set
// the inked pixels straight into the image.

using namespace canvas_pixels;

const QFont& Canvas::Font() {
  if (!fontValid_) {
    font_ = QFont(ResolveFontFace(fontName_));
    // points to pixels at 96 dots per inch, whatever the screen
    font_.setPixelSize(std::max(1, RoundHalfEven(std::abs(fontSize_) * 96.0L / 72.0L)));
    font_.setStyleStrategy(QFont::NoAntialias);
    fontValid_ = true;
  }
  return font_;
}

const Canvas::TextShape& Canvas::ShapeOf(std::string_view text) {
  for (const TextShape& shape : textShapes_) {
    if (shape.fontSize == fontSize_ && shape.fontName == fontName_ && shape.text == text) {
      return shape;
    }
  }
  constexpr std::size_t kMaxShapes = 64;
  if (textShapes_.size() >= kMaxShapes) textShapes_.clear();

  TextShape shape;
  shape.fontName = fontName_;
  shape.fontSize = fontSize_;
  shape.text.assign(text);
  const QString str = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QFont& font = Font();
  const QFontMetrics metrics(font, &image_);
  shape.advance = metrics.horizontalAdvance(str);
  shape.height = metrics.height();
  shape.ascent = metrics.ascent();
  shape.bounds = metrics.boundingRect(str);

  // Render once in white on black, with room around the measured boxes, and keep the pixels
  // the text inks. Without antialiasing each is either untouched or white.
  const int margin = shape.height + 2;
  const QRect area = QRect(0, -shape.ascent, shape.advance, shape.height)
                         .united(shape.bounds)
                         .adjusted(-margin, -margin, margin, margin);
  QImage scratch(area.size(), QImage::Format_RGB32);
  scratch.setDotsPerMeterX(image_.dotsPerMeterX());
  scratch.setDotsPerMeterY(image_.dotsPerMeterY());
  scratch.fill(kOpaque);
  {
    QPainter painter(&scratch);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(kOpaque | kRgbBits));
    painter.drawText(-area.topLeft(), str);
  }
  shape.solidInk = true;
  for (int row = 0; row < scratch.height(); ++row) {
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(scratch.constScanLine(row));
    for (int col = 0; col < scratch.width(); ++col) {
      const std::uint32_t rgb = pixels[col] & kRgbBits;
      if (rgb == kRgbBits) {
        shape.ink.emplace_back(col + area.left(), row + area.top());
      } else if (rgb != 0) {
        shape.solidInk = false;
      }
    }
  }
  textShapes_.push_back(std::move(shape));
  return textShapes_.back();
}

void Canvas::TextOut(int x, int y, std::string_view text) {
  if (text.empty() || image_.isNull()) return;
  const TextShape& shape = ShapeOf(text);
  const QRect cell(x, y, shape.advance, shape.height);
  const int baseline = y + shape.ascent;
  if (shape.solidInk) {
    std::uint32_t* bits = Bits();
    if (brushStyle_ == kSolidBrush) {
      const std::uint32_t fill = ToRgb(brushColor_);
      for (long long row = y; row < static_cast<long long>(y) + shape.height; ++row) {
        PaintRow(bits, row, x, static_cast<long long>(x) + shape.advance - 1, fill, kCopyMode);
      }
    }
    const std::uint32_t rgb = ToRgb(fontColor_);
    for (const QPoint& ink : shape.ink) {
      const long long col = static_cast<long long>(x) + ink.x();
      const long long row = static_cast<long long>(baseline) + ink.y();
      if (col >= 0 && row >= 0 && col < Width() && row < Height()) {
        bits[row * stride_ + col] = rgb;
      }
    }
  } else {
    const QString str = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QPainter painter(&image_);
    if (brushStyle_ == kSolidBrush) painter.fillRect(cell, QColor::fromRgb(ToRgb(brushColor_)));
    painter.setFont(Font());
    painter.setPen(QColor::fromRgb(ToRgb(fontColor_)));
    painter.drawText(QPoint(x, baseline), str);
  }
  const QRect touched = cell.united(shape.bounds.translated(x, baseline));
  MarkDirty(touched.left(), touched.top(), touched.right(), touched.bottom());
}
