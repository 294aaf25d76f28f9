/*
 * Shows a probe's plot and texts in a window of their own, black on white. The owner passes
 * everything in through setContents(), which hands the data to the plot and builds the legend from
 * it; nothing is computed from the wave here. Type, trace width and margins follow from the view's
 * height at each resize. Closing by key takes two steps: event() claims the key from the
 * shortcuts, then keyPressEvent() closes the view.
 */
#include "physics/ProbeProjection.h"

#include "frame/TraceNames.h"

#include "widgets/ScreenFit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The projector view's settings line is at most a thirtieth of the height.
constexpr double textPerHeight = 1.0 / 30;

// The keypad flag is ignored, but with Shift, Ctrl or Alt held neither key closes the view.
bool closesView(const QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return plain && (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F11);
}

} // namespace

// A top-level window, yet still a child of owner, which deletes it.
ProbeProjection::ProbeProjection(QWidget& owner)
    : QWidget(&owner, Qt::Window)
    , title_(new QLabel(this))
    , plot_(new ProbePlot(this))
    , timeCaption_(new QLabel(ProbePlot::timeCaption(), this))
    , legend_(new QLabel(this))
    , values_(new QLabel(this))
    , figures_(new QLabel(this))
{
    setWindowTitle(tr("Sonda – promítání"));
    setAccessibleName(tr("Promítání grafu sondy"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setFocusPolicy(Qt::StrongFocus);
    title_->setAccessibleName(tr("Sloupec sondy"));
    values_->setAccessibleName(tr("Výchylky v místě sondy"));
    figures_->setAccessibleName(tr("Periody, frekvence a vlnové délky"));
    timeCaption_->setAccessibleName(tr("Popis časové osy"));
    legend_->setAccessibleName(tr("Legenda grafu sondy"));
    legend_->setTextFormat(Qt::RichText);
    for (QLabel* label : {title_, timeCaption_, legend_, values_, figures_})
        label->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    // Only the plot stretches, so it takes the height the texts leave over.
    layout->addWidget(plot_, 1);
    layout->addWidget(timeCaption_);
    layout->addWidget(legend_);
    layout->addWidget(values_);
    layout->addWidget(figures_);
}

// Rounded up, so that the type does not fall below a thirtieth: a height of 1000 gives 33.3, so 34
// pixels.
int ProbeProjection::textPixelSize(int screenHeight)
{
    return static_cast<int>(std::ceil(screenHeight * textPerHeight));
}

// An eighth of the type in whole pixels: 34 / 8 = 4 at a height of 1000. At 400 the type is 14, 14
// / 8 gives 1, and the minimum of 2 applies.
int ProbeProjection::lineWidth(int screenHeight) { return std::max(2, textPixelSize(screenHeight) / 8); }

// A block in each shown trace's colour before its name, drawn as the
// block's background, so that no glyph of the font is needed for it.
QString ProbeProjection::legendOf(const ProbePlot::Data& data)
{
    const std::array<QString, 3> names{TraceNames::inSentence(wave::Trace::One),
                                       TraceNames::inSentence(wave::Trace::Two),
                                       TraceNames::inSentence(wave::Trace::Result)};
    QStringList items;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (data.shown[i])
            items << QStringLiteral("<span style=\"background-color:%1\">&nbsp;&nbsp;&nbsp;&nbsp;</span>&nbsp;%2")
                         .arg(data.colours[i].name(), names[i]);
    // The plain space after the hard ones lets the legend wrap between entries; with no trace
    // shown the text is empty.
    return items.join(QStringLiteral("&nbsp;&nbsp;&nbsp; "));
}

void ProbeProjection::open(QScreen* screen)
{
    ScreenFit::showFullScreenOn(*this, screen, screenFollower_);
}

void ProbeProjection::setContents(const QString& title, const ProbePlot::Data& data, const QString& values,
                                  const QString& figures)
{
    title_->setText(title);
    // The plot compares the data with what it holds, so a refresh that changes nothing costs no
    // redraw.
    plot_->setData(data);
    legend_->setText(legendOf(data));
    values_->setText(values);
    figures_->setText(figures);
}

QString ProbeProjection::valuesText() const { return values_->text(); }

QString ProbeProjection::figuresText() const { return figures_->text(); }

QString ProbeProjection::timeCaptionText() const { return timeCaption_->text(); }

QString ProbeProjection::legendText() const { return legend_->text(); }

void ProbeProjection::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Needs this->, since the new variable already hides the member function of the same name.
    QFont font = this->font();
    font.setPixelSize(textPixelSize(height()));
    for (QLabel* label : {title_, timeCaption_, legend_, values_, figures_})
        label->setFont(font);
    plot_->setLineWidth(lineWidth(height()));
    const int margin = font.pixelSize() / 2;
    layout()->setContentsMargins(margin, margin, margin, margin);
}

// F11 closes this view before the window's key of the same name (the
// projector view's) can take it.
bool ProbeProjection::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && closesView(static_cast<QKeyEvent*>(event))) {
        // Accepting the override makes Qt deliver the key as an ordinary press instead of firing a
        // shortcut.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void ProbeProjection::keyPressEvent(QKeyEvent* event)
{
    // This class does not ask for deletion on close, and ProbeWindow keeps its pointer to open the
    // same view again.
    if (closesView(event))
        close();
    else
        QWidget::keyPressEvent(event);
}
