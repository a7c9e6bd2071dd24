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
        <source>&quot;%1&quot; is a folder, not a file</source>
        <translation>„%1“ ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file</source>
        <translation>„%1“ ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be a file of best results</source>
        <translation>„%1“ ist zu groß für eine Datei mit Bestergebnissen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read%2</source>
        <translation>„%1“ kann nicht gelesen werden%2</translation>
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
        <source>&quot;%1&quot; is a file where a folder should be</source>
        <translation>„%1“ ist eine Datei, wo ein Ordner sein sollte</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <translation>der Ordner „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written%2</source>
        <translation>„%1“ kann nicht geschrieben werden%2</translation>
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
        <source>Usage: tessarine [options] [--] [picture]
A sliding-tile picture puzzle: slide the tiles home to make the picture whole.

Arguments:
  picture        a BMP, GIF, JPEG, PNG or WebP picture to play with, loaded
                 as Load Picture would load it, fitted whole

Options:
  --natural      show pictures at their natural size, from the top-left
                 corner, instead of fitted whole
  -h, --help     show this help and end
  -v, --version  show the version and end
  --             what follows is the picture, even if it starts with -
</source>
        <extracomment>The answer to --help, in a terminal: keep the options&apos; names and the column the descriptions start in, and lines within 80 characters.</extracomment>
        <translation>Aufruf: tessarine [Optionen] [--] [Bild]
Ein Schiebepuzzle mit Bildern: Schiebe die Teile an ihren Platz, bis das Bild vollständig ist.

Argumente:
  Bild           ein BMP-, GIF-, JPEG-, PNG- oder WebP-Bild zum Spielen, geladen
                 wie mit „Bild laden“, ganz eingepasst

Optionen:
  --natural      Bilder in natürlicher Größe zeigen, von der linken oberen
                 Ecke an, statt ganz eingepasst
  -h, --help     diese Hilfe zeigen und beenden
  -v, --version  die Version zeigen und beenden
  --             was folgt, ist das Bild, auch wenn es mit - beginnt
</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Fit the whole picture</source>
        <translation>Ganzes Bild einpassen</translation>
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
        <source>it is not a BMP, GIF, JPEG, PNG or WebP picture.</source>
        <translation>Das ist kein BMP-, GIF-, JPEG-, PNG- oder WebP-Bild.</translation>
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
        <source> (getting ready…)</source>
        <translation> (wird vorbereitet…)</translation>
    </message>
    <message>
        <source> (working…)</source>
        <translation> (rechnet…)</translation>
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
        <source>the pasted picture</source>
        <translation>das eingefügte Bild</translation>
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
</context>
</TS>
