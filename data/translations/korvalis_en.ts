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
        <source>Použití: korvalis [--help | --version | --lang cs|en | [--] SOUBOR]

Výuková pomůcka: jak se sčítají dvě postupné vlny. Program otevře své okno
a ovládá se v něm.

  SOUBOR     otevře okno s nastavením ze souboru: nastavení .korvalis nebo
             obrázek PNG či SVG uložený programem; nejvýš jeden soubor
  --         ukončí volby, další argument je soubor (i začíná-li pomlčkou)
  --lang cs|en
             texty programu česky nebo anglicky, jen pro toto spuštění
             (jinak jazyk zvolený v programu, zpočátku čeština)
  --help     vypíše tuto nápovědu a skončí
  --version  vypíše verzi programu a skončí
</source>
        <translation>Usage: korvalis [--help | --version | --lang cs|en | [--] FILE]

A teaching aid: how two travelling waves add up. The program opens its window
and is used there.

  FILE       opens the window with the set-up from the file: a .korvalis set-up
             or a PNG or SVG picture saved by the program; one file at most
  --         ends the options, the next argument is a file (even if it starts
             with a dash)
  --lang cs|en
             the program&apos;s texts in Czech or in English, for this run only
             (otherwise the language chosen in the program, Czech at first)
  --help     prints this help and exits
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
        <source>&amp;Pokusy</source>
        <translation>&amp;Experiments</translation>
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
