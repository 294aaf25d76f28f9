#pragma once

#include "physics/ProbePlot.h"

#include <QWidget>

#include <cstdint>

class QLabel;
class QSpinBox;
class WaveWindow;

// The probe's own window, beside the main window and not modal: the time
// plot of the three traces at the probe's column over the last 500 ticks,
// the current deflections as numbers, and under them the period, frequency
// and true wavelength of each wave and the beat period. Everything is
// computed from the state and the settings after each frame of the main
// window, so the plot follows Stop, Fw and Rev at once and a new setting
// changes it as a whole. A spin box moves the probe from the keyboard.
class ProbeWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProbeWindow(WaveWindow& window);

    std::int32_t column() const { return column_; }
    void setColumn(std::int32_t column);
    // Recomputes the plot and the texts; after each frame of the main window
    // while the window is shown.
    void refresh();

    ProbePlot& plot() const { return *plot_; }
    QString valuesText() const;
    QString figuresText() const;

signals:
    void columnChosen(std::int32_t column);
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createContents();
    QString values(const ProbePlot::Data& data) const;
    QString figures(const wave::WaveState& state) const;

    WaveWindow& window_;
    std::int32_t column_ = 0;
    QSpinBox* columnBox_ = nullptr;
    ProbePlot* plot_ = nullptr;
    QLabel* values_ = nullptr;
    QLabel* figures_ = nullptr;
};
