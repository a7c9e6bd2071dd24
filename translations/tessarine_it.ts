<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <translation>non è nota alcuna cartella per i dati del giocatore</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be a file of best results</source>
        <translation>«%1» è troppo grande per essere un file di migliori risultati</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written by a newer version of Tessarine</source>
        <translation>«%1» è stato scritto da una versione più recente di Tessarine</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file of Tessarine&apos;s best results</source>
        <translation>«%1» non è un file di migliori risultati di Tessarine</translation>
    </message>
    <message>
        <source>%1 × %1</source>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>A new best time and the fewest tries yet for %1!</source>
        <translation>Nuovo tempo migliore e meno mosse di sempre per %1!</translation>
    </message>
    <message>
        <source>A new best time for %1!</source>
        <translation>Nuovo tempo migliore per %1!</translation>
    </message>
    <message>
        <source>Fewest tries yet for %1!</source>
        <translation>Meno mosse di sempre per %1!</translation>
    </message>
    <message>
        <source>This win could not be kept among the best results: %1.</source>
        <translation>Impossibile registrare questa vittoria tra i migliori risultati: %1.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>No game dealt yet</source>
        <extracomment>Not shown: what a screen reader says of the board.</extracomment>
        <translation>Nessuna partita ancora iniziata</translation>
    </message>
    <message numerus="yes">
        <source>Solved: all %n tiles home, the picture is whole</source>
        <translation>
            <numerusform>Risolto: %n tessera al suo posto, l’immagine è completa</numerusform>
            <numerusform>Risolto: tutte le %n tessere al loro posto, l’immagine è completa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blank at row %1, column %2; %3 of %n tiles home</source>
        <extracomment>Not shown: what a screen reader says of the board. %3 tiles of %n are in their home cells; rows and columns count from 1 at the top left.</extracomment>
        <translation>
            <numerusform>Spazio vuoto alla riga %1, colonna %2; %3 tessera su %n al suo posto</numerusform>
            <numerusform>Spazio vuoto alla riga %1, colonna %2; %3 tessere su %n al loro posto</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>one picture at a time, not %1 and %2</source>
        <translation>una sola immagine alla volta, non %1 e %2</translation>
    </message>
    <message>
        <source>%1 is not a deal number, such as 4-2718281828</source>
        <extracomment>A mistake on the command line: %1 is what followed --deal.</extracomment>
        <translation>%1 non è un numero di smazzata, come 4-2718281828</translation>
    </message>
    <message>
        <source>--deal needs a deal number, such as 4-2718281828</source>
        <extracomment>A mistake on the command line: --deal came last.</extracomment>
        <translation>--deal richiede un numero di smazzata, come 4-2718281828</translation>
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
        <translation>Uso: tessarine [opzioni] [--] [immagine]
Un puzzle a tessere scorrevoli: fai scorrere le tessere al loro posto per
ricomporre l’immagine.

Argomenti:
  immagine       un’immagine BMP, GIF, JPEG, PNG, WebP, HEIC o AVIF con cui
                 giocare, caricata come farebbe «Carica immagine», adattata per
                 intero

Opzioni:
  --natural      mostra le immagini alle dimensioni naturali, dall’angolo in
                 alto a sinistra, invece di adattarle per intero
  --deal NUMERO  inizia con la griglia di quella smazzata, per esempio
                 4-2718281828
  -h, --help     mostra questo aiuto ed esce
  -v, --version  mostra la versione ed esce
  --             quel che segue è l’immagine, anche se inizia con -
</translation>
    </message>
    <message>
        <source>%1 is not a zoom: a percentage from 100 to 1000 in steps of 25, such as 150</source>
        <extracomment>--zoom&apos;s value was not one of the zoom&apos;s steps.</extracomment>
        <translation>%1 non è uno zoom: una percentuale da 100 a 1000 a passi di 25, come 150</translation>
    </message>
    <message>
        <source>--zoom needs a percentage, such as 150</source>
        <translation>--zoom richiede una percentuale, come 150</translation>
    </message>
    <message>
        <source>  --zoom PERCENT draw the whole window larger for this run: 100 to 1000 in
                 steps of 25, as far as the screen has room
</source>
        <extracomment>The answer to --help goes on with these lines, before -h, --help: keep the option&apos;s name and the column the description starts in.</extracomment>
        <translation>  --zoom SCALA   disegna tutta la finestra più grande per questa volta: da 100
                 a 1000 a passi di 25, finché lo schermo ha spazio
</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Save Game</source>
        <extracomment>The titles of the file dialogs that save a game and open a saved one.</extracomment>
        <translation>Salva partita</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Apri partita</translation>
    </message>
</context>
<context>
    <name>KeptFiles</name>
    <message>
        <source>no folder is known for the player&apos;s data</source>
        <translation>non è nota alcuna cartella per i dati del giocatore</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file where a folder should be</source>
        <translation>«%1» è un file dove dovrebbe esserci una cartella</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a file</source>
        <translation>«%1» è una cartella, non un file</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file</source>
        <translation>«%1» non è un file normale</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read%2</source>
        <translation>impossibile leggere «%1»%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written, as it is read-only</source>
        <translation>impossibile scrivere «%1», perché è di sola lettura</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written%2</source>
        <translation>impossibile scrivere «%1»%2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made%2</source>
        <translation>impossibile creare la cartella «%1»%2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written%2</source>
        <translation>impossibile scrivere nella cartella «%1»%2</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The file &quot;%1&quot; cannot be loaded:<byte value="xd"/>
%2</source>
        <extracomment>A message box&apos;s text. %1 is the file&apos;s name; %2, on a line of its own, is one of the reasons below, each a sentence about the file.</extracomment>
        <translation>Impossibile caricare il file «%1»:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <extracomment>A picture&apos;s width by its height, as %1 in the reasons below.</extracomment>
        <translation>%L1 × %L2 pixel</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>È troncato.</translation>
    </message>
    <message>
        <source>it is a kind of %1 picture this game cannot read.</source>
        <translation>È un tipo di immagine %1 che questo gioco non sa leggere.</translation>
    </message>
    <message>
        <source>at %1 it is too large to load safely.</source>
        <translation>Con %1 è troppo grande per caricarlo in sicurezza.</translation>
    </message>
    <message>
        <source>at %1 it is too large to load quickly.</source>
        <translation>Con %1 è troppo grande per caricarlo rapidamente.</translation>
    </message>
    <message>
        <source>at %1 this progressive JPEG is too large to load safely; saved as a standard (baseline) JPEG it would load.</source>
        <translation>Con %1 questo JPEG progressivo è troppo grande per caricarlo in sicurezza; salvato come JPEG standard (baseline) si caricherebbe.</translation>
    </message>
    <message>
        <source>it is a progressive JPEG in too many passes to load quickly; saved as a standard (baseline) JPEG it would load.</source>
        <translation>È un JPEG progressivo con troppi passaggi per caricarlo rapidamente; salvato come JPEG standard (baseline) si caricherebbe.</translation>
    </message>
    <message>
        <source>it cannot be read to its end.</source>
        <translation>Non si riesce a leggerlo fino in fondo.</translation>
    </message>
    <message>
        <source>its reading was abandoned.</source>
        <translation>La lettura è stata interrotta.</translation>
    </message>
    <message>
        <source>it is a damaged picture.</source>
        <translation>È un’immagine danneggiata.</translation>
    </message>
    <message>
        <source>it does not exist.</source>
        <translation>Non esiste.</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>Non si riesce a leggerlo (%1).</translation>
    </message>
    <message>
        <source>it is a folder, not a picture.</source>
        <translation>È una cartella, non un’immagine.</translation>
    </message>
    <message>
        <source>it is not a picture file.</source>
        <translation>Non è un file di immagine.</translation>
    </message>
    <message>
        <source>it is empty.</source>
        <translation>È vuoto.</translation>
    </message>
    <message>
        <source>it is too large to be a picture for this game.</source>
        <translation>È troppo grande per essere un’immagine di questo gioco.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>Non si riesce a leggerlo.</translation>
    </message>
    <message>
        <source>Bitmap Files (*.bmp)</source>
        <extracomment>A filter of the file dialog: keep the pattern in parentheses.</extracomment>
        <translation>File bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Gif Files (*.gif)</source>
        <translation>File GIF (*.gif)</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg)</source>
        <translation>File JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Png Files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>File WebP (*.webp)</translation>
    </message>
    <message>
        <source>at %1 it is too large to read.</source>
        <translation>Con %1 è troppo grande per leggerlo.</translation>
    </message>
    <message>
        <source>it is too large to read.</source>
        <translation>È troppo grande per leggerlo.</translation>
    </message>
    <message>
        <source>it took too long to read.</source>
        <translation>La lettura ha richiesto troppo tempo.</translation>
    </message>
    <message>
        <source>the game&apos;s own reader of %1 pictures is missing.</source>
        <translation>Manca il lettore di immagini %1 proprio del gioco.</translation>
    </message>
    <message>
        <source>it is not a BMP, GIF, JPEG, PNG, WebP, HEIC or AVIF picture.</source>
        <translation>Non è un’immagine BMP, GIF, JPEG, PNG, WebP, HEIC o AVIF.</translation>
    </message>
    <message>
        <source>HEIC/HEIF Pictures (*.heic;*.heif)</source>
        <translation>Immagini HEIC/HEIF (*.heic;*.heif)</translation>
    </message>
    <message>
        <source>AVIF Pictures (*.avif)</source>
        <translation>Immagini AVIF (*.avif)</translation>
    </message>
    <message>
        <source>The pasted picture cannot be loaded:<byte value="xd"/>
%1</source>
        <extracomment>A message box&apos;s text when a paste fails. %1, on a line of its own, is one of the reasons below, each a sentence about the picture.</extracomment>
        <translation>Impossibile caricare il contenuto incollato:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>PictureSource</name>
    <message>
        <source>Pictures (*.bmp;*.jpg;*.gif)</source>
        <translation>Immagini (*.bmp;*.jpg;*.gif)</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Tutte le immagini</translation>
    </message>
</context>
<context>
    <name>tessarine::BestResultsWindow</name>
    <message>
        <source>Best Results</source>
        <translation>Migliori risultati</translation>
    </message>
    <message>
        <source>Best results by board size</source>
        <translation>Migliori risultati per dimensione della griglia</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Tempo migliore</translation>
    </message>
    <message>
        <source>Set on</source>
        <translation>Il</translation>
    </message>
    <message>
        <source>Fewest tries</source>
        <translation>Meno mosse</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>%1 Minutes</source>
        <translation>%1 minuti</translation>
    </message>
    <message>
        <source>The best results cannot be read: %1.</source>
        <translation>Impossibile leggere i migliori risultati: %1.</translation>
    </message>
</context>
<context>
    <name>tessarine::BoardMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>R&amp;isolvi</translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <translation>Ri&amp;comincia</translation>
    </message>
    <message>
        <source>Show Tile &amp;Numbers</source>
        <translation>Mostra i &amp;numeri</translation>
    </message>
    <message>
        <source>&amp;Best Results…</source>
        <translation>&amp;Migliori risultati…</translation>
    </message>
    <message>
        <source>&amp;Paste Picture</source>
        <translation>Inco&amp;lla immagine</translation>
    </message>
    <message>
        <source>Ho&amp;w to Play</source>
        <translation>Come &amp;giocare</translation>
    </message>
    <message>
        <source>Play a &amp;Deal…</source>
        <translation>Gioca una sma&amp;zzata…</translation>
    </message>
    <message>
        <source>&amp;Open Game…</source>
        <translation>Apri &amp;partita…</translation>
    </message>
    <message>
        <source>Save &amp;Game…</source>
        <translation>Sal&amp;va partita…</translation>
    </message>
    <message>
        <source>&amp;Copy Deal Number</source>
        <extracomment>The board&apos;s menu: copies the number that deals the board on the board now, such as 4-2718281828, for the player to share.</extracomment>
        <translation>C&amp;opia numero di smazzata</translation>
    </message>
    <message>
        <source>&amp;Copy Deal Number %1</source>
        <translation>C&amp;opia numero di smazzata %1</translation>
    </message>
    <message>
        <source>&amp;Hint (getting ready…)</source>
        <extracomment>The solver reads or builds its tables; the item comes back by itself.</extracomment>
        <translation>&amp;Suggerimento (preparazione…)</translation>
    </message>
    <message>
        <source>&amp;Solve (getting ready…)</source>
        <translation>R&amp;isolvi (preparazione…)</translation>
    </message>
    <message>
        <source>&amp;Hint (working…)</source>
        <extracomment>The solver is finding the next move; the item comes back by itself.</extracomment>
        <translation>&amp;Suggerimento (calcolo…)</translation>
    </message>
    <message>
        <source>&amp;Solve (working…)</source>
        <translation>R&amp;isolvi (calcolo…)</translation>
    </message>
    <message>
        <source>Choose the P&amp;art…</source>
        <translation>Scegli l’in&amp;quadratura…</translation>
    </message>
    <message>
        <source>&amp;Fit the Whole Picture</source>
        <translation>Adatta l’immagine in&amp;tera</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <extracomment>The board&apos;s menu: the whole window drawn larger, a step of 25 % at a time.</extracomment>
        <translation>Ingran&amp;disci</translation>
    </message>
    <message>
        <source>&amp;Zoom Out</source>
        <translation>Rid&amp;uci</translation>
    </message>
    <message>
        <source>Nor&amp;mal Size</source>
        <extracomment>The board&apos;s menu: the window back at 100 %.</extracomment>
        <translation>Dim&amp;ensione normale</translation>
    </message>
    <message>
        <source>Fill the Scr&amp;een</source>
        <extracomment>The board&apos;s menu: the window as large as the screen has room for.</extracomment>
        <translation>Riempi lo sc&amp;hermo</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>&amp;Carica immagine…</translation>
    </message>
</context>
<context>
    <name>tessarine::BoardView</name>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
</context>
<context>
    <name>tessarine::GameWindow</name>
    <message>
        <source>Last Key</source>
        <extracomment>Caption in the top edge of a frame 169 px wide: at most 145 px.</extracomment>
        <translation>Ultimo tasto</translation>
    </message>
    <message>
        <source>Last key</source>
        <extracomment>Not shown: what a screen reader calls the name of the last arrow key.</extracomment>
        <translation>Ultimo tasto</translation>
    </message>
    <message>
        <source>About: Vantrell - Tessarine</source>
        <extracomment>Caption of the About panel, a frame 337 px wide: at most 313 px.</extracomment>
        <translation>Informazioni: Vantrell - Tessarine</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Closes the About panel. A button of 65 x 17 px: about 59 px; no access key.</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Exit About</source>
        <extracomment>Not shown: what a screen reader calls the button that closes the About panel.</extracomment>
        <translation>Chiudi Informazioni</translation>
    </message>
    <message>
        <source>To move left press the &apos;Left Arrow Key&apos;, to move right press the &apos;Right Arrow Key&apos;, and so on.</source>
        <extracomment>On the About panel: two lines of 289 px.</extracomment>
        <translation>«Freccia sinistra» sposta a sinistra, «freccia destra» sposta a destra, e così via.</translation>
    </message>
    <message>
        <source>Programmer: Kestrovin                                                                      To move pieces with out clicking arrows on bottom left hand corner, use the arrow keys.</source>
        <extracomment>On the About panel: three lines of 321 px. The credit stands alone on the first line (the spaces push the rest onto the next; a line break 
 does the same), the help takes the other two.</extracomment>
        <translation>Programmatore: Kestrovin
Per spostare le tessere senza fare clic sulle frecce in basso a sinistra, usa i tasti freccia.</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A button of 153 x 25 px: at most about 145 px.</extracomment>
        <translation>In&amp;formazioni</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Ends the game. A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Board size</source>
        <extracomment>Not shown: what a screen reader calls the frame of the size list.</extracomment>
        <translation>Dimensione della griglia</translation>
    </message>
    <message>
        <source>Number of divisions to be made on picture</source>
        <extracomment>Not shown: what a screen reader calls the list of sizes, 3 to 7.</extracomment>
        <translation>Numero di tessere per lato dell’immagine</translation>
    </message>
    <message>
        <source>Number of divisions to be made on picture:</source>
        <extracomment>Above the list of board sizes (3 to 7 tiles a side): two lines of 157 px.</extracomment>
        <translation>Numero di tessere per lato dell’immagine:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Tries and time</source>
        <extracomment>Not shown: what a screen reader calls the frame of the count and the clock.</extracomment>
        <translation>Mosse e tempo</translation>
    </message>
    <message>
        <source>Tries made</source>
        <extracomment>Not shown: what a screen reader calls the count of moves.</extracomment>
        <translation>Mosse fatte</translation>
    </message>
    <message>
        <source>Tries made:</source>
        <extracomment>The count of moves so far follows 72 px from its start: at most 68 px.</extracomment>
        <translation>Mosse:</translation>
    </message>
    <message>
        <source>Time taken</source>
        <extracomment>Not shown: what a screen reader calls the clock.</extracomment>
        <translation>Tempo impiegato</translation>
    </message>
    <message>
        <source>Time taken :</source>
        <extracomment>The clock follows 72 px from its start: at most 68 px.</extracomment>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Source picture</source>
        <extracomment>Not shown: what a screen reader calls the picture the tiles come from.</extracomment>
        <translation>Immagine modello</translation>
    </message>
    <message>
        <source>&amp;Load Picture</source>
        <extracomment>A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Carica immagine</translation>
    </message>
    <message>
        <source>Arrow pad</source>
        <extracomment>Not shown: what a screen reader calls the four arrow buttons together.</extracomment>
        <translation>Frecce</translation>
    </message>
    <message>
        <source>Move down</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Sposta in basso</translation>
    </message>
    <message>
        <source>Move left</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Sposta a sinistra</translation>
    </message>
    <message>
        <source>Move right</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Sposta a destra</translation>
    </message>
    <message>
        <source>Move up</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Sposta in alto</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>Not shown: what a screen reader calls the board of tiles.</extracomment>
        <translation>Griglia di gioco</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Deals a new game. A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Inizia</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>The picture the tiles are cut from</source>
        <translation>L’immagine da cui sono ritagliate le tessere</translation>
    </message>
    <message>
        <source>%1 Minutes</source>
        <translation>%1 minuti</translation>
    </message>
    <message>
        <source>Hint and Solve cannot help just now: %1.</source>
        <translation>Suggerimento e Risolvi non possono aiutare in questo momento: %1.</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Riprendi</translation>
    </message>
    <message numerus="yes">
        <source>The computer solved the puzzle for you, in %n tries.</source>
        <translation>
            <numerusform>Il computer ha risolto il puzzle per te, in %n mossa.</numerusform>
            <numerusform>Il computer ha risolto il puzzle per te, in %n mosse.</numerusform>
        </translation>
    </message>
    <message>
        <source>You have won the Game.....<byte value="xd"/>
<byte value="xd"/>
Keep Smiling .... :-)</source>
        <translation>Hai vinto la partita.....<byte value="xd"/>
<byte value="xd"/>
Continua a sorridere .... :-)</translation>
    </message>
    <message>
        <source>DejaVu Sans</source>
        <extracomment>The face the window is drawn in: one family that has every letter of the language, so that no other face is looked for (Qt&apos;s search costs start-up a fifth). DejaVu Sans has Latin, Greek and Cyrillic.</extracomment>
        <translation>DejaVu Sans</translation>
    </message>
    <message>
        <source>Right-click for Hint, Undo, Solve and more</source>
        <translation>Clic destro per Suggerimento, Annulla, Risolvi e altro</translation>
    </message>
    <message>
        <source>Stops the clock and hides the board until you resume</source>
        <translation>Ferma l’orologio e nasconde la griglia finché non riprendi</translation>
    </message>
    <message>
        <source>Hint: getting ready…</source>
        <translation>Suggerimento: preparazione…</translation>
    </message>
    <message>
        <source>Your game cannot be kept for the next start: %1.</source>
        <extracomment>%1 is why, such as: the folder &quot;…&quot; cannot be made.</extracomment>
        <translation>Impossibile conservare la partita per il prossimo avvio: %1.</translation>
    </message>
    <message>
        <source>This game is not counted among the best results, as it was not played from a fresh deal.</source>
        <extracomment>Added to the win message: a game opened from a file, or taken back to an earlier game, cannot set a best result.</extracomment>
        <translation>Questa partita non conta per i migliori risultati, perché non è stata giocata da una smazzata nuova.</translation>
    </message>
    <message>
        <source>The game left last time could not be brought back.</source>
        <extracomment>At start: the game kept when the player last left could not be read.</extracomment>
        <translation>Impossibile riprendere la partita lasciata l’ultima volta.</translation>
    </message>
    <message>
        <source>Tessarine games (*.tessarine)</source>
        <extracomment>A filter of the file dialog for saved games: keep the pattern in brackets.</extracomment>
        <translation>Partite di Tessarine (*.tessarine)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB, too large to be a saved game.</source>
        <extracomment>Why a saved game cannot be opened: a sentence on its own line under &apos;The game &quot;…&quot; cannot be opened:&apos;. &quot;it&quot; is the file.</extracomment>
        <translation>Supera 1 MiB, troppo per essere una partita salvata.</translation>
    </message>
    <message>
        <source>it is not a game saved by Tessarine.</source>
        <translation>Non è una partita salvata da Tessarine.</translation>
    </message>
    <message>
        <source>it was saved by a newer version of Tessarine.</source>
        <translation>È stato salvato da una versione più recente di Tessarine.</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>È troncato.</translation>
    </message>
    <message>
        <source>its line %1 is damaged.</source>
        <extracomment>%1 is the number of the file&apos;s line that cannot be read.</extracomment>
        <translation>La sua riga %1 è danneggiata.</translation>
    </message>
    <message>
        <source>its move %1 cannot be made.</source>
        <extracomment>%1 is the number of the saved move, counted from the game&apos;s start.</extracomment>
        <translation>La sua mossa %1 non si può fare.</translation>
    </message>
    <message>
        <source>its board cannot be reached by sliding tiles.</source>
        <translation>La sua griglia non si può ottenere facendo scorrere le tessere.</translation>
    </message>
    <message>
        <source>its game is already won.</source>
        <translation>La sua partita è già vinta.</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>The name offered for a saved game&apos;s file when its board has no deal number; &quot;.tessarine&quot; follows. One short word fit for a file&apos;s name.</extracomment>
        <translation>partita</translation>
    </message>
    <message>
        <source>The game cannot be saved: %1.</source>
        <extracomment>%1 is why, such as: &quot;…/4-2718281828.tessarine&quot; cannot be written.</extracomment>
        <translation>Impossibile salvare la partita: %1.</translation>
    </message>
    <message>
        <source>Game Not Saved</source>
        <translation>Partita non salvata</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <extracomment>Why a saved game cannot be opened, on its own line.</extracomment>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; cannot be opened:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file&apos;s name; %2 the reason, a sentence of its own on the next line, such as: it is cut short.</extracomment>
        <translation>Impossibile aprire la partita «%1»:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Game Not Opened</source>
        <translation>Partita non aperta</translation>
    </message>
    <message>
        <source>Play a Deal</source>
        <extracomment>The title of the dialog the board&apos;s menu item &quot;Play a Deal…&quot; opens, and the label of its one field, where the player types a deal number.</extracomment>
        <translation>Gioca una smazzata</translation>
    </message>
    <message>
        <source>The deal&apos;s number, such as 4-2718281828:</source>
        <translation>Il numero della smazzata, per esempio 4-2718281828:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a deal number: a size from 3 to 7, a dash and up to ten digits, such as 4-2718281828.</source>
        <extracomment>%1 is what the player typed; 4 is the board&apos;s size, 2718281828 the deal.</extracomment>
        <translation>«%1» non è un numero di smazzata: una dimensione da 3 a 7, un trattino e fino a dieci cifre, per esempio 4-2718281828.</translation>
    </message>
    <message>
        <source>The picture the tiles are cut from, as the finished board shows it. Right-click to choose the part of it to play, or to load another</source>
        <translation>L’immagine da cui sono ritagliate le tessere, come la mostra la griglia completata. Clic destro per scegliere l’inquadratura da giocare o per caricarne un’altra</translation>
    </message>
    <message>
        <source>it counts fewer tries than the moves it can take back.</source>
        <translation>Conta meno mosse di quelle che si possono annullare.</translation>
    </message>
</context>
<context>
    <name>tessarine::HowToPlayWindow</name>
    <message>
        <source>How to Play</source>
        <translation>Come giocare</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Come giocare</translation>
    </message>
    <message>
        <source>&lt;b&gt;Undo&lt;/b&gt; takes the last move back, and &lt;b&gt;Redo&lt;/b&gt; makes it again; each counts as a try.</source>
        <translation>&lt;b&gt;Annulla&lt;/b&gt; ritira l’ultima mossa e &lt;b&gt;Ripeti&lt;/b&gt; la rifà; ognuna conta come una mossa.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt; outlines, for a moment, the tile to move next on a shortest way home.</source>
        <translation>&lt;b&gt;Suggerimento&lt;/b&gt; evidenzia per un attimo la tessera da spostare dopo lungo una via più breve verso la soluzione.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Solve&lt;/b&gt; plays the rest of the way for you, a move at a time; any key or click stops it. A game the computer finished is not kept among the best results.</source>
        <translation>&lt;b&gt;Risolvi&lt;/b&gt; gioca il resto della partita per te, una mossa alla volta; qualsiasi tasto o clic lo ferma. Una partita finita dal computer non viene registrata tra i migliori risultati.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Restart&lt;/b&gt; deals the same board again, from no tries and 0:0.</source>
        <translation>&lt;b&gt;Ricomincia&lt;/b&gt; ridistribuisce la stessa griglia, da zero mosse e 0:0.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Show Tile Numbers&lt;/b&gt; writes each tile&apos;s number in its corner, for pictures whose tiles are hard to tell apart.</source>
        <translation>&lt;b&gt;Mostra i numeri&lt;/b&gt; scrive il numero di ogni tessera nel suo angolo, per le immagini con tessere difficili da distinguere.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Best Results&lt;/b&gt; shows the best time and the fewest tries for each size.</source>
        <translation>&lt;b&gt;Migliori risultati&lt;/b&gt; mostra il tempo migliore e il minor numero di mosse per ogni dimensione.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Paste Picture&lt;/b&gt; takes a picture from the clipboard.</source>
        <translation>&lt;b&gt;Incolla immagine&lt;/b&gt; prende un’immagine dagli appunti.</translation>
    </message>
    <message>
        <source>&lt;b&gt;How to Play&lt;/b&gt; opens this window.</source>
        <translation>&lt;b&gt;Come giocare&lt;/b&gt; apre questa finestra.</translation>
    </message>
    <message>
        <source>While a game runs, slide the tile beside the blank: Left slides the tile on the blank&apos;s right into it, and so on.</source>
        <translation>Durante una partita, sposta la tessera accanto allo spazio vuoto: Freccia sinistra vi fa scorrere la tessera alla destra dello spazio vuoto, e così via.</translation>
    </message>
    <message>
        <source>Start: deal a new board.</source>
        <translation>Inizia: distribuisce una nuova griglia.</translation>
    </message>
    <message>
        <source>Load Picture: play with a picture of your own.</source>
        <translation>Carica immagine: per giocare con un’immagine tua.</translation>
    </message>
    <message>
        <source>Pause the game and hide the board; Resume it.</source>
        <translation>Mette in pausa la partita e nasconde la griglia; Riprendi la continua.</translation>
    </message>
    <message>
        <source>About the game.</source>
        <translation>Informazioni sul gioco.</translation>
    </message>
    <message>
        <source>Hint: outline the tile to move next.</source>
        <translation>Suggerimento: evidenzia la tessera da spostare dopo.</translation>
    </message>
    <message>
        <source>Undo the last move.</source>
        <translation>Annulla l’ultima mossa.</translation>
    </message>
    <message>
        <source>Redo the last move taken back.</source>
        <translation>Ripete l’ultima mossa annullata.</translation>
    </message>
    <message>
        <source>Paste a picture, or a copied picture file.</source>
        <translation>Incolla un’immagine o un file di immagine copiato.</translation>
    </message>
    <message>
        <source>This help.</source>
        <translation>Questa guida.</translation>
    </message>
    <message>
        <source>Move between the window&apos;s controls.</source>
        <translation>Passa da un controllo all’altro della finestra.</translation>
    </message>
    <message>
        <source>The goal</source>
        <translation>Lo scopo</translation>
    </message>
    <message>
        <source>The picture on the left is cut into tiles, which are dealt onto the board on the right with one grey blank. Slide the tiles back home until the board shows the picture whole, with the blank at the bottom right. The fewer tries and the less time, the better.</source>
        <translation>L’immagine a sinistra è ritagliata in tessere, distribuite sulla griglia a destra con uno spazio vuoto grigio. Fai scorrere le tessere al loro posto finché la griglia non mostra l’immagine intera, con lo spazio vuoto in basso a destra. Meno mosse e meno tempo, meglio è.</translation>
    </message>
    <message>
        <source>Moving the tiles</source>
        <translation>Spostare le tessere</translation>
    </message>
    <message>
        <source>Press Start, or pick a size from 3 to 7 under &quot;Number of divisions to be made on picture:&quot;. Then slide a tile next to the blank into it: with the arrow pad at the bottom left, with the arrow keys, or with the mouse: click a tile in the blank&apos;s row or column, and it slides with every tile between it and the blank. You can also drag such a tile toward the blank.</source>
        <translation>Premi Inizia, oppure scegli una dimensione da 3 a 7 in «Numero di tessere per lato dell’immagine:». Poi fai scorrere nello spazio vuoto una tessera accanto a esso: con le frecce in basso a sinistra, con i tasti freccia o con il mouse: fai clic su una tessera nella riga o nella colonna dello spazio vuoto, e scorre insieme a tutte le tessere tra essa e lo spazio vuoto. Puoi anche trascinare una tale tessera verso lo spazio vuoto.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>The board&apos;s menu</source>
        <translation>Il menu della griglia</translation>
    </message>
    <message>
        <source>Right-click the board, or press Shift+F10 or the Menu key, for its menu:</source>
        <translation>Per il suo menu, fai clic destro sulla griglia, oppure premi Shift+F10 o il tasto Menu:</translation>
    </message>
    <message>
        <source>Your own pictures</source>
        <translation>Le tue immagini</translation>
    </message>
    <message>
        <source>Press Load Picture to play with a picture of your own, at least 263 × 263 pixels. You can also drop a picture file on the window, paste one, or name one when you start the game: &lt;tt&gt;tessarine photo.jpg&lt;/tt&gt;. A new picture comes to the board at the next move or game.</source>
        <translation>Premi Carica immagine per giocare con un’immagine tua, di almeno 263 × 263 pixel. Puoi anche trascinare un file di immagine sulla finestra, incollarne una o indicarne una all’avvio del gioco: &lt;tt&gt;tessarine foto.jpg&lt;/tt&gt;. Una nuova immagine arriva sulla griglia alla mossa o alla partita successiva.</translation>
    </message>
    <message>
        <source>What the game keeps</source>
        <translation>Cosa conserva il gioco</translation>
    </message>
    <message>
        <source>&lt;b&gt;Play a Deal&lt;/b&gt; deals the board of a deal number, such as 4-2718281828: the same board on any computer, to race a friend on.</source>
        <translation>&lt;b&gt;Gioca una smazzata&lt;/b&gt; distribuisce la griglia di un numero di smazzata, per esempio 4-2718281828: la stessa griglia su qualsiasi computer, per sfidare un amico.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Open Game&lt;/b&gt; and &lt;b&gt;Save Game&lt;/b&gt; read and write a game in a file of your choosing, with all its moves, to play on later or to hand on.</source>
        <translation>&lt;b&gt;Apri partita&lt;/b&gt; e &lt;b&gt;Salva partita&lt;/b&gt; leggono e scrivono una partita in un file a tua scelta, con tutte le sue mosse, per continuarla più tardi o passarla ad altri.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copy Deal Number&lt;/b&gt; copies the number of the board you are playing.</source>
        <translation>&lt;b&gt;Copia numero di smazzata&lt;/b&gt; copia il numero della griglia su cui stai giocando.</translation>
    </message>
    <message>
        <source>Exit the game, keeping it for the next start.</source>
        <translation>Esce dal gioco, conservando la partita per il prossimo avvio.</translation>
    </message>
    <message>
        <source>Save the game in a file.</source>
        <translation>Salva la partita in un file.</translation>
    </message>
    <message>
        <source>Open a saved game.</source>
        <translation>Apre una partita salvata.</translation>
    </message>
    <message>
        <source>A game you leave unfinished, by Exit, the close box or the end of your session, is kept and comes back paused at the next start; so does a game whose window you hide or minimise, which pauses meanwhile. Right after Start, a size pick, Open Game or Play a Deal, and until the new game&apos;s first move, Undo brings back the game you left. A game you win, or that Solve finished, is not kept.</source>
        <translation>Una partita che lasci incompiuta, con Esci, il pulsante di chiusura o la fine della sessione, viene conservata e torna in pausa al prossimo avvio; lo stesso vale per una partita di cui nascondi o riduci a icona la finestra, che nel frattempo va in pausa. Subito dopo Inizia, la scelta di una dimensione, Apri partita o Gioca una smazzata, e fino alla prima mossa della nuova partita, Annulla riporta la partita che hai lasciato. Una partita vinta, o finita da Risolvi, non viene conservata.</translation>
    </message>
    <message>
        <source>The kept games and your best results are in the game&apos;s own folder of your data (&lt;tt&gt;~/.local/share/Vantrell/Tessarine&lt;/tt&gt;); saved games are where you save them. Only a fresh deal played from its start counts among the best results.</source>
        <translation>Le partite conservate e i tuoi migliori risultati si trovano nella cartella del gioco tra i tuoi dati (&lt;tt&gt;~/.local/share/Vantrell/Tessarine&lt;/tt&gt;); le partite salvate sono dove le salvi. Solo una smazzata nuova giocata dall’inizio conta per i migliori risultati.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Choose the Part&lt;/b&gt; shows your picture whole, with the square the tiles are cut from over it. Drag the square to move it, or a corner of it to resize it, from the box&apos;s size to the picture&apos;s shorter side; the wheel and + and − resize it too, and the arrow keys move it. Enter plays it from the next move or game; Escape leaves it as it was.</source>
        <translation>&lt;b&gt;Scegli l’inquadratura&lt;/b&gt; mostra la tua immagine intera, con sopra il quadrato da cui sono ritagliate le tessere. Trascina il quadrato per spostarlo, o un suo angolo per ridimensionarlo, dalle dimensioni del riquadro fino al lato più corto dell’immagine; anche la rotellina e + e − lo ridimensionano, e i tasti freccia lo spostano. Invio lo mette in gioco dalla mossa o dalla partita successiva; Esc lo lascia com’era.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fit the Whole Picture&lt;/b&gt;, ticked at the start, plays a picture&apos;s centred square scaled down to the box; unticked, its top-left corner at its natural size. It holds for every picture you take, and sets aside a part you chose.</source>
        <translation>&lt;b&gt;Adatta l’immagine intera&lt;/b&gt;, spuntata all’inizio, mette in gioco il quadrato centrale dell’immagine ridotto al riquadro; senza spunta, il suo angolo in alto a sinistra alle dimensioni naturali. Vale per ogni immagine che prendi e mette da parte l’inquadratura scelta.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zoom In&lt;/b&gt; and &lt;b&gt;Zoom Out&lt;/b&gt; draw the whole window larger or smaller, a quarter at a time, as a screen that much denser would show it; &lt;b&gt;Normal Size&lt;/b&gt; brings it back to 100 %. &lt;b&gt;Fill the Screen&lt;/b&gt; makes it as large as the screen has room for, and chosen again, as it was. The game goes on as it was, and the zoom is kept for the next start.</source>
        <translation>&lt;b&gt;Ingrandisci&lt;/b&gt; e &lt;b&gt;Riduci&lt;/b&gt; disegnano tutta la finestra più grande o più piccola, di un quarto alla volta, come la mostrerebbe uno schermo altrettanto più denso; &lt;b&gt;Dimensione normale&lt;/b&gt; la riporta al 100 %. &lt;b&gt;Riempi lo schermo&lt;/b&gt; la rende grande quanto lo schermo consente e, scelto di nuovo, la riporta com’era. La partita continua com’era, e lo zoom resta per il prossimo avvio.</translation>
    </message>
    <message>
        <source>Zoom in: the whole window a step larger.</source>
        <translation>Ingrandisci: tutta la finestra un passo più grande.</translation>
    </message>
    <message>
        <source>Zoom out: the whole window a step smaller.</source>
        <translation>Riduci: tutta la finestra un passo più piccola.</translation>
    </message>
    <message>
        <source>The window at its normal size.</source>
        <translation>La finestra alle dimensioni normali.</translation>
    </message>
    <message>
        <source>Fill the screen with the window; again, as it was.</source>
        <translation>Riempie lo schermo con la finestra; di nuovo, com’era.</translation>
    </message>
    <message>
        <source>Open the board&apos;s menu, or the picture&apos;s where it has the focus.</source>
        <translation>Apre il menu della griglia, o quello dell’immagine se ha il focus.</translation>
    </message>
    <message>
        <source>Right-click the picture on the left for its own menu: Load Picture, Paste Picture, Choose the Part and Fit the Whole Picture.</source>
        <translation>Fai clic destro sull’immagine a sinistra per il suo menu: Carica immagine, Incolla immagine, Scegli l’inquadratura e Adatta l’immagine intera.</translation>
    </message>
</context>
<context>
    <name>tessarine::PartChooser</name>
    <message>
        <source>Choose the Part</source>
        <translation>Scegli l’inquadratura</translation>
    </message>
    <message>
        <source>Drag the square to move it, or a corner to resize it; the arrow keys move it, the wheel and + and − resize it. Enter plays it at the next move or game.</source>
        <translation>Trascina il quadrato per spostarlo, o un angolo per ridimensionarlo; i tasti freccia lo spostano, la rotellina e + e − lo ridimensionano. Invio lo mette in gioco alla mossa o alla partita successiva.</translation>
    </message>
</context>
<context>
    <name>tessarine::PartView</name>
    <message>
        <source>The part of the picture to play</source>
        <translation>L’inquadratura dell’immagine da giocare</translation>
    </message>
</context>
<context>
    <name>tessarine::PictureSource</name>
    <message>
        <source>There is no picture on the clipboard to paste.</source>
        <translation>Negli appunti non c’è nessuna immagine da incollare.</translation>
    </message>
    <message>
        <source>Picture Not Loaded</source>
        <translation>Immagine non caricata</translation>
    </message>
    <message>
        <source>The Picture should be 4000 X 4000 <byte value="xd"/>
<byte value="xd"/>
Selected picture size was Height : %1 Width %2</source>
        <translation>L’immagine deve misurare 4000 X 4000 <byte value="xd"/>
<byte value="xd"/>
Dimensioni dell’immagine scelta: altezza %1, larghezza %2</translation>
    </message>
    <message>
        <source>Picture Rejected</source>
        <translation>Immagine rifiutata</translation>
    </message>
    <message>
        <source>It needs at least %1 × %1 pixels; this one is %2 × %3.</source>
        <extracomment>A third line under the two above, in the picture&apos;s own pixels: width × height, then this picture&apos;s.</extracomment>
        <translation>Servono almeno %1 × %1 pixel; questa ne ha %2 × %3.</translation>
    </message>
</context>
</TS>
