#pragma once

#include <QMargins>
#include <QMetaObject>
#include <QRect>
#include <QSize>

#include <functional>

class QDialog;
class QScreen;
class QWidget;

// Where a window goes on its screen: its size cut to the screen's available
// area and its frame kept inside that area, and the place of a tool window
// beside the main window. Frame margins are those the system draws, from
// the native window where the system tells them (Windows), else from the
// window manager's frame: before a window is first shown that is not known,
// so the margins of a window already framed stand in for them.
class ScreenFit {
public:
    static constexpr int gap = 8;

    // The margins of the window's frame; none while it has no frame.
    static QMargins frameMargins(const QWidget& window);

    // A frame's margins in device pixels as margins of the layout's pixels
    // at the device pixel ratio that hold them whole, with room for the
    // rounding of the window's place and size to device pixels.
    static QMargins inLayoutPixels(const QMargins& device, qreal devicePixelRatio);

    // The margins of the window's own frame before it is first shown where
    // the system tells them then, else the stand-in's.
    static QMargins frameBeforeShown(QWidget& window, const QWidget& standIn);

    // Gives the window the geometry without its frame: where the window is
    // not made yet, by its frame's corner, which a window manager keeps.
    static void placeClient(QWidget& window, const QRect& client, const QMargins& frame);

    // The largest size up to the wanted one whose frame fits the area.
    static QSize fitted(QSize wanted, const QRect& available, const QMargins& frame);

    // Cuts the window to the available area of the anchor's screen, its
    // layout's minimum too if need be, with the anchor's frame margins.
    static void fitToScreen(QWidget& window, const QWidget& anchor);

    // Room left for a frame that is not known before the window is first
    // shown: a title bar and borders as Windows draws them, at the system's
    // scale.
    static constexpr QMargins frameAllowance{8, 31, 8, 8};

    // The scale by which the whole program is drawn smaller so that a window
    // of this size (its frame left out) fits the available area, never below
    // one device pixel for one pixel of the layout, so that the drawing area
    // stays crisp; 1 where it fits as it is.
    static double shrinkToFit(QSize client, const QRect& available, qreal devicePixelRatio);

    // Before the first window is shown: where the main window at the
    // system's scale would not fit its screen, the whole program is drawn
    // smaller, by shrinkToFit, on every screen. True when the scale changed.
    static bool scaleToFit(const QWidget& window, QSize client);

    // Fits the dialog to the anchor's screen and shows it in front with the
    // keyboard, however quickly the keys that opened it came; a window-modal
    // dialog opens as such.
    static void showInFront(QDialog& dialog, const QWidget& anchor);

    // Shows the window full screen on the screen, in front with the
    // keyboard, and keeps it covering that screen when the screen's size
    // changes; follower holds the connection that does so, and a new call
    // replaces it.
    static void showFullScreenOn(QWidget& window, QScreen* screen, QMetaObject::Connection& follower);

    // The inputs of placing a tool window beside a main window, in screen
    // coordinates: the main window's frame, the part of its drawing area that
    // shows, the available area of its screen, and a part of the drawing
    // area best left in sight (none when empty).
    struct Desk {
        QRect main;
        QRect drawing;
        QRect available;
        QMargins frame;
        QRect keep;
    };
    struct Wish {
        QSize wanted;
        QSize minimum;
        // The height the contents need at a width; none when they fit any height.
        std::function<int(int)> heightForWidth;
    };
    // The window's geometry without its frame: beside or below the main
    // window where its minimum fits there, else over the drawing area at a
    // corner, clear of the part to keep where it can be, where it fits
    // there, else inside the available area where it covers the fewest
    // controls and the least of the drawing area.
    static QRect besideWindow(const Desk& desk, const Wish& wish);

private:
    static QSize sizeIn(QSize space, const Wish& wish);
    static QSize smallestIn(QSize room, const Wish& wish);
    static QRect overDrawing(const Desk& desk, const Wish& wish);
    static QRect fallback(const Desk& desk, const Wish& wish);
};
