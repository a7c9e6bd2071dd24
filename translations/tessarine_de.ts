<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Application</name>
    <message>
        <source>Vantrell - Tessarine</source>
        <extracomment>The game&apos;s name, the window&apos;s title and that of its messages: a name, the same in every language unless it is written in another script.</extracomment>
        <translation>Vantrell - Tessarine</translation>
    </message>
</context>
<context>
    <name>BestResults</name>
    <message>
        <source>no folder is known for the player&apos;s data</source>
        <translation>für die Daten des Spielers ist kein Ordner bekannt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be a file of best results</source>
        <translation>„%1“ ist zu groß für eine Datei mit Bestergebnissen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written by a newer version of Tessarine</source>
        <translation>„%1“ wurde von einer neueren Version von Tessarine geschrieben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file of Tessarine&apos;s best results</source>
        <translation>„%1“ ist keine Datei mit Bestergebnissen von Tessarine</translation>
    </message>
    <message>
        <source>%1 × %1</source>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>A new best time and the fewest tries yet for %1!</source>
        <translation>Neue Bestzeit und so wenige Züge wie noch nie bei %1!</translation>
    </message>
    <message>
        <source>A new best time for %1!</source>
        <translation>Neue Bestzeit bei %1!</translation>
    </message>
    <message>
        <source>Fewest tries yet for %1!</source>
        <translation>So wenige Züge wie noch nie bei %1!</translation>
    </message>
    <message>
        <source>This win could not be kept among the best results: %1.</source>
        <translation>Dieser Sieg konnte nicht bei den Bestergebnissen gespeichert werden: %1.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>No game dealt yet</source>
        <extracomment>Not shown: what a screen reader says of the board.</extracomment>
        <translation>Noch kein Spiel begonnen</translation>
    </message>
    <message numerus="yes">
        <source>Solved: all %n tiles home, the picture is whole</source>
        <translation>
            <numerusform>Gelöst: %n Teil an seinem Platz, das Bild ist vollständig</numerusform>
            <numerusform>Gelöst: alle %n Teile an ihrem Platz, das Bild ist vollständig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blank at row %1, column %2; %3 of %n tiles home</source>
        <extracomment>Not shown: what a screen reader says of the board. %3 tiles of %n are in their home cells; rows and columns count from 1 at the top left.</extracomment>
        <translation>
            <numerusform>Lücke in Zeile %1, Spalte %2; %3 von %n Teil an seinem Platz</numerusform>
            <numerusform>Lücke in Zeile %1, Spalte %2; %3 von %n Teilen an ihrem Platz</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>one picture at a time, not %1 and %2</source>
        <translation>nur ein Bild auf einmal, nicht %1 und %2</translation>
    </message>
    <message>
        <source>%1 is not a deal number, such as 4-2718281828</source>
        <extracomment>A mistake on the command line: %1 is what followed --deal.</extracomment>
        <translation>%1 ist keine Spielnummer wie etwa 4-2718281828</translation>
    </message>
    <message>
        <source>--deal needs a deal number, such as 4-2718281828</source>
        <extracomment>A mistake on the command line: --deal came last.</extracomment>
        <translation>--deal braucht eine Spielnummer, etwa 4-2718281828</translation>
    </message>
    <message>
        <source>Usage: tessarine [options] [--] [picture]
A sliding-tile picture puzzle: slide the tiles home to make the picture whole.

Arguments:
  picture        a BMP, GIF, JPEG, PNG, WebP, HEIC or AVIF picture to play
                 with, loaded as Load Picture would load it, fitted whole

Options:
  --natural      show pictures at their natural size, from the top-left
                 corner, instead of fitted whole
  --deal NUMBER  start with the board of that deal dealt, such as 4-2718281828
  -h, --help     show this help and end
  -v, --version  show the version and end
  --             what follows is the picture, even if it starts with -
</source>
        <extracomment>The answer to --help, in a terminal: keep the options&apos; names and the column the descriptions start in, and lines within 80 characters.</extracomment>
        <translation>Aufruf: tessarine [Optionen] [--] [Bild]
Ein Schiebepuzzle mit Bildern: Schiebe die Teile an ihren Platz, bis das Bild
vollständig ist.

Argumente:
  Bild           ein BMP-, GIF-, JPEG-, PNG-, WebP-, HEIC- oder AVIF-Bild zum
                 Spielen, geladen wie mit „Bild laden“, ganz eingepasst

Optionen:
  --natural      Bilder in natürlicher Größe zeigen, von der linken oberen
                 Ecke an, statt ganz eingepasst
  --deal NUMMER  mit dem Spielfeld dieser Spielnummer beginnen, etwa
                 4-2718281828
  -h, --help     diese Hilfe zeigen und beenden
  -v, --version  die Version zeigen und beenden
  --             was folgt, ist das Bild, auch wenn es mit - beginnt
</translation>
    </message>
    <message>
        <source>%1 is not a zoom: a percentage from 100 to 1000 in steps of 25, such as 150</source>
        <extracomment>--zoom&apos;s value was not one of the zoom&apos;s steps.</extracomment>
        <translation>%1 ist kein Zoom: ein Prozentwert von 100 bis 1000 in Schritten von 25, etwa 150</translation>
    </message>
    <message>
        <source>--zoom needs a percentage, such as 150</source>
        <translation>--zoom braucht einen Prozentwert, etwa 150</translation>
    </message>
    <message>
        <source>  --zoom PERCENT draw the whole window larger for this run: 100 to 1000 in
                 steps of 25, as far as the screen has room
</source>
        <extracomment>The answer to --help goes on with these lines, before -h, --help: keep the option&apos;s name and the column the description starts in.</extracomment>
        <translation>  --zoom PROZENT das ganze Fenster für diesen Lauf größer zeichnen: 100 bis
                 1000 in Schritten von 25, soweit der Bildschirm Platz hat
</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Save Game</source>
        <extracomment>The titles of the file dialogs that save a game and open a saved one.</extracomment>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Spiel öffnen</translation>
    </message>
</context>
<context>
    <name>KeptFiles</name>
    <message>
        <source>no folder is known for the player&apos;s data</source>
        <translation>für die Daten des Spielers ist kein Ordner bekannt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file where a folder should be</source>
        <translation>„%1“ ist eine Datei, wo ein Ordner sein sollte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a file</source>
        <translation>„%1“ ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file</source>
        <translation>„%1“ ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read%2</source>
        <translation>„%1“ kann nicht gelesen werden%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written, as it is read-only</source>
        <translation>„%1“ kann nicht geschrieben werden, da die Datei schreibgeschützt ist</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written%2</source>
        <translation>„%1“ kann nicht geschrieben werden%2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made%2</source>
        <translation>der Ordner „%1“ kann nicht angelegt werden%2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written%2</source>
        <translation>in den Ordner „%1“ kann nicht geschrieben werden%2</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The file &quot;%1&quot; cannot be loaded:<byte value="xd"/>
%2</source>
        <extracomment>A message box&apos;s text. %1 is the file&apos;s name; %2, on a line of its own, is one of the reasons below, each a sentence about the file.</extracomment>
        <translation>Die Datei „%1“ kann nicht geladen werden:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <extracomment>A picture&apos;s width by its height, as %1 in the reasons below.</extracomment>
        <translation>%L1 × %L2 Pixel</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>Sie ist unvollständig.</translation>
    </message>
    <message>
        <source>it is a kind of %1 picture this game cannot read.</source>
        <translation>Diese Art von %1-Bild kann das Spiel nicht lesen.</translation>
    </message>
    <message>
        <source>at %1 it is too large to load safely.</source>
        <translation>Mit %1 ist sie zu groß, um sicher geladen zu werden.</translation>
    </message>
    <message>
        <source>at %1 it is too large to load quickly.</source>
        <translation>Mit %1 ist sie zu groß, um schnell geladen zu werden.</translation>
    </message>
    <message>
        <source>at %1 this progressive JPEG is too large to load safely; saved as a standard (baseline) JPEG it would load.</source>
        <translation>Mit %1 ist dieses progressive JPEG zu groß, um sicher geladen zu werden; als Standard-JPEG (Baseline) gespeichert, ließe es sich laden.</translation>
    </message>
    <message>
        <source>it is a progressive JPEG in too many passes to load quickly; saved as a standard (baseline) JPEG it would load.</source>
        <translation>Dieses progressive JPEG hat zu viele Durchgänge, um schnell geladen zu werden; als Standard-JPEG (Baseline) gespeichert, ließe es sich laden.</translation>
    </message>
    <message>
        <source>it cannot be read to its end.</source>
        <translation>Sie kann nicht bis zum Ende gelesen werden.</translation>
    </message>
    <message>
        <source>its reading was abandoned.</source>
        <translation>Das Lesen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>it is a damaged picture.</source>
        <translation>Das Bild ist beschädigt.</translation>
    </message>
    <message>
        <source>it does not exist.</source>
        <translation>Sie existiert nicht.</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>Sie kann nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>it is a folder, not a picture.</source>
        <translation>Das ist ein Ordner, kein Bild.</translation>
    </message>
    <message>
        <source>it is not a picture file.</source>
        <translation>Das ist keine Bilddatei.</translation>
    </message>
    <message>
        <source>it is empty.</source>
        <translation>Sie ist leer.</translation>
    </message>
    <message>
        <source>it is too large to be a picture for this game.</source>
        <translation>Sie ist zu groß für ein Bild in diesem Spiel.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>Sie kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Bitmap Files (*.bmp)</source>
        <extracomment>A filter of the file dialog: keep the pattern in parentheses.</extracomment>
        <translation>Bitmap-Dateien (*.bmp)</translation>
    </message>
    <message>
        <source>Gif Files (*.gif)</source>
        <translation>GIF-Dateien (*.gif)</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg)</source>
        <translation>JPEG-Dateien (*.jpg)</translation>
    </message>
    <message>
        <source>Png Files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>WebP-Dateien (*.webp)</translation>
    </message>
    <message>
        <source>at %1 it is too large to read.</source>
        <translation>Mit %1 ist sie zu groß, um gelesen zu werden.</translation>
    </message>
    <message>
        <source>it is too large to read.</source>
        <translation>Sie ist zu groß, um gelesen zu werden.</translation>
    </message>
    <message>
        <source>it took too long to read.</source>
        <translation>Das Lesen hat zu lange gedauert.</translation>
    </message>
    <message>
        <source>the game&apos;s own reader of %1 pictures is missing.</source>
        <translation>Das spieleigene Leseprogramm für %1-Bilder fehlt.</translation>
    </message>
    <message>
        <source>it is not a BMP, GIF, JPEG, PNG, WebP, HEIC or AVIF picture.</source>
        <translation>Das ist kein BMP-, GIF-, JPEG-, PNG-, WebP-, HEIC- oder AVIF-Bild.</translation>
    </message>
    <message>
        <source>HEIC/HEIF Pictures (*.heic;*.heif)</source>
        <translation>HEIC/HEIF-Bilder (*.heic;*.heif)</translation>
    </message>
    <message>
        <source>AVIF Pictures (*.avif)</source>
        <translation>AVIF-Bilder (*.avif)</translation>
    </message>
    <message>
        <source>The pasted picture cannot be loaded:<byte value="xd"/>
%1</source>
        <extracomment>A message box&apos;s text when a paste fails. %1, on a line of its own, is one of the reasons below, each a sentence about the picture.</extracomment>
        <translation>Das Bild aus der Zwischenablage kann nicht geladen werden:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>PictureSource</name>
    <message>
        <source>Pictures (*.bmp;*.jpg;*.gif)</source>
        <translation>Bilder (*.bmp;*.jpg;*.gif)</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Alle Bilder</translation>
    </message>
</context>
<context>
    <name>tessarine::BestResultsWindow</name>
    <message>
        <source>Best Results</source>
        <translation>Bestergebnisse</translation>
    </message>
    <message>
        <source>Best results by board size</source>
        <translation>Bestergebnisse nach Spielfeldgröße</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Set on</source>
        <translation>Erzielt am</translation>
    </message>
    <message>
        <source>Fewest tries</source>
        <translation>Wenigste Züge</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>%1 Minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>The best results cannot be read: %1.</source>
        <translation>Die Bestergebnisse können nicht gelesen werden: %1.</translation>
    </message>
</context>
<context>
    <name>tessarine::BoardMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Lösen</translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <translation>Von &amp;vorn</translation>
    </message>
    <message>
        <source>Show Tile &amp;Numbers</source>
        <translation>Teile&amp;nummern zeigen</translation>
    </message>
    <message>
        <source>&amp;Best Results…</source>
        <translation>&amp;Bestergebnisse…</translation>
    </message>
    <message>
        <source>&amp;Paste Picture</source>
        <translation>Bild &amp;einfügen</translation>
    </message>
    <message>
        <source>Ho&amp;w to Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>Play a &amp;Deal…</source>
        <translation>Spiel &amp;mit Nummer…</translation>
    </message>
    <message>
        <source>&amp;Open Game…</source>
        <translation>Spiel ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Save &amp;Game…</source>
        <translation>Spiel s&amp;peichern…</translation>
    </message>
    <message>
        <source>&amp;Copy Deal Number</source>
        <extracomment>The board&apos;s menu: copies the number that deals the board on the board now, such as 4-2718281828, for the player to share.</extracomment>
        <translation>Spielnummer &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Copy Deal Number %1</source>
        <translation>Spielnummer %1 &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Hint (getting ready…)</source>
        <extracomment>The solver reads or builds its tables; the item comes back by itself.</extracomment>
        <translation>&amp;Tipp (wird vorbereitet…)</translation>
    </message>
    <message>
        <source>&amp;Solve (getting ready…)</source>
        <translation>&amp;Lösen (wird vorbereitet…)</translation>
    </message>
    <message>
        <source>&amp;Hint (working…)</source>
        <extracomment>The solver is finding the next move; the item comes back by itself.</extracomment>
        <translation>&amp;Tipp (rechnet…)</translation>
    </message>
    <message>
        <source>&amp;Solve (working…)</source>
        <translation>&amp;Lösen (rechnet…)</translation>
    </message>
    <message>
        <source>Choose the P&amp;art…</source>
        <translation>&amp;Ausschnitt wählen…</translation>
    </message>
    <message>
        <source>&amp;Fit the Whole Picture</source>
        <translation>Ganzes Bil&amp;d einpassen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <extracomment>The board&apos;s menu: the whole window drawn larger, a step of 25 % at a time.</extracomment>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>&amp;Zoom Out</source>
        <translation>Verkle&amp;inern</translation>
    </message>
    <message>
        <source>Nor&amp;mal Size</source>
        <extracomment>The board&apos;s menu: the window back at 100 %.</extracomment>
        <translation>N&amp;ormale Größe</translation>
    </message>
    <message>
        <source>Fill the Scr&amp;een</source>
        <extracomment>The board&apos;s menu: the window as large as the screen has room for.</extracomment>
        <translation>Bildsc&amp;hirm füllen</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>Bild &amp;laden…</translation>
    </message>
</context>
<context>
    <name>tessarine::BoardView</name>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>tessarine::GameWindow</name>
    <message>
        <source>Last Key</source>
        <extracomment>Caption in the top edge of a frame 169 px wide: at most 145 px.</extracomment>
        <translation>Letzte Taste</translation>
    </message>
    <message>
        <source>Last key</source>
        <extracomment>Not shown: what a screen reader calls the name of the last arrow key.</extracomment>
        <translation>Letzte Taste</translation>
    </message>
    <message>
        <source>About: Vantrell - Tessarine</source>
        <extracomment>Caption of the About panel, a frame 337 px wide: at most 313 px.</extracomment>
        <translation>Über: Vantrell - Tessarine</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Closes the About panel. A button of 65 x 17 px: about 59 px; no access key.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Exit About</source>
        <extracomment>Not shown: what a screen reader calls the button that closes the About panel.</extracomment>
        <translation>Info schließen</translation>
    </message>
    <message>
        <source>To move left press the &apos;Left Arrow Key&apos;, to move right press the &apos;Right Arrow Key&apos;, and so on.</source>
        <extracomment>On the About panel: two lines of 289 px.</extracomment>
        <translation>Nach links schiebt die Taste „Pfeil links“, nach rechts die Taste „Pfeil rechts“, und so weiter.</translation>
    </message>
    <message>
        <source>Programmer: Kestrovin                                                                      To move pieces with out clicking arrows on bottom left hand corner, use the arrow keys.</source>
        <extracomment>On the About panel: three lines of 321 px. The credit stands alone on the first line (the spaces push the rest onto the next; a line break 
 does the same), the help takes the other two.</extracomment>
        <translation>Programmierer: Kestrovin
Um die Teile ohne die Pfeile unten links zu bewegen, nimm die Pfeiltasten.</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A button of 153 x 25 px: at most about 145 px.</extracomment>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Ends the game. A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Board size</source>
        <extracomment>Not shown: what a screen reader calls the frame of the size list.</extracomment>
        <translation>Spielfeldgröße</translation>
    </message>
    <message>
        <source>Number of divisions to be made on picture</source>
        <extracomment>Not shown: what a screen reader calls the list of sizes, 3 to 7.</extracomment>
        <translation>Anzahl der Teile pro Bildseite</translation>
    </message>
    <message>
        <source>Number of divisions to be made on picture:</source>
        <extracomment>Above the list of board sizes (3 to 7 tiles a side): two lines of 157 px.</extracomment>
        <translation>Anzahl der Teile pro Bildseite:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Tries and time</source>
        <extracomment>Not shown: what a screen reader calls the frame of the count and the clock.</extracomment>
        <translation>Züge und Zeit</translation>
    </message>
    <message>
        <source>Tries made</source>
        <extracomment>Not shown: what a screen reader calls the count of moves.</extracomment>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Tries made:</source>
        <extracomment>The count of moves so far follows 72 px from its start: at most 68 px.</extracomment>
        <translation>Züge:</translation>
    </message>
    <message>
        <source>Time taken</source>
        <extracomment>Not shown: what a screen reader calls the clock.</extracomment>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>Time taken :</source>
        <extracomment>The clock follows 72 px from its start: at most 68 px.</extracomment>
        <translation>Spielzeit:</translation>
    </message>
    <message>
        <source>Source picture</source>
        <extracomment>Not shown: what a screen reader calls the picture the tiles come from.</extracomment>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>&amp;Load Picture</source>
        <extracomment>A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>Bild &amp;laden</translation>
    </message>
    <message>
        <source>Arrow pad</source>
        <extracomment>Not shown: what a screen reader calls the four arrow buttons together.</extracomment>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Move down</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Nach unten schieben</translation>
    </message>
    <message>
        <source>Move left</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Nach links schieben</translation>
    </message>
    <message>
        <source>Move right</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Nach rechts schieben</translation>
    </message>
    <message>
        <source>Move up</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Nach oben schieben</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>Not shown: what a screen reader calls the board of tiles.</extracomment>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Deals a new game. A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>The picture the tiles are cut from</source>
        <translation>Das Bild, aus dem die Teile geschnitten sind</translation>
    </message>
    <message>
        <source>%1 Minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>Hint and Solve cannot help just now: %1.</source>
        <translation>Tipp und Lösen können gerade nicht helfen: %1.</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message numerus="yes">
        <source>The computer solved the puzzle for you, in %n tries.</source>
        <translation>
            <numerusform>Der Computer hat das Puzzle für dich gelöst, in %n Zug.</numerusform>
            <numerusform>Der Computer hat das Puzzle für dich gelöst, in %n Zügen.</numerusform>
        </translation>
    </message>
    <message>
        <source>You have won the Game.....<byte value="xd"/>
<byte value="xd"/>
Keep Smiling .... :-)</source>
        <translation>Du hast gewonnen.....<byte value="xd"/>
<byte value="xd"/>
Immer schön lächeln .... :-)</translation>
    </message>
    <message>
        <source>DejaVu Sans</source>
        <extracomment>The face the window is drawn in: one family that has every letter of the language, so that no other face is looked for (Qt&apos;s search costs start-up a fifth). DejaVu Sans has Latin, Greek and Cyrillic.</extracomment>
        <translation>DejaVu Sans</translation>
    </message>
    <message>
        <source>Right-click for Hint, Undo, Solve and more</source>
        <translation>Rechtsklick für Tipp, Rückgängig, Lösen und mehr</translation>
    </message>
    <message>
        <source>Stops the clock and hides the board until you resume</source>
        <translation>Hält die Uhr an und verbirgt das Spielfeld, bis du weiterspielst</translation>
    </message>
    <message>
        <source>Hint: getting ready…</source>
        <translation>Tipp: wird vorbereitet…</translation>
    </message>
    <message>
        <source>Your game cannot be kept for the next start: %1.</source>
        <extracomment>%1 is why, such as: the folder &quot;…&quot; cannot be made.</extracomment>
        <translation>Dein Spiel kann nicht für den nächsten Start aufbewahrt werden: %1.</translation>
    </message>
    <message>
        <source>This game is not counted among the best results, as it was not played from a fresh deal.</source>
        <extracomment>Added to the win message: a game opened from a file, or taken back to an earlier game, cannot set a best result.</extracomment>
        <translation>Dieses Spiel zählt nicht für die Bestergebnisse, da es nicht von einem frisch ausgelegten Spielfeld an gespielt wurde.</translation>
    </message>
    <message>
        <source>The game left last time could not be brought back.</source>
        <extracomment>At start: the game kept when the player last left could not be read.</extracomment>
        <translation>Das zuletzt verlassene Spiel konnte nicht zurückgeholt werden.</translation>
    </message>
    <message>
        <source>Tessarine games (*.tessarine)</source>
        <extracomment>A filter of the file dialog for saved games: keep the pattern in brackets.</extracomment>
        <translation>Tessarine-Spiele (*.tessarine)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>The name offered for a saved game&apos;s file when its board has no deal number; &quot;.tessarine&quot; follows. One short word fit for a file&apos;s name.</extracomment>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>The game cannot be saved: %1.</source>
        <extracomment>%1 is why, such as: &quot;…/4-2718281828.tessarine&quot; cannot be written.</extracomment>
        <translation>Das Spiel kann nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>Game Not Saved</source>
        <translation>Spiel nicht gespeichert</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <extracomment>Why a saved game cannot be opened, on its own line.</extracomment>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>its board cannot be reached by sliding tiles.</source>
        <translation>Das Spielfeld darin lässt sich durch Schieben der Teile nicht erreichen.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; cannot be opened:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file&apos;s name; %2 the reason, a sentence of its own on the next line, such as: it is cut short.</extracomment>
        <translation>Das Spiel „%1“ kann nicht geöffnet werden:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Game Not Opened</source>
        <translation>Spiel nicht geöffnet</translation>
    </message>
    <message>
        <source>Play a Deal</source>
        <extracomment>The title of the dialog the board&apos;s menu item &quot;Play a Deal…&quot; opens, and the label of its one field, where the player types a deal number.</extracomment>
        <translation>Spiel mit Nummer</translation>
    </message>
    <message>
        <source>The deal&apos;s number, such as 4-2718281828:</source>
        <translation>Die Spielnummer, etwa 4-2718281828:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a deal number: a size from 3 to 7, a dash and up to ten digits, such as 4-2718281828.</source>
        <extracomment>%1 is what the player typed; 4 is the board&apos;s size, 2718281828 the deal.</extracomment>
        <translation>„%1“ ist keine Spielnummer: eine Größe von 3 bis 7, ein Bindestrich und bis zu zehn Ziffern, etwa 4-2718281828.</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB, too large to be a saved game.</source>
        <extracomment>Why a saved game cannot be opened: a sentence on its own line under &apos;The game &quot;…&quot; cannot be opened:&apos;. &quot;it&quot; is the file.</extracomment>
        <translation>Die Datei ist größer als 1 MiB, zu groß für ein gespeichertes Spiel.</translation>
    </message>
    <message>
        <source>it is not a game saved by Tessarine.</source>
        <translation>Die Datei ist kein von Tessarine gespeichertes Spiel.</translation>
    </message>
    <message>
        <source>it was saved by a newer version of Tessarine.</source>
        <translation>Die Datei wurde von einer neueren Version von Tessarine gespeichert.</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>Die Datei ist unvollständig.</translation>
    </message>
    <message>
        <source>its line %1 is damaged.</source>
        <extracomment>%1 is the number of the file&apos;s line that cannot be read.</extracomment>
        <translation>Zeile %1 der Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>its move %1 cannot be made.</source>
        <extracomment>%1 is the number of the saved move, counted from the game&apos;s start.</extracomment>
        <translation>Zug %1 darin ist nicht möglich.</translation>
    </message>
    <message>
        <source>its game is already won.</source>
        <translation>Das Spiel darin ist schon gewonnen.</translation>
    </message>
    <message>
        <source>The picture the tiles are cut from, as the finished board shows it. Right-click to choose the part of it to play, or to load another</source>
        <translation>Das Bild, aus dem die Teile geschnitten sind, so wie es das fertige Spielfeld zeigt. Rechtsklick, um den Ausschnitt zum Spielen zu wählen oder ein anderes Bild zu laden</translation>
    </message>
    <message>
        <source>it counts fewer tries than the moves it can take back.</source>
        <translation>Es zählt weniger Züge, als sich zurücknehmen lassen.</translation>
    </message>
</context>
<context>
    <name>tessarine::HowToPlayWindow</name>
    <message>
        <source>How to Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>&lt;b&gt;Undo&lt;/b&gt; takes the last move back, and &lt;b&gt;Redo&lt;/b&gt; makes it again; each counts as a try.</source>
        <translation>&lt;b&gt;Rückgängig&lt;/b&gt; nimmt den letzten Zug zurück, &lt;b&gt;Wiederholen&lt;/b&gt; macht ihn erneut; beides zählt als Zug.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt; outlines, for a moment, the tile to move next on a shortest way home.</source>
        <translation>&lt;b&gt;Tipp&lt;/b&gt; umrandet kurz das Teil, das auf einem kürzesten Weg zum Ziel als Nächstes zu schieben ist.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Solve&lt;/b&gt; plays the rest of the way for you, a move at a time; any key or click stops it. A game the computer finished is not kept among the best results.</source>
        <translation>&lt;b&gt;Lösen&lt;/b&gt; spielt den Rest des Weges für dich, Zug um Zug; jede Taste und jeder Klick hält es an. Ein Spiel, das der Computer beendet hat, kommt nicht in die Bestergebnisse.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Restart&lt;/b&gt; deals the same board again, from no tries and 0:0.</source>
        <translation>&lt;b&gt;Von vorn&lt;/b&gt; legt dasselbe Spielfeld noch einmal aus, mit null Zügen und 0:0.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Show Tile Numbers&lt;/b&gt; writes each tile&apos;s number in its corner, for pictures whose tiles are hard to tell apart.</source>
        <translation>&lt;b&gt;Teilenummern zeigen&lt;/b&gt; schreibt die Nummer jedes Teils in seine Ecke, für Bilder, deren Teile schwer auseinanderzuhalten sind.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Best Results&lt;/b&gt; shows the best time and the fewest tries for each size.</source>
        <translation>&lt;b&gt;Bestergebnisse&lt;/b&gt; zeigt für jede Größe die Bestzeit und die wenigsten Züge.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Paste Picture&lt;/b&gt; takes a picture from the clipboard.</source>
        <translation>&lt;b&gt;Bild einfügen&lt;/b&gt; holt ein Bild aus der Zwischenablage.</translation>
    </message>
    <message>
        <source>&lt;b&gt;How to Play&lt;/b&gt; opens this window.</source>
        <translation>&lt;b&gt;Spielanleitung&lt;/b&gt; öffnet dieses Fenster.</translation>
    </message>
    <message>
        <source>While a game runs, slide the tile beside the blank: Left slides the tile on the blank&apos;s right into it, and so on.</source>
        <translation>Im laufenden Spiel das Teil neben der Lücke schieben: Pfeil links schiebt das Teil rechts von der Lücke in sie hinein, und so weiter.</translation>
    </message>
    <message>
        <source>Start: deal a new board.</source>
        <translation>Start: ein neues Spielfeld auslegen.</translation>
    </message>
    <message>
        <source>Load Picture: play with a picture of your own.</source>
        <translation>Bild laden: mit einem eigenen Bild spielen.</translation>
    </message>
    <message>
        <source>Pause the game and hide the board; Resume it.</source>
        <translation>Das Spiel pausieren und das Spielfeld verbergen; mit Weiter fortsetzen.</translation>
    </message>
    <message>
        <source>About the game.</source>
        <translation>Über das Spiel.</translation>
    </message>
    <message>
        <source>Hint: outline the tile to move next.</source>
        <translation>Tipp: das als Nächstes zu schiebende Teil umranden.</translation>
    </message>
    <message>
        <source>Undo the last move.</source>
        <translation>Den letzten Zug rückgängig machen.</translation>
    </message>
    <message>
        <source>Redo the last move taken back.</source>
        <translation>Den zuletzt zurückgenommenen Zug wiederholen.</translation>
    </message>
    <message>
        <source>Paste a picture, or a copied picture file.</source>
        <translation>Ein Bild oder eine kopierte Bilddatei einfügen.</translation>
    </message>
    <message>
        <source>This help.</source>
        <translation>Diese Hilfe.</translation>
    </message>
    <message>
        <source>Move between the window&apos;s controls.</source>
        <translation>Zwischen den Bedienelementen des Fensters wechseln.</translation>
    </message>
    <message>
        <source>The goal</source>
        <translation>Das Ziel</translation>
    </message>
    <message>
        <source>The picture on the left is cut into tiles, which are dealt onto the board on the right with one grey blank. Slide the tiles back home until the board shows the picture whole, with the blank at the bottom right. The fewer tries and the less time, the better.</source>
        <translation>Das Bild links wird in Teile geschnitten, die mit einer grauen Lücke auf dem Spielfeld rechts ausgelegt werden. Schiebe die Teile an ihren Platz zurück, bis das Spielfeld das ganze Bild zeigt, mit der Lücke unten rechts. Je weniger Züge und je weniger Zeit, desto besser.</translation>
    </message>
    <message>
        <source>Moving the tiles</source>
        <translation>Die Teile schieben</translation>
    </message>
    <message>
        <source>Press Start, or pick a size from 3 to 7 under &quot;Number of divisions to be made on picture:&quot;. Then slide a tile next to the blank into it: with the arrow pad at the bottom left, with the arrow keys, or with the mouse: click a tile in the blank&apos;s row or column, and it slides with every tile between it and the blank. You can also drag such a tile toward the blank.</source>
        <translation>Drücke Start oder wähle unter „Anzahl der Teile pro Bildseite:“ eine Größe von 3 bis 7. Schiebe dann ein Teil neben der Lücke in sie hinein: mit den Pfeilen unten links, mit den Pfeiltasten oder mit der Maus: Klicke ein Teil in der Zeile oder Spalte der Lücke an, und es rutscht mit allen Teilen zwischen ihm und der Lücke. Du kannst ein solches Teil auch zur Lücke hin ziehen.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>The board&apos;s menu</source>
        <translation>Das Menü des Spielfelds</translation>
    </message>
    <message>
        <source>Right-click the board, or press Shift+F10 or the Menu key, for its menu:</source>
        <translation>Für sein Menü klicke mit der rechten Maustaste auf das Spielfeld oder drücke Umschalt+F10 oder die Menütaste:</translation>
    </message>
    <message>
        <source>Your own pictures</source>
        <translation>Eigene Bilder</translation>
    </message>
    <message>
        <source>Press Load Picture to play with a picture of your own, at least 263 × 263 pixels. You can also drop a picture file on the window, paste one, or name one when you start the game: &lt;tt&gt;tessarine photo.jpg&lt;/tt&gt;. A new picture comes to the board at the next move or game.</source>
        <translation>Drücke Bild laden, um mit einem eigenen Bild zu spielen, mindestens 263 × 263 Pixel groß. Du kannst auch eine Bilddatei auf das Fenster ziehen, ein Bild einfügen oder beim Start des Spiels eines angeben: &lt;tt&gt;tessarine foto.jpg&lt;/tt&gt;. Ein neues Bild kommt beim nächsten Zug oder Spiel aufs Spielfeld.</translation>
    </message>
    <message>
        <source>What the game keeps</source>
        <translation>Was das Spiel speichert</translation>
    </message>
    <message>
        <source>&lt;b&gt;Play a Deal&lt;/b&gt; deals the board of a deal number, such as 4-2718281828: the same board on any computer, to race a friend on.</source>
        <translation>&lt;b&gt;Spiel mit Nummer&lt;/b&gt; legt das Spielfeld einer Spielnummer aus, etwa 4-2718281828: dasselbe Spielfeld auf jedem Computer, um mit Freunden um die Wette zu spielen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Open Game&lt;/b&gt; and &lt;b&gt;Save Game&lt;/b&gt; read and write a game in a file of your choosing, with all its moves, to play on later or to hand on.</source>
        <translation>&lt;b&gt;Spiel öffnen&lt;/b&gt; und &lt;b&gt;Spiel speichern&lt;/b&gt; lesen und schreiben ein Spiel mit all seinen Zügen in einer Datei deiner Wahl, um später weiterzuspielen oder es weiterzugeben.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copy Deal Number&lt;/b&gt; copies the number of the board you are playing.</source>
        <translation>&lt;b&gt;Spielnummer kopieren&lt;/b&gt; kopiert die Nummer des Spielfelds, auf dem du gerade spielst.</translation>
    </message>
    <message>
        <source>Exit the game, keeping it for the next start.</source>
        <translation>Das Spiel beenden und für den nächsten Start aufbewahren.</translation>
    </message>
    <message>
        <source>Save the game in a file.</source>
        <translation>Das Spiel in einer Datei speichern.</translation>
    </message>
    <message>
        <source>Open a saved game.</source>
        <translation>Ein gespeichertes Spiel öffnen.</translation>
    </message>
    <message>
        <source>A game you leave unfinished, by Exit, the close box or the end of your session, is kept and comes back paused at the next start; so does a game whose window you hide or minimise, which pauses meanwhile. Right after Start, a size pick, Open Game or Play a Deal, and until the new game&apos;s first move, Undo brings back the game you left. A game you win, or that Solve finished, is not kept.</source>
        <translation>Ein Spiel, das du unfertig verlässt, ob mit Beenden, über das Schließfeld des Fensters oder am Ende deiner Sitzung, wird aufbewahrt und kommt beim nächsten Start pausiert zurück; ebenso ein Spiel, dessen Fenster du verbirgst oder minimierst und das so lange pausiert. Direkt nach Start, der Wahl einer Größe, Spiel öffnen oder Spiel mit Nummer holt Rückgängig bis zum ersten Zug des neuen Spiels das verlassene Spiel zurück. Ein gewonnenes Spiel oder eines, das Lösen beendet hat, wird nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>The kept games and your best results are in the game&apos;s own folder of your data (&lt;tt&gt;~/.local/share/Vantrell/Tessarine&lt;/tt&gt;); saved games are where you save them. Only a fresh deal played from its start counts among the best results.</source>
        <translation>Die aufbewahrten Spiele und deine Bestergebnisse liegen im eigenen Ordner des Spiels bei deinen Daten (&lt;tt&gt;~/.local/share/Vantrell/Tessarine&lt;/tt&gt;); gespeicherte Spiele liegen dort, wo du sie speicherst. Nur ein frisch ausgelegtes Spielfeld, von Anfang an gespielt, zählt für die Bestergebnisse.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Choose the Part&lt;/b&gt; shows your picture whole, with the square the tiles are cut from over it. Drag the square to move it, or a corner of it to resize it, from the box&apos;s size to the picture&apos;s shorter side; the wheel and + and − resize it too, and the arrow keys move it. Enter plays it from the next move or game; Escape leaves it as it was.</source>
        <translation>&lt;b&gt;Ausschnitt wählen&lt;/b&gt; zeigt dein Bild ganz, darüber das Quadrat, aus dem die Teile geschnitten werden. Ziehe das Quadrat, um es zu verschieben, oder eine seiner Ecken, um seine Größe zu ändern, von der Größe des Bildfelds bis zur kürzeren Seite des Bildes; auch das Mausrad sowie + und − ändern seine Größe, und die Pfeiltasten verschieben es. Die Eingabetaste spielt es ab dem nächsten Zug oder Spiel; Escape lässt alles, wie es war.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fit the Whole Picture&lt;/b&gt;, ticked at the start, plays a picture&apos;s centred square scaled down to the box; unticked, its top-left corner at its natural size. It holds for every picture you take, and sets aside a part you chose.</source>
        <translation>&lt;b&gt;Ganzes Bild einpassen&lt;/b&gt; ist zu Beginn angehakt und spielt das mittige Quadrat eines Bildes, auf das Bildfeld verkleinert; nicht angehakt dessen linke obere Ecke in natürlicher Größe. Es gilt für jedes Bild, das du nimmst, und hebt einen gewählten Ausschnitt auf.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zoom In&lt;/b&gt; and &lt;b&gt;Zoom Out&lt;/b&gt; draw the whole window larger or smaller, a quarter at a time, as a screen that much denser would show it; &lt;b&gt;Normal Size&lt;/b&gt; brings it back to 100 %. &lt;b&gt;Fill the Screen&lt;/b&gt; makes it as large as the screen has room for, and chosen again, as it was. The game goes on as it was, and the zoom is kept for the next start.</source>
        <translation>&lt;b&gt;Vergrößern&lt;/b&gt; und &lt;b&gt;Verkleinern&lt;/b&gt; zeichnen das ganze Fenster größer oder kleiner, um ein Viertel auf einmal, so wie es ein entsprechend dichterer Bildschirm zeigen würde; &lt;b&gt;Normale Größe&lt;/b&gt; bringt es zurück auf 100 %. &lt;b&gt;Bildschirm füllen&lt;/b&gt; macht es so groß, wie der Bildschirm Platz hat, und noch einmal gewählt wieder so wie zuvor. Das Spiel geht weiter, wie es war, und der Zoom bleibt für den nächsten Start erhalten.</translation>
    </message>
    <message>
        <source>Zoom in: the whole window a step larger.</source>
        <translation>Vergrößern: das ganze Fenster eine Stufe größer.</translation>
    </message>
    <message>
        <source>Zoom out: the whole window a step smaller.</source>
        <translation>Verkleinern: das ganze Fenster eine Stufe kleiner.</translation>
    </message>
    <message>
        <source>The window at its normal size.</source>
        <translation>Das Fenster in normaler Größe.</translation>
    </message>
    <message>
        <source>Fill the screen with the window; again, as it was.</source>
        <translation>Den Bildschirm mit dem Fenster füllen; noch einmal: wie zuvor.</translation>
    </message>
    <message>
        <source>Open the board&apos;s menu, or the picture&apos;s where it has the focus.</source>
        <translation>Das Menü des Spielfelds öffnen, oder das des Bildes, wenn es den Fokus hat.</translation>
    </message>
    <message>
        <source>Right-click the picture on the left for its own menu: Load Picture, Paste Picture, Choose the Part and Fit the Whole Picture.</source>
        <translation>Klicke mit der rechten Maustaste auf das Bild links für sein eigenes Menü: Bild laden, Bild einfügen, Ausschnitt wählen und Ganzes Bild einpassen.</translation>
    </message>
</context>
<context>
    <name>tessarine::PartChooser</name>
    <message>
        <source>Choose the Part</source>
        <translation>Ausschnitt wählen</translation>
    </message>
    <message>
        <source>Drag the square to move it, or a corner to resize it; the arrow keys move it, the wheel and + and − resize it. Enter plays it at the next move or game.</source>
        <translation>Ziehe das Quadrat, um es zu verschieben, oder eine Ecke, um seine Größe zu ändern; die Pfeiltasten verschieben es, das Mausrad sowie + und − ändern seine Größe. Die Eingabetaste spielt es ab dem nächsten Zug oder Spiel.</translation>
    </message>
</context>
<context>
    <name>tessarine::PartView</name>
    <message>
        <source>The part of the picture to play</source>
        <translation>Der Ausschnitt des Bildes, der gespielt wird</translation>
    </message>
</context>
<context>
    <name>tessarine::PictureSource</name>
    <message>
        <source>There is no picture on the clipboard to paste.</source>
        <translation>In der Zwischenablage ist kein Bild zum Einfügen.</translation>
    </message>
    <message>
        <source>Picture Not Loaded</source>
        <translation>Bild nicht geladen</translation>
    </message>
    <message>
        <source>The Picture should be 4000 X 4000 <byte value="xd"/>
<byte value="xd"/>
Selected picture size was Height : %1 Width %2</source>
        <translation>Das Bild sollte 4000 X 4000 groß sein<byte value="xd"/>
<byte value="xd"/>
Größe des gewählten Bildes: Höhe %1, Breite %2</translation>
    </message>
    <message>
        <source>Picture Rejected</source>
        <translation>Bild abgelehnt</translation>
    </message>
    <message>
        <source>It needs at least %1 × %1 pixels; this one is %2 × %3.</source>
        <extracomment>A third line under the two above, in the picture&apos;s own pixels: width × height, then this picture&apos;s.</extracomment>
        <translation>Nötig sind mindestens %1 × %1 Pixel; dieses hat %2 × %3.</translation>
    </message>
</context>
</TS>
