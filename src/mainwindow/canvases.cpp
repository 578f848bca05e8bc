#include "canvases.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace penrook {

QFont ConsolasFont() {
  QFont font = QFontDatabase::hasFamily(QStringLiteral("Consolas")) ? QFont(QStringLiteral("Consolas"))
                                                                     : QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleHint(QFont::Monospace);
  font.setPointSizeF(QApplication::font().pointSizeF());
  return font;
}

QFont ConsolasDrawingFont(int size) {
  QFont font = ConsolasFont();
  font.setPixelSize(size);
  return font;
}

Canvas::Canvas(const QString& name, Painter painter, QWidget* parent) : QWidget(parent), painter_(std::move(painter)) {
  setObjectName(name);
  setFocusPolicy(Qt::NoFocus);
}

void Canvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter_(painter, QSizeF(size()));
}

void Canvas::mousePressEvent(QMouseEvent* event) {
  emit MouseDown(event->position().toPoint());
  // The press is not claimed: the parent's own handling goes on.
  event->ignore();
}

namespace {

// Rounded shapes are drawn with arcs of width and height 15, radii of 7.5.
constexpr qreal kArcRadius = 7.5;

// The drawing font at the given size, made smaller where the fixed-pitch font
// standing in for Consolas is wider than Consolas, so that the caption stays
// within the width it was drawn for.
QFont FittedDrawingFont(int size, const QString& text, qreal width) {
  QFont font = ConsolasDrawingFont(size);
  while (font.pixelSize() > 8 && QFontMetricsF(font).horizontalAdvance(text) > width) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  return font;
}

}  // namespace

void PaintExplanationsBox(QPainter& painter, const QSizeF&) {
  const QRectF shape(0, 0, 210, 36);
  const QColor label(252, 252, 252);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(109, 162, 232));
  painter.drawRoundedRect(shape, kArcRadius, kArcRadius);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(label, 0.75));
  painter.drawRoundedRect(shape, kArcRadius, kArcRadius);
  const QString caption = QStringLiteral("Show Explanations Box");
  painter.setFont(FittedDrawingFont(16, caption, shape.width() - 20 - 6));
  painter.drawText(QPointF(20, 23), caption);
}

void PaintPastePlaceholder(QPainter& painter, const QSizeF& size) {
  const qreal w = size.width();
  const qreal h = size.height();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(247, 247, 247));
  painter.drawRoundedRect(QRectF(0, 0, w, h), kArcRadius, kArcRadius);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(255, 0, 0), 0.75));
  painter.drawRect(QRectF(0, 0, w, h));
  const QString caption = QStringLiteral("Paste Text Here");
  painter.setFont(FittedDrawingFont(25, caption, 260));
  painter.drawText(QPointF(w / 2 - 130, h / 2), caption);
}

}  // namespace penrook
