#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

// One setting of a wave in the classroom view: its caption small, its value
// in large type. A drag along it (finger or mouse) moves the setting from
// where it was, by a step every few pixels, more for a setting of many steps.
class ClassroomValue : public QWidget {
    Q_OBJECT
public:
    // read gives the setting's integer, write sets one (the control clamps
    // it); the span is the number of its steps.
    ClassroomValue(const QString& caption, int span, std::function<std::int32_t()> read,
                   std::function<void(std::int32_t)> write, QWidget* parent);

    // The text of the value, as the main window's readout shows it.
    void setText(const QString& text);
    const QString& text() const { return text_; }
    // The steps a drag of this many pixels makes.
    std::int32_t stepsFor(int pixels) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    QString text_;
    int span_;
    std::function<std::int32_t()> read_;
    std::function<void(std::int32_t)> write_;
    bool dragging_ = false;
    int pressedX_ = 0;
    std::int32_t pressedValue_ = 0;
};
