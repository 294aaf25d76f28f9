#pragma once

#include "lesson/ClassroomLayout.h"

#include <QMetaObject>
#include <QWidget>

#include <array>

class ClassroomValue;
class PhysicsTools;
class PictureTools;
class ProjectorView;
class QMenu;
class QPushButton;
class ToolHost;

// The classroom view: full screen on the main window's screen, for a board
// or a tablet. The picture as large as the rest allows, drawn anew at the
// screen's pixels with its settings line (a projector view within it); along
// the bottom edge the motion, the ready-made set-ups, the envelope, the
// probe, the sound, the palette, the panels and leaving; on the right a
// panel for each wave (visibility, amplitude, wavelength, phase, speed) and
// one for the motion (the resulting wave, direction, baselines). Every
// setting goes through the set-up model, as the main window's bars and
// groups would move, and the view shows the model after every frame. It
// answers every key of the window; Esc leaves it.
class ClassroomView : public QWidget {
    Q_OBJECT
public:
    ClassroomView(ToolHost& host, PictureTools& pictures, PhysicsTools& physics);

    // Shows the view full screen on the main window's screen.
    void open();

    const ClassroomLayout& currentLayout() const { return layout_; }
    bool panelsShown() const { return panelsShown_; }
    void setPanelsShown(bool shown);

    // The controls, by their place in the layout, for tests.
    QPushButton* bottomButton(ClassroomLayout::Bottom which) const { return bottom_[which]; }
    QPushButton* minusButton(int wave, ClassroomLayout::Value value) const;
    QPushButton* plusButton(int wave, ClassroomLayout::Value value) const;
    ClassroomValue* valueBox(int wave, ClassroomLayout::Value value) const;
    QPushButton* shownToggle(int wave) const { return waves_[static_cast<std::size_t>(wave - 1)].shown; }
    QPushButton* resultToggle() const { return result_; }
    QPushButton* directionToggle(int item) const { return direction_[static_cast<std::size_t>(item)]; }
    QPushButton* baselinesToggle(int item) const { return baselines_[static_cast<std::size_t>(item)]; }
    ProjectorView* picture() const { return picture_; }
    // The menus of the set-ups and of the palette, as their buttons open them.
    QMenu* setupsMenu() const;
    QMenu* paletteMenu() const { return paletteMenu_; }

signals:
    // The view was closed or hidden.
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct ValueControls {
        QPushButton* minus = nullptr;
        ClassroomValue* value = nullptr;
        QPushButton* plus = nullptr;
    };
    struct WaveControls {
        QPushButton* shown = nullptr;
        std::array<ValueControls, ClassroomLayout::valueCount> values{};
    };

    void createBottomRow();
    void createWavePanel(int wave);
    void createMotionPanel();
    QPushButton* button(const QString& text, const QString& accessibleName, bool checkable = false);
    QPushButton* toggle(const QString& text, const QString& accessibleName);
    void popUp(QMenu& menu, const QPushButton& above);
    void placeControls();
    void showModel();
    void step(int wave, ClassroomLayout::Value value, int by);

    ToolHost& host_;
    PictureTools& pictures_;
    PhysicsTools& physics_;
    ProjectorView* picture_ = nullptr;
    std::array<QPushButton*, ClassroomLayout::bottomCount> bottom_{};
    std::array<WaveControls, 2> waves_{};
    QPushButton* result_ = nullptr;
    std::array<QPushButton*, 2> direction_{};
    std::array<QPushButton*, 3> baselines_{};
    QMenu* paletteMenu_ = nullptr;
    bool panelsShown_ = true;
    ClassroomLayout layout_;
    QMetaObject::Connection screenFollower_;
};
