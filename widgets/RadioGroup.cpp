#include "widgets/RadioGroup.h"

#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace {

constexpr int buttonIndent = 8;
// The least space between two radio circles, and between a circle and the frame.
constexpr int circleGap = 2;

int step(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        return -1;
    case Qt::Key_Down:
    case Qt::Key_Right:
        return 1;
    default:
        return 0;
    }
}

} // namespace

// The style of the group's buttons: the platform's, with radio circles no
// larger than the rows of the group allow.
class RadioGroup::CircleStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        const bool circle = metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight;
        return circle && largest > 0 ? std::min(size, largest) : size;
    }

    int largest = 0;
};

RadioGroup::RadioGroup(QWidget* parent)
    : QGroupBox(parent)
    , circleStyle_(std::make_unique<CircleStyle>())
{
    setFocusPolicy(Qt::NoFocus);
}

// The buttons go before the style they use.
RadioGroup::~RadioGroup()
{
    for (QRadioButton* button : buttons_)
        delete button;
    buttons_.clear();
}

void RadioGroup::setItems(const QStringList& items)
{
    clearSelection();
    for (QRadioButton* old : buttons_)
        delete old;
    buttons_.clear();
    for (const QString& item : items) {
        auto* radio = new QRadioButton(item, this);
        radio->setStyle(circleStyle_.get());
        const int index = count();
        connect(radio, &QAbstractButton::toggled, this, [this, index](bool checked) { buttonToggled(index, checked); });
        radio->installEventFilter(this);
        radio->show();
        buttons_.push_back(radio);
    }
    updateTabStop();
    layOutButtons();
}

QRadioButton* RadioGroup::button(int index) const
{
    return index >= 0 && index < count() ? buttons_[static_cast<std::size_t>(index)] : nullptr;
}

void RadioGroup::setItemIndex(int index)
{
    if (index == itemIndex_)
        return;
    if (index >= 0 && index < count())
        select(index);
    else
        clearSelection();
}

void RadioGroup::select(int index)
{
    button(index)->setChecked(true);
}

// Clearing the selection runs no handler. Auto-exclusive buttons refuse to
// uncheck the checked one, so the exclusivity is lifted meanwhile.
void RadioGroup::clearSelection()
{
    QRadioButton* selected = button(itemIndex_);
    itemIndex_ = -1;
    if (!selected)
        return;
    selected->setAutoExclusive(false);
    selected->setChecked(false);
    selected->setAutoExclusive(true);
    updateTabStop();
}

// Every new selection, from the user or from the code, ends here; the button
// that loses the check reports it too, and that is no change of its own.
void RadioGroup::buttonToggled(int index, bool checked)
{
    if (!checked || index == itemIndex_)
        return;
    itemIndex_ = index;
    updateTabStop();
    emit itemSelected(index);
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier)
            if (moveSelection(watched, key->key()))
                return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

// The arrows move from the focused button, the one the user sees marked.
bool RadioGroup::moveSelection(QObject* focused, int key)
{
    const int delta = step(key);
    const auto from = std::find(buttons_.begin(), buttons_.end(), focused);
    if (delta == 0 || from == buttons_.end())
        return false;
    const int to = std::clamp(static_cast<int>(from - buttons_.begin()) + delta, 0, count() - 1);
    setItemIndex(to);
    button(to)->setFocus(Qt::OtherFocusReason);
    return true;
}

// Tab reaches a group through the one button with tab focus: the selected one,
// or the first while none is selected. The others take the focus by click.
void RadioGroup::updateTabStop()
{
    const int stop = std::max(itemIndex_, 0);
    for (int i = 0; i < count(); ++i)
        button(i)->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    layOutButtons();
}

// The group's frame as the style draws it, without the shade that some
// styles lay over its inside: the inside shows the window's colour, as every
// control does.
QImage RadioGroup::frameImage(const QStyleOptionGroupBox& option, qreal ratio) const
{
    QStyleOptionFrame frame;
    frame.QStyleOption::operator=(option);
    frame.features = option.features;
    frame.lineWidth = option.lineWidth;
    frame.midLineWidth = option.midLineWidth;
    frame.rect = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
    QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    style()->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &painter, this);
    painter.end();

    const QRect contents = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
    const QPoint inside = (QPointF(contents.center()) * ratio).toPoint();
    if (!image.rect().contains(inside) || qAlpha(image.pixel(inside)) == 0)
        return image;
    const QRgb shade = image.pixel(inside);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::replace(line, line + image.width(), shade, QRgb{0});
    }
    return image;
}

// The rows between the frame's outer lines, at the middle of the group;
// the style's contents where the frame draws no lines there.
std::pair<int, int> RadioGroup::insideRows(const QStyleOptionGroupBox& option) const
{
    const QImage frame = frameImage(option, 1.0);
    const QRect contents = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
    if (frame.isNull())
        return {contents.top(), contents.bottom()};
    const int x = std::clamp(contents.center().x(), 0, frame.width() - 1);
    const auto ink = [&frame, x](int y) { return qAlpha(frame.pixel(x, y)) != 0; };
    int top = 0;
    while (top < frame.height() && !ink(top))
        ++top;
    int bottom = frame.height() - 1;
    while (bottom > top && !ink(bottom))
        --bottom;
    if (bottom - top < 2)
        return {contents.top(), contents.bottom()};
    return {top + 1, bottom - 1};
}

void RadioGroup::paintEvent(QPaintEvent*)
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), frameImage(option, devicePixelRatioF()));
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
}

// The radio circles stand in one column inside the frame, with equal gaps
// between them and to the frame's lines; circles shrink, if they must, so
// that none of them touches another or the frame. Each button is centred on
// its circle.
void RadioGroup::layOutButtons()
{
    if (buttons_.empty())
        return;
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect contents = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
    const auto [top, bottom] = insideRows(option);
    const int rows = count();
    const int band = bottom - top + 1;
    circleStyle_->largest = std::max(1, (band - (rows + 1) * circleGap) / rows);
    const int circle = circleStyle_->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, button(0));
    const int spare = std::max(0, band - rows * circle);
    const int pitch = circle + spare / (rows + 1);
    for (int i = 0; i < rows; ++i) {
        const int circleTop = top + spare * (i + 1) / (rows + 1) + i * circle;
        const int height = std::min(button(i)->sizeHint().height(), std::max(pitch, circle));
        button(i)->setGeometry(contents.left() + buttonIndent, circleTop - (height - circle) / 2,
                               std::max(0, contents.width() - buttonIndent), height);
    }
}
