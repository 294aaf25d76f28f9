#include "picture/ProjectorView.h"

#include "wave/DrawingArea.h"
#include "frame/FrameOverlay.h"
#include "picture/FramePicture.h"
#include "picture/PageFullScreen.h"
#include "picture/PictureSnapshot.h"
#include "widgets/LongPress.h"
#include "widgets/ScreenFit.h"
#include "window/ToolHost.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

const QColor silver(192, 192, 192);
// The text band is two lines of about a thirtieth of the screen's height.
constexpr int bandLines = 2;
constexpr double bandPerHeight = 2 * 1.5 / 30;

} // namespace

ProjectorView::ProjectorView(ToolHost& host, QWidget* parent)
    : QWidget(parent ? parent : &host.window(), parent ? Qt::Widget : Qt::Window)
    , host_(host)
    , style_(TracePalette().print())
{
    setWindowTitle(tr("Promítání")); // the window system adds the program's name
    setAccessibleName(tr("Promítání kreslicí plochy"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Within another view, that view keeps the keyboard.
    setFocusPolicy(parent ? Qt::NoFocus : Qt::StrongFocus);
    new LongPress(*this);
    connect(&host_, &ToolHost::frameShown, this, &ProjectorView::redraw);
    if (!parent) {
        pageFullScreen_ = new PageFullScreen(this);
        connect(pageFullScreen_, &PageFullScreen::left, this, &QWidget::close);
    }
}

ProjectorView::~ProjectorView() = default;

void ProjectorView::open()
{
    if (pageFullScreen_)
        pageFullScreen_->enter();
    ScreenFit::showFullScreenOn(*this, host_.window().screen(), screenFollower_);
    redraw();
}

void ProjectorView::setStyle(const TraceStyle& style)
{
    style_ = style;
    drawn_.reset();
}

ProjectorView::Layout ProjectorView::layoutFor(QSize viewSize)
{
    const int bandHeight = static_cast<int>(std::lround(viewSize.height() * bandPerHeight));
    const qreal scale = std::min(qreal(viewSize.width()) / wave::areaWidth,
                                 qreal(viewSize.height() - bandHeight) / wave::areaHeight);
    const QSize picture(static_cast<int>(std::floor(wave::areaWidth * scale)),
                        static_cast<int>(std::floor(wave::areaHeight * scale)));
    const int left = (viewSize.width() - picture.width()) / 2;
    const int top = std::max(0, (viewSize.height() - bandHeight - picture.height()) / 2);
    Layout layout;
    layout.picture = QRect(QPoint(left, top), picture);
    layout.band = QRect(left, layout.picture.bottom() + 1, picture.width(), bandHeight);
    layout.scale = scale;
    return layout;
}

QPointF ProjectorView::toArea(QPointF point) const
{
    const Layout layout = currentLayout();
    return (point - QPointF(layout.picture.topLeft())) / layout.scale;
}

// The canvas follows the view's size and the screen's pixel ratio.
void ProjectorView::prepareCanvas()
{
    const qreal ratio = currentLayout().scale * devicePixelRatioF();
    if (!canvas_ || canvas_->devicePixelRatio() != ratio) {
        canvas_ = std::make_unique<Canvas>(QSize(wave::areaWidth, wave::areaHeight), ratio);
        drawn_.reset();
    }
}

// The frame is drawn again unless the view shows one drawn from the same
// inputs with no overlay over it; the settings band follows its own text.
void ProjectorView::redraw()
{
    if (!isVisible())
        return;
    prepareCanvas();
    const PictureSnapshot snapshot = PictureSnapshot::of(host_);
    const FrameInputs inputs = FrameInputs::of(snapshot.state, snapshot.settings);
    const bool overlaid = host_.hasActiveOverlay();
    const bool changed = overlaid || drawn_ != inputs;
    if (changed) {
        FramePicture(snapshot, style_, host_.overlays()).draw(*canvas_, &deflections_);
        drawn_ = overlaid ? std::nullopt : std::optional(inputs);
    }
    const QStringList parts = snapshot.settingsParts();
    QStringList second = parts.mid(bandLines);
    if (!heading_.isEmpty())
        second.prepend(heading_);
    const QStringList lines{parts.mid(0, bandLines).join(QStringLiteral("; ")), second.join(QStringLiteral("; "))};
    if (lines != lines_) {
        lines_ = lines;
        update();
    } else if (changed) {
        update(currentLayout().picture);
    }
}

void ProjectorView::setHeading(const QString& heading)
{
    heading_ = heading;
    redraw();
}

// A new size is a new layout: the frame is drawn anew at its scale and the
// whole view painted, bars and band included.
void ProjectorView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    drawn_.reset();
    redraw();
    update();
}

// The frame's bitmap goes to the screen pixel for pixel; only the pixels
// that the frame's clear covers are shown, the rest of the box is bar. A
// bitmap of an earlier layout never reaches past the picture's box.
void ProjectorView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const Layout layout = currentLayout();
    for (const QRect& bar : QRegion(rect()) - layout.picture - layout.band)
        painter.fillRect(bar, silver);
    painter.setClipRect(layout.picture);
    if (canvas_ && !canvas_->image().isNull()) {
        const qreal ratio = devicePixelRatioF();
        const QImage& image = canvas_->image();
        const QSizeF shown(std::floor(wave::areaWidth * canvas_->devicePixelRatio()),
                           std::floor(wave::areaHeight * canvas_->devicePixelRatio()));
        painter.drawImage(QRectF(layout.picture.topLeft(), shown / ratio), image, QRectF(QPointF(0, 0), shown));
    }
    painter.setClipping(false);
    if (event->rect().intersects(layout.band))
        FramePicture::paintStrip(painter, layout.band, lines_);
}

void ProjectorView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier)
        close();
    else if ((key == Qt::Key_Menu && modifiers == Qt::NoModifier) || (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier))
        openMenu(currentLayout().picture.center());
    else
        QWidget::keyPressEvent(event);
}

void ProjectorView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (pageFullScreen_)
        pageFullScreen_->leave();
    emit closed();
}

void ProjectorView::openMenu(QPoint at, bool byTouch)
{
    host_.openContextMenu(*this, at, byTouch);
}

void ProjectorView::contextMenuEvent(QContextMenuEvent* event)
{
    openMenu(event->pos(), LongPress::isTouch(*event));
}
