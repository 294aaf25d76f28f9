#include "lesson/QrCodeView.h"

#include "widgets/ScreenFit.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QtMath>

#include <algorithm>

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
};

// From the view's height: a margin of a fortieth, the text between an
// eightieth (at least 12 pixels) and a twenty-fourth of it, which is about
// the size of the projector's band, readable across a classroom.
Sizes sizesFor(int height)
{
    const int smallest = std::max(12, height / 80);
    return {std::max(4, height / 40), smallest, std::max(smallest, height / 24)};
}

int textHeight(QFont& font, int pixels, int width, const QString& text)
{
    font.setPixelSize(pixels);
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 1 << 20), textFlags, text).height();
}

// The largest pixel size from the range at which the text fits the
// height, or the smallest.
int fittingFont(QFont& font, const Sizes& sizes, int width, int height, const QString& text)
{
    int low = sizes.smallestFont;
    int high = sizes.largestFont;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (textHeight(font, middle, width, text) <= height)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

QrCodeView::Layout layoutBelow(QSize size, int top, int modules, const QString& text, QFont font)
{
    const Sizes sizes = sizesFor(size.height());
    const int width = size.width() - 2 * sizes.margin;
    const int height = size.height() - sizes.margin - top;
    const int total = modules > 0 ? modules + 2 * QrCode::quietZone : 0;
    // The largest whole module whose code leaves room for the text in its
    // smallest size under it.
    int modulePixels = total > 0 ? std::min(width, height * codeShareOfHeight / 100) / total : 0;
    const int smallestText = textHeight(font, sizes.smallestFont, width, text);
    while (modulePixels > 1 && height - total * modulePixels - sizes.margin < smallestText)
        --modulePixels;
    const int side = total * modulePixels;
    const int gap = side > 0 ? sizes.margin : 0;
    QrCodeView::Layout layout;
    layout.modulePixels = modulePixels;
    layout.fontPixels = fittingFont(font, sizes, width, height - side - gap, text);
    const int written = textHeight(font, layout.fontPixels, width, text);
    const int blockTop = top + std::max(0, (height - side - gap - written) / 2);
    layout.code = QRect((size.width() - side) / 2, blockTop, side, side);
    layout.text = QRect(sizes.margin, blockTop + side + gap, width, written);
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

int QrCodeView::modules() const { return code_ ? code_->size() : 0; }

QrCodeView::Layout QrCodeView::layoutFor(QSize devicePixels, QRect button, int modules, const QString& text, QFont font)
{
    const Layout beside = layoutBelow(devicePixels, sizesFor(devicePixels.height()).margin, modules, text, font);
    if (!beside.code.intersects(button) && !beside.text.intersects(button))
        return beside;
    return layoutBelow(devicePixels, button.bottom() + 1, modules, text, font);
}

QrCodeView::Layout QrCodeView::currentLayout() const
{
    const qreal ratio = devicePixelRatioF();
    const QRect button = closeButton_->geometry();
    const QRect deviceButton(QPoint(qFloor(button.left() * ratio), qFloor(button.top() * ratio)),
                             QPoint(qCeil((button.right() + 1) * ratio) - 1, qCeil((button.bottom() + 1) * ratio) - 1));
    return layoutFor(size() * ratio, deviceButton, modules(), shownText(), font());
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
    QFont text = font();
    text.setPixelSize(layout.fontPixels);
    painter.setFont(text);
    painter.setPen(Qt::black);
    painter.drawText(layout.text, textFlags, shownText());
}

// The button stands in the top right corner, large enough for a finger.
void QrCodeView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const Sizes sizes = sizesFor(height());
    QFont large = font();
    large.setPixelSize(sizes.smallestFont * 3 / 2);
    closeButton_->setFont(large);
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
