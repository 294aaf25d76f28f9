#include "RadioGroup.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace {

constexpr int buttonIndent = 8;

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

RadioGroup::RadioGroup(QWidget* parent)
    : QGroupBox(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void RadioGroup::setItems(const QStringList& items)
{
    clearSelection();
    for (QRadioButton* old : buttons_)
        delete old;
    buttons_.clear();
    for (const QString& item : items) {
        auto* radio = new QRadioButton(item, this);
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

// The buttons share the height below the title in equal rows, each button
// centred in its row.
void RadioGroup::layOutButtons()
{
    if (buttons_.empty())
        return;
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect contents = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
    const int rows = count();
    for (int i = 0; i < rows; ++i) {
        const int top = contents.top() + contents.height() * i / rows;
        const int bottom = contents.top() + contents.height() * (i + 1) / rows;
        const int height = std::min(button(i)->sizeHint().height(), bottom - top);
        button(i)->setGeometry(contents.left() + buttonIndent, top + (bottom - top - height) / 2,
                               std::max(0, contents.width() - buttonIndent), height);
    }
}
