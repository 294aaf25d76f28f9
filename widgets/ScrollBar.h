#pragma once

#include <QPoint>
#include <QScrollBar>

// A horizontal scroll bar whose position moves in steps of 1, range 0 ... 100
// until set. It takes the keyboard focus: Left, Up and Page Up step -1, Right,
// Down and Page Down +1, Home and End jump to the ends. A click on an arrow or
// in the trough steps by 1, whatever the style would do with a trough click;
// held in the trough, it steps on until the thumb reaches the pointer. The
// bar has no context menu, and the middle button does not move it.
// The value is always clamped into [minimum, maximum]; valueChanged is
// emitted exactly when it changes, from the user or from code.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    SliderAction keyAction(int key) const;
    SliderAction troughAction(QPoint pos) const;
    void stopTroughRepeat();
    SliderAction troughRepeat_ = SliderNoAction;
    QPoint troughPointer_;
};
