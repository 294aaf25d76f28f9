/*
 * Measures whether the window's texts fit the room the layout gives them, once for Czech and once
 * for English. The fixture installs the translator, builds and starts a real window, and turns its
 * ticker off, so the tests only read finished controls. Captions are held against the layout's
 * rectangles; boxes, buttons and group titles against the widths their widgets really have. A
 * failure prints the text that is too wide.
 */
#include "wave/WaveState.h"
#include "widgets/EnterButton.h"
#include "widgets/Label.h"
#include "widgets/Language.h"
#include "widgets/RadioGroup.h"
#include "widgets/Timer.h"
#include "window/WaveWindow.h"
#include "window/WindowLayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The window made with the program's texts in one language.
class CaptionFit : public testing::TestWithParam<Language::Kind> {
protected:
    CaptionFit()
        : translator_(Language::programTexts(GetParam()))
    {
        // The translator goes in before the window is made, so that texts looked up during its
        // construction are already translated. A null translator is skipped here and in the
        // destructor.
        if (translator_)
            QApplication::installTranslator(translator_.get());
        window_ = std::make_unique<WaveWindow>(state_);
        window_->startUp();
        window_->ticker()->setEnabled(false);
    }
    ~CaptionFit() override
    {
        // Removing a translator sends a language change to the top-level widgets, so the window is
        // destroyed first.
        window_.reset();
        if (translator_)
            QApplication::removeTranslator(translator_.get());
    }

    const WindowControls& controls() const { return window_->controls(); }

private:
    std::unique_ptr<QTranslator> translator_;
    // Declared before the window that is built on it: members are destroyed in reverse order, so
    // the state outlives the window.
    wave::WaveState state_{};
    std::unique_ptr<WaveWindow> window_;
};

struct Caption {
    const Label* label;
    QRect place;
};

std::string named(const QWidget* widget, const QString& text)
{
    return (widget->accessibleName() + QStringLiteral(" „") + text + QStringLiteral("“")).toStdString();
}

// Each caption of the window within its place: the labels size themselves
// to their text, which must not reach the control beside them.
TEST_P(CaptionFit, EveryCaptionFitsItsPlace)
{
    const WindowControls& c = controls();
    const std::vector<Caption> captions = {
        {c.wave1.amplitudeCaption, layout::wave1Controls.amplitudeCaption},
        {c.wave1.wavelengthCaption, layout::wave1Controls.wavelengthCaption},
        {c.wave1.phaseCaption, layout::wave1Controls.phaseCaption},
        {c.wave2.amplitudeCaption, layout::wave2Controls.amplitudeCaption},
        {c.wave2.wavelengthCaption, layout::wave2Controls.wavelengthCaption},
        {c.wave2.phaseCaption, layout::wave2Controls.phaseCaption},
        {c.speedCaption, layout::speedCaption},
        {c.speed1Caption, layout::speed1Caption},
        {c.speed2Caption, layout::speed2Caption},
        {c.principleNote, layout::principleNote},
        {c.formulaNote, layout::formulaNote},
    };
    for (const Caption& caption : captions) {
        // An empty text has a width of 0 and would pass the next check unnoticed.
        ASSERT_FALSE(caption.label->text().isEmpty());
        // The limit is the layout's width, not the label's own, which follows the text and so
        // could not show an overlap.
        EXPECT_LE(caption.label->fontMetrics().horizontalAdvance(caption.label->text()), caption.place.width())
            << caption.label->text().toStdString();
    }
}

// The boxes and radio buttons hold their indicator and their text; the
// buttons their text and the style's margins; a group's title stays inside
// its frame.
TEST_P(CaptionFit, EveryButtonAndGroupHoldsItsText)
{
    const WindowControls& c = controls();
    for (const QCheckBox* box : {c.showWave1, c.showWave2, c.showResult})
        EXPECT_LE(box->sizeHint().width(), box->width()) << named(box, box->text());
    for (const RadioGroup* group : {c.directionGroup, c.baselineGroup}) {
        for (int i = 0; i < group->count(); ++i) {
            const QRadioButton* button = group->button(i);
            // The hint is the width the button needs, counted from its left edge: at x = 10 with a
            // hint of 90, the frame must be at least 100 wide.
            EXPECT_LE(button->geometry().x() + button->sizeHint().width(), group->width()) << named(group, button->text());
        }
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        // The style tells where the title starts; its length is then measured from the text
        // itself.
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        EXPECT_LE(title.left() + group->fontMetrics().horizontalAdvance(group->title()), group->width())
            << named(group, group->title());
    }
    for (const EnterButton* button : {c.stepBackButton, c.stopStartButton, c.stepForwardButton}) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + margin, button->width())
            << named(button, button->text());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionFit, testing::Values(Language::Kind::Czech, Language::Kind::English),
                         [](const testing::TestParamInfo<Language::Kind>& info) {
                             // The code becomes the end of the test's name, where GoogleTest takes
                             // only letters, digits and underscores.
                             return Language::code(info.param).toStdString();
                         });

} // namespace
