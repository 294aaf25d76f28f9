<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="cs_CZ">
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
</TS>
