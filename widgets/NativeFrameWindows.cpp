#include "widgets/NativeFrame.h"

#include <QWidget>

#include <windows.h>
#include <dwmapi.h>

#include <algorithm>

// The frame as the screen shows it: the desktop compositor's bounds leave
// out Windows 10's invisible borders; where it gives none (Wine, which draws
// its borders), the window's own rectangle. The program is aware of each
// screen's scale, so both come in device pixels.
std::optional<QMargins> NativeFrame::of(const QWidget& window)
{
    if (!window.isWindow() || !window.testAttribute(Qt::WA_WState_Created) || !window.internalWinId())
        return std::nullopt;
    const auto handle = reinterpret_cast<HWND>(window.internalWinId());
    RECT frame{};
    if (FAILED(DwmGetWindowAttribute(handle, DWMWA_EXTENDED_FRAME_BOUNDS, &frame, sizeof frame))
        && !GetWindowRect(handle, &frame))
        return std::nullopt;
    RECT client{};
    if (!GetClientRect(handle, &client))
        return std::nullopt;
    POINT corners[2]{{client.left, client.top}, {client.right, client.bottom}};
    MapWindowPoints(handle, HWND_DESKTOP, corners, 2);
    return QMargins(std::max(0L, corners[0].x - frame.left), std::max(0L, corners[0].y - frame.top),
                    std::max(0L, frame.right - corners[1].x), std::max(0L, frame.bottom - corners[1].y));
}

std::optional<QMargins> NativeFrame::beforeShown(QWidget& window)
{
    if (!window.isWindow())
        return std::nullopt;
    // A top-level window is a native one anyway: asking for its handle makes it.
    window.winId();
    return of(window);
}
