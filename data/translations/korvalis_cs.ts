<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="cs_CZ">
<context>
    <name>Application</name>
    <message>
        <source>Nastala neznámá chyba</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Nedostatek paměti pro obrázek kreslicí plochy</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>korvalis: neznámý argument „%1“ (program bere jen --help, --version, --lang cs|en a jeden soubor)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>korvalis: program otevře jen jeden soubor, dostal „%1“ i „%2“
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Na zařízení není volné místo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byla překročena disková kvóta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soubor je příliš velký</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Přístup odepřen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operace není povolena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systém souborů je jen pro čtení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soubor nebo složka neexistuje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Část cesty není složka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je to složka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Název souboru je příliš dlouhý</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chyba vstupu nebo výstupu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Příliš mnoho otevřených souborů</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Příliš mnoho otevřených souborů v systému</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nedostatek paměti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbolické odkazy v cestě k souboru vedou v kruhu nebo jsou příliš dlouhým řetězem</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageTool</name>
    <message>
        <source>Texty programu budou česky od jeho příštího spuštění.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texty programu jsou česky.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MotionKeys</name>
    <message>
        <source>Zastavit nebo spustit pohyb vln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krok vpřed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krok zpět</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobrazit nebo skrýt vlnu 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobrazit nebo skrýt vlnu 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobrazit nebo skrýt výslednou vlnu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScenarioMenu</name>
    <message>
        <source>Připravené pokusy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScenarioTexts</name>
    <message>
        <source>Konstruktivní interference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destruktivní interference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stojaté vlnění</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rázy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Různé amplitudy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stejný směr, různé rychlosti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dvě stejné vlny ve stejné fázi jdou stejným směrem stejnou rychlostí. Výsledná vlna má amplitudu 60 + 60 = 120 px.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vlna 2 má fázi 25/8 = %1 rad, nejblíže k π, kam kroky po 1/8 rad dosáhnou. Vlny se téměř vyruší: zbývá amplituda 2 · 60 · cos(%1/2) ≈ %2 px, méně než jeden řádek, a výsledná vlna leží na ose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dvě stejné vlny jdou proti sobě stejnou rychlostí. Výsledná vlna nepostupuje: v uzlech 203 px od sebe (polovina skutečné vlnové délky 406 px) stojí na ose, v kmitnách mezi nimi kmitá až o 120 px.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vlny s blízkými vlnovými délkami (skutečně 106 a 139 px) se střídavě sčítají a ruší. Obálka výsledné vlny se opakuje po 449 px a v jednom místě zesílí jednou za %1 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vlny s amplitudami 60 a 20 px jdou proti sobě. Stojaté vlnění je neúplné: v uzlech zůstává kmit 60 − 20 = 40 px, v kmitnách 60 + 20 = 80 px.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vlna 2 jde stejným směrem třikrát rychleji a předbíhá vlnu 1. Výsledná vlna celá zesílí na 120 px a zeslábne k nule jednou za 103 tiků (%1 s).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>korvalis: nelze otevřít okno, není nastaven žádný displej (nastavte DISPLAY nebo WAYLAND_DISPLAY)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>korvalis: nelze otevřít okno, displej %1 není dostupný
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>korvalis: nelze otevřít okno: %1
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolHost</name>
    <message>
        <source>&amp;Soubor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zobrazit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nástroje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nápo&amp;věda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nabídka kreslicí plochy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hlavní nabídka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;okusy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TraceNames</name>
    <message>
        <source>Vlna 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vlna 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vlna 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vlna 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výsledná vlna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>výsledná vlna</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaveWindow</name>
    <message>
        <source>proti sobě</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stejným směrem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1, 2, 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1+2, 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1+2+3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kreslicí plocha se třemi vlnami</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Princip superpozice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y = y1 + y2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplituda:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vlnová délka:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fáze:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplituda vlny %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vlnová délka vlny %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fáze vlny %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vlna 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vlna 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rychlost vlnění:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobrazit vlnu 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobrazit vlnu 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobrazit výslednou vlnu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>směr pohybu vln:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Směr pohybu vln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rychlost vlny 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rychlost vlny 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sloučit vlny:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sloučení základních čar vln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zastavit pohyb vln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krok vpřed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krok zpět</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spustit pohyb vln</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
