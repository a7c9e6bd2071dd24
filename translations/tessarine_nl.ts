<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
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
        <translation>er is geen map bekend voor de gegevens van de speler</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be a file of best results</source>
        <translation>‘%1’ is te groot voor een bestand met beste resultaten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written by a newer version of Tessarine</source>
        <translation>‘%1’ is geschreven door een nieuwere versie van Tessarine</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file of Tessarine&apos;s best results</source>
        <translation>‘%1’ is geen bestand met beste resultaten van Tessarine</translation>
    </message>
    <message>
        <source>%1 × %1</source>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>A new best time and the fewest tries yet for %1!</source>
        <translation>Nieuwe beste tijd en minste zetten ooit bij %1!</translation>
    </message>
    <message>
        <source>A new best time for %1!</source>
        <translation>Nieuwe beste tijd bij %1!</translation>
    </message>
    <message>
        <source>Fewest tries yet for %1!</source>
        <translation>Minste zetten ooit bij %1!</translation>
    </message>
    <message>
        <source>This win could not be kept among the best results: %1.</source>
        <translation>Deze overwinning kon niet bij de beste resultaten worden bewaard: %1.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>No game dealt yet</source>
        <extracomment>Not shown: what a screen reader says of the board.</extracomment>
        <translation>Nog geen spel begonnen</translation>
    </message>
    <message numerus="yes">
        <source>Solved: all %n tiles home, the picture is whole</source>
        <translation>
            <numerusform>Opgelost: %n stukje op zijn plaats, de afbeelding is compleet</numerusform>
            <numerusform>Opgelost: alle %n stukjes op hun plaats, de afbeelding is compleet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blank at row %1, column %2; %3 of %n tiles home</source>
        <extracomment>Not shown: what a screen reader says of the board. %3 tiles of %n are in their home cells; rows and columns count from 1 at the top left.</extracomment>
        <translation>
            <numerusform>Leeg vak in rij %1, kolom %2; %3 van %n stukje op zijn plaats</numerusform>
            <numerusform>Leeg vak in rij %1, kolom %2; %3 van %n stukjes op hun plaats</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>one picture at a time, not %1 and %2</source>
        <translation>één afbeelding tegelijk, niet %1 en %2</translation>
    </message>
    <message>
        <source>%1 is not a deal number, such as 4-2718281828</source>
        <extracomment>A mistake on the command line: %1 is what followed --deal.</extracomment>
        <translation>%1 is geen spelnummer, zoals 4-2718281828</translation>
    </message>
    <message>
        <source>--deal needs a deal number, such as 4-2718281828</source>
        <extracomment>A mistake on the command line: --deal came last.</extracomment>
        <translation>--deal heeft een spelnummer nodig, zoals 4-2718281828</translation>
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
        <translation>Gebruik: tessarine [opties] [--] [afbeelding]
Een schuifpuzzel met afbeeldingen: schuif de stukjes op hun plaats tot de
afbeelding compleet is.

Argumenten:
  afbeelding     een BMP-, GIF-, JPEG-, PNG-, WebP-, HEIC- of AVIF-afbeelding om
                 mee te spelen, geladen zoals ‘Afbeelding laden’ zou doen, in
                 zijn geheel passend

Opties:
  --natural      afbeeldingen op ware grootte tonen, vanaf de linkerbovenhoek,
                 in plaats van in hun geheel passend
  --deal NUMMER  beginnen met het bord van dat spelnummer, zoals 4-2718281828
  -h, --help     deze hulp tonen en stoppen
  -v, --version  de versie tonen en stoppen
  --             wat volgt is de afbeelding, ook als die met - begint
</translation>
    </message>
    <message>
        <source>%1 is not a zoom: a percentage from 100 to 1000 in steps of 25, such as 150</source>
        <extracomment>--zoom&apos;s value was not one of the zoom&apos;s steps.</extracomment>
        <translation>%1 is geen zoom: een percentage van 100 tot 1000 in stappen van 25, zoals 150</translation>
    </message>
    <message>
        <source>--zoom needs a percentage, such as 150</source>
        <translation>--zoom heeft een percentage nodig, zoals 150</translation>
    </message>
    <message>
        <source>  --zoom PERCENT draw the whole window larger for this run: 100 to 1000 in
                 steps of 25, as far as the screen has room
</source>
        <extracomment>The answer to --help goes on with these lines, before -h, --help: keep the option&apos;s name and the column the description starts in.</extracomment>
        <translation>  --zoom PROCENT het hele venster voor deze keer groter tekenen: 100 tot 1000
                 in stappen van 25, zover het scherm ruimte heeft
</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Save Game</source>
        <extracomment>The titles of the file dialogs that save a game and open a saved one.</extracomment>
        <translation>Spel opslaan</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Spel openen</translation>
    </message>
</context>
<context>
    <name>KeptFiles</name>
    <message>
        <source>no folder is known for the player&apos;s data</source>
        <translation>er is geen map bekend voor de gegevens van de speler</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file where a folder should be</source>
        <translation>‘%1’ is een bestand waar een map hoort te staan</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a file</source>
        <translation>‘%1’ is een map, geen bestand</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file</source>
        <translation>‘%1’ is geen gewoon bestand</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read%2</source>
        <translation>‘%1’ kan niet worden gelezen%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written, as it is read-only</source>
        <translation>‘%1’ kan niet worden geschreven, omdat het alleen-lezen is</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written%2</source>
        <translation>‘%1’ kan niet worden geschreven%2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made%2</source>
        <translation>de map ‘%1’ kan niet worden aangemaakt%2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written%2</source>
        <translation>in de map ‘%1’ kan niet worden geschreven%2</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The file &quot;%1&quot; cannot be loaded:<byte value="xd"/>
%2</source>
        <extracomment>A message box&apos;s text. %1 is the file&apos;s name; %2, on a line of its own, is one of the reasons below, each a sentence about the file.</extracomment>
        <translation>Het bestand ‘%1’ kan niet worden geladen:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <extracomment>A picture&apos;s width by its height, as %1 in the reasons below.</extracomment>
        <translation>%L1 × %L2 pixels</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>Het is afgebroken.</translation>
    </message>
    <message>
        <source>it is a kind of %1 picture this game cannot read.</source>
        <translation>Het is een soort %1-afbeelding die dit spel niet kan lezen.</translation>
    </message>
    <message>
        <source>at %1 it is too large to load safely.</source>
        <translation>Met %1 is het te groot om veilig te laden.</translation>
    </message>
    <message>
        <source>at %1 it is too large to load quickly.</source>
        <translation>Met %1 is het te groot om snel te laden.</translation>
    </message>
    <message>
        <source>at %1 this progressive JPEG is too large to load safely; saved as a standard (baseline) JPEG it would load.</source>
        <translation>Met %1 is deze progressieve JPEG te groot om veilig te laden; opgeslagen als standaard-JPEG (baseline) zou hij laden.</translation>
    </message>
    <message>
        <source>it is a progressive JPEG in too many passes to load quickly; saved as a standard (baseline) JPEG it would load.</source>
        <translation>Het is een progressieve JPEG met te veel passen om snel te laden; opgeslagen als standaard-JPEG (baseline) zou hij laden.</translation>
    </message>
    <message>
        <source>it cannot be read to its end.</source>
        <translation>Het kan niet tot het einde worden gelezen.</translation>
    </message>
    <message>
        <source>its reading was abandoned.</source>
        <translation>Het lezen is afgebroken.</translation>
    </message>
    <message>
        <source>it is a damaged picture.</source>
        <translation>Het is een beschadigde afbeelding.</translation>
    </message>
    <message>
        <source>it does not exist.</source>
        <translation>Het bestaat niet.</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>Het kan niet worden gelezen (%1).</translation>
    </message>
    <message>
        <source>it is a folder, not a picture.</source>
        <translation>Het is een map, geen afbeelding.</translation>
    </message>
    <message>
        <source>it is not a picture file.</source>
        <translation>Het is geen afbeeldingsbestand.</translation>
    </message>
    <message>
        <source>it is empty.</source>
        <translation>Het is leeg.</translation>
    </message>
    <message>
        <source>it is too large to be a picture for this game.</source>
        <translation>Het is te groot voor een afbeelding in dit spel.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>Het kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Bitmap Files (*.bmp)</source>
        <extracomment>A filter of the file dialog: keep the pattern in parentheses.</extracomment>
        <translation>Bitmapbestanden (*.bmp)</translation>
    </message>
    <message>
        <source>Gif Files (*.gif)</source>
        <translation>GIF-bestanden (*.gif)</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg)</source>
        <translation>JPEG-bestanden (*.jpg)</translation>
    </message>
    <message>
        <source>Png Files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>WebP-bestanden (*.webp)</translation>
    </message>
    <message>
        <source>at %1 it is too large to read.</source>
        <translation>Met %1 is het te groot om te lezen.</translation>
    </message>
    <message>
        <source>it is too large to read.</source>
        <translation>Het is te groot om te lezen.</translation>
    </message>
    <message>
        <source>it took too long to read.</source>
        <translation>Het lezen duurde te lang.</translation>
    </message>
    <message>
        <source>the game&apos;s own reader of %1 pictures is missing.</source>
        <translation>De eigen lezer van het spel voor %1-afbeeldingen ontbreekt.</translation>
    </message>
    <message>
        <source>it is not a BMP, GIF, JPEG, PNG, WebP, HEIC or AVIF picture.</source>
        <translation>Het is geen BMP-, GIF-, JPEG-, PNG-, WebP-, HEIC- of AVIF-afbeelding.</translation>
    </message>
    <message>
        <source>HEIC/HEIF Pictures (*.heic;*.heif)</source>
        <translation>HEIC/HEIF-afbeeldingen (*.heic;*.heif)</translation>
    </message>
    <message>
        <source>AVIF Pictures (*.avif)</source>
        <translation>AVIF-afbeeldingen (*.avif)</translation>
    </message>
    <message>
        <source>The pasted picture cannot be loaded:<byte value="xd"/>
%1</source>
        <extracomment>A message box&apos;s text when a paste fails. %1, on a line of its own, is one of the reasons below, each a sentence about the picture.</extracomment>
        <translation>Wat je hebt geplakt, kan niet als afbeelding worden geladen:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>PictureSource</name>
    <message>
        <source>Pictures (*.bmp;*.jpg;*.gif)</source>
        <translation>Afbeeldingen (*.bmp;*.jpg;*.gif)</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Alle afbeeldingen</translation>
    </message>
</context>
<context>
    <name>tessarine::BestResultsWindow</name>
    <message>
        <source>Best Results</source>
        <translation>Beste resultaten</translation>
    </message>
    <message>
        <source>Best results by board size</source>
        <translation>Beste resultaten per bordgrootte</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Beste tijd</translation>
    </message>
    <message>
        <source>Set on</source>
        <translation>Op</translation>
    </message>
    <message>
        <source>Fewest tries</source>
        <translation>Minste zetten</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>%1 Minutes</source>
        <translation>%1 minuten</translation>
    </message>
    <message>
        <source>The best results cannot be read: %1.</source>
        <translation>De beste resultaten kunnen niet worden gelezen: %1.</translation>
    </message>
</context>
<context>
    <name>tessarine::BoardMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;doen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>Op&amp;lossen</translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <translation>Opnieuw &amp;beginnen</translation>
    </message>
    <message>
        <source>Show Tile &amp;Numbers</source>
        <translation>Stukjes&amp;nummers tonen</translation>
    </message>
    <message>
        <source>&amp;Best Results…</source>
        <translation>Beste &amp;resultaten…</translation>
    </message>
    <message>
        <source>&amp;Paste Picture</source>
        <translation>Afbeelding &amp;plakken</translation>
    </message>
    <message>
        <source>Ho&amp;w to Play</source>
        <translation>&amp;Speluitleg</translation>
    </message>
    <message>
        <source>Play a &amp;Deal…</source>
        <translation>Spel &amp;met nummer…</translation>
    </message>
    <message>
        <source>&amp;Open Game…</source>
        <translation>Spel op&amp;enen…</translation>
    </message>
    <message>
        <source>Save &amp;Game…</source>
        <translation>Spel opsl&amp;aan…</translation>
    </message>
    <message>
        <source>&amp;Copy Deal Number</source>
        <extracomment>The board&apos;s menu: copies the number that deals the board on the board now, such as 4-2718281828, for the player to share.</extracomment>
        <translation>Spelnummer &amp;kopiëren</translation>
    </message>
    <message>
        <source>&amp;Copy Deal Number %1</source>
        <translation>Spelnummer %1 &amp;kopiëren</translation>
    </message>
    <message>
        <source>&amp;Hint (getting ready…)</source>
        <extracomment>The solver reads or builds its tables; the item comes back by itself.</extracomment>
        <translation>&amp;Hint (voorbereiden…)</translation>
    </message>
    <message>
        <source>&amp;Solve (getting ready…)</source>
        <translation>Op&amp;lossen (voorbereiden…)</translation>
    </message>
    <message>
        <source>&amp;Hint (working…)</source>
        <extracomment>The solver is finding the next move; the item comes back by itself.</extracomment>
        <translation>&amp;Hint (bezig…)</translation>
    </message>
    <message>
        <source>&amp;Solve (working…)</source>
        <translation>Op&amp;lossen (bezig…)</translation>
    </message>
    <message>
        <source>Choose the P&amp;art…</source>
        <translation>Deel k&amp;iezen…</translation>
    </message>
    <message>
        <source>&amp;Fit the Whole Picture</source>
        <translation>Hele a&amp;fbeelding passend maken</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <extracomment>The board&apos;s menu: the whole window drawn larger, a step of 25 % at a time.</extracomment>
        <translation>In&amp;zoomen</translation>
    </message>
    <message>
        <source>&amp;Zoom Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>Nor&amp;mal Size</source>
        <extracomment>The board&apos;s menu: the window back at 100 %.</extracomment>
        <translation>Normale &amp;grootte</translation>
    </message>
    <message>
        <source>Fill the Scr&amp;een</source>
        <extracomment>The board&apos;s menu: the window as large as the screen has room for.</extracomment>
        <translation>Scherm &amp;vullen</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>Afbeelding &amp;laden…</translation>
    </message>
</context>
<context>
    <name>tessarine::BoardView</name>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
</context>
<context>
    <name>tessarine::GameWindow</name>
    <message>
        <source>Last Key</source>
        <extracomment>Caption in the top edge of a frame 169 px wide: at most 145 px.</extracomment>
        <translation>Laatste toets</translation>
    </message>
    <message>
        <source>Last key</source>
        <extracomment>Not shown: what a screen reader calls the name of the last arrow key.</extracomment>
        <translation>Laatste toets</translation>
    </message>
    <message>
        <source>About: Vantrell - Tessarine</source>
        <extracomment>Caption of the About panel, a frame 337 px wide: at most 313 px.</extracomment>
        <translation>Over: Vantrell - Tessarine</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Closes the About panel. A button of 65 x 17 px: about 59 px; no access key.</extracomment>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Exit About</source>
        <extracomment>Not shown: what a screen reader calls the button that closes the About panel.</extracomment>
        <translation>Over sluiten</translation>
    </message>
    <message>
        <source>To move left press the &apos;Left Arrow Key&apos;, to move right press the &apos;Right Arrow Key&apos;, and so on.</source>
        <extracomment>On the About panel: two lines of 289 px.</extracomment>
        <translation>De ‘pijl naar links’ schuift naar links, de ‘pijl naar rechts’ naar rechts, enzovoort.</translation>
    </message>
    <message>
        <source>Programmer: Kestrovin                                                                      To move pieces with out clicking arrows on bottom left hand corner, use the arrow keys.</source>
        <extracomment>On the About panel: three lines of 321 px. The credit stands alone on the first line (the spaces push the rest onto the next; a line break 
 does the same), the help takes the other two.</extracomment>
        <translation>Programmeur: Kestrovin
Om stukjes te verschuiven zonder op de pijlen linksonder te klikken, gebruik je de pijltoetsen.</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A button of 153 x 25 px: at most about 145 px.</extracomment>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Ends the game. A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Board size</source>
        <extracomment>Not shown: what a screen reader calls the frame of the size list.</extracomment>
        <translation>Bordgrootte</translation>
    </message>
    <message>
        <source>Number of divisions to be made on picture</source>
        <extracomment>Not shown: what a screen reader calls the list of sizes, 3 to 7.</extracomment>
        <translation>Aantal stukjes per zijde van de afbeelding</translation>
    </message>
    <message>
        <source>Number of divisions to be made on picture:</source>
        <extracomment>Above the list of board sizes (3 to 7 tiles a side): two lines of 157 px.</extracomment>
        <translation>Aantal stukjes per zijde van de afbeelding:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <source>Tries and time</source>
        <extracomment>Not shown: what a screen reader calls the frame of the count and the clock.</extracomment>
        <translation>Zetten en tijd</translation>
    </message>
    <message>
        <source>Tries made</source>
        <extracomment>Not shown: what a screen reader calls the count of moves.</extracomment>
        <translation>Gedane zetten</translation>
    </message>
    <message>
        <source>Tries made:</source>
        <extracomment>The count of moves so far follows 72 px from its start: at most 68 px.</extracomment>
        <translation>Zetten:</translation>
    </message>
    <message>
        <source>Time taken</source>
        <extracomment>Not shown: what a screen reader calls the clock.</extracomment>
        <translation>Gebruikte tijd</translation>
    </message>
    <message>
        <source>Time taken :</source>
        <extracomment>The clock follows 72 px from its start: at most 68 px.</extracomment>
        <translation>Tijd:</translation>
    </message>
    <message>
        <source>Source picture</source>
        <extracomment>Not shown: what a screen reader calls the picture the tiles come from.</extracomment>
        <translation>Voorbeeldafbeelding</translation>
    </message>
    <message>
        <source>&amp;Load Picture</source>
        <extracomment>A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>Afbeelding &amp;laden</translation>
    </message>
    <message>
        <source>Arrow pad</source>
        <extracomment>Not shown: what a screen reader calls the four arrow buttons together.</extracomment>
        <translation>Pijlen</translation>
    </message>
    <message>
        <source>Move down</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Naar beneden schuiven</translation>
    </message>
    <message>
        <source>Move left</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Naar links schuiven</translation>
    </message>
    <message>
        <source>Move right</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Naar rechts schuiven</translation>
    </message>
    <message>
        <source>Move up</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Naar boven schuiven</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>Not shown: what a screen reader calls the board of tiles.</extracomment>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Deals a new game. A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Starten</translation>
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
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>The picture the tiles are cut from</source>
        <translation>De afbeelding waaruit de stukjes zijn gesneden</translation>
    </message>
    <message>
        <source>%1 Minutes</source>
        <translation>%1 minuten</translation>
    </message>
    <message>
        <source>Hint and Solve cannot help just now: %1.</source>
        <translation>Hint en Oplossen kunnen nu niet helpen: %1.</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Hervatten</translation>
    </message>
    <message numerus="yes">
        <source>The computer solved the puzzle for you, in %n tries.</source>
        <translation>
            <numerusform>De computer heeft de puzzel voor je opgelost, in %n zet.</numerusform>
            <numerusform>De computer heeft de puzzel voor je opgelost, in %n zetten.</numerusform>
        </translation>
    </message>
    <message>
        <source>You have won the Game.....<byte value="xd"/>
<byte value="xd"/>
Keep Smiling .... :-)</source>
        <translation>Je hebt het spel gewonnen.....<byte value="xd"/>
<byte value="xd"/>
Blijf lachen .... :-)</translation>
    </message>
    <message>
        <source>DejaVu Sans</source>
        <extracomment>The face the window is drawn in: one family that has every letter of the language, so that no other face is looked for (Qt&apos;s search costs start-up a fifth). DejaVu Sans has Latin, Greek and Cyrillic.</extracomment>
        <translation>DejaVu Sans</translation>
    </message>
    <message>
        <source>Right-click for Hint, Undo, Solve and more</source>
        <translation>Klik met rechts voor Hint, Ongedaan maken, Oplossen en meer</translation>
    </message>
    <message>
        <source>Stops the clock and hides the board until you resume</source>
        <translation>Zet de klok stil en verbergt het bord tot je hervat</translation>
    </message>
    <message>
        <source>Hint: getting ready…</source>
        <translation>Hint: voorbereiden…</translation>
    </message>
    <message>
        <source>Your game cannot be kept for the next start: %1.</source>
        <extracomment>%1 is why, such as: the folder &quot;…&quot; cannot be made.</extracomment>
        <translation>Je spel kan niet worden bewaard voor de volgende start: %1.</translation>
    </message>
    <message>
        <source>This game is not counted among the best results, as it was not played from a fresh deal.</source>
        <extracomment>Added to the win message: a game opened from a file, or taken back to an earlier game, cannot set a best result.</extracomment>
        <translation>Dit spel telt niet mee voor de beste resultaten, omdat het niet vanaf een nieuw gedeeld bord is gespeeld.</translation>
    </message>
    <message>
        <source>The game left last time could not be brought back.</source>
        <extracomment>At start: the game kept when the player last left could not be read.</extracomment>
        <translation>Het spel van de vorige keer kon niet worden teruggehaald.</translation>
    </message>
    <message>
        <source>Tessarine games (*.tessarine)</source>
        <extracomment>A filter of the file dialog for saved games: keep the pattern in brackets.</extracomment>
        <translation>Tessarine-spellen (*.tessarine)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>The name offered for a saved game&apos;s file when its board has no deal number; &quot;.tessarine&quot; follows. One short word fit for a file&apos;s name.</extracomment>
        <translation>spel</translation>
    </message>
    <message>
        <source>The game cannot be saved: %1.</source>
        <extracomment>%1 is why, such as: &quot;…/4-2718281828.tessarine&quot; cannot be written.</extracomment>
        <translation>Het spel kan niet worden opgeslagen: %1.</translation>
    </message>
    <message>
        <source>Game Not Saved</source>
        <translation>Spel niet opgeslagen</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <extracomment>Why a saved game cannot be opened, on its own line.</extracomment>
        <translation>Dat bestand bestaat niet.</translation>
    </message>
    <message>
        <source>its board cannot be reached by sliding tiles.</source>
        <translation>Het bord ervan is niet te bereiken door stukjes te schuiven.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; cannot be opened:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file&apos;s name; %2 the reason, a sentence of its own on the next line, such as: it is cut short.</extracomment>
        <translation>Het spel ‘%1’ kan niet worden geopend:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Game Not Opened</source>
        <translation>Spel niet geopend</translation>
    </message>
    <message>
        <source>Play a Deal</source>
        <extracomment>The title of the dialog the board&apos;s menu item &quot;Play a Deal…&quot; opens, and the label of its one field, where the player types a deal number.</extracomment>
        <translation>Spel met nummer</translation>
    </message>
    <message>
        <source>The deal&apos;s number, such as 4-2718281828:</source>
        <translation>Het spelnummer, zoals 4-2718281828:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a deal number: a size from 3 to 7, a dash and up to ten digits, such as 4-2718281828.</source>
        <extracomment>%1 is what the player typed; 4 is the board&apos;s size, 2718281828 the deal.</extracomment>
        <translation>‘%1’ is geen spelnummer: een grootte van 3 tot 7, een streepje en hoogstens tien cijfers, zoals 4-2718281828.</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB, too large to be a saved game.</source>
        <extracomment>Why a saved game cannot be opened: a sentence on its own line under &apos;The game &quot;…&quot; cannot be opened:&apos;. &quot;it&quot; is the file.</extracomment>
        <translation>Het is groter dan 1 MiB, te groot voor een opgeslagen spel.</translation>
    </message>
    <message>
        <source>it is not a game saved by Tessarine.</source>
        <translation>Het is geen spel dat door Tessarine is opgeslagen.</translation>
    </message>
    <message>
        <source>it was saved by a newer version of Tessarine.</source>
        <translation>Het is opgeslagen door een nieuwere versie van Tessarine.</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>Het is afgebroken.</translation>
    </message>
    <message>
        <source>its line %1 is damaged.</source>
        <extracomment>%1 is the number of the file&apos;s line that cannot be read.</extracomment>
        <translation>Regel %1 ervan is beschadigd.</translation>
    </message>
    <message>
        <source>its move %1 cannot be made.</source>
        <extracomment>%1 is the number of the saved move, counted from the game&apos;s start.</extracomment>
        <translation>Zet %1 ervan kan niet worden gedaan.</translation>
    </message>
    <message>
        <source>its game is already won.</source>
        <translation>Het spel erin is al gewonnen.</translation>
    </message>
    <message>
        <source>The picture the tiles are cut from, as the finished board shows it. Right-click to choose the part of it to play, or to load another</source>
        <translation>De afbeelding waaruit de stukjes zijn gesneden, zoals het voltooide bord hem toont. Klik met rechts om het deel te kiezen waarmee je speelt, of om een andere te laden</translation>
    </message>
    <message>
        <source>it counts fewer tries than the moves it can take back.</source>
        <translation>Het telt minder zetten dan er ongedaan kunnen worden gemaakt.</translation>
    </message>
</context>
<context>
    <name>tessarine::HowToPlayWindow</name>
    <message>
        <source>How to Play</source>
        <translation>Speluitleg</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Speluitleg</translation>
    </message>
    <message>
        <source>&lt;b&gt;Undo&lt;/b&gt; takes the last move back, and &lt;b&gt;Redo&lt;/b&gt; makes it again; each counts as a try.</source>
        <translation>&lt;b&gt;Ongedaan maken&lt;/b&gt; neemt de laatste zet terug, en &lt;b&gt;Opnieuw doen&lt;/b&gt; doet hem opnieuw; elk telt als een zet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt; outlines, for a moment, the tile to move next on a shortest way home.</source>
        <translation>&lt;b&gt;Hint&lt;/b&gt; omlijnt even het stukje dat je als volgende moet schuiven op een kortste weg naar de oplossing.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Solve&lt;/b&gt; plays the rest of the way for you, a move at a time; any key or click stops it. A game the computer finished is not kept among the best results.</source>
        <translation>&lt;b&gt;Oplossen&lt;/b&gt; speelt de rest voor je uit, zet voor zet; elke toets of klik stopt het. Een spel dat de computer heeft afgemaakt, komt niet bij de beste resultaten.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Restart&lt;/b&gt; deals the same board again, from no tries and 0:0.</source>
        <translation>&lt;b&gt;Opnieuw beginnen&lt;/b&gt; deelt hetzelfde bord opnieuw, vanaf nul zetten en 0:0.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Show Tile Numbers&lt;/b&gt; writes each tile&apos;s number in its corner, for pictures whose tiles are hard to tell apart.</source>
        <translation>&lt;b&gt;Stukjesnummers tonen&lt;/b&gt; zet het nummer van elk stukje in zijn hoek, voor afbeeldingen waarvan de stukjes moeilijk uit elkaar te houden zijn.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Best Results&lt;/b&gt; shows the best time and the fewest tries for each size.</source>
        <translation>&lt;b&gt;Beste resultaten&lt;/b&gt; toont de beste tijd en de minste zetten voor elke grootte.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Paste Picture&lt;/b&gt; takes a picture from the clipboard.</source>
        <translation>&lt;b&gt;Afbeelding plakken&lt;/b&gt; haalt een afbeelding van het klembord.</translation>
    </message>
    <message>
        <source>&lt;b&gt;How to Play&lt;/b&gt; opens this window.</source>
        <translation>&lt;b&gt;Speluitleg&lt;/b&gt; opent dit venster.</translation>
    </message>
    <message>
        <source>While a game runs, slide the tile beside the blank: Left slides the tile on the blank&apos;s right into it, and so on.</source>
        <translation>Tijdens een spel het stukje naast het lege vak schuiven: de pijl naar links schuift het stukje rechts van het lege vak erin, enzovoort.</translation>
    </message>
    <message>
        <source>Start: deal a new board.</source>
        <translation>Starten: een nieuw bord delen.</translation>
    </message>
    <message>
        <source>Load Picture: play with a picture of your own.</source>
        <translation>Afbeelding laden: met een eigen afbeelding spelen.</translation>
    </message>
    <message>
        <source>Pause the game and hide the board; Resume it.</source>
        <translation>Het spel pauzeren en het bord verbergen; met Hervatten verder spelen.</translation>
    </message>
    <message>
        <source>About the game.</source>
        <translation>Over het spel.</translation>
    </message>
    <message>
        <source>Hint: outline the tile to move next.</source>
        <translation>Hint: het stukje omlijnen dat als volgende moet schuiven.</translation>
    </message>
    <message>
        <source>Undo the last move.</source>
        <translation>De laatste zet ongedaan maken.</translation>
    </message>
    <message>
        <source>Redo the last move taken back.</source>
        <translation>De laatst teruggenomen zet opnieuw doen.</translation>
    </message>
    <message>
        <source>Paste a picture, or a copied picture file.</source>
        <translation>Een afbeelding of een gekopieerd afbeeldingsbestand plakken.</translation>
    </message>
    <message>
        <source>This help.</source>
        <translation>Deze hulp.</translation>
    </message>
    <message>
        <source>Move between the window&apos;s controls.</source>
        <translation>Tussen de bedieningselementen van het venster wisselen.</translation>
    </message>
    <message>
        <source>The goal</source>
        <translation>Het doel</translation>
    </message>
    <message>
        <source>The picture on the left is cut into tiles, which are dealt onto the board on the right with one grey blank. Slide the tiles back home until the board shows the picture whole, with the blank at the bottom right. The fewer tries and the less time, the better.</source>
        <translation>De afbeelding links wordt in stukjes gesneden, die met één grijs leeg vak op het bord rechts worden gedeeld. Schuif de stukjes terug op hun plaats tot het bord de hele afbeelding toont, met het lege vak rechtsonder. Hoe minder zetten en hoe minder tijd, hoe beter.</translation>
    </message>
    <message>
        <source>Moving the tiles</source>
        <translation>De stukjes schuiven</translation>
    </message>
    <message>
        <source>Press Start, or pick a size from 3 to 7 under &quot;Number of divisions to be made on picture:&quot;. Then slide a tile next to the blank into it: with the arrow pad at the bottom left, with the arrow keys, or with the mouse: click a tile in the blank&apos;s row or column, and it slides with every tile between it and the blank. You can also drag such a tile toward the blank.</source>
        <translation>Druk op Starten, of kies onder ‘Aantal stukjes per zijde van de afbeelding:’ een grootte van 3 tot 7. Schuif dan een stukje naast het lege vak erin: met de pijlen linksonder, met de pijltoetsen of met de muis: klik op een stukje in de rij of kolom van het lege vak, en het schuift mee met alle stukjes ertussen. Je kunt zo’n stukje ook naar het lege vak slepen.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>The board&apos;s menu</source>
        <translation>Het menu van het bord</translation>
    </message>
    <message>
        <source>Right-click the board, or press Shift+F10 or the Menu key, for its menu:</source>
        <translation>Klik met rechts op het bord, of druk op Shift+F10 of de menutoets, voor het menu:</translation>
    </message>
    <message>
        <source>Your own pictures</source>
        <translation>Je eigen afbeeldingen</translation>
    </message>
    <message>
        <source>Press Load Picture to play with a picture of your own, at least 263 × 263 pixels. You can also drop a picture file on the window, paste one, or name one when you start the game: &lt;tt&gt;tessarine photo.jpg&lt;/tt&gt;. A new picture comes to the board at the next move or game.</source>
        <translation>Druk op Afbeelding laden om met een eigen afbeelding te spelen, van minstens 263 × 263 pixels. Je kunt ook een afbeeldingsbestand op het venster neerzetten, er een plakken of er een noemen als je het spel start: &lt;tt&gt;tessarine foto.jpg&lt;/tt&gt;. Een nieuwe afbeelding komt op het bord bij de volgende zet of het volgende spel.</translation>
    </message>
    <message>
        <source>What the game keeps</source>
        <translation>Wat het spel bewaart</translation>
    </message>
    <message>
        <source>&lt;b&gt;Play a Deal&lt;/b&gt; deals the board of a deal number, such as 4-2718281828: the same board on any computer, to race a friend on.</source>
        <translation>&lt;b&gt;Spel met nummer&lt;/b&gt; deelt het bord van een spelnummer, zoals 4-2718281828: hetzelfde bord op elke computer, om een wedstrijdje te doen met een vriend.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Open Game&lt;/b&gt; and &lt;b&gt;Save Game&lt;/b&gt; read and write a game in a file of your choosing, with all its moves, to play on later or to hand on.</source>
        <translation>&lt;b&gt;Spel openen&lt;/b&gt; en &lt;b&gt;Spel opslaan&lt;/b&gt; lezen en schrijven een spel in een bestand naar keuze, met al zijn zetten, om later verder te spelen of door te geven.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copy Deal Number&lt;/b&gt; copies the number of the board you are playing.</source>
        <translation>&lt;b&gt;Spelnummer kopiëren&lt;/b&gt; kopieert het nummer van het bord waarop je speelt.</translation>
    </message>
    <message>
        <source>Exit the game, keeping it for the next start.</source>
        <translation>Het spel afsluiten en het bewaren voor de volgende start.</translation>
    </message>
    <message>
        <source>Save the game in a file.</source>
        <translation>Het spel in een bestand opslaan.</translation>
    </message>
    <message>
        <source>Open a saved game.</source>
        <translation>Een opgeslagen spel openen.</translation>
    </message>
    <message>
        <source>A game you leave unfinished, by Exit, the close box or the end of your session, is kept and comes back paused at the next start; so does a game whose window you hide or minimise, which pauses meanwhile. Right after Start, a size pick, Open Game or Play a Deal, and until the new game&apos;s first move, Undo brings back the game you left. A game you win, or that Solve finished, is not kept.</source>
        <translation>Een spel dat je onaf achterlaat, via Afsluiten, de sluitknop of het einde van je sessie, wordt bewaard en komt bij de volgende start gepauzeerd terug; net als een spel waarvan je het venster verbergt of minimaliseert, dat intussen pauzeert. Direct na Starten, het kiezen van een grootte, Spel openen of Spel met nummer, en tot de eerste zet van het nieuwe spel, haalt Ongedaan maken het spel terug dat je verliet. Een spel dat je wint, of dat Oplossen heeft afgemaakt, wordt niet bewaard.</translation>
    </message>
    <message>
        <source>The kept games and your best results are in the game&apos;s own folder of your data (&lt;tt&gt;~/.local/share/Vantrell/Tessarine&lt;/tt&gt;); saved games are where you save them. Only a fresh deal played from its start counts among the best results.</source>
        <translation>De bewaarde spellen en je beste resultaten staan in de eigen map van het spel bij je gegevens (&lt;tt&gt;~/.local/share/Vantrell/Tessarine&lt;/tt&gt;); opgeslagen spellen staan waar je ze opslaat. Alleen een nieuw gedeeld bord, vanaf het begin gespeeld, telt mee voor de beste resultaten.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Choose the Part&lt;/b&gt; shows your picture whole, with the square the tiles are cut from over it. Drag the square to move it, or a corner of it to resize it, from the box&apos;s size to the picture&apos;s shorter side; the wheel and + and − resize it too, and the arrow keys move it. Enter plays it from the next move or game; Escape leaves it as it was.</source>
        <translation>&lt;b&gt;Deel kiezen&lt;/b&gt; toont je afbeelding helemaal, met daarover het vierkant waaruit de stukjes worden gesneden. Sleep het vierkant om het te verplaatsen, of een hoek ervan om het groter of kleiner te maken, van de grootte van het vak tot de kortste zijde van de afbeelding; ook het muiswiel en + en − veranderen de grootte, en de pijltoetsen verplaatsen het. Enter speelt het vanaf de volgende zet of het volgende spel; Escape laat het zoals het was.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fit the Whole Picture&lt;/b&gt;, ticked at the start, plays a picture&apos;s centred square scaled down to the box; unticked, its top-left corner at its natural size. It holds for every picture you take, and sets aside a part you chose.</source>
        <translation>&lt;b&gt;Hele afbeelding passend maken&lt;/b&gt;, bij het begin aangevinkt, speelt het middelste vierkant van een afbeelding, verkleind tot het vak; niet aangevinkt, de linkerbovenhoek op ware grootte. Het geldt voor elke afbeelding die je neemt, en zet een gekozen deel opzij.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zoom In&lt;/b&gt; and &lt;b&gt;Zoom Out&lt;/b&gt; draw the whole window larger or smaller, a quarter at a time, as a screen that much denser would show it; &lt;b&gt;Normal Size&lt;/b&gt; brings it back to 100 %. &lt;b&gt;Fill the Screen&lt;/b&gt; makes it as large as the screen has room for, and chosen again, as it was. The game goes on as it was, and the zoom is kept for the next start.</source>
        <translation>&lt;b&gt;Inzoomen&lt;/b&gt; en &lt;b&gt;Uitzoomen&lt;/b&gt; tekenen het hele venster groter of kleiner, een kwart per keer, zoals een navenant dichter scherm het zou tonen; &lt;b&gt;Normale grootte&lt;/b&gt; brengt het terug naar 100 %. &lt;b&gt;Scherm vullen&lt;/b&gt; maakt het zo groot als het scherm ruimte heeft, en nogmaals gekozen weer zoals het was. Het spel gaat verder zoals het was, en de zoom blijft bewaard voor de volgende start.</translation>
    </message>
    <message>
        <source>Zoom in: the whole window a step larger.</source>
        <translation>Inzoomen: het hele venster een stap groter.</translation>
    </message>
    <message>
        <source>Zoom out: the whole window a step smaller.</source>
        <translation>Uitzoomen: het hele venster een stap kleiner.</translation>
    </message>
    <message>
        <source>The window at its normal size.</source>
        <translation>Het venster op normale grootte.</translation>
    </message>
    <message>
        <source>Fill the screen with the window; again, as it was.</source>
        <translation>Het scherm vullen met het venster; nogmaals: zoals het was.</translation>
    </message>
    <message>
        <source>Open the board&apos;s menu, or the picture&apos;s where it has the focus.</source>
        <translation>Het menu van het bord openen, of dat van de afbeelding als die de focus heeft.</translation>
    </message>
    <message>
        <source>Right-click the picture on the left for its own menu: Load Picture, Paste Picture, Choose the Part and Fit the Whole Picture.</source>
        <translation>Klik met rechts op de afbeelding links voor een eigen menu: Afbeelding laden, Afbeelding plakken, Deel kiezen en Hele afbeelding passend maken.</translation>
    </message>
</context>
<context>
    <name>tessarine::PartChooser</name>
    <message>
        <source>Choose the Part</source>
        <translation>Deel kiezen</translation>
    </message>
    <message>
        <source>Drag the square to move it, or a corner to resize it; the arrow keys move it, the wheel and + and − resize it. Enter plays it at the next move or game.</source>
        <translation>Sleep het vierkant om het te verplaatsen, of een hoek om het groter of kleiner te maken; de pijltoetsen verplaatsen het, het muiswiel en + en − veranderen de grootte. Enter speelt het bij de volgende zet of het volgende spel.</translation>
    </message>
</context>
<context>
    <name>tessarine::PartView</name>
    <message>
        <source>The part of the picture to play</source>
        <translation>Het deel van de afbeelding om mee te spelen</translation>
    </message>
</context>
<context>
    <name>tessarine::PictureSource</name>
    <message>
        <source>There is no picture on the clipboard to paste.</source>
        <translation>Er staat geen afbeelding op het klembord om te plakken.</translation>
    </message>
    <message>
        <source>Picture Not Loaded</source>
        <translation>Afbeelding niet geladen</translation>
    </message>
    <message>
        <source>The Picture should be 4000 X 4000 <byte value="xd"/>
<byte value="xd"/>
Selected picture size was Height : %1 Width %2</source>
        <translation>De afbeelding moet 4000 X 4000 zijn <byte value="xd"/>
<byte value="xd"/>
Grootte van de gekozen afbeelding: hoogte %1, breedte %2</translation>
    </message>
    <message>
        <source>Picture Rejected</source>
        <translation>Afbeelding geweigerd</translation>
    </message>
    <message>
        <source>It needs at least %1 × %1 pixels; this one is %2 × %3.</source>
        <extracomment>A third line under the two above, in the picture&apos;s own pixels: width × height, then this picture&apos;s.</extracomment>
        <translation>Er zijn minstens %1 × %1 pixels nodig; deze heeft er %2 × %3.</translation>
    </message>
</context>
</TS>
