/*
 * Builds a silver scroll area around one client widget and sizes it as a top-level window whose
 * given geometry includes the title bar and borders. The requested outer rectangle is kept until
 * the window system has reported a frame; event() then applies it again with the real margins. The
 * client's minimum size comes from setClientSize or, failing that, from its children when the form
 * is shown.
 */
#include "Form.h"

#include <QEvent>
#include <QPalette>
#include <QWindow>

namespace {

const QColor silver(192, 192, 192);
constexpr int clientMargin = 5;

QPalette silverPalette(QPalette palette)
{
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, silver);
    return palette;
}

} // namespace

Form::Form(QWidget* parent)
    : QScrollArea(parent)
    , client_(new QWidget)
{
    setPalette(silverPalette(palette()));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    client_->setAutoFillBackground(true);
    client_->setBackgroundRole(QPalette::Window);
    setWidget(client_);
}

void Form::setClientSize(QSize size)
{
    clientSized_ = true;
    client_->setMinimumSize(size);
}

void Form::fitClient()
{
    if (clientSized_)
        return;
    // QRect::right() and bottom() name the last pixel inside, hence the 1: a child at x 10 and 100
    // wide has right() 109 and gives a width of 115.
    const QRect extent = client_->childrenRect();
    client_->setMinimumSize(extent.right() + 1 + clientMargin, extent.bottom() + 1 + clientMargin);
}

void Form::setOuterGeometry(int left, int top, int width, int height)
{
    outerGeometry_ = QRect(left, top, width, height);
    outerGeometryPending_ = true;
    applyOuterGeometry();
}

QMargins Form::frameMargins() const
{
    const QWindow* window = windowHandle();
    return window ? window->frameMargins() : QMargins();
}

void Form::applyOuterGeometry()
{
    const QMargins margins = frameMargins();
    // Stored before move and resize, which can raise events that lead back here through event();
    // equal margins stop that from repeating. Margins of 4 left and right turn an outer width of
    // 800 into 792.
    appliedMargins_ = margins;
    move(outerGeometry_.topLeft());
    resize(outerGeometry_.width() - margins.left() - margins.right(),
           outerGeometry_.height() - margins.top() - margins.bottom());
    // Zero margins may only mean that no frame is known yet, so the request stays open.
    if (!margins.isNull())
        outerGeometryPending_ = false;
}

bool Form::event(QEvent* event)
{
    if (event->type() == QEvent::Show)
        fitClient();
    const bool handled = QScrollArea::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        if (outerGeometryPending_ && isWindow() && frameMargins() != appliedMargins_)
            applyOuterGeometry();
        break;
    default:
        break;
    }
    return handled;
}

void Form::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        numberFormat_.reload();
    QScrollArea::changeEvent(event);
}

void Form::setOnCreate(Handler handler)
{
    onCreate_ = std::move(handler);
}

void Form::runOnCreate()
{
    if (onCreate_)
        onCreate_(this);
}
