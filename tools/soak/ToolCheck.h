#pragma once

#include <string>
#include <vector>

class ToolHost;

// The rules that tie the tools' items to what the tools do: the projector's
// item is checked while its view is shown, "Odebrat sondu" is enabled and
// the probe's window shown while there is a probe, "Poslouchat sondu" is
// checked while the sound plays and only with a probe, the envelope's item
// agrees with its overlay, and in each group of choices (colours, what is
// heard, the carrier, the language) the one checked item is the tool's own.
class ToolCheck {
public:
    explicit ToolCheck(const ToolHost& host);

    // One line for each broken rule; empty when all hold.
    std::vector<std::string> violations() const;

private:
    const ToolHost& host_;
};
