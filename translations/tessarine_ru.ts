<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
        <translation>неизвестна папка для данных игрока</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be a file of best results</source>
        <translation>«%1» слишком велик для файла лучших результатов</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written by a newer version of Tessarine</source>
        <translation>«%1» записан более новой версией Tessarine</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file of Tessarine&apos;s best results</source>
        <translation>«%1» — не файл лучших результатов Tessarine</translation>
    </message>
    <message>
        <source>%1 × %1</source>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>A new best time and the fewest tries yet for %1!</source>
        <translation>Новое лучшее время и рекордно мало ходов на поле %1!</translation>
    </message>
    <message>
        <source>A new best time for %1!</source>
        <translation>Новое лучшее время на поле %1!</translation>
    </message>
    <message>
        <source>Fewest tries yet for %1!</source>
        <translation>Рекордно мало ходов на поле %1!</translation>
    </message>
    <message>
        <source>This win could not be kept among the best results: %1.</source>
        <translation>Эту победу не удалось сохранить среди лучших результатов: %1.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>No game dealt yet</source>
        <extracomment>Not shown: what a screen reader says of the board.</extracomment>
        <translation>Игра ещё не начата</translation>
    </message>
    <message numerus="yes">
        <source>Solved: all %n tiles home, the picture is whole</source>
        <translation>
            <numerusform>Собрано: все фишки на месте (%n), картинка целая</numerusform>
            <numerusform>Собрано: все фишки на месте (%n), картинка целая</numerusform>
            <numerusform>Собрано: все фишки на месте (%n), картинка целая</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blank at row %1, column %2; %3 of %n tiles home</source>
        <extracomment>Not shown: what a screen reader says of the board. %3 tiles of %n are in their home cells; rows and columns count from 1 at the top left.</extracomment>
        <translation>
            <numerusform>Пустая клетка в строке %1, столбце %2; на месте %3 из %n фишки</numerusform>
            <numerusform>Пустая клетка в строке %1, столбце %2; на месте %3 из %n фишек</numerusform>
            <numerusform>Пустая клетка в строке %1, столбце %2; на месте %3 из %n фишек</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>one picture at a time, not %1 and %2</source>
        <translation>только одна картинка за раз, а не %1 и %2</translation>
    </message>
    <message>
        <source>%1 is not a deal number, such as 4-2718281828</source>
        <extracomment>A mistake on the command line: %1 is what followed --deal.</extracomment>
        <translation>%1 — не номер расклада вида 4-2718281828</translation>
    </message>
    <message>
        <source>--deal needs a deal number, such as 4-2718281828</source>
        <extracomment>A mistake on the command line: --deal came last.</extracomment>
        <translation>после --deal нужен номер расклада, например 4-2718281828</translation>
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
        <translation>Использование: tessarine [параметры] [--] [картинка]
Головоломка-пятнашки из картинки: передвигайте фишки на места, пока картинка
не соберётся.

Аргументы:
  картинка       картинка BMP, GIF, JPEG, PNG, WebP, HEIC или AVIF для игры,
                 загруженная так же, как через «Загрузить картинку», целиком
                 вписанная

Параметры:
  --natural      показывать картинки в натуральную величину, от левого
                 верхнего угла, а не целиком вписанными
  --deal НОМЕР   начать с поля этого расклада, например 4-2718281828
  -h, --help     показать эту справку и выйти
  -v, --version  показать версию и выйти
  --             дальше идёт картинка, даже если её имя начинается с -
</translation>
    </message>
    <message>
        <source>%1 is not a zoom: a percentage from 100 to 1000 in steps of 25, such as 150</source>
        <extracomment>--zoom&apos;s value was not one of the zoom&apos;s steps.</extracomment>
        <translation>%1 — не масштаб: нужен процент от 100 до 1000 с шагом 25, например 150</translation>
    </message>
    <message>
        <source>--zoom needs a percentage, such as 150</source>
        <translation>после --zoom нужен процент, например 150</translation>
    </message>
    <message>
        <source>  --zoom PERCENT draw the whole window larger for this run: 100 to 1000 in
                 steps of 25, as far as the screen has room
</source>
        <extracomment>The answer to --help goes on with these lines, before -h, --help: keep the option&apos;s name and the column the description starts in.</extracomment>
        <translation>  --zoom ПРОЦЕНТ рисовать всё окно крупнее при этом запуске: от 100 до 1000
                 с шагом 25, насколько хватает места на экране
</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Save Game</source>
        <extracomment>The titles of the file dialogs that save a game and open a saved one.</extracomment>
        <translation>Сохранить игру</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Открыть игру</translation>
    </message>
</context>
<context>
    <name>KeptFiles</name>
    <message>
        <source>no folder is known for the player&apos;s data</source>
        <translation>неизвестна папка для данных игрока</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file where a folder should be</source>
        <translation>«%1» — файл там, где должна быть папка</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a file</source>
        <translation>«%1» — это папка, а не файл</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file</source>
        <translation>«%1» — не обычный файл</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read%2</source>
        <translation>не удаётся прочитать «%1»%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written, as it is read-only</source>
        <translation>не удаётся записать «%1»: файл доступен только для чтения</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written%2</source>
        <translation>не удаётся записать «%1»%2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made%2</source>
        <translation>не удаётся создать папку «%1»%2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written%2</source>
        <translation>не удаётся записать в папку «%1»%2</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The file &quot;%1&quot; cannot be loaded:<byte value="xd"/>
%2</source>
        <extracomment>A message box&apos;s text. %1 is the file&apos;s name; %2, on a line of its own, is one of the reasons below, each a sentence about the file.</extracomment>
        <translation>Не удаётся загрузить файл «%1»:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <extracomment>A picture&apos;s width by its height, as %1 in the reasons below.</extracomment>
        <translation>%L1 × %L2 пикс.</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>Он обрезан.</translation>
    </message>
    <message>
        <source>it is a kind of %1 picture this game cannot read.</source>
        <translation>Это разновидность картинок %1, которую игра не умеет читать.</translation>
    </message>
    <message>
        <source>at %1 it is too large to load safely.</source>
        <translation>При размере %1 он слишком велик, чтобы безопасно его загрузить.</translation>
    </message>
    <message>
        <source>at %1 it is too large to load quickly.</source>
        <translation>При размере %1 он слишком велик, чтобы быстро его загрузить.</translation>
    </message>
    <message>
        <source>at %1 this progressive JPEG is too large to load safely; saved as a standard (baseline) JPEG it would load.</source>
        <translation>При размере %1 этот прогрессивный JPEG слишком велик, чтобы безопасно его загрузить; сохранённый как обычный JPEG (baseline), он бы загрузился.</translation>
    </message>
    <message>
        <source>it is a progressive JPEG in too many passes to load quickly; saved as a standard (baseline) JPEG it would load.</source>
        <translation>Это прогрессивный JPEG со слишком большим числом проходов, чтобы быстро его загрузить; сохранённый как обычный JPEG (baseline), он бы загрузился.</translation>
    </message>
    <message>
        <source>it cannot be read to its end.</source>
        <translation>Его не удаётся дочитать до конца.</translation>
    </message>
    <message>
        <source>its reading was abandoned.</source>
        <translation>Чтение прервано.</translation>
    </message>
    <message>
        <source>it is a damaged picture.</source>
        <translation>Это повреждённая картинка.</translation>
    </message>
    <message>
        <source>it does not exist.</source>
        <translation>Его не существует.</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>Его не удаётся прочитать (%1).</translation>
    </message>
    <message>
        <source>it is a folder, not a picture.</source>
        <translation>Это папка, а не картинка.</translation>
    </message>
    <message>
        <source>it is not a picture file.</source>
        <translation>Это не файл картинки.</translation>
    </message>
    <message>
        <source>it is empty.</source>
        <translation>Он пуст.</translation>
    </message>
    <message>
        <source>it is too large to be a picture for this game.</source>
        <translation>Он слишком велик для картинки в этой игре.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>Его не удаётся прочитать.</translation>
    </message>
    <message>
        <source>Bitmap Files (*.bmp)</source>
        <extracomment>A filter of the file dialog: keep the pattern in parentheses.</extracomment>
        <translation>Файлы BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Gif Files (*.gif)</source>
        <translation>Файлы GIF (*.gif)</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg)</source>
        <translation>Файлы JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Png Files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>Файлы WebP (*.webp)</translation>
    </message>
    <message>
        <source>at %1 it is too large to read.</source>
        <translation>При размере %1 он слишком велик, чтобы его прочитать.</translation>
    </message>
    <message>
        <source>it is too large to read.</source>
        <translation>Он слишком велик, чтобы его прочитать.</translation>
    </message>
    <message>
        <source>it took too long to read.</source>
        <translation>Чтение заняло слишком много времени.</translation>
    </message>
    <message>
        <source>the game&apos;s own reader of %1 pictures is missing.</source>
        <translation>Нет собственной программы игры для чтения картинок %1.</translation>
    </message>
    <message>
        <source>it is not a BMP, GIF, JPEG, PNG, WebP, HEIC or AVIF picture.</source>
        <translation>Это не картинка BMP, GIF, JPEG, PNG, WebP, HEIC или AVIF.</translation>
    </message>
    <message>
        <source>HEIC/HEIF Pictures (*.heic;*.heif)</source>
        <translation>Картинки HEIC/HEIF (*.heic;*.heif)</translation>
    </message>
    <message>
        <source>AVIF Pictures (*.avif)</source>
        <translation>Картинки AVIF (*.avif)</translation>
    </message>
    <message>
        <source>The pasted picture cannot be loaded:<byte value="xd"/>
%1</source>
        <extracomment>A message box&apos;s text when a paste fails. %1, on a line of its own, is one of the reasons below, each a sentence about the picture.</extracomment>
        <translation>Не удаётся загрузить картинку из буфера обмена:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>PictureSource</name>
    <message>
        <source>Pictures (*.bmp;*.jpg;*.gif)</source>
        <translation>Картинки (*.bmp;*.jpg;*.gif)</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Все картинки</translation>
    </message>
</context>
<context>
    <name>tessarine::BestResultsWindow</name>
    <message>
        <source>Best Results</source>
        <translation>Лучшие результаты</translation>
    </message>
    <message>
        <source>Best results by board size</source>
        <translation>Лучшие результаты по размеру поля</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Лучшее время</translation>
    </message>
    <message>
        <source>Set on</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Fewest tries</source>
        <translation>Меньше всего ходов</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>%1 Minutes</source>
        <translation>%1 мин.</translation>
    </message>
    <message>
        <source>The best results cannot be read: %1.</source>
        <translation>Не удаётся прочитать лучшие результаты: %1.</translation>
    </message>
</context>
<context>
    <name>tessarine::BoardMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>По&amp;дсказка</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Решить</translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <translation>&amp;Заново</translation>
    </message>
    <message>
        <source>Show Tile &amp;Numbers</source>
        <translation>Показать &amp;номера фишек</translation>
    </message>
    <message>
        <source>&amp;Best Results…</source>
        <translation>&amp;Лучшие результаты…</translation>
    </message>
    <message>
        <source>&amp;Paste Picture</source>
        <translation>&amp;Вставить картинку</translation>
    </message>
    <message>
        <source>Ho&amp;w to Play</source>
        <translation>&amp;Как играть</translation>
    </message>
    <message>
        <source>Play a &amp;Deal…</source>
        <translation>&amp;Сыграть расклад…</translation>
    </message>
    <message>
        <source>&amp;Open Game…</source>
        <translation>О&amp;ткрыть игру…</translation>
    </message>
    <message>
        <source>Save &amp;Game…</source>
        <translation>Сохр&amp;анить игру…</translation>
    </message>
    <message>
        <source>&amp;Copy Deal Number</source>
        <extracomment>The board&apos;s menu: copies the number that deals the board on the board now, such as 4-2718281828, for the player to share.</extracomment>
        <translation>Коп&amp;ировать номер расклада</translation>
    </message>
    <message>
        <source>&amp;Copy Deal Number %1</source>
        <translation>Коп&amp;ировать номер расклада %1</translation>
    </message>
    <message>
        <source>&amp;Hint (getting ready…)</source>
        <extracomment>The solver reads or builds its tables; the item comes back by itself.</extracomment>
        <translation>По&amp;дсказка (подготовка…)</translation>
    </message>
    <message>
        <source>&amp;Solve (getting ready…)</source>
        <translation>&amp;Решить (подготовка…)</translation>
    </message>
    <message>
        <source>&amp;Hint (working…)</source>
        <extracomment>The solver is finding the next move; the item comes back by itself.</extracomment>
        <translation>По&amp;дсказка (вычисление…)</translation>
    </message>
    <message>
        <source>&amp;Solve (working…)</source>
        <translation>&amp;Решить (вычисление…)</translation>
    </message>
    <message>
        <source>Choose the P&amp;art…</source>
        <translation>Вы&amp;брать часть…</translation>
    </message>
    <message>
        <source>&amp;Fit the Whole Picture</source>
        <translation>Вписать картинку &amp;целиком</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <extracomment>The board&apos;s menu: the whole window drawn larger, a step of 25 % at a time.</extracomment>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>&amp;Zoom Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>Nor&amp;mal Size</source>
        <extracomment>The board&apos;s menu: the window back at 100 %.</extracomment>
        <translation>Обы&amp;чный размер</translation>
    </message>
    <message>
        <source>Fill the Scr&amp;een</source>
        <extracomment>The board&apos;s menu: the window as large as the screen has room for.</extracomment>
        <translation>Заполнить &amp;экран</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>&amp;Загрузить картинку…</translation>
    </message>
</context>
<context>
    <name>tessarine::BoardView</name>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
</context>
<context>
    <name>tessarine::GameWindow</name>
    <message>
        <source>Last Key</source>
        <extracomment>Caption in the top edge of a frame 169 px wide: at most 145 px.</extracomment>
        <translation>Последняя клавиша</translation>
    </message>
    <message>
        <source>Last key</source>
        <extracomment>Not shown: what a screen reader calls the name of the last arrow key.</extracomment>
        <translation>Последняя клавиша</translation>
    </message>
    <message>
        <source>About: Vantrell - Tessarine</source>
        <extracomment>Caption of the About panel, a frame 337 px wide: at most 313 px.</extracomment>
        <translation>Об игре: Vantrell - Tessarine</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Closes the About panel. A button of 65 x 17 px: about 59 px; no access key.</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Exit About</source>
        <extracomment>Not shown: what a screen reader calls the button that closes the About panel.</extracomment>
        <translation>Закрыть «Об игре»</translation>
    </message>
    <message>
        <source>To move left press the &apos;Left Arrow Key&apos;, to move right press the &apos;Right Arrow Key&apos;, and so on.</source>
        <extracomment>On the About panel: two lines of 289 px.</extracomment>
        <translation>«Стрелка влево» сдвигает влево, «стрелка вправо» — вправо, и так далее.</translation>
    </message>
    <message>
        <source>Programmer: Kestrovin                                                                      To move pieces with out clicking arrows on bottom left hand corner, use the arrow keys.</source>
        <extracomment>On the About panel: three lines of 321 px. The credit stands alone on the first line (the spaces push the rest onto the next; a line break 
 does the same), the help takes the other two.</extracomment>
        <translation>Программист: Kestrovin
Чтобы двигать фишки, не нажимая стрелки внизу слева, пользуйтесь клавишами со стрелками.</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A button of 153 x 25 px: at most about 145 px.</extracomment>
        <translation>&amp;Об игре</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Ends the game. A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Board size</source>
        <extracomment>Not shown: what a screen reader calls the frame of the size list.</extracomment>
        <translation>Размер поля</translation>
    </message>
    <message>
        <source>Number of divisions to be made on picture</source>
        <extracomment>Not shown: what a screen reader calls the list of sizes, 3 to 7.</extracomment>
        <translation>Число фишек по стороне картинки</translation>
    </message>
    <message>
        <source>Number of divisions to be made on picture:</source>
        <extracomment>Above the list of board sizes (3 to 7 tiles a side): two lines of 157 px.</extracomment>
        <translation>Число фишек по стороне картинки:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>Tries and time</source>
        <extracomment>Not shown: what a screen reader calls the frame of the count and the clock.</extracomment>
        <translation>Ходы и время</translation>
    </message>
    <message>
        <source>Tries made</source>
        <extracomment>Not shown: what a screen reader calls the count of moves.</extracomment>
        <translation>Сделано ходов</translation>
    </message>
    <message>
        <source>Tries made:</source>
        <extracomment>The count of moves so far follows 72 px from its start: at most 68 px.</extracomment>
        <translation>Ходов:</translation>
    </message>
    <message>
        <source>Time taken</source>
        <extracomment>Not shown: what a screen reader calls the clock.</extracomment>
        <translation>Затрачено времени</translation>
    </message>
    <message>
        <source>Time taken :</source>
        <extracomment>The clock follows 72 px from its start: at most 68 px.</extracomment>
        <translation>Время:</translation>
    </message>
    <message>
        <source>Source picture</source>
        <extracomment>Not shown: what a screen reader calls the picture the tiles come from.</extracomment>
        <translation>Образец</translation>
    </message>
    <message>
        <source>&amp;Load Picture</source>
        <extracomment>A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Загрузить картинку</translation>
    </message>
    <message>
        <source>Arrow pad</source>
        <extracomment>Not shown: what a screen reader calls the four arrow buttons together.</extracomment>
        <translation>Стрелки</translation>
    </message>
    <message>
        <source>Move down</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Сдвинуть вниз</translation>
    </message>
    <message>
        <source>Move left</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Сдвинуть влево</translation>
    </message>
    <message>
        <source>Move right</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Сдвинуть вправо</translation>
    </message>
    <message>
        <source>Move up</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Сдвинуть вверх</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>Not shown: what a screen reader calls the board of tiles.</extracomment>
        <translation>Игровое поле</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Deals a new game. A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Начать</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>The picture the tiles are cut from</source>
        <translation>Картинка, из которой нарезаны фишки</translation>
    </message>
    <message>
        <source>%1 Minutes</source>
        <translation>%1 мин.</translation>
    </message>
    <message>
        <source>Hint and Solve cannot help just now: %1.</source>
        <translation>Подсказка и решение сейчас не могут помочь: %1.</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Продолжить</translation>
    </message>
    <message numerus="yes">
        <source>The computer solved the puzzle for you, in %n tries.</source>
        <translation>
            <numerusform>Компьютер собрал головоломку за вас за %n ход.</numerusform>
            <numerusform>Компьютер собрал головоломку за вас за %n хода.</numerusform>
            <numerusform>Компьютер собрал головоломку за вас за %n ходов.</numerusform>
        </translation>
    </message>
    <message>
        <source>You have won the Game.....<byte value="xd"/>
<byte value="xd"/>
Keep Smiling .... :-)</source>
        <translation>Вы выиграли.....<byte value="xd"/>
<byte value="xd"/>
Не переставайте улыбаться .... :-)</translation>
    </message>
    <message>
        <source>DejaVu Sans</source>
        <extracomment>The face the window is drawn in: one family that has every letter of the language, so that no other face is looked for (Qt&apos;s search costs start-up a fifth). DejaVu Sans has Latin, Greek and Cyrillic.</extracomment>
        <translation>DejaVu Sans</translation>
    </message>
    <message>
        <source>Right-click for Hint, Undo, Solve and more</source>
        <translation>Щелчок правой кнопкой — подсказка, отмена хода, решение и другое</translation>
    </message>
    <message>
        <source>Stops the clock and hides the board until you resume</source>
        <translation>Останавливает часы и скрывает поле, пока вы не продолжите</translation>
    </message>
    <message>
        <source>Hint: getting ready…</source>
        <translation>Подсказка: подготовка…</translation>
    </message>
    <message>
        <source>Your game cannot be kept for the next start: %1.</source>
        <extracomment>%1 is why, such as: the folder &quot;…&quot; cannot be made.</extracomment>
        <translation>Не удаётся сохранить вашу игру до следующего запуска: %1.</translation>
    </message>
    <message>
        <source>This game is not counted among the best results, as it was not played from a fresh deal.</source>
        <extracomment>Added to the win message: a game opened from a file, or taken back to an earlier game, cannot set a best result.</extracomment>
        <translation>Эта игра не учитывается в лучших результатах: она сыграна не с нового расклада.</translation>
    </message>
    <message>
        <source>The game left last time could not be brought back.</source>
        <extracomment>At start: the game kept when the player last left could not be read.</extracomment>
        <translation>Не удалось вернуть игру, оставленную в прошлый раз.</translation>
    </message>
    <message>
        <source>Tessarine games (*.tessarine)</source>
        <extracomment>A filter of the file dialog for saved games: keep the pattern in brackets.</extracomment>
        <translation>Игры Tessarine (*.tessarine)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>The name offered for a saved game&apos;s file when its board has no deal number; &quot;.tessarine&quot; follows. One short word fit for a file&apos;s name.</extracomment>
        <translation>игра</translation>
    </message>
    <message>
        <source>The game cannot be saved: %1.</source>
        <extracomment>%1 is why, such as: &quot;…/4-2718281828.tessarine&quot; cannot be written.</extracomment>
        <translation>Не удаётся сохранить игру: %1.</translation>
    </message>
    <message>
        <source>Game Not Saved</source>
        <translation>Игра не сохранена</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <extracomment>Why a saved game cannot be opened, on its own line.</extracomment>
        <translation>Такого файла нет.</translation>
    </message>
    <message>
        <source>its board cannot be reached by sliding tiles.</source>
        <translation>Его поле нельзя получить, передвигая фишки.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; cannot be opened:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file&apos;s name; %2 the reason, a sentence of its own on the next line, such as: it is cut short.</extracomment>
        <translation>Не удаётся открыть игру «%1»:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Game Not Opened</source>
        <translation>Игра не открыта</translation>
    </message>
    <message>
        <source>Play a Deal</source>
        <extracomment>The title of the dialog the board&apos;s menu item &quot;Play a Deal…&quot; opens, and the label of its one field, where the player types a deal number.</extracomment>
        <translation>Сыграть расклад</translation>
    </message>
    <message>
        <source>The deal&apos;s number, such as 4-2718281828:</source>
        <translation>Номер расклада, например 4-2718281828:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a deal number: a size from 3 to 7, a dash and up to ten digits, such as 4-2718281828.</source>
        <extracomment>%1 is what the player typed; 4 is the board&apos;s size, 2718281828 the deal.</extracomment>
        <translation>«%1» — не номер расклада: размер от 3 до 7, дефис и до десяти цифр, например 4-2718281828.</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB, too large to be a saved game.</source>
        <extracomment>Why a saved game cannot be opened: a sentence on its own line under &apos;The game &quot;…&quot; cannot be opened:&apos;. &quot;it&quot; is the file.</extracomment>
        <translation>Он больше 1 МиБ — слишком велик для сохранённой игры.</translation>
    </message>
    <message>
        <source>it is not a game saved by Tessarine.</source>
        <translation>Это не игра, сохранённая Tessarine.</translation>
    </message>
    <message>
        <source>it was saved by a newer version of Tessarine.</source>
        <translation>Он сохранён более новой версией Tessarine.</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>Он обрезан.</translation>
    </message>
    <message>
        <source>its line %1 is damaged.</source>
        <extracomment>%1 is the number of the file&apos;s line that cannot be read.</extracomment>
        <translation>Его строка %1 повреждена.</translation>
    </message>
    <message>
        <source>its move %1 cannot be made.</source>
        <extracomment>%1 is the number of the saved move, counted from the game&apos;s start.</extracomment>
        <translation>Его ход %1 невозможно сделать.</translation>
    </message>
    <message>
        <source>its game is already won.</source>
        <translation>Игра в нём уже выиграна.</translation>
    </message>
    <message>
        <source>The picture the tiles are cut from, as the finished board shows it. Right-click to choose the part of it to play, or to load another</source>
        <translation>Картинка, из которой нарезаны фишки, — такой её покажет собранное поле. Щёлкните правой кнопкой, чтобы выбрать часть для игры или загрузить другую</translation>
    </message>
    <message>
        <source>it counts fewer tries than the moves it can take back.</source>
        <translation>В нём меньше ходов, чем можно отменить.</translation>
    </message>
</context>
<context>
    <name>tessarine::HowToPlayWindow</name>
    <message>
        <source>How to Play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>&lt;b&gt;Undo&lt;/b&gt; takes the last move back, and &lt;b&gt;Redo&lt;/b&gt; makes it again; each counts as a try.</source>
        <translation>&lt;b&gt;Отменить&lt;/b&gt; берёт последний ход назад, а &lt;b&gt;Повторить&lt;/b&gt; делает его снова; каждое считается ходом.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt; outlines, for a moment, the tile to move next on a shortest way home.</source>
        <translation>&lt;b&gt;Подсказка&lt;/b&gt; ненадолго обводит фишку, которую нужно сдвинуть следующей на кратчайшем пути к цели.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Solve&lt;/b&gt; plays the rest of the way for you, a move at a time; any key or click stops it. A game the computer finished is not kept among the best results.</source>
        <translation>&lt;b&gt;Решить&lt;/b&gt; доигрывает остаток за вас, ход за ходом; любая клавиша или щелчок останавливает его. Игра, которую закончил компьютер, не попадает в лучшие результаты.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Restart&lt;/b&gt; deals the same board again, from no tries and 0:0.</source>
        <translation>&lt;b&gt;Заново&lt;/b&gt; раскладывает то же поле ещё раз, с нуля ходов и 0:0.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Show Tile Numbers&lt;/b&gt; writes each tile&apos;s number in its corner, for pictures whose tiles are hard to tell apart.</source>
        <translation>&lt;b&gt;Показать номера фишек&lt;/b&gt; пишет номер каждой фишки в её углу — для картинок, фишки которых трудно различить.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Best Results&lt;/b&gt; shows the best time and the fewest tries for each size.</source>
        <translation>&lt;b&gt;Лучшие результаты&lt;/b&gt; показывает лучшее время и наименьшее число ходов для каждого размера.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Paste Picture&lt;/b&gt; takes a picture from the clipboard.</source>
        <translation>&lt;b&gt;Вставить картинку&lt;/b&gt; берёт картинку из буфера обмена.</translation>
    </message>
    <message>
        <source>&lt;b&gt;How to Play&lt;/b&gt; opens this window.</source>
        <translation>&lt;b&gt;Как играть&lt;/b&gt; открывает это окно.</translation>
    </message>
    <message>
        <source>While a game runs, slide the tile beside the blank: Left slides the tile on the blank&apos;s right into it, and so on.</source>
        <translation>Во время игры сдвинуть фишку рядом с пустой клеткой: «стрелка влево» вдвигает в неё фишку, стоящую справа от пустой клетки, и так далее.</translation>
    </message>
    <message>
        <source>Start: deal a new board.</source>
        <translation>Начать: разложить новое поле.</translation>
    </message>
    <message>
        <source>Load Picture: play with a picture of your own.</source>
        <translation>Загрузить картинку: играть со своей картинкой.</translation>
    </message>
    <message>
        <source>Pause the game and hide the board; Resume it.</source>
        <translation>Приостановить игру и скрыть поле; «Продолжить» — вернуться к игре.</translation>
    </message>
    <message>
        <source>About the game.</source>
        <translation>Об игре.</translation>
    </message>
    <message>
        <source>Hint: outline the tile to move next.</source>
        <translation>Подсказка: обвести фишку, которую нужно сдвинуть следующей.</translation>
    </message>
    <message>
        <source>Undo the last move.</source>
        <translation>Отменить последний ход.</translation>
    </message>
    <message>
        <source>Redo the last move taken back.</source>
        <translation>Повторить последний отменённый ход.</translation>
    </message>
    <message>
        <source>Paste a picture, or a copied picture file.</source>
        <translation>Вставить картинку или скопированный файл картинки.</translation>
    </message>
    <message>
        <source>This help.</source>
        <translation>Эта справка.</translation>
    </message>
    <message>
        <source>Move between the window&apos;s controls.</source>
        <translation>Переходить между элементами управления окна.</translation>
    </message>
    <message>
        <source>The goal</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>The picture on the left is cut into tiles, which are dealt onto the board on the right with one grey blank. Slide the tiles back home until the board shows the picture whole, with the blank at the bottom right. The fewer tries and the less time, the better.</source>
        <translation>Картинка слева разрезана на фишки, которые разложены на поле справа вместе с одной серой пустой клеткой. Передвигайте фишки на их места, пока поле не покажет картинку целиком, с пустой клеткой в правом нижнем углу. Чем меньше ходов и времени, тем лучше.</translation>
    </message>
    <message>
        <source>Moving the tiles</source>
        <translation>Как двигать фишки</translation>
    </message>
    <message>
        <source>Press Start, or pick a size from 3 to 7 under &quot;Number of divisions to be made on picture:&quot;. Then slide a tile next to the blank into it: with the arrow pad at the bottom left, with the arrow keys, or with the mouse: click a tile in the blank&apos;s row or column, and it slides with every tile between it and the blank. You can also drag such a tile toward the blank.</source>
        <translation>Нажмите «Начать» или выберите размер от 3 до 7 в поле «Число фишек по стороне картинки:». Затем сдвиньте в пустую клетку соседнюю с ней фишку: стрелками внизу слева, клавишами со стрелками или мышью — щёлкните фишку в строке или столбце пустой клетки, и она сдвинется вместе со всеми фишками между ней и пустой клеткой. Такую фишку можно и перетащить к пустой клетке.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>The board&apos;s menu</source>
        <translation>Меню поля</translation>
    </message>
    <message>
        <source>Right-click the board, or press Shift+F10 or the Menu key, for its menu:</source>
        <translation>Чтобы открыть меню поля, щёлкните по нему правой кнопкой или нажмите Shift+F10 или клавишу меню:</translation>
    </message>
    <message>
        <source>Your own pictures</source>
        <translation>Свои картинки</translation>
    </message>
    <message>
        <source>Press Load Picture to play with a picture of your own, at least 263 × 263 pixels. You can also drop a picture file on the window, paste one, or name one when you start the game: &lt;tt&gt;tessarine photo.jpg&lt;/tt&gt;. A new picture comes to the board at the next move or game.</source>
        <translation>Нажмите «Загрузить картинку», чтобы играть со своей картинкой размером не меньше 263 × 263 пикселей. Можно также перетащить файл картинки на окно, вставить картинку или назвать её при запуске игры: &lt;tt&gt;tessarine photo.jpg&lt;/tt&gt;. Новая картинка появится на поле при следующем ходе или в следующей игре.</translation>
    </message>
    <message>
        <source>What the game keeps</source>
        <translation>Что сохраняет игра</translation>
    </message>
    <message>
        <source>&lt;b&gt;Play a Deal&lt;/b&gt; deals the board of a deal number, such as 4-2718281828: the same board on any computer, to race a friend on.</source>
        <translation>&lt;b&gt;Сыграть расклад&lt;/b&gt; раскладывает поле по номеру расклада, например 4-2718281828: то же поле на любом компьютере, чтобы посоревноваться с другом.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Open Game&lt;/b&gt; and &lt;b&gt;Save Game&lt;/b&gt; read and write a game in a file of your choosing, with all its moves, to play on later or to hand on.</source>
        <translation>&lt;b&gt;Открыть игру&lt;/b&gt; и &lt;b&gt;Сохранить игру&lt;/b&gt; читают и записывают игру в выбранный вами файл, со всеми ходами, чтобы доиграть позже или передать другому.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copy Deal Number&lt;/b&gt; copies the number of the board you are playing.</source>
        <translation>&lt;b&gt;Копировать номер расклада&lt;/b&gt; копирует номер поля, на котором вы играете.</translation>
    </message>
    <message>
        <source>Exit the game, keeping it for the next start.</source>
        <translation>Выйти из игры, сохранив её до следующего запуска.</translation>
    </message>
    <message>
        <source>Save the game in a file.</source>
        <translation>Сохранить игру в файл.</translation>
    </message>
    <message>
        <source>Open a saved game.</source>
        <translation>Открыть сохранённую игру.</translation>
    </message>
    <message>
        <source>A game you leave unfinished, by Exit, the close box or the end of your session, is kept and comes back paused at the next start; so does a game whose window you hide or minimise, which pauses meanwhile. Right after Start, a size pick, Open Game or Play a Deal, and until the new game&apos;s first move, Undo brings back the game you left. A game you win, or that Solve finished, is not kept.</source>
        <translation>Игра, которую вы оставили незаконченной — кнопкой «Выход», закрытием окна или с концом сеанса, — сохраняется и при следующем запуске возвращается на паузе; так же и игра, окно которой вы скрыли или свернули: тем временем она стоит на паузе. Сразу после «Начать», выбора размера, «Открыть игру» или «Сыграть расклад» и до первого хода новой игры «Отменить» возвращает оставленную игру. Выигранная игра или игра, законченная через «Решить», не сохраняется.</translation>
    </message>
    <message>
        <source>The kept games and your best results are in the game&apos;s own folder of your data (&lt;tt&gt;~/.local/share/Vantrell/Tessarine&lt;/tt&gt;); saved games are where you save them. Only a fresh deal played from its start counts among the best results.</source>
        <translation>Оставленные игры и ваши лучшие результаты хранятся в собственной папке игры среди ваших данных (&lt;tt&gt;~/.local/share/Vantrell/Tessarine&lt;/tt&gt;); сохранённые игры — там, куда вы их сохранили. В лучших результатах учитывается только новый расклад, сыгранный с самого начала.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Choose the Part&lt;/b&gt; shows your picture whole, with the square the tiles are cut from over it. Drag the square to move it, or a corner of it to resize it, from the box&apos;s size to the picture&apos;s shorter side; the wheel and + and − resize it too, and the arrow keys move it. Enter plays it from the next move or game; Escape leaves it as it was.</source>
        <translation>&lt;b&gt;Выбрать часть&lt;/b&gt; показывает картинку целиком, а поверх неё — квадрат, из которого нарезаются фишки. Перетащите квадрат, чтобы сдвинуть его, или его угол, чтобы изменить размер — от размера рамки до короткой стороны картинки; размер меняют и колесо мыши, и + и −, а клавиши со стрелками сдвигают квадрат. Enter вводит его в игру со следующего хода или следующей игры; Escape оставляет всё как было.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fit the Whole Picture&lt;/b&gt;, ticked at the start, plays a picture&apos;s centred square scaled down to the box; unticked, its top-left corner at its natural size. It holds for every picture you take, and sets aside a part you chose.</source>
        <translation>&lt;b&gt;Вписать картинку целиком&lt;/b&gt;, включённое с самого начала, даёт играть центральным квадратом картинки, уменьшенным до рамки; выключенное — её левым верхним углом в натуральную величину. Это действует для каждой взятой картинки и отменяет выбранную часть.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zoom In&lt;/b&gt; and &lt;b&gt;Zoom Out&lt;/b&gt; draw the whole window larger or smaller, a quarter at a time, as a screen that much denser would show it; &lt;b&gt;Normal Size&lt;/b&gt; brings it back to 100 %. &lt;b&gt;Fill the Screen&lt;/b&gt; makes it as large as the screen has room for, and chosen again, as it was. The game goes on as it was, and the zoom is kept for the next start.</source>
        <translation>&lt;b&gt;Увеличить&lt;/b&gt; и &lt;b&gt;Уменьшить&lt;/b&gt; рисуют всё окно крупнее или мельче, на четверть за раз, как показал бы его настолько же более плотный экран; &lt;b&gt;Обычный размер&lt;/b&gt; возвращает 100 %. &lt;b&gt;Заполнить экран&lt;/b&gt; делает окно таким большим, как позволяет экран, а выбранное ещё раз возвращает как было. Игра продолжается как была, а масштаб сохраняется до следующего запуска.</translation>
    </message>
    <message>
        <source>Zoom in: the whole window a step larger.</source>
        <translation>Увеличить: всё окно на шаг крупнее.</translation>
    </message>
    <message>
        <source>Zoom out: the whole window a step smaller.</source>
        <translation>Уменьшить: всё окно на шаг мельче.</translation>
    </message>
    <message>
        <source>The window at its normal size.</source>
        <translation>Окно в обычном размере.</translation>
    </message>
    <message>
        <source>Fill the screen with the window; again, as it was.</source>
        <translation>Заполнить окном экран; ещё раз — как было.</translation>
    </message>
    <message>
        <source>Open the board&apos;s menu, or the picture&apos;s where it has the focus.</source>
        <translation>Открыть меню поля или меню картинки, если фокус на ней.</translation>
    </message>
    <message>
        <source>Right-click the picture on the left for its own menu: Load Picture, Paste Picture, Choose the Part and Fit the Whole Picture.</source>
        <translation>Щёлкните правой кнопкой по картинке слева, чтобы открыть её меню: «Загрузить картинку», «Вставить картинку», «Выбрать часть» и «Вписать картинку целиком».</translation>
    </message>
</context>
<context>
    <name>tessarine::PartChooser</name>
    <message>
        <source>Choose the Part</source>
        <translation>Выбрать часть</translation>
    </message>
    <message>
        <source>Drag the square to move it, or a corner to resize it; the arrow keys move it, the wheel and + and − resize it. Enter plays it at the next move or game.</source>
        <translation>Перетащите квадрат, чтобы сдвинуть его, или угол, чтобы изменить размер; клавиши со стрелками сдвигают его, колесо мыши и + и − меняют размер. Enter вводит его в игру со следующего хода или следующей игры.</translation>
    </message>
</context>
<context>
    <name>tessarine::PartView</name>
    <message>
        <source>The part of the picture to play</source>
        <translation>Часть картинки для игры</translation>
    </message>
</context>
<context>
    <name>tessarine::PictureSource</name>
    <message>
        <source>There is no picture on the clipboard to paste.</source>
        <translation>В буфере обмена нет картинки для вставки.</translation>
    </message>
    <message>
        <source>Picture Not Loaded</source>
        <translation>Картинка не загружена</translation>
    </message>
    <message>
        <source>The Picture should be 4000 X 4000 <byte value="xd"/>
<byte value="xd"/>
Selected picture size was Height : %1 Width %2</source>
        <translation>Картинка должна быть 4000 X 4000 <byte value="xd"/>
<byte value="xd"/>
Размер выбранной картинки: высота %1, ширина %2</translation>
    </message>
    <message>
        <source>Picture Rejected</source>
        <translation>Картинка отклонена</translation>
    </message>
    <message>
        <source>It needs at least %1 × %1 pixels; this one is %2 × %3.</source>
        <extracomment>A third line under the two above, in the picture&apos;s own pixels: width × height, then this picture&apos;s.</extracomment>
        <translation>Нужно не меньше %1 × %1 пикселей; у этой — %2 × %3.</translation>
    </message>
</context>
</TS>
