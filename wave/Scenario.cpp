#include "wave/Scenario.h"

#include <array>

namespace wave {

namespace {

// In merge mode 0 the sum has 133 rows below its baseline and trace 1 has 67
// above its own; mode 1 puts both waves on row 90, where those that travel
// towards each other are seen to pass through each other.
constexpr std::array<Scenario, 6> table{{
    {"Konstruktivní interference",
     "Dvě stejné vlny ve stejné fázi jdou stejným směrem stejnou rychlostí. Výsledná vlna má amplitudu "
     "60 + 60 = 120 px.",
     {{60, 300, 0, 2}, {60, 300, 0, 2}, sameDirection, 0}},
    {"Destruktivní interference",
     "Vlna 2 má fázi 25/8 = 3,125 rad, nejblíže k π, kam kroky po 1/8 rad dosáhnou. Vlny se téměř vyruší: "
     "zbývá amplituda 2 · 60 · cos(3,125/2) ≈ 0,996 px, méně než jeden řádek, a výsledná vlna leží na ose.",
     {{60, 300, 0, 2}, {60, 300, 25, 2}, sameDirection, 0}},
    {"Stojaté vlnění",
     "Dvě stejné vlny jdou proti sobě stejnou rychlostí. Výsledná vlna nepostupuje: v uzlech 203 px od sebe "
     "(polovina skutečné vlnové délky 406 px) stojí na ose, v kmitnách mezi nimi kmitá až o 120 px.",
     {{60, 400, 0, 2}, {60, 400, 0, 2}, towardsEachOther, 1}},
    {"Rázy",
     "Vlny s blízkými vlnovými délkami (skutečně 106 a 139 px) se střídavě sčítají a ruší. Obálka výsledné vlny "
     "se opakuje po 449 px a v jednom místě zesílí jednou za 2,24 s.",
     {{60, 100, 0, 2}, {60, 133, 0, 2}, sameDirection, 0}},
    {"Různé amplitudy",
     "Vlny s amplitudami 60 a 20 px jdou proti sobě. Stojaté vlnění je neúplné: v uzlech zůstává kmit "
     "60 − 20 = 40 px, v kmitnách 60 + 20 = 80 px.",
     {{60, 400, 0, 2}, {20, 400, 0, 2}, towardsEachOther, 1}},
    {"Stejný směr, různé rychlosti",
     "Vlna 2 jde stejným směrem třikrát rychleji a předbíhá vlnu 1. Výsledná vlna celá zesílí na 120 px "
     "a zeslábne k nule jednou za 103 tiků (1,03 s).",
     {{60, 200, 0, 1}, {60, 200, 0, 3}, sameDirection, 0}},
}};

} // namespace

std::span<const Scenario> scenarios() { return table; }

} // namespace wave
