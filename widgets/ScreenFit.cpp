#include "widgets/ScreenFit.h"

#include "widgets/NativeFrame.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include <QtGui/private/qhighdpiscaling_p.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace {

qint64 areaOf(const QRegion& region)
{
    // The rectangles of a QRegion do not overlap, so the sum counts no pixel twice.
    qint64 area = 0;
    for (const QRect& rect : region)
        area += qint64{rect.width()} * rect.height();
    return area;
}

// The frame's top left so that a frame of that size stands in the area,
// as near to the wished place as the area allows.
QPoint clampedInto(QPoint wished, QSize frame, const QRect& area)
{
    // QRect::right() is left + width - 1, hence the + 1: in an area from 0 that is 1000 wide, a
    // frame of 300 gets an x within 0 ... 700. For a frame larger than the area the upper bound
    // would fall below the lower one, which std::clamp forbids; std::max then pins the frame to
    // the left or top edge.
    return {std::clamp(wished.x(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())),
            std::clamp(wished.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()))};
}

} // namespace

// Qt's frame on Windows leaves out the borders that Windows 10 keeps
// invisible; the native window tells the frame as the screen shows it.
QMargins ScreenFit::frameMargins(const QWidget& window)
{
    if (const auto native = NativeFrame::of(window))
        return inLayoutPixels(*native, window.devicePixelRatioF());
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                           frame.bottom() - inner.bottom());
    // Scaled, a frame's device pixels may come to a fraction of a pixel,
    // which the logical margins leave out.
    const int fraction = window.devicePixelRatioF() > 1 && !margins.isNull() ? 1 : 0;
    return margins + QMargins(fraction, fraction, fraction, fraction);
}

// Qt rounds a window's place and size to device pixels each by up to half a
// pixel, and the screen's size in the layout's pixels too: one pixel more a
// side holds them.
QMargins ScreenFit::inLayoutPixels(const QMargins& device, qreal devicePixelRatio)
{
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    const auto side = [ratio](int pixels) { return int(std::ceil(pixels / ratio - 1e-9)) + (ratio > 1 ? 1 : 0); };
    return {side(device.left()), side(device.top()), side(device.right()), side(device.bottom())};
}

QMargins ScreenFit::frameBeforeShown(QWidget& window, const QWidget& standIn)
{
    if (const auto native = NativeFrame::beforeShown(window))
        return inLayoutPixels(*native, window.devicePixelRatioF());
    return frameMargins(standIn);
}

void ScreenFit::placeClient(QWidget& window, const QRect& client, const QMargins& frame)
{
    if (window.testAttribute(Qt::WA_WState_Created)) {
        window.setGeometry(client);
        return;
    }
    window.resize(client.size());
    window.move(client.topLeft() - QPoint(frame.left(), frame.top()));
}

QSize ScreenFit::fitted(QSize wanted, const QRect& available, const QMargins& frame)
{
    // An area of 1000 x 700 with margins of 30 at the top and 1 elsewhere leaves 998 x 669. The
    // last step keeps one pixel each way when the margins use up the area.
    return wanted.boundedTo(available.size().shrunkBy(frame)).expandedTo(QSize(1, 1));
}

void ScreenFit::fitToScreen(QWidget& window, const QWidget& anchor)
{
    const QScreen* screen = anchor.screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = frameMargins(*anchor.window());
    // A size set explicitly goes before the size hint.
    const QSize wanted = window.testAttribute(Qt::WA_Resized) ? window.size() : window.sizeHint();
    const QSize size = fitted(wanted.expandedTo(window.minimumSizeHint()), available, frame);
    // The window's minimum is larger than the size that fits. The layout has to stop enforcing it
    // and the widget's own minimum has to shrink before the resize, which would otherwise be held
    // at the old minimum.
    if (!QRect(QPoint(), size).contains(QRect(QPoint(), window.minimumSizeHint()))) {
        if (QLayout* layout = window.layout())
            layout->setSizeConstraint(QLayout::SetNoConstraint);
        window.setMinimumSize(window.minimumSize().boundedTo(size));
    }
    window.resize(size);
    // A hidden window that was never moved is left for the window system to place. pos() includes
    // the frame, so the clamped size does too.
    if (window.isVisible() || window.testAttribute(Qt::WA_Moved))
        window.move(clampedInto(window.pos(), size.grownBy(frame), available));
}

// The frame keeps the system's scale when the program's drawing shrinks, so
// its room comes off the available area as it is now.
double ScreenFit::shrinkToFit(QSize client, const QRect& available, qreal devicePixelRatio)
{
    const QSize room = available.size().shrunkBy(frameAllowance);
    if (client.isEmpty() || room.isEmpty())
        return 1;
    const double fit = std::min(double(room.width()) / client.width(), double(room.height()) / client.height());
    return std::clamp(fit, std::min(1.0, 1 / devicePixelRatio), 1.0);
}

// Qt has no public way to change the scale once it runs; its own global
// factor (QT_SCALE_FACTOR's) may change while no window exists yet.
bool ScreenFit::scaleToFit(const QWidget& window, QSize client)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const double shrink = shrinkToFit(client, screen->availableGeometry(), screen->devicePixelRatio());
    if (shrink >= 1)
        return false;
    bool given = false;
    const double global = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    QHighDpiScaling::setGlobalFactor((given && global > 0 ? global : 1) * shrink);
    return true;
}

QSize ScreenFit::sizeIn(QSize space, const Wish& wish)
{
    // The minimum is applied last and may exceed the space, so callers check or cut the result.
    // The needed height is asked for the final width: wanted 400 x 300 in a space of 350 x 500
    // gives 350 x 300, and 350 x 340 if the contents need 340 at that width.
    QSize size = wish.wanted.boundedTo(space).expandedTo(wish.minimum);
    if (wish.heightForWidth)
        size.setHeight(std::max(size.height(), wish.heightForWidth(size.width())));
    return size;
}

QRect ScreenFit::besideWindow(const Desk& desk, const Wish& wish)
{
    const QRect& main = desk.main;
    const QRect& free = desk.available;
    // Right of, below, left of and above the main window, each space running
    // across the whole available area.
    const std::array<QRect, 4> spaces{
        QRect(QPoint(main.right() + 1 + gap, free.top()), free.bottomRight()),
        QRect(QPoint(free.left(), main.bottom() + 1 + gap), free.bottomRight()),
        QRect(free.topLeft(), QPoint(main.left() - 1 - gap, free.bottom())),
        QRect(free.topLeft(), QPoint(free.right(), main.top() - 1 - gap)),
    };
    const std::array<QPoint, 4> wished{
        QPoint(main.right() + 1 + gap, main.top()),
        QPoint(main.left(), main.bottom() + 1 + gap),
        QPoint(main.left() - gap, main.top()),
        QPoint(main.left(), main.top() - gap),
    };
    QRect best;
    for (std::size_t i = 0; i < spaces.size(); ++i) {
        const QRect space = spaces[i] & free;
        if (space.isEmpty())
            continue;
        const QSize size = sizeIn(space.size().shrunkBy(desk.frame), wish);
        const QSize frame = size.grownBy(desk.frame);
        if (frame.width() > space.width() || frame.height() > space.height())
            continue;
        QPoint at = wished[i];
        if (i == 2)
            at.setX(at.x() - frame.width());
        if (i == 3)
            at.setY(at.y() - frame.height());
        const QRect placed(clampedInto(at, frame, space), frame);
        if (best.isNull() || qint64{size.width()} * size.height() > qint64{best.width()} * best.height())
            best = placed.marginsRemoved(desk.frame);
    }
    if (!best.isNull())
        return best;
    const QRect over = overDrawing(desk, wish);
    return over.isNull() ? fallback(desk, wish) : over;
}

// At a corner of the drawing area's part that shows, at the size that the
// part allows: right or left of the part to keep where it fits there, else
// at the corner that hides the least of it; none when even the smallest size
// does not fit over the drawing area.
QRect ScreenFit::overDrawing(const Desk& desk, const Wish& wish)
{
    const QRect shown = desk.drawing & desk.available;
    if (shown.isEmpty())
        return {};
    const std::array<QRect, 3> spaces{
        desk.keep.isEmpty() ? QRect() : QRect(QPoint(desk.keep.right() + 1, shown.top()), shown.bottomRight()) & shown,
        desk.keep.isEmpty() ? QRect() : QRect(shown.topLeft(), QPoint(desk.keep.left() - 1, shown.bottom())) & shown,
        shown,
    };
    QRect best;
    qint64 bestCost = 0;
    for (const QRect& space : spaces) {
        if (space.isEmpty())
            continue;
        const QSize size = sizeIn(space.size().shrunkBy(desk.frame), wish);
        const QSize frame = size.grownBy(desk.frame);
        if (frame.width() > space.width() || frame.height() > space.height())
            continue;
        const int right = space.right() + 1 - frame.width();
        const int bottom = space.bottom() + 1 - frame.height();
        for (const QPoint at : {QPoint(right, space.top()), space.topLeft(), QPoint(right, bottom),
                                QPoint(space.left(), bottom)}) {
            const QRect placed(at, frame);
            const qint64 cost = areaOf(QRegion(desk.keep) & placed);
            if (best.isNull() || cost < bestCost) {
                best = placed;
                bestCost = cost;
            }
        }
    }
    return best.isNull() ? best : best.marginsRemoved(desk.frame);
}

// The narrowest size from the minimum on whose height fits the room, since
// contents that wrap grow shorter as they widen; the room's width when none
// fits.
QSize ScreenFit::smallestIn(QSize room, const Wish& wish)
{
    const auto heightAt = [&wish](int width) {
        return std::max(wish.minimum.height(), wish.heightForWidth ? wish.heightForWidth(width) : 0);
    };
    int width = std::min(wish.minimum.width(), room.width());
    const int step = std::max(1, room.width() / 32);
    while (heightAt(width) > room.height() && width < room.width())
        width = std::min(room.width(), width + step);
    return QSize(width, heightAt(width)).boundedTo(room);
}

// Over the main window after all, at its smallest: at a corner of the
// available area or pushed in from beside the main window, wherever it hides
// the fewest controls and then the least of the drawing area.
QRect ScreenFit::fallback(const Desk& desk, const Wish& wish)
{
    const QRect& free = desk.available;
    const QSize size = smallestIn(free.size().shrunkBy(desk.frame), wish);
    const QSize frame = size.grownBy(desk.frame);
    const QRegion controls = QRegion(desk.main) - desk.drawing;
    const QRect& main = desk.main;
    const std::array<QPoint, 8> wished{
        free.topLeft(),
        QPoint(free.right() + 1 - frame.width(), free.top()),
        QPoint(free.left(), free.bottom() + 1 - frame.height()),
        QPoint(free.right() + 1 - frame.width(), free.bottom() + 1 - frame.height()),
        QPoint(main.right() + 1 + gap, main.top()),
        QPoint(main.left(), main.bottom() + 1 + gap),
        QPoint(main.left() - gap - frame.width(), main.top()),
        QPoint(main.left(), main.top() - gap - frame.height()),
    };
    QRect best;
    std::tuple<qint64, qint64> bestCost;
    for (const QPoint at : wished) {
        const QRect placed(clampedInto(at, frame, free), frame);
        const std::tuple<qint64, qint64> cost{areaOf(controls & placed), areaOf(QRegion(desk.drawing) & placed)};
        if (best.isNull() || cost < bestCost) {
            best = placed;
            bestCost = cost;
        }
    }
    return best.marginsRemoved(desk.frame);
}

// Shown by setVisible() rather than show(): where the platform shows every
// window full screen (a browser's page), show() would spread a dialog over
// the whole page; elsewhere the two are the same. A window-modal dialog
// starts with no result, as open() would give it.
void ScreenFit::showInFront(QDialog& dialog, const QWidget& anchor)
{
    fitToScreen(dialog, anchor);
    if (dialog.windowModality() == Qt::WindowModal)
        dialog.setResult(0);
    dialog.setVisible(true);
    dialog.raise();
    dialog.activateWindow();
}

void ScreenFit::showFullScreenOn(QWidget& window, QScreen* screen, QMetaObject::Connection& follower)
{
    window.setScreen(screen);
    window.setGeometry(screen->geometry());
    // Without this the window would still follow the screen it was on before.
    QObject::disconnect(follower);
    // With the window as context the connection ends when it is destroyed, so the captured
    // reference is not used after that.
    follower = QObject::connect(screen, &QScreen::geometryChanged, &window, [&window](const QRect& geometry) {
        if (window.isVisible())
            window.setGeometry(geometry);
    });
    window.showFullScreen();
    window.raise();
    window.activateWindow();
}
