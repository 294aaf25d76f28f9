/*
 * Picks a trace's Czech source text from a constant table and translates it at each call, so a
 * newly installed translator takes effect on the next call.
 */
#include "frame/TraceNames.h"

#include <QCoreApplication>

#include <array>
#include <cstddef>

namespace {

struct Names {
    const char* caption;
    const char* inSentence;
};

// In the order of wave::Trace.
constexpr std::array<Names, 3> names{{
    {QT_TRANSLATE_NOOP("TraceNames", "Vlna 1"), QT_TRANSLATE_NOOP("TraceNames", "vlna 1")},
    {QT_TRANSLATE_NOOP("TraceNames", "Vlna 2"), QT_TRANSLATE_NOOP("TraceNames", "vlna 2")},
    {QT_TRANSLATE_NOOP("TraceNames", "Výsledná vlna"), QT_TRANSLATE_NOOP("TraceNames", "výsledná vlna")},
}};

// The index is unchecked: pass only the table's three traces.
const Names& of(wave::Trace trace) { return names[static_cast<std::size_t>(trace)]; }

} // namespace

QString TraceNames::caption(wave::Trace trace)
{
    // The context must match the table's QT_TRANSLATE_NOOP, or the Czech text comes back
    // untranslated.
    return QCoreApplication::translate("TraceNames", of(trace).caption);
}

QString TraceNames::inSentence(wave::Trace trace)
{
    return QCoreApplication::translate("TraceNames", of(trace).inSentence);
}
