<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>找不到存放玩家数据的文件夹</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be a file of best results</source>
        <translation>“%1”太大，不可能是最佳成绩文件</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written by a newer version of Tessarine</source>
        <translation>“%1”由更新版本的 Tessarine 写入</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file of Tessarine&apos;s best results</source>
        <translation>“%1”不是 Tessarine 的最佳成绩文件</translation>
    </message>
    <message>
        <source>%1 × %1</source>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>A new best time and the fewest tries yet for %1!</source>
        <translation>%1 新的最佳用时，步数也是最少！</translation>
    </message>
    <message>
        <source>A new best time for %1!</source>
        <translation>%1 新的最佳用时！</translation>
    </message>
    <message>
        <source>Fewest tries yet for %1!</source>
        <translation>%1 步数创新低！</translation>
    </message>
    <message>
        <source>This win could not be kept among the best results: %1.</source>
        <translation>无法把这次胜利记入最佳成绩：%1。</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>No game dealt yet</source>
        <extracomment>Not shown: what a screen reader says of the board.</extracomment>
        <translation>尚未开始游戏</translation>
    </message>
    <message numerus="yes">
        <source>Solved: all %n tiles home, the picture is whole</source>
        <translation>
            <numerusform>已完成：全部 %n 块都已归位，图片完整</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blank at row %1, column %2; %3 of %n tiles home</source>
        <extracomment>Not shown: what a screen reader says of the board. %3 tiles of %n are in their home cells; rows and columns count from 1 at the top left.</extracomment>
        <translation>
            <numerusform>空格在第 %1 行第 %2 列；%n 块中已有 %3 块归位</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>one picture at a time, not %1 and %2</source>
        <translation>一次只能一张图片，不能同时是 %1 和 %2</translation>
    </message>
    <message>
        <source>%1 is not a deal number, such as 4-2718281828</source>
        <extracomment>A mistake on the command line: %1 is what followed --deal.</extracomment>
        <translation>%1 不是开局编号，开局编号形如 4-2718281828</translation>
    </message>
    <message>
        <source>--deal needs a deal number, such as 4-2718281828</source>
        <extracomment>A mistake on the command line: --deal came last.</extracomment>
        <translation>--deal 需要一个开局编号，例如 4-2718281828</translation>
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
        <translation>用法：tessarine [选项] [--] [图片]
滑块拼图游戏：把图块滑回原位，拼出完整的图片。

参数：
  图片           用来游戏的 BMP、GIF、JPEG、PNG、WebP、HEIC 或 AVIF 图片，
                 载入方式与“载入图片”相同，整张缩放适配

选项：
  --natural      以原始大小从左上角显示图片，而不是整张缩放适配
  --deal 编号    以该开局编号的棋盘开始，例如 4-2718281828
  -h, --help     显示本帮助并退出
  -v, --version  显示版本并退出
  --             其后的参数是图片，即使以 - 开头
</translation>
    </message>
    <message>
        <source>%1 is not a zoom: a percentage from 100 to 1000 in steps of 25, such as 150</source>
        <extracomment>--zoom&apos;s value was not one of the zoom&apos;s steps.</extracomment>
        <translation>%1 不是有效的缩放比例：应为 100 到 1000 之间、以 25 为步长的百分比，例如 150</translation>
    </message>
    <message>
        <source>--zoom needs a percentage, such as 150</source>
        <translation>--zoom 需要一个百分比，例如 150</translation>
    </message>
    <message>
        <source>  --zoom PERCENT draw the whole window larger for this run: 100 to 1000 in
                 steps of 25, as far as the screen has room
</source>
        <extracomment>The answer to --help goes on with these lines, before -h, --help: keep the option&apos;s name and the column the description starts in.</extracomment>
        <translation>  --zoom 百分比  本次运行将整个窗口放大绘制：100 到 1000，步长为 25，
                 以屏幕空间为限
</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Save Game</source>
        <extracomment>The titles of the file dialogs that save a game and open a saved one.</extracomment>
        <translation>保存游戏</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>打开游戏</translation>
    </message>
</context>
<context>
    <name>KeptFiles</name>
    <message>
        <source>no folder is known for the player&apos;s data</source>
        <translation>找不到存放玩家数据的文件夹</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file where a folder should be</source>
        <translation>“%1”应是文件夹，却是一个文件</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a file</source>
        <translation>“%1”是文件夹，不是文件</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file</source>
        <translation>“%1”不是普通文件</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read%2</source>
        <translation>无法读取“%1”%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written, as it is read-only</source>
        <translation>无法写入“%1”，它是只读的</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written%2</source>
        <translation>无法写入“%1”%2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made%2</source>
        <translation>无法创建文件夹“%1”%2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written%2</source>
        <translation>无法写入文件夹“%1”%2</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The file &quot;%1&quot; cannot be loaded:<byte value="xd"/>
%2</source>
        <extracomment>A message box&apos;s text. %1 is the file&apos;s name; %2, on a line of its own, is one of the reasons below, each a sentence about the file.</extracomment>
        <translation>无法载入文件“%1”：<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <extracomment>A picture&apos;s width by its height, as %1 in the reasons below.</extracomment>
        <translation>%L1 × %L2 像素</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>文件不完整。</translation>
    </message>
    <message>
        <source>it is a kind of %1 picture this game cannot read.</source>
        <translation>本游戏无法读取这种 %1 图片。</translation>
    </message>
    <message>
        <source>at %1 it is too large to load safely.</source>
        <translation>尺寸为 %1，太大，无法安全载入。</translation>
    </message>
    <message>
        <source>at %1 it is too large to load quickly.</source>
        <translation>尺寸为 %1，太大，无法快速载入。</translation>
    </message>
    <message>
        <source>at %1 this progressive JPEG is too large to load safely; saved as a standard (baseline) JPEG it would load.</source>
        <translation>尺寸为 %1，这张渐进式 JPEG 太大，无法安全载入；另存为标准（baseline）JPEG 即可载入。</translation>
    </message>
    <message>
        <source>it is a progressive JPEG in too many passes to load quickly; saved as a standard (baseline) JPEG it would load.</source>
        <translation>这张渐进式 JPEG 扫描次数太多，无法快速载入；另存为标准（baseline）JPEG 即可载入。</translation>
    </message>
    <message>
        <source>it cannot be read to its end.</source>
        <translation>无法读到文件末尾。</translation>
    </message>
    <message>
        <source>its reading was abandoned.</source>
        <translation>读取已中止。</translation>
    </message>
    <message>
        <source>it is a damaged picture.</source>
        <translation>图片已损坏。</translation>
    </message>
    <message>
        <source>it does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>无法读取（%1）。</translation>
    </message>
    <message>
        <source>it is a folder, not a picture.</source>
        <translation>这是文件夹，不是图片。</translation>
    </message>
    <message>
        <source>it is not a picture file.</source>
        <translation>这不是图片文件。</translation>
    </message>
    <message>
        <source>it is empty.</source>
        <translation>文件是空的。</translation>
    </message>
    <message>
        <source>it is too large to be a picture for this game.</source>
        <translation>文件太大，不能作为本游戏的图片。</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>无法读取。</translation>
    </message>
    <message>
        <source>Bitmap Files (*.bmp)</source>
        <extracomment>A filter of the file dialog: keep the pattern in parentheses.</extracomment>
        <translation>位图文件 (*.bmp)</translation>
    </message>
    <message>
        <source>Gif Files (*.gif)</source>
        <translation>GIF 文件 (*.gif)</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg)</source>
        <translation>JPEG 文件 (*.jpg)</translation>
    </message>
    <message>
        <source>Png Files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>WebP 文件 (*.webp)</translation>
    </message>
    <message>
        <source>at %1 it is too large to read.</source>
        <translation>尺寸为 %1，太大，无法读取。</translation>
    </message>
    <message>
        <source>it is too large to read.</source>
        <translation>文件太大，无法读取。</translation>
    </message>
    <message>
        <source>it took too long to read.</source>
        <translation>读取用时过长。</translation>
    </message>
    <message>
        <source>the game&apos;s own reader of %1 pictures is missing.</source>
        <translation>缺少游戏自带的 %1 图片读取程序。</translation>
    </message>
    <message>
        <source>it is not a BMP, GIF, JPEG, PNG, WebP, HEIC or AVIF picture.</source>
        <translation>这不是 BMP、GIF、JPEG、PNG、WebP、HEIC 或 AVIF 图片。</translation>
    </message>
    <message>
        <source>HEIC/HEIF Pictures (*.heic;*.heif)</source>
        <translation>HEIC/HEIF 图片 (*.heic;*.heif)</translation>
    </message>
    <message>
        <source>AVIF Pictures (*.avif)</source>
        <translation>AVIF 图片 (*.avif)</translation>
    </message>
    <message>
        <source>The pasted picture cannot be loaded:<byte value="xd"/>
%1</source>
        <extracomment>A message box&apos;s text when a paste fails. %1, on a line of its own, is one of the reasons below, each a sentence about the picture.</extracomment>
        <translation>无法载入粘贴的图片：<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>PictureSource</name>
    <message>
        <source>Pictures (*.bmp;*.jpg;*.gif)</source>
        <translation>图片 (*.bmp;*.jpg;*.gif)</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>所有图片</translation>
    </message>
</context>
<context>
    <name>tessarine::BestResultsWindow</name>
    <message>
        <source>Best Results</source>
        <translation>最佳成绩</translation>
    </message>
    <message>
        <source>Best results by board size</source>
        <translation>各棋盘大小的最佳成绩</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>最佳用时</translation>
    </message>
    <message>
        <source>Set on</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Fewest tries</source>
        <translation>最少步数</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>%1 Minutes</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>The best results cannot be read: %1.</source>
        <translation>无法读取最佳成绩：%1。</translation>
    </message>
</context>
<context>
    <name>tessarine::BoardMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>提示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>自动解答(&amp;S)</translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <translation>重新开始(&amp;T)</translation>
    </message>
    <message>
        <source>Show Tile &amp;Numbers</source>
        <translation>显示图块编号(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Best Results…</source>
        <translation>最佳成绩(&amp;B)…</translation>
    </message>
    <message>
        <source>&amp;Paste Picture</source>
        <translation>粘贴图片(&amp;P)</translation>
    </message>
    <message>
        <source>Ho&amp;w to Play</source>
        <translation>玩法说明(&amp;W)</translation>
    </message>
    <message>
        <source>Play a &amp;Deal…</source>
        <translation>按编号开局(&amp;D)…</translation>
    </message>
    <message>
        <source>&amp;Open Game…</source>
        <translation>打开游戏(&amp;O)…</translation>
    </message>
    <message>
        <source>Save &amp;Game…</source>
        <translation>保存游戏(&amp;G)…</translation>
    </message>
    <message>
        <source>&amp;Copy Deal Number</source>
        <extracomment>The board&apos;s menu: copies the number that deals the board on the board now, such as 4-2718281828, for the player to share.</extracomment>
        <translation>复制开局编号(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Copy Deal Number %1</source>
        <translation>复制开局编号 %1(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Hint (getting ready…)</source>
        <extracomment>The solver reads or builds its tables; the item comes back by itself.</extracomment>
        <translation>提示(&amp;H)（准备中…）</translation>
    </message>
    <message>
        <source>&amp;Solve (getting ready…)</source>
        <translation>自动解答(&amp;S)（准备中…）</translation>
    </message>
    <message>
        <source>&amp;Hint (working…)</source>
        <extracomment>The solver is finding the next move; the item comes back by itself.</extracomment>
        <translation>提示(&amp;H)（计算中…）</translation>
    </message>
    <message>
        <source>&amp;Solve (working…)</source>
        <translation>自动解答(&amp;S)（计算中…）</translation>
    </message>
    <message>
        <source>Choose the P&amp;art…</source>
        <translation>选择区域(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Fit the Whole Picture</source>
        <translation>缩放显示整张图片(&amp;F)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <extracomment>The board&apos;s menu: the whole window drawn larger, a step of 25 % at a time.</extracomment>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Zoom Out</source>
        <translation>缩小(&amp;Z)</translation>
    </message>
    <message>
        <source>Nor&amp;mal Size</source>
        <extracomment>The board&apos;s menu: the window back at 100 %.</extracomment>
        <translation>正常大小(&amp;M)</translation>
    </message>
    <message>
        <source>Fill the Scr&amp;een</source>
        <extracomment>The board&apos;s menu: the window as large as the screen has room for.</extracomment>
        <translation>填满屏幕(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>载入图片(&amp;L)…</translation>
    </message>
</context>
<context>
    <name>tessarine::BoardView</name>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
</context>
<context>
    <name>tessarine::GameWindow</name>
    <message>
        <source>Last Key</source>
        <extracomment>Caption in the top edge of a frame 169 px wide: at most 145 px.</extracomment>
        <translation>上次按键</translation>
    </message>
    <message>
        <source>Last key</source>
        <extracomment>Not shown: what a screen reader calls the name of the last arrow key.</extracomment>
        <translation>上次按键</translation>
    </message>
    <message>
        <source>About: Vantrell - Tessarine</source>
        <extracomment>Caption of the About panel, a frame 337 px wide: at most 313 px.</extracomment>
        <translation>关于：Vantrell - Tessarine</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Closes the About panel. A button of 65 x 17 px: about 59 px; no access key.</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Exit About</source>
        <extracomment>Not shown: what a screen reader calls the button that closes the About panel.</extracomment>
        <translation>关闭“关于”</translation>
    </message>
    <message>
        <source>To move left press the &apos;Left Arrow Key&apos;, to move right press the &apos;Right Arrow Key&apos;, and so on.</source>
        <extracomment>On the About panel: two lines of 289 px.</extracomment>
        <translation>按“左方向键”向左移动，按“右方向键”向右移动，以此类推。</translation>
    </message>
    <message>
        <source>Programmer: Kestrovin                                                                      To move pieces with out clicking arrows on bottom left hand corner, use the arrow keys.</source>
        <extracomment>On the About panel: three lines of 321 px. The credit stands alone on the first line (the spaces push the rest onto the next; a line break 
 does the same), the help takes the other two.</extracomment>
        <translation>程序设计：Kestrovin
不点左下角的箭头也能移动图块：请使用方向键。</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A button of 153 x 25 px: at most about 145 px.</extracomment>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Ends the game. A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Board size</source>
        <extracomment>Not shown: what a screen reader calls the frame of the size list.</extracomment>
        <translation>棋盘大小</translation>
    </message>
    <message>
        <source>Number of divisions to be made on picture</source>
        <extracomment>Not shown: what a screen reader calls the list of sizes, 3 to 7.</extracomment>
        <translation>图片每边切分的块数</translation>
    </message>
    <message>
        <source>Number of divisions to be made on picture:</source>
        <extracomment>Above the list of board sizes (3 to 7 tiles a side): two lines of 157 px.</extracomment>
        <translation>图片每边切分的块数：</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>Tries and time</source>
        <extracomment>Not shown: what a screen reader calls the frame of the count and the clock.</extracomment>
        <translation>步数和用时</translation>
    </message>
    <message>
        <source>Tries made</source>
        <extracomment>Not shown: what a screen reader calls the count of moves.</extracomment>
        <translation>已走步数</translation>
    </message>
    <message>
        <source>Tries made:</source>
        <extracomment>The count of moves so far follows 72 px from its start: at most 68 px.</extracomment>
        <translation>步数：</translation>
    </message>
    <message>
        <source>Time taken</source>
        <extracomment>Not shown: what a screen reader calls the clock.</extracomment>
        <translation>用时</translation>
    </message>
    <message>
        <source>Time taken :</source>
        <extracomment>The clock follows 72 px from its start: at most 68 px.</extracomment>
        <translation>用时：</translation>
    </message>
    <message>
        <source>Source picture</source>
        <extracomment>Not shown: what a screen reader calls the picture the tiles come from.</extracomment>
        <translation>原图</translation>
    </message>
    <message>
        <source>&amp;Load Picture</source>
        <extracomment>A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>载入图片(&amp;L)</translation>
    </message>
    <message>
        <source>Arrow pad</source>
        <extracomment>Not shown: what a screen reader calls the four arrow buttons together.</extracomment>
        <translation>方向按钮</translation>
    </message>
    <message>
        <source>Move down</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>向下移动</translation>
    </message>
    <message>
        <source>Move left</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>向左移动</translation>
    </message>
    <message>
        <source>Move right</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>向右移动</translation>
    </message>
    <message>
        <source>Move up</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>向上移动</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>Not shown: what a screen reader calls the board of tiles.</extracomment>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Deals a new game. A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>开始(&amp;S)</translation>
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
        <translation>切出图块的原图</translation>
    </message>
    <message>
        <source>%1 Minutes</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>Hint and Solve cannot help just now: %1.</source>
        <translation>“提示”和“自动解答”暂时无法使用：%1。</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>继续(&amp;R)</translation>
    </message>
    <message numerus="yes">
        <source>The computer solved the puzzle for you, in %n tries.</source>
        <translation>
            <numerusform>电脑替你完成了拼图，共走了 %n 步。</numerusform>
        </translation>
    </message>
    <message>
        <source>You have won the Game.....<byte value="xd"/>
<byte value="xd"/>
Keep Smiling .... :-)</source>
        <translation>你赢了！.....<byte value="xd"/>
<byte value="xd"/>
保持微笑 .... :-)</translation>
    </message>
    <message>
        <source>DejaVu Sans</source>
        <extracomment>The face the window is drawn in: one family that has every letter of the language, so that no other face is looked for (Qt&apos;s search costs start-up a fifth). DejaVu Sans has Latin, Greek and Cyrillic.</extracomment>
        <translation>WenQuanYi Micro Hei</translation>
    </message>
    <message>
        <source>Right-click for Hint, Undo, Solve and more</source>
        <translation>右键单击可使用提示、撤销、自动解答等</translation>
    </message>
    <message>
        <source>Stops the clock and hides the board until you resume</source>
        <translation>暂停计时并隐藏棋盘，直到继续游戏</translation>
    </message>
    <message>
        <source>Hint: getting ready…</source>
        <translation>提示：准备中…</translation>
    </message>
    <message>
        <source>Your game cannot be kept for the next start: %1.</source>
        <extracomment>%1 is why, such as: the folder &quot;…&quot; cannot be made.</extracomment>
        <translation>无法为下次启动保留你的游戏：%1。</translation>
    </message>
    <message>
        <source>This game is not counted among the best results, as it was not played from a fresh deal.</source>
        <extracomment>Added to the win message: a game opened from a file, or taken back to an earlier game, cannot set a best result.</extracomment>
        <translation>这局游戏不计入最佳成绩，因为它不是从新开局开始玩的。</translation>
    </message>
    <message>
        <source>The game left last time could not be brought back.</source>
        <extracomment>At start: the game kept when the player last left could not be read.</extracomment>
        <translation>无法恢复上次离开时的游戏。</translation>
    </message>
    <message>
        <source>Tessarine games (*.tessarine)</source>
        <extracomment>A filter of the file dialog for saved games: keep the pattern in brackets.</extracomment>
        <translation>Tessarine 游戏 (*.tessarine)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>The name offered for a saved game&apos;s file when its board has no deal number; &quot;.tessarine&quot; follows. One short word fit for a file&apos;s name.</extracomment>
        <translation>游戏</translation>
    </message>
    <message>
        <source>The game cannot be saved: %1.</source>
        <extracomment>%1 is why, such as: &quot;…/4-2718281828.tessarine&quot; cannot be written.</extracomment>
        <translation>无法保存游戏：%1。</translation>
    </message>
    <message>
        <source>Game Not Saved</source>
        <translation>游戏未保存</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <extracomment>Why a saved game cannot be opened, on its own line.</extracomment>
        <translation>没有这个文件。</translation>
    </message>
    <message>
        <source>its board cannot be reached by sliding tiles.</source>
        <translation>它的棋盘无法通过滑动图块得到。</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; cannot be opened:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file&apos;s name; %2 the reason, a sentence of its own on the next line, such as: it is cut short.</extracomment>
        <translation>无法打开游戏“%1”：<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Game Not Opened</source>
        <translation>游戏未打开</translation>
    </message>
    <message>
        <source>Play a Deal</source>
        <extracomment>The title of the dialog the board&apos;s menu item &quot;Play a Deal…&quot; opens, and the label of its one field, where the player types a deal number.</extracomment>
        <translation>按编号开局</translation>
    </message>
    <message>
        <source>The deal&apos;s number, such as 4-2718281828:</source>
        <translation>开局编号，例如 4-2718281828：</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a deal number: a size from 3 to 7, a dash and up to ten digits, such as 4-2718281828.</source>
        <extracomment>%1 is what the player typed; 4 is the board&apos;s size, 2718281828 the deal.</extracomment>
        <translation>“%1”不是开局编号：应为 3 到 7 的大小、一个短横线和最多十位数字，例如 4-2718281828。</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB, too large to be a saved game.</source>
        <extracomment>Why a saved game cannot be opened: a sentence on its own line under &apos;The game &quot;…&quot; cannot be opened:&apos;. &quot;it&quot; is the file.</extracomment>
        <translation>文件超过 1 MiB，太大，不可能是保存的游戏。</translation>
    </message>
    <message>
        <source>it is not a game saved by Tessarine.</source>
        <translation>它不是 Tessarine 保存的游戏。</translation>
    </message>
    <message>
        <source>it was saved by a newer version of Tessarine.</source>
        <translation>它由更新版本的 Tessarine 保存。</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>文件不完整。</translation>
    </message>
    <message>
        <source>its line %1 is damaged.</source>
        <extracomment>%1 is the number of the file&apos;s line that cannot be read.</extracomment>
        <translation>文件第 %1 行已损坏。</translation>
    </message>
    <message>
        <source>its move %1 cannot be made.</source>
        <extracomment>%1 is the number of the saved move, counted from the game&apos;s start.</extracomment>
        <translation>其中第 %1 步无法走出。</translation>
    </message>
    <message>
        <source>its game is already won.</source>
        <translation>其中的游戏已经赢了。</translation>
    </message>
    <message>
        <source>The picture the tiles are cut from, as the finished board shows it. Right-click to choose the part of it to play, or to load another</source>
        <translation>切出图块的原图，也就是拼好后棋盘上的样子。右键单击可选择要玩的区域，或载入另一张图片</translation>
    </message>
    <message>
        <source>it counts fewer tries than the moves it can take back.</source>
        <translation>其中的步数少于可撤销的步数。</translation>
    </message>
</context>
<context>
    <name>tessarine::HowToPlayWindow</name>
    <message>
        <source>How to Play</source>
        <translation>玩法说明</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>玩法说明</translation>
    </message>
    <message>
        <source>&lt;b&gt;Undo&lt;/b&gt; takes the last move back, and &lt;b&gt;Redo&lt;/b&gt; makes it again; each counts as a try.</source>
        <translation>&lt;b&gt;撤销&lt;/b&gt;收回上一步，&lt;b&gt;重做&lt;/b&gt;再走一遍；每次都算一步。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt; outlines, for a moment, the tile to move next on a shortest way home.</source>
        <translation>&lt;b&gt;提示&lt;/b&gt;沿一条最短的归位路线，短暂圈出下一步该移动的图块。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Solve&lt;/b&gt; plays the rest of the way for you, a move at a time; any key or click stops it. A game the computer finished is not kept among the best results.</source>
        <translation>&lt;b&gt;自动解答&lt;/b&gt;一步一步替你走完剩下的路；按任意键或点击即可停止。由电脑完成的游戏不会计入最佳成绩。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Restart&lt;/b&gt; deals the same board again, from no tries and 0:0.</source>
        <translation>&lt;b&gt;重新开始&lt;/b&gt;重新摆出同一个棋盘，从 0 步、0:0 开始。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Show Tile Numbers&lt;/b&gt; writes each tile&apos;s number in its corner, for pictures whose tiles are hard to tell apart.</source>
        <translation>&lt;b&gt;显示图块编号&lt;/b&gt;在每个图块的角上写出编号，适用于图块难以分辨的图片。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Best Results&lt;/b&gt; shows the best time and the fewest tries for each size.</source>
        <translation>&lt;b&gt;最佳成绩&lt;/b&gt;显示每种大小的最佳用时和最少步数。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Paste Picture&lt;/b&gt; takes a picture from the clipboard.</source>
        <translation>&lt;b&gt;粘贴图片&lt;/b&gt;从剪贴板取用图片。</translation>
    </message>
    <message>
        <source>&lt;b&gt;How to Play&lt;/b&gt; opens this window.</source>
        <translation>&lt;b&gt;玩法说明&lt;/b&gt;打开本窗口。</translation>
    </message>
    <message>
        <source>While a game runs, slide the tile beside the blank: Left slides the tile on the blank&apos;s right into it, and so on.</source>
        <translation>游戏进行时，移动空格旁边的图块：按左方向键，空格右边的图块就移入空格，其余类推。</translation>
    </message>
    <message>
        <source>Start: deal a new board.</source>
        <translation>开始：摆出新棋盘。</translation>
    </message>
    <message>
        <source>Load Picture: play with a picture of your own.</source>
        <translation>载入图片：用自己的图片来玩。</translation>
    </message>
    <message>
        <source>Pause the game and hide the board; Resume it.</source>
        <translation>暂停游戏并隐藏棋盘；继续游戏。</translation>
    </message>
    <message>
        <source>About the game.</source>
        <translation>关于本游戏。</translation>
    </message>
    <message>
        <source>Hint: outline the tile to move next.</source>
        <translation>提示：圈出下一步该移动的图块。</translation>
    </message>
    <message>
        <source>Undo the last move.</source>
        <translation>撤销上一步。</translation>
    </message>
    <message>
        <source>Redo the last move taken back.</source>
        <translation>重做上一步撤销的操作。</translation>
    </message>
    <message>
        <source>Paste a picture, or a copied picture file.</source>
        <translation>粘贴图片，或复制的图片文件。</translation>
    </message>
    <message>
        <source>This help.</source>
        <translation>本帮助。</translation>
    </message>
    <message>
        <source>Move between the window&apos;s controls.</source>
        <translation>在窗口的各个控件之间切换。</translation>
    </message>
    <message>
        <source>The goal</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>The picture on the left is cut into tiles, which are dealt onto the board on the right with one grey blank. Slide the tiles back home until the board shows the picture whole, with the blank at the bottom right. The fewer tries and the less time, the better.</source>
        <translation>左边的图片被切成若干图块，连同一个灰色空格摆在右边的棋盘上。把图块滑回原位，直到棋盘拼出完整的图片，空格位于右下角。步数越少、用时越短越好。</translation>
    </message>
    <message>
        <source>Moving the tiles</source>
        <translation>移动图块</translation>
    </message>
    <message>
        <source>Press Start, or pick a size from 3 to 7 under &quot;Number of divisions to be made on picture:&quot;. Then slide a tile next to the blank into it: with the arrow pad at the bottom left, with the arrow keys, or with the mouse: click a tile in the blank&apos;s row or column, and it slides with every tile between it and the blank. You can also drag such a tile toward the blank.</source>
        <translation>按“开始”，或在“图片每边切分的块数：”下选择 3 到 7 的大小。然后把空格旁边的图块滑入空格：可以用左下角的方向按钮、方向键或鼠标：单击与空格同行或同列的图块，它就会连同它与空格之间的所有图块一起滑动。也可以把这样的图块朝空格拖动。</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>The board&apos;s menu</source>
        <translation>棋盘菜单</translation>
    </message>
    <message>
        <source>Right-click the board, or press Shift+F10 or the Menu key, for its menu:</source>
        <translation>右键单击棋盘，或按 Shift+F10 或菜单键，即可打开棋盘菜单：</translation>
    </message>
    <message>
        <source>Your own pictures</source>
        <translation>使用自己的图片</translation>
    </message>
    <message>
        <source>Press Load Picture to play with a picture of your own, at least 263 × 263 pixels. You can also drop a picture file on the window, paste one, or name one when you start the game: &lt;tt&gt;tessarine photo.jpg&lt;/tt&gt;. A new picture comes to the board at the next move or game.</source>
        <translation>按“载入图片”即可用自己的图片来玩，图片至少为 263 × 263 像素。也可以把图片文件拖放到窗口上、粘贴图片，或在启动游戏时指定图片：&lt;tt&gt;tessarine photo.jpg&lt;/tt&gt;。新图片会在下一步或下一局时出现在棋盘上。</translation>
    </message>
    <message>
        <source>What the game keeps</source>
        <translation>游戏保存的内容</translation>
    </message>
    <message>
        <source>&lt;b&gt;Play a Deal&lt;/b&gt; deals the board of a deal number, such as 4-2718281828: the same board on any computer, to race a friend on.</source>
        <translation>&lt;b&gt;按编号开局&lt;/b&gt;摆出某个开局编号的棋盘，例如 4-2718281828：在任何电脑上都是同一个棋盘，可以和朋友比赛。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Open Game&lt;/b&gt; and &lt;b&gt;Save Game&lt;/b&gt; read and write a game in a file of your choosing, with all its moves, to play on later or to hand on.</source>
        <translation>&lt;b&gt;打开游戏&lt;/b&gt;和&lt;b&gt;保存游戏&lt;/b&gt;在你选择的文件中读写游戏，包括它的每一步，方便以后接着玩或转给别人。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copy Deal Number&lt;/b&gt; copies the number of the board you are playing.</source>
        <translation>&lt;b&gt;复制开局编号&lt;/b&gt;复制你正在玩的棋盘的编号。</translation>
    </message>
    <message>
        <source>Exit the game, keeping it for the next start.</source>
        <translation>退出游戏，并保留到下次启动。</translation>
    </message>
    <message>
        <source>Save the game in a file.</source>
        <translation>把游戏保存到文件。</translation>
    </message>
    <message>
        <source>Open a saved game.</source>
        <translation>打开保存的游戏。</translation>
    </message>
    <message>
        <source>A game you leave unfinished, by Exit, the close box or the end of your session, is kept and comes back paused at the next start; so does a game whose window you hide or minimise, which pauses meanwhile. Right after Start, a size pick, Open Game or Play a Deal, and until the new game&apos;s first move, Undo brings back the game you left. A game you win, or that Solve finished, is not kept.</source>
        <translation>未完成就离开的游戏，无论是按“退出”、点窗口的关闭按钮还是会话结束，都会被保留，下次启动时以暂停状态回来；隐藏或最小化窗口的游戏也一样，期间会暂停。在“开始”、选择大小、“打开游戏”或“按编号开局”之后，直到新游戏走出第一步之前，“撤销”可以找回你离开的游戏。赢了的游戏或由“自动解答”完成的游戏不会保留。</translation>
    </message>
    <message>
        <source>The kept games and your best results are in the game&apos;s own folder of your data (&lt;tt&gt;~/.local/share/Vantrell/Tessarine&lt;/tt&gt;); saved games are where you save them. Only a fresh deal played from its start counts among the best results.</source>
        <translation>保留的游戏和你的最佳成绩存放在你的数据中游戏自己的文件夹里（&lt;tt&gt;~/.local/share/Vantrell/Tessarine&lt;/tt&gt;）；保存的游戏在你保存的位置。只有从头开始玩的新开局才计入最佳成绩。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Choose the Part&lt;/b&gt; shows your picture whole, with the square the tiles are cut from over it. Drag the square to move it, or a corner of it to resize it, from the box&apos;s size to the picture&apos;s shorter side; the wheel and + and − resize it too, and the arrow keys move it. Enter plays it from the next move or game; Escape leaves it as it was.</source>
        <translation>&lt;b&gt;选择区域&lt;/b&gt;会显示整张图片，上面叠着切出图块的正方形。拖动正方形可移动它，拖动它的一角可调整大小，范围从图片框的大小到图片的短边；滚轮以及 + 和 − 也能调整大小，方向键可移动它。按 Enter 后从下一步或下一局开始使用；按 Esc 则保持原样。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fit the Whole Picture&lt;/b&gt;, ticked at the start, plays a picture&apos;s centred square scaled down to the box; unticked, its top-left corner at its natural size. It holds for every picture you take, and sets aside a part you chose.</source>
        <translation>&lt;b&gt;缩放显示整张图片&lt;/b&gt;默认勾选，此时使用图片居中的正方形，并缩小到图片框大小；取消勾选时，则以原始大小使用图片的左上角。该设置对之后的每张图片都有效，并会取代已选择的区域。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zoom In&lt;/b&gt; and &lt;b&gt;Zoom Out&lt;/b&gt; draw the whole window larger or smaller, a quarter at a time, as a screen that much denser would show it; &lt;b&gt;Normal Size&lt;/b&gt; brings it back to 100 %. &lt;b&gt;Fill the Screen&lt;/b&gt; makes it as large as the screen has room for, and chosen again, as it was. The game goes on as it was, and the zoom is kept for the next start.</source>
        <translation>&lt;b&gt;放大&lt;/b&gt;和&lt;b&gt;缩小&lt;/b&gt;会将整个窗口画得更大或更小，每次四分之一，就像在相应更高密度的屏幕上显示那样；&lt;b&gt;正常大小&lt;/b&gt;恢复到 100 %。&lt;b&gt;填满屏幕&lt;/b&gt;会让窗口大到屏幕所能容纳的程度，再选一次则恢复原样。游戏照常继续，缩放比例会保留到下次启动。</translation>
    </message>
    <message>
        <source>Zoom in: the whole window a step larger.</source>
        <translation>放大：整个窗口放大一级。</translation>
    </message>
    <message>
        <source>Zoom out: the whole window a step smaller.</source>
        <translation>缩小：整个窗口缩小一级。</translation>
    </message>
    <message>
        <source>The window at its normal size.</source>
        <translation>窗口恢复正常大小。</translation>
    </message>
    <message>
        <source>Fill the screen with the window; again, as it was.</source>
        <translation>让窗口填满屏幕；再按一次恢复原样。</translation>
    </message>
    <message>
        <source>Open the board&apos;s menu, or the picture&apos;s where it has the focus.</source>
        <translation>打开棋盘菜单；焦点在图片上时打开图片菜单。</translation>
    </message>
    <message>
        <source>Right-click the picture on the left for its own menu: Load Picture, Paste Picture, Choose the Part and Fit the Whole Picture.</source>
        <translation>右键单击左边的图片可打开它自己的菜单：载入图片、粘贴图片、选择区域和缩放显示整张图片。</translation>
    </message>
</context>
<context>
    <name>tessarine::PartChooser</name>
    <message>
        <source>Choose the Part</source>
        <translation>选择区域</translation>
    </message>
    <message>
        <source>Drag the square to move it, or a corner to resize it; the arrow keys move it, the wheel and + and − resize it. Enter plays it at the next move or game.</source>
        <translation>拖动正方形可移动它，拖动一角可调整大小；方向键可移动它，滚轮以及 + 和 − 可调整大小。按 Enter 后从下一步或下一局开始使用。</translation>
    </message>
</context>
<context>
    <name>tessarine::PartView</name>
    <message>
        <source>The part of the picture to play</source>
        <translation>要玩的图片区域</translation>
    </message>
</context>
<context>
    <name>tessarine::PictureSource</name>
    <message>
        <source>There is no picture on the clipboard to paste.</source>
        <translation>剪贴板里没有可粘贴的图片。</translation>
    </message>
    <message>
        <source>Picture Not Loaded</source>
        <translation>未载入图片</translation>
    </message>
    <message>
        <source>The Picture should be 4000 X 4000 <byte value="xd"/>
<byte value="xd"/>
Selected picture size was Height : %1 Width %2</source>
        <translation>图片应为 4000 X 4000 <byte value="xd"/>
<byte value="xd"/>
所选图片的尺寸：高 %1，宽 %2</translation>
    </message>
    <message>
        <source>Picture Rejected</source>
        <translation>图片被拒绝</translation>
    </message>
    <message>
        <source>It needs at least %1 × %1 pixels; this one is %2 × %3.</source>
        <extracomment>A third line under the two above, in the picture&apos;s own pixels: width × height, then this picture&apos;s.</extracomment>
        <translation>至少需要 %1 × %1 像素；这张图片为 %2 × %3。</translation>
    </message>
</context>
</TS>
