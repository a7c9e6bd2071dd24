<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
        <translation>nie jest znany żaden folder na dane gracza</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be a file of best results</source>
        <translation>„%1” jest za duży, by był plikiem najlepszych wyników</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written by a newer version of Tessarine</source>
        <translation>„%1” został zapisany przez nowszą wersję Tessarine</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file of Tessarine&apos;s best results</source>
        <translation>„%1” nie jest plikiem najlepszych wyników Tessarine</translation>
    </message>
    <message>
        <source>%1 × %1</source>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>A new best time and the fewest tries yet for %1!</source>
        <translation>Nowy najlepszy czas i najmniej ruchów w historii na planszy %1!</translation>
    </message>
    <message>
        <source>A new best time for %1!</source>
        <translation>Nowy najlepszy czas na planszy %1!</translation>
    </message>
    <message>
        <source>Fewest tries yet for %1!</source>
        <translation>Najmniej ruchów w historii na planszy %1!</translation>
    </message>
    <message>
        <source>This win could not be kept among the best results: %1.</source>
        <translation>Nie udało się zapisać tej wygranej wśród najlepszych wyników: %1.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>No game dealt yet</source>
        <extracomment>Not shown: what a screen reader says of the board.</extracomment>
        <translation>Gra jeszcze się nie zaczęła</translation>
    </message>
    <message numerus="yes">
        <source>Solved: all %n tiles home, the picture is whole</source>
        <translation>
            <numerusform>Ułożone: wszystkie kafelki na miejscu (%n), obraz jest cały</numerusform>
            <numerusform>Ułożone: wszystkie kafelki na miejscu (%n), obraz jest cały</numerusform>
            <numerusform>Ułożone: wszystkie kafelki na miejscu (%n), obraz jest cały</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blank at row %1, column %2; %3 of %n tiles home</source>
        <extracomment>Not shown: what a screen reader says of the board. %3 tiles of %n are in their home cells; rows and columns count from 1 at the top left.</extracomment>
        <translation>
            <numerusform>Puste pole w wierszu %1, kolumnie %2; %3 z %n kafelka na miejscu</numerusform>
            <numerusform>Puste pole w wierszu %1, kolumnie %2; %3 z %n kafelków na miejscu</numerusform>
            <numerusform>Puste pole w wierszu %1, kolumnie %2; %3 z %n kafelków na miejscu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>one picture at a time, not %1 and %2</source>
        <translation>jeden obraz naraz, nie %1 i %2</translation>
    </message>
    <message>
        <source>%1 is not a deal number, such as 4-2718281828</source>
        <extracomment>A mistake on the command line: %1 is what followed --deal.</extracomment>
        <translation>%1 nie jest numerem rozdania, np. 4-2718281828</translation>
    </message>
    <message>
        <source>--deal needs a deal number, such as 4-2718281828</source>
        <extracomment>A mistake on the command line: --deal came last.</extracomment>
        <translation>--deal wymaga numeru rozdania, np. 4-2718281828</translation>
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
        <translation>Użycie: tessarine [opcje] [--] [obraz]
Przesuwana układanka z obrazka: przesuwaj kafelki na miejsca, aż obraz
będzie cały.

Argumenty:
  obraz          obraz BMP, GIF, JPEG, PNG, WebP, HEIC lub AVIF do gry, wczytany
                 tak jak przez „Wczytaj obraz”, dopasowany w całości

Opcje:
  --natural      pokazuje obrazy w naturalnym rozmiarze, od lewego górnego
                 rogu, zamiast dopasowanych w całości
  --deal NUMER   zaczyna od planszy tego rozdania, np. 4-2718281828
  -h, --help     pokazuje tę pomoc i kończy
  -v, --version  pokazuje wersję i kończy
  --             to, co następuje, jest obrazem, nawet jeśli zaczyna się od -
</translation>
    </message>
    <message>
        <source>%1 is not a zoom: a percentage from 100 to 1000 in steps of 25, such as 150</source>
        <extracomment>--zoom&apos;s value was not one of the zoom&apos;s steps.</extracomment>
        <translation>%1 nie jest powiększeniem: procent od 100 do 1000 co 25, np. 150</translation>
    </message>
    <message>
        <source>--zoom needs a percentage, such as 150</source>
        <translation>--zoom wymaga wartości procentowej, np. 150</translation>
    </message>
    <message>
        <source>  --zoom PERCENT draw the whole window larger for this run: 100 to 1000 in
                 steps of 25, as far as the screen has room
</source>
        <extracomment>The answer to --help goes on with these lines, before -h, --help: keep the option&apos;s name and the column the description starts in.</extracomment>
        <translation>  --zoom PROCENT rysuje całe okno większe w tym uruchomieniu: od 100 do 1000
                 co 25, na ile pozwala miejsce na ekranie
</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Save Game</source>
        <extracomment>The titles of the file dialogs that save a game and open a saved one.</extracomment>
        <translation>Zapisz grę</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Otwórz grę</translation>
    </message>
</context>
<context>
    <name>KeptFiles</name>
    <message>
        <source>no folder is known for the player&apos;s data</source>
        <translation>nie jest znany żaden folder na dane gracza</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file where a folder should be</source>
        <translation>„%1” jest plikiem tam, gdzie powinien być folder</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a file</source>
        <translation>„%1” to folder, a nie plik</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file</source>
        <translation>„%1” nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read%2</source>
        <translation>nie można odczytać „%1”%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written, as it is read-only</source>
        <translation>nie można zapisać „%1”, bo jest tylko do odczytu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written%2</source>
        <translation>nie można zapisać „%1”%2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made%2</source>
        <translation>nie można utworzyć folderu „%1”%2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written%2</source>
        <translation>nie można zapisywać w folderze „%1”%2</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The file &quot;%1&quot; cannot be loaded:<byte value="xd"/>
%2</source>
        <extracomment>A message box&apos;s text. %1 is the file&apos;s name; %2, on a line of its own, is one of the reasons below, each a sentence about the file.</extracomment>
        <translation>Nie można wczytać pliku „%1”:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <extracomment>A picture&apos;s width by its height, as %1 in the reasons below.</extracomment>
        <translation>%L1 × %L2 pikseli</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>Jest niekompletny.</translation>
    </message>
    <message>
        <source>it is a kind of %1 picture this game cannot read.</source>
        <translation>To rodzaj obrazu %1, którego ta gra nie umie odczytać.</translation>
    </message>
    <message>
        <source>at %1 it is too large to load safely.</source>
        <translation>Przy %1 jest za duży, by bezpiecznie go wczytać.</translation>
    </message>
    <message>
        <source>at %1 it is too large to load quickly.</source>
        <translation>Przy %1 jest za duży, by szybko go wczytać.</translation>
    </message>
    <message>
        <source>at %1 this progressive JPEG is too large to load safely; saved as a standard (baseline) JPEG it would load.</source>
        <translation>Przy %1 ten progresywny JPEG jest za duży, by bezpiecznie go wczytać; zapisany jako standardowy JPEG (baseline) dałby się wczytać.</translation>
    </message>
    <message>
        <source>it is a progressive JPEG in too many passes to load quickly; saved as a standard (baseline) JPEG it would load.</source>
        <translation>To progresywny JPEG z tyloma przebiegami, że nie da się go szybko wczytać; zapisany jako standardowy JPEG (baseline) dałby się wczytać.</translation>
    </message>
    <message>
        <source>it cannot be read to its end.</source>
        <translation>Nie można go odczytać do końca.</translation>
    </message>
    <message>
        <source>its reading was abandoned.</source>
        <translation>Odczyt został przerwany.</translation>
    </message>
    <message>
        <source>it is a damaged picture.</source>
        <translation>To uszkodzony obraz.</translation>
    </message>
    <message>
        <source>it does not exist.</source>
        <translation>Nie istnieje.</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>Nie można go odczytać (%1).</translation>
    </message>
    <message>
        <source>it is a folder, not a picture.</source>
        <translation>To folder, a nie obraz.</translation>
    </message>
    <message>
        <source>it is not a picture file.</source>
        <translation>To nie jest plik obrazu.</translation>
    </message>
    <message>
        <source>it is empty.</source>
        <translation>Jest pusty.</translation>
    </message>
    <message>
        <source>it is too large to be a picture for this game.</source>
        <translation>Jest za duży, by był obrazem dla tej gry.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>Nie można go odczytać.</translation>
    </message>
    <message>
        <source>Bitmap Files (*.bmp)</source>
        <extracomment>A filter of the file dialog: keep the pattern in parentheses.</extracomment>
        <translation>Pliki bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Gif Files (*.gif)</source>
        <translation>Pliki GIF (*.gif)</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg)</source>
        <translation>Pliki JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Png Files (*.png)</source>
        <translation>Pliki PNG (*.png)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>Pliki WebP (*.webp)</translation>
    </message>
    <message>
        <source>at %1 it is too large to read.</source>
        <translation>Przy %1 jest za duży, by go odczytać.</translation>
    </message>
    <message>
        <source>it is too large to read.</source>
        <translation>Jest za duży, by go odczytać.</translation>
    </message>
    <message>
        <source>it took too long to read.</source>
        <translation>Odczyt trwał zbyt długo.</translation>
    </message>
    <message>
        <source>the game&apos;s own reader of %1 pictures is missing.</source>
        <translation>Brakuje własnego czytnika gry dla obrazów %1.</translation>
    </message>
    <message>
        <source>it is not a BMP, GIF, JPEG, PNG, WebP, HEIC or AVIF picture.</source>
        <translation>To nie jest obraz BMP, GIF, JPEG, PNG, WebP, HEIC ani AVIF.</translation>
    </message>
    <message>
        <source>HEIC/HEIF Pictures (*.heic;*.heif)</source>
        <translation>Obrazy HEIC/HEIF (*.heic;*.heif)</translation>
    </message>
    <message>
        <source>AVIF Pictures (*.avif)</source>
        <translation>Obrazy AVIF (*.avif)</translation>
    </message>
    <message>
        <source>The pasted picture cannot be loaded:<byte value="xd"/>
%1</source>
        <extracomment>A message box&apos;s text when a paste fails. %1, on a line of its own, is one of the reasons below, each a sentence about the picture.</extracomment>
        <translation>Nie można wczytać wklejonego obrazu:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>PictureSource</name>
    <message>
        <source>Pictures (*.bmp;*.jpg;*.gif)</source>
        <translation>Obrazy (*.bmp;*.jpg;*.gif)</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Wszystkie obrazy</translation>
    </message>
</context>
<context>
    <name>tessarine::BestResultsWindow</name>
    <message>
        <source>Best Results</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Best results by board size</source>
        <translation>Najlepsze wyniki według rozmiaru planszy</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Najlepszy czas</translation>
    </message>
    <message>
        <source>Set on</source>
        <translation>Dnia</translation>
    </message>
    <message>
        <source>Fewest tries</source>
        <translation>Najmniej ruchów</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>%1 Minutes</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>The best results cannot be read: %1.</source>
        <translation>Nie można odczytać najlepszych wyników: %1.</translation>
    </message>
</context>
<context>
    <name>tessarine::BoardMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Po&amp;dpowiedź</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Rozwiąż</translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <translation>&amp;Od nowa</translation>
    </message>
    <message>
        <source>Show Tile &amp;Numbers</source>
        <translation>Pokaż &amp;numery kafelków</translation>
    </message>
    <message>
        <source>&amp;Best Results…</source>
        <translation>Najlepsze &amp;wyniki…</translation>
    </message>
    <message>
        <source>&amp;Paste Picture</source>
        <translation>Wkl&amp;ej obraz</translation>
    </message>
    <message>
        <source>Ho&amp;w to Play</source>
        <translation>&amp;Jak grać</translation>
    </message>
    <message>
        <source>Play a &amp;Deal…</source>
        <translation>&amp;Zagraj rozdanie…</translation>
    </message>
    <message>
        <source>&amp;Open Game…</source>
        <translation>Otwórz &amp;grę…</translation>
    </message>
    <message>
        <source>Save &amp;Game…</source>
        <translation>Zapi&amp;sz grę…</translation>
    </message>
    <message>
        <source>&amp;Copy Deal Number</source>
        <extracomment>The board&apos;s menu: copies the number that deals the board on the board now, such as 4-2718281828, for the player to share.</extracomment>
        <translation>&amp;Kopiuj numer rozdania</translation>
    </message>
    <message>
        <source>&amp;Copy Deal Number %1</source>
        <translation>&amp;Kopiuj numer rozdania %1</translation>
    </message>
    <message>
        <source>&amp;Hint (getting ready…)</source>
        <extracomment>The solver reads or builds its tables; the item comes back by itself.</extracomment>
        <translation>Po&amp;dpowiedź (przygotowanie…)</translation>
    </message>
    <message>
        <source>&amp;Solve (getting ready…)</source>
        <translation>&amp;Rozwiąż (przygotowanie…)</translation>
    </message>
    <message>
        <source>&amp;Hint (working…)</source>
        <extracomment>The solver is finding the next move; the item comes back by itself.</extracomment>
        <translation>Po&amp;dpowiedź (liczenie…)</translation>
    </message>
    <message>
        <source>&amp;Solve (working…)</source>
        <translation>&amp;Rozwiąż (liczenie…)</translation>
    </message>
    <message>
        <source>Choose the P&amp;art…</source>
        <translation>Wybierz &amp;fragment…</translation>
    </message>
    <message>
        <source>&amp;Fit the Whole Picture</source>
        <translation>Dop&amp;asuj cały obraz</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <extracomment>The board&apos;s menu: the whole window drawn larger, a step of 25 % at a time.</extracomment>
        <translation>Pow&amp;iększ</translation>
    </message>
    <message>
        <source>&amp;Zoom Out</source>
        <translation>Po&amp;mniejsz</translation>
    </message>
    <message>
        <source>Nor&amp;mal Size</source>
        <extracomment>The board&apos;s menu: the window back at 100 %.</extracomment>
        <translation>Norma&amp;lny rozmiar</translation>
    </message>
    <message>
        <source>Fill the Scr&amp;een</source>
        <extracomment>The board&apos;s menu: the window as large as the screen has room for.</extracomment>
        <translation>W&amp;ypełnij ekran</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>&amp;Wczytaj obraz…</translation>
    </message>
</context>
<context>
    <name>tessarine::BoardView</name>
    <message>
        <source>Paused</source>
        <translation>Pauza</translation>
    </message>
</context>
<context>
    <name>tessarine::GameWindow</name>
    <message>
        <source>Last Key</source>
        <extracomment>Caption in the top edge of a frame 169 px wide: at most 145 px.</extracomment>
        <translation>Ostatni klawisz</translation>
    </message>
    <message>
        <source>Last key</source>
        <extracomment>Not shown: what a screen reader calls the name of the last arrow key.</extracomment>
        <translation>Ostatni klawisz</translation>
    </message>
    <message>
        <source>About: Vantrell - Tessarine</source>
        <extracomment>Caption of the About panel, a frame 337 px wide: at most 313 px.</extracomment>
        <translation>O grze: Vantrell - Tessarine</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Closes the About panel. A button of 65 x 17 px: about 59 px; no access key.</extracomment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Exit About</source>
        <extracomment>Not shown: what a screen reader calls the button that closes the About panel.</extracomment>
        <translation>Zamknij O grze</translation>
    </message>
    <message>
        <source>To move left press the &apos;Left Arrow Key&apos;, to move right press the &apos;Right Arrow Key&apos;, and so on.</source>
        <extracomment>On the About panel: two lines of 289 px.</extracomment>
        <translation>„Strzałka w lewo” przesuwa w lewo, „strzałka w prawo” w prawo i tak dalej.</translation>
    </message>
    <message>
        <source>Programmer: Kestrovin                                                                      To move pieces with out clicking arrows on bottom left hand corner, use the arrow keys.</source>
        <extracomment>On the About panel: three lines of 321 px. The credit stands alone on the first line (the spaces push the rest onto the next; a line break 
 does the same), the help takes the other two.</extracomment>
        <translation>Programista: Kestrovin
Aby przesuwać kafelki bez klikania strzałek w lewym dolnym rogu, użyj klawiszy strzałek.</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A button of 153 x 25 px: at most about 145 px.</extracomment>
        <translation>&amp;O grze</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Ends the game. A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Board size</source>
        <extracomment>Not shown: what a screen reader calls the frame of the size list.</extracomment>
        <translation>Rozmiar planszy</translation>
    </message>
    <message>
        <source>Number of divisions to be made on picture</source>
        <extracomment>Not shown: what a screen reader calls the list of sizes, 3 to 7.</extracomment>
        <translation>Liczba kafelków na bok obrazu</translation>
    </message>
    <message>
        <source>Number of divisions to be made on picture:</source>
        <extracomment>Above the list of board sizes (3 to 7 tiles a side): two lines of 157 px.</extracomment>
        <translation>Liczba kafelków na bok obrazu:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>Tries and time</source>
        <extracomment>Not shown: what a screen reader calls the frame of the count and the clock.</extracomment>
        <translation>Ruchy i czas</translation>
    </message>
    <message>
        <source>Tries made</source>
        <extracomment>Not shown: what a screen reader calls the count of moves.</extracomment>
        <translation>Wykonane ruchy</translation>
    </message>
    <message>
        <source>Tries made:</source>
        <extracomment>The count of moves so far follows 72 px from its start: at most 68 px.</extracomment>
        <translation>Ruchy:</translation>
    </message>
    <message>
        <source>Time taken</source>
        <extracomment>Not shown: what a screen reader calls the clock.</extracomment>
        <translation>Czas gry</translation>
    </message>
    <message>
        <source>Time taken :</source>
        <extracomment>The clock follows 72 px from its start: at most 68 px.</extracomment>
        <translation>Czas:</translation>
    </message>
    <message>
        <source>Source picture</source>
        <extracomment>Not shown: what a screen reader calls the picture the tiles come from.</extracomment>
        <translation>Obraz wzorcowy</translation>
    </message>
    <message>
        <source>&amp;Load Picture</source>
        <extracomment>A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Wczytaj obraz</translation>
    </message>
    <message>
        <source>Arrow pad</source>
        <extracomment>Not shown: what a screen reader calls the four arrow buttons together.</extracomment>
        <translation>Strzałki</translation>
    </message>
    <message>
        <source>Move down</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <source>Move left</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Przesuń w lewo</translation>
    </message>
    <message>
        <source>Move right</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Przesuń w prawo</translation>
    </message>
    <message>
        <source>Move up</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>Not shown: what a screen reader calls the board of tiles.</extracomment>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Deals a new game. A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Rozpocznij</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>The picture the tiles are cut from</source>
        <translation>Obraz, z którego wycięto kafelki</translation>
    </message>
    <message>
        <source>%1 Minutes</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Hint and Solve cannot help just now: %1.</source>
        <translation>Podpowiedź i Rozwiąż nie mogą teraz pomóc: %1.</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>W&amp;znów</translation>
    </message>
    <message numerus="yes">
        <source>The computer solved the puzzle for you, in %n tries.</source>
        <translation>
            <numerusform>Komputer ułożył układankę za ciebie w %n ruchu.</numerusform>
            <numerusform>Komputer ułożył układankę za ciebie w %n ruchach.</numerusform>
            <numerusform>Komputer ułożył układankę za ciebie w %n ruchach.</numerusform>
        </translation>
    </message>
    <message>
        <source>You have won the Game.....<byte value="xd"/>
<byte value="xd"/>
Keep Smiling .... :-)</source>
        <translation>Gra wygrana.....<byte value="xd"/>
<byte value="xd"/>
Uśmiechaj się dalej .... :-)</translation>
    </message>
    <message>
        <source>DejaVu Sans</source>
        <extracomment>The face the window is drawn in: one family that has every letter of the language, so that no other face is looked for (Qt&apos;s search costs start-up a fifth). DejaVu Sans has Latin, Greek and Cyrillic.</extracomment>
        <translation>DejaVu Sans</translation>
    </message>
    <message>
        <source>Right-click for Hint, Undo, Solve and more</source>
        <translation>Prawy przycisk myszy: Podpowiedź, Cofnij, Rozwiąż i więcej</translation>
    </message>
    <message>
        <source>Stops the clock and hides the board until you resume</source>
        <translation>Zatrzymuje zegar i ukrywa planszę do czasu wznowienia</translation>
    </message>
    <message>
        <source>Hint: getting ready…</source>
        <translation>Podpowiedź: przygotowanie…</translation>
    </message>
    <message>
        <source>Your game cannot be kept for the next start: %1.</source>
        <extracomment>%1 is why, such as: the folder &quot;…&quot; cannot be made.</extracomment>
        <translation>Nie można zachować gry na następne uruchomienie: %1.</translation>
    </message>
    <message>
        <source>This game is not counted among the best results, as it was not played from a fresh deal.</source>
        <extracomment>Added to the win message: a game opened from a file, or taken back to an earlier game, cannot set a best result.</extracomment>
        <translation>Ta gra nie liczy się do najlepszych wyników, bo nie została rozegrana od nowego rozdania.</translation>
    </message>
    <message>
        <source>The game left last time could not be brought back.</source>
        <extracomment>At start: the game kept when the player last left could not be read.</extracomment>
        <translation>Nie udało się przywrócić gry pozostawionej ostatnim razem.</translation>
    </message>
    <message>
        <source>Tessarine games (*.tessarine)</source>
        <extracomment>A filter of the file dialog for saved games: keep the pattern in brackets.</extracomment>
        <translation>Gry Tessarine (*.tessarine)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>The name offered for a saved game&apos;s file when its board has no deal number; &quot;.tessarine&quot; follows. One short word fit for a file&apos;s name.</extracomment>
        <translation>gra</translation>
    </message>
    <message>
        <source>The game cannot be saved: %1.</source>
        <extracomment>%1 is why, such as: &quot;…/4-2718281828.tessarine&quot; cannot be written.</extracomment>
        <translation>Nie można zapisać gry: %1.</translation>
    </message>
    <message>
        <source>Game Not Saved</source>
        <translation>Gra nie została zapisana</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <extracomment>Why a saved game cannot be opened, on its own line.</extracomment>
        <translation>Nie ma takiego pliku.</translation>
    </message>
    <message>
        <source>its board cannot be reached by sliding tiles.</source>
        <translation>Jego planszy nie da się uzyskać przesuwaniem kafelków.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; cannot be opened:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file&apos;s name; %2 the reason, a sentence of its own on the next line, such as: it is cut short.</extracomment>
        <translation>Nie można otworzyć gry „%1”:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Game Not Opened</source>
        <translation>Gra nie została otwarta</translation>
    </message>
    <message>
        <source>Play a Deal</source>
        <extracomment>The title of the dialog the board&apos;s menu item &quot;Play a Deal…&quot; opens, and the label of its one field, where the player types a deal number.</extracomment>
        <translation>Zagraj rozdanie</translation>
    </message>
    <message>
        <source>The deal&apos;s number, such as 4-2718281828:</source>
        <translation>Numer rozdania, np. 4-2718281828:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a deal number: a size from 3 to 7, a dash and up to ten digits, such as 4-2718281828.</source>
        <extracomment>%1 is what the player typed; 4 is the board&apos;s size, 2718281828 the deal.</extracomment>
        <translation>„%1” nie jest numerem rozdania: rozmiar od 3 do 7, łącznik i do dziesięciu cyfr, np. 4-2718281828.</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB, too large to be a saved game.</source>
        <extracomment>Why a saved game cannot be opened: a sentence on its own line under &apos;The game &quot;…&quot; cannot be opened:&apos;. &quot;it&quot; is the file.</extracomment>
        <translation>Ma ponad 1 MiB, za dużo jak na zapisaną grę.</translation>
    </message>
    <message>
        <source>it is not a game saved by Tessarine.</source>
        <translation>Nie jest grą zapisaną przez Tessarine.</translation>
    </message>
    <message>
        <source>it was saved by a newer version of Tessarine.</source>
        <translation>Został zapisany przez nowszą wersję Tessarine.</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>Jest niekompletny.</translation>
    </message>
    <message>
        <source>its line %1 is damaged.</source>
        <extracomment>%1 is the number of the file&apos;s line that cannot be read.</extracomment>
        <translation>Jego wiersz %1 jest uszkodzony.</translation>
    </message>
    <message>
        <source>its move %1 cannot be made.</source>
        <extracomment>%1 is the number of the saved move, counted from the game&apos;s start.</extracomment>
        <translation>Jego ruchu %1 nie da się wykonać.</translation>
    </message>
    <message>
        <source>its game is already won.</source>
        <translation>Zapisana w nim gra jest już wygrana.</translation>
    </message>
    <message>
        <source>The picture the tiles are cut from, as the finished board shows it. Right-click to choose the part of it to play, or to load another</source>
        <translation>Obraz, z którego wycięto kafelki, taki, jaki pokaże ułożona plansza. Kliknij prawym przyciskiem, by wybrać fragment do gry albo wczytać inny</translation>
    </message>
    <message>
        <source>it counts fewer tries than the moves it can take back.</source>
        <translation>Liczy mniej ruchów, niż można cofnąć.</translation>
    </message>
</context>
<context>
    <name>tessarine::HowToPlayWindow</name>
    <message>
        <source>How to Play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>&lt;b&gt;Undo&lt;/b&gt; takes the last move back, and &lt;b&gt;Redo&lt;/b&gt; makes it again; each counts as a try.</source>
        <translation>&lt;b&gt;Cofnij&lt;/b&gt; cofa ostatni ruch, a &lt;b&gt;Ponów&lt;/b&gt; wykonuje go ponownie; każde z nich liczy się jako ruch.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt; outlines, for a moment, the tile to move next on a shortest way home.</source>
        <translation>&lt;b&gt;Podpowiedź&lt;/b&gt; na chwilę obrysowuje kafelek, który trzeba przesunąć jako następny na najkrótszej drodze do celu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Solve&lt;/b&gt; plays the rest of the way for you, a move at a time; any key or click stops it. A game the computer finished is not kept among the best results.</source>
        <translation>&lt;b&gt;Rozwiąż&lt;/b&gt; rozgrywa resztę za ciebie, ruch po ruchu; dowolny klawisz lub kliknięcie to przerywa. Gra ukończona przez komputer nie trafia do najlepszych wyników.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Restart&lt;/b&gt; deals the same board again, from no tries and 0:0.</source>
        <translation>&lt;b&gt;Od nowa&lt;/b&gt; rozkłada tę samą planszę jeszcze raz, od zera ruchów i 0:0.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Show Tile Numbers&lt;/b&gt; writes each tile&apos;s number in its corner, for pictures whose tiles are hard to tell apart.</source>
        <translation>&lt;b&gt;Pokaż numery kafelków&lt;/b&gt; wypisuje numer każdego kafelka w jego rogu, przydatne przy obrazach, których kafelki trudno odróżnić.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Best Results&lt;/b&gt; shows the best time and the fewest tries for each size.</source>
        <translation>&lt;b&gt;Najlepsze wyniki&lt;/b&gt; pokazuje najlepszy czas i najmniej ruchów dla każdego rozmiaru.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Paste Picture&lt;/b&gt; takes a picture from the clipboard.</source>
        <translation>&lt;b&gt;Wklej obraz&lt;/b&gt; pobiera obraz ze schowka.</translation>
    </message>
    <message>
        <source>&lt;b&gt;How to Play&lt;/b&gt; opens this window.</source>
        <translation>&lt;b&gt;Jak grać&lt;/b&gt; otwiera to okno.</translation>
    </message>
    <message>
        <source>While a game runs, slide the tile beside the blank: Left slides the tile on the blank&apos;s right into it, and so on.</source>
        <translation>W trakcie gry przesuwa kafelek sąsiadujący z pustym polem: strzałka w lewo wsuwa w nie kafelek leżący na prawo od pustego pola i tak dalej.</translation>
    </message>
    <message>
        <source>Start: deal a new board.</source>
        <translation>Rozpocznij: rozkłada nową planszę.</translation>
    </message>
    <message>
        <source>Load Picture: play with a picture of your own.</source>
        <translation>Wczytaj obraz: gra z własnym obrazem.</translation>
    </message>
    <message>
        <source>Pause the game and hide the board; Resume it.</source>
        <translation>Wstrzymuje grę i ukrywa planszę; Wznów wraca do gry.</translation>
    </message>
    <message>
        <source>About the game.</source>
        <translation>O grze.</translation>
    </message>
    <message>
        <source>Hint: outline the tile to move next.</source>
        <translation>Podpowiedź: obrysowuje kafelek do przesunięcia jako następny.</translation>
    </message>
    <message>
        <source>Undo the last move.</source>
        <translation>Cofa ostatni ruch.</translation>
    </message>
    <message>
        <source>Redo the last move taken back.</source>
        <translation>Ponawia ostatni cofnięty ruch.</translation>
    </message>
    <message>
        <source>Paste a picture, or a copied picture file.</source>
        <translation>Wkleja obraz albo skopiowany plik obrazu.</translation>
    </message>
    <message>
        <source>This help.</source>
        <translation>Ta pomoc.</translation>
    </message>
    <message>
        <source>Move between the window&apos;s controls.</source>
        <translation>Przechodzi między kontrolkami okna.</translation>
    </message>
    <message>
        <source>The goal</source>
        <translation>Cel gry</translation>
    </message>
    <message>
        <source>The picture on the left is cut into tiles, which are dealt onto the board on the right with one grey blank. Slide the tiles back home until the board shows the picture whole, with the blank at the bottom right. The fewer tries and the less time, the better.</source>
        <translation>Obraz po lewej jest pocięty na kafelki, rozłożone na planszy po prawej z jednym szarym pustym polem. Przesuwaj kafelki na ich miejsca, aż plansza pokaże cały obraz, z pustym polem w prawym dolnym rogu. Im mniej ruchów i czasu, tym lepiej.</translation>
    </message>
    <message>
        <source>Moving the tiles</source>
        <translation>Przesuwanie kafelków</translation>
    </message>
    <message>
        <source>Press Start, or pick a size from 3 to 7 under &quot;Number of divisions to be made on picture:&quot;. Then slide a tile next to the blank into it: with the arrow pad at the bottom left, with the arrow keys, or with the mouse: click a tile in the blank&apos;s row or column, and it slides with every tile between it and the blank. You can also drag such a tile toward the blank.</source>
        <translation>Naciśnij Rozpocznij albo wybierz rozmiar od 3 do 7 w polu „Liczba kafelków na bok obrazu:”. Potem wsuń w puste pole sąsiadujący z nim kafelek: strzałkami w lewym dolnym rogu, klawiszami strzałek albo myszą: kliknij kafelek w wierszu lub kolumnie pustego pola, a przesunie się razem ze wszystkimi kafelkami między nim a pustym polem. Możesz też przeciągnąć taki kafelek w stronę pustego pola.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>The board&apos;s menu</source>
        <translation>Menu planszy</translation>
    </message>
    <message>
        <source>Right-click the board, or press Shift+F10 or the Menu key, for its menu:</source>
        <translation>Aby otworzyć menu planszy, kliknij ją prawym przyciskiem myszy albo naciśnij Shift+F10 lub klawisz Menu:</translation>
    </message>
    <message>
        <source>Your own pictures</source>
        <translation>Własne obrazy</translation>
    </message>
    <message>
        <source>Press Load Picture to play with a picture of your own, at least 263 × 263 pixels. You can also drop a picture file on the window, paste one, or name one when you start the game: &lt;tt&gt;tessarine photo.jpg&lt;/tt&gt;. A new picture comes to the board at the next move or game.</source>
        <translation>Naciśnij Wczytaj obraz, by grać własnym obrazem o rozmiarze co najmniej 263 × 263 pikseli. Możesz też upuścić plik obrazu na okno, wkleić obraz albo podać go przy uruchamianiu gry: &lt;tt&gt;tessarine zdjecie.jpg&lt;/tt&gt;. Nowy obraz trafia na planszę przy następnym ruchu lub w następnej grze.</translation>
    </message>
    <message>
        <source>What the game keeps</source>
        <translation>Co gra zapisuje</translation>
    </message>
    <message>
        <source>&lt;b&gt;Play a Deal&lt;/b&gt; deals the board of a deal number, such as 4-2718281828: the same board on any computer, to race a friend on.</source>
        <translation>&lt;b&gt;Zagraj rozdanie&lt;/b&gt; rozkłada planszę o podanym numerze rozdania, np. 4-2718281828: tę samą planszę na każdym komputerze, by ścigać się ze znajomym.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Open Game&lt;/b&gt; and &lt;b&gt;Save Game&lt;/b&gt; read and write a game in a file of your choosing, with all its moves, to play on later or to hand on.</source>
        <translation>&lt;b&gt;Otwórz grę&lt;/b&gt; i &lt;b&gt;Zapisz grę&lt;/b&gt; wczytują i zapisują grę w wybranym pliku, ze wszystkimi ruchami, by dokończyć ją później albo komuś przekazać.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copy Deal Number&lt;/b&gt; copies the number of the board you are playing.</source>
        <translation>&lt;b&gt;Kopiuj numer rozdania&lt;/b&gt; kopiuje numer planszy, na której grasz.</translation>
    </message>
    <message>
        <source>Exit the game, keeping it for the next start.</source>
        <translation>Kończy grę, zachowując ją na następne uruchomienie.</translation>
    </message>
    <message>
        <source>Save the game in a file.</source>
        <translation>Zapisuje grę w pliku.</translation>
    </message>
    <message>
        <source>Open a saved game.</source>
        <translation>Otwiera zapisaną grę.</translation>
    </message>
    <message>
        <source>A game you leave unfinished, by Exit, the close box or the end of your session, is kept and comes back paused at the next start; so does a game whose window you hide or minimise, which pauses meanwhile. Right after Start, a size pick, Open Game or Play a Deal, and until the new game&apos;s first move, Undo brings back the game you left. A game you win, or that Solve finished, is not kept.</source>
        <translation>Gra pozostawiona niedokończona, przez Zakończ, przycisk zamykania okna lub koniec sesji, zostaje zachowana i wraca wstrzymana przy następnym uruchomieniu; tak samo gra, której okno ukryjesz lub zminimalizujesz, a która w tym czasie jest wstrzymana. Zaraz po Rozpocznij, wyborze rozmiaru, Otwórz grę lub Zagraj rozdanie, aż do pierwszego ruchu nowej gry, Cofnij przywraca pozostawioną grę. Gra wygrana lub dokończona przez Rozwiąż nie jest zachowywana.</translation>
    </message>
    <message>
        <source>The kept games and your best results are in the game&apos;s own folder of your data (&lt;tt&gt;~/.local/share/Vantrell/Tessarine&lt;/tt&gt;); saved games are where you save them. Only a fresh deal played from its start counts among the best results.</source>
        <translation>Zachowane gry i najlepsze wyniki są we własnym folderze gry wśród danych użytkownika (&lt;tt&gt;~/.local/share/Vantrell/Tessarine&lt;/tt&gt;); zapisane gry są tam, gdzie je zapiszesz. Do najlepszych wyników liczy się tylko nowe rozdanie rozegrane od początku.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Choose the Part&lt;/b&gt; shows your picture whole, with the square the tiles are cut from over it. Drag the square to move it, or a corner of it to resize it, from the box&apos;s size to the picture&apos;s shorter side; the wheel and + and − resize it too, and the arrow keys move it. Enter plays it from the next move or game; Escape leaves it as it was.</source>
        <translation>&lt;b&gt;Wybierz fragment&lt;/b&gt; pokazuje cały obraz, a na nim kwadrat, z którego wycina się kafelki. Przeciągnij kwadrat, by go przesunąć, albo jego róg, by zmienić rozmiar — od rozmiaru ramki do krótszego boku obrazu; rozmiar zmieniają też kółko myszy oraz + i −, a klawisze strzałek go przesuwają. Enter wprowadza go do gry od następnego ruchu lub gry; Escape zostawia go bez zmian.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fit the Whole Picture&lt;/b&gt;, ticked at the start, plays a picture&apos;s centred square scaled down to the box; unticked, its top-left corner at its natural size. It holds for every picture you take, and sets aside a part you chose.</source>
        <translation>&lt;b&gt;Dopasuj cały obraz&lt;/b&gt;, zaznaczone na początku, wprowadza do gry środkowy kwadrat obrazu pomniejszony do ramki; odznaczone — jego lewy górny róg w naturalnym rozmiarze. Dotyczy każdego obrazu, który weźmiesz, i odkłada na bok wybrany fragment.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zoom In&lt;/b&gt; and &lt;b&gt;Zoom Out&lt;/b&gt; draw the whole window larger or smaller, a quarter at a time, as a screen that much denser would show it; &lt;b&gt;Normal Size&lt;/b&gt; brings it back to 100 %. &lt;b&gt;Fill the Screen&lt;/b&gt; makes it as large as the screen has room for, and chosen again, as it was. The game goes on as it was, and the zoom is kept for the next start.</source>
        <translation>&lt;b&gt;Powiększ&lt;/b&gt; i &lt;b&gt;Pomniejsz&lt;/b&gt; rysują całe okno większe lub mniejsze, o ćwierć naraz, tak jak pokazałby je odpowiednio gęstszy ekran; &lt;b&gt;Normalny rozmiar&lt;/b&gt; przywraca 100 %. &lt;b&gt;Wypełnij ekran&lt;/b&gt; powiększa okno tak, jak pozwala miejsce na ekranie, a wybrane ponownie przywraca poprzedni stan. Gra toczy się dalej bez zmian, a powiększenie zostaje zapamiętane do następnego uruchomienia.</translation>
    </message>
    <message>
        <source>Zoom in: the whole window a step larger.</source>
        <translation>Powiększ: całe okno o stopień większe.</translation>
    </message>
    <message>
        <source>Zoom out: the whole window a step smaller.</source>
        <translation>Pomniejsz: całe okno o stopień mniejsze.</translation>
    </message>
    <message>
        <source>The window at its normal size.</source>
        <translation>Okno w normalnym rozmiarze.</translation>
    </message>
    <message>
        <source>Fill the screen with the window; again, as it was.</source>
        <translation>Wypełnia ekran oknem; ponownie — przywraca poprzedni stan.</translation>
    </message>
    <message>
        <source>Open the board&apos;s menu, or the picture&apos;s where it has the focus.</source>
        <translation>Otwiera menu planszy albo obrazu, gdy ma on fokus.</translation>
    </message>
    <message>
        <source>Right-click the picture on the left for its own menu: Load Picture, Paste Picture, Choose the Part and Fit the Whole Picture.</source>
        <translation>Kliknij prawym przyciskiem obraz po lewej, aby otworzyć jego menu: Wczytaj obraz, Wklej obraz, Wybierz fragment i Dopasuj cały obraz.</translation>
    </message>
</context>
<context>
    <name>tessarine::PartChooser</name>
    <message>
        <source>Choose the Part</source>
        <translation>Wybierz fragment</translation>
    </message>
    <message>
        <source>Drag the square to move it, or a corner to resize it; the arrow keys move it, the wheel and + and − resize it. Enter plays it at the next move or game.</source>
        <translation>Przeciągnij kwadrat, by go przesunąć, albo róg, by zmienić rozmiar; klawisze strzałek go przesuwają, a kółko myszy oraz + i − zmieniają rozmiar. Enter wprowadza go do gry przy następnym ruchu lub w następnej grze.</translation>
    </message>
</context>
<context>
    <name>tessarine::PartView</name>
    <message>
        <source>The part of the picture to play</source>
        <translation>Fragment obrazu do gry</translation>
    </message>
</context>
<context>
    <name>tessarine::PictureSource</name>
    <message>
        <source>There is no picture on the clipboard to paste.</source>
        <translation>W schowku nie ma obrazu do wklejenia.</translation>
    </message>
    <message>
        <source>Picture Not Loaded</source>
        <translation>Obraz nie został wczytany</translation>
    </message>
    <message>
        <source>The Picture should be 4000 X 4000 <byte value="xd"/>
<byte value="xd"/>
Selected picture size was Height : %1 Width %2</source>
        <translation>Obraz powinien mieć 4000 X 4000 <byte value="xd"/>
<byte value="xd"/>
Rozmiar wybranego obrazu: wysokość %1, szerokość %2</translation>
    </message>
    <message>
        <source>Picture Rejected</source>
        <translation>Obraz odrzucony</translation>
    </message>
    <message>
        <source>It needs at least %1 × %1 pixels; this one is %2 × %3.</source>
        <extracomment>A third line under the two above, in the picture&apos;s own pixels: width × height, then this picture&apos;s.</extracomment>
        <translation>Potrzeba co najmniej %1 × %1 pikseli; ten ma %2 × %3.</translation>
    </message>
</context>
</TS>
