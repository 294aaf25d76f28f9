<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="cs_CZ">
<context>
    <name>Application</name>
    <message>
        <source>Nastala neznámá chyba</source>
        <translation>An unknown error occurred</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Nedostatek paměti pro obrázek kreslicí plochy</source>
        <translation>Not enough memory for the picture of the drawing area</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Použití: korvalis [-h | --help | --version | --lang cs|en | [--] SOUBOR]

Výuková pomůcka: jak se sčítají dvě postupné vlny. Program otevře své okno
a ovládá se v něm. Nástroje (obrázek, promítání, barvy, obálka, sonda a její
zvuk, připravené pokusy, nastavení v souborech) jsou v hlavní nabídce nahoře
v okně a v nabídce kreslicí plochy (pravé tlačítko myši, klávesa nabídky nebo
Shift+F10); F1 vypíše všechny klávesy.

  SOUBOR     otevře okno s nastavením ze souboru: nastavení .korvalis nebo
             obrázek PNG či SVG uložený programem; nejvýš jeden soubor
  --         ukončí volby, další argument je soubor (i začíná-li pomlčkou)
  --lang cs|en
             texty programu česky nebo anglicky, jen pro toto spuštění
             (jinak jazyk zvolený v programu, zpočátku čeština)
  -h, --help vypíše tuto nápovědu a skončí
  --version  vypíše verzi programu a skončí
</source>
        <translation>Usage: korvalis [-h | --help | --version | --lang cs|en | [--] FILE]

A teaching aid: how two travelling waves add up. The program opens its window
and is used there. Its tools (the picture, the projector view, the colours, the
envelope, the probe and its sound, the ready-made experiments, set-ups in
files) are in the menu bar at the top of the window and in the drawing area&apos;s
menu (right mouse button, the Menu key or Shift+F10); F1 lists every key.

  FILE       opens the window with the set-up from the file: a .korvalis set-up
             or a PNG or SVG picture saved by the program; one file at most
  --         ends the options, the next argument is a file (even if it starts
             with a dash)
  --lang cs|en
             the program&apos;s texts in Czech or in English, for this run only
             (otherwise the language chosen in the program, Czech at first)
  -h, --help prints this help and exits
  --version  prints the program&apos;s version and exits
</translation>
    </message>
    <message>
        <source>korvalis: neznámý argument „%1“ (program bere jen --help, --version, --lang cs|en a jeden soubor)
</source>
        <translation>korvalis: unknown argument “%1” (the program takes only --help, --version, --lang cs|en and one file)
</translation>
    </message>
    <message>
        <source>korvalis: program otevře jen jeden soubor, dostal „%1“ i „%2“
</source>
        <translation>korvalis: the program opens only one file, it was given “%1” and “%2”
</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Na zařízení není volné místo</source>
        <translation>No space left on the device</translation>
    </message>
    <message>
        <source>Byla překročena disková kvóta</source>
        <translation>The disk quota has been exceeded</translation>
    </message>
    <message>
        <source>Soubor je příliš velký</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>Přístup odepřen</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Operace není povolena</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>Systém souborů je jen pro čtení</source>
        <translation>The file system is read-only</translation>
    </message>
    <message>
        <source>Soubor nebo složka neexistuje</source>
        <translation>No such file or folder</translation>
    </message>
    <message>
        <source>Část cesty není složka</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <source>Je to složka</source>
        <translation>It is a folder</translation>
    </message>
    <message>
        <source>Název souboru je příliš dlouhý</source>
        <translation>The file name is too long</translation>
    </message>
    <message>
        <source>Chyba vstupu nebo výstupu</source>
        <translation>Input or output error</translation>
    </message>
    <message>
        <source>Příliš mnoho otevřených souborů</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Příliš mnoho otevřených souborů v systému</source>
        <translation>Too many open files in the system</translation>
    </message>
    <message>
        <source>Nedostatek paměti</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>Symbolické odkazy v cestě k souboru vedou v kruhu nebo jsou příliš dlouhým řetězem</source>
        <translation>The symbolic links in the file&apos;s path go round in a loop or form too long a chain</translation>
    </message>
</context>
<context>
    <name>LanguageTool</name>
    <message>
        <source>Texty programu budou česky od jeho příštího spuštění.</source>
        <translation>The program&apos;s texts will be in English from its next start.</translation>
    </message>
    <message>
        <source>Texty programu jsou česky.</source>
        <translation>The program&apos;s texts are in English.</translation>
    </message>
</context>
<context>
    <name>MotionKeys</name>
    <message>
        <source>Zastavit nebo spustit pohyb vln</source>
        <translation>Stop or start the waves</translation>
    </message>
    <message>
        <source>Krok vpřed</source>
        <translation>Step forward</translation>
    </message>
    <message>
        <source>Krok zpět</source>
        <translation>Step back</translation>
    </message>
    <message>
        <source>Zobrazit nebo skrýt vlnu 1</source>
        <translation>Show or hide wave 1</translation>
    </message>
    <message>
        <source>Zobrazit nebo skrýt vlnu 2</source>
        <translation>Show or hide wave 2</translation>
    </message>
    <message>
        <source>Zobrazit nebo skrýt výslednou vlnu</source>
        <translation>Show or hide the resulting wave</translation>
    </message>
</context>
<context>
    <name>ScenarioMenu</name>
    <message>
        <source>Připravené pokusy</source>
        <translation>Prepared experiments</translation>
    </message>
</context>
<context>
    <name>ScenarioTexts</name>
    <message>
        <source>Konstruktivní interference</source>
        <translation>Constructive interference</translation>
    </message>
    <message>
        <source>Destruktivní interference</source>
        <translation>Destructive interference</translation>
    </message>
    <message>
        <source>Stojaté vlnění</source>
        <translation>Standing wave</translation>
    </message>
    <message>
        <source>Rázy</source>
        <translation>Beats</translation>
    </message>
    <message>
        <source>Různé amplitudy</source>
        <translation>Different amplitudes</translation>
    </message>
    <message>
        <source>Stejný směr, různé rychlosti</source>
        <translation>Same direction, different speeds</translation>
    </message>
    <message>
        <source>Dvě stejné vlny ve stejné fázi jdou stejným směrem stejnou rychlostí. Výsledná vlna má amplitudu 60 + 60 = 120 px.</source>
        <translation>Two equal waves in the same phase travel the same way at the same speed. The resulting wave has the amplitude 60 + 60 = 120 px.</translation>
    </message>
    <message>
        <source>Vlna 2 má fázi 25/8 = %1 rad, nejblíže k π, kam kroky po 1/8 rad dosáhnou. Vlny se téměř vyruší: zbývá amplituda 2 · 60 · cos(%1/2) ≈ %2 px, méně než jeden řádek, a výsledná vlna leží na ose.</source>
        <translation>Wave 2 has the phase 25/8 = %1 rad, the nearest to π that steps of 1/8 rad reach. The waves almost cancel out: an amplitude of 2 · 60 · cos(%1/2) ≈ %2 px is left, less than one row, and the resulting wave lies on its axis.</translation>
    </message>
    <message>
        <source>Dvě stejné vlny jdou proti sobě stejnou rychlostí. Výsledná vlna nepostupuje: v uzlech 203 px od sebe (polovina skutečné vlnové délky 406 px) stojí na ose, v kmitnách mezi nimi kmitá až o 120 px.</source>
        <translation>Two equal waves travel towards each other at the same speed. The resulting wave does not travel: at the nodes, 203 px apart (half the true wavelength of 406 px), it stays on its axis; at the antinodes between them it swings by up to 120 px.</translation>
    </message>
    <message>
        <source>Vlny s blízkými vlnovými délkami (skutečně 106 a 139 px) se střídavě sčítají a ruší. Obálka výsledné vlny se opakuje po 449 px a v jednom místě zesílí jednou za %1 s.</source>
        <translation>Waves of close wavelengths (truly 106 and 139 px) add up and cancel out by turns. The envelope of the resulting wave repeats every 449 px, and at one place it swells once every %1 s.</translation>
    </message>
    <message>
        <source>Vlny s amplitudami 60 a 20 px jdou proti sobě. Stojaté vlnění je neúplné: v uzlech zůstává kmit 60 − 20 = 40 px, v kmitnách 60 + 20 = 80 px.</source>
        <translation>Waves of amplitudes 60 and 20 px travel towards each other. The standing wave is incomplete: at the nodes a swing of 60 − 20 = 40 px is left, at the antinodes 60 + 20 = 80 px.</translation>
    </message>
    <message>
        <source>Vlna 2 jde stejným směrem třikrát rychleji a předbíhá vlnu 1. Výsledná vlna celá zesílí na 120 px a zeslábne k nule jednou za 103 tiků (%1 s).</source>
        <translation>Wave 2 travels the same way three times as fast and overtakes wave 1. The whole resulting wave swells to 120 px and fades to zero once every 103 ticks (%1 s).</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>korvalis: nelze otevřít okno, není nastaven žádný displej (nastavte DISPLAY nebo WAYLAND_DISPLAY)
</source>
        <translation>korvalis: cannot open the window, no display is set (set DISPLAY or WAYLAND_DISPLAY)
</translation>
    </message>
    <message>
        <source>korvalis: nelze otevřít okno, displej %1 není dostupný
</source>
        <translation>korvalis: cannot open the window, display %1 cannot be reached
</translation>
    </message>
    <message>
        <source>korvalis: nelze otevřít okno: %1
</source>
        <translation>korvalis: cannot open the window: %1
</translation>
    </message>
</context>
<context>
    <name>ToolHost</name>
    <message>
        <source>&amp;Soubor</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Zobrazit</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Nástroje</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Nápo&amp;věda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Nabídka kreslicí plochy</source>
        <translation>Drawing area menu</translation>
    </message>
    <message>
        <source>Hlavní nabídka</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>P&amp;okusy</source>
        <translation>&amp;Experiments</translation>
    </message>
</context>
<context>
    <name>TraceNames</name>
    <message>
        <source>Vlna 1</source>
        <translation>Wave 1</translation>
    </message>
    <message>
        <source>vlna 1</source>
        <translation>wave 1</translation>
    </message>
    <message>
        <source>Vlna 2</source>
        <translation>Wave 2</translation>
    </message>
    <message>
        <source>vlna 2</source>
        <translation>wave 2</translation>
    </message>
    <message>
        <source>Výsledná vlna</source>
        <translation>Resulting wave</translation>
    </message>
    <message>
        <source>výsledná vlna</source>
        <translation>resulting wave</translation>
    </message>
</context>
<context>
    <name>WaveWindow</name>
    <message>
        <source>proti sobě</source>
        <translation>opposite</translation>
    </message>
    <message>
        <source>stejným směrem</source>
        <translation>the same way</translation>
    </message>
    <message>
        <source>1, 2, 3</source>
        <translation>1, 2, 3</translation>
    </message>
    <message>
        <source>1+2, 3</source>
        <translation>1+2, 3</translation>
    </message>
    <message>
        <source>1+2+3</source>
        <translation>1+2+3</translation>
    </message>
    <message>
        <source>Kreslicí plocha se třemi vlnami</source>
        <translation>Drawing area with the three waves</translation>
    </message>
    <message>
        <source>Princip superpozice</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>y = y1 + y2</source>
        <translation>y = y1 + y2</translation>
    </message>
    <message>
        <source>Amplituda:</source>
        <translation>Amplitude:</translation>
    </message>
    <message>
        <source>Vlnová délka:</source>
        <translation>Wavelength:</translation>
    </message>
    <message>
        <source>Fáze:</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Amplituda vlny %1</source>
        <translation>Amplitude of wave %1</translation>
    </message>
    <message>
        <source>Vlnová délka vlny %1</source>
        <translation>Wavelength of wave %1</translation>
    </message>
    <message>
        <source>Fáze vlny %1</source>
        <translation>Phase of wave %1</translation>
    </message>
    <message>
        <source>Vlna 1:</source>
        <translation>Wave 1</translation>
    </message>
    <message>
        <source>Vlna 2:</source>
        <translation>Wave 2</translation>
    </message>
    <message>
        <source>Rychlost vlnění:</source>
        <translation>Wave speed:</translation>
    </message>
    <message>
        <source>Zobrazit vlnu 1</source>
        <translation>Show wave 1</translation>
    </message>
    <message>
        <source>Zobrazit vlnu 2</source>
        <translation>Show wave 2</translation>
    </message>
    <message>
        <source>Zobrazit výslednou vlnu</source>
        <translation>Show the resulting wave</translation>
    </message>
    <message>
        <source>směr pohybu vln:</source>
        <translation>direction of the waves:</translation>
    </message>
    <message>
        <source>Směr pohybu vln</source>
        <translation>Direction of the waves</translation>
    </message>
    <message>
        <source>Rychlost vlny 1</source>
        <translation>Speed of wave 1</translation>
    </message>
    <message>
        <source>Rychlost vlny 2</source>
        <translation>Speed of wave 2</translation>
    </message>
    <message>
        <source>Sloučit vlny:</source>
        <translation>Merge waves:</translation>
    </message>
    <message>
        <source>Sloučení základních čar vln</source>
        <translation>Merging of the waves&apos; baselines</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Zastavit pohyb vln</source>
        <translation>Stop the waves</translation>
    </message>
    <message>
        <source>Fw</source>
        <translation>Fw</translation>
    </message>
    <message>
        <source>Krok vpřed</source>
        <translation>Step forward</translation>
    </message>
    <message>
        <source>Rev</source>
        <translation>Rev</translation>
    </message>
    <message>
        <source>Krok zpět</source>
        <translation>Step back</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Spustit pohyb vln</source>
        <translation>Start the waves</translation>
    </message>
</context>
</TS>
