#pragma once

#include "physics/ProbePlot.h"

#include <QWidget>

class QLabel;
class QScreen;

// The probe's plot and its numbers full screen, for a class in front of a
// projector: the plot fills the screen above its time caption, a legend of
// the traces' colours and the numbers, whose type is a thirtieth of the
// screen's height or more, no smaller than the projector view's settings
// line; its lines grow with the screen. The probe window fills it at each of its refreshes.
// Esc or F11 closes it; the main window's other keys work in it.
class ProbeProjection : public QWidget {
    Q_OBJECT
public:
    explicit ProbeProjection(QWidget& owner);

    // Shows it full screen on that screen.
    void open(QScreen* screen);
    void setContents(const QString& title, const ProbePlot::Data& data, const QString& values,
                     const QString& figures);

    ProbePlot& plot() const { return *plot_; }
    QString valuesText() const;
    QString figuresText() const;
    // The type's height in pixels on a screen of that height.
    static int textPixelSize(int screenHeight);
    // The width of the plot's traces on a screen of that height: a quarter
    // of the type's stroke or so, no less than 2.
    static int lineWidth(int screenHeight);
    QString timeCaptionText() const;
    QString legendText() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static QString legendOf(const ProbePlot::Data& data);

    QLabel* title_ = nullptr;
    ProbePlot* plot_ = nullptr;
    QLabel* timeCaption_ = nullptr;
    QLabel* legend_ = nullptr;
    QLabel* values_ = nullptr;
    QLabel* figures_ = nullptr;
    QMetaObject::Connection screenFollower_;
};
