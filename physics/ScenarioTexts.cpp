/*
 * Maps a scenario kind to its translated name and to a note on what to watch. The figures in the
 * notes are literals, not computed from the scenarios, so a changed set-up needs its note changed
 * by hand.
 */
#include "physics/ScenarioTexts.h"

#include "widgets/Language.h"

namespace {

// Fixed notation in the text language's locale: 3.125 with 3 decimals reads 3,125 where the comma
// is the decimal sign.
QString number(double value, int decimals)
{
    return Language::textLocale().toString(value, 'f', decimals);
}

} // namespace

QString ScenarioTexts::name(wave::ScenarioKind kind)
{
    using enum wave::ScenarioKind;
    switch (kind) {
    case Constructive: return tr("Konstruktivní interference");
    case Destructive: return tr("Destruktivní interference");
    case Standing: return tr("Stojaté vlnění");
    case Beats: return tr("Rázy");
    case DifferentAmplitudes: return tr("Různé amplitudy");
    case SameDirectionDifferentSpeeds: return tr("Stejný směr, různé rychlosti");
    }
    // Reached only by a value outside the kinds listed above, which gives an empty name.
    return {};
}

QString ScenarioTexts::note(wave::ScenarioKind kind)
{
    using enum wave::ScenarioKind;
    switch (kind) {
    case Constructive:
        return tr("Dvě stejné vlny ve stejné fázi jdou stejným směrem stejnou rychlostí. Výsledná vlna má amplitudu "
                  "60 + 60 = 120 px.");
    case Destructive:
        // Steps of 1/8 offer 3.125 or 3.25, and 3.125 is nearer to π; what remains is 120 ·
        // cos(1.5625) ≈ 0.996. The single arg() call fills both places of %1.
        return tr("Vlna 2 má fázi 25/8 = %1 rad, nejblíže k π, kam kroky po 1/8 rad dosáhnou. Vlny se téměř vyruší: "
                  "zbývá amplituda 2 · 60 · cos(%1/2) ≈ %2 px, méně než jeden řádek, a výsledná vlna leží na ose.")
            .arg(number(3.125, 3), number(0.996, 3));
    case Standing:
        return tr("Dvě stejné vlny jdou proti sobě stejnou rychlostí. Výsledná vlna nepostupuje: v uzlech 203 px od "
                  "sebe (polovina skutečné vlnové délky 406 px) stojí na ose, v kmitnách mezi nimi kmitá až o 120 px.");
    case Beats:
        return tr("Vlny s blízkými vlnovými délkami (skutečně 106 a 139 px) se střídavě sčítají a ruší. Obálka "
                  "výsledné vlny se opakuje po 449 px a v jednom místě zesílí jednou za %1 s.")
            .arg(number(2.24, 2));
    case DifferentAmplitudes:
        return tr("Vlny s amplitudami 60 a 20 px jdou proti sobě. Stojaté vlnění je neúplné: v uzlech zůstává kmit "
                  "60 − 20 = 40 px, v kmitnách 60 + 20 = 80 px.");
    case SameDirectionDifferentSpeeds:
        // The two figures must agree: 103 ticks of 10 ms make 1.03 s.
        return tr("Vlna 2 jde stejným směrem třikrát rychleji a předbíhá vlnu 1. Výsledná vlna celá zesílí na 120 px "
                  "a zeslábne k nule jednou za 103 tiků (%1 s).")
            .arg(number(1.03, 2));
    }
    return {};
}
