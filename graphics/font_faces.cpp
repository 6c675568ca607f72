#include "graphics/font_faces.h"

#include <QString>

QString ResolveFontFace(std::string_view face) {
  const QString name = QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
  // "Default" stands for the interface face of the original platform, MS Sans Serif. Its
  // letters are about as wide as Arial's, so the layout's text fits best in Liberation Sans,
  // which keeps Arial's metrics.
  if (name.compare(QStringLiteral("Default"), Qt::CaseInsensitive) == 0 ||
      name == QStringLiteral("MS Sans Serif") || name == QStringLiteral("Arial")) {
    return QStringLiteral("Liberation Sans");
  }
  if (name == QStringLiteral("MS Serif")) return QStringLiteral("DejaVu Serif");
  if (name == QStringLiteral("MS LineDraw")) return QStringLiteral("DejaVu Sans Mono");
  return name;
}
