<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="cs_CZ">
<context>
    <name>AboutBox</name>
    <message>
        <source>O programu Korvalis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvalis %1

Ukazuje dvě postupné vlny a jejich součet: jak se vlny skládají podle principu superpozice.

Licence MIT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O programu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnimationDialog</name>
    <message>
        <source>Uložit animaci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volby animace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Délka animace v sekundách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setin sekundy mezi snímky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Délka (s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Snímek po (setinách s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložit…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obraz stojí: animace bude mít jeden snímek.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obraz se vrátí přesně na začátek po %1 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obraz se do 10 s přesně nevrátí; nejblíže začátku je po %1 s.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnimationTool</name>
    <message>
        <source>Uložit animaci…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chyba při ukládání animace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložit animaci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložit animaci do souboru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animace GIF (*.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukládá se animace…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Průběh ukládání animace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animace uložena</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Animace je uložena: %n snímků, %1 s, %2 kB.</source>
        <translation>
            <numerusform>Animace je uložena: %n snímek, %1 s, %2 kB.</numerusform>
            <numerusform>Animace je uložena: %n snímky, %1 s, %2 kB.</numerusform>
            <numerusform>Animace je uložena: %n snímků, %1 s, %2 kB.</numerusform>
        </translation>
    </message>
</context>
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
    <name>ClassroomTool</name>
    <message>
        <source>Zobrazení pro tabuli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celá obrazovka s velkými ovládacími prvky pro interaktivní tabuli a tablet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassroomView</name>
    <message>
        <source>Rychlost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobrazení pro tabuli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokusy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Připravené pokusy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obálka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonda uprostřed kreslicí plochy, nebo ji odebrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvuk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barvy vln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barvy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukázat nebo skrýt panely vln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavřít zobrazení pro tabuli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: méně</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: více</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: táhněte doleva nebo doprava</source>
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
    <name>EnvelopeOverlay</name>
    <message>
        <source>U</source>
        <comment>the letter of a node</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K</source>
        <comment>the letter of an antinode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obálka stojatého vlnění: uzly U po %1 px (polovina vlnové délky), kmitny K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obálka výsledné vlny v tomto okamžiku</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Soubor „%1“ se nepodařilo otevřít.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V jakém formátu soubor uložit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušit</source>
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
    <name>FileErrorBox</name>
    <message>
        <source>Důvod: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 se nepodařilo uložit do souboru „%2“.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>mezerník</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>šipka vlevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>šipka vpravo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>šipka nahoru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>šipka dolů</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klávesa nabídky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klávesy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klávesy programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seznam kláves a jejich významu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klávesa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co udělá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavřít seznam kláves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (v prohlížeči z nabídky %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Tuto klávesu si prohlížeč nechává pro sebe a program ji nedostane; týž příkaz je v nabídce nahoře v okně.</source>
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
    <name>LessonFile</name>
    <message>
        <source>Obrázek neobsahuje nastavení programu Korvalis; nastavení nese jen obrázek, který program uložil příkazem „Uložit obrázek…“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soubor je větší než 1 MB, nastavení tak velké být nemůže.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soubor je větší než 64 MB, obrázek z programu Korvalis tak velký být nemůže.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soubor je obrázek %1 a ten nastavení programu Korvalis nenese; nastavení nese jen obrázek PNG nebo SVG, který program uložil příkazem „Uložit obrázek…“.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LessonFormat</name>
    <message>
        <source>Neznámý údaj %1%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> v kroku %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Údaj %1 v kroku %2 má být text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Údaj %1 v kroku %2 je delší než %3 znaků.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soubor není lekce programu Korvalis (chybí údaj „format“: „%1“).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lekce má být ve verzi %1 formátu nastavení; jiné verze lekcí tento program nezná.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Údaj „steps“ má být seznam kroků.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lekce nemá žádný krok.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lekce má víc než %1 kroků.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krok %1 má být objekt s údaji „title“, „note“ a „setup“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V kroku %1 chybí údaj %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Údaj „setup“ v kroku %1 má být nastavení.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krok %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Údaj %1 je v souboru dvakrát.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LessonStepsTool</name>
    <message>
        <source>Přidat toto nastavení do lekce…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lekce…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Připravená lekce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Další krok lekce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Předchozí krok lekce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>krok %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Přidat do lekce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Přejmenovat krok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chyba při ukládání lekce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložit lekci…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložit lekci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložit lekci do souboru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lekce Korvalis (*.korvalis)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lekce</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LessonTools</name>
    <message>
        <source>Nastavení Korvalis (*.korvalis)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavení a obrázky Korvalis (*.korvalis *.png *.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrázky (*.png *.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Všechny soubory (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otevřít nastavení…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložit nastavení…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výchozí nastavení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obraz jako po spuštění programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavení se nepodařilo otevřít ze souboru „%1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chyba souboru s nastavením</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otevřít nastavení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otevřít nastavení ze souboru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložit nastavení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložit nastavení do souboru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopírovat odkaz na toto nastavení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresa stránky, která otevře toto nastavení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavení se nepodařilo otevřít z adresy stránky „%1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odkaz na toto nastavení jako velký kód QR přes celou obrazovku, pro telefony žáků</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobrazit odkaz jako kód &amp;QR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LessonWindow</name>
    <message>
        <source>&amp;Nahoru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dolů</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Přejmenovat…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Odebrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lekce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kroky lekce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poznámka pro učitele</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkerTool</name>
    <message>
        <source>Odměřování</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dvě značky A a B, které se táhnou myší nebo prstem: vzdálenost v px a ve vlnových délkách, výchylky u každé; puštěná značka skočí na blízký vrchol, důl nebo uzel (se Shiftem ne)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posunout značky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Značka A o 5 px vlevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Značka A o 5 px vpravo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Značka B o 5 px vlevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Značka B o 5 px vpravo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Značky A a B</source>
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
    <name>PhysicsTools</name>
    <message>
        <source>Obálka výsledné vlny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obálka výsledné vlny; při stojatém vlnění i uzly a kmitny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonda zde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Časový průběh výchylek v tomto sloupci (také Ctrl+klepnutí)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odebrat sondu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odebere sondu (také dlouhý stisk prstem na její čáře)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>nedostatek paměti pro obrázek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvalis: skládání dvou vln</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureSaving</name>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložit obrázek do souboru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrázek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chyba při ukládání obrázku</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureSnapshot</name>
    <message>
        <source>Vlna %1: amplituda %2, vlnová délka %3, fáze %4, rychlost %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>směr: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sloučit vlny: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zobrazeno: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureTools</name>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Další nebo předchozí ovládací prvek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>šipka vlevo, šipka vpravo, šipka nahoru, šipka dolů</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posuvník: o 1 doleva (šipka vlevo, nahoru) nebo doprava (šipka vpravo, dolů); skupina voleb: jiná volba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Up, Page Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posuvník: o 1 doleva nebo doprava</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posuvník: na nejmenší nebo největší hodnotu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mezerník</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaškrtávací pole: zaškrtne nebo zruší; tlačítko: stiskne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlačítko: stiskne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klávesa nabídky, Shift+F10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otevřít nabídku kreslicí plochy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+klepnutí do kreslicí plochy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonda: časový průběh výchylek v tomto sloupci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavřít promítání, nabídku nebo dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopírovat obrázek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložit obrázek…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Promítání na celou obrazovku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barvy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barvy vln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klávesy…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otevřít nabídku nahoře v okně: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dlouhý stisk prstem do kreslicí plochy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tažení prstem po čáře sondy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posunout sondu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dlouhý stisk prstem na čáře sondy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odebrat sondu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Down, Page Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lekce o více krocích: další nebo předchozí krok (také šipky, kde je nebere ovládací prvek)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kreslicí plochy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PngText</name>
    <message>
        <source>Soubor není platný obrázek PNG (je poškozený nebo useknutý).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavení v obrázku je větší než 1 MB, tak velké být nemůže.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProbeCsv</name>
    <message>
        <source>čas [s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vlna 1 [px]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vlna 2 [px]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>výsledná vlna [px]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProbeDataTool</name>
    <message>
        <source>vlna %1: amplituda %2, vlnová délka %3, fáze %4, rychlost %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chyba při ukládání dat sondy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložit data sondy…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posledních 5 s grafu sondy jako tabulka CSV pro Excel nebo LibreOffice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sonda x₀ = %1 px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>směr: stejným směrem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>směr: proti sobě</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odraz: pevný konec ve sloupci %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odraz: volný konec ve sloupci %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uloženo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data sondy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložit data sondy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložit data sondy do souboru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulka CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProbePlot</name>
    <message>
        <source>Časový průběh výchylek v místě sondy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posledních 5 s, nejnovější vpravo; svislé čáry po 1 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProbeProjection</name>
    <message>
        <source>Sonda – promítání</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Promítání grafu sondy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sloupec sondy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výchylky v místě sondy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periody, frekvence a vlnové délky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popis časové osy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legenda grafu sondy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProbeWindow</name>
    <message>
        <source>%1 tiku = %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vlnová délka %1 px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vlna %1: stojí, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okno sondy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sloupec x₀:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popis sloupce sondy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sloupec sondy x₀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Promítat graf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Promítat graf sondy na celou obrazovku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popis časové osy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výchylky v místě sondy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periody, frekvence a vlnové délky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonda x₀ = %1 px – Korvalis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poslouchat sondu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvuk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co je slyšet, výška tónu, uložení zvuku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volby zvuku sondy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výchylky: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>žádná vlna není zobrazena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rázy: perioda %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonda x₀ = %1 px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vlna %1: perioda %2, frekvence %3 Hz, %4, v = λ · f = %5 px/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložit data…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectorView</name>
    <message>
        <source>Promítání</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Promítání kreslicí plochy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QrCodeView</name>
    <message>
        <source>Zavřít</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odkaz jako kód QR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odkaz na toto nastavení jako kód QR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavřít kód QR (Esc, nebo klepnutí kamkoli)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odkaz je na kód QR příliš dlouhý:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReflectionTool</name>
    <message>
        <source>Odraz na konci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bez odrazu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pevný konec (vlna se odráží obrácená)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volný konec (vlna se odráží neobrácená)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Od klidu: vlna 1 přichází zleva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vlna 1 vstoupí zleva do klidné struny; odraz se objeví, až čelo dojde ke konci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vlna 2 je teď odrazem vlny 1 na konci: má její amplitudu, vlnovou délku a rychlost. Vypněte odraz, chcete-li ji nastavit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konec o 5 px vlevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konec o 5 px vpravo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>, ale roura (FIFO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, ale soket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, ale zařízení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Není to obyčejný soubor%1; program čte nastavení jen z obyčejných souborů</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Název souboru obsahuje bajt, který není znakem v kódování UTF-8, a pod názvem, jak jej program dostal, soubor nenajde; přejmenujte jej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soubor byl při otevírání nahrazen jiným</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Není to obyčejný soubor; program čte nastavení jen z obyčejných souborů</source>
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
    <name>SetupFormat</name>
    <message>
        <source>objekt není uzavřen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za názvem údaje chybí dvojtečka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seznam není uzavřen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mezi hodnotami chybí čárka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neplatná hodnota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text končí uprostřed čísla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neplatné číslo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neplatný znak za zpětným lomítkem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neplatný znak v textu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text v uvozovkách není uzavřen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chybí objekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>příliš hluboké vnoření</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dokument je příliš velký</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za koncem dokumentu následuje další text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neznámá chyba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za poslední hodnotou je čárka navíc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON nedovoluje poznámky za // ani mezi /* a */</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soubor není úplný nebo není ve formátu JSON: %1 (řádek %2, sloupec %3, znak %4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soubor je prázdný.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soubor není text v kódování UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Údaj %1 je v souboru dvakrát.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soubor není nastavení programu Korvalis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jen verzi 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jen verze 1 až %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soubor není nastavení programu Korvalis (chybí údaj „format“: „%1“).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V souboru chybí údaj „version“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Údaj „version“ má být celé číslo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soubor je ve verzi %1 formátu nastavení, tento program zná %2%3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; otevřete jej novější verzí programu Korvalis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soubor obsahuje neznámý údaj %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Údaj %1 patří do verze %2 formátu nastavení, soubor je ve verzi %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Údaj %1 má být true nebo false.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Údaj %1 má být text v uvozovkách.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Údaj %1 má hodnotu %2, smí být jen %3 nebo %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Údaj %1 má být celé číslo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Údaj %1 má hodnotu %2, smí být jen od %3 do %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V souboru chybí údaj %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Údaj %1 má být skupina údajů ve složených závorkách.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Zvuk nelze přehrát: počítač nemá zvukový výstup (chybí zvukový server nebo zařízení).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvukové zařízení zmizelo, zvuk se zastavil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvuk nelze přehrát: zvukový výstup nepřijímá zvuk o 48 kHz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvukový výstup selhal, zvuk se zastavil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvukový výstup nejde otevřít.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tato verze programu neumí přehrávat zvuk; zvuk lze jen uložit do souboru.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvukový server skončil, zvuk se zastavil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prohlížeč nedovolil spustit zvuk, zvuk se zastavil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvuk nelze přehrát: prohlížeč nemá Web Audio.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundTool</name>
    <message>
        <source>Tón, jehož hlasitost je obálka výchylky v místě sondy: nahlas v kmitně, potichu v uzlu, při rázech kolísá s periodou rázů</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poslouchat sondu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co je slyšet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Která vlna je slyšet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výška tónu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nosný kmitočet zvuku sondy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložit zvuk sondy…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 s toho, co by bylo slyšet, jako soubor WAV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chyba při ukládání zvuku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložit zvuk sondy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložit zvuk sondy do souboru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V místě sondy se nic nepohybuje, a tak by soubor obsahoval %1 s ticha. Zvuk sondy je slyšet, jen když se vlny pohybují.

Uložit přesto ticho?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložit ticho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvuk sondy by byl jen ticho</source>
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
    <name>StepDialog</name>
    <message>
        <source>Název kroku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poznámka pro učitele</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Název:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Poznámka pro učitele:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StopwatchTool</name>
    <message>
        <source>Stopky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobrazit stopky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopky běží</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počítá tiky pohybu vln: zastaví se se Stop, krok Fw přičte jeden tik, Rev jeden ubere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vynulovat stopky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopky: %1 s (%2 × 10 ms)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SvgText</name>
    <message>
        <source>Nastavení v obrázku je větší než 1 MB, tak velké být nemůže.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soubor není platný obrázek SVG ani nastavení programu Korvalis (chyba na řádku %1, ve sloupci %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrázek SVG odkazuje na entitu %1 z jiného souboru; takové entity program nečte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Prvky obrázku SVG jsou vnořeny hlouběji než do %n úrovní; obrázek z programu Korvalis takový není.</source>
        <translation>
            <numerusform>Prvky obrázku SVG jsou vnořeny hlouběji než do %n úrovně; obrázek z programu Korvalis takový není.</numerusform>
            <numerusform>Prvky obrázku SVG jsou vnořeny hlouběji než do %n úrovní; obrázek z programu Korvalis takový není.</numerusform>
            <numerusform>Prvky obrázku SVG jsou vnořeny hlouběji než do %n úrovní; obrázek z programu Korvalis takový není.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TeachingMenu</name>
    <message>
        <source>Výuka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animace, pracovní list a lekce z kroků</source>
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
    <name>TracePalette</name>
    <message>
        <source>Pro barvoslepé (modrá, modrozelená, rumělková)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vysoký kontrast pro projektor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Běžné (modrá, zelená, červená)</source>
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
<context>
    <name>WorksheetPage</name>
    <message>
        <source>Skládání vln – pracovní list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jméno: ______________________   Třída: ________   Datum: ____________</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co pozorujete? Odpovědi:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorksheetTool</name>
    <message>
        <source>Uložit pracovní list (PDF)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chyba při ukládání pracovního listu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonda ve sloupci %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložit pracovní list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložit pracovní list do souboru PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pracovní list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
