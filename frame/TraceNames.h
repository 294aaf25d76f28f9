#pragma once

#include "wave/Traces.h"

#include <QString>

// The traces' names as the program shows them, from one table: as a caption
// or a menu item ("Vlna 1", "Výsledná vlna"), and within a sentence, as in a
// list of the shown traces ("vlna 1", "výsledná vlna").
class TraceNames {
public:
    static QString caption(wave::Trace trace);
    static QString inSentence(wave::Trace trace);
};
