<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="cs_CZ">
<context>
    <name>AboutBox</name>
    <message>
        <source>O programu Korvalis</source>
        <translation>About Korvalis</translation>
    </message>
    <message>
        <source>Korvalis %1

Ukazuje dvě postupné vlny a jejich součet: jak se vlny skládají podle principu superpozice.

Licence MIT.</source>
        <translation>Korvalis %1

Shows two travelling waves and their sum: how waves add up by the superposition principle.

MIT licence.</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>About the program</translation>
    </message>
</context>
<context>
    <name>AnimationDialog</name>
    <message>
        <source>Uložit animaci</source>
        <translation>Save an animation</translation>
    </message>
    <message>
        <source>Volby animace</source>
        <translation>Animation options</translation>
    </message>
    <message>
        <source>Délka animace v sekundách</source>
        <translation>Length of the animation in seconds</translation>
    </message>
    <message>
        <source>Setin sekundy mezi snímky</source>
        <translation>Hundredths of a second between frames</translation>
    </message>
    <message>
        <source>&amp;Délka (s):</source>
        <translation>&amp;Length (s):</translation>
    </message>
    <message>
        <source>&amp;Snímek po (setinách s):</source>
        <translation>&amp;Frame every (hundredths of s):</translation>
    </message>
    <message>
        <source>Uložit…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Obraz stojí: animace bude mít jeden snímek.</source>
        <translation>The picture stands still: the animation will have one frame.</translation>
    </message>
    <message>
        <source>Obraz se vrátí přesně na začátek po %1 s.</source>
        <translation>The picture comes back exactly to its start after %1 s.</translation>
    </message>
    <message>
        <source>Obraz se do 10 s přesně nevrátí; nejblíže začátku je po %1 s.</source>
        <translation>The picture does not come back exactly within 10 s; it is nearest to its start after %1 s.</translation>
    </message>
</context>
<context>
    <name>AnimationTool</name>
    <message>
        <source>Uložit animaci…</source>
        <translation>Save an animation…</translation>
    </message>
    <message>
        <source>Chyba při ukládání animace</source>
        <translation>Error saving the animation</translation>
    </message>
    <message>
        <source>Uložit animaci</source>
        <translation>Save an animation</translation>
    </message>
    <message>
        <source>Uložit animaci do souboru</source>
        <translation>Save the animation to a file</translation>
    </message>
    <message>
        <source>Animace GIF (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <source>Ukládá se animace…</source>
        <translation>Saving the animation…</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Průběh ukládání animace</source>
        <translation>Progress of saving the animation</translation>
    </message>
    <message>
        <source>Animace</source>
        <translation>The animation</translation>
    </message>
    <message>
        <source>Animace uložena</source>
        <translation>Animation saved</translation>
    </message>
    <message numerus="yes">
        <source>Animace je uložena: %n snímků, %1 s, %2 kB.</source>
        <translation>
            <numerusform>The animation is saved: %n frame, %1 s, %2 kB.</numerusform>
            <numerusform>The animation is saved: %n frames, %1 s, %2 kB.</numerusform>
        </translation>
    </message>
</context>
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
    <name>ClassroomTool</name>
    <message>
        <source>Zobrazení pro tabuli</source>
        <translation>Classroom view</translation>
    </message>
    <message>
        <source>Celá obrazovka s velkými ovládacími prvky pro interaktivní tabuli a tablet</source>
        <translation>Full screen with large controls for an interactive board and a tablet</translation>
    </message>
</context>
<context>
    <name>ClassroomView</name>
    <message>
        <source>Rychlost:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Zobrazení pro tabuli</source>
        <translation>Classroom view</translation>
    </message>
    <message>
        <source>Pokusy</source>
        <translation>Set-ups</translation>
    </message>
    <message>
        <source>Připravené pokusy</source>
        <translation>Prepared experiments</translation>
    </message>
    <message>
        <source>Obálka</source>
        <translation>Envelope</translation>
    </message>
    <message>
        <source>Sonda</source>
        <translation>Probe</translation>
    </message>
    <message>
        <source>Sonda uprostřed kreslicí plochy, nebo ji odebrat</source>
        <translation>Probe in the middle of the drawing area, or remove it</translation>
    </message>
    <message>
        <source>Zvuk</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Barvy vln</source>
        <translation>Colours of the waves</translation>
    </message>
    <message>
        <source>Barvy</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Panely</source>
        <translation>Panels</translation>
    </message>
    <message>
        <source>Ukázat nebo skrýt panely vln</source>
        <translation>Show or hide the panels of the waves</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zavřít zobrazení pro tabuli</source>
        <translation>Close the classroom view</translation>
    </message>
    <message>
        <source>%1: méně</source>
        <translation>%1: less</translation>
    </message>
    <message>
        <source>%1: více</source>
        <translation>%1: more</translation>
    </message>
    <message>
        <source>%1: táhněte doleva nebo doprava</source>
        <translation>%1: drag left or right</translation>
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
    <name>EnvelopeOverlay</name>
    <message>
        <source>U</source>
        <comment>the letter of a node</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>K</source>
        <comment>the letter of an antinode</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>Obálka stojatého vlnění: uzly U po %1 px (polovina vlnové délky), kmitny K</source>
        <translation>Envelope of the standing wave: nodes N every %1 px (half the wavelength), antinodes A</translation>
    </message>
    <message>
        <source>Obálka výsledné vlny v tomto okamžiku</source>
        <translation>Envelope of the resulting wave at this moment</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Soubor „%1“ se nepodařilo otevřít.</source>
        <translation>The file “%1” could not be opened.</translation>
    </message>
    <message>
        <source>V jakém formátu soubor uložit?</source>
        <translation>Which format should the file be saved in?</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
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
    <name>FileErrorBox</name>
    <message>
        <source>Důvod: %1</source>
        <translation>Reason: %1</translation>
    </message>
    <message>
        <source>%1 se nepodařilo uložit do souboru „%2“.</source>
        <translation>%1 could not be saved to the file “%2”.</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>mezerník</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>šipka vlevo</source>
        <translation>Left arrow</translation>
    </message>
    <message>
        <source>šipka vpravo</source>
        <translation>Right arrow</translation>
    </message>
    <message>
        <source>šipka nahoru</source>
        <translation>Up arrow</translation>
    </message>
    <message>
        <source>šipka dolů</source>
        <translation>Down arrow</translation>
    </message>
    <message>
        <source>klávesa nabídky</source>
        <translation>Menu key</translation>
    </message>
    <message>
        <source>Klávesy</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Klávesy programu</source>
        <translation>The program&apos;s keys</translation>
    </message>
    <message>
        <source>Seznam kláves a jejich významu</source>
        <translation>List of the keys and what they do</translation>
    </message>
    <message>
        <source>Klávesa</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Co udělá</source>
        <translation>What it does</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zavřít seznam kláves</source>
        <translation>Close the list of keys</translation>
    </message>
    <message>
        <source>%1 (v prohlížeči z nabídky %2)</source>
        <translation>%1 (in a browser: from the %2 menu)</translation>
    </message>
    <message>
        <source>* Tuto klávesu si prohlížeč nechává pro sebe a program ji nedostane; týž příkaz je v nabídce nahoře v okně.</source>
        <translation>* The browser keeps this key for itself and the program never gets it; the same command is in the menu at the top of the window.</translation>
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
    <name>LessonFile</name>
    <message>
        <source>Obrázek neobsahuje nastavení programu Korvalis; nastavení nese jen obrázek, který program uložil příkazem „Uložit obrázek…“.</source>
        <translation>The picture holds no Korvalis set-up; only a picture that the program saved with “Save picture…” carries one.</translation>
    </message>
    <message>
        <source>Soubor je větší než 1 MB, nastavení tak velké být nemůže.</source>
        <translation>The file is larger than 1 MB; a set-up cannot be that large.</translation>
    </message>
    <message>
        <source>Soubor je větší než 64 MB, obrázek z programu Korvalis tak velký být nemůže.</source>
        <translation>The file is larger than 64 MB; a picture from Korvalis cannot be that large.</translation>
    </message>
    <message>
        <source>Soubor je obrázek %1 a ten nastavení programu Korvalis nenese; nastavení nese jen obrázek PNG nebo SVG, který program uložil příkazem „Uložit obrázek…“.</source>
        <translation>The file is a %1 picture, which carries no Korvalis set-up; only a PNG or SVG picture that the program saved with “Save picture…” carries one.</translation>
    </message>
</context>
<context>
    <name>LessonFormat</name>
    <message>
        <source>Neznámý údaj %1%2.</source>
        <translation>Unknown key %1%2.</translation>
    </message>
    <message>
        <source> v kroku %1</source>
        <translation> in step %1</translation>
    </message>
    <message>
        <source>Údaj %1 v kroku %2 má být text.</source>
        <translation>The key %1 in step %2 should be a text.</translation>
    </message>
    <message>
        <source>Údaj %1 v kroku %2 je delší než %3 znaků.</source>
        <translation>The key %1 in step %2 is longer than %3 characters.</translation>
    </message>
    <message>
        <source>Soubor není lekce programu Korvalis (chybí údaj „format“: „%1“).</source>
        <translation>The file is not a Korvalis lesson (the key “format”: “%1” is missing).</translation>
    </message>
    <message>
        <source>Lekce má být ve verzi %1 formátu nastavení; jiné verze lekcí tento program nezná.</source>
        <translation>A lesson should be in version %1 of the set-up format; this program knows no other version of lessons.</translation>
    </message>
    <message>
        <source>Údaj „steps“ má být seznam kroků.</source>
        <translation>The key “steps” should be a list of steps.</translation>
    </message>
    <message>
        <source>Lekce nemá žádný krok.</source>
        <translation>The lesson has no step.</translation>
    </message>
    <message>
        <source>Lekce má víc než %1 kroků.</source>
        <translation>The lesson has more than %1 steps.</translation>
    </message>
    <message>
        <source>Krok %1 má být objekt s údaji „title“, „note“ a „setup“.</source>
        <translation>Step %1 should be an object with the keys “title”, “note” and “setup”.</translation>
    </message>
    <message>
        <source>V kroku %1 chybí údaj %2.</source>
        <translation>The key %2 is missing from step %1.</translation>
    </message>
    <message>
        <source>Údaj „setup“ v kroku %1 má být nastavení.</source>
        <translation>The key “setup” in step %1 should be a set-up.</translation>
    </message>
    <message>
        <source>Krok %1: %2</source>
        <translation>Step %1: %2</translation>
    </message>
    <message>
        <source>Údaj %1 je v souboru dvakrát.</source>
        <translation>The key %1 is in the file twice.</translation>
    </message>
</context>
<context>
    <name>LessonStepsTool</name>
    <message>
        <source>Přidat toto nastavení do lekce…</source>
        <translation>Add this set-up to the lesson…</translation>
    </message>
    <message>
        <source>Lekce…</source>
        <translation>Lesson…</translation>
    </message>
    <message>
        <source>Připravená lekce</source>
        <translation>Ready-made lesson</translation>
    </message>
    <message>
        <source>Další krok lekce</source>
        <translation>Next step of the lesson</translation>
    </message>
    <message>
        <source>Předchozí krok lekce</source>
        <translation>Previous step of the lesson</translation>
    </message>
    <message>
        <source>krok %1</source>
        <translation>step %1</translation>
    </message>
    <message>
        <source>Přidat do lekce</source>
        <translation>Add to the lesson</translation>
    </message>
    <message>
        <source>Přejmenovat krok</source>
        <translation>Rename the step</translation>
    </message>
    <message>
        <source>Chyba při ukládání lekce</source>
        <translation>Error saving the lesson</translation>
    </message>
    <message>
        <source>Uložit lekci…</source>
        <translation>Save the lesson…</translation>
    </message>
    <message>
        <source>Uložit lekci</source>
        <translation>Save the lesson</translation>
    </message>
    <message>
        <source>Uložit lekci do souboru</source>
        <translation>Save the lesson to a file</translation>
    </message>
    <message>
        <source>Lekce Korvalis (*.korvalis)</source>
        <translation>Korvalis lesson (*.korvalis)</translation>
    </message>
    <message>
        <source>Lekce</source>
        <translation>The lesson</translation>
    </message>
</context>
<context>
    <name>LessonTools</name>
    <message>
        <source>Nastavení Korvalis (*.korvalis)</source>
        <translation>Korvalis set-ups (*.korvalis)</translation>
    </message>
    <message>
        <source>Nastavení a obrázky Korvalis (*.korvalis *.png *.svg)</source>
        <translation>Korvalis set-ups and pictures (*.korvalis *.png *.svg)</translation>
    </message>
    <message>
        <source>Obrázky (*.png *.svg)</source>
        <translation>Pictures (*.png *.svg)</translation>
    </message>
    <message>
        <source>Všechny soubory (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Otevřít nastavení…</source>
        <translation>Open set-up…</translation>
    </message>
    <message>
        <source>Uložit nastavení…</source>
        <translation>Save set-up…</translation>
    </message>
    <message>
        <source>Výchozí nastavení</source>
        <translation>Default set-up</translation>
    </message>
    <message>
        <source>Obraz jako po spuštění programu</source>
        <translation>The picture as when the program starts</translation>
    </message>
    <message>
        <source>Nastavení se nepodařilo otevřít ze souboru „%1“.</source>
        <translation>The set-up could not be opened from the file “%1”.</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>The set-up</translation>
    </message>
    <message>
        <source>Chyba souboru s nastavením</source>
        <translation>Set-up file error</translation>
    </message>
    <message>
        <source>Otevřít nastavení</source>
        <translation>Open set-up</translation>
    </message>
    <message>
        <source>Otevřít nastavení ze souboru</source>
        <translation>Open a set-up from a file</translation>
    </message>
    <message>
        <source>Uložit nastavení</source>
        <translation>Save set-up</translation>
    </message>
    <message>
        <source>Uložit nastavení do souboru</source>
        <translation>Save the set-up to a file</translation>
    </message>
    <message>
        <source>Kopírovat odkaz na toto nastavení</source>
        <translation>Copy a link to this set-up</translation>
    </message>
    <message>
        <source>Adresa stránky, která otevře toto nastavení</source>
        <translation>The page&apos;s address that opens this set-up</translation>
    </message>
    <message>
        <source>Nastavení se nepodařilo otevřít z adresy stránky „%1“.</source>
        <translation>The set-up could not be opened from the page&apos;s address “%1”.</translation>
    </message>
    <message>
        <source>Odkaz na toto nastavení jako velký kód QR přes celou obrazovku, pro telefony žáků</source>
        <translation>The link to this set-up as a large full-screen QR code, for the pupils&apos; phones</translation>
    </message>
    <message>
        <source>Zobrazit odkaz jako kód &amp;QR</source>
        <translation>Show the link as a &amp;QR code</translation>
    </message>
</context>
<context>
    <name>LessonWindow</name>
    <message>
        <source>&amp;Nahoru</source>
        <translation>&amp;Up</translation>
    </message>
    <message>
        <source>&amp;Dolů</source>
        <translation>&amp;Down</translation>
    </message>
    <message>
        <source>&amp;Přejmenovat…</source>
        <translation>&amp;Rename…</translation>
    </message>
    <message>
        <source>&amp;Odebrat</source>
        <translation>Re&amp;move</translation>
    </message>
    <message>
        <source>Lekce</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <source>Kroky lekce</source>
        <translation>Steps of the lesson</translation>
    </message>
    <message>
        <source>Poznámka pro učitele</source>
        <translation>Note for the teacher</translation>
    </message>
</context>
<context>
    <name>MarkerTool</name>
    <message>
        <source>Odměřování</source>
        <translation>Measuring</translation>
    </message>
    <message>
        <source>Dvě značky A a B, které se táhnou myší nebo prstem: vzdálenost v px a ve vlnových délkách, výchylky u každé; puštěná značka skočí na blízký vrchol, důl nebo uzel (se Shiftem ne)</source>
        <translation>Two markers A and B, dragged by mouse or finger: their distance in px and in wavelengths, the deflections at each; a marker let go jumps to a nearby crest, trough or node (not with Shift)</translation>
    </message>
    <message>
        <source>Posunout značky</source>
        <translation>Move the markers</translation>
    </message>
    <message>
        <source>Značka A o 5 px vlevo</source>
        <translation>Marker A 5 px to the left</translation>
    </message>
    <message>
        <source>Značka A o 5 px vpravo</source>
        <translation>Marker A 5 px to the right</translation>
    </message>
    <message>
        <source>Značka B o 5 px vlevo</source>
        <translation>Marker B 5 px to the left</translation>
    </message>
    <message>
        <source>Značka B o 5 px vpravo</source>
        <translation>Marker B 5 px to the right</translation>
    </message>
    <message>
        <source>Značky A a B</source>
        <translation>Markers A and B</translation>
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
    <name>PhysicsTools</name>
    <message>
        <source>Obálka výsledné vlny</source>
        <translation>Envelope of the resulting wave</translation>
    </message>
    <message>
        <source>Obálka výsledné vlny; při stojatém vlnění i uzly a kmitny</source>
        <translation>Envelope of the resulting wave; for a standing wave also the nodes and antinodes</translation>
    </message>
    <message>
        <source>Sonda zde</source>
        <translation>Probe here</translation>
    </message>
    <message>
        <source>Časový průběh výchylek v tomto sloupci (také Ctrl+klepnutí)</source>
        <translation>The deflections in this column over time (also Ctrl+click)</translation>
    </message>
    <message>
        <source>Odebrat sondu</source>
        <translation>Remove the probe</translation>
    </message>
    <message>
        <source>Odebere sondu (také dlouhý stisk prstem na její čáře)</source>
        <translation>Removes the probe (also a long press of a finger on its line)</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>nedostatek paměti pro obrázek</source>
        <translation>not enough memory for the picture</translation>
    </message>
    <message>
        <source>Korvalis: skládání dvou vln</source>
        <translation>Korvalis: two waves adding up</translation>
    </message>
</context>
<context>
    <name>PictureSaving</name>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Uložit obrázek do souboru</source>
        <translation>Save the picture to a file</translation>
    </message>
    <message>
        <source>Obrázek</source>
        <translation>The picture</translation>
    </message>
    <message>
        <source>Chyba při ukládání obrázku</source>
        <translation>Error saving the picture</translation>
    </message>
</context>
<context>
    <name>PictureSnapshot</name>
    <message>
        <source>Vlna %1: amplituda %2, vlnová délka %3, fáze %4, rychlost %5</source>
        <translation>Wave %1: amplitude %2, wavelength %3, phase %4, speed %5</translation>
    </message>
    <message>
        <source>směr: %1</source>
        <translation>direction: %1</translation>
    </message>
    <message>
        <source>sloučit vlny: %1</source>
        <translation>merge waves: %1</translation>
    </message>
    <message>
        <source>zobrazeno: %1</source>
        <translation>shown: %1</translation>
    </message>
    <message>
        <source>nic</source>
        <translation>nothing</translation>
    </message>
</context>
<context>
    <name>PictureTools</name>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Další nebo předchozí ovládací prvek</source>
        <translation>Next or previous control</translation>
    </message>
    <message>
        <source>šipka vlevo, šipka vpravo, šipka nahoru, šipka dolů</source>
        <translation>Left, Right, Up and Down arrows</translation>
    </message>
    <message>
        <source>Posuvník: o 1 doleva (šipka vlevo, nahoru) nebo doprava (šipka vpravo, dolů); skupina voleb: jiná volba</source>
        <translation>Scroll bar: 1 to the left (Left, Up) or to the right (Right, Down); option group: another option</translation>
    </message>
    <message>
        <source>Page Up, Page Down</source>
        <translation>Page Up, Page Down</translation>
    </message>
    <message>
        <source>Posuvník: o 1 doleva nebo doprava</source>
        <translation>Scroll bar: 1 to the left or to the right</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>Posuvník: na nejmenší nebo největší hodnotu</source>
        <translation>Scroll bar: to its least or greatest value</translation>
    </message>
    <message>
        <source>mezerník</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Zaškrtávací pole: zaškrtne nebo zruší; tlačítko: stiskne</source>
        <translation>Check box: checks or clears it; button: presses it</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Tlačítko: stiskne</source>
        <translation>Button: presses it</translation>
    </message>
    <message>
        <source>klávesa nabídky, Shift+F10</source>
        <translation>Menu key, Shift+F10</translation>
    </message>
    <message>
        <source>Otevřít nabídku kreslicí plochy</source>
        <translation>Open the drawing area&apos;s menu</translation>
    </message>
    <message>
        <source>Ctrl+klepnutí do kreslicí plochy</source>
        <translation>Ctrl+click on the drawing area</translation>
    </message>
    <message>
        <source>Sonda: časový průběh výchylek v tomto sloupci</source>
        <translation>Probe: the deflections in this column over time</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Zavřít promítání, nabídku nebo dialog</source>
        <translation>Close the projection, a menu or a dialog</translation>
    </message>
    <message>
        <source>Kopírovat obrázek</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Uložit obrázek…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Promítání na celou obrazovku</source>
        <translation>Full-screen projection</translation>
    </message>
    <message>
        <source>Barvy</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Barvy vln</source>
        <translation>Colours of the waves</translation>
    </message>
    <message>
        <source>Klávesy…</source>
        <translation>Keys…</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Otevřít nabídku nahoře v okně: %1</source>
        <translation>Open a menu at the top of the window: %1</translation>
    </message>
    <message>
        <source>dlouhý stisk prstem do kreslicí plochy</source>
        <translation>long press of a finger on the drawing area</translation>
    </message>
    <message>
        <source>tažení prstem po čáře sondy</source>
        <translation>dragging the probe line with a finger</translation>
    </message>
    <message>
        <source>Posunout sondu</source>
        <translation>Move the probe</translation>
    </message>
    <message>
        <source>dlouhý stisk prstem na čáře sondy</source>
        <translation>long press of a finger on the probe line</translation>
    </message>
    <message>
        <source>Odebrat sondu</source>
        <translation>Remove the probe</translation>
    </message>
    <message>
        <source>Page Down, Page Up</source>
        <translation>Page Down, Page Up</translation>
    </message>
    <message>
        <source>Lekce o více krocích: další nebo předchozí krok (také šipky, kde je nebere ovládací prvek)</source>
        <translation>A lesson of several steps: the next or previous step (also the arrow keys where no control takes them)</translation>
    </message>
    <message>
        <source>kreslicí plochy</source>
        <translation>drawing area&apos;s</translation>
    </message>
</context>
<context>
    <name>PngText</name>
    <message>
        <source>Soubor není platný obrázek PNG (je poškozený nebo useknutý).</source>
        <translation>The file is not a valid PNG picture (it is damaged or cut short).</translation>
    </message>
    <message>
        <source>Nastavení v obrázku je větší než 1 MB, tak velké být nemůže.</source>
        <translation>The set-up in the picture is larger than 1 MB; a set-up cannot be that large.</translation>
    </message>
</context>
<context>
    <name>ProbeCsv</name>
    <message>
        <source>čas [s]</source>
        <translation>time [s]</translation>
    </message>
    <message>
        <source>vlna 1 [px]</source>
        <translation>wave 1 [px]</translation>
    </message>
    <message>
        <source>vlna 2 [px]</source>
        <translation>wave 2 [px]</translation>
    </message>
    <message>
        <source>výsledná vlna [px]</source>
        <translation>resulting wave [px]</translation>
    </message>
</context>
<context>
    <name>ProbeDataTool</name>
    <message>
        <source>vlna %1: amplituda %2, vlnová délka %3, fáze %4, rychlost %5</source>
        <translation>wave %1: amplitude %2, wavelength %3, phase %4, speed %5</translation>
    </message>
    <message>
        <source>Chyba při ukládání dat sondy</source>
        <translation>Error saving the probe&apos;s data</translation>
    </message>
    <message>
        <source>Uložit data sondy…</source>
        <translation>Save the probe&apos;s data…</translation>
    </message>
    <message>
        <source>Posledních 5 s grafu sondy jako tabulka CSV pro Excel nebo LibreOffice</source>
        <translation>The last 5 s of the probe&apos;s plot as a CSV table for Excel or LibreOffice</translation>
    </message>
    <message>
        <source>sonda x₀ = %1 px</source>
        <translation>probe x₀ = %1 px</translation>
    </message>
    <message>
        <source>směr: stejným směrem</source>
        <translation>direction: the same way</translation>
    </message>
    <message>
        <source>směr: proti sobě</source>
        <translation>direction: towards each other</translation>
    </message>
    <message>
        <source>odraz: pevný konec ve sloupci %1</source>
        <translation>reflection: a fixed end at column %1</translation>
    </message>
    <message>
        <source>odraz: volný konec ve sloupci %1</source>
        <translation>reflection: a free end at column %1</translation>
    </message>
    <message>
        <source>uloženo %1</source>
        <translation>saved %1</translation>
    </message>
    <message>
        <source>Data sondy</source>
        <translation>The probe&apos;s data</translation>
    </message>
    <message>
        <source>Uložit data sondy</source>
        <translation>Save the probe&apos;s data</translation>
    </message>
    <message>
        <source>Uložit data sondy do souboru</source>
        <translation>Save the probe&apos;s data to a file</translation>
    </message>
    <message>
        <source>Tabulka CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
</context>
<context>
    <name>ProbePlot</name>
    <message>
        <source>Časový průběh výchylek v místě sondy</source>
        <translation>The deflections at the probe over time</translation>
    </message>
    <message>
        <source>Posledních 5 s, nejnovější vpravo; svislé čáry po 1 s</source>
        <translation>The last 5 s, the newest on the right; vertical lines every 1 s</translation>
    </message>
</context>
<context>
    <name>ProbeProjection</name>
    <message>
        <source>Sonda – promítání</source>
        <translation>Probe – projection</translation>
    </message>
    <message>
        <source>Promítání grafu sondy</source>
        <translation>Projection of the probe&apos;s plot</translation>
    </message>
    <message>
        <source>Sloupec sondy</source>
        <translation>The probe&apos;s column</translation>
    </message>
    <message>
        <source>Výchylky v místě sondy</source>
        <translation>Deflections at the probe</translation>
    </message>
    <message>
        <source>Periody, frekvence a vlnové délky</source>
        <translation>Periods, frequencies and wavelengths</translation>
    </message>
    <message>
        <source>Popis časové osy</source>
        <translation>Caption of the time axis</translation>
    </message>
    <message>
        <source>Legenda grafu sondy</source>
        <translation>Legend of the probe&apos;s plot</translation>
    </message>
</context>
<context>
    <name>ProbeWindow</name>
    <message>
        <source>%1 tiku = %2 s</source>
        <translation>%1 ticks = %2 s</translation>
    </message>
    <message>
        <source>vlnová délka %1 px</source>
        <translation>wavelength %1 px</translation>
    </message>
    <message>
        <source>Vlna %1: stojí, %2</source>
        <translation>Wave %1: still, %2</translation>
    </message>
    <message>
        <source>Okno sondy</source>
        <translation>Probe window</translation>
    </message>
    <message>
        <source>Sloupec x₀:</source>
        <translation>Column x₀:</translation>
    </message>
    <message>
        <source>Popis sloupce sondy</source>
        <translation>Caption of the probe&apos;s column</translation>
    </message>
    <message>
        <source>Sloupec sondy x₀</source>
        <translation>The probe&apos;s column x₀</translation>
    </message>
    <message>
        <source>&amp;Promítat graf</source>
        <translation>&amp;Project the plot</translation>
    </message>
    <message>
        <source>Promítat graf sondy na celou obrazovku</source>
        <translation>Project the probe&apos;s plot on the full screen</translation>
    </message>
    <message>
        <source>Popis časové osy</source>
        <translation>Caption of the time axis</translation>
    </message>
    <message>
        <source>Výchylky v místě sondy</source>
        <translation>Deflections at the probe</translation>
    </message>
    <message>
        <source>Periody, frekvence a vlnové délky</source>
        <translation>Periods, frequencies and wavelengths</translation>
    </message>
    <message>
        <source>Sonda x₀ = %1 px – Korvalis</source>
        <translation>Probe x₀ = %1 px – Korvalis</translation>
    </message>
    <message>
        <source>Poslouchat sondu</source>
        <translation>Listen to the probe</translation>
    </message>
    <message>
        <source>Zvuk</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Co je slyšet, výška tónu, uložení zvuku</source>
        <translation>What is heard, the pitch, saving the sound</translation>
    </message>
    <message>
        <source>Volby zvuku sondy</source>
        <translation>Choices of the probe&apos;s sound</translation>
    </message>
    <message>
        <source>Výchylky: %1</source>
        <translation>Deflections: %1</translation>
    </message>
    <message>
        <source>žádná vlna není zobrazena</source>
        <translation>no wave is shown</translation>
    </message>
    <message>
        <source>Rázy: perioda %1</source>
        <translation>Beats: period %1</translation>
    </message>
    <message>
        <source>Sonda x₀ = %1 px</source>
        <translation>Probe x₀ = %1 px</translation>
    </message>
    <message>
        <source>Vlna %1: perioda %2, frekvence %3 Hz, %4, v = λ · f = %5 px/s</source>
        <translation>Wave %1: period %2, frequency %3 Hz, %4, v = λ · f = %5 px/s</translation>
    </message>
    <message>
        <source>Uložit data…</source>
        <translation>Save data…</translation>
    </message>
</context>
<context>
    <name>ProjectorView</name>
    <message>
        <source>Promítání</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>Promítání kreslicí plochy</source>
        <translation>Projection of the drawing area</translation>
    </message>
</context>
<context>
    <name>QrCodeView</name>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Odkaz jako kód QR</source>
        <translation>The link as a QR code</translation>
    </message>
    <message>
        <source>Odkaz na toto nastavení jako kód QR</source>
        <translation>The link to this set-up as a QR code</translation>
    </message>
    <message>
        <source>Zavřít kód QR (Esc, nebo klepnutí kamkoli)</source>
        <translation>Close the QR code (Esc, or a tap anywhere)</translation>
    </message>
    <message>
        <source>Odkaz je na kód QR příliš dlouhý:</source>
        <translation>The link is too long for a QR code:</translation>
    </message>
</context>
<context>
    <name>ReflectionTool</name>
    <message>
        <source>Odraz na konci</source>
        <translation>Reflection at an end</translation>
    </message>
    <message>
        <source>Bez odrazu</source>
        <translation>No reflection</translation>
    </message>
    <message>
        <source>Pevný konec (vlna se odráží obrácená)</source>
        <translation>Fixed end (the wave reflects upside down)</translation>
    </message>
    <message>
        <source>Volný konec (vlna se odráží neobrácená)</source>
        <translation>Free end (the wave reflects upright)</translation>
    </message>
    <message>
        <source>Od klidu: vlna 1 přichází zleva</source>
        <translation>From rest: wave 1 comes in from the left</translation>
    </message>
    <message>
        <source>Vlna 1 vstoupí zleva do klidné struny; odraz se objeví, až čelo dojde ke konci</source>
        <translation>Wave 1 enters a string at rest from the left; the reflection appears when the front reaches the end</translation>
    </message>
    <message>
        <source>Vlna 2 je teď odrazem vlny 1 na konci: má její amplitudu, vlnovou délku a rychlost. Vypněte odraz, chcete-li ji nastavit.</source>
        <translation>Wave 2 is now the reflection of wave 1 at the end: it has wave 1&apos;s amplitude, wavelength and speed. Turn the reflection off to set it.</translation>
    </message>
    <message>
        <source>Konec o 5 px vlevo</source>
        <translation>The end 5 px to the left</translation>
    </message>
    <message>
        <source>Konec o 5 px vpravo</source>
        <translation>The end 5 px to the right</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>, ale roura (FIFO)</source>
        <translation>, but a pipe (FIFO)</translation>
    </message>
    <message>
        <source>, ale soket</source>
        <translation>, but a socket</translation>
    </message>
    <message>
        <source>, ale zařízení</source>
        <translation>, but a device</translation>
    </message>
    <message>
        <source>Není to obyčejný soubor%1; program čte nastavení jen z obyčejných souborů</source>
        <translation>It is not a regular file%1; the program reads set-ups only from regular files</translation>
    </message>
    <message>
        <source>Název souboru obsahuje bajt, který není znakem v kódování UTF-8, a pod názvem, jak jej program dostal, soubor nenajde; přejmenujte jej</source>
        <translation>The file&apos;s name holds a byte that is not a UTF-8 character, and the program cannot find the file under the name it was given; rename the file</translation>
    </message>
    <message>
        <source>Soubor byl při otevírání nahrazen jiným</source>
        <translation>The file was replaced by another while it was being opened</translation>
    </message>
    <message>
        <source>Není to obyčejný soubor; program čte nastavení jen z obyčejných souborů</source>
        <translation>It is not a regular file; the program reads set-ups only from regular files</translation>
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
    <name>SetupFormat</name>
    <message>
        <source>objekt není uzavřen</source>
        <translation>an object is not closed</translation>
    </message>
    <message>
        <source>za názvem údaje chybí dvojtečka</source>
        <translation>a colon is missing after a key</translation>
    </message>
    <message>
        <source>seznam není uzavřen</source>
        <translation>a list is not closed</translation>
    </message>
    <message>
        <source>mezi hodnotami chybí čárka</source>
        <translation>a comma is missing between values</translation>
    </message>
    <message>
        <source>neplatná hodnota</source>
        <translation>an invalid value</translation>
    </message>
    <message>
        <source>text končí uprostřed čísla</source>
        <translation>the text ends inside a number</translation>
    </message>
    <message>
        <source>neplatné číslo</source>
        <translation>an invalid number</translation>
    </message>
    <message>
        <source>neplatný znak za zpětným lomítkem</source>
        <translation>an invalid character after a backslash</translation>
    </message>
    <message>
        <source>neplatný znak v textu</source>
        <translation>an invalid character in a string</translation>
    </message>
    <message>
        <source>text v uvozovkách není uzavřen</source>
        <translation>a quoted string is not closed</translation>
    </message>
    <message>
        <source>chybí objekt</source>
        <translation>an object is missing</translation>
    </message>
    <message>
        <source>příliš hluboké vnoření</source>
        <translation>nesting too deep</translation>
    </message>
    <message>
        <source>dokument je příliš velký</source>
        <translation>the document is too large</translation>
    </message>
    <message>
        <source>za koncem dokumentu následuje další text</source>
        <translation>more text follows the end of the document</translation>
    </message>
    <message>
        <source>neznámá chyba</source>
        <translation>an unknown error</translation>
    </message>
    <message>
        <source>za poslední hodnotou je čárka navíc</source>
        <translation>an extra comma follows the last value</translation>
    </message>
    <message>
        <source>JSON nedovoluje poznámky za // ani mezi /* a */</source>
        <translation>JSON allows no comments after // or between /* and */</translation>
    </message>
    <message>
        <source>Soubor není úplný nebo není ve formátu JSON: %1 (řádek %2, sloupec %3, znak %4).</source>
        <translation>The file is incomplete or not in the JSON format: %1 (line %2, column %3, character %4).</translation>
    </message>
    <message>
        <source>Soubor je prázdný.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Soubor není text v kódování UTF-8.</source>
        <translation>The file is not UTF-8 text.</translation>
    </message>
    <message>
        <source>Údaj %1 je v souboru dvakrát.</source>
        <translation>The key %1 is in the file twice.</translation>
    </message>
    <message>
        <source>Soubor není nastavení programu Korvalis.</source>
        <translation>The file is not a Korvalis set-up.</translation>
    </message>
    <message>
        <source>jen verzi 1</source>
        <translation>only version 1</translation>
    </message>
    <message>
        <source>jen verze 1 až %1</source>
        <translation>only versions 1 to %1</translation>
    </message>
    <message>
        <source>Soubor není nastavení programu Korvalis (chybí údaj „format“: „%1“).</source>
        <translation>The file is not a Korvalis set-up (the key “format”: “%1” is missing).</translation>
    </message>
    <message>
        <source>V souboru chybí údaj „version“.</source>
        <translation>The key “version” is missing from the file.</translation>
    </message>
    <message>
        <source>Údaj „version“ má být celé číslo.</source>
        <translation>The key “version” must be a whole number.</translation>
    </message>
    <message>
        <source>Soubor je ve verzi %1 formátu nastavení, tento program zná %2%3.</source>
        <translation>The file is in version %1 of the set-up format; this program knows %2%3.</translation>
    </message>
    <message>
        <source>; otevřete jej novější verzí programu Korvalis</source>
        <translation>; open it with a newer version of Korvalis</translation>
    </message>
    <message>
        <source>Soubor obsahuje neznámý údaj %1.</source>
        <translation>The file holds an unknown key %1.</translation>
    </message>
    <message>
        <source>Údaj %1 patří do verze %2 formátu nastavení, soubor je ve verzi %3.</source>
        <translation>The key %1 belongs to version %2 of the set-up format; the file is in version %3.</translation>
    </message>
    <message>
        <source>Údaj %1 má být true nebo false.</source>
        <translation>The key %1 must be true or false.</translation>
    </message>
    <message>
        <source>Údaj %1 má být text v uvozovkách.</source>
        <translation>The key %1 must be a quoted string.</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Údaj %1 má hodnotu %2, smí být jen %3 nebo %4.</source>
        <translation>The key %1 has the value %2; it may only be %3 or %4.</translation>
    </message>
    <message>
        <source>Údaj %1 má být celé číslo.</source>
        <translation>The key %1 must be a whole number.</translation>
    </message>
    <message>
        <source>Údaj %1 má hodnotu %2, smí být jen od %3 do %4.</source>
        <translation>The key %1 has the value %2; it may only be from %3 to %4.</translation>
    </message>
    <message>
        <source>V souboru chybí údaj %1.</source>
        <translation>The key %1 is missing from the file.</translation>
    </message>
    <message>
        <source>Údaj %1 má být skupina údajů ve složených závorkách.</source>
        <translation>The key %1 must be a group of keys in curly brackets.</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>Zvuk nelze přehrát: počítač nemá zvukový výstup (chybí zvukový server nebo zařízení).</source>
        <translation>The sound cannot be played: the computer has no sound output (no sound server or device).</translation>
    </message>
    <message>
        <source>Zvukové zařízení zmizelo, zvuk se zastavil.</source>
        <translation>The sound device disappeared; the sound stopped.</translation>
    </message>
    <message>
        <source>Zvuk nelze přehrát: zvukový výstup nepřijímá zvuk o 48 kHz.</source>
        <translation>The sound cannot be played: the sound output does not take sound at 48 kHz.</translation>
    </message>
    <message>
        <source>Zvukový výstup selhal, zvuk se zastavil.</source>
        <translation>The sound output failed; the sound stopped.</translation>
    </message>
    <message>
        <source>Zvukový výstup nejde otevřít.</source>
        <translation>The sound output cannot be opened.</translation>
    </message>
    <message>
        <source>Tato verze programu neumí přehrávat zvuk; zvuk lze jen uložit do souboru.</source>
        <translation>This version of the program cannot play sound; the sound can only be saved to a file.</translation>
    </message>
    <message>
        <source>Zvukový server skončil, zvuk se zastavil.</source>
        <translation>The sound server ended; the sound stopped.</translation>
    </message>
    <message>
        <source>Prohlížeč nedovolil spustit zvuk, zvuk se zastavil.</source>
        <translation>The browser did not let the sound start; the sound stopped.</translation>
    </message>
    <message>
        <source>Zvuk nelze přehrát: prohlížeč nemá Web Audio.</source>
        <translation>The sound cannot be played: the browser has no Web Audio.</translation>
    </message>
</context>
<context>
    <name>SoundTool</name>
    <message>
        <source>Tón, jehož hlasitost je obálka výchylky v místě sondy: nahlas v kmitně, potichu v uzlu, při rázech kolísá s periodou rázů</source>
        <translation>A tone whose loudness is the envelope of the deflection at the probe: loud at an antinode, silent at a node, rising and falling with the period of the beats</translation>
    </message>
    <message>
        <source>Poslouchat sondu</source>
        <translation>Listen to the probe</translation>
    </message>
    <message>
        <source>Co je slyšet</source>
        <translation>What is heard</translation>
    </message>
    <message>
        <source>Která vlna je slyšet</source>
        <translation>Which wave is heard</translation>
    </message>
    <message>
        <source>Výška tónu</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>Nosný kmitočet zvuku sondy</source>
        <translation>Carrier frequency of the probe&apos;s sound</translation>
    </message>
    <message>
        <source>Uložit zvuk sondy…</source>
        <translation>Save the probe&apos;s sound…</translation>
    </message>
    <message>
        <source>10 s toho, co by bylo slyšet, jako soubor WAV</source>
        <translation>10 s of what would be heard, as a WAV file</translation>
    </message>
    <message>
        <source>Chyba při ukládání zvuku</source>
        <translation>Error saving the sound</translation>
    </message>
    <message>
        <source>Uložit zvuk sondy</source>
        <translation>Save the probe&apos;s sound</translation>
    </message>
    <message>
        <source>Uložit zvuk sondy do souboru</source>
        <translation>Save the probe&apos;s sound to a file</translation>
    </message>
    <message>
        <source>V místě sondy se nic nepohybuje, a tak by soubor obsahoval %1 s ticha. Zvuk sondy je slyšet, jen když se vlny pohybují.

Uložit přesto ticho?</source>
        <translation>Nothing moves at the probe, so the file would hold %1 s of silence. The probe&apos;s sound is heard only while the waves move.

Save the silence anyway?</translation>
    </message>
    <message>
        <source>Uložit ticho</source>
        <translation>Save the silence</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zvuk sondy by byl jen ticho</source>
        <translation>The probe&apos;s sound would be only silence</translation>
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
    <name>StepDialog</name>
    <message>
        <source>Název kroku</source>
        <translation>Title of the step</translation>
    </message>
    <message>
        <source>Poznámka pro učitele</source>
        <translation>Note for the teacher</translation>
    </message>
    <message>
        <source>&amp;Název:</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <source>&amp;Poznámka pro učitele:</source>
        <translation>&amp;Note for the teacher:</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>StopwatchTool</name>
    <message>
        <source>Stopky</source>
        <translation>Stopwatch</translation>
    </message>
    <message>
        <source>Zobrazit stopky</source>
        <translation>Show the stopwatch</translation>
    </message>
    <message>
        <source>Stopky běží</source>
        <translation>Stopwatch running</translation>
    </message>
    <message>
        <source>Počítá tiky pohybu vln: zastaví se se Stop, krok Fw přičte jeden tik, Rev jeden ubere</source>
        <translation>Counts the ticks of the waves&apos; motion: it stops with Stop, a step Fw adds one tick, Rev takes one away</translation>
    </message>
    <message>
        <source>Vynulovat stopky</source>
        <translation>Reset the stopwatch</translation>
    </message>
    <message>
        <source>Stopky: %1 s (%2 × 10 ms)</source>
        <translation>Stopwatch: %1 s (%2 × 10 ms)</translation>
    </message>
</context>
<context>
    <name>SvgText</name>
    <message>
        <source>Nastavení v obrázku je větší než 1 MB, tak velké být nemůže.</source>
        <translation>The set-up in the picture is larger than 1 MB; a set-up cannot be that large.</translation>
    </message>
    <message>
        <source>Soubor není platný obrázek SVG ani nastavení programu Korvalis (chyba na řádku %1, ve sloupci %2).</source>
        <translation>The file is neither a valid SVG picture nor a Korvalis set-up (error at line %1, column %2).</translation>
    </message>
    <message>
        <source>Obrázek SVG odkazuje na entitu %1 z jiného souboru; takové entity program nečte.</source>
        <translation>The SVG picture refers to the entity %1 from another file; the program reads no such entities.</translation>
    </message>
    <message numerus="yes">
        <source>Prvky obrázku SVG jsou vnořeny hlouběji než do %n úrovní; obrázek z programu Korvalis takový není.</source>
        <translation>
            <numerusform>The SVG picture&apos;s elements are nested deeper than %n level; no picture from Korvalis is like that.</numerusform>
            <numerusform>The SVG picture&apos;s elements are nested deeper than %n levels; no picture from Korvalis is like that.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TeachingMenu</name>
    <message>
        <source>Výuka</source>
        <translation>Teaching</translation>
    </message>
    <message>
        <source>Animace, pracovní list a lekce z kroků</source>
        <translation>Animation, worksheet and lesson of steps</translation>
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
    <name>TracePalette</name>
    <message>
        <source>Pro barvoslepé (modrá, modrozelená, rumělková)</source>
        <translation>For colour-blind eyes (blue, bluish green, vermilion)</translation>
    </message>
    <message>
        <source>Vysoký kontrast pro projektor</source>
        <translation>High contrast for a projector</translation>
    </message>
    <message>
        <source>Běžné (modrá, zelená, červená)</source>
        <translation>Standard (blue, green, red)</translation>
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
<context>
    <name>WorksheetPage</name>
    <message>
        <source>Skládání vln – pracovní list</source>
        <translation>Adding waves – worksheet</translation>
    </message>
    <message>
        <source>Jméno: ______________________   Třída: ________   Datum: ____________</source>
        <translation>Name: ______________________   Class: ________   Date: ____________</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>The set-up</translation>
    </message>
    <message>
        <source>Co pozorujete? Odpovědi:</source>
        <translation>What do you observe? Answers:</translation>
    </message>
</context>
<context>
    <name>WorksheetTool</name>
    <message>
        <source>Uložit pracovní list (PDF)…</source>
        <translation>Save a worksheet (PDF)…</translation>
    </message>
    <message>
        <source>Chyba při ukládání pracovního listu</source>
        <translation>Error saving the worksheet</translation>
    </message>
    <message>
        <source>Sonda ve sloupci %1</source>
        <translation>Probe at column %1</translation>
    </message>
    <message>
        <source>Uložit pracovní list</source>
        <translation>Save a worksheet</translation>
    </message>
    <message>
        <source>Uložit pracovní list do souboru PDF</source>
        <translation>Save the worksheet to a PDF file</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Pracovní list</source>
        <translation>The worksheet</translation>
    </message>
</context>
</TS>
