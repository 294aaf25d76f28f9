#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

struct xcb_connection_t;
struct xcb_screen_t;

// What the driver asks of the X server itself: where a window is, what the
// screen shows, which window has the keyboard, and the close request that a
// window manager would send.
class XConnection {
public:
    using Window = std::uint32_t;

    explicit XConnection(const QString& displayName);
    ~XConnection();
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    bool isOpen() const { return connection_ != nullptr; }

    // The mapped top-level window of that process with that title, also when a
    // window manager has put it into a frame; 0 if none.
    Window findWindow(const QString& title, qint64 pid) const;
    // Every such window, in the order of the tree.
    QList<Window> findWindows(const QString& title, qint64 pid) const;
    // The mapped windows of that process whose title, read as UTF-8 from
    // _NET_WM_NAME, begins with the prefix, in the order of the tree.
    QList<Window> findWindowsTitled(const QString& prefix, qint64 pid) const;
    QString title(Window window) const;
    // The place of the window's frame in the stacking order of the screen's
    // top-level windows, bottom first; -1 when it is gone.
    int stackingIndex(Window window) const;
    // The window's place on the screen and its size; empty when it is gone.
    QRect geometry(Window window) const;
    // The same of the window's frame: of the window itself when no window
    // manager framed it.
    QRect frameGeometry(Window window) const;
    QSize screenSize() const;
    // Whether a window manager runs on the screen.
    bool hasWindowManager() const;
    // The two strings of WM_CLASS: the instance name and the class name.
    QStringList windowClass(Window window) const;
    // The pictures of _NET_WM_ICON, in their order there.
    QList<QImage> windowIcons(Window window) const;
    // The pixels that the screen shows in that rectangle, as 0xffRRGGBB.
    QImage grab(const QRect& screenArea) const;
    Window inputFocus() const;
    bool acceptsDeleteRequest(Window window) const;
    // The message that a window manager sends when the user closes a window.
    void requestClose(Window window) const;

private:
    std::uint32_t atom(const char* name) const;
    QByteArray property(Window window, std::uint32_t name, std::uint32_t type,
                        std::uint32_t longLength = 1024) const;
    template <typename Matches>
    void findWindowsBelow(Window parent, qint64 pid, const Matches& matches, QList<Window>& found) const;
    Window parent(Window window) const;
    Window topLevel(Window window) const;
    bool isViewable(Window window) const;
    bool grabStrip(const QRect& strip, QImage& image, int top) const;

    xcb_connection_t* connection_ = nullptr;
    xcb_screen_t* screen_ = nullptr;
};
