#include "physics/ProbeWindow.h"

#include "frame/TraceNames.h"
#include "physics/ProbeProjection.h"
#include "wave/DrawingArea.h"
#include "wave/Probe.h"
#include "wave/Timing.h"
#include "widgets/NumberFormat.h"
#include "widgets/RadioGroup.h"
#include "window/SetupModel.h"
#include "window/ToolHost.h"

#include <QCoreApplication>
#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using wave::Trace;

namespace {

// Tenths of a pixel with one decimal, a minus sign (U+2212) where negative.
QString tenthsText(std::int64_t tenths)
{
    const std::uint64_t size = tenths < 0 ? 0 - static_cast<std::uint64_t>(tenths) : static_cast<std::uint64_t>(tenths);
    const QString digits = QString::number(size / 10) + NumberFormat::forTexts().decimalSeparator() + QString::number(size % 10);
    return tenths < 0 ? QChar(0x2212) + digits : digits;
}

QString periodText(const wave::Period& period)
{
    return QCoreApplication::translate("ProbeWindow", "%1 tiku = %2 s").arg(fixedNumber(period.ticks, 2), fixedNumber(period.seconds, 3));
}

QString waveLine(int wave, const wave::WaveTiming& timing)
{
    const QString wavelength = QCoreApplication::translate("ProbeWindow", "vlnová délka %1 px").arg(fixedNumber(timing.wavelength, 2));
    if (!timing.period)
        return QCoreApplication::translate("ProbeWindow", "Vlna %1: stojí, %2").arg(wave).arg(wavelength);
    // v = lambda f, in columns per second, from the two figures as printed.
    return QCoreApplication::translate("ProbeWindow", "Vlna %1: perioda %2, frekvence %3 Hz, %4, v = λ · f = %5 px/s")
        .arg(wave)
        .arg(periodText(*timing.period), fixedNumber(timing.frequency, 3), wavelength,
             fixedNumber(timing.wavelength * timing.frequency, 1));
}

} // namespace

ProbeWindow::ProbeWindow(ToolHost& host)
    : QWidget(&host.window(), Qt::Tool)
    , host_(host)
{
    setAccessibleName(tr("Okno sondy"));
    // The main window keeps the keyboard, so its keys go on working.
    setAttribute(Qt::WA_ShowWithoutActivating);
    createContents();
    setColumn(0);
    // The record runs from the start, so that a probe placed later shows
    // what its column did before.
    connect(&host_, &ToolHost::frameShown, this, [this] {
        if (host_.state().div1 != 0 && host_.state().div2 != 0)
            record_.add(host_.state());
        if (isVisible())
            refresh();
    });
}

void ProbeWindow::createContents()
{
    auto* columnCaption = new QLabel(tr("Sloupec x₀:"), this);
    columnCaption->setAccessibleName(tr("Popis sloupce sondy"));
    columnBox_ = new QSpinBox(this);
    columnBox_->setRange(0, wave::areaWidth - 1);
    columnBox_->setSuffix(QStringLiteral(" px"));
    columnBox_->setAccessibleName(tr("Sloupec sondy x₀"));
    columnCaption->setBuddy(columnBox_);
    connect(columnBox_, &QSpinBox::valueChanged, this, [this](int value) { emit columnChosen(value); });
    projectButton_ = new QPushButton(tr("&Promítat graf"), this);
    projectButton_->setAccessibleName(tr("Promítat graf sondy na celou obrazovku"));
    connect(projectButton_, &QPushButton::clicked, this, &ProbeWindow::project);

    plot_ = new ProbePlot(this);
    auto* timeCaption = new QLabel(ProbePlot::timeCaption(), this);
    timeCaption->setAccessibleName(tr("Popis časové osy"));
    values_ = new QLabel(this);
    values_->setAccessibleName(tr("Výchylky v místě sondy"));
    figures_ = new QLabel(this);
    figures_->setAccessibleName(tr("Periody, frekvence a vlnové délky"));
    for (QLabel* label : {values_, figures_})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The window may stand narrow beside the main window: the texts wrap.
    for (QLabel* label : {timeCaption, values_, figures_})
        label->setWordWrap(true);

    auto* columnRow = new QHBoxLayout;
    columnRow->addWidget(columnCaption);
    columnRow->addWidget(columnBox_);
    columnRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columnRow);
    layout->addWidget(plot_, 1);
    layout->addWidget(timeCaption);
    layout->addWidget(values_);
    layout->addWidget(figures_);
    lastRow_ = new QHBoxLayout;
    lastRow_->addStretch();
    lastRow_->addWidget(projectButton_);
    layout->addLayout(lastRow_);
}

void ProbeWindow::setColumn(std::int32_t column)
{
    column_ = column;
    setWindowTitle(tr("Sonda x₀ = %1 px – Korvalis").arg(column));
    const QSignalBlocker quiet(columnBox_);
    columnBox_->setValue(column);
    refresh();
}

// Before the window's first frame the state holds no wave parameters yet
// (divisors of 0), and there is nothing to plot.
void ProbeWindow::refresh()
{
    const wave::WaveState& state = host_.state();
    if (state.div1 == 0 || state.div2 == 0)
        return;
    const FrameSettings& settings = host_.setup();
    const TraceColours& colours = host_.traceColours();
    const ProbePlot::Data data{record_.series(column_),
                               {state.axis1, state.axis2, state.axisv},
                               {settings.isShown(Trace::One), settings.isShown(Trace::Two),
                                settings.isShown(Trace::Result)},
                               {colours.one, colours.two, colours.result}};
    plot_->setData(data);
    values_->setText(values(wave::probeReadout(state, column_), data.shown));
    figures_->setText(figures(state));
    if (projection_ && projection_->isVisible())
        projection_->setContents(projectionTitle(), data, values_->text(), figures_->text());
}

void ProbeWindow::project()
{
    if (!projection_) {
        projection_ = new ProbeProjection(*this);
        host_.addView(*projection_);
    }
    projection_->setContents(projectionTitle(), plot_->data(), values_->text(), figures_->text());
    projection_->open(host_.window().screen());
}

// A row of two buttons above the projection's: one turns the sound on or
// off, the other opens the choices and saving, which work also while no
// sound can play.
void ProbeWindow::addSoundControls(QAction* hear, QMenu* heard, QMenu* carrier, QAction* save)
{
    auto* hearButton = new QToolButton(this);
    hearButton->setDefaultAction(hear);
    hearButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    hearButton->setAccessibleName(tr("Poslouchat sondu"));
    auto* choices = new QToolButton(this);
    choices->setText(tr("Zvuk"));
    choices->setToolTip(tr("Co je slyšet, výška tónu, uložení zvuku"));
    choices->setAccessibleName(tr("Volby zvuku sondy"));
    auto* menu = new QMenu(choices);
    menu->addMenu(heard);
    menu->addMenu(carrier);
    menu->addAction(save);
    choices->setMenu(menu);
    choices->setPopupMode(QToolButton::InstantPopup);
    auto* row = new QHBoxLayout;
    row->addWidget(hearButton);
    row->addWidget(choices);
    row->addStretch();
    auto* box = static_cast<QVBoxLayout*>(layout());
    box->insertLayout(box->count() - 1, row);
}

void ProbeWindow::addDataButton(QAction* save)
{
    // Short, left of "Promítat graf": a row of its own would make the
    // window taller than the room below the main window, and a long text
    // wider than the room beside it.
    auto* button = new QPushButton(tr("Uložit data…"), this);
    button->setToolTip(save->toolTip());
    button->setAccessibleName(save->text());
    connect(button, &QPushButton::clicked, save, &QAction::trigger);
    lastRow_->insertWidget(0, button);
}

QString ProbeWindow::valuesText() const { return values_->text(); }

QString ProbeWindow::figuresText() const { return figures_->text(); }

// The deflections of this tick above the baseline, of the shown traces.
QString ProbeWindow::values(const wave::ProbeReadout& readout, const std::array<bool, 3>& shown)
{
    const std::array<std::int64_t, 3> tenths{readout.one, readout.two, readout.result};
    QStringList parts;
    for (std::size_t i = 0; i < tenths.size(); ++i)
        if (shown[i])
            parts << QStringLiteral("%1: %2 px")
                         .arg(TraceNames::inSentence(static_cast<wave::Trace>(i)), tenthsText(tenths[i]));
    return tr("Výchylky: %1").arg(parts.isEmpty() ? tr("žádná vlna není zobrazena") : parts.join(QStringLiteral(", ")));
}

QString ProbeWindow::figures(const wave::WaveState& state) const
{
    const wave::Timing timing = wave::timing(state);
    QStringList lines{waveLine(1, timing.wave1), waveLine(2, timing.wave2)};
    if (timing.beat)
        lines << tr("Rázy: perioda %1").arg(periodText(*timing.beat));
    return lines.join(QLatin1Char('\n'));
}

QString ProbeWindow::projectionTitle() const { return tr("Sonda x₀ = %1 px").arg(column_); }

// Without a probe there is nothing to project; a window minimised keeps it.
void ProbeWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A spontaneous hide comes from the window system, as when minimising, and leaves the
    // projection open. A hide() from the program, such as the one in ProbeTool::remove, closes it.
    if (projection_ && !event->spontaneous())
        projection_->close();
}

void ProbeWindow::closeEvent(QCloseEvent* event)
{
    // Closing counts as removing the probe: ProbeTool::remove is connected to this signal, clears
    // the line and hides this window.
    event->accept();
    emit closed();
}
