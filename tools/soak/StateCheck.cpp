#include "StateCheck.h"

#include "Application.h"
#include "EnterButton.h"
#include "RadioGroup.h"
#include "ScrollBar.h"
#include "WaveWindow.h"
#include "WaveState.h"

#include <QCheckBox>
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

StateCheck::StateCheck(const WaveWindow& form, const wave::WaveState& state)
    : form_(form)
    , state_(state)
{
}

std::vector<std::string> StateCheck::violations() const
{
    std::vector<std::string> found;
    checkBars(found);
    checkGroups(found);
    checkMotion(found);
    const auto* application = qobject_cast<const Application*>(QCoreApplication::instance());
    if (application && application->errorBox())
        found.push_back("error box open: " + text(application->errorBox()->text()));
    return found;
}

std::vector<int> StateCheck::settings() const
{
    std::vector<int> values;
    for (const ScrollBar* bar : {form_.controls().wave1.amplitude, form_.controls().wave1.wavelength, form_.controls().wave1.phase, form_.controls().wave2.amplitude,
                                 form_.controls().wave2.wavelength, form_.controls().wave2.phase, form_.controls().speed1Bar, form_.controls().speed2Bar})
        values.push_back(bar->value());
    for (const QCheckBox* box : {form_.controls().showWave1, form_.controls().showWave2, form_.controls().showResult})
        values.push_back(box->isChecked() ? 1 : 0);
    values.push_back(form_.controls().directionGroup->itemIndex());
    values.push_back(form_.controls().baselineGroup->itemIndex());
    values.push_back(state_.running);
    return values;
}

void StateCheck::checkBars(std::vector<std::string>& found) const
{
    const struct {
        const char* name;
        const ScrollBar* bar;
        int min, max;
    } bars[] = {
        {"amplitude of wave 1", form_.controls().wave1.amplitude, 0, 100}, {"wavelength of wave 1", form_.controls().wave1.wavelength, 1, 1500},
        {"phase of wave 1", form_.controls().wave1.phase, 0, 100}, {"amplitude of wave 2", form_.controls().wave2.amplitude, 0, 100},
        {"wavelength of wave 2", form_.controls().wave2.wavelength, 1, 1500}, {"phase of wave 2", form_.controls().wave2.phase, 0, 100},
        {"speed of wave 1", form_.controls().speed1Bar, 0, 60},  {"speed of wave 2", form_.controls().speed2Bar, 0, 60},
    };
    for (const auto& b : bars) {
        const int position = b.bar->value();
        if (b.bar->minimum() != b.min || b.bar->maximum() != b.max)
            found.push_back(std::string(b.name) + " range " + std::to_string(b.bar->minimum()) + " ... "
                            + std::to_string(b.bar->maximum()));
        if (position < b.min || position > b.max)
            found.push_back(std::string(b.name) + " position " + std::to_string(position) + " out of range");
    }
}

void StateCheck::checkGroups(std::vector<std::string>& found) const
{
    const struct {
        std::string name;
        const RadioGroup* group;
    } groups[] = {{"direction group", form_.controls().directionGroup}, {"baseline group", form_.controls().baselineGroup}};
    for (const auto& [name, group] : groups) {
        const int index = group->itemIndex();
        if (index < 0 || index >= group->count()) {
            found.push_back(name + " index " + std::to_string(index));
            continue;
        }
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
    const QString caption = state_.running == 1 ? QStringLiteral("Stop") : QStringLiteral("Start");
    if (form_.controls().stopStartButton->text() != caption)
        found.push_back("caption " + text(form_.controls().stopStartButton->text()) + " with running "
                        + std::to_string(state_.running));
    if (state_.speed1 != form_.controls().speed1Bar->value() || state_.speed2 != form_.controls().speed2Bar->value())
        found.push_back("speeds " + std::to_string(state_.speed1) + ", " + std::to_string(state_.speed2)
                        + " against bars " + std::to_string(form_.controls().speed1Bar->value()) + ", "
                        + std::to_string(form_.controls().speed2Bar->value()));
}
