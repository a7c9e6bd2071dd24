<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>nenhuma pasta é conhecida para os dados do jogador</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be a file of best results</source>
        <translation>“%1” é grande demais para ser um arquivo de melhores resultados</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written by a newer version of Tessarine</source>
        <translation>“%1” foi gravado por uma versão mais nova do Tessarine</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file of Tessarine&apos;s best results</source>
        <translation>“%1” não é um arquivo de melhores resultados do Tessarine</translation>
    </message>
    <message>
        <source>%1 × %1</source>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>A new best time and the fewest tries yet for %1!</source>
        <translation>Novo melhor tempo e menos jogadas até agora em %1!</translation>
    </message>
    <message>
        <source>A new best time for %1!</source>
        <translation>Novo melhor tempo em %1!</translation>
    </message>
    <message>
        <source>Fewest tries yet for %1!</source>
        <translation>Menos jogadas até agora em %1!</translation>
    </message>
    <message>
        <source>This win could not be kept among the best results: %1.</source>
        <translation>Não foi possível guardar esta vitória entre os melhores resultados: %1.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>No game dealt yet</source>
        <extracomment>Not shown: what a screen reader says of the board.</extracomment>
        <translation>Nenhuma partida ainda</translation>
    </message>
    <message numerus="yes">
        <source>Solved: all %n tiles home, the picture is whole</source>
        <translation>
            <numerusform>Resolvido: %n peça no lugar, a imagem está completa</numerusform>
            <numerusform>Resolvido: todas as %n peças no lugar, a imagem está completa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blank at row %1, column %2; %3 of %n tiles home</source>
        <extracomment>Not shown: what a screen reader says of the board. %3 tiles of %n are in their home cells; rows and columns count from 1 at the top left.</extracomment>
        <translation>
            <numerusform>Espaço vazio na linha %1, coluna %2; %3 de %n peça no lugar</numerusform>
            <numerusform>Espaço vazio na linha %1, coluna %2; %3 de %n peças no lugar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>one picture at a time, not %1 and %2</source>
        <translation>uma imagem de cada vez, não %1 e %2</translation>
    </message>
    <message>
        <source>%1 is not a deal number, such as 4-2718281828</source>
        <extracomment>A mistake on the command line: %1 is what followed --deal.</extracomment>
        <translation>%1 não é um número de partida, como 4-2718281828</translation>
    </message>
    <message>
        <source>--deal needs a deal number, such as 4-2718281828</source>
        <extracomment>A mistake on the command line: --deal came last.</extracomment>
        <translation>--deal precisa de um número de partida, como 4-2718281828</translation>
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
        <translation>Uso: tessarine [opções] [--] [imagem]
Um quebra-cabeça deslizante de imagens: deslize as peças para o lugar e
complete a imagem.

Argumentos:
  imagem         uma imagem BMP, GIF, JPEG, PNG, WebP, HEIC ou AVIF para jogar,
                 carregada como “Carregar imagem” faria, ajustada por inteiro

Opções:
  --natural      mostra as imagens no tamanho natural, a partir do canto
                 superior esquerdo, em vez de ajustadas por inteiro
  --deal NÚMERO  começa com o tabuleiro dessa partida, por exemplo 4-2718281828
  -h, --help     mostra esta ajuda e sai
  -v, --version  mostra a versão e sai
  --             o que vem depois é a imagem, mesmo que comece com -
</translation>
    </message>
    <message>
        <source>%1 is not a zoom: a percentage from 100 to 1000 in steps of 25, such as 150</source>
        <extracomment>--zoom&apos;s value was not one of the zoom&apos;s steps.</extracomment>
        <translation>%1 não é um zoom: uma porcentagem de 100 a 1000 em passos de 25, como 150</translation>
    </message>
    <message>
        <source>--zoom needs a percentage, such as 150</source>
        <translation>--zoom precisa de uma porcentagem, como 150</translation>
    </message>
    <message>
        <source>  --zoom PERCENT draw the whole window larger for this run: 100 to 1000 in
                 steps of 25, as far as the screen has room
</source>
        <extracomment>The answer to --help goes on with these lines, before -h, --help: keep the option&apos;s name and the column the description starts in.</extracomment>
        <translation>  --zoom ESCALA  desenha a janela inteira maior nesta execução: de 100 a 1000
                 em passos de 25, até onde a tela tiver espaço
</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Save Game</source>
        <extracomment>The titles of the file dialogs that save a game and open a saved one.</extracomment>
        <translation>Salvar jogo</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Abrir jogo</translation>
    </message>
</context>
<context>
    <name>KeptFiles</name>
    <message>
        <source>no folder is known for the player&apos;s data</source>
        <translation>nenhuma pasta é conhecida para os dados do jogador</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file where a folder should be</source>
        <translation>“%1” é um arquivo onde deveria haver uma pasta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a file</source>
        <translation>“%1” é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file</source>
        <translation>“%1” não é um arquivo comum</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read%2</source>
        <translation>não é possível ler “%1”%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written, as it is read-only</source>
        <translation>não é possível gravar “%1”, pois ele é somente leitura</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written%2</source>
        <translation>não é possível gravar “%1”%2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made%2</source>
        <translation>não é possível criar a pasta “%1”%2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written%2</source>
        <translation>não é possível gravar na pasta “%1”%2</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The file &quot;%1&quot; cannot be loaded:<byte value="xd"/>
%2</source>
        <extracomment>A message box&apos;s text. %1 is the file&apos;s name; %2, on a line of its own, is one of the reasons below, each a sentence about the file.</extracomment>
        <translation>Não é possível carregar o arquivo “%1”:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <extracomment>A picture&apos;s width by its height, as %1 in the reasons below.</extracomment>
        <translation>%L1 × %L2 pixels</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>Ele está incompleto.</translation>
    </message>
    <message>
        <source>it is a kind of %1 picture this game cannot read.</source>
        <translation>É um tipo de imagem %1 que este jogo não consegue ler.</translation>
    </message>
    <message>
        <source>at %1 it is too large to load safely.</source>
        <translation>Com %1, ele é grande demais para carregar com segurança.</translation>
    </message>
    <message>
        <source>at %1 it is too large to load quickly.</source>
        <translation>Com %1, ele é grande demais para carregar rapidamente.</translation>
    </message>
    <message>
        <source>at %1 this progressive JPEG is too large to load safely; saved as a standard (baseline) JPEG it would load.</source>
        <translation>Com %1, este JPEG progressivo é grande demais para carregar com segurança; salvo como JPEG padrão (baseline), ele carregaria.</translation>
    </message>
    <message>
        <source>it is a progressive JPEG in too many passes to load quickly; saved as a standard (baseline) JPEG it would load.</source>
        <translation>É um JPEG progressivo com passagens demais para carregar rapidamente; salvo como JPEG padrão (baseline), ele carregaria.</translation>
    </message>
    <message>
        <source>it cannot be read to its end.</source>
        <translation>Não é possível lê-lo até o fim.</translation>
    </message>
    <message>
        <source>its reading was abandoned.</source>
        <translation>A leitura foi abandonada.</translation>
    </message>
    <message>
        <source>it is a damaged picture.</source>
        <translation>É uma imagem danificada.</translation>
    </message>
    <message>
        <source>it does not exist.</source>
        <translation>Ele não existe.</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>Não é possível lê-lo (%1).</translation>
    </message>
    <message>
        <source>it is a folder, not a picture.</source>
        <translation>É uma pasta, não uma imagem.</translation>
    </message>
    <message>
        <source>it is not a picture file.</source>
        <translation>Não é um arquivo de imagem.</translation>
    </message>
    <message>
        <source>it is empty.</source>
        <translation>Ele está vazio.</translation>
    </message>
    <message>
        <source>it is too large to be a picture for this game.</source>
        <translation>É grande demais para ser uma imagem deste jogo.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>Não é possível lê-lo.</translation>
    </message>
    <message>
        <source>Bitmap Files (*.bmp)</source>
        <extracomment>A filter of the file dialog: keep the pattern in parentheses.</extracomment>
        <translation>Arquivos bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Gif Files (*.gif)</source>
        <translation>Arquivos GIF (*.gif)</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg)</source>
        <translation>Arquivos JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Png Files (*.png)</source>
        <translation>Arquivos PNG (*.png)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>Arquivos WebP (*.webp)</translation>
    </message>
    <message>
        <source>at %1 it is too large to read.</source>
        <translation>Com %1, ele é grande demais para ser lido.</translation>
    </message>
    <message>
        <source>it is too large to read.</source>
        <translation>Ele é grande demais para ser lido.</translation>
    </message>
    <message>
        <source>it took too long to read.</source>
        <translation>A leitura demorou demais.</translation>
    </message>
    <message>
        <source>the game&apos;s own reader of %1 pictures is missing.</source>
        <translation>Falta o leitor de imagens %1 do próprio jogo.</translation>
    </message>
    <message>
        <source>it is not a BMP, GIF, JPEG, PNG, WebP, HEIC or AVIF picture.</source>
        <translation>Não é uma imagem BMP, GIF, JPEG, PNG, WebP, HEIC ou AVIF.</translation>
    </message>
    <message>
        <source>HEIC/HEIF Pictures (*.heic;*.heif)</source>
        <translation>Imagens HEIC/HEIF (*.heic;*.heif)</translation>
    </message>
    <message>
        <source>AVIF Pictures (*.avif)</source>
        <translation>Imagens AVIF (*.avif)</translation>
    </message>
    <message>
        <source>The pasted picture cannot be loaded:<byte value="xd"/>
%1</source>
        <extracomment>A message box&apos;s text when a paste fails. %1, on a line of its own, is one of the reasons below, each a sentence about the picture.</extracomment>
        <translation>Não é possível carregar o conteúdo colado:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>PictureSource</name>
    <message>
        <source>Pictures (*.bmp;*.jpg;*.gif)</source>
        <translation>Imagens (*.bmp;*.jpg;*.gif)</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Todas as imagens</translation>
    </message>
</context>
<context>
    <name>tessarine::BestResultsWindow</name>
    <message>
        <source>Best Results</source>
        <translation>Melhores resultados</translation>
    </message>
    <message>
        <source>Best results by board size</source>
        <translation>Melhores resultados por tamanho do tabuleiro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Melhor tempo</translation>
    </message>
    <message>
        <source>Set on</source>
        <translation>Em</translation>
    </message>
    <message>
        <source>Fewest tries</source>
        <translation>Menos jogadas</translation>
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
        <translation>Não é possível ler os melhores resultados: %1.</translation>
    </message>
</context>
<context>
    <name>tessarine::BoardMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>D&amp;ica</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>Re&amp;solver</translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <translation>Re&amp;começar</translation>
    </message>
    <message>
        <source>Show Tile &amp;Numbers</source>
        <translation>Mostrar &amp;números</translation>
    </message>
    <message>
        <source>&amp;Best Results…</source>
        <translation>&amp;Melhores resultados…</translation>
    </message>
    <message>
        <source>&amp;Paste Picture</source>
        <translation>Co&amp;lar imagem</translation>
    </message>
    <message>
        <source>Ho&amp;w to Play</source>
        <translation>Como &amp;jogar</translation>
    </message>
    <message>
        <source>Play a &amp;Deal…</source>
        <translation>Jogar uma &amp;partida…</translation>
    </message>
    <message>
        <source>&amp;Open Game…</source>
        <translation>A&amp;brir jogo…</translation>
    </message>
    <message>
        <source>Save &amp;Game…</source>
        <translation>Sal&amp;var jogo…</translation>
    </message>
    <message>
        <source>&amp;Copy Deal Number</source>
        <extracomment>The board&apos;s menu: copies the number that deals the board on the board now, such as 4-2718281828, for the player to share.</extracomment>
        <translation>C&amp;opiar número da partida</translation>
    </message>
    <message>
        <source>&amp;Copy Deal Number %1</source>
        <translation>C&amp;opiar número da partida %1</translation>
    </message>
    <message>
        <source>&amp;Hint (getting ready…)</source>
        <extracomment>The solver reads or builds its tables; the item comes back by itself.</extracomment>
        <translation>D&amp;ica (preparando…)</translation>
    </message>
    <message>
        <source>&amp;Solve (getting ready…)</source>
        <translation>Re&amp;solver (preparando…)</translation>
    </message>
    <message>
        <source>&amp;Hint (working…)</source>
        <extracomment>The solver is finding the next move; the item comes back by itself.</extracomment>
        <translation>D&amp;ica (calculando…)</translation>
    </message>
    <message>
        <source>&amp;Solve (working…)</source>
        <translation>Re&amp;solver (calculando…)</translation>
    </message>
    <message>
        <source>Choose the P&amp;art…</source>
        <translation>&amp;Escolher a parte…</translation>
    </message>
    <message>
        <source>&amp;Fit the Whole Picture</source>
        <translation>Ajustar a ima&amp;gem inteira</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <extracomment>The board&apos;s menu: the whole window drawn larger, a step of 25 % at a time.</extracomment>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>&amp;Zoom Out</source>
        <translation>Redu&amp;zir</translation>
    </message>
    <message>
        <source>Nor&amp;mal Size</source>
        <extracomment>The board&apos;s menu: the window back at 100 %.</extracomment>
        <translation>Taman&amp;ho normal</translation>
    </message>
    <message>
        <source>Fill the Scr&amp;een</source>
        <extracomment>The board&apos;s menu: the window as large as the screen has room for.</extracomment>
        <translation>Preencher a &amp;tela</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>&amp;Carregar imagem…</translation>
    </message>
</context>
<context>
    <name>tessarine::BoardView</name>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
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
        <translation>Sobre: Vantrell - Tessarine</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Closes the About panel. A button of 65 x 17 px: about 59 px; no access key.</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Exit About</source>
        <extracomment>Not shown: what a screen reader calls the button that closes the About panel.</extracomment>
        <translation>Fechar Sobre</translation>
    </message>
    <message>
        <source>To move left press the &apos;Left Arrow Key&apos;, to move right press the &apos;Right Arrow Key&apos;, and so on.</source>
        <extracomment>On the About panel: two lines of 289 px.</extracomment>
        <translation>“Seta esquerda” move para a esquerda, “seta direita” para a direita, e assim por diante.</translation>
    </message>
    <message>
        <source>Programmer: Kestrovin                                                                      To move pieces with out clicking arrows on bottom left hand corner, use the arrow keys.</source>
        <extracomment>On the About panel: three lines of 321 px. The credit stands alone on the first line (the spaces push the rest onto the next; a line break 
 does the same), the help takes the other two.</extracomment>
        <translation>Programador: Kestrovin
Para mover as peças sem clicar nas setas no canto inferior esquerdo, use as teclas de seta.</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A button of 153 x 25 px: at most about 145 px.</extracomment>
        <translation>S&amp;obre</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Ends the game. A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Board size</source>
        <extracomment>Not shown: what a screen reader calls the frame of the size list.</extracomment>
        <translation>Tamanho do tabuleiro</translation>
    </message>
    <message>
        <source>Number of divisions to be made on picture</source>
        <extracomment>Not shown: what a screen reader calls the list of sizes, 3 to 7.</extracomment>
        <translation>Número de peças por lado da imagem</translation>
    </message>
    <message>
        <source>Number of divisions to be made on picture:</source>
        <extracomment>Above the list of board sizes (3 to 7 tiles a side): two lines of 157 px.</extracomment>
        <translation>Número de peças por lado da imagem:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>Tries and time</source>
        <extracomment>Not shown: what a screen reader calls the frame of the count and the clock.</extracomment>
        <translation>Jogadas e tempo</translation>
    </message>
    <message>
        <source>Tries made</source>
        <extracomment>Not shown: what a screen reader calls the count of moves.</extracomment>
        <translation>Jogadas feitas</translation>
    </message>
    <message>
        <source>Tries made:</source>
        <extracomment>The count of moves so far follows 72 px from its start: at most 68 px.</extracomment>
        <translation>Jogadas:</translation>
    </message>
    <message>
        <source>Time taken</source>
        <extracomment>Not shown: what a screen reader calls the clock.</extracomment>
        <translation>Tempo gasto</translation>
    </message>
    <message>
        <source>Time taken :</source>
        <extracomment>The clock follows 72 px from its start: at most 68 px.</extracomment>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Source picture</source>
        <extracomment>Not shown: what a screen reader calls the picture the tiles come from.</extracomment>
        <translation>Imagem modelo</translation>
    </message>
    <message>
        <source>&amp;Load Picture</source>
        <extracomment>A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Carregar imagem</translation>
    </message>
    <message>
        <source>Arrow pad</source>
        <extracomment>Not shown: what a screen reader calls the four arrow buttons together.</extracomment>
        <translation>Setas</translation>
    </message>
    <message>
        <source>Move down</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Move left</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Mover para a esquerda</translation>
    </message>
    <message>
        <source>Move right</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Mover para a direita</translation>
    </message>
    <message>
        <source>Move up</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>Not shown: what a screen reader calls the board of tiles.</extracomment>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Deals a new game. A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Cima</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>The picture the tiles are cut from</source>
        <translation>A imagem da qual as peças são recortadas</translation>
    </message>
    <message>
        <source>%1 Minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>Hint and Solve cannot help just now: %1.</source>
        <translation>Dica e Resolver não podem ajudar agora: %1.</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Retomar</translation>
    </message>
    <message numerus="yes">
        <source>The computer solved the puzzle for you, in %n tries.</source>
        <translation>
            <numerusform>O computador resolveu o quebra-cabeça para você, em %n jogada.</numerusform>
            <numerusform>O computador resolveu o quebra-cabeça para você, em %n jogadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>You have won the Game.....<byte value="xd"/>
<byte value="xd"/>
Keep Smiling .... :-)</source>
        <translation>Você venceu o jogo.....<byte value="xd"/>
<byte value="xd"/>
Continue sorrindo .... :-)</translation>
    </message>
    <message>
        <source>DejaVu Sans</source>
        <extracomment>The face the window is drawn in: one family that has every letter of the language, so that no other face is looked for (Qt&apos;s search costs start-up a fifth). DejaVu Sans has Latin, Greek and Cyrillic.</extracomment>
        <translation>DejaVu Sans</translation>
    </message>
    <message>
        <source>Right-click for Hint, Undo, Solve and more</source>
        <translation>Clique com o botão direito para Dica, Desfazer, Resolver e mais</translation>
    </message>
    <message>
        <source>Stops the clock and hides the board until you resume</source>
        <translation>Para o relógio e esconde o tabuleiro até você retomar</translation>
    </message>
    <message>
        <source>Hint: getting ready…</source>
        <translation>Dica: preparando…</translation>
    </message>
    <message>
        <source>Your game cannot be kept for the next start: %1.</source>
        <extracomment>%1 is why, such as: the folder &quot;…&quot; cannot be made.</extracomment>
        <translation>Não é possível guardar seu jogo para o próximo início: %1.</translation>
    </message>
    <message>
        <source>This game is not counted among the best results, as it was not played from a fresh deal.</source>
        <extracomment>Added to the win message: a game opened from a file, or taken back to an earlier game, cannot set a best result.</extracomment>
        <translation>Este jogo não conta para os melhores resultados, pois não foi jogado desde o início de uma partida nova.</translation>
    </message>
    <message>
        <source>The game left last time could not be brought back.</source>
        <extracomment>At start: the game kept when the player last left could not be read.</extracomment>
        <translation>Não foi possível recuperar o jogo deixado da última vez.</translation>
    </message>
    <message>
        <source>Tessarine games (*.tessarine)</source>
        <extracomment>A filter of the file dialog for saved games: keep the pattern in brackets.</extracomment>
        <translation>Jogos do Tessarine (*.tessarine)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>The name offered for a saved game&apos;s file when its board has no deal number; &quot;.tessarine&quot; follows. One short word fit for a file&apos;s name.</extracomment>
        <translation>jogo</translation>
    </message>
    <message>
        <source>The game cannot be saved: %1.</source>
        <extracomment>%1 is why, such as: &quot;…/4-2718281828.tessarine&quot; cannot be written.</extracomment>
        <translation>Não é possível salvar o jogo: %1.</translation>
    </message>
    <message>
        <source>Game Not Saved</source>
        <translation>Jogo não salvo</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <extracomment>Why a saved game cannot be opened, on its own line.</extracomment>
        <translation>Esse arquivo não existe.</translation>
    </message>
    <message>
        <source>its board cannot be reached by sliding tiles.</source>
        <translation>Seu tabuleiro não pode ser alcançado deslizando as peças.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; cannot be opened:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file&apos;s name; %2 the reason, a sentence of its own on the next line, such as: it is cut short.</extracomment>
        <translation>Não é possível abrir o jogo “%1”:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Game Not Opened</source>
        <translation>Jogo não aberto</translation>
    </message>
    <message>
        <source>Play a Deal</source>
        <extracomment>The title of the dialog the board&apos;s menu item &quot;Play a Deal…&quot; opens, and the label of its one field, where the player types a deal number.</extracomment>
        <translation>Jogar uma partida</translation>
    </message>
    <message>
        <source>The deal&apos;s number, such as 4-2718281828:</source>
        <translation>O número da partida, por exemplo 4-2718281828:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a deal number: a size from 3 to 7, a dash and up to ten digits, such as 4-2718281828.</source>
        <extracomment>%1 is what the player typed; 4 is the board&apos;s size, 2718281828 the deal.</extracomment>
        <translation>“%1” não é um número de partida: um tamanho de 3 a 7, um hífen e até dez dígitos, por exemplo 4-2718281828.</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB, too large to be a saved game.</source>
        <extracomment>Why a saved game cannot be opened: a sentence on its own line under &apos;The game &quot;…&quot; cannot be opened:&apos;. &quot;it&quot; is the file.</extracomment>
        <translation>Ele tem mais de 1 MiB, grande demais para ser um jogo salvo.</translation>
    </message>
    <message>
        <source>it is not a game saved by Tessarine.</source>
        <translation>Ele não é um jogo salvo pelo Tessarine.</translation>
    </message>
    <message>
        <source>it was saved by a newer version of Tessarine.</source>
        <translation>Ele foi salvo por uma versão mais nova do Tessarine.</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>Ele está incompleto.</translation>
    </message>
    <message>
        <source>its line %1 is damaged.</source>
        <extracomment>%1 is the number of the file&apos;s line that cannot be read.</extracomment>
        <translation>Sua linha %1 está danificada.</translation>
    </message>
    <message>
        <source>its move %1 cannot be made.</source>
        <extracomment>%1 is the number of the saved move, counted from the game&apos;s start.</extracomment>
        <translation>Sua jogada %1 não pode ser feita.</translation>
    </message>
    <message>
        <source>its game is already won.</source>
        <translation>Seu jogo já está ganho.</translation>
    </message>
    <message>
        <source>The picture the tiles are cut from, as the finished board shows it. Right-click to choose the part of it to play, or to load another</source>
        <translation>A imagem da qual as peças são recortadas, como o tabuleiro completo a mostra. Clique com o botão direito para escolher a parte a jogar ou carregar outra</translation>
    </message>
    <message>
        <source>it counts fewer tries than the moves it can take back.</source>
        <translation>Ele conta menos jogadas do que as que podem ser desfeitas.</translation>
    </message>
</context>
<context>
    <name>tessarine::HowToPlayWindow</name>
    <message>
        <source>How to Play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Undo&lt;/b&gt; takes the last move back, and &lt;b&gt;Redo&lt;/b&gt; makes it again; each counts as a try.</source>
        <translation>&lt;b&gt;Desfazer&lt;/b&gt; volta a última jogada, e &lt;b&gt;Refazer&lt;/b&gt; a faz de novo; cada uma conta como jogada.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt; outlines, for a moment, the tile to move next on a shortest way home.</source>
        <translation>&lt;b&gt;Dica&lt;/b&gt; destaca por um momento a peça a mover em seguida por um caminho mais curto até a solução.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Solve&lt;/b&gt; plays the rest of the way for you, a move at a time; any key or click stops it. A game the computer finished is not kept among the best results.</source>
        <translation>&lt;b&gt;Resolver&lt;/b&gt; joga o resto da partida por você, uma jogada de cada vez; qualquer tecla ou clique o interrompe. Uma partida terminada pelo computador não entra nos melhores resultados.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Restart&lt;/b&gt; deals the same board again, from no tries and 0:0.</source>
        <translation>&lt;b&gt;Recomeçar&lt;/b&gt; distribui o mesmo tabuleiro de novo, com zero jogadas e 0:0.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Show Tile Numbers&lt;/b&gt; writes each tile&apos;s number in its corner, for pictures whose tiles are hard to tell apart.</source>
        <translation>&lt;b&gt;Mostrar números&lt;/b&gt; escreve o número de cada peça no seu canto, para imagens cujas peças são difíceis de distinguir.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Best Results&lt;/b&gt; shows the best time and the fewest tries for each size.</source>
        <translation>&lt;b&gt;Melhores resultados&lt;/b&gt; mostra o melhor tempo e o menor número de jogadas de cada tamanho.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Paste Picture&lt;/b&gt; takes a picture from the clipboard.</source>
        <translation>&lt;b&gt;Colar imagem&lt;/b&gt; pega uma imagem da área de transferência.</translation>
    </message>
    <message>
        <source>&lt;b&gt;How to Play&lt;/b&gt; opens this window.</source>
        <translation>&lt;b&gt;Como jogar&lt;/b&gt; abre esta janela.</translation>
    </message>
    <message>
        <source>While a game runs, slide the tile beside the blank: Left slides the tile on the blank&apos;s right into it, and so on.</source>
        <translation>Durante uma partida, desliza a peça ao lado do espaço vazio: a seta esquerda desliza para ele a peça à direita do espaço vazio, e assim por diante.</translation>
    </message>
    <message>
        <source>Start: deal a new board.</source>
        <translation>Iniciar: distribui um novo tabuleiro.</translation>
    </message>
    <message>
        <source>Load Picture: play with a picture of your own.</source>
        <translation>Carregar imagem: para jogar com uma imagem sua.</translation>
    </message>
    <message>
        <source>Pause the game and hide the board; Resume it.</source>
        <translation>Pausa a partida e esconde o tabuleiro; Retomar a continua.</translation>
    </message>
    <message>
        <source>About the game.</source>
        <translation>Sobre o jogo.</translation>
    </message>
    <message>
        <source>Hint: outline the tile to move next.</source>
        <translation>Dica: destaca a peça a mover em seguida.</translation>
    </message>
    <message>
        <source>Undo the last move.</source>
        <translation>Desfaz a última jogada.</translation>
    </message>
    <message>
        <source>Redo the last move taken back.</source>
        <translation>Refaz a última jogada desfeita.</translation>
    </message>
    <message>
        <source>Paste a picture, or a copied picture file.</source>
        <translation>Cola uma imagem ou um arquivo de imagem copiado.</translation>
    </message>
    <message>
        <source>This help.</source>
        <translation>Esta ajuda.</translation>
    </message>
    <message>
        <source>Move between the window&apos;s controls.</source>
        <translation>Passa de um controle a outro da janela.</translation>
    </message>
    <message>
        <source>The goal</source>
        <translation>O objetivo</translation>
    </message>
    <message>
        <source>The picture on the left is cut into tiles, which are dealt onto the board on the right with one grey blank. Slide the tiles back home until the board shows the picture whole, with the blank at the bottom right. The fewer tries and the less time, the better.</source>
        <translation>A imagem à esquerda é recortada em peças, distribuídas no tabuleiro à direita com um espaço vazio cinza. Deslize as peças de volta ao lugar até o tabuleiro mostrar a imagem inteira, com o espaço vazio no canto inferior direito. Quanto menos jogadas e menos tempo, melhor.</translation>
    </message>
    <message>
        <source>Moving the tiles</source>
        <translation>Movendo as peças</translation>
    </message>
    <message>
        <source>Press Start, or pick a size from 3 to 7 under &quot;Number of divisions to be made on picture:&quot;. Then slide a tile next to the blank into it: with the arrow pad at the bottom left, with the arrow keys, or with the mouse: click a tile in the blank&apos;s row or column, and it slides with every tile between it and the blank. You can also drag such a tile toward the blank.</source>
        <translation>Clique em Iniciar ou escolha um tamanho de 3 a 7 em “Número de peças por lado da imagem:”. Depois deslize para o espaço vazio uma peça ao lado dele: com as setas no canto inferior esquerdo, com as teclas de seta ou com o mouse: clique em uma peça da linha ou da coluna do espaço vazio, e ela desliza com todas as peças entre ela e o espaço vazio. Você também pode arrastar uma dessas peças em direção ao espaço vazio.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>The board&apos;s menu</source>
        <translation>O menu do tabuleiro</translation>
    </message>
    <message>
        <source>Right-click the board, or press Shift+F10 or the Menu key, for its menu:</source>
        <translation>Para abrir o menu, clique com o botão direito no tabuleiro ou pressione Shift+F10 ou a tecla Menu:</translation>
    </message>
    <message>
        <source>Your own pictures</source>
        <translation>Suas próprias imagens</translation>
    </message>
    <message>
        <source>Press Load Picture to play with a picture of your own, at least 263 × 263 pixels. You can also drop a picture file on the window, paste one, or name one when you start the game: &lt;tt&gt;tessarine photo.jpg&lt;/tt&gt;. A new picture comes to the board at the next move or game.</source>
        <translation>Clique em Carregar imagem para jogar com uma imagem sua, de pelo menos 263 × 263 pixels. Você também pode soltar um arquivo de imagem na janela, colar uma ou indicar uma ao iniciar o jogo: &lt;tt&gt;tessarine foto.jpg&lt;/tt&gt;. A nova imagem chega ao tabuleiro na próxima jogada ou partida.</translation>
    </message>
    <message>
        <source>What the game keeps</source>
        <translation>O que o jogo guarda</translation>
    </message>
    <message>
        <source>&lt;b&gt;Play a Deal&lt;/b&gt; deals the board of a deal number, such as 4-2718281828: the same board on any computer, to race a friend on.</source>
        <translation>&lt;b&gt;Jogar uma partida&lt;/b&gt; distribui o tabuleiro de um número de partida, por exemplo 4-2718281828: o mesmo tabuleiro em qualquer computador, para apostar corrida com um amigo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Open Game&lt;/b&gt; and &lt;b&gt;Save Game&lt;/b&gt; read and write a game in a file of your choosing, with all its moves, to play on later or to hand on.</source>
        <translation>&lt;b&gt;Abrir jogo&lt;/b&gt; e &lt;b&gt;Salvar jogo&lt;/b&gt; leem e gravam um jogo em um arquivo de sua escolha, com todas as jogadas, para continuar depois ou passar adiante.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copy Deal Number&lt;/b&gt; copies the number of the board you are playing.</source>
        <translation>&lt;b&gt;Copiar número da partida&lt;/b&gt; copia o número do tabuleiro em que você está jogando.</translation>
    </message>
    <message>
        <source>Exit the game, keeping it for the next start.</source>
        <translation>Sai do jogo, guardando-o para o próximo início.</translation>
    </message>
    <message>
        <source>Save the game in a file.</source>
        <translation>Salva o jogo em um arquivo.</translation>
    </message>
    <message>
        <source>Open a saved game.</source>
        <translation>Abre um jogo salvo.</translation>
    </message>
    <message>
        <source>A game you leave unfinished, by Exit, the close box or the end of your session, is kept and comes back paused at the next start; so does a game whose window you hide or minimise, which pauses meanwhile. Right after Start, a size pick, Open Game or Play a Deal, and until the new game&apos;s first move, Undo brings back the game you left. A game you win, or that Solve finished, is not kept.</source>
        <translation>Um jogo que você deixa sem terminar, por Sair, pelo botão de fechar ou pelo fim da sessão, é guardado e volta pausado no próximo início; o mesmo vale para um jogo cuja janela você oculta ou minimiza, que fica pausado enquanto isso. Logo depois de Iniciar, da escolha de um tamanho, de Abrir jogo ou de Jogar uma partida, e até a primeira jogada do novo jogo, Desfazer traz de volta o jogo que você deixou. Um jogo que você vence, ou que Resolver terminou, não é guardado.</translation>
    </message>
    <message>
        <source>The kept games and your best results are in the game&apos;s own folder of your data (&lt;tt&gt;~/.local/share/Vantrell/Tessarine&lt;/tt&gt;); saved games are where you save them. Only a fresh deal played from its start counts among the best results.</source>
        <translation>Os jogos guardados e seus melhores resultados ficam na pasta do próprio jogo entre seus dados (&lt;tt&gt;~/.local/share/Vantrell/Tessarine&lt;/tt&gt;); os jogos salvos ficam onde você os salvar. Só uma partida nova jogada desde o início conta para os melhores resultados.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Choose the Part&lt;/b&gt; shows your picture whole, with the square the tiles are cut from over it. Drag the square to move it, or a corner of it to resize it, from the box&apos;s size to the picture&apos;s shorter side; the wheel and + and − resize it too, and the arrow keys move it. Enter plays it from the next move or game; Escape leaves it as it was.</source>
        <translation>&lt;b&gt;Escolher a parte&lt;/b&gt; mostra a sua imagem inteira, com o quadrado do qual as peças são recortadas por cima. Arraste o quadrado para movê-lo, ou um canto dele para redimensioná-lo, do tamanho do quadro até o lado menor da imagem; a roda do mouse e + e − também o redimensionam, e as setas o movem. Enter o põe em jogo a partir da próxima jogada ou partida; Esc o deixa como estava.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fit the Whole Picture&lt;/b&gt;, ticked at the start, plays a picture&apos;s centred square scaled down to the box; unticked, its top-left corner at its natural size. It holds for every picture you take, and sets aside a part you chose.</source>
        <translation>&lt;b&gt;Ajustar a imagem inteira&lt;/b&gt;, marcada no início, põe em jogo o quadrado central da imagem reduzido ao quadro; desmarcada, o canto superior esquerdo no tamanho natural. Vale para toda imagem que você usar e deixa de lado uma parte escolhida.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zoom In&lt;/b&gt; and &lt;b&gt;Zoom Out&lt;/b&gt; draw the whole window larger or smaller, a quarter at a time, as a screen that much denser would show it; &lt;b&gt;Normal Size&lt;/b&gt; brings it back to 100 %. &lt;b&gt;Fill the Screen&lt;/b&gt; makes it as large as the screen has room for, and chosen again, as it was. The game goes on as it was, and the zoom is kept for the next start.</source>
        <translation>&lt;b&gt;Ampliar&lt;/b&gt; e &lt;b&gt;Reduzir&lt;/b&gt; desenham a janela inteira maior ou menor, um quarto por vez, como uma tela proporcionalmente mais densa a mostraria; &lt;b&gt;Tamanho normal&lt;/b&gt; a traz de volta a 100 %. &lt;b&gt;Preencher a tela&lt;/b&gt; a deixa tão grande quanto a tela permite e, escolhido de novo, a deixa como estava. O jogo continua como estava, e o zoom é mantido para a próxima vez que o jogo for iniciado.</translation>
    </message>
    <message>
        <source>Zoom in: the whole window a step larger.</source>
        <translation>Ampliar: a janela inteira um passo maior.</translation>
    </message>
    <message>
        <source>Zoom out: the whole window a step smaller.</source>
        <translation>Reduzir: a janela inteira um passo menor.</translation>
    </message>
    <message>
        <source>The window at its normal size.</source>
        <translation>A janela no tamanho normal.</translation>
    </message>
    <message>
        <source>Fill the screen with the window; again, as it was.</source>
        <translation>Preenche a tela com a janela; de novo, como estava.</translation>
    </message>
    <message>
        <source>Open the board&apos;s menu, or the picture&apos;s where it has the focus.</source>
        <translation>Abre o menu do tabuleiro, ou o da imagem quando ela tem o foco.</translation>
    </message>
    <message>
        <source>Right-click the picture on the left for its own menu: Load Picture, Paste Picture, Choose the Part and Fit the Whole Picture.</source>
        <translation>Clique com o botão direito na imagem à esquerda para abrir o menu dela: Carregar imagem, Colar imagem, Escolher a parte e Ajustar a imagem inteira.</translation>
    </message>
</context>
<context>
    <name>tessarine::PartChooser</name>
    <message>
        <source>Choose the Part</source>
        <translation>Escolher a parte</translation>
    </message>
    <message>
        <source>Drag the square to move it, or a corner to resize it; the arrow keys move it, the wheel and + and − resize it. Enter plays it at the next move or game.</source>
        <translation>Arraste o quadrado para movê-lo, ou um canto para redimensioná-lo; as setas o movem, a roda do mouse e + e − o redimensionam. Enter o põe em jogo na próxima jogada ou partida.</translation>
    </message>
</context>
<context>
    <name>tessarine::PartView</name>
    <message>
        <source>The part of the picture to play</source>
        <translation>A parte da imagem a jogar</translation>
    </message>
</context>
<context>
    <name>tessarine::PictureSource</name>
    <message>
        <source>There is no picture on the clipboard to paste.</source>
        <translation>Não há nenhuma imagem na área de transferência para colar.</translation>
    </message>
    <message>
        <source>Picture Not Loaded</source>
        <translation>Imagem não carregada</translation>
    </message>
    <message>
        <source>The Picture should be 4000 X 4000 <byte value="xd"/>
<byte value="xd"/>
Selected picture size was Height : %1 Width %2</source>
        <translation>A imagem deve ter 4000 X 4000 <byte value="xd"/>
<byte value="xd"/>
Tamanho da imagem escolhida: altura %1, largura %2</translation>
    </message>
    <message>
        <source>Picture Rejected</source>
        <translation>Imagem recusada</translation>
    </message>
    <message>
        <source>It needs at least %1 × %1 pixels; this one is %2 × %3.</source>
        <extracomment>A third line under the two above, in the picture&apos;s own pixels: width × height, then this picture&apos;s.</extracomment>
        <translation>São necessários pelo menos %1 × %1 pixels; esta tem %2 × %3.</translation>
    </message>
</context>
</TS>
