/*
 * Builds a full-screen set of large controls around a projector picture and keeps them in step
 * with the main window's model. Clicks and drags go out to the set-up model or to the main
 * window's actions; the state comes back through showModel, which runs after a frame or a change
 * of the set-up. The constructor creates the controls without places, and placeControls gives them
 * geometry and fonts from the window's size. The order matters: controls must exist before they
 * are placed, and the view must be visible before showModel does its work.
 */
#include "lesson/ClassroomView.h"

#include "frame/TraceNames.h"
#include "lesson/ClassroomValue.h"
#include "physics/PhysicsTools.h"
#include "physics/ProbeTool.h"
#include "physics/ProbeWindow.h"
#include "physics/ScenarioMenu.h"
#include "physics/SoundTool.h"
#include "picture/PictureTools.h"
#include "picture/ProjectorView.h"
#include "wave/DrawingArea.h"
#include "wave/Setup.h"
#include "widgets/NumberFormat.h"
#include "widgets/ScreenFit.h"
#include "widgets/TextFont.h"
#include "widgets/TouchMenuStyle.h"
#include "window/GroupItems.h"
#include "window/MotionKeys.h"
#include "window/SetupModel.h"
#include "window/ToolHost.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

const QColor silver(192, 192, 192);
const QColor panelGround(224, 224, 224);

// A held − or + steps as a held arrow of a bar does.
constexpr int repeatDelay = 500;
// Both times are in milliseconds: after half a second a held button steps about 20 times a second.
constexpr int repeatInterval = 50;

// Looks the text up in the main window's translation context, so both windows share one
// translation. The text must match the one used there letter for letter, or it stays untranslated.
QString windowText(const char* text) { return QCoreApplication::translate("WaveWindow", text); }

// Indexed by ClassroomLayout::Value, so the order must follow that enum. Speed has no text here
// because valueCaption answers it before reading the array.
const char* const valueCaptions[] = {"Amplituda:", "Vlnová délka:", "Fáze:", nullptr};

QString valueCaption(ClassroomLayout::Value value)
{
    if (value == ClassroomLayout::Speed)
        return QCoreApplication::translate("ClassroomView", "Rychlost:");
    return windowText(valueCaptions[value]);
}

// The bar's name in the main window, for the value's accessible names.
QString barName(int wave, ClassroomLayout::Value value)
{
    // Here and in the switches below, default stands for the speed; a new kind of value needs its
    // own case in each of them, or it would act on the speed.
    switch (value) {
    case ClassroomLayout::Amplitude:
        return windowText("Amplituda vlny %1").arg(wave);
    case ClassroomLayout::Wavelength:
        return windowText("Vlnová délka vlny %1").arg(wave);
    case ClassroomLayout::Phase:
        return windowText("Fáze vlny %1").arg(wave);
    default:
        return windowText(wave == 1 ? "Rychlost vlny 1" : "Rychlost vlny 2");
    }
}

// The limits serve only to give a value box its number of steps; setValue passes a number on
// without checking it against them.
wave::ControlRange rangeOf(ClassroomLayout::Value value)
{
    switch (value) {
    case ClassroomLayout::Amplitude:
        return wave::amplitudeRange;
    case ClassroomLayout::Wavelength:
        return wave::wavelengthRange;
    case ClassroomLayout::Phase:
        return wave::phaseRange;
    default:
        return wave::speedRange;
    }
}

// Reads the setting that setValue writes for the same value; steps and drags depend on the two
// agreeing.
std::int32_t valueOf(const wave::WaveSettings& settings, ClassroomLayout::Value value)
{
    switch (value) {
    case ClassroomLayout::Amplitude:
        return settings.amplitude;
    case ClassroomLayout::Wavelength:
        return settings.wavelength;
    case ClassroomLayout::Phase:
        return settings.phase;
    default:
        return settings.speed;
    }
}

void setValue(SetupModel& setup, int wave, ClassroomLayout::Value value, std::int32_t to)
{
    switch (value) {
    case ClassroomLayout::Amplitude:
        return setup.setAmplitude(wave, to);
    case ClassroomLayout::Wavelength:
        return setup.setWavelength(wave, to);
    case ClassroomLayout::Phase:
        return setup.setPhase(wave, to);
    default:
        return setup.setSpeed(wave, to);
    }
}

// A toggle that is on shows a strip along its bottom edge, plain to see
// from the back of a classroom, besides the style's pressed look.
class ToggleButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // The strip is a tenth of the height but at least 4 pixels, and ends 4 pixels above the bottom
    // edge. A button 60 high gets a strip of 6 pixels starting at y = 50.
    void paintEvent(QPaintEvent* event) override
    {
        QPushButton::paintEvent(event);
        if (!isChecked())
            return;
        QPainter painter(this);
        const int strip = std::max(4, height() / 10);
        painter.fillRect(QRect(4, height() - 4 - strip, width() - 8, strip), palette().color(QPalette::Highlight));
    }
};

// showModel runs after each frame, and setting a button's text makes Qt lay out and paint it
// again, so an unchanged text is left alone.
void setTextIfNew(QPushButton* button, const QString& text)
{
    if (button->text() != text)
        button->setText(text);
}

} // namespace

// The main window is the parent, so it owns the view, while Qt::Window makes the view a top-level
// window instead of a part of the parent's area.
ClassroomView::ClassroomView(ToolHost& host, PictureTools& pictures, PhysicsTools& physics)
    : QWidget(&host.window(), Qt::Window)
    , host_(host)
    , pictures_(pictures)
    , physics_(physics)
{
    setWindowTitle(tr("Zobrazení pro tabuli")); // the window system adds the program's name
    setAccessibleName(tr("Zobrazení pro tabuli"));
    setFocusPolicy(Qt::StrongFocus);
    picture_ = new ProjectorView(host_, this);
    picture_->setStyle(pictures_.palette().print());
    picture_->setHeading(pictures_.projectorHeading());
    connect(&pictures_, &PictureTools::projectorHeadingChanged, picture_, &ProjectorView::setHeading);
    // The probe works in positions of the drawing area, so it is given the function that converts
    // a point of this picture to them.
    physics_.probe().watch(*picture_, [picture = picture_](QPointF point) { return picture->toArea(point); });
    createBottomRow();
    createWavePanel(1);
    createWavePanel(2);
    createMotionPanel();
    connect(&host_, &ToolHost::frameShown, this, &ClassroomView::showModel);
    connect(&host_.setup(), &SetupModel::changed, this, &ClassroomView::showModel);
    // The palettes are actions shared with the main window, so a choice made in either place
    // restyles this picture. The style is read anew from the picture tools each time.
    for (QAction* palette : pictures_.actions().palettes)
        connect(palette, &QAction::triggered, this, [this] { picture_->setStyle(pictures_.palette().print()); });
    showModel();
}

// The view is the parent and so owns each button. A checkable one is a ToggleButton, which adds
// the strip for its on state.
QPushButton* ClassroomView::button(const QString& text, const QString& accessibleName, bool checkable)
{
    QPushButton* made = checkable ? new ToggleButton(text, this) : new QPushButton(text, this);
    made->setCheckable(checkable);
    made->setAccessibleName(accessibleName);
    made->setToolTip(accessibleName);
    // The keyboard stays with the view, whose keys are the window's.
    made->setFocusPolicy(Qt::NoFocus);
    return made;
}

QPushButton* ClassroomView::toggle(const QString& text, const QString& accessibleName)
{
    return button(text, accessibleName, true);
}

// Fills bottom_ by the enumerators of ClassroomLayout. placeControls uses each slot without a
// check for null, so a new enumerator needs its button here.
void ClassroomView::createBottomRow()
{
    using L = ClassroomLayout;
    const MotionKeys& keys = host_.motionKeys();
    bottom_[L::StopStart] = button(windowText("Stop"), windowText("Zastavit pohyb vln"));
    // The click triggers the main window's own action, so button and key take the same path.
    connect(bottom_[L::StopStart], &QPushButton::clicked, keys.stopStart(), &QAction::trigger);
    bottom_[L::Rev] = button(windowText("Rev"), windowText("Krok zpět"));
    connect(bottom_[L::Rev], &QPushButton::clicked, keys.stepBack(), &QAction::trigger);
    bottom_[L::Fw] = button(windowText("Fw"), windowText("Krok vpřed"));
    connect(bottom_[L::Fw], &QPushButton::clicked, keys.stepForward(), &QAction::trigger);
    // While a button with auto-repeat is held, Qt emits clicked again at each interval, so holding
    // Rev or Fw triggers its action repeatedly.
    for (QPushButton* held : {bottom_[L::Rev], bottom_[L::Fw]}) {
        held->setAutoRepeat(true);
        held->setAutoRepeatDelay(repeatDelay);
        held->setAutoRepeatInterval(repeatInterval);
    }

    bottom_[L::Setups] = button(tr("Pokusy"), tr("Připravené pokusy"));
    connect(bottom_[L::Setups], &QPushButton::clicked, this, [this] { popUp(*setupsMenu(), *bottom_[L::Setups]); });

    QAction* envelope = physics_.envelopeAction();
    bottom_[L::Envelope] = toggle(tr("Obálka"), envelope->text());
    // A click has already flipped the button when the action is triggered; the action's toggled
    // signal then sets the button to the action's state. There is no loop, because setChecked does
    // not emit clicked.
    connect(bottom_[L::Envelope], &QPushButton::clicked, envelope, &QAction::trigger);
    connect(envelope, &QAction::toggled, bottom_[L::Envelope], &QPushButton::setChecked);

    ProbeTool& probe = physics_.probe();
    bottom_[L::Probe] = toggle(tr("Sonda"), tr("Sonda uprostřed kreslicí plochy, nebo ji odebrat"));
    connect(bottom_[L::Probe], &QPushButton::clicked, this, [this, &probe] {
        // The probe itself decides which way the click goes: a column means it is placed, so it is
        // removed; otherwise it is placed at the middle column.
        if (probe.column()) {
            probe.remove();
            return;
        }
        probe.place(wave::areaWidth / 2);
        // Its window stands in front of the view, not behind it.
        probe.probeWindow().raise();
    });
    connect(&probe, &ProbeTool::presenceChanged, bottom_[L::Probe], &QPushButton::setChecked);

    QAction* hear = physics_.sound().hearAction();
    bottom_[L::Sound] = toggle(tr("Zvuk"), hear->text());
    connect(bottom_[L::Sound], &QPushButton::clicked, this, [this, hear] {
        hear->trigger();
        // If triggering leaves the action's state as it was, toggled is not emitted and the button
        // would keep the flip from the click. Copying the state here covers that case.
        bottom_[ClassroomLayout::Sound]->setChecked(hear->isChecked());
    });
    connect(hear, &QAction::toggled, bottom_[L::Sound], &QPushButton::setChecked);

    paletteMenu_ = new QMenu(this);
    paletteMenu_->setAccessibleName(tr("Barvy vln"));
    // The menu only shows these actions and does not own them; their check marks are the same here
    // as in the main window.
    for (QAction* palette : pictures_.actions().palettes)
        paletteMenu_->addAction(palette);
    bottom_[L::Palette] = button(tr("Barvy"), tr("Barvy vln"));
    connect(bottom_[L::Palette], &QPushButton::clicked, this, [this] { popUp(*paletteMenu_, *bottom_[L::Palette]); });

    bottom_[L::Panels] = toggle(tr("Panely"), tr("Ukázat nebo skrýt panely vln"));
    // Checked before the connection is made, because setPanelsShown leads to placeControls, which
    // would meet the null pointers of controls not created yet.
    bottom_[L::Panels]->setChecked(true);
    connect(bottom_[L::Panels], &QPushButton::toggled, this, &ClassroomView::setPanelsShown);

    bottom_[L::Leave] = button(tr("Zavřít"), tr("Zavřít zobrazení pro tabuli"));
    connect(bottom_[L::Leave], &QPushButton::clicked, this, &QWidget::close);
}

// Waves are numbered 1 and 2, as in the set-up model, while waves_ counts from 0.
void ClassroomView::createWavePanel(int wave)
{
    WaveControls& controls = waves_[static_cast<std::size_t>(wave - 1)];
    const wave::Trace trace = wave == 1 ? wave::Trace::One : wave::Trace::Two;
    controls.shown = toggle(TraceNames::caption(trace), windowText(wave == 1 ? "Zobrazit vlnu 1" : "Zobrazit vlnu 2"));
    // Connected to clicked, which only a user's click emits here. showModel sets the same button
    // with setChecked, and that must not write to the model.
    connect(controls.shown, &QPushButton::clicked, this,
            [this, trace](bool on) { host_.setup().setShown(trace, on); });
    for (int i = 0; i < ClassroomLayout::valueCount; ++i) {
        const auto value = static_cast<ClassroomLayout::Value>(i);
        ValueControls& row = controls.values[static_cast<std::size_t>(i)];
        const QString name = barName(wave, value);
        row.minus = button(QStringLiteral("\u2212"), tr("%1: méně").arg(name));
        row.plus = button(QStringLiteral("+"), tr("%1: více").arg(name));
        for (QPushButton* held : {row.minus, row.plus}) {
            held->setAutoRepeat(true);
            held->setAutoRepeatDelay(repeatDelay);
            held->setAutoRepeatInterval(repeatInterval);
        }
        connect(row.minus, &QPushButton::clicked, this, [this, wave, value] { step(wave, value, -1); });
        connect(row.plus, &QPushButton::clicked, this, [this, wave, value] { step(wave, value, +1); });
        const wave::ControlRange range = rangeOf(value);
        // Both functions go to the model at each call, so a drag starts from the present value
        // even if the main window has changed it since.
        row.value = new ClassroomValue(
            valueCaption(value), range.maximum - range.minimum,
            [this, wave, value] { return valueOf(host_.setup().wave(wave), value); },
            [this, wave, value](std::int32_t to) { setValue(host_.setup(), wave, value, to); }, this);
        row.value->setAccessibleName(name);
        row.value->setToolTip(tr("%1: táhněte doleva nebo doprava").arg(name));
    }
}

void ClassroomView::createMotionPanel()
{
    result_ = toggle(TraceNames::caption(wave::Trace::Result), windowText("Zobrazit výslednou vlnu"));
    connect(result_, &QPushButton::clicked, this, [this](bool on) { host_.setup().setShown(wave::Trace::Result, on); });
    const QStringList directions = groupItems::direction();
    // The array sets the number of buttons, so the list of names must have at least as many
    // entries: two here and three for the baselines.
    for (std::size_t i = 0; i < direction_.size(); ++i) {
        direction_[i] = toggle(directions[static_cast<int>(i)],
                               windowText("Směr pohybu vln") + QStringLiteral(": ") + directions[static_cast<int>(i)]);
        connect(direction_[i], &QPushButton::clicked, this, [this, i] {
            host_.setup().setDirection(static_cast<std::int32_t>(i));
            // A click on the direction already chosen turns its button off, and the model may have
            // no change to report. Showing the model at once turns it on again, so the buttons act
            // as an exclusive group.
            showModel();
        });
    }
    const QStringList baselines = groupItems::baselines();
    for (std::size_t i = 0; i < baselines_.size(); ++i) {
        baselines_[i] = toggle(baselines[static_cast<int>(i)], windowText("Sloučení základních čar vln") +
                                                                   QStringLiteral(": ") + baselines[static_cast<int>(i)]);
        connect(baselines_[i], &QPushButton::clicked, this, [this, i] {
            host_.setup().setBaselines(static_cast<std::int32_t>(i));
            // Restores the one checked button, as for the direction.
            showModel();
        });
    }
}

// Like the two lookups below, it takes wave 1 or 2; 0 would wrap to a huge index.
QPushButton* ClassroomView::minusButton(int wave, ClassroomLayout::Value value) const
{
    return waves_[static_cast<std::size_t>(wave - 1)].values[value].minus;
}

QPushButton* ClassroomView::plusButton(int wave, ClassroomLayout::Value value) const
{
    return waves_[static_cast<std::size_t>(wave - 1)].values[value].plus;
}

ClassroomValue* ClassroomView::valueBox(int wave, ClassroomLayout::Value value) const
{
    return waves_[static_cast<std::size_t>(wave - 1)].values[value].value;
}

QMenu* ClassroomView::setupsMenu() const { return physics_.scenarioMenu(); }

// One step as one click of the bar's arrow: the control clamps it.
void ClassroomView::step(int wave, ClassroomLayout::Value value, int by)
{
    SetupModel& setup = host_.setup();
    setValue(setup, wave, value, valueOf(setup.wave(wave), value) + by);
}

// A menu of the view opens above its button, with items for a finger.
void ClassroomView::popUp(QMenu& menu, const QPushButton& above)
{
    // Applied before the size is asked for, so that the height used below is that of the enlarged
    // items.
    TouchMenuStyle::apply(menu, true);
    const QSize size = menu.sizeHint();
    const QPoint corner = above.mapToGlobal(QPoint(0, 0));
    // A button whose top is at y = 1000 gets a menu 400 high at y = 600. One 1200 high would start
    // at -200, so it is held at 0.
    menu.popup(QPoint(corner.x(), std::max(0, corner.y() - size.height())));
}

void ClassroomView::open()
{
    // Showing comes first: placeControls needs the size of the window, and showModel returns at
    // once while the view is hidden.
    ScreenFit::showFullScreenOn(*this, host_.window().screen(), screenFollower_);
    placeControls();
    showModel();
    picture_->redraw();
}

// Serves both the Panely button and a direct call. If the button differs, setChecked emits toggled
// and calls this method again with the same value; that inner call finds them equal, so it goes no
// deeper.
void ClassroomView::setPanelsShown(bool shown)
{
    panelsShown_ = shown;
    if (bottom_[ClassroomLayout::Panels]->isChecked() != shown)
        bottom_[ClassroomLayout::Panels]->setChecked(shown);
    placeControls();
}

void ClassroomView::placeControls()
{
    // Kept in a member because paintEvent fills the panel frames from the same layout.
    layout_ = ClassroomLayout::of(size(), panelsShown_);
    const int unit = layout_.unit;
    // The fonts grow with the unit above a lower limit: a unit of 80 gives 24 and 40, a unit of 40
    // gives 14 instead of 12, and 20.
    const QFont font = textFont(std::max(14, unit * 3 / 10));
    const QFont large = textFont(std::max(20, unit / 2));
    picture_->setGeometry(layout_.picture);
    for (std::size_t i = 0; i < bottom_.size(); ++i) {
        bottom_[i]->setGeometry(layout_.bottom[i]);
        bottom_[i]->setFont(font);
    }
    // Panel controls are placed even while hidden, so visibility follows panelsShown_ alone. The
    // bottom row is outside this, which keeps the Panely button within reach to bring them back.
    const auto place = [this](QWidget* widget, const QRect& at, const QFont& with) {
        widget->setGeometry(at);
        widget->setFont(with);
        widget->setVisible(panelsShown_);
    };
    for (std::size_t w = 0; w < waves_.size(); ++w) {
        const ClassroomLayout::WavePanel& at = layout_.waves[w];
        place(waves_[w].shown, at.shown, font);
        for (std::size_t i = 0; i < waves_[w].values.size(); ++i) {
            place(waves_[w].values[i].minus, at.values[i].minus, large);
            place(waves_[w].values[i].value, at.values[i].value, font);
            place(waves_[w].values[i].plus, at.values[i].plus, large);
        }
    }
    place(result_, layout_.motion.result, font);
    for (std::size_t i = 0; i < direction_.size(); ++i)
        place(direction_[i], layout_.motion.direction[i], font);
    for (std::size_t i = 0; i < baselines_.size(); ++i)
        place(baselines_[i], layout_.motion.baselines[i], font);
    // The panel frames are painted by the view itself, so they need a repaint when the layout
    // changes.
    update();
}

// The controls show the model as it stands; only what changed is set.
void ClassroomView::showModel()
{
    // Frames keep arriving while the view is hidden; open calls this again after showing, which
    // catches up with all that was skipped.
    if (!isVisible())
        return;
    const SetupModel& setup = host_.setup();
    const bool running = setup.isRunning();
    // The button names what the next press does, not the present state, and its accessible name
    // follows.
    setTextIfNew(bottom_[ClassroomLayout::StopStart], running ? windowText("Stop") : windowText("Start"));
    bottom_[ClassroomLayout::StopStart]->setAccessibleName(running ? windowText("Zastavit pohyb vln")
                                                                   : windowText("Spustit pohyb vln"));
    const NumberFormat& format = host_.numberFormat();
    const wave::WaveState& state = host_.state();
    for (int wave = 1; wave <= 2; ++wave) {
        WaveControls& controls = waves_[static_cast<std::size_t>(wave - 1)];
        controls.shown->setChecked(setup.isShown(wave == 1 ? wave::Trace::One : wave::Trace::Two));
        const wave::WaveSettings settings = setup.wave(wave);
        for (int i = 0; i < ClassroomLayout::valueCount; ++i) {
            const auto value = static_cast<ClassroomLayout::Value>(i);
            // The phase shown is the decimal one of the current wave state, while the others are
            // the integers of the settings. Dragging and stepping the phase still work on the
            // setting's integer.
            const QString text = value == ClassroomLayout::Phase
                                     ? format.decimal(wave == 1 ? state.phase1 : state.phase2)
                                     : QString::number(valueOf(settings, value));
            controls.values[static_cast<std::size_t>(i)].value->setText(text);
        }
    }
    result_->setChecked(setup.isShown(wave::Trace::Result));
    // Comparing each index with the model leaves at most one button of the group checked.
    for (std::size_t i = 0; i < direction_.size(); ++i)
        direction_[i]->setChecked(setup.direction() == static_cast<std::int32_t>(i));
    for (std::size_t i = 0; i < baselines_.size(); ++i)
        baselines_[i]->setChecked(setup.baselines() == static_cast<std::int32_t>(i));
    // These come from the tools, not from the set-up model. setChecked emits toggled but not
    // clicked, and these three buttons act on clicked, so refreshing them triggers nothing.
    bottom_[ClassroomLayout::Envelope]->setChecked(physics_.envelopeAction()->isChecked());
    bottom_[ClassroomLayout::Probe]->setChecked(physics_.probe().column().has_value());
    bottom_[ClassroomLayout::Sound]->setChecked(physics_.sound().hearAction()->isChecked());
}

void ClassroomView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeControls();
}

void ClassroomView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Child widgets paint after their parent, so the ground and the frames end up behind the
    // controls.
    painter.fillRect(rect(), silver);
    if (!panelsShown_)
        return;
    for (const ClassroomLayout::WavePanel& wave : layout_.waves)
        painter.fillRect(wave.frame, panelGround);
    painter.fillRect(layout_.motion.frame, panelGround);
}

void ClassroomView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // The keypad flag is dropped so that a key counts as unmodified wherever it sits on the
    // keyboard.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier)
        close();
    else if ((key == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
             (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier))
        host_.openContextMenu(*picture_, picture_->rect().center(), true);
    else
        QWidget::keyPressEvent(event);
}

void ClassroomView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Esc, the Zavřít button and the View menu item all leave through close, which hides the view,
    // so this one place reports each of them.
    emit closed();
}
