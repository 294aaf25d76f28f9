#pragma once

#include "physics/ProbePlot.h"
#include "wave/ProbeRecord.h"

#include <QWidget>

#include <cstdint>

class ProbeProjection;
class QAction;
class QMenu;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class ToolHost;

// The probe's own window, a tool window of the main window, which stays
// above it, and not modal; the main window's keys work in it. The time
// plot of the three traces at the probe's column over the last 500 ticks,
// the current deflections as numbers, and under them the period, frequency
// and true wavelength of each wave and the beat period. The plot is what
// the picture showed, recorded from the program's start; the numbers and
// figures are computed from the state after each frame of the main window.
// A spin box moves the probe from the keyboard; a button shows the plot and
// the numbers full screen for the class.
class ProbeWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProbeWindow(ToolHost& host);

    std::int32_t column() const { return column_; }
    void setColumn(std::int32_t column);
    // Recomputes the plot and the texts; after each frame of the main window
    // while the window is shown.
    void refresh();

    ProbePlot& plot() const { return *plot_; }
    // The plot full screen on the main window's screen, for the class.
    void project();
    ProbeProjection* projection() const { return projection_; }
    QPushButton* projectButton() const { return projectButton_; }
    // The spin box that moves the probe from the keyboard.
    QSpinBox* columnBox() const { return columnBox_; }
    // A row of buttons for the probe's sound: on and off, what is heard, the
    // carrier, saving it.
    void addSoundControls(QAction* hear, QMenu* heard, QMenu* carrier, QAction* save);
    // A button for saving the probe's data, left of "Promítat graf".
    void addDataButton(QAction* save);
    QString valuesText() const;
    QString figuresText() const;

signals:
    void columnChosen(std::int32_t column);
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void createContents();
    static QString values(const wave::ProbeReadout& readout, const std::array<bool, 3>& shown);
    QString figures(const wave::WaveState& state) const;
    QString projectionTitle() const;

    ToolHost& host_;
    std::int32_t column_ = 0;
    QSpinBox* columnBox_ = nullptr;
    QPushButton* projectButton_ = nullptr;
    ProbeProjection* projection_ = nullptr;
    ProbePlot* plot_ = nullptr;
    wave::ProbeRecord record_;
    QLabel* values_ = nullptr;
    QLabel* figures_ = nullptr;
    QHBoxLayout* lastRow_ = nullptr; // the data's button and "Promítat graf"
};
