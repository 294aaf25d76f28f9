#pragma once

#include <QGroupBox>
#include <QImage>
#include <QRadioButton>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class QStyleOptionGroupBox;

// A titled box of radio buttons in one column, at most one of them selected.
// itemSelected is emitted once for each new selection, whether the user or
// the code makes it, and never for re-selecting the selected item or for
// clearing the selection.
// The group is one stop in the tab order: only the selected button (the first
// while none is selected) takes the focus from Tab; the arrow keys move the
// selection within the group.
// Inside its frame the group shows the colour of the window; the radio circles
// stand evenly spread there, none touching another or the frame.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr);
    ~RadioGroup() override;

    void setItems(const QStringList& items);
    int count() const { return static_cast<int>(buttons_.size()); }
    QRadioButton* button(int index) const;

    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);

signals:
    void itemSelected(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class CircleStyle;

    void select(int index);
    void clearSelection();
    void buttonToggled(int index, bool checked);
    bool moveSelection(QObject* focused, int key);
    void updateTabStop();
    void layOutButtons();
    QImage frameImage(const QStyleOptionGroupBox& option, qreal ratio) const;
    std::pair<int, int> insideRows(const QStyleOptionGroupBox& option) const;

    std::unique_ptr<CircleStyle> circleStyle_;
    std::vector<QRadioButton*> buttons_;
    int itemIndex_ = -1;
};
