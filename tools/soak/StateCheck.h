#pragma once

#include <string>
#include <vector>

class WaveWindow;
namespace wave {
struct WaveState;
}

// The rules that no user input may break: every scroll bar keeps its range
// and stays inside it, each radio group has a valid item selected, the run
// flag is 0 or 1 and the Stop/Start caption matches it, the speeds follow the
// speed bars, and no error box is open.
class StateCheck {
public:
    StateCheck(const WaveWindow& window, const wave::WaveState& state);

    // One line for each broken rule; empty when all hold.
    std::vector<std::string> violations() const;
    // The settings a user can change: bar positions, boxes, group items and
    // the run flag, so that runs can tell whether the input reached them.
    std::vector<int> settings() const;

private:
    void checkBars(std::vector<std::string>& found) const;
    void checkGroups(std::vector<std::string>& found) const;
    void checkMotion(std::vector<std::string>& found) const;

    const WaveWindow& window_;
    const wave::WaveState& state_;
};
