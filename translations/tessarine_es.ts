<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <translation>no se conoce ninguna carpeta para los datos del jugador</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be a file of best results</source>
        <translation>«%1» es demasiado grande para ser un archivo de mejores resultados</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written by a newer version of Tessarine</source>
        <translation>«%1» lo escribió una versión más reciente de Tessarine</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file of Tessarine&apos;s best results</source>
        <translation>«%1» no es un archivo de mejores resultados de Tessarine</translation>
    </message>
    <message>
        <source>%1 × %1</source>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>A new best time and the fewest tries yet for %1!</source>
        <translation>¡Nuevo mejor tiempo y menos jugadas que nunca en %1!</translation>
    </message>
    <message>
        <source>A new best time for %1!</source>
        <translation>¡Nuevo mejor tiempo en %1!</translation>
    </message>
    <message>
        <source>Fewest tries yet for %1!</source>
        <translation>¡Menos jugadas que nunca en %1!</translation>
    </message>
    <message>
        <source>This win could not be kept among the best results: %1.</source>
        <translation>No se pudo guardar esta victoria entre los mejores resultados: %1.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>No game dealt yet</source>
        <extracomment>Not shown: what a screen reader says of the board.</extracomment>
        <translation>Todavía no hay ninguna partida</translation>
    </message>
    <message numerus="yes">
        <source>Solved: all %n tiles home, the picture is whole</source>
        <translation>
            <numerusform>Resuelto: %n pieza en su sitio, la imagen está completa</numerusform>
            <numerusform>Resuelto: las %n piezas en su sitio, la imagen está completa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blank at row %1, column %2; %3 of %n tiles home</source>
        <extracomment>Not shown: what a screen reader says of the board. %3 tiles of %n are in their home cells; rows and columns count from 1 at the top left.</extracomment>
        <translation>
            <numerusform>Hueco en la fila %1, columna %2; %3 de %n pieza en su sitio</numerusform>
            <numerusform>Hueco en la fila %1, columna %2; %3 de %n piezas en su sitio</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>one picture at a time, not %1 and %2</source>
        <translation>una sola imagen cada vez, no %1 y %2</translation>
    </message>
    <message>
        <source>%1 is not a deal number, such as 4-2718281828</source>
        <extracomment>A mistake on the command line: %1 is what followed --deal.</extracomment>
        <translation>%1 no es un número de reparto, como 4-2718281828</translation>
    </message>
    <message>
        <source>--deal needs a deal number, such as 4-2718281828</source>
        <extracomment>A mistake on the command line: --deal came last.</extracomment>
        <translation>--deal necesita un número de reparto, como 4-2718281828</translation>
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
        <translation>Uso: tessarine [opciones] [--] [imagen]
Un puzle deslizante de imágenes: desliza las piezas a su sitio para completar
la imagen.

Argumentos:
  imagen         una imagen BMP, GIF, JPEG, PNG, WebP, HEIC o AVIF con la que
                 jugar, cargada como lo haría «Cargar imagen», ajustada entera

Opciones:
  --natural      mostrar las imágenes a su tamaño natural, desde la esquina
                 superior izquierda, en lugar de ajustadas enteras
  --deal NÚMERO  empezar con el tablero de ese reparto, por ejemplo 4-2718281828
  -h, --help     mostrar esta ayuda y terminar
  -v, --version  mostrar la versión y terminar
  --             lo que sigue es la imagen, aunque empiece por -
</translation>
    </message>
    <message>
        <source>%1 is not a zoom: a percentage from 100 to 1000 in steps of 25, such as 150</source>
        <extracomment>--zoom&apos;s value was not one of the zoom&apos;s steps.</extracomment>
        <translation>%1 no es un zoom: un porcentaje de 100 a 1000 en pasos de 25, como 150</translation>
    </message>
    <message>
        <source>--zoom needs a percentage, such as 150</source>
        <translation>--zoom necesita un porcentaje, como 150</translation>
    </message>
    <message>
        <source>  --zoom PERCENT draw the whole window larger for this run: 100 to 1000 in
                 steps of 25, as far as the screen has room
</source>
        <extracomment>The answer to --help goes on with these lines, before -h, --help: keep the option&apos;s name and the column the description starts in.</extracomment>
        <translation>  --zoom ESCALA  dibujar toda la ventana más grande en esta ejecución: de 100
                 a 1000 en pasos de 25, hasta donde quepa en la pantalla
</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Save Game</source>
        <extracomment>The titles of the file dialogs that save a game and open a saved one.</extracomment>
        <translation>Guardar partida</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Abrir partida</translation>
    </message>
</context>
<context>
    <name>KeptFiles</name>
    <message>
        <source>no folder is known for the player&apos;s data</source>
        <translation>no se conoce ninguna carpeta para los datos del jugador</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file where a folder should be</source>
        <translation>«%1» es un archivo donde debería haber una carpeta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a file</source>
        <translation>«%1» es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file</source>
        <translation>«%1» no es un archivo normal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read%2</source>
        <translation>«%1» no se puede leer%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written, as it is read-only</source>
        <translation>«%1» no se puede escribir, porque es de solo lectura</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written%2</source>
        <translation>«%1» no se puede escribir%2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made%2</source>
        <translation>no se puede crear la carpeta «%1»%2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written%2</source>
        <translation>no se puede escribir en la carpeta «%1»%2</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The file &quot;%1&quot; cannot be loaded:<byte value="xd"/>
%2</source>
        <extracomment>A message box&apos;s text. %1 is the file&apos;s name; %2, on a line of its own, is one of the reasons below, each a sentence about the file.</extracomment>
        <translation>No se puede cargar el archivo «%1»:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <extracomment>A picture&apos;s width by its height, as %1 in the reasons below.</extracomment>
        <translation>%L1 × %L2 píxeles</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>Está incompleto.</translation>
    </message>
    <message>
        <source>it is a kind of %1 picture this game cannot read.</source>
        <translation>Es un tipo de imagen %1 que este juego no sabe leer.</translation>
    </message>
    <message>
        <source>at %1 it is too large to load safely.</source>
        <translation>Con %1 es demasiado grande para cargarlo de forma segura.</translation>
    </message>
    <message>
        <source>at %1 it is too large to load quickly.</source>
        <translation>Con %1 es demasiado grande para cargarlo con rapidez.</translation>
    </message>
    <message>
        <source>at %1 this progressive JPEG is too large to load safely; saved as a standard (baseline) JPEG it would load.</source>
        <translation>Con %1 este JPEG progresivo es demasiado grande para cargarlo de forma segura; guardado como JPEG estándar (baseline) se cargaría.</translation>
    </message>
    <message>
        <source>it is a progressive JPEG in too many passes to load quickly; saved as a standard (baseline) JPEG it would load.</source>
        <translation>Es un JPEG progresivo con demasiadas pasadas para cargarlo con rapidez; guardado como JPEG estándar (baseline) se cargaría.</translation>
    </message>
    <message>
        <source>it cannot be read to its end.</source>
        <translation>No se puede leer hasta el final.</translation>
    </message>
    <message>
        <source>its reading was abandoned.</source>
        <translation>Se abandonó su lectura.</translation>
    </message>
    <message>
        <source>it is a damaged picture.</source>
        <translation>Es una imagen dañada.</translation>
    </message>
    <message>
        <source>it does not exist.</source>
        <translation>No existe.</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>No se puede leer (%1).</translation>
    </message>
    <message>
        <source>it is a folder, not a picture.</source>
        <translation>Es una carpeta, no una imagen.</translation>
    </message>
    <message>
        <source>it is not a picture file.</source>
        <translation>No es un archivo de imagen.</translation>
    </message>
    <message>
        <source>it is empty.</source>
        <translation>Está vacío.</translation>
    </message>
    <message>
        <source>it is too large to be a picture for this game.</source>
        <translation>Es demasiado grande para ser una imagen de este juego.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>No se puede leer.</translation>
    </message>
    <message>
        <source>Bitmap Files (*.bmp)</source>
        <extracomment>A filter of the file dialog: keep the pattern in parentheses.</extracomment>
        <translation>Archivos de mapa de bits (*.bmp)</translation>
    </message>
    <message>
        <source>Gif Files (*.gif)</source>
        <translation>Archivos GIF (*.gif)</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg)</source>
        <translation>Archivos JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Png Files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>Archivos WebP (*.webp)</translation>
    </message>
    <message>
        <source>at %1 it is too large to read.</source>
        <translation>Con %1 es demasiado grande para leerlo.</translation>
    </message>
    <message>
        <source>it is too large to read.</source>
        <translation>Es demasiado grande para leerlo.</translation>
    </message>
    <message>
        <source>it took too long to read.</source>
        <translation>Su lectura tardó demasiado.</translation>
    </message>
    <message>
        <source>the game&apos;s own reader of %1 pictures is missing.</source>
        <translation>Falta el lector propio del juego para imágenes %1.</translation>
    </message>
    <message>
        <source>it is not a BMP, GIF, JPEG, PNG, WebP, HEIC or AVIF picture.</source>
        <translation>No es una imagen BMP, GIF, JPEG, PNG, WebP, HEIC ni AVIF.</translation>
    </message>
    <message>
        <source>HEIC/HEIF Pictures (*.heic;*.heif)</source>
        <translation>Imágenes HEIC/HEIF (*.heic;*.heif)</translation>
    </message>
    <message>
        <source>AVIF Pictures (*.avif)</source>
        <translation>Imágenes AVIF (*.avif)</translation>
    </message>
    <message>
        <source>The pasted picture cannot be loaded:<byte value="xd"/>
%1</source>
        <extracomment>A message box&apos;s text when a paste fails. %1, on a line of its own, is one of the reasons below, each a sentence about the picture.</extracomment>
        <translation>No se puede cargar el contenido pegado:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>PictureSource</name>
    <message>
        <source>Pictures (*.bmp;*.jpg;*.gif)</source>
        <translation>Imágenes (*.bmp;*.jpg;*.gif)</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Todas las imágenes</translation>
    </message>
</context>
<context>
    <name>tessarine::BestResultsWindow</name>
    <message>
        <source>Best Results</source>
        <translation>Mejores resultados</translation>
    </message>
    <message>
        <source>Best results by board size</source>
        <translation>Mejores resultados por tamaño de tablero</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Mejor tiempo</translation>
    </message>
    <message>
        <source>Set on</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Fewest tries</source>
        <translation>Menos jugadas</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>%1 Minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>The best results cannot be read: %1.</source>
        <translation>No se pueden leer los mejores resultados: %1.</translation>
    </message>
</context>
<context>
    <name>tessarine::BoardMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>Re&amp;solver</translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <translation>&amp;Volver a empezar</translation>
    </message>
    <message>
        <source>Show Tile &amp;Numbers</source>
        <translation>Mostrar &amp;números</translation>
    </message>
    <message>
        <source>&amp;Best Results…</source>
        <translation>&amp;Mejores resultados…</translation>
    </message>
    <message>
        <source>&amp;Paste Picture</source>
        <translation>Pe&amp;gar imagen</translation>
    </message>
    <message>
        <source>Ho&amp;w to Play</source>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>Play a &amp;Deal…</source>
        <translation>Jugar un rep&amp;arto…</translation>
    </message>
    <message>
        <source>&amp;Open Game…</source>
        <translation>A&amp;brir partida…</translation>
    </message>
    <message>
        <source>Save &amp;Game…</source>
        <translation>G&amp;uardar partida…</translation>
    </message>
    <message>
        <source>&amp;Copy Deal Number</source>
        <extracomment>The board&apos;s menu: copies the number that deals the board on the board now, such as 4-2718281828, for the player to share.</extracomment>
        <translation>Cop&amp;iar número de reparto</translation>
    </message>
    <message>
        <source>&amp;Copy Deal Number %1</source>
        <translation>Cop&amp;iar número de reparto %1</translation>
    </message>
    <message>
        <source>&amp;Hint (getting ready…)</source>
        <extracomment>The solver reads or builds its tables; the item comes back by itself.</extracomment>
        <translation>&amp;Pista (preparando…)</translation>
    </message>
    <message>
        <source>&amp;Solve (getting ready…)</source>
        <translation>Re&amp;solver (preparando…)</translation>
    </message>
    <message>
        <source>&amp;Hint (working…)</source>
        <extracomment>The solver is finding the next move; the item comes back by itself.</extracomment>
        <translation>&amp;Pista (calculando…)</translation>
    </message>
    <message>
        <source>&amp;Solve (working…)</source>
        <translation>Re&amp;solver (calculando…)</translation>
    </message>
    <message>
        <source>Choose the P&amp;art…</source>
        <translation>Elegir la par&amp;te…</translation>
    </message>
    <message>
        <source>&amp;Fit the Whole Picture</source>
        <translation>A&amp;justar la imagen entera</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <extracomment>The board&apos;s menu: the whole window drawn larger, a step of 25 % at a time.</extracomment>
        <translation>Aumentar el &amp;zoom</translation>
    </message>
    <message>
        <source>&amp;Zoom Out</source>
        <translation>R&amp;educir el zoom</translation>
    </message>
    <message>
        <source>Nor&amp;mal Size</source>
        <extracomment>The board&apos;s menu: the window back at 100 %.</extracomment>
        <translation>Tamaño n&amp;ormal</translation>
    </message>
    <message>
        <source>Fill the Scr&amp;een</source>
        <extracomment>The board&apos;s menu: the window as large as the screen has room for.</extracomment>
        <translation>&amp;Llenar la pantalla</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>&amp;Cargar imagen…</translation>
    </message>
</context>
<context>
    <name>tessarine::BoardView</name>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
</context>
<context>
    <name>tessarine::GameWindow</name>
    <message>
        <source>Last Key</source>
        <extracomment>Caption in the top edge of a frame 169 px wide: at most 145 px.</extracomment>
        <translation>Última tecla</translation>
    </message>
    <message>
        <source>Last key</source>
        <extracomment>Not shown: what a screen reader calls the name of the last arrow key.</extracomment>
        <translation>Última tecla</translation>
    </message>
    <message>
        <source>About: Vantrell - Tessarine</source>
        <extracomment>Caption of the About panel, a frame 337 px wide: at most 313 px.</extracomment>
        <translation>Acerca de: Vantrell - Tessarine</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Closes the About panel. A button of 65 x 17 px: about 59 px; no access key.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Exit About</source>
        <extracomment>Not shown: what a screen reader calls the button that closes the About panel.</extracomment>
        <translation>Cerrar Acerca de</translation>
    </message>
    <message>
        <source>To move left press the &apos;Left Arrow Key&apos;, to move right press the &apos;Right Arrow Key&apos;, and so on.</source>
        <extracomment>On the About panel: two lines of 289 px.</extracomment>
        <translation>La «flecha izquierda» mueve a la izquierda, la «flecha derecha» a la derecha, y así con las demás.</translation>
    </message>
    <message>
        <source>Programmer: Kestrovin                                                                      To move pieces with out clicking arrows on bottom left hand corner, use the arrow keys.</source>
        <extracomment>On the About panel: three lines of 321 px. The credit stands alone on the first line (the spaces push the rest onto the next; a line break 
 does the same), the help takes the other two.</extracomment>
        <translation>Programador: Kestrovin
Para mover las piezas sin pulsar las flechas de abajo a la izquierda, usa las teclas de flecha.</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A button of 153 x 25 px: at most about 145 px.</extracomment>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Ends the game. A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Board size</source>
        <extracomment>Not shown: what a screen reader calls the frame of the size list.</extracomment>
        <translation>Tamaño del tablero</translation>
    </message>
    <message>
        <source>Number of divisions to be made on picture</source>
        <extracomment>Not shown: what a screen reader calls the list of sizes, 3 to 7.</extracomment>
        <translation>Número de piezas por lado de la imagen</translation>
    </message>
    <message>
        <source>Number of divisions to be made on picture:</source>
        <extracomment>Above the list of board sizes (3 to 7 tiles a side): two lines of 157 px.</extracomment>
        <translation>Número de piezas por lado de la imagen:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Tries and time</source>
        <extracomment>Not shown: what a screen reader calls the frame of the count and the clock.</extracomment>
        <translation>Jugadas y tiempo</translation>
    </message>
    <message>
        <source>Tries made</source>
        <extracomment>Not shown: what a screen reader calls the count of moves.</extracomment>
        <translation>Jugadas hechas</translation>
    </message>
    <message>
        <source>Tries made:</source>
        <extracomment>The count of moves so far follows 72 px from its start: at most 68 px.</extracomment>
        <translation>Jugadas:</translation>
    </message>
    <message>
        <source>Time taken</source>
        <extracomment>Not shown: what a screen reader calls the clock.</extracomment>
        <translation>Tiempo empleado</translation>
    </message>
    <message>
        <source>Time taken :</source>
        <extracomment>The clock follows 72 px from its start: at most 68 px.</extracomment>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Source picture</source>
        <extracomment>Not shown: what a screen reader calls the picture the tiles come from.</extracomment>
        <translation>Imagen modelo</translation>
    </message>
    <message>
        <source>&amp;Load Picture</source>
        <extracomment>A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Cargar imagen</translation>
    </message>
    <message>
        <source>Arrow pad</source>
        <extracomment>Not shown: what a screen reader calls the four arrow buttons together.</extracomment>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>Move down</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Mover abajo</translation>
    </message>
    <message>
        <source>Move left</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>Move right</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>Move up</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Mover arriba</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>Not shown: what a screen reader calls the board of tiles.</extracomment>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Deals a new game. A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>The picture the tiles are cut from</source>
        <translation>La imagen de la que se cortan las piezas</translation>
    </message>
    <message>
        <source>%1 Minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>Hint and Solve cannot help just now: %1.</source>
        <translation>Pista y Resolver no pueden ayudar ahora mismo: %1.</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reanudar</translation>
    </message>
    <message numerus="yes">
        <source>The computer solved the puzzle for you, in %n tries.</source>
        <translation>
            <numerusform>El ordenador ha resuelto el puzle por ti, en %n jugada.</numerusform>
            <numerusform>El ordenador ha resuelto el puzle por ti, en %n jugadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>You have won the Game.....<byte value="xd"/>
<byte value="xd"/>
Keep Smiling .... :-)</source>
        <translation>¡Has ganado la partida!.....<byte value="xd"/>
<byte value="xd"/>
Sigue sonriendo .... :-)</translation>
    </message>
    <message>
        <source>DejaVu Sans</source>
        <extracomment>The face the window is drawn in: one family that has every letter of the language, so that no other face is looked for (Qt&apos;s search costs start-up a fifth). DejaVu Sans has Latin, Greek and Cyrillic.</extracomment>
        <translation>DejaVu Sans</translation>
    </message>
    <message>
        <source>Right-click for Hint, Undo, Solve and more</source>
        <translation>Clic derecho para Pista, Deshacer, Resolver y más</translation>
    </message>
    <message>
        <source>Stops the clock and hides the board until you resume</source>
        <translation>Detiene el reloj y oculta el tablero hasta que reanudes</translation>
    </message>
    <message>
        <source>Hint: getting ready…</source>
        <translation>Pista: preparando…</translation>
    </message>
    <message>
        <source>Your game cannot be kept for the next start: %1.</source>
        <extracomment>%1 is why, such as: the folder &quot;…&quot; cannot be made.</extracomment>
        <translation>No se puede conservar tu partida para el próximo inicio: %1.</translation>
    </message>
    <message>
        <source>This game is not counted among the best results, as it was not played from a fresh deal.</source>
        <extracomment>Added to the win message: a game opened from a file, or taken back to an earlier game, cannot set a best result.</extracomment>
        <translation>Esta partida no cuenta para los mejores resultados, porque no se jugó desde un reparto nuevo.</translation>
    </message>
    <message>
        <source>The game left last time could not be brought back.</source>
        <extracomment>At start: the game kept when the player last left could not be read.</extracomment>
        <translation>No se pudo recuperar la partida que dejaste la última vez.</translation>
    </message>
    <message>
        <source>Tessarine games (*.tessarine)</source>
        <extracomment>A filter of the file dialog for saved games: keep the pattern in brackets.</extracomment>
        <translation>Partidas de Tessarine (*.tessarine)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>The name offered for a saved game&apos;s file when its board has no deal number; &quot;.tessarine&quot; follows. One short word fit for a file&apos;s name.</extracomment>
        <translation>partida</translation>
    </message>
    <message>
        <source>The game cannot be saved: %1.</source>
        <extracomment>%1 is why, such as: &quot;…/4-2718281828.tessarine&quot; cannot be written.</extracomment>
        <translation>No se puede guardar la partida: %1.</translation>
    </message>
    <message>
        <source>Game Not Saved</source>
        <translation>Partida no guardada</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <extracomment>Why a saved game cannot be opened, on its own line.</extracomment>
        <translation>No existe ese archivo.</translation>
    </message>
    <message>
        <source>its board cannot be reached by sliding tiles.</source>
        <translation>Su tablero no se puede alcanzar deslizando piezas.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; cannot be opened:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file&apos;s name; %2 the reason, a sentence of its own on the next line, such as: it is cut short.</extracomment>
        <translation>No se puede abrir la partida «%1»:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Game Not Opened</source>
        <translation>Partida no abierta</translation>
    </message>
    <message>
        <source>Play a Deal</source>
        <extracomment>The title of the dialog the board&apos;s menu item &quot;Play a Deal…&quot; opens, and the label of its one field, where the player types a deal number.</extracomment>
        <translation>Jugar un reparto</translation>
    </message>
    <message>
        <source>The deal&apos;s number, such as 4-2718281828:</source>
        <translation>El número del reparto, por ejemplo 4-2718281828:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a deal number: a size from 3 to 7, a dash and up to ten digits, such as 4-2718281828.</source>
        <extracomment>%1 is what the player typed; 4 is the board&apos;s size, 2718281828 the deal.</extracomment>
        <translation>«%1» no es un número de reparto: un tamaño de 3 a 7, un guion y hasta diez cifras, por ejemplo 4-2718281828.</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB, too large to be a saved game.</source>
        <extracomment>Why a saved game cannot be opened: a sentence on its own line under &apos;The game &quot;…&quot; cannot be opened:&apos;. &quot;it&quot; is the file.</extracomment>
        <translation>Ocupa más de 1 MiB, demasiado para ser una partida guardada.</translation>
    </message>
    <message>
        <source>it is not a game saved by Tessarine.</source>
        <translation>No es una partida guardada por Tessarine.</translation>
    </message>
    <message>
        <source>it was saved by a newer version of Tessarine.</source>
        <translation>Lo guardó una versión más reciente de Tessarine.</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>Está incompleto.</translation>
    </message>
    <message>
        <source>its line %1 is damaged.</source>
        <extracomment>%1 is the number of the file&apos;s line that cannot be read.</extracomment>
        <translation>Su línea %1 está dañada.</translation>
    </message>
    <message>
        <source>its move %1 cannot be made.</source>
        <extracomment>%1 is the number of the saved move, counted from the game&apos;s start.</extracomment>
        <translation>Su jugada %1 no se puede hacer.</translation>
    </message>
    <message>
        <source>its game is already won.</source>
        <translation>Su partida ya está ganada.</translation>
    </message>
    <message>
        <source>The picture the tiles are cut from, as the finished board shows it. Right-click to choose the part of it to play, or to load another</source>
        <translation>La imagen de la que se cortan las piezas, tal como la muestra el tablero terminado. Haz clic derecho para elegir la parte que jugar o cargar otra</translation>
    </message>
    <message>
        <source>it counts fewer tries than the moves it can take back.</source>
        <translation>Cuenta menos jugadas de las que se pueden deshacer.</translation>
    </message>
</context>
<context>
    <name>tessarine::HowToPlayWindow</name>
    <message>
        <source>How to Play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Undo&lt;/b&gt; takes the last move back, and &lt;b&gt;Redo&lt;/b&gt; makes it again; each counts as a try.</source>
        <translation>&lt;b&gt;Deshacer&lt;/b&gt; retira la última jugada y &lt;b&gt;Rehacer&lt;/b&gt; la vuelve a hacer; cada una cuenta como jugada.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt; outlines, for a moment, the tile to move next on a shortest way home.</source>
        <translation>&lt;b&gt;Pista&lt;/b&gt; resalta un momento la pieza que hay que mover a continuación por un camino más corto hacia la solución.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Solve&lt;/b&gt; plays the rest of the way for you, a move at a time; any key or click stops it. A game the computer finished is not kept among the best results.</source>
        <translation>&lt;b&gt;Resolver&lt;/b&gt; juega el resto de la partida por ti, jugada a jugada; cualquier tecla o clic lo detiene. Una partida terminada por el ordenador no se guarda entre los mejores resultados.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Restart&lt;/b&gt; deals the same board again, from no tries and 0:0.</source>
        <translation>&lt;b&gt;Volver a empezar&lt;/b&gt; reparte de nuevo el mismo tablero, con cero jugadas y 0:0.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Show Tile Numbers&lt;/b&gt; writes each tile&apos;s number in its corner, for pictures whose tiles are hard to tell apart.</source>
        <translation>&lt;b&gt;Mostrar números&lt;/b&gt; escribe el número de cada pieza en su esquina, para imágenes cuyas piezas cuesta distinguir.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Best Results&lt;/b&gt; shows the best time and the fewest tries for each size.</source>
        <translation>&lt;b&gt;Mejores resultados&lt;/b&gt; muestra el mejor tiempo y las menos jugadas de cada tamaño.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Paste Picture&lt;/b&gt; takes a picture from the clipboard.</source>
        <translation>&lt;b&gt;Pegar imagen&lt;/b&gt; toma una imagen del portapapeles.</translation>
    </message>
    <message>
        <source>&lt;b&gt;How to Play&lt;/b&gt; opens this window.</source>
        <translation>&lt;b&gt;Cómo jugar&lt;/b&gt; abre esta ventana.</translation>
    </message>
    <message>
        <source>While a game runs, slide the tile beside the blank: Left slides the tile on the blank&apos;s right into it, and so on.</source>
        <translation>Durante una partida, deslizar la pieza junto al hueco: la flecha izquierda mete en él la pieza que está a su derecha, y así con las demás.</translation>
    </message>
    <message>
        <source>Start: deal a new board.</source>
        <translation>Empezar: repartir un tablero nuevo.</translation>
    </message>
    <message>
        <source>Load Picture: play with a picture of your own.</source>
        <translation>Cargar imagen: jugar con una imagen propia.</translation>
    </message>
    <message>
        <source>Pause the game and hide the board; Resume it.</source>
        <translation>Pausar la partida y ocultar el tablero; Reanudar para seguir.</translation>
    </message>
    <message>
        <source>About the game.</source>
        <translation>Acerca del juego.</translation>
    </message>
    <message>
        <source>Hint: outline the tile to move next.</source>
        <translation>Pista: resaltar la pieza que hay que mover a continuación.</translation>
    </message>
    <message>
        <source>Undo the last move.</source>
        <translation>Deshacer la última jugada.</translation>
    </message>
    <message>
        <source>Redo the last move taken back.</source>
        <translation>Rehacer la última jugada deshecha.</translation>
    </message>
    <message>
        <source>Paste a picture, or a copied picture file.</source>
        <translation>Pegar una imagen o un archivo de imagen copiado.</translation>
    </message>
    <message>
        <source>This help.</source>
        <translation>Esta ayuda.</translation>
    </message>
    <message>
        <source>Move between the window&apos;s controls.</source>
        <translation>Pasar de un control a otro de la ventana.</translation>
    </message>
    <message>
        <source>The goal</source>
        <translation>El objetivo</translation>
    </message>
    <message>
        <source>The picture on the left is cut into tiles, which are dealt onto the board on the right with one grey blank. Slide the tiles back home until the board shows the picture whole, with the blank at the bottom right. The fewer tries and the less time, the better.</source>
        <translation>La imagen de la izquierda se corta en piezas, que se reparten en el tablero de la derecha con un hueco gris. Desliza las piezas a su sitio hasta que el tablero muestre la imagen completa, con el hueco abajo a la derecha. Cuantas menos jugadas y menos tiempo, mejor.</translation>
    </message>
    <message>
        <source>Moving the tiles</source>
        <translation>Mover las piezas</translation>
    </message>
    <message>
        <source>Press Start, or pick a size from 3 to 7 under &quot;Number of divisions to be made on picture:&quot;. Then slide a tile next to the blank into it: with the arrow pad at the bottom left, with the arrow keys, or with the mouse: click a tile in the blank&apos;s row or column, and it slides with every tile between it and the blank. You can also drag such a tile toward the blank.</source>
        <translation>Pulsa Empezar o elige un tamaño de 3 a 7 en «Número de piezas por lado de la imagen:». Después desliza hacia el hueco una pieza que esté junto a él: con las flechas de abajo a la izquierda, con las teclas de flecha o con el ratón: haz clic en una pieza de la fila o la columna del hueco y se desliza junto con todas las piezas que haya entre ella y el hueco. También puedes arrastrar una de esas piezas hacia el hueco.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>The board&apos;s menu</source>
        <translation>El menú del tablero</translation>
    </message>
    <message>
        <source>Right-click the board, or press Shift+F10 or the Menu key, for its menu:</source>
        <translation>Para abrir su menú, haz clic derecho en el tablero o pulsa Mayúsculas+F10 o la tecla Menú:</translation>
    </message>
    <message>
        <source>Your own pictures</source>
        <translation>Tus propias imágenes</translation>
    </message>
    <message>
        <source>Press Load Picture to play with a picture of your own, at least 263 × 263 pixels. You can also drop a picture file on the window, paste one, or name one when you start the game: &lt;tt&gt;tessarine photo.jpg&lt;/tt&gt;. A new picture comes to the board at the next move or game.</source>
        <translation>Pulsa Cargar imagen para jugar con una imagen propia de al menos 263 × 263 píxeles. También puedes soltar un archivo de imagen en la ventana, pegar una o indicarla al iniciar el juego: &lt;tt&gt;tessarine foto.jpg&lt;/tt&gt;. La nueva imagen llega al tablero en la siguiente jugada o partida.</translation>
    </message>
    <message>
        <source>What the game keeps</source>
        <translation>Qué guarda el juego</translation>
    </message>
    <message>
        <source>&lt;b&gt;Play a Deal&lt;/b&gt; deals the board of a deal number, such as 4-2718281828: the same board on any computer, to race a friend on.</source>
        <translation>&lt;b&gt;Jugar un reparto&lt;/b&gt; reparte el tablero de un número de reparto, por ejemplo 4-2718281828: el mismo tablero en cualquier ordenador, para echar una carrera con un amigo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Open Game&lt;/b&gt; and &lt;b&gt;Save Game&lt;/b&gt; read and write a game in a file of your choosing, with all its moves, to play on later or to hand on.</source>
        <translation>&lt;b&gt;Abrir partida&lt;/b&gt; y &lt;b&gt;Guardar partida&lt;/b&gt; leen y escriben una partida en el archivo que elijas, con todas sus jugadas, para seguirla más tarde o pasársela a otra persona.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copy Deal Number&lt;/b&gt; copies the number of the board you are playing.</source>
        <translation>&lt;b&gt;Copiar número de reparto&lt;/b&gt; copia el número del tablero al que estás jugando.</translation>
    </message>
    <message>
        <source>Exit the game, keeping it for the next start.</source>
        <translation>Salir del juego, conservando la partida para el próximo inicio.</translation>
    </message>
    <message>
        <source>Save the game in a file.</source>
        <translation>Guardar la partida en un archivo.</translation>
    </message>
    <message>
        <source>Open a saved game.</source>
        <translation>Abrir una partida guardada.</translation>
    </message>
    <message>
        <source>A game you leave unfinished, by Exit, the close box or the end of your session, is kept and comes back paused at the next start; so does a game whose window you hide or minimise, which pauses meanwhile. Right after Start, a size pick, Open Game or Play a Deal, and until the new game&apos;s first move, Undo brings back the game you left. A game you win, or that Solve finished, is not kept.</source>
        <translation>Una partida que dejas sin terminar, con Salir, el botón de cerrar o al terminar tu sesión, se conserva y vuelve en pausa en el próximo inicio; lo mismo ocurre con una partida cuya ventana ocultas o minimizas, que mientras tanto queda en pausa. Justo después de Empezar, de elegir un tamaño, de Abrir partida o de Jugar un reparto, y hasta la primera jugada de la nueva partida, Deshacer recupera la partida que dejaste. Una partida que ganas, o que terminó Resolver, no se conserva.</translation>
    </message>
    <message>
        <source>The kept games and your best results are in the game&apos;s own folder of your data (&lt;tt&gt;~/.local/share/Vantrell/Tessarine&lt;/tt&gt;); saved games are where you save them. Only a fresh deal played from its start counts among the best results.</source>
        <translation>Las partidas conservadas y tus mejores resultados están en la carpeta propia del juego entre tus datos (&lt;tt&gt;~/.local/share/Vantrell/Tessarine&lt;/tt&gt;); las partidas guardadas están donde las guardes. Solo un reparto nuevo jugado desde el principio cuenta para los mejores resultados.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Choose the Part&lt;/b&gt; shows your picture whole, with the square the tiles are cut from over it. Drag the square to move it, or a corner of it to resize it, from the box&apos;s size to the picture&apos;s shorter side; the wheel and + and − resize it too, and the arrow keys move it. Enter plays it from the next move or game; Escape leaves it as it was.</source>
        <translation>&lt;b&gt;Elegir la parte&lt;/b&gt; muestra tu imagen entera, con encima el cuadrado del que se cortan las piezas. Arrastra el cuadrado para moverlo, o una de sus esquinas para cambiar su tamaño, desde el tamaño del recuadro hasta el lado más corto de la imagen; la rueda y + y − también cambian su tamaño, y las flechas lo mueven. Intro lo pone en juego desde la siguiente jugada o partida; Escape lo deja como estaba.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fit the Whole Picture&lt;/b&gt;, ticked at the start, plays a picture&apos;s centred square scaled down to the box; unticked, its top-left corner at its natural size. It holds for every picture you take, and sets aside a part you chose.</source>
        <translation>&lt;b&gt;Ajustar la imagen entera&lt;/b&gt;, marcada al empezar, pone en juego el cuadrado central de la imagen reducido al recuadro; desmarcada, su esquina superior izquierda a tamaño natural. Vale para cada imagen que tomes y deja de lado la parte que hayas elegido.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zoom In&lt;/b&gt; and &lt;b&gt;Zoom Out&lt;/b&gt; draw the whole window larger or smaller, a quarter at a time, as a screen that much denser would show it; &lt;b&gt;Normal Size&lt;/b&gt; brings it back to 100 %. &lt;b&gt;Fill the Screen&lt;/b&gt; makes it as large as the screen has room for, and chosen again, as it was. The game goes on as it was, and the zoom is kept for the next start.</source>
        <translation>&lt;b&gt;Aumentar el zoom&lt;/b&gt; y &lt;b&gt;Reducir el zoom&lt;/b&gt; dibujan toda la ventana más grande o más pequeña, un cuarto cada vez, como la mostraría una pantalla otro tanto más densa; &lt;b&gt;Tamaño normal&lt;/b&gt; la devuelve al 100 %. &lt;b&gt;Llenar la pantalla&lt;/b&gt; la hace tan grande como quepa en la pantalla y, elegida otra vez, la deja como estaba. La partida sigue como estaba, y el zoom se guarda para el próximo inicio.</translation>
    </message>
    <message>
        <source>Zoom in: the whole window a step larger.</source>
        <translation>Aumentar el zoom: toda la ventana un paso más grande.</translation>
    </message>
    <message>
        <source>Zoom out: the whole window a step smaller.</source>
        <translation>Reducir el zoom: toda la ventana un paso más pequeña.</translation>
    </message>
    <message>
        <source>The window at its normal size.</source>
        <translation>La ventana a su tamaño normal.</translation>
    </message>
    <message>
        <source>Fill the screen with the window; again, as it was.</source>
        <translation>Llenar la pantalla con la ventana; otra vez, como estaba.</translation>
    </message>
    <message>
        <source>Open the board&apos;s menu, or the picture&apos;s where it has the focus.</source>
        <translation>Abrir el menú del tablero, o el de la imagen si tiene el foco.</translation>
    </message>
    <message>
        <source>Right-click the picture on the left for its own menu: Load Picture, Paste Picture, Choose the Part and Fit the Whole Picture.</source>
        <translation>Haz clic derecho en la imagen de la izquierda para abrir su propio menú: Cargar imagen, Pegar imagen, Elegir la parte y Ajustar la imagen entera.</translation>
    </message>
</context>
<context>
    <name>tessarine::PartChooser</name>
    <message>
        <source>Choose the Part</source>
        <translation>Elegir la parte</translation>
    </message>
    <message>
        <source>Drag the square to move it, or a corner to resize it; the arrow keys move it, the wheel and + and − resize it. Enter plays it at the next move or game.</source>
        <translation>Arrastra el cuadrado para moverlo, o una esquina para cambiar su tamaño; las flechas lo mueven, la rueda y + y − cambian su tamaño. Intro lo pone en juego en la siguiente jugada o partida.</translation>
    </message>
</context>
<context>
    <name>tessarine::PartView</name>
    <message>
        <source>The part of the picture to play</source>
        <translation>La parte de la imagen que se juega</translation>
    </message>
</context>
<context>
    <name>tessarine::PictureSource</name>
    <message>
        <source>There is no picture on the clipboard to paste.</source>
        <translation>No hay ninguna imagen en el portapapeles para pegar.</translation>
    </message>
    <message>
        <source>Picture Not Loaded</source>
        <translation>Imagen no cargada</translation>
    </message>
    <message>
        <source>The Picture should be 4000 X 4000 <byte value="xd"/>
<byte value="xd"/>
Selected picture size was Height : %1 Width %2</source>
        <translation>La imagen debe medir 4000 X 4000 <byte value="xd"/>
<byte value="xd"/>
Tamaño de la imagen elegida: alto %1, ancho %2</translation>
    </message>
    <message>
        <source>Picture Rejected</source>
        <translation>Imagen rechazada</translation>
    </message>
    <message>
        <source>It needs at least %1 × %1 pixels; this one is %2 × %3.</source>
        <extracomment>A third line under the two above, in the picture&apos;s own pixels: width × height, then this picture&apos;s.</extracomment>
        <translation>Necesita al menos %1 × %1 píxeles; esta tiene %2 × %3.</translation>
    </message>
</context>
</TS>
