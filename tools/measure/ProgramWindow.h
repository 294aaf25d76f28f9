#pragma once

#include "x11driver/XConnection.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <chrono>

// The program's window on a screen where it runs at a scale factor: where
// its drawing area lies in device pixels, what it shows there, and whether
// that is a whole frame of the start settings. Without a window manager the
// window stands where it asks to, at its layout position times the factor.
class ProgramWindow {
public:
    ProgramWindow(const XConnection& x, qint64 pid, double scale);

    // Waits until the window is mapped, shows a frame and has the keyboard;
    // false, with the reason in failure(), when it does not in time.
    bool waitUntilReady(std::chrono::milliseconds timeout);
    // Waits until the window is mapped and shows its axes, for a window that
    // may show no trace and takes no keys.
    bool waitUntilShown(std::chrono::milliseconds timeout);
    const QString& failure() const { return failure_; }
    // Closes the window as a window manager does on the user's request.
    void close(std::chrono::milliseconds timeout);

    double scale() const { return scale_; }
    // The drawing area in device pixels.
    QImage area() const;
    // A strip of the drawing area at its left, `columns` logical columns wide,
    // read from where the window will stand before it is there.
    QImage expectedStrip(int columns) const;

    // The three axes across the whole width, and each trace in its colour
    // in its band, in a shot of the area or of a strip at its left.
    bool showsFrame(const QImage& shot) const;
    // Pixels of this colour in the shot.
    static long count(const QImage& shot, QRgb colour);
    // Whether a shot was taken and is this colour throughout.
    static bool isAll(const QImage& shot, QRgb colour);

private:
    bool find(std::chrono::milliseconds timeout);
    QRect scaled(const QRect& logical) const;
    bool rowIsMostly(const QImage& shot, int row, QRgb colour) const;
    bool hasColourInRows(const QImage& shot, QRgb colour, int top, int bottom) const;

    const XConnection& x_;
    qint64 pid_;
    double scale_;
    XConnection::Window window_ = 0;
    QString failure_;
};
