// The two painted controls of the main window: the explanations box button and
// the paste placeholder.
#pragma once

#include <QFont>
#include <QWidget>

#include <functional>

namespace penrook {

// The font the window calls "Consolas": Consolas where it is installed, else
// the platform's fixed-pitch font, in the platform's size.
QFont ConsolasFont();
// The same font for drawing on a canvas, its size in the canvas's units (one
// point of the drawing is one unit, as the canvases' numbers assume).
QFont ConsolasDrawingFont(int size);

// A control that paints itself with a function and reports presses.
class Canvas : public QWidget {
  Q_OBJECT

 public:
  using Painter = std::function<void(QPainter&, const QSizeF& size)>;
  Canvas(const QString& name, Painter painter, QWidget* parent);

 signals:
  void MouseDown(QPoint position);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Painter painter_;
};

// The explanations box button's drawing: a blue rounded button labelled
// "Show Explanations Box" (fixed numbers, the canvas's size is not read).
void PaintExplanationsBox(QPainter& painter, const QSizeF& size);

// The paste placeholder's drawing: a light panel in a red frame with "Paste
// Text Here" near its middle.
void PaintPastePlaceholder(QPainter& painter, const QSizeF& size);

}  // namespace penrook
