#include "canvases.h"

#include <QApplication>
#include <QFontDatabase>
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
  painter.setFont(ConsolasDrawingFont(16));
  painter.drawText(QPointF(20, 23), QStringLiteral("Show Explanations Box"));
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
  painter.setFont(ConsolasDrawingFont(25));
  painter.drawText(QPointF(w / 2 - 130, h / 2), QStringLiteral("Paste Text Here"));
}

}  // namespace penrook
