/*
 * Builds the main window's controls and runs its frame cycle. The constructor creates the
 * controls, connects them and then makes the set-up model, the tool host and the motion keys,
 * while startUp puts in the start values and enables the timer. From then on each tick advances
 * the shared WaveState and calls drawFrame, which compares the present inputs with the last drawn
 * frame and either draws anew or only refreshes the state. Readouts and the frameShown signal
 * follow in both cases. Buttons and speed bars change only the state, so their effect reaches the
 * picture with a later frame.
 */
#include "window/WaveWindow.h"

#include "raster/Ground.h"
#include "widgets/TextFont.h"
#include "wave/Timing.h"
#include "frame/Frame.h"
#include "frame/FrameOverlay.h"
#include "frame/TraceNames.h"
#include "raster/Canvas.h"
#include "wave/Motion.h"
#include "wave/Parameters.h"
#include "widgets/EnterButton.h"
#include "widgets/Image.h"
#include "widgets/Label.h"
#include "widgets/RadioGroup.h"
#include "widgets/ScrollBar.h"
#include "widgets/Timer.h"
#include "window/GroupItems.h"
#include "window/MotionKeys.h"
#include "window/ToolHost.h"
#include "window/WindowLayout.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QMenuBar>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

const QColor navy(0, 0, 128);
const QColor teal(0, 128, 128);

QFont windowFont(int pixelSize, bool bold)
{
    QFont font = textFont(pixelSize);
    font.setBold(bold);
    return font;
}

// Starts from the widget's present palette, so roles that are not listed keep their colours.
void setTextColour(QWidget* widget, QColor colour, std::initializer_list<QPalette::ColorRole> roles)
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorRole role : roles)
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

// Makes a control of the given kind at its place, with the name that
// assistive technology reads out.
template <class Control>
Control* place(QWidget* parent, QRect geometry, const QString& accessibleName = {})
{
    // The parent passed here owns the control, and the geometry counts from that parent's top left
    // corner.
    auto* control = new Control(parent);
    control->setGeometry(geometry);
    if (!accessibleName.isEmpty())
        control->setAccessibleName(accessibleName);
    return control;
}

Label* label(QWidget* parent, QRect geometry, const QString& text = {})
{
    auto* label = place<Label>(parent, geometry);
    label->setText(text);
    return label;
}

// The bar starts at the lowest value of its range. This happens before connectControls, so these
// first values reach none of the window's slots.
ScrollBar* bar(QWidget* parent, QRect geometry, wave::ControlRange range, const QString& name)
{
    auto* bar = place<ScrollBar>(parent, geometry, name);
    bar->setRange(range.minimum, range.maximum);
    bar->setValue(range.minimum);
    return bar;
}

template <class Button>
Button* button(QWidget* parent, QRect geometry, const QString& text, const QString& name)
{
    auto* button = place<Button>(parent, geometry, name);
    button->setText(text);
    return button;
}

RadioGroup* group(QWidget* parent, QRect geometry, const QString& title, const QStringList& items,
                  const QString& name)
{
    auto* group = place<RadioGroup>(parent, geometry, name);
    group->setTitle(title);
    group->setItems(items);
    return group;
}

} // namespace

// The order of the calls matters. Tab order and connections dereference the control pointers,
// which are null until createControls has filled them. The slots use setup_ and host_, which are
// still null when they are connected; that holds because the ticker is not enabled before startUp.
WaveWindow::WaveWindow(wave::WaveState& state)
    : state_(state)
{
    setWindowTitle(QStringLiteral("Korvalis"));
    const QRect outer = layout::windowOnScreen;
    setOuterGeometry(outer.x(), outer.y(), outer.width(), outer.height());
    client()->setFont(windowFont(13, true));
    setTextColour(client(), navy, {QPalette::WindowText, QPalette::ButtonText, QPalette::Text});
    createControls();
    setTabOrder();
    connectControls();
    setup_ = new SetupModel(controls_, state_, this);
    // The host receives the window while host_ is still null, so host() must not be called from
    // within the host's constructor. The menu bar and the motion keys below need the finished
    // host.
    host_ = new ToolHost(*this);
    setMenuBar(host_->menuBar(), layout::menuBarHeight);
    motionKeys_ = new MotionKeys(*this, *host_);
}

void WaveWindow::createControls()
{
    WindowControls& c = controls_;
    c.drawingArea = place<Image>(client(), layout::drawingArea, tr("Kreslicí plocha se třemi vlnami"));
    c.principleNote = label(client(), layout::principleNote, tr("Princip superpozice"));
    c.principleNote->setFont(windowFont(11, false));
    c.formulaNote = label(client(), layout::formulaNote, tr("y = y1 + y2"));
    c.formulaNote->setFont(windowFont(13, true));
    // The client's navy was set before these labels were made, so the teal set on the labels
    // themselves prevails for the two notes.
    for (Label* note : {c.principleNote, c.formulaNote})
        setTextColour(note, teal, {QPalette::WindowText});

    c.wave1Panel = makePanel(client(), layout::wave1Panel);
    createWavePanel(c.wave1Panel, 1, c.wave1);
    c.wave2Panel = makePanel(client(), layout::wave2Panel);
    createWavePanel(c.wave2Panel, 2, c.wave2);
    c.motionPanel = makePanel(client(), layout::motionPanel);
    createMotionPanel();

    // Only made and given its interval here; startUp enables it once the controls hold their start
    // values.
    c.ticker = new Timer(this);
    c.ticker->setInterval(wave::tickMilliseconds);
}

// The settings of either wave: captions, readouts and bars for amplitude,
// wavelength and phase.
void WaveWindow::createWavePanel(QFrame* panel, int wave, WaveControls& controls)
{
    // Any number other than 1 selects the second wave's layout. The same number goes into the
    // accessible names, so wave 2 gives "Amplituda vlny 2".
    const layout::WavePanelControls& at = wave == 1 ? layout::wave1Controls : layout::wave2Controls;
    controls.amplitudeCaption = label(panel, at.amplitudeCaption, tr("Amplituda:"));
    controls.wavelengthCaption = label(panel, at.wavelengthCaption, tr("Vlnová délka:"));
    controls.phaseCaption = label(panel, at.phaseCaption, tr("Fáze:"));
    controls.amplitudeReadout = label(panel, at.amplitudeReadout);
    controls.wavelengthReadout = label(panel, at.wavelengthReadout);
    controls.phaseReadout = label(panel, at.phaseReadout);
    controls.amplitude = bar(panel, at.amplitudeBar, wave::amplitudeRange, tr("Amplituda vlny %1").arg(wave));
    controls.wavelength = bar(panel, at.wavelengthBar, wave::wavelengthRange, tr("Vlnová délka vlny %1").arg(wave));
    controls.phase = bar(panel, at.phaseBar, wave::phaseRange, tr("Fáze vlny %1").arg(wave));
}

void WaveWindow::createMotionPanel()
{
    WindowControls& c = controls_;
    // The parent of everything below is the panel, not the client area, because the layout gives
    // these rectangles relative to the motion panel.
    QWidget* const p = c.motionPanel;
    c.speed1Caption = label(p, layout::speed1Caption, tr("Vlna 1:"));
    c.speed2Caption = label(p, layout::speed2Caption, tr("Vlna 2:"));
    c.speedCaption = label(p, layout::speedCaption, tr("Rychlost vlnění:"));
    c.speed1Readout = label(p, layout::speed1Readout);
    c.speed2Readout = label(p, layout::speed2Readout);
    c.showWave1 = button<QCheckBox>(p, layout::showWave1Box, TraceNames::caption(wave::Trace::One),
                                    tr("Zobrazit vlnu 1"));
    c.showWave2 = button<QCheckBox>(p, layout::showWave2Box, TraceNames::caption(wave::Trace::Two),
                                    tr("Zobrazit vlnu 2"));
    c.showResult = button<QCheckBox>(p, layout::showResultBox, TraceNames::caption(wave::Trace::Result),
                                     tr("Zobrazit výslednou vlnu"));
    c.directionGroup = group(p, layout::directionGroup, tr("směr pohybu vln:"),
                             groupItems::direction(),
                             tr("Směr pohybu vln"));
    c.speed1Bar = bar(p, layout::speed1Bar, wave::speedRange, tr("Rychlost vlny 1"));
    c.speed2Bar = bar(p, layout::speed2Bar, wave::speedRange, tr("Rychlost vlny 2"));
    c.baselineGroup = group(p, layout::baselinesGroup, tr("Sloučit vlny:"),
                            groupItems::baselines(),
                            tr("Sloučení základních čar vln"));
    c.stopStartButton = button<EnterButton>(p, layout::stopStartButton, tr("Stop"),
                                            tr("Zastavit pohyb vln"));
    c.stepForwardButton = button<EnterButton>(p, layout::stepForwardButton, tr("Fw"),
                                              tr("Krok vpřed"));
    c.stepBackButton = button<EnterButton>(p, layout::stepBackButton, tr("Rev"),
                                           tr("Krok zpět"));
}

// Tab visits the wave panels, then the motion panel in its own order; a radio
// group's buttons stand together so that Tab can land on the selected one.
void WaveWindow::setTabOrder()
{
    const WindowControls& c = controls_;
    std::vector<QWidget*> chain{c.wave1.amplitude, c.wave1.wavelength, c.wave1.phase,
                                c.wave2.amplitude, c.wave2.wavelength, c.wave2.phase,
                                c.showWave1,       c.showWave2,        c.showResult};
    const auto addGroup = [&chain](const RadioGroup* group) {
        for (int i = 0; i < group->count(); ++i)
            chain.push_back(group->button(i));
    };
    addGroup(c.directionGroup);
    chain.insert(chain.end(), {c.speed1Bar, c.speed2Bar});
    addGroup(c.baselineGroup);
    chain.insert(chain.end(), {c.stopStartButton, c.stepForwardButton, c.stepBackButton});
    // Links neighbours pair by pair, from the front: first to second, second to third, and so on.
    // Qt builds a chain correctly only in this sequence, so a new control belongs at its place in
    // the vector, not in a separate call afterwards.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// The bars of amplitude, wavelength and phase, the boxes and the direction
// group need no connection: a frame reads them when it needs them.
void WaveWindow::connectControls()
{
    const WindowControls& c = controls_;
    // The lambdas reach the state through this, not through the local reference c, so nothing they
    // hold ends with this function.
    connect(c.speed1Bar, &ScrollBar::valueChanged, this, [this](int value) { wave::setSpeed1(state_, value); });
    connect(c.speed2Bar, &ScrollBar::valueChanged, this, [this](int value) { wave::setSpeed2(state_, value); });
    connect(c.baselineGroup, &RadioGroup::itemSelected, this, [this](int index) { wave::merge(state_, index); });
    connect(c.stopStartButton, &EnterButton::clicked, this, &WaveWindow::toggleMotion);
    connect(c.stepForwardButton, &EnterButton::clicked, this, &WaveWindow::stepForward);
    connect(c.stepBackButton, &EnterButton::clicked, this, &WaveWindow::stepBack);
    connect(c.ticker, &Timer::ticked, this, &WaveWindow::onTick);
}

// Selecting the first baseline mode sets the baselines at once, through the
// group's own connection: the only slot that runs inside another.
void WaveWindow::startUp()
{
    const WindowControls& c = controls_;
    c.drawingArea->canvas().setBrushColor(groundColour);
    for (QCheckBox* box : {c.showWave1, c.showWave2, c.showResult})
        box->setChecked(true);
    c.directionGroup->setItemIndex(0);
    c.baselineGroup->setItemIndex(0);
    // The flag and the button's caption are set together, because showMotionState changes only the
    // button and never the state.
    state_.running = 1;
    showMotionState(true);
    // No slot of the window listens to these bars; the values wait in the controls until a frame
    // reads them.
    c.wave1.amplitude->setValue(wave::startAmplitude);
    c.wave2.amplitude->setValue(wave::startAmplitude);
    c.wave1.wavelength->setValue(wave::startWavelength);
    c.wave2.wavelength->setValue(wave::startWavelength);
    c.ticker->setEnabled(true);
    host_->resetOffsets();
}

// Changes the state only and draws nothing; the moved waves show with the next frame.
void WaveWindow::setOffsets(std::int32_t shift1, std::int32_t shift2)
{
    state_.shift1 = shift1;
    state_.shift2 = shift2;
}

void WaveWindow::setReflection(std::int32_t kind, std::int32_t endColumn, bool fromRest)
{
    state_.reflection = kind;
    state_.endColumn = endColumn;
    state_.fromRest = fromRest ? 1 : 0;
    if (fromRest && state_.fromRest == 0)
        state_.restShift1 = state_.shift1;
}

// A changed frame's picture and readouts are repainted at once, together,
// instead of at the next turn of the event loop: one turn of it less per tick.
void WaveWindow::onTick()
{
    // The state advances before the frame is drawn, so the picture shows the waves after this
    // tick. Below, only update requests of this window are delivered early; other posted events
    // keep their turn. An unchanged frame skips that step.
    wave::tick(state_, direction());
    if (drawFrame())
        QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
}

bool WaveWindow::drawFrame()
{
    Frame frame(state_, *setup_, controls_.drawingArea->canvas(), traceColours_);
    // The Frame lives for one call, but the cache is a member of the window, so deflections can be
    // reused from one frame to the next.
    frame.setDeflectionCache(&deflections_);
    // Taken before any drawing, since drawing a frame can alter the state. What is remembered
    // later are therefore the inputs the frame started from.
    const FrameInputs inputs = FrameInputs::of(state_, *setup_);
    // An active overlay forces a new drawing even when the inputs are equal, because the
    // comparison knows nothing of what the overlay paints.
    const bool changed = host_->hasActiveOverlay() || !drawnFrame_.shows(inputs, *controls_.drawingArea);
    if (changed)
        drawChangedFrame(frame, inputs);
    else
        frame.refreshState();
    // Must come after the drawing or refresh above, since the phase readouts are taken from the
    // state that the frame leaves behind.
    writeReadouts();
    emit frameShown();
    return changed;
}

// The new frame differs from the bitmap only where either of them has
// anything but ground; a frame that fails is forgotten, and the whole area is
// repainted. Overlays repaint the whole area too, and leave a frame that is
// not known.
void WaveWindow::drawChangedFrame(Frame& frame, const FrameInputs& inputs)
{
    Image* view = controls_.drawingArea;
    // Must be read before forget, which drops the remembered frame. It is empty when no known
    // frame is on the area, and then the whole rectangle is repainted.
    const std::optional<QRegion> before = drawnFrame_.extentOn(*view);
    drawnFrame_.forget();
    // Declared outside the lambda because the extent is needed again below, as the next frame's
    // "before".
    QRegion extent;
    view->drawAndUpdate([&frame, &before, &extent, view] {
        frame.draw();
        extent = frame.extent();
        return before ? *before + extent : QRegion(view->rect());
    });
    // While an overlay is active nothing is remembered, so the first frame after it is switched
    // off is drawn anew over the whole area and the overlay's marks disappear.
    if (host_->hasActiveOverlay())
        paintOverlays();
    else
        drawnFrame_.remember(inputs, *view, extent);
}

void WaveWindow::paintOverlays()
{
    // Overlays paint in the order they were added, so a later one covers an earlier one where they
    // meet.
    for (const FrameOverlay* overlay : host_->overlays())
        if (overlay->isActive())
            controls_.drawingArea->canvas().paintOver(
                [this, overlay](QPainter& painter) { overlay->paint(painter, state_); });
}

// Amplitude, wavelength and speed are the bars' whole numbers, while the phases come from the
// state as decimals and so can differ from the phase bars.
void WaveWindow::writeReadouts()
{
    const WindowControls& c = controls_;
    const auto number = [](const ScrollBar* bar) { return QString::number(bar->value()); };
    const NumberFormat& format = numberFormat();
    c.wave1.amplitudeReadout->setText(number(c.wave1.amplitude));
    c.wave1.wavelengthReadout->setText(number(c.wave1.wavelength));
    c.wave1.phaseReadout->setText(format.decimal(state_.phase1));
    c.wave2.amplitudeReadout->setText(number(c.wave2.amplitude));
    c.wave2.wavelengthReadout->setText(number(c.wave2.wavelength));
    c.wave2.phaseReadout->setText(format.decimal(state_.phase2));
    c.speed1Readout->setText(number(c.speed1Bar));
    c.speed2Readout->setText(number(c.speed2Bar));
}

void WaveWindow::toggleMotion()
{
    // 1 becomes 0, and any other value becomes 1. The ticker keeps running either way, so frames
    // still follow the controls while the waves stand still.
    state_.running = state_.running == 1 ? 0 : 1;
    showMotionState(state_.running == 1);
}

// The Stop/Start button says what a press does; a screen reader says it in words.
void WaveWindow::showMotionState(bool running)
{
    EnterButton* button = controls_.stopStartButton;
    button->setText(running ? tr("Stop") : tr("Start"));
    button->setAccessibleName(running ? tr("Zastavit pohyb vln") : tr("Spustit pohyb vln"));
}

// Neither step draws; the moved waves appear with the next tick's frame, which comes even when the
// motion is stopped.
void WaveWindow::stepForward() { wave::Fw(state_, direction()); }

void WaveWindow::stepBack() { wave::Rev(state_, direction()); }

// Asked anew at every tick and step, so a newly selected direction applies from the next one.
std::int32_t WaveWindow::direction() const { return setup_->direction(); }
