/*
 * Compares the controls of the window with the ranges, the setup and the wave state they must
 * agree with. violations() passes one list through three checks, each of which appends a line per
 * broken rule, then looks for an open error box. settings() flattens the same sources into numbers
 * for comparison between calls. The window and the state are held by reference and read afresh
 * each time, so both must outlive this object.
 */
#include "StateCheck.h"

#include "widgets/Application.h"
#include "widgets/EnterButton.h"
#include "widgets/RadioGroup.h"
#include "widgets/ScrollBar.h"
#include "window/WaveWindow.h"
#include "wave/WaveState.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QRadioButton>

#include <string>

namespace {

std::string text(const QString& string)
{
    return string.toStdString();
}

} // namespace

StateCheck::StateCheck(const WaveWindow& window, const wave::WaveState& state)
    : window_(window)
    , state_(state)
{
}

std::vector<std::string> StateCheck::violations() const
{
    std::vector<std::string> found;
    checkBars(found);
    checkGroups(found);
    checkMotion(found);
    // The cast gives null when the application is of another class, and the rule about the error
    // box is then skipped.
    const auto* application = qobject_cast<const Application*>(QCoreApplication::instance());
    if (application && application->errorBox())
        found.push_back("error box open: " + text(application->errorBox()->text()));
    return found;
}

std::vector<int> StateCheck::settings() const
{
    // Callers compare the values by position, so their order and number must stay the same from
    // call to call. The speed comes fourth for each wave, unlike in checkBars(), where both speeds
    // come last.
    const wave::Setup setup = window_.setup().snapshot();
    std::vector<int> values;
    for (const wave::WaveSettings& w : {setup.wave1, setup.wave2})
        values.insert(values.end(), {w.amplitude, w.wavelength, w.phase, w.speed});
    for (const bool shown : setup.shown)
        values.push_back(shown ? 1 : 0);
    // The run flag goes in as it is, not reduced to 0 or 1.
    values.insert(values.end(), {setup.direction, setup.baselines, state_.running});
    return values;
}

// The bars themselves: the range each was given and the position it holds.
void StateCheck::checkBars(std::vector<std::string>& found) const
{
    const WindowControls& c = window_.controls();
    // Each row ties a bar to the range it must have; both waves share the same ranges.
    const struct {
        const char* name;
        const ScrollBar* bar;
        wave::ControlRange range;
    } bars[] = {
        {"amplitude of wave 1", c.wave1.amplitude, wave::amplitudeRange},
        {"wavelength of wave 1", c.wave1.wavelength, wave::wavelengthRange},
        {"phase of wave 1", c.wave1.phase, wave::phaseRange},
        {"amplitude of wave 2", c.wave2.amplitude, wave::amplitudeRange},
        {"wavelength of wave 2", c.wave2.wavelength, wave::wavelengthRange},
        {"phase of wave 2", c.wave2.phase, wave::phaseRange},
        {"speed of wave 1", c.speed1Bar, wave::speedRange},
        {"speed of wave 2", c.speed2Bar, wave::speedRange},
    };
    for (const auto& b : bars) {
        const int position = b.bar->value();
        if (b.bar->minimum() != b.range.minimum || b.bar->maximum() != b.range.maximum)
            found.push_back(std::string(b.name) + " range " + std::to_string(b.bar->minimum()) + " ... "
                            + std::to_string(b.bar->maximum()));
        // The position is tested against the expected range, not the bar's own. A bar whose range
        // has grown too wide is reported once for the range, and again if its position has gone
        // beyond the expected one.
        if (!b.range.contains(position))
            found.push_back(std::string(b.name) + " position " + std::to_string(position) + " out of range");
    }
}

void StateCheck::checkGroups(std::vector<std::string>& found) const
{
    const struct {
        std::string name;
        const RadioGroup* group;
    } groups[] = {{"direction group", window_.controls().directionGroup},
                  {"baseline group", window_.controls().baselineGroup}};
    for (const auto& [name, group] : groups) {
        const int index = group->itemIndex();
        // Without a valid index there is nothing to hold the buttons against, so the group gets
        // this one line.
        if (index < 0 || index >= group->count()) {
            found.push_back(name + " index " + std::to_string(index));
            continue;
        }
        // Only the button at the index may be checked. With index 1 but button 2 checked, both
        // buttons are reported.
        for (int i = 0; i < group->count(); ++i)
            if (group->button(i)->isChecked() != (i == index))
                found.push_back(name + " button " + std::to_string(i) + " disagrees with index "
                                + std::to_string(index));
    }
}

void StateCheck::checkMotion(std::vector<std::string>& found) const
{
    if (state_.running != 0 && state_.running != 1)
        found.push_back("running " + std::to_string(state_.running));
    // Any value but 1 calls for "Start", so a run flag of 2 beside the caption "Stop" gives two
    // lines.
    const QString caption = state_.running == 1 ? QStringLiteral("Stop") : QStringLiteral("Start");
    const QString shown = window_.controls().stopStartButton->text();
    if (shown != caption)
        found.push_back("caption " + text(shown) + " with running " + std::to_string(state_.running));
    const wave::Setup setup = window_.setup().snapshot();
    // One differing speed is enough, and the line then shows both pairs.
    if (state_.speed1 != setup.wave1.speed || state_.speed2 != setup.wave2.speed)
        found.push_back("speeds " + std::to_string(state_.speed1) + ", " + std::to_string(state_.speed2)
                        + " against bars " + std::to_string(setup.wave1.speed) + ", "
                        + std::to_string(setup.wave2.speed));
}
