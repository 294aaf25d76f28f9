#include "StateCheck.h"

#include "Application.h"
#include "BitBtn.h"
#include "RadioGroup.h"
#include "ScrollBar.h"
#include "TForm1.h"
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

StateCheck::StateCheck(const TForm1& form, const WaveState& state)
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
    for (const ScrollBar* bar : {form_.ScrollBar1, form_.ScrollBar2, form_.ScrollBar3, form_.ScrollBar4,
                                 form_.ScrollBar5, form_.ScrollBar6, form_.ScrollBar7, form_.ScrollBar8})
        values.push_back(bar->position());
    for (const QCheckBox* box : {form_.CheckBox1, form_.CheckBox2, form_.CheckBox3})
        values.push_back(box->isChecked() ? 1 : 0);
    values.push_back(form_.RadioGroup1->itemIndex());
    values.push_back(form_.RadioGroup2->itemIndex());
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
        {"ScrollBar1", form_.ScrollBar1, 0, 100}, {"ScrollBar2", form_.ScrollBar2, 1, 1500},
        {"ScrollBar3", form_.ScrollBar3, 0, 100}, {"ScrollBar4", form_.ScrollBar4, 0, 100},
        {"ScrollBar5", form_.ScrollBar5, 1, 1500}, {"ScrollBar6", form_.ScrollBar6, 0, 100},
        {"ScrollBar7", form_.ScrollBar7, 0, 60},  {"ScrollBar8", form_.ScrollBar8, 0, 60},
    };
    for (const auto& b : bars) {
        const int position = b.bar->position();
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
    } groups[] = {{"RadioGroup1", form_.RadioGroup1}, {"RadioGroup2", form_.RadioGroup2}};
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
    if (form_.BitBtn1->caption() != caption)
        found.push_back("caption " + text(form_.BitBtn1->caption()) + " with running "
                        + std::to_string(state_.running));
    if (state_.speed1 != form_.ScrollBar7->position() || state_.speed2 != form_.ScrollBar8->position())
        found.push_back("speeds " + std::to_string(state_.speed1) + ", " + std::to_string(state_.speed2)
                        + " against bars " + std::to_string(form_.ScrollBar7->position()) + ", "
                        + std::to_string(form_.ScrollBar8->position()));
}
