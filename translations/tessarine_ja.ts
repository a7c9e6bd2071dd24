<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
        <translation>プレイヤーのデータを置くフォルダーがわかりません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be a file of best results</source>
        <translation>「%1」はベスト記録のファイルにしては大きすぎます</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written by a newer version of Tessarine</source>
        <translation>「%1」は新しいバージョンの Tessarine で書かれています</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file of Tessarine&apos;s best results</source>
        <translation>「%1」は Tessarine のベスト記録のファイルではありません</translation>
    </message>
    <message>
        <source>%1 × %1</source>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>A new best time and the fewest tries yet for %1!</source>
        <translation>%1 でベストタイムと最少手数を更新しました！</translation>
    </message>
    <message>
        <source>A new best time for %1!</source>
        <translation>%1 でベストタイムを更新しました！</translation>
    </message>
    <message>
        <source>Fewest tries yet for %1!</source>
        <translation>%1 で最少手数を更新しました！</translation>
    </message>
    <message>
        <source>This win could not be kept among the best results: %1.</source>
        <translation>この勝利をベスト記録に保存できませんでした: %1。</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>No game dealt yet</source>
        <extracomment>Not shown: what a screen reader says of the board.</extracomment>
        <translation>まだゲームが始まっていません</translation>
    </message>
    <message numerus="yes">
        <source>Solved: all %n tiles home, the picture is whole</source>
        <translation>
            <numerusform>完成: %n 枚のタイルがすべて元の位置にあり、画像がそろいました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blank at row %1, column %2; %3 of %n tiles home</source>
        <extracomment>Not shown: what a screen reader says of the board. %3 tiles of %n are in their home cells; rows and columns count from 1 at the top left.</extracomment>
        <translation>
            <numerusform>空きマスは %1 行 %2 列、%n 枚中 %3 枚が元の位置</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>one picture at a time, not %1 and %2</source>
        <translation>画像は一度に一つだけです（%1 と %2 は同時に指定できません）</translation>
    </message>
    <message>
        <source>%1 is not a deal number, such as 4-2718281828</source>
        <extracomment>A mistake on the command line: %1 is what followed --deal.</extracomment>
        <translation>%1 は配置番号ではありません（例: 4-2718281828）</translation>
    </message>
    <message>
        <source>--deal needs a deal number, such as 4-2718281828</source>
        <extracomment>A mistake on the command line: --deal came last.</extracomment>
        <translation>--deal には配置番号が必要です（例: 4-2718281828）</translation>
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
        <translation>使い方: tessarine [オプション] [--] [画像]
スライドパズル: タイルを元の位置に動かして画像を完成させます。

引数:
  画像           遊ぶ BMP、GIF、JPEG、PNG、WebP、HEIC、AVIF 画像。
                 「画像を開く」と同じように読み込み、全体が収まるように
                 合わせます

オプション:
  --natural      画像を全体に合わせず、左上隅から実寸で表示します
  --deal 番号    その配置番号の盤で始めます（例: 4-2718281828）
  -h, --help     このヘルプを表示して終了します
  -v, --version  バージョンを表示して終了します
  --             続く引数は - で始まっていても画像として扱います
</translation>
    </message>
    <message>
        <source>%1 is not a zoom: a percentage from 100 to 1000 in steps of 25, such as 150</source>
        <extracomment>--zoom&apos;s value was not one of the zoom&apos;s steps.</extracomment>
        <translation>%1 は倍率ではありません（100 から 1000 まで 25 刻みのパーセント。例: 150）</translation>
    </message>
    <message>
        <source>--zoom needs a percentage, such as 150</source>
        <translation>--zoom には倍率のパーセントが必要です（例: 150）</translation>
    </message>
    <message>
        <source>  --zoom PERCENT draw the whole window larger for this run: 100 to 1000 in
                 steps of 25, as far as the screen has room
</source>
        <extracomment>The answer to --help goes on with these lines, before -h, --help: keep the option&apos;s name and the column the description starts in.</extracomment>
        <translation>  --zoom 倍率    今回の起動に限りウィンドウ全体を拡大して描画します。100 から
                 1000 まで 25 刻みのパーセントで、画面に収まる範囲まで
</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Save Game</source>
        <extracomment>The titles of the file dialogs that save a game and open a saved one.</extracomment>
        <translation>ゲームを保存</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>ゲームを開く</translation>
    </message>
</context>
<context>
    <name>KeptFiles</name>
    <message>
        <source>no folder is known for the player&apos;s data</source>
        <translation>プレイヤーのデータを置くフォルダーがわかりません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file where a folder should be</source>
        <translation>フォルダーがあるべき場所に「%1」というファイルがあります</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a file</source>
        <translation>「%1」はファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file</source>
        <translation>「%1」は通常のファイルではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read%2</source>
        <translation>「%1」を読み込めません%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written, as it is read-only</source>
        <translation>「%1」は読み取り専用のため書き込めません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written%2</source>
        <translation>「%1」に書き込めません%2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made%2</source>
        <translation>フォルダー「%1」を作成できません%2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written%2</source>
        <translation>フォルダー「%1」に書き込めません%2</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The file &quot;%1&quot; cannot be loaded:<byte value="xd"/>
%2</source>
        <extracomment>A message box&apos;s text. %1 is the file&apos;s name; %2, on a line of its own, is one of the reasons below, each a sentence about the file.</extracomment>
        <translation>ファイル「%1」を読み込めません:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <extracomment>A picture&apos;s width by its height, as %1 in the reasons below.</extracomment>
        <translation>%L1 × %L2 ピクセル</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>ファイルが途中で切れています。</translation>
    </message>
    <message>
        <source>it is a kind of %1 picture this game cannot read.</source>
        <translation>このゲームでは読めない種類の %1 画像です。</translation>
    </message>
    <message>
        <source>at %1 it is too large to load safely.</source>
        <translation>%1 は大きすぎて安全に読み込めません。</translation>
    </message>
    <message>
        <source>at %1 it is too large to load quickly.</source>
        <translation>%1 は大きすぎてすぐには読み込めません。</translation>
    </message>
    <message>
        <source>at %1 this progressive JPEG is too large to load safely; saved as a standard (baseline) JPEG it would load.</source>
        <translation>%1 のこのプログレッシブ JPEG は大きすぎて安全に読み込めません。標準 (ベースライン) JPEG で保存し直せば読み込めます。</translation>
    </message>
    <message>
        <source>it is a progressive JPEG in too many passes to load quickly; saved as a standard (baseline) JPEG it would load.</source>
        <translation>このプログレッシブ JPEG はパス数が多すぎてすぐには読み込めません。標準 (ベースライン) JPEG で保存し直せば読み込めます。</translation>
    </message>
    <message>
        <source>it cannot be read to its end.</source>
        <translation>最後まで読み込めません。</translation>
    </message>
    <message>
        <source>its reading was abandoned.</source>
        <translation>読み込みを中止しました。</translation>
    </message>
    <message>
        <source>it is a damaged picture.</source>
        <translation>画像が壊れています。</translation>
    </message>
    <message>
        <source>it does not exist.</source>
        <translation>ファイルがありません。</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>読み込めません (%1)。</translation>
    </message>
    <message>
        <source>it is a folder, not a picture.</source>
        <translation>画像ではなくフォルダーです。</translation>
    </message>
    <message>
        <source>it is not a picture file.</source>
        <translation>画像ファイルではありません。</translation>
    </message>
    <message>
        <source>it is empty.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <source>it is too large to be a picture for this game.</source>
        <translation>このゲームの画像にしては大きすぎます。</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>読み込めません。</translation>
    </message>
    <message>
        <source>Bitmap Files (*.bmp)</source>
        <extracomment>A filter of the file dialog: keep the pattern in parentheses.</extracomment>
        <translation>ビットマップ ファイル (*.bmp)</translation>
    </message>
    <message>
        <source>Gif Files (*.gif)</source>
        <translation>GIF ファイル (*.gif)</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg)</source>
        <translation>JPEG ファイル (*.jpg)</translation>
    </message>
    <message>
        <source>Png Files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>WebP ファイル (*.webp)</translation>
    </message>
    <message>
        <source>at %1 it is too large to read.</source>
        <translation>%1 は大きすぎて読み込めません。</translation>
    </message>
    <message>
        <source>it is too large to read.</source>
        <translation>大きすぎて読み込めません。</translation>
    </message>
    <message>
        <source>it took too long to read.</source>
        <translation>読み込みに時間がかかりすぎました。</translation>
    </message>
    <message>
        <source>the game&apos;s own reader of %1 pictures is missing.</source>
        <translation>ゲーム付属の %1 画像読み込みプログラムが見つかりません。</translation>
    </message>
    <message>
        <source>it is not a BMP, GIF, JPEG, PNG, WebP, HEIC or AVIF picture.</source>
        <translation>BMP、GIF、JPEG、PNG、WebP、HEIC、AVIF のどの画像でもありません。</translation>
    </message>
    <message>
        <source>HEIC/HEIF Pictures (*.heic;*.heif)</source>
        <translation>HEIC/HEIF 画像 (*.heic;*.heif)</translation>
    </message>
    <message>
        <source>AVIF Pictures (*.avif)</source>
        <translation>AVIF 画像 (*.avif)</translation>
    </message>
    <message>
        <source>The pasted picture cannot be loaded:<byte value="xd"/>
%1</source>
        <extracomment>A message box&apos;s text when a paste fails. %1, on a line of its own, is one of the reasons below, each a sentence about the picture.</extracomment>
        <translation>貼り付けた画像を読み込めません:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>PictureSource</name>
    <message>
        <source>Pictures (*.bmp;*.jpg;*.gif)</source>
        <translation>画像 (*.bmp;*.jpg;*.gif)</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>すべての画像</translation>
    </message>
</context>
<context>
    <name>tessarine::BestResultsWindow</name>
    <message>
        <source>Best Results</source>
        <translation>ベスト記録</translation>
    </message>
    <message>
        <source>Best results by board size</source>
        <translation>盤の大きさごとのベスト記録</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盤</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>ベストタイム</translation>
    </message>
    <message>
        <source>Set on</source>
        <translation>達成日</translation>
    </message>
    <message>
        <source>Fewest tries</source>
        <translation>最少手数</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>%1 Minutes</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>The best results cannot be read: %1.</source>
        <translation>ベスト記録を読み込めません: %1。</translation>
    </message>
</context>
<context>
    <name>tessarine::BoardMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>ヒント(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>自動で解く(&amp;S)</translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <translation>最初から(&amp;T)</translation>
    </message>
    <message>
        <source>Show Tile &amp;Numbers</source>
        <translation>タイル番号を表示(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Best Results…</source>
        <translation>ベスト記録(&amp;B)…</translation>
    </message>
    <message>
        <source>&amp;Paste Picture</source>
        <translation>画像を貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Ho&amp;w to Play</source>
        <translation>遊び方(&amp;W)</translation>
    </message>
    <message>
        <source>Play a &amp;Deal…</source>
        <translation>番号を指定して遊ぶ(&amp;D)…</translation>
    </message>
    <message>
        <source>&amp;Open Game…</source>
        <translation>ゲームを開く(&amp;O)…</translation>
    </message>
    <message>
        <source>Save &amp;Game…</source>
        <translation>ゲームを保存(&amp;G)…</translation>
    </message>
    <message>
        <source>&amp;Copy Deal Number</source>
        <extracomment>The board&apos;s menu: copies the number that deals the board on the board now, such as 4-2718281828, for the player to share.</extracomment>
        <translation>配置番号をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Copy Deal Number %1</source>
        <translation>配置番号 %1 をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Hint (getting ready…)</source>
        <extracomment>The solver reads or builds its tables; the item comes back by itself.</extracomment>
        <translation>ヒント(&amp;H)（準備中…）</translation>
    </message>
    <message>
        <source>&amp;Solve (getting ready…)</source>
        <translation>自動で解く(&amp;S)（準備中…）</translation>
    </message>
    <message>
        <source>&amp;Hint (working…)</source>
        <extracomment>The solver is finding the next move; the item comes back by itself.</extracomment>
        <translation>ヒント(&amp;H)（計算中…）</translation>
    </message>
    <message>
        <source>&amp;Solve (working…)</source>
        <translation>自動で解く(&amp;S)（計算中…）</translation>
    </message>
    <message>
        <source>Choose the P&amp;art…</source>
        <translation>範囲を選ぶ(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Fit the Whole Picture</source>
        <translation>画像全体を合わせる(&amp;F)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <extracomment>The board&apos;s menu: the whole window drawn larger, a step of 25 % at a time.</extracomment>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Zoom Out</source>
        <translation>縮小(&amp;Z)</translation>
    </message>
    <message>
        <source>Nor&amp;mal Size</source>
        <extracomment>The board&apos;s menu: the window back at 100 %.</extracomment>
        <translation>標準サイズ(&amp;M)</translation>
    </message>
    <message>
        <source>Fill the Scr&amp;een</source>
        <extracomment>The board&apos;s menu: the window as large as the screen has room for.</extracomment>
        <translation>画面いっぱいに表示(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>画像を開く(&amp;L)…</translation>
    </message>
</context>
<context>
    <name>tessarine::BoardView</name>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
</context>
<context>
    <name>tessarine::GameWindow</name>
    <message>
        <source>Last Key</source>
        <extracomment>Caption in the top edge of a frame 169 px wide: at most 145 px.</extracomment>
        <translation>最後のキー</translation>
    </message>
    <message>
        <source>Last key</source>
        <extracomment>Not shown: what a screen reader calls the name of the last arrow key.</extracomment>
        <translation>最後のキー</translation>
    </message>
    <message>
        <source>About: Vantrell - Tessarine</source>
        <extracomment>Caption of the About panel, a frame 337 px wide: at most 313 px.</extracomment>
        <translation>このゲームについて: Vantrell - Tessarine</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Closes the About panel. A button of 65 x 17 px: about 59 px; no access key.</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Exit About</source>
        <extracomment>Not shown: what a screen reader calls the button that closes the About panel.</extracomment>
        <translation>「このゲームについて」を閉じる</translation>
    </message>
    <message>
        <source>To move left press the &apos;Left Arrow Key&apos;, to move right press the &apos;Right Arrow Key&apos;, and so on.</source>
        <extracomment>On the About panel: two lines of 289 px.</extracomment>
        <translation>左へ動かすには「左矢印キー」、右へ動かすには「右矢印キー」を押します。上下も同じです。</translation>
    </message>
    <message>
        <source>Programmer: Kestrovin                                                                      To move pieces with out clicking arrows on bottom left hand corner, use the arrow keys.</source>
        <extracomment>On the About panel: three lines of 321 px. The credit stands alone on the first line (the spaces push the rest onto the next; a line break 
 does the same), the help takes the other two.</extracomment>
        <translation>プログラマー: Kestrovin
左下の矢印をクリックしなくても、矢印キーでタイルを動かせます。</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A button of 153 x 25 px: at most about 145 px.</extracomment>
        <translation>このゲームについて(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Ends the game. A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Board size</source>
        <extracomment>Not shown: what a screen reader calls the frame of the size list.</extracomment>
        <translation>盤の大きさ</translation>
    </message>
    <message>
        <source>Number of divisions to be made on picture</source>
        <extracomment>Not shown: what a screen reader calls the list of sizes, 3 to 7.</extracomment>
        <translation>画像の一辺の分割数</translation>
    </message>
    <message>
        <source>Number of divisions to be made on picture:</source>
        <extracomment>Above the list of board sizes (3 to 7 tiles a side): two lines of 157 px.</extracomment>
        <translation>画像の一辺の分割数:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>Tries and time</source>
        <extracomment>Not shown: what a screen reader calls the frame of the count and the clock.</extracomment>
        <translation>手数と時間</translation>
    </message>
    <message>
        <source>Tries made</source>
        <extracomment>Not shown: what a screen reader calls the count of moves.</extracomment>
        <translation>手数</translation>
    </message>
    <message>
        <source>Tries made:</source>
        <extracomment>The count of moves so far follows 72 px from its start: at most 68 px.</extracomment>
        <translation>手数:</translation>
    </message>
    <message>
        <source>Time taken</source>
        <extracomment>Not shown: what a screen reader calls the clock.</extracomment>
        <translation>経過時間</translation>
    </message>
    <message>
        <source>Time taken :</source>
        <extracomment>The clock follows 72 px from its start: at most 68 px.</extracomment>
        <translation>経過時間:</translation>
    </message>
    <message>
        <source>Source picture</source>
        <extracomment>Not shown: what a screen reader calls the picture the tiles come from.</extracomment>
        <translation>元の画像</translation>
    </message>
    <message>
        <source>&amp;Load Picture</source>
        <extracomment>A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>画像を開く(&amp;L)</translation>
    </message>
    <message>
        <source>Arrow pad</source>
        <extracomment>Not shown: what a screen reader calls the four arrow buttons together.</extracomment>
        <translation>矢印ボタン</translation>
    </message>
    <message>
        <source>Move down</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>下へ動かす</translation>
    </message>
    <message>
        <source>Move left</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>左へ動かす</translation>
    </message>
    <message>
        <source>Move right</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>右へ動かす</translation>
    </message>
    <message>
        <source>Move up</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>上へ動かす</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>Not shown: what a screen reader calls the board of tiles.</extracomment>
        <translation>盤</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Deals a new game. A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>スタート(&amp;S)</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>The picture the tiles are cut from</source>
        <translation>タイルの元になる画像</translation>
    </message>
    <message>
        <source>%1 Minutes</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>Hint and Solve cannot help just now: %1.</source>
        <translation>今はヒントも自動で解くも使えません: %1。</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>再開(&amp;R)</translation>
    </message>
    <message numerus="yes">
        <source>The computer solved the puzzle for you, in %n tries.</source>
        <translation>
            <numerusform>コンピューターが %n 手でパズルを解きました。</numerusform>
        </translation>
    </message>
    <message>
        <source>You have won the Game.....<byte value="xd"/>
<byte value="xd"/>
Keep Smiling .... :-)</source>
        <translation>ゲームクリア！.....<byte value="xd"/>
<byte value="xd"/>
いつも笑顔で .... :-)</translation>
    </message>
    <message>
        <source>DejaVu Sans</source>
        <extracomment>The face the window is drawn in: one family that has every letter of the language, so that no other face is looked for (Qt&apos;s search costs start-up a fifth). DejaVu Sans has Latin, Greek and Cyrillic.</extracomment>
        <translation>VL PGothic</translation>
    </message>
    <message>
        <source>Right-click for Hint, Undo, Solve and more</source>
        <translation>右クリックでヒント、元に戻す、自動で解くなど</translation>
    </message>
    <message>
        <source>Stops the clock and hides the board until you resume</source>
        <translation>再開するまで時計を止め、盤を隠します</translation>
    </message>
    <message>
        <source>Hint: getting ready…</source>
        <translation>ヒント: 準備中…</translation>
    </message>
    <message>
        <source>Your game cannot be kept for the next start: %1.</source>
        <extracomment>%1 is why, such as: the folder &quot;…&quot; cannot be made.</extracomment>
        <translation>ゲームを次回の起動まで残しておけません: %1。</translation>
    </message>
    <message>
        <source>This game is not counted among the best results, as it was not played from a fresh deal.</source>
        <extracomment>Added to the win message: a game opened from a file, or taken back to an earlier game, cannot set a best result.</extracomment>
        <translation>このゲームは新しい配置から始めたものではないため、ベスト記録には数えられません。</translation>
    </message>
    <message>
        <source>The game left last time could not be brought back.</source>
        <extracomment>At start: the game kept when the player last left could not be read.</extracomment>
        <translation>前回中断したゲームを復元できませんでした。</translation>
    </message>
    <message>
        <source>Tessarine games (*.tessarine)</source>
        <extracomment>A filter of the file dialog for saved games: keep the pattern in brackets.</extracomment>
        <translation>Tessarine ゲーム (*.tessarine)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>The name offered for a saved game&apos;s file when its board has no deal number; &quot;.tessarine&quot; follows. One short word fit for a file&apos;s name.</extracomment>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>The game cannot be saved: %1.</source>
        <extracomment>%1 is why, such as: &quot;…/4-2718281828.tessarine&quot; cannot be written.</extracomment>
        <translation>ゲームを保存できません: %1。</translation>
    </message>
    <message>
        <source>Game Not Saved</source>
        <translation>ゲームを保存できませんでした</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <extracomment>Why a saved game cannot be opened, on its own line.</extracomment>
        <translation>そのファイルはありません。</translation>
    </message>
    <message>
        <source>its board cannot be reached by sliding tiles.</source>
        <translation>その盤はタイルを滑らせてもたどり着けない配置です。</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; cannot be opened:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file&apos;s name; %2 the reason, a sentence of its own on the next line, such as: it is cut short.</extracomment>
        <translation>ゲーム「%1」を開けません:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Game Not Opened</source>
        <translation>ゲームを開けませんでした</translation>
    </message>
    <message>
        <source>Play a Deal</source>
        <extracomment>The title of the dialog the board&apos;s menu item &quot;Play a Deal…&quot; opens, and the label of its one field, where the player types a deal number.</extracomment>
        <translation>番号を指定して遊ぶ</translation>
    </message>
    <message>
        <source>The deal&apos;s number, such as 4-2718281828:</source>
        <translation>配置番号（例: 4-2718281828）:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a deal number: a size from 3 to 7, a dash and up to ten digits, such as 4-2718281828.</source>
        <extracomment>%1 is what the player typed; 4 is the board&apos;s size, 2718281828 the deal.</extracomment>
        <translation>「%1」は配置番号ではありません。3 から 7 の大きさ、ハイフン、10 桁までの数字を 4-2718281828 のように続けます。</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB, too large to be a saved game.</source>
        <extracomment>Why a saved game cannot be opened: a sentence on its own line under &apos;The game &quot;…&quot; cannot be opened:&apos;. &quot;it&quot; is the file.</extracomment>
        <translation>ファイルが 1 MiB を超えており、保存したゲームにしては大きすぎます。</translation>
    </message>
    <message>
        <source>it is not a game saved by Tessarine.</source>
        <translation>Tessarine で保存したゲームではありません。</translation>
    </message>
    <message>
        <source>it was saved by a newer version of Tessarine.</source>
        <translation>新しいバージョンの Tessarine で保存されています。</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>ファイルが途中で切れています。</translation>
    </message>
    <message>
        <source>its line %1 is damaged.</source>
        <extracomment>%1 is the number of the file&apos;s line that cannot be read.</extracomment>
        <translation>%1 行目が壊れています。</translation>
    </message>
    <message>
        <source>its move %1 cannot be made.</source>
        <extracomment>%1 is the number of the saved move, counted from the game&apos;s start.</extracomment>
        <translation>%1 手目の移動ができません。</translation>
    </message>
    <message>
        <source>its game is already won.</source>
        <translation>そのゲームはすでにクリアしています。</translation>
    </message>
    <message>
        <source>The picture the tiles are cut from, as the finished board shows it. Right-click to choose the part of it to play, or to load another</source>
        <translation>タイルの元になる画像。完成した盤はこのようになります。右クリックで遊ぶ範囲を選んだり、別の画像を開いたりできます</translation>
    </message>
    <message>
        <source>it counts fewer tries than the moves it can take back.</source>
        <translation>手数が、取り消せる手の数より少なくなっています。</translation>
    </message>
</context>
<context>
    <name>tessarine::HowToPlayWindow</name>
    <message>
        <source>How to Play</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>&lt;b&gt;Undo&lt;/b&gt; takes the last move back, and &lt;b&gt;Redo&lt;/b&gt; makes it again; each counts as a try.</source>
        <translation>&lt;b&gt;元に戻す&lt;/b&gt;は最後の一手を取り消し、&lt;b&gt;やり直し&lt;/b&gt;はそれをもう一度行います。どちらも一手に数えます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt; outlines, for a moment, the tile to move next on a shortest way home.</source>
        <translation>&lt;b&gt;ヒント&lt;/b&gt;は、最短の道筋で次に動かすタイルを少しの間枠で囲んで示します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Solve&lt;/b&gt; plays the rest of the way for you, a move at a time; any key or click stops it. A game the computer finished is not kept among the best results.</source>
        <translation>&lt;b&gt;自動で解く&lt;/b&gt;は、残りを一手ずつ代わりに進めます。キーを押すかクリックすると止まります。コンピューターが完成させたゲームはベスト記録に残りません。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Restart&lt;/b&gt; deals the same board again, from no tries and 0:0.</source>
        <translation>&lt;b&gt;最初から&lt;/b&gt;は、同じ盤をもう一度並べ、手数 0、時間 0:0 から始めます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Show Tile Numbers&lt;/b&gt; writes each tile&apos;s number in its corner, for pictures whose tiles are hard to tell apart.</source>
        <translation>&lt;b&gt;タイル番号を表示&lt;/b&gt;は、各タイルの隅に番号を書きます。タイルの見分けがつきにくい画像に便利です。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Best Results&lt;/b&gt; shows the best time and the fewest tries for each size.</source>
        <translation>&lt;b&gt;ベスト記録&lt;/b&gt;は、大きさごとにベストタイムと最少手数を表示します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Paste Picture&lt;/b&gt; takes a picture from the clipboard.</source>
        <translation>&lt;b&gt;画像を貼り付け&lt;/b&gt;は、クリップボードから画像を取り込みます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;How to Play&lt;/b&gt; opens this window.</source>
        <translation>&lt;b&gt;遊び方&lt;/b&gt;は、このウィンドウを開きます。</translation>
    </message>
    <message>
        <source>While a game runs, slide the tile beside the blank: Left slides the tile on the blank&apos;s right into it, and so on.</source>
        <translation>ゲーム中、空きマスの隣のタイルを動かします。左キーなら空きマスの右のタイルが空きマスへ動きます。ほかの向きも同じです。</translation>
    </message>
    <message>
        <source>Start: deal a new board.</source>
        <translation>スタート: 新しい盤を並べます。</translation>
    </message>
    <message>
        <source>Load Picture: play with a picture of your own.</source>
        <translation>画像を開く: 自分の画像で遊びます。</translation>
    </message>
    <message>
        <source>Pause the game and hide the board; Resume it.</source>
        <translation>ゲームを一時停止して盤を隠します。再開で続けます。</translation>
    </message>
    <message>
        <source>About the game.</source>
        <translation>このゲームについて。</translation>
    </message>
    <message>
        <source>Hint: outline the tile to move next.</source>
        <translation>ヒント: 次に動かすタイルを枠で囲んで示します。</translation>
    </message>
    <message>
        <source>Undo the last move.</source>
        <translation>最後の一手を元に戻します。</translation>
    </message>
    <message>
        <source>Redo the last move taken back.</source>
        <translation>最後に戻した一手をやり直します。</translation>
    </message>
    <message>
        <source>Paste a picture, or a copied picture file.</source>
        <translation>画像、またはコピーした画像ファイルを貼り付けます。</translation>
    </message>
    <message>
        <source>This help.</source>
        <translation>このヘルプ。</translation>
    </message>
    <message>
        <source>Move between the window&apos;s controls.</source>
        <translation>ウィンドウのコントロール間を移動します。</translation>
    </message>
    <message>
        <source>The goal</source>
        <translation>目的</translation>
    </message>
    <message>
        <source>The picture on the left is cut into tiles, which are dealt onto the board on the right with one grey blank. Slide the tiles back home until the board shows the picture whole, with the blank at the bottom right. The fewer tries and the less time, the better.</source>
        <translation>左の画像はタイルに切り分けられ、灰色の空きマスひとつとともに右の盤に並べられます。タイルを滑らせて元の位置に戻し、空きマスを右下にして、盤に画像全体をそろえましょう。手数が少なく、時間が短いほど好成績です。</translation>
    </message>
    <message>
        <source>Moving the tiles</source>
        <translation>タイルの動かし方</translation>
    </message>
    <message>
        <source>Press Start, or pick a size from 3 to 7 under &quot;Number of divisions to be made on picture:&quot;. Then slide a tile next to the blank into it: with the arrow pad at the bottom left, with the arrow keys, or with the mouse: click a tile in the blank&apos;s row or column, and it slides with every tile between it and the blank. You can also drag such a tile toward the blank.</source>
        <translation>「スタート」を押すか、「画像の一辺の分割数:」で 3 から 7 の大きさを選びます。次に、空きマスの隣のタイルを空きマスへ滑らせます。左下の矢印ボタン、矢印キー、またはマウスを使います。マウスでは、空きマスと同じ行か列のタイルをクリックすると、そのタイルと空きマスの間のタイルがすべて一緒に動きます。そのようなタイルを空きマスの方へドラッグすることもできます。</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>The board&apos;s menu</source>
        <translation>盤のメニュー</translation>
    </message>
    <message>
        <source>Right-click the board, or press Shift+F10 or the Menu key, for its menu:</source>
        <translation>盤を右クリックするか、Shift+F10 またはメニューキーを押すと、盤のメニューが開きます:</translation>
    </message>
    <message>
        <source>Your own pictures</source>
        <translation>自分の画像</translation>
    </message>
    <message>
        <source>Press Load Picture to play with a picture of your own, at least 263 × 263 pixels. You can also drop a picture file on the window, paste one, or name one when you start the game: &lt;tt&gt;tessarine photo.jpg&lt;/tt&gt;. A new picture comes to the board at the next move or game.</source>
        <translation>「画像を開く」を押すと、263 × 263 ピクセル以上の自分の画像で遊べます。画像ファイルをウィンドウにドロップしたり、貼り付けたり、ゲームの起動時に指定したりすることもできます: &lt;tt&gt;tessarine photo.jpg&lt;/tt&gt;。新しい画像は次の手か次のゲームで盤に現れます。</translation>
    </message>
    <message>
        <source>What the game keeps</source>
        <translation>ゲームが保存するもの</translation>
    </message>
    <message>
        <source>&lt;b&gt;Play a Deal&lt;/b&gt; deals the board of a deal number, such as 4-2718281828: the same board on any computer, to race a friend on.</source>
        <translation>&lt;b&gt;番号を指定して遊ぶ&lt;/b&gt;は、4-2718281828 のような配置番号の盤を並べます。どのコンピューターでも同じ盤になるので、友達と競えます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Open Game&lt;/b&gt; and &lt;b&gt;Save Game&lt;/b&gt; read and write a game in a file of your choosing, with all its moves, to play on later or to hand on.</source>
        <translation>&lt;b&gt;ゲームを開く&lt;/b&gt;と&lt;b&gt;ゲームを保存&lt;/b&gt;は、すべての手を含めたゲームを好きなファイルに読み書きします。あとで続きを遊んだり、人に渡したりできます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copy Deal Number&lt;/b&gt; copies the number of the board you are playing.</source>
        <translation>&lt;b&gt;配置番号をコピー&lt;/b&gt;は、いま遊んでいる盤の番号をコピーします。</translation>
    </message>
    <message>
        <source>Exit the game, keeping it for the next start.</source>
        <translation>ゲームを終了し、次回の起動まで残しておきます。</translation>
    </message>
    <message>
        <source>Save the game in a file.</source>
        <translation>ゲームをファイルに保存します。</translation>
    </message>
    <message>
        <source>Open a saved game.</source>
        <translation>保存したゲームを開きます。</translation>
    </message>
    <message>
        <source>A game you leave unfinished, by Exit, the close box or the end of your session, is kept and comes back paused at the next start; so does a game whose window you hide or minimise, which pauses meanwhile. Right after Start, a size pick, Open Game or Play a Deal, and until the new game&apos;s first move, Undo brings back the game you left. A game you win, or that Solve finished, is not kept.</source>
        <translation>「終了」、閉じるボタン、セッションの終わりで未完成のまま離れたゲームは残され、次回の起動時に一時停止した状態で戻ります。ウィンドウを隠したり最小化したりしたゲームも同じで、その間は一時停止します。「スタート」、大きさの選択、「ゲームを開く」、「番号を指定して遊ぶ」の直後から新しいゲームの最初の一手までは、「元に戻す」で離れたゲームに戻れます。クリアしたゲームや「自動で解く」で完成したゲームは残りません。</translation>
    </message>
    <message>
        <source>The kept games and your best results are in the game&apos;s own folder of your data (&lt;tt&gt;~/.local/share/Vantrell/Tessarine&lt;/tt&gt;); saved games are where you save them. Only a fresh deal played from its start counts among the best results.</source>
        <translation>残されたゲームとベスト記録は、データ内のゲーム専用フォルダー（&lt;tt&gt;~/.local/share/Vantrell/Tessarine&lt;/tt&gt;）にあります。自分で保存したゲームは保存した場所にあります。ベスト記録に数えられるのは、新しい配置を最初から遊んだゲームだけです。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Choose the Part&lt;/b&gt; shows your picture whole, with the square the tiles are cut from over it. Drag the square to move it, or a corner of it to resize it, from the box&apos;s size to the picture&apos;s shorter side; the wheel and + and − resize it too, and the arrow keys move it. Enter plays it from the next move or game; Escape leaves it as it was.</source>
        <translation>&lt;b&gt;範囲を選ぶ&lt;/b&gt;は、画像全体の上に、タイルを切り出す正方形を重ねて表示します。正方形をドラッグすると移動し、角をドラッグすると、枠の大きさから画像の短い辺までの範囲で大きさを変えられます。ホイールや + と − でも大きさが変わり、矢印キーで移動します。Enter を押すと次の手か次のゲームから使われ、Esc を押すと元のままになります。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fit the Whole Picture&lt;/b&gt;, ticked at the start, plays a picture&apos;s centred square scaled down to the box; unticked, its top-left corner at its natural size. It holds for every picture you take, and sets aside a part you chose.</source>
        <translation>&lt;b&gt;画像全体を合わせる&lt;/b&gt;は最初はオンで、画像の中央の正方形を枠に合わせて縮小して使います。オフにすると、画像の左上隅を実寸で使います。この設定はどの画像にも適用され、選んだ範囲より優先されます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zoom In&lt;/b&gt; and &lt;b&gt;Zoom Out&lt;/b&gt; draw the whole window larger or smaller, a quarter at a time, as a screen that much denser would show it; &lt;b&gt;Normal Size&lt;/b&gt; brings it back to 100 %. &lt;b&gt;Fill the Screen&lt;/b&gt; makes it as large as the screen has room for, and chosen again, as it was. The game goes on as it was, and the zoom is kept for the next start.</source>
        <translation>&lt;b&gt;拡大&lt;/b&gt;と&lt;b&gt;縮小&lt;/b&gt;は、ウィンドウ全体を 4 分の 1 ずつ大きく、または小さく描画します。その分だけ高密度の画面で見たときと同じ表示になります。&lt;b&gt;標準サイズ&lt;/b&gt;で 100 % に戻ります。&lt;b&gt;画面いっぱいに表示&lt;/b&gt;は画面に収まる限り大きくし、もう一度選ぶと元に戻します。ゲームはそのまま続き、倍率は次回の起動まで保存されます。</translation>
    </message>
    <message>
        <source>Zoom in: the whole window a step larger.</source>
        <translation>拡大: ウィンドウ全体を一段階大きくします。</translation>
    </message>
    <message>
        <source>Zoom out: the whole window a step smaller.</source>
        <translation>縮小: ウィンドウ全体を一段階小さくします。</translation>
    </message>
    <message>
        <source>The window at its normal size.</source>
        <translation>ウィンドウを標準サイズに戻します。</translation>
    </message>
    <message>
        <source>Fill the screen with the window; again, as it was.</source>
        <translation>ウィンドウで画面を埋めます。もう一度押すと元に戻します。</translation>
    </message>
    <message>
        <source>Open the board&apos;s menu, or the picture&apos;s where it has the focus.</source>
        <translation>盤のメニューを開きます。画像にフォーカスがあるときは画像のメニューを開きます。</translation>
    </message>
    <message>
        <source>Right-click the picture on the left for its own menu: Load Picture, Paste Picture, Choose the Part and Fit the Whole Picture.</source>
        <translation>左の画像を右クリックすると、画像のメニューが開きます:「画像を開く」「画像を貼り付け」「範囲を選ぶ」「画像全体を合わせる」。</translation>
    </message>
</context>
<context>
    <name>tessarine::PartChooser</name>
    <message>
        <source>Choose the Part</source>
        <translation>範囲を選ぶ</translation>
    </message>
    <message>
        <source>Drag the square to move it, or a corner to resize it; the arrow keys move it, the wheel and + and − resize it. Enter plays it at the next move or game.</source>
        <translation>正方形をドラッグすると移動し、角をドラッグすると大きさが変わります。矢印キーで移動し、ホイールや + と − で大きさが変わります。Enter を押すと次の手か次のゲームから使われます。</translation>
    </message>
</context>
<context>
    <name>tessarine::PartView</name>
    <message>
        <source>The part of the picture to play</source>
        <translation>遊ぶ画像の範囲</translation>
    </message>
</context>
<context>
    <name>tessarine::PictureSource</name>
    <message>
        <source>There is no picture on the clipboard to paste.</source>
        <translation>クリップボードに貼り付けられる画像がありません。</translation>
    </message>
    <message>
        <source>Picture Not Loaded</source>
        <translation>画像を読み込めませんでした</translation>
    </message>
    <message>
        <source>The Picture should be 4000 X 4000 <byte value="xd"/>
<byte value="xd"/>
Selected picture size was Height : %1 Width %2</source>
        <translation>画像は 4000 X 4000 以上にしてください <byte value="xd"/>
<byte value="xd"/>
選んだ画像の大きさ: 高さ %1、幅 %2</translation>
    </message>
    <message>
        <source>Picture Rejected</source>
        <translation>画像を使えません</translation>
    </message>
    <message>
        <source>It needs at least %1 × %1 pixels; this one is %2 × %3.</source>
        <extracomment>A third line under the two above, in the picture&apos;s own pixels: width × height, then this picture&apos;s.</extracomment>
        <translation>少なくとも %1 × %1 ピクセル必要です。この画像は %2 × %3 です。</translation>
    </message>
</context>
</TS>
