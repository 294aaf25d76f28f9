#include "lesson/QrCodeView.h"

#include "widgets/ScreenFit.h"
#include "widgets/TextFont.h"

#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QtMath>

#include <algorithm>
#include <optional>

namespace {

// The link has no blanks to break at: it is broken at any character.
constexpr int textFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere;

// The code takes at most this share of the height, so that the link
// under it keeps room for a few lines.
constexpr int codeShareOfHeight = 80; // per cent

struct Sizes {
    int margin;
    int smallestFont;
    int largestFont;
    int addressFont;
};

// From the view's height: a margin of a fortieth; the link between an
// eightieth (at least 12 pixels) and a twenty-fourth of it, the size of the
// projector's band; the page's address up to an eighteenth, which is read
// from the back of a classroom.
Sizes sizesFor(int height)
{
    const int smallest = std::max(12, height / 80);
    const int largest = std::max(smallest, height / 24);
    return {std::max(4, height / 40), smallest, largest, std::max(largest, height / 18)};
}

// Measured by a painter, as the view's painter lays the text out (the
// font metrics' own layout comes out a pixel a line short with some fonts).
int textHeight(QFont& font, int pixels, int width, const QString& text)
{
    font.setPixelSize(pixels);
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    painter.setFont(font);
    return painter.boundingRect(QRect(0, 0, width, 1 << 20), textFlags, text).height();
}

// The largest pixel size from low to high at which the text fits the
// height, or low.
int fittingFont(QFont& font, int low, int high, int width, int height, const QString& text)
{
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (textHeight(font, middle, width, text) <= height)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

// The largest pixel size from low to high at which the text stays on one
// line; none where not even low does.
std::optional<int> oneLineFont(QFont& font, int low, int high, int width, const QString& text)
{
    const auto fits = [&](int pixels) {
        font.setPixelSize(pixels);
        return QFontMetricsF(font).horizontalAdvance(text) <= width;
    };
    if (!fits(low))
        return std::nullopt;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

QrCodeView::Layout layoutBelow(QSize size, int top, int modules, const QString& address, const QString& text,
                               QFont font)
{
    const Sizes sizes = sizesFor(size.height());
    const int width = size.width() - 2 * sizes.margin;
    QrCodeView::Layout layout;
    // An address too long for one line wraps, in lines as large as the
    // link's can be.
    layout.addressPixels =
        oneLineFont(font, sizes.smallestFont, sizes.addressFont, width, address).value_or(sizes.largestFont);
    // The address, and half a margin between it and the link.
    const int addressHeight = textHeight(font, layout.addressPixels, width, address);
    const int spacing = sizes.margin / 2;
    const int height = size.height() - sizes.margin - top - addressHeight - spacing;
    const int total = modules > 0 ? modules + 2 * QrCode::quietZone : 0;
    // The largest whole module whose code leaves room for the link in its
    // smallest size under it, but the code keeps at least half the height
    // (what is read is the code): a link with no room left is cut off.
    int modulePixels = total > 0 ? std::min(width, height * codeShareOfHeight / 100) / total : 0;
    const int smallestText = textHeight(font, sizes.smallestFont, width, text);
    while (modulePixels > 1 && height - total * modulePixels - sizes.margin < smallestText &&
           total * (modulePixels - 1) >= std::min(width, height / 2))
        --modulePixels;
    const int side = total * modulePixels;
    const int gap = side > 0 ? sizes.margin : 0;
    const int room = std::max(0, height - side - gap);
    layout.modulePixels = modulePixels;
    // The link is never larger than the address above it.
    layout.fontPixels =
        fittingFont(font, sizes.smallestFont, std::max(sizes.smallestFont, std::min(sizes.largestFont, layout.addressPixels)),
                    width, room, text);
    // Cut off after the last whole line that has room, at the painter's
    // spacing of lines.
    const int oneLine = textHeight(font, layout.fontPixels, width, QStringLiteral("X"));
    const int lineSpacing = std::max(1, textHeight(font, layout.fontPixels, width, QStringLiteral("X\nX")) - oneLine);
    const int whole = room < oneLine ? 0 : oneLine + (room - oneLine) / lineSpacing * lineSpacing;
    const int needed = textHeight(font, layout.fontPixels, width, text);
    const int written = std::min(needed, whole);
    layout.linkCut = written < needed;
    const int blockTop = top + std::max(0, (height - side - gap - written) / 2);
    layout.code = QRect((size.width() - side) / 2, blockTop, side, side);
    layout.address = QRect(sizes.margin, blockTop + side + gap, width, addressHeight);
    layout.text = QRect(sizes.margin, layout.address.bottom() + 1 + spacing, width, written);
    return layout;
}

} // namespace

QrCodeView::QrCodeView(QWidget& window)
    : QWidget(&window, Qt::Window)
    , closeButton_(new QPushButton(tr("Zavřít"), this))
{
    setWindowTitle(tr("Odkaz jako kód QR")); // the window system adds the program's name
    setAccessibleName(tr("Odkaz na toto nastavení jako kód QR"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    closeButton_->setToolTip(tr("Zavřít kód QR (Esc, nebo klepnutí kamkoli)"));
    closeButton_->setCursor(Qt::ArrowCursor);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
}

void QrCodeView::open(const QString& link)
{
    link_ = link;
    code_ = QrCode::encode(link.toStdString());
    setAccessibleDescription(link);
    ScreenFit::showFullScreenOn(*this, parentWidget()->screen(), screenFollower_);
    setFocus();
    update();
}

QString QrCodeView::shownText() const
{
    if (code_)
        return link_;
    return tr("Odkaz je na kód QR příliš dlouhý:") + QLatin1Char('\n') + link_;
}

// The page's address, without the set-up that the fragment carries.
QString QrCodeView::address() const { return link_.left(link_.indexOf(QLatin1Char('#'))); }

int QrCodeView::modules() const { return code_ ? code_->size() : 0; }

QrCodeView::Layout QrCodeView::layoutFor(QSize devicePixels, QRect button, int modules, const QString& address,
                                         const QString& text, QFont font)
{
    const Layout beside = layoutBelow(devicePixels, sizesFor(devicePixels.height()).margin, modules, address, text, font);
    if (!beside.code.intersects(button) && !beside.address.intersects(button) && !beside.text.intersects(button))
        return beside;
    return layoutBelow(devicePixels, button.bottom() + 1, modules, address, text, font);
}

QrCodeView::Layout QrCodeView::currentLayout() const
{
    const qreal ratio = devicePixelRatioF();
    const QRect button = closeButton_->geometry();
    const QRect deviceButton(QPoint(qFloor(button.left() * ratio), qFloor(button.top() * ratio)),
                             QPoint(qCeil((button.right() + 1) * ratio) - 1, qCeil((button.bottom() + 1) * ratio) - 1));
    return layoutFor(size() * ratio, deviceButton, modules(), address(), shownText(), textFont(12));
}

// Painted in device pixels, so that every module is whole pixels of the
// screen and every edge is sharp.
void QrCodeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const qreal ratio = devicePixelRatioF();
    painter.scale(1 / ratio, 1 / ratio);
    const Layout layout = currentLayout();
    if (code_) {
        const int pixels = layout.modulePixels;
        const QPoint origin = layout.code.topLeft() + QPoint(QrCode::quietZone, QrCode::quietZone) * pixels;
        for (int y = 0; y < code_->size(); ++y)
            for (int x = 0; x < code_->size(); ++x)
                if (code_->isDark(x, y))
                    painter.fillRect(QRect(origin + QPoint(x, y) * pixels, QSize(pixels, pixels)), Qt::black);
    }
    painter.setPen(Qt::black);
    painter.setFont(textFont(layout.addressPixels));
    painter.drawText(layout.address, textFlags, address());
    painter.setFont(textFont(layout.fontPixels));
    painter.drawText(layout.text, textFlags, shownText());
}

// The button stands in the top right corner, large enough for a finger.
void QrCodeView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const Sizes sizes = sizesFor(height());
    closeButton_->setFont(textFont(sizes.smallestFont * 3 / 2));
    const QSize button = closeButton_->sizeHint().expandedTo(QSize(96, 48));
    closeButton_->setGeometry(QRect(QPoint(width() - sizes.margin - button.width(), sizes.margin), button));
    update();
}

void QrCodeView::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

// A click or a tap anywhere closes it (a finger's tap comes as a click).
void QrCodeView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        close();
    else
        QWidget::mouseReleaseEvent(event);
}
