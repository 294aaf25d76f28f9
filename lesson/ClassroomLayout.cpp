#include "lesson/ClassroomLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int margin = ClassroomLayout::gap;
// Between two panels of a column, more than between two rows of one.
constexpr int panelGap = 2 * ClassroomLayout::gap;
constexpr int waveRows = 1 + ClassroomLayout::valueCount;
constexpr int motionRows = 3;
constexpr int maximumUnit = 120;

// A value row is − , the value three units wide, +.
int columnWidth(int unit) { return 5 * unit + 2 * ClassroomLayout::gap; }

int rowsHeight(int rows, int unit) { return rows * unit + (rows - 1) * ClassroomLayout::gap; }

// The height of the panels stacked in columns: wave 1, wave 2, the motion
// in one column; wave 1 and the motion beside wave 2 in two; one each in three.
int panelsHeight(int columns, int unit)
{
    switch (columns) {
    case 1:
        return rowsHeight(waveRows, unit) * 2 + rowsHeight(motionRows, unit) + 2 * panelGap;
    case 2:
        return rowsHeight(waveRows, unit) + rowsHeight(motionRows, unit) + panelGap;
    default:
        return rowsHeight(waveRows, unit);
    }
}

class Stack {
public:
    Stack(int left, int top, int unit)
        : left_(left)
        , top_(top)
        , unit_(unit)
    {
    }
    QRect row()
    {
        const QRect rect(left_, top_, columnWidth(unit_), unit_);
        top_ += unit_ + ClassroomLayout::gap;
        return rect;
    }
    void endPanel() { top_ += panelGap - ClassroomLayout::gap; }

private:
    int left_;
    int top_;
    int unit_;
};

// A row cut into equal parts with gaps between them.
template <std::size_t count>
std::array<QRect, count> split(const QRect& row)
{
    constexpr int parts = static_cast<int>(count);
    const int width = (row.width() - (parts - 1) * ClassroomLayout::gap) / parts;
    std::array<QRect, count> rects;
    for (int i = 0; i < parts; ++i)
        rects[static_cast<std::size_t>(i)] =
            QRect(row.left() + i * (width + ClassroomLayout::gap), row.top(), width, row.height());
    return rects;
}

ClassroomLayout::WavePanel wavePanel(Stack& stack, int unit)
{
    ClassroomLayout::WavePanel panel;
    panel.shown = stack.row();
    for (ClassroomLayout::ValueRow& value : panel.values) {
        const QRect row = stack.row();
        value.minus = QRect(row.topLeft(), QSize(unit, unit));
        value.value = QRect(row.left() + unit + ClassroomLayout::gap, row.top(), 3 * unit, unit);
        value.plus = QRect(row.right() + 1 - unit, row.top(), unit, unit);
    }
    panel.frame = panel.shown.united(panel.values.back().plus).adjusted(-4, -4, 4, 4);
    stack.endPanel();
    return panel;
}

ClassroomLayout::MotionPanel motionPanel(Stack& stack)
{
    ClassroomLayout::MotionPanel panel;
    panel.result = stack.row();
    panel.direction = split<2>(stack.row());
    panel.baselines = split<3>(stack.row());
    panel.frame = panel.result.united(panel.baselines.back()).united(panel.baselines.front()).adjusted(-4, -4, 4, 4);
    stack.endPanel();
    return panel;
}

int largestUnit(QSize screen)
{
    const int wanted = static_cast<int>(std::lround(std::min(screen.width() / 24.0, screen.height() / 16.0)));
    return std::clamp(wanted, ClassroomLayout::minimumControl, maximumUnit);
}

// The bottom row: the buttons side by side, centred, up to three units wide.
void placeBottomRow(ClassroomLayout& layout, QSize screen)
{
    constexpr int count = ClassroomLayout::bottomCount;
    const int unit = layout.unit;
    const int bottomTop = screen.height() - margin - unit;
    const int buttonWidth = std::min(3 * unit, (screen.width() - 2 * margin - (count - 1) * ClassroomLayout::gap) / count);
    const int rowWidth = count * buttonWidth + (count - 1) * ClassroomLayout::gap;
    const int rowLeft = (screen.width() - rowWidth) / 2;
    for (int i = 0; i < count; ++i)
        layout.bottom[static_cast<std::size_t>(i)] =
            QRect(rowLeft + i * (buttonWidth + ClassroomLayout::gap), bottomTop, buttonWidth, unit);
}

// The projector view's box for a frame of this width: the frame's own
// height and the settings band, a tenth of the box (ProjectorView).
int pictureHeightFor(int width)
{
    return static_cast<int>(std::ceil(width * 545.0 / 993.0 / 0.9)) + 1;
}

// A screen taller than wide (a phone, a tablet held upright): the picture
// across the top at the whole width, as high as its frame and band need;
// the panels side by side in as many columns as the width holds, just above
// the bottom row, where a finger reaches them. The unit is the largest, up
// to a twelfth of the width, at which the bottom row holds its buttons at a
// unit's width at least and all of it fits the height: the width, not the
// height, is what such a screen lacks.
ClassroomLayout upright(QSize screen, bool panelsShown)
{
    constexpr int gap = ClassroomLayout::gap;
    constexpr int count = ClassroomLayout::bottomCount;
    ClassroomLayout layout;
    layout.panelsShown = panelsShown;
    const int room = screen.width() - 2 * margin;
    const auto mostColumns = [room](int u) {
        int c = 3;
        while (c > 1 && c * columnWidth(u) + (c - 1) * gap > room)
            --c;
        return c;
    };
    const int wanted = static_cast<int>(std::lround(std::min(screen.width() / 12.0, screen.height() / 16.0)));
    const int largest = std::clamp(wanted, ClassroomLayout::minimumControl, maximumUnit);
    int unit = ClassroomLayout::minimumControl;
    for (int u = largest; u > ClassroomLayout::minimumControl; --u) {
        const int needed = 2 * margin + pictureHeightFor(room) + 2 * panelGap + panelsHeight(mostColumns(u), u) + u;
        if (count * u + (count - 1) * gap <= room && needed <= screen.height()) {
            unit = u;
            break;
        }
    }
    const int columns = mostColumns(unit);
    layout.unit = unit;
    layout.columns = columns;
    placeBottomRow(layout, screen);

    const int bottomTop = layout.bottom[0].top();
    const int panelsTop = bottomTop - panelGap - panelsHeight(columns, unit);
    const int panelsWidth = columns * columnWidth(unit) + (columns - 1) * gap;
    const int panelsLeft = (screen.width() - panelsWidth) / 2;
    const auto columnLeft = [&](int column) { return panelsLeft + column * (columnWidth(unit) + gap); };
    Stack first(columnLeft(0), panelsTop, unit);
    layout.waves[0] = wavePanel(first, unit);
    Stack second(columnLeft(columns > 1 ? 1 : 0), panelsTop, unit);
    layout.waves[1] = wavePanel(columns > 1 ? second : first, unit);
    Stack third(columnLeft(columns - 1), panelsTop, unit);
    layout.motion = motionPanel(columns == 3 ? third : first);

    const int lowest = (panelsShown ? panelsTop - panelGap : bottomTop - gap) - margin;
    const int height = panelsShown ? std::min(lowest, pictureHeightFor(room)) : lowest;
    layout.picture = QRect(margin, margin, room, height);
    return layout;
}

} // namespace

ClassroomLayout ClassroomLayout::of(QSize screen, bool panelsShown)
{
    if (screen.height() > screen.width())
        return upright(screen, panelsShown);
    ClassroomLayout layout;
    layout.panelsShown = panelsShown;
    const int largest = largestUnit(screen);
    // The fewest columns of panels that fit above the bottom row, each at
    // the largest unit that fits; failing all, three at the smallest.
    int unit = minimumControl;
    int columns = 0;
    for (int c = 1; c <= 3 && columns == 0; ++c) {
        for (int u = largest; u >= minimumControl; --u) {
            const int room = screen.height() - 2 * margin - u - gap;
            if (panelsHeight(c, u) <= room && c * (columnWidth(u) + gap) + 2 * u <= screen.width()) {
                unit = u;
                columns = c;
                break;
            }
        }
    }
    if (columns == 0)
        columns = 3;
    layout.unit = unit;
    layout.columns = columns;

    placeBottomRow(layout, screen);
    const int bottomTop = layout.bottom[0].top();

    const int panelsWidth = columns * columnWidth(unit) + (columns - 1) * gap;
    const int panelsLeft = screen.width() - margin - panelsWidth;
    const auto columnLeft = [&](int column) { return panelsLeft + column * (columnWidth(unit) + gap); };
    Stack first(columnLeft(0), margin, unit);
    layout.waves[0] = wavePanel(first, unit);
    Stack second(columnLeft(columns > 1 ? 1 : 0), columns > 1 ? margin : 0, unit);
    Stack& waveTwo = columns > 1 ? second : first;
    layout.waves[1] = wavePanel(waveTwo, unit);
    Stack third(columnLeft(columns - 1), margin, unit);
    Stack& motion = columns == 3 ? third : first;
    layout.motion = motionPanel(motion);

    const int pictureRight = panelsShown ? panelsLeft - 2 * gap : screen.width() - margin;
    layout.picture = QRect(QPoint(margin, margin), QPoint(pictureRight - 1, bottomTop - gap - 1));
    return layout;
}

std::vector<QRect> ClassroomLayout::controls() const
{
    std::vector<QRect> all(bottom.begin(), bottom.end());
    if (!panelsShown)
        return all;
    for (const WavePanel& wave : waves) {
        all.push_back(wave.shown);
        for (const ValueRow& row : wave.values)
            all.insert(all.end(), {row.minus, row.value, row.plus});
    }
    all.push_back(motion.result);
    all.insert(all.end(), motion.direction.begin(), motion.direction.end());
    all.insert(all.end(), motion.baselines.begin(), motion.baselines.end());
    return all;
}
