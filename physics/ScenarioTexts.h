#pragma once

#include "wave/Scenario.h"

#include <QCoreApplication>
#include <QString>

// The ready-made set-ups' names and what to watch in each, in the program's
// language, with their figures written as the language writes numbers.
class ScenarioTexts {
    Q_DECLARE_TR_FUNCTIONS(ScenarioTexts)
public:
    static QString name(wave::ScenarioKind kind);
    static QString note(wave::ScenarioKind kind);
};
