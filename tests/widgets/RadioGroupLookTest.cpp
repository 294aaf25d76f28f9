#include "widgets/TextFont.h"
#include "widgets/Form.h"
#include "widgets/RadioGroup.h"

#include "WidgetTestSupport.h"

#include <QFont>
#include <QStyleOptionButton>

#include <algorithm>
#include <vector>

namespace {

constexpr QRgb silver = 0xffc0c0c0;

struct GroupCase {
    const char* name;
    QSize size;
    QStringList items;
};

void PrintTo(const GroupCase& group, std::ostream* out)
{
    *out << group.name;
}

// Runs of rows, top to bottom, whose pixel in the given column is not silver.
struct InkRun {
    int top;
    int bottom;
};

std::vector<InkRun> inkRuns(const QImage& image, int x, int from, int to)
{
    std::vector<InkRun> runs;
    for (int y = from; y <= to; ++y) {
        if (image.pixel(x, y) == silver)
            continue;
        if (!runs.empty() && runs.back().bottom == y - 1)
            runs.back().bottom = y;
        else
            runs.push_back({y, y});
    }
    return runs;
}

// A group as the window has them: its size, its items, the window's font,
// on the window's silver.
class RadioGroupLookTest : public testing::TestWithParam<GroupCase> {
protected:
    void SetUp() override
    {
        QFont font = textFont(13);
        font.setBold(true);
        form.client()->setFont(font);
        form.setOuterGeometry(5, 2, 300, 200);
        group->setGeometry(QRect(QPoint(20, 20), GetParam().size));
        group->setTitle(QStringLiteral("Sloučit vlny:"));
        group->setItems(GetParam().items);
        group->setItemIndex(0);
        showActive(form);
        picture = form.client()->grab(group->geometry()).toImage().convertToFormat(QImage::Format_ARGB32);
    }

    // The frame's top and bottom lines: the outermost rows below the title
    // that are not silver at the group's right end, where no text reaches.
    InkRun frameLines() const
    {
        const std::vector<InkRun> runs = inkRuns(picture, picture.width() - 6, 0, picture.height() - 1);
        return runs.empty() ? InkRun{-1, -1} : InkRun{runs.front().top, runs.back().bottom};
    }

    int circleColumn(int index) const
    {
        QRadioButton* button = group->button(index);
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect indicator = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
        return button->mapTo(group, indicator.center()).x();
    }

    Form form;
    RadioGroup* group = new RadioGroup(form.client());
    QImage picture;
};

// Inside the frame, wherever no button stands, the group shows the window's silver.
TEST_P(RadioGroupLookTest, TheInsideIsTheWindowsSilver)
{
    const InkRun lines = frameLines();
    ASSERT_GE(lines.top, 0);
    const QRect inside = QRect(QPoint(4, lines.top + 2), QPoint(picture.width() - 5, lines.bottom - 2));
    int other = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            bool onButton = false;
            for (int i = 0; i < group->count(); ++i)
                onButton = onButton || group->button(i)->geometry().contains(x, y);
            other += !onButton && picture.pixel(x, y) != silver;
        }
    }
    EXPECT_EQ(other, 0) << "pixels of another colour; the middle is #" << std::hex
                        << (picture.pixel(picture.width() - 6, (lines.top + lines.bottom) / 2) & RGB_MASK);
}

// Down through the circles: the frame's top, each circle, the frame's bottom,
// each apart from the next by gaps of silver that differ by a row at most.
TEST_P(RadioGroupLookTest, TheCirclesStandApartAndEvenlySpread)
{
    const InkRun lines = frameLines();
    ASSERT_GE(lines.top, 0);
    const std::vector<InkRun> runs = inkRuns(picture, circleColumn(0), lines.top, lines.bottom);
    ASSERT_EQ(runs.size(), static_cast<std::size_t>(group->count()) + 2) << "circles touch each other or the frame";
    std::vector<int> gaps;
    for (std::size_t i = 1; i < runs.size(); ++i)
        gaps.push_back(runs[i].top - runs[i - 1].bottom - 1);
    const auto [fewest, most] = std::minmax_element(gaps.begin(), gaps.end());
    EXPECT_GE(*fewest, 1);
    EXPECT_LE(*most - *fewest, 1);
    for (int i = 1; i < group->count(); ++i)
        EXPECT_EQ(circleColumn(i), circleColumn(0)) << "one column";
}

INSTANTIATE_TEST_SUITE_P(
    WindowGroups, RadioGroupLookTest,
    testing::Values(GroupCase{"Direction", {161, 65}, {QStringLiteral("proti sobě"), QStringLiteral("stejným směrem")}},
                    GroupCase{"Baselines",
                              {97, 65},
                              {QStringLiteral("1, 2, 3"), QStringLiteral("1+2, 3"), QStringLiteral("1+2+3")}}),
    [](const testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

} // namespace
