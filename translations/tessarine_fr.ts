<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>aucun dossier n’est connu pour les données du joueur</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be a file of best results</source>
        <translation>«&#xa0;%1&#xa0;» est trop gros pour être un fichier de meilleurs résultats</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written by a newer version of Tessarine</source>
        <translation>«&#xa0;%1&#xa0;» a été écrit par une version plus récente de Tessarine</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file of Tessarine&apos;s best results</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier de meilleurs résultats de Tessarine</translation>
    </message>
    <message>
        <source>%1 × %1</source>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>A new best time and the fewest tries yet for %1!</source>
        <translation>Nouveau meilleur temps et record du moins de coups en %1&#xa0;!</translation>
    </message>
    <message>
        <source>A new best time for %1!</source>
        <translation>Nouveau meilleur temps en %1&#xa0;!</translation>
    </message>
    <message>
        <source>Fewest tries yet for %1!</source>
        <translation>Nouveau record du moins de coups en %1&#xa0;!</translation>
    </message>
    <message>
        <source>This win could not be kept among the best results: %1.</source>
        <translation>Cette victoire n’a pas pu être enregistrée parmi les meilleurs résultats&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>No game dealt yet</source>
        <extracomment>Not shown: what a screen reader says of the board.</extracomment>
        <translation>Aucune partie en cours</translation>
    </message>
    <message numerus="yes">
        <source>Solved: all %n tiles home, the picture is whole</source>
        <translation>
            <numerusform>Résolu&#xa0;: %n pièce à sa place, l’image est complète</numerusform>
            <numerusform>Résolu&#xa0;: les %n pièces sont à leur place, l’image est complète</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blank at row %1, column %2; %3 of %n tiles home</source>
        <extracomment>Not shown: what a screen reader says of the board. %3 tiles of %n are in their home cells; rows and columns count from 1 at the top left.</extracomment>
        <translation>
            <numerusform>Case vide en ligne %1, colonne %2&#xa0;; %3 pièce sur %n à sa place</numerusform>
            <numerusform>Case vide en ligne %1, colonne %2&#xa0;; %3 pièces sur %n à leur place</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>one picture at a time, not %1 and %2</source>
        <translation>une seule image à la fois, pas %1 et %2</translation>
    </message>
    <message>
        <source>%1 is not a deal number, such as 4-2718281828</source>
        <extracomment>A mistake on the command line: %1 is what followed --deal.</extracomment>
        <translation>%1 n’est pas un numéro de donne, comme 4-2718281828</translation>
    </message>
    <message>
        <source>--deal needs a deal number, such as 4-2718281828</source>
        <extracomment>A mistake on the command line: --deal came last.</extracomment>
        <translation>--deal attend un numéro de donne, comme 4-2718281828</translation>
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
        <translation>Usage : tessarine [options] [--] [image]
Un taquin en image : faites glisser les pièces à leur place pour reconstituer
l’image.

Arguments :
  image          une image BMP, GIF, JPEG, PNG, WebP, HEIC ou AVIF avec laquelle
                 jouer, chargée comme le ferait « Charger une image », ajustée
                 en entier

Options :
  --natural      afficher les images à leur taille réelle, depuis le coin
                 supérieur gauche, au lieu de les ajuster en entier
  --deal NUMÉRO  commencer avec la grille de cette donne, par exemple
                 4-2718281828
  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter
  --             ce qui suit est l’image, même si son nom commence par -
</translation>
    </message>
    <message>
        <source>%1 is not a zoom: a percentage from 100 to 1000 in steps of 25, such as 150</source>
        <extracomment>--zoom&apos;s value was not one of the zoom&apos;s steps.</extracomment>
        <translation>%1 n’est pas un zoom&#xa0;: un pourcentage de 100 à 1000 par pas de 25, comme 150</translation>
    </message>
    <message>
        <source>--zoom needs a percentage, such as 150</source>
        <translation>--zoom attend un pourcentage, comme 150</translation>
    </message>
    <message>
        <source>  --zoom PERCENT draw the whole window larger for this run: 100 to 1000 in
                 steps of 25, as far as the screen has room
</source>
        <extracomment>The answer to --help goes on with these lines, before -h, --help: keep the option&apos;s name and the column the description starts in.</extracomment>
        <translation>  --zoom ÉCHELLE dessiner toute la fenêtre en plus grand pour cette fois&#xa0;:
                 de 100 à 1000 par pas de 25, autant que l’écran a de place
</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Save Game</source>
        <extracomment>The titles of the file dialogs that save a game and open a saved one.</extracomment>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Ouvrir une partie</translation>
    </message>
</context>
<context>
    <name>KeptFiles</name>
    <message>
        <source>no folder is known for the player&apos;s data</source>
        <translation>aucun dossier n’est connu pour les données du joueur</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file where a folder should be</source>
        <translation>«&#xa0;%1&#xa0;» est un fichier là où devrait se trouver un dossier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a file</source>
        <translation>«&#xa0;%1&#xa0;» est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read%2</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être lu%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written, as it is read-only</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être écrit, car il est en lecture seule</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written%2</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être écrit%2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made%2</source>
        <translation>le dossier «&#xa0;%1&#xa0;» ne peut pas être créé%2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written%2</source>
        <translation>le dossier «&#xa0;%1&#xa0;» n’est pas accessible en écriture%2</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The file &quot;%1&quot; cannot be loaded:<byte value="xd"/>
%2</source>
        <extracomment>A message box&apos;s text. %1 is the file&apos;s name; %2, on a line of its own, is one of the reasons below, each a sentence about the file.</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être chargé&#xa0;:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <extracomment>A picture&apos;s width by its height, as %1 in the reasons below.</extracomment>
        <translation>%L1 × %L2 pixels</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>Il est tronqué.</translation>
    </message>
    <message>
        <source>it is a kind of %1 picture this game cannot read.</source>
        <translation>C’est un type d’image %1 que ce jeu ne sait pas lire.</translation>
    </message>
    <message>
        <source>at %1 it is too large to load safely.</source>
        <translation>Avec %1, il est trop grand pour être chargé sans risque.</translation>
    </message>
    <message>
        <source>at %1 it is too large to load quickly.</source>
        <translation>Avec %1, il est trop grand pour être chargé rapidement.</translation>
    </message>
    <message>
        <source>at %1 this progressive JPEG is too large to load safely; saved as a standard (baseline) JPEG it would load.</source>
        <translation>Avec %1, ce JPEG progressif est trop grand pour être chargé sans risque&#xa0;; enregistré en JPEG standard (baseline), il se chargerait.</translation>
    </message>
    <message>
        <source>it is a progressive JPEG in too many passes to load quickly; saved as a standard (baseline) JPEG it would load.</source>
        <translation>C’est un JPEG progressif en trop de passes pour être chargé rapidement&#xa0;; enregistré en JPEG standard (baseline), il se chargerait.</translation>
    </message>
    <message>
        <source>it cannot be read to its end.</source>
        <translation>Il ne peut pas être lu jusqu’au bout.</translation>
    </message>
    <message>
        <source>its reading was abandoned.</source>
        <translation>Sa lecture a été abandonnée.</translation>
    </message>
    <message>
        <source>it is a damaged picture.</source>
        <translation>C’est une image endommagée.</translation>
    </message>
    <message>
        <source>it does not exist.</source>
        <translation>Il n’existe pas.</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>Il ne peut pas être lu (%1).</translation>
    </message>
    <message>
        <source>it is a folder, not a picture.</source>
        <translation>C’est un dossier, pas une image.</translation>
    </message>
    <message>
        <source>it is not a picture file.</source>
        <translation>Ce n’est pas un fichier d’image.</translation>
    </message>
    <message>
        <source>it is empty.</source>
        <translation>Il est vide.</translation>
    </message>
    <message>
        <source>it is too large to be a picture for this game.</source>
        <translation>Il est trop gros pour être une image de ce jeu.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>Il ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Bitmap Files (*.bmp)</source>
        <extracomment>A filter of the file dialog: keep the pattern in parentheses.</extracomment>
        <translation>Fichiers Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Gif Files (*.gif)</source>
        <translation>Fichiers GIF (*.gif)</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg)</source>
        <translation>Fichiers JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Png Files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>Fichiers WebP (*.webp)</translation>
    </message>
    <message>
        <source>at %1 it is too large to read.</source>
        <translation>Avec %1, il est trop grand pour être lu.</translation>
    </message>
    <message>
        <source>it is too large to read.</source>
        <translation>Il est trop grand pour être lu.</translation>
    </message>
    <message>
        <source>it took too long to read.</source>
        <translation>Sa lecture a pris trop de temps.</translation>
    </message>
    <message>
        <source>the game&apos;s own reader of %1 pictures is missing.</source>
        <translation>Le lecteur d’images %1 propre au jeu est absent.</translation>
    </message>
    <message>
        <source>it is not a BMP, GIF, JPEG, PNG, WebP, HEIC or AVIF picture.</source>
        <translation>Ce n’est pas une image BMP, GIF, JPEG, PNG, WebP, HEIC ou AVIF.</translation>
    </message>
    <message>
        <source>HEIC/HEIF Pictures (*.heic;*.heif)</source>
        <translation>Images HEIC/HEIF (*.heic;*.heif)</translation>
    </message>
    <message>
        <source>AVIF Pictures (*.avif)</source>
        <translation>Images AVIF (*.avif)</translation>
    </message>
    <message>
        <source>The pasted picture cannot be loaded:<byte value="xd"/>
%1</source>
        <extracomment>A message box&apos;s text when a paste fails. %1, on a line of its own, is one of the reasons below, each a sentence about the picture.</extracomment>
        <translation>Le contenu collé ne peut pas être chargé&#xa0;:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>PictureSource</name>
    <message>
        <source>Pictures (*.bmp;*.jpg;*.gif)</source>
        <translation>Images (*.bmp;*.jpg;*.gif)</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Toutes les images</translation>
    </message>
</context>
<context>
    <name>tessarine::BestResultsWindow</name>
    <message>
        <source>Best Results</source>
        <translation>Meilleurs résultats</translation>
    </message>
    <message>
        <source>Best results by board size</source>
        <translation>Meilleurs résultats par taille de grille</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>Set on</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>Fewest tries</source>
        <translation>Moins de coups</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>%1 Minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>The best results cannot be read: %1.</source>
        <translation>Les meilleurs résultats ne peuvent pas être lus&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>tessarine::BoardMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>Ré&amp;soudre</translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <translation>Re&amp;commencer</translation>
    </message>
    <message>
        <source>Show Tile &amp;Numbers</source>
        <translation>Afficher les &amp;numéros</translation>
    </message>
    <message>
        <source>&amp;Best Results…</source>
        <translation>&amp;Meilleurs résultats…</translation>
    </message>
    <message>
        <source>&amp;Paste Picture</source>
        <translation>C&amp;oller une image</translation>
    </message>
    <message>
        <source>Ho&amp;w to Play</source>
        <translation>Comment &amp;jouer</translation>
    </message>
    <message>
        <source>Play a &amp;Deal…</source>
        <translation>Jouer une &amp;donne…</translation>
    </message>
    <message>
        <source>&amp;Open Game…</source>
        <translation>Ou&amp;vrir une partie…</translation>
    </message>
    <message>
        <source>Save &amp;Game…</source>
        <translation>&amp;Enregistrer la partie…</translation>
    </message>
    <message>
        <source>&amp;Copy Deal Number</source>
        <extracomment>The board&apos;s menu: copies the number that deals the board on the board now, such as 4-2718281828, for the player to share.</extracomment>
        <translation>Co&amp;pier le numéro de donne</translation>
    </message>
    <message>
        <source>&amp;Copy Deal Number %1</source>
        <translation>Co&amp;pier le numéro de donne %1</translation>
    </message>
    <message>
        <source>&amp;Hint (getting ready…)</source>
        <extracomment>The solver reads or builds its tables; the item comes back by itself.</extracomment>
        <translation>&amp;Indice (préparation…)</translation>
    </message>
    <message>
        <source>&amp;Solve (getting ready…)</source>
        <translation>Ré&amp;soudre (préparation…)</translation>
    </message>
    <message>
        <source>&amp;Hint (working…)</source>
        <extracomment>The solver is finding the next move; the item comes back by itself.</extracomment>
        <translation>&amp;Indice (calcul…)</translation>
    </message>
    <message>
        <source>&amp;Solve (working…)</source>
        <translation>Ré&amp;soudre (calcul…)</translation>
    </message>
    <message>
        <source>Choose the P&amp;art…</source>
        <translation>C&amp;hoisir la partie…</translation>
    </message>
    <message>
        <source>&amp;Fit the Whole Picture</source>
        <translation>Ajuster &amp;l’image entière</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <extracomment>The board&apos;s menu: the whole window drawn larger, a step of 25 % at a time.</extracomment>
        <translation>A&amp;grandir</translation>
    </message>
    <message>
        <source>&amp;Zoom Out</source>
        <translation>Réd&amp;uire</translation>
    </message>
    <message>
        <source>Nor&amp;mal Size</source>
        <extracomment>The board&apos;s menu: the window back at 100 %.</extracomment>
        <translation>&amp;Taille normale</translation>
    </message>
    <message>
        <source>Fill the Scr&amp;een</source>
        <extracomment>The board&apos;s menu: the window as large as the screen has room for.</extracomment>
        <translation>Remplir l’&amp;écran</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>&amp;Charger une image…</translation>
    </message>
</context>
<context>
    <name>tessarine::BoardView</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
</context>
<context>
    <name>tessarine::GameWindow</name>
    <message>
        <source>Last Key</source>
        <extracomment>Caption in the top edge of a frame 169 px wide: at most 145 px.</extracomment>
        <translation>Dernière touche</translation>
    </message>
    <message>
        <source>Last key</source>
        <extracomment>Not shown: what a screen reader calls the name of the last arrow key.</extracomment>
        <translation>Dernière touche</translation>
    </message>
    <message>
        <source>About: Vantrell - Tessarine</source>
        <extracomment>Caption of the About panel, a frame 337 px wide: at most 313 px.</extracomment>
        <translation>À propos&#xa0;: Vantrell - Tessarine</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Closes the About panel. A button of 65 x 17 px: about 59 px; no access key.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Exit About</source>
        <extracomment>Not shown: what a screen reader calls the button that closes the About panel.</extracomment>
        <translation>Fermer À propos</translation>
    </message>
    <message>
        <source>To move left press the &apos;Left Arrow Key&apos;, to move right press the &apos;Right Arrow Key&apos;, and so on.</source>
        <extracomment>On the About panel: two lines of 289 px.</extracomment>
        <translation>Touche «&#xa0;Flèche gauche&#xa0;» pour aller à gauche, «&#xa0;Flèche droite&#xa0;» pour aller à droite, etc.</translation>
    </message>
    <message>
        <source>Programmer: Kestrovin                                                                      To move pieces with out clicking arrows on bottom left hand corner, use the arrow keys.</source>
        <extracomment>On the About panel: three lines of 321 px. The credit stands alone on the first line (the spaces push the rest onto the next; a line break 
 does the same), the help takes the other two.</extracomment>
        <translation>Programmeur&#xa0;: Kestrovin
Pour déplacer les pièces sans cliquer sur les flèches en bas à gauche, utilisez les touches fléchées.</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A button of 153 x 25 px: at most about 145 px.</extracomment>
        <translation>&amp;À propos</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Ends the game. A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Board size</source>
        <extracomment>Not shown: what a screen reader calls the frame of the size list.</extracomment>
        <translation>Taille de la grille</translation>
    </message>
    <message>
        <source>Number of divisions to be made on picture</source>
        <extracomment>Not shown: what a screen reader calls the list of sizes, 3 to 7.</extracomment>
        <translation>Nombre de pièces par côté de l’image</translation>
    </message>
    <message>
        <source>Number of divisions to be made on picture:</source>
        <extracomment>Above the list of board sizes (3 to 7 tiles a side): two lines of 157 px.</extracomment>
        <translation>Nombre de pièces par côté de l’image&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Tries and time</source>
        <extracomment>Not shown: what a screen reader calls the frame of the count and the clock.</extracomment>
        <translation>Coups et temps</translation>
    </message>
    <message>
        <source>Tries made</source>
        <extracomment>Not shown: what a screen reader calls the count of moves.</extracomment>
        <translation>Coups joués</translation>
    </message>
    <message>
        <source>Tries made:</source>
        <extracomment>The count of moves so far follows 72 px from its start: at most 68 px.</extracomment>
        <translation>Coups&#xa0;:</translation>
    </message>
    <message>
        <source>Time taken</source>
        <extracomment>Not shown: what a screen reader calls the clock.</extracomment>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Time taken :</source>
        <extracomment>The clock follows 72 px from its start: at most 68 px.</extracomment>
        <translation>Temps&#xa0;:</translation>
    </message>
    <message>
        <source>Source picture</source>
        <extracomment>Not shown: what a screen reader calls the picture the tiles come from.</extracomment>
        <translation>Image modèle</translation>
    </message>
    <message>
        <source>&amp;Load Picture</source>
        <extracomment>A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Charger une image</translation>
    </message>
    <message>
        <source>Arrow pad</source>
        <extracomment>Not shown: what a screen reader calls the four arrow buttons together.</extracomment>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>Move down</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Déplacer vers le bas</translation>
    </message>
    <message>
        <source>Move left</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Déplacer vers la gauche</translation>
    </message>
    <message>
        <source>Move right</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Déplacer vers la droite</translation>
    </message>
    <message>
        <source>Move up</source>
        <extracomment>Not shown: what a screen reader calls the arrow button.</extracomment>
        <translation>Déplacer vers le haut</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>Not shown: what a screen reader calls the board of tiles.</extracomment>
        <translation>Grille de jeu</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Deals a new game. A button of 151 x 35 px: at most about 143 px.</extracomment>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>The picture the tiles are cut from</source>
        <translation>L’image dans laquelle les pièces sont découpées</translation>
    </message>
    <message>
        <source>%1 Minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>Hint and Solve cannot help just now: %1.</source>
        <translation>Indice et Résoudre ne peuvent pas aider pour l’instant&#xa0;: %1.</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message numerus="yes">
        <source>The computer solved the puzzle for you, in %n tries.</source>
        <translation>
            <numerusform>L’ordinateur a résolu le puzzle pour vous, en %n coup.</numerusform>
            <numerusform>L’ordinateur a résolu le puzzle pour vous, en %n coups.</numerusform>
        </translation>
    </message>
    <message>
        <source>You have won the Game.....<byte value="xd"/>
<byte value="xd"/>
Keep Smiling .... :-)</source>
        <translation>Vous avez gagné la partie.....<byte value="xd"/>
<byte value="xd"/>
Gardez le sourire .... :-)</translation>
    </message>
    <message>
        <source>DejaVu Sans</source>
        <extracomment>The face the window is drawn in: one family that has every letter of the language, so that no other face is looked for (Qt&apos;s search costs start-up a fifth). DejaVu Sans has Latin, Greek and Cyrillic.</extracomment>
        <translation>DejaVu Sans</translation>
    </message>
    <message>
        <source>Right-click for Hint, Undo, Solve and more</source>
        <translation>Clic droit pour Indice, Annuler, Résoudre et plus</translation>
    </message>
    <message>
        <source>Stops the clock and hides the board until you resume</source>
        <translation>Arrête le chronomètre et cache la grille jusqu’à la reprise</translation>
    </message>
    <message>
        <source>Hint: getting ready…</source>
        <translation>Indice&#xa0;: préparation…</translation>
    </message>
    <message>
        <source>Your game cannot be kept for the next start: %1.</source>
        <extracomment>%1 is why, such as: the folder &quot;…&quot; cannot be made.</extracomment>
        <translation>Votre partie ne peut pas être conservée pour le prochain lancement&#xa0;: %1.</translation>
    </message>
    <message>
        <source>This game is not counted among the best results, as it was not played from a fresh deal.</source>
        <extracomment>Added to the win message: a game opened from a file, or taken back to an earlier game, cannot set a best result.</extracomment>
        <translation>Cette partie ne compte pas pour les meilleurs résultats, car elle n’a pas été jouée depuis une nouvelle donne.</translation>
    </message>
    <message>
        <source>The game left last time could not be brought back.</source>
        <extracomment>At start: the game kept when the player last left could not be read.</extracomment>
        <translation>La partie laissée la dernière fois n’a pas pu être reprise.</translation>
    </message>
    <message>
        <source>Tessarine games (*.tessarine)</source>
        <extracomment>A filter of the file dialog for saved games: keep the pattern in brackets.</extracomment>
        <translation>Parties Tessarine (*.tessarine)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>The name offered for a saved game&apos;s file when its board has no deal number; &quot;.tessarine&quot; follows. One short word fit for a file&apos;s name.</extracomment>
        <translation>partie</translation>
    </message>
    <message>
        <source>The game cannot be saved: %1.</source>
        <extracomment>%1 is why, such as: &quot;…/4-2718281828.tessarine&quot; cannot be written.</extracomment>
        <translation>La partie ne peut pas être enregistrée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Game Not Saved</source>
        <translation>Partie non enregistrée</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <extracomment>Why a saved game cannot be opened, on its own line.</extracomment>
        <translation>Ce fichier n’existe pas.</translation>
    </message>
    <message>
        <source>its board cannot be reached by sliding tiles.</source>
        <translation>Sa grille est impossible à obtenir en faisant glisser les pièces.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; cannot be opened:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file&apos;s name; %2 the reason, a sentence of its own on the next line, such as: it is cut short.</extracomment>
        <translation>La partie «&#xa0;%1&#xa0;» ne peut pas être ouverte&#xa0;:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Game Not Opened</source>
        <translation>Partie non ouverte</translation>
    </message>
    <message>
        <source>Play a Deal</source>
        <extracomment>The title of the dialog the board&apos;s menu item &quot;Play a Deal…&quot; opens, and the label of its one field, where the player types a deal number.</extracomment>
        <translation>Jouer une donne</translation>
    </message>
    <message>
        <source>The deal&apos;s number, such as 4-2718281828:</source>
        <translation>Le numéro de la donne, par exemple 4-2718281828&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a deal number: a size from 3 to 7, a dash and up to ten digits, such as 4-2718281828.</source>
        <extracomment>%1 is what the player typed; 4 is the board&apos;s size, 2718281828 the deal.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un numéro de donne&#xa0;: une taille de 3 à 7, un tiret et jusqu’à dix chiffres, par exemple 4-2718281828.</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB, too large to be a saved game.</source>
        <extracomment>Why a saved game cannot be opened: a sentence on its own line under &apos;The game &quot;…&quot; cannot be opened:&apos;. &quot;it&quot; is the file.</extracomment>
        <translation>Il dépasse 1 Mio, c’est trop pour une partie enregistrée.</translation>
    </message>
    <message>
        <source>it is not a game saved by Tessarine.</source>
        <translation>Ce n’est pas une partie enregistrée par Tessarine.</translation>
    </message>
    <message>
        <source>it was saved by a newer version of Tessarine.</source>
        <translation>Il a été enregistré par une version plus récente de Tessarine.</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>Il est tronqué.</translation>
    </message>
    <message>
        <source>its line %1 is damaged.</source>
        <extracomment>%1 is the number of the file&apos;s line that cannot be read.</extracomment>
        <translation>Sa ligne %1 est endommagée.</translation>
    </message>
    <message>
        <source>its move %1 cannot be made.</source>
        <extracomment>%1 is the number of the saved move, counted from the game&apos;s start.</extracomment>
        <translation>Son coup %1 ne peut pas être joué.</translation>
    </message>
    <message>
        <source>its game is already won.</source>
        <translation>Sa partie est déjà gagnée.</translation>
    </message>
    <message>
        <source>The picture the tiles are cut from, as the finished board shows it. Right-click to choose the part of it to play, or to load another</source>
        <translation>L’image dans laquelle les pièces sont découpées, telle que la montre la grille terminée. Clic droit pour choisir la partie à jouer, ou en charger une autre</translation>
    </message>
    <message>
        <source>it counts fewer tries than the moves it can take back.</source>
        <translation>Il compte moins de coups qu’il n’y en a à annuler.</translation>
    </message>
</context>
<context>
    <name>tessarine::HowToPlayWindow</name>
    <message>
        <source>How to Play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Undo&lt;/b&gt; takes the last move back, and &lt;b&gt;Redo&lt;/b&gt; makes it again; each counts as a try.</source>
        <translation>&lt;b&gt;Annuler&lt;/b&gt; reprend le dernier coup, et &lt;b&gt;Rétablir&lt;/b&gt; le rejoue&#xa0;; chacun compte comme un coup.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt; outlines, for a moment, the tile to move next on a shortest way home.</source>
        <translation>&lt;b&gt;Indice&lt;/b&gt; entoure un instant la pièce à déplacer ensuite sur un plus court chemin vers la solution.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Solve&lt;/b&gt; plays the rest of the way for you, a move at a time; any key or click stops it. A game the computer finished is not kept among the best results.</source>
        <translation>&lt;b&gt;Résoudre&lt;/b&gt; joue le reste de la partie pour vous, un coup à la fois&#xa0;; une touche ou un clic l’arrête. Une partie terminée par l’ordinateur n’est pas retenue parmi les meilleurs résultats.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Restart&lt;/b&gt; deals the same board again, from no tries and 0:0.</source>
        <translation>&lt;b&gt;Recommencer&lt;/b&gt; redistribue la même grille, à zéro coup et 0:0.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Show Tile Numbers&lt;/b&gt; writes each tile&apos;s number in its corner, for pictures whose tiles are hard to tell apart.</source>
        <translation>&lt;b&gt;Afficher les numéros&lt;/b&gt; inscrit le numéro de chaque pièce dans son coin, pour les images dont les pièces se distinguent mal.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Best Results&lt;/b&gt; shows the best time and the fewest tries for each size.</source>
        <translation>&lt;b&gt;Meilleurs résultats&lt;/b&gt; montre le meilleur temps et le moins de coups pour chaque taille.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Paste Picture&lt;/b&gt; takes a picture from the clipboard.</source>
        <translation>&lt;b&gt;Coller une image&lt;/b&gt; prend une image dans le presse-papiers.</translation>
    </message>
    <message>
        <source>&lt;b&gt;How to Play&lt;/b&gt; opens this window.</source>
        <translation>&lt;b&gt;Comment jouer&lt;/b&gt; ouvre cette fenêtre.</translation>
    </message>
    <message>
        <source>While a game runs, slide the tile beside the blank: Left slides the tile on the blank&apos;s right into it, and so on.</source>
        <translation>Pendant une partie, faire glisser une pièce voisine de la case vide&#xa0;: Flèche gauche y fait glisser la pièce située à droite de la case vide, et ainsi de suite.</translation>
    </message>
    <message>
        <source>Start: deal a new board.</source>
        <translation>Démarrer&#xa0;: distribuer une nouvelle grille.</translation>
    </message>
    <message>
        <source>Load Picture: play with a picture of your own.</source>
        <translation>Charger une image&#xa0;: jouer avec une image à vous.</translation>
    </message>
    <message>
        <source>Pause the game and hide the board; Resume it.</source>
        <translation>Mettre la partie en pause et cacher la grille&#xa0;; Reprendre pour continuer.</translation>
    </message>
    <message>
        <source>About the game.</source>
        <translation>À propos du jeu.</translation>
    </message>
    <message>
        <source>Hint: outline the tile to move next.</source>
        <translation>Indice&#xa0;: entourer la pièce à déplacer ensuite.</translation>
    </message>
    <message>
        <source>Undo the last move.</source>
        <translation>Annuler le dernier coup.</translation>
    </message>
    <message>
        <source>Redo the last move taken back.</source>
        <translation>Rétablir le dernier coup annulé.</translation>
    </message>
    <message>
        <source>Paste a picture, or a copied picture file.</source>
        <translation>Coller une image, ou un fichier d’image copié.</translation>
    </message>
    <message>
        <source>This help.</source>
        <translation>Cette aide.</translation>
    </message>
    <message>
        <source>Move between the window&apos;s controls.</source>
        <translation>Passer d’une commande à l’autre dans la fenêtre.</translation>
    </message>
    <message>
        <source>The goal</source>
        <translation>Le but</translation>
    </message>
    <message>
        <source>The picture on the left is cut into tiles, which are dealt onto the board on the right with one grey blank. Slide the tiles back home until the board shows the picture whole, with the blank at the bottom right. The fewer tries and the less time, the better.</source>
        <translation>L’image de gauche est découpée en pièces, distribuées sur la grille de droite avec une case vide grise. Remettez les pièces à leur place en les faisant glisser, jusqu’à ce que la grille montre l’image entière, avec la case vide en bas à droite. Moins il y a de coups et de temps, mieux c’est.</translation>
    </message>
    <message>
        <source>Moving the tiles</source>
        <translation>Déplacer les pièces</translation>
    </message>
    <message>
        <source>Press Start, or pick a size from 3 to 7 under &quot;Number of divisions to be made on picture:&quot;. Then slide a tile next to the blank into it: with the arrow pad at the bottom left, with the arrow keys, or with the mouse: click a tile in the blank&apos;s row or column, and it slides with every tile between it and the blank. You can also drag such a tile toward the blank.</source>
        <translation>Appuyez sur Démarrer, ou choisissez une taille de 3 à 7 sous «&#xa0;Nombre de pièces par côté de l’image&#xa0;:&#xa0;». Faites ensuite glisser dans la case vide une pièce voisine&#xa0;: avec les flèches en bas à gauche, avec les touches fléchées ou avec la souris&#xa0;: cliquez sur une pièce de la ligne ou de la colonne de la case vide, et elle glisse avec toutes les pièces situées entre elle et la case vide. Vous pouvez aussi faire glisser une telle pièce vers la case vide avec la souris.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>The board&apos;s menu</source>
        <translation>Le menu de la grille</translation>
    </message>
    <message>
        <source>Right-click the board, or press Shift+F10 or the Menu key, for its menu:</source>
        <translation>Pour ouvrir son menu, faites un clic droit sur la grille, ou appuyez sur Maj+F10 ou sur la touche Menu&#xa0;:</translation>
    </message>
    <message>
        <source>Your own pictures</source>
        <translation>Vos propres images</translation>
    </message>
    <message>
        <source>Press Load Picture to play with a picture of your own, at least 263 × 263 pixels. You can also drop a picture file on the window, paste one, or name one when you start the game: &lt;tt&gt;tessarine photo.jpg&lt;/tt&gt;. A new picture comes to the board at the next move or game.</source>
        <translation>Appuyez sur Charger une image pour jouer avec une image à vous, d’au moins 263 × 263 pixels. Vous pouvez aussi déposer un fichier d’image sur la fenêtre, en coller une, ou en indiquer une au lancement du jeu&#xa0;: &lt;tt&gt;tessarine photo.jpg&lt;/tt&gt;. Une nouvelle image arrive sur la grille au coup ou à la partie suivante.</translation>
    </message>
    <message>
        <source>What the game keeps</source>
        <translation>Ce que le jeu conserve</translation>
    </message>
    <message>
        <source>&lt;b&gt;Play a Deal&lt;/b&gt; deals the board of a deal number, such as 4-2718281828: the same board on any computer, to race a friend on.</source>
        <translation>&lt;b&gt;Jouer une donne&lt;/b&gt; distribue la grille d’un numéro de donne, par exemple 4-2718281828&#xa0;: la même grille sur n’importe quel ordinateur, pour faire la course avec un ami.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Open Game&lt;/b&gt; and &lt;b&gt;Save Game&lt;/b&gt; read and write a game in a file of your choosing, with all its moves, to play on later or to hand on.</source>
        <translation>&lt;b&gt;Ouvrir une partie&lt;/b&gt; et &lt;b&gt;Enregistrer la partie&lt;/b&gt; lisent et écrivent une partie dans le fichier de votre choix, avec tous ses coups, pour la reprendre plus tard ou la transmettre.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copy Deal Number&lt;/b&gt; copies the number of the board you are playing.</source>
        <translation>&lt;b&gt;Copier le numéro de donne&lt;/b&gt; copie le numéro de la grille que vous jouez.</translation>
    </message>
    <message>
        <source>Exit the game, keeping it for the next start.</source>
        <translation>Quitter le jeu, en conservant la partie pour le prochain lancement.</translation>
    </message>
    <message>
        <source>Save the game in a file.</source>
        <translation>Enregistrer la partie dans un fichier.</translation>
    </message>
    <message>
        <source>Open a saved game.</source>
        <translation>Ouvrir une partie enregistrée.</translation>
    </message>
    <message>
        <source>A game you leave unfinished, by Exit, the close box or the end of your session, is kept and comes back paused at the next start; so does a game whose window you hide or minimise, which pauses meanwhile. Right after Start, a size pick, Open Game or Play a Deal, and until the new game&apos;s first move, Undo brings back the game you left. A game you win, or that Solve finished, is not kept.</source>
        <translation>Une partie que vous laissez inachevée, par Quitter, la case de fermeture ou la fin de votre session, est conservée et revient en pause au prochain lancement&#xa0;; de même pour une partie dont vous masquez ou réduisez la fenêtre, qui se met en pause entre-temps. Juste après Démarrer, le choix d’une taille, Ouvrir une partie ou Jouer une donne, et jusqu’au premier coup de la nouvelle partie, Annuler ramène la partie que vous avez laissée. Une partie gagnée, ou terminée par Résoudre, n’est pas conservée.</translation>
    </message>
    <message>
        <source>The kept games and your best results are in the game&apos;s own folder of your data (&lt;tt&gt;~/.local/share/Vantrell/Tessarine&lt;/tt&gt;); saved games are where you save them. Only a fresh deal played from its start counts among the best results.</source>
        <translation>Les parties conservées et vos meilleurs résultats se trouvent dans le dossier du jeu parmi vos données (&lt;tt&gt;~/.local/share/Vantrell/Tessarine&lt;/tt&gt;)&#xa0;; les parties enregistrées sont là où vous les enregistrez. Seule une nouvelle donne jouée depuis le début compte pour les meilleurs résultats.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Choose the Part&lt;/b&gt; shows your picture whole, with the square the tiles are cut from over it. Drag the square to move it, or a corner of it to resize it, from the box&apos;s size to the picture&apos;s shorter side; the wheel and + and − resize it too, and the arrow keys move it. Enter plays it from the next move or game; Escape leaves it as it was.</source>
        <translation>&lt;b&gt;Choisir la partie&lt;/b&gt; montre votre image entière, avec par-dessus le carré dans lequel les pièces sont découpées. Faites glisser le carré pour le déplacer, ou l’un de ses coins pour le redimensionner, de la taille du cadre jusqu’au petit côté de l’image&#xa0;; la molette et + et − le redimensionnent aussi, et les flèches le déplacent. Entrée le fait jouer dès le coup ou la partie suivante&#xa0;; Échap le laisse tel qu’il était.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fit the Whole Picture&lt;/b&gt;, ticked at the start, plays a picture&apos;s centred square scaled down to the box; unticked, its top-left corner at its natural size. It holds for every picture you take, and sets aside a part you chose.</source>
        <translation>&lt;b&gt;Ajuster l’image entière&lt;/b&gt;, cochée au départ, fait jouer le carré central d’une image réduit à la taille du cadre&#xa0;; décochée, son coin supérieur gauche à sa taille réelle. Ce choix vaut pour toutes les images que vous prenez, et met de côté une partie que vous avez choisie.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zoom In&lt;/b&gt; and &lt;b&gt;Zoom Out&lt;/b&gt; draw the whole window larger or smaller, a quarter at a time, as a screen that much denser would show it; &lt;b&gt;Normal Size&lt;/b&gt; brings it back to 100 %. &lt;b&gt;Fill the Screen&lt;/b&gt; makes it as large as the screen has room for, and chosen again, as it was. The game goes on as it was, and the zoom is kept for the next start.</source>
        <translation>&lt;b&gt;Agrandir&lt;/b&gt; et &lt;b&gt;Réduire&lt;/b&gt; dessinent toute la fenêtre en plus grand ou en plus petit, d’un quart à la fois, comme la montrerait un écran d’autant plus dense&#xa0;; &lt;b&gt;Taille normale&lt;/b&gt; la ramène à 100&#xa0;%. &lt;b&gt;Remplir l’écran&lt;/b&gt; la rend aussi grande que l’écran le permet et, choisi de nouveau, la remet comme avant. La partie continue comme elle était, et le zoom est gardé pour le prochain lancement.</translation>
    </message>
    <message>
        <source>Zoom in: the whole window a step larger.</source>
        <translation>Agrandir&#xa0;: toute la fenêtre d’un cran plus grande.</translation>
    </message>
    <message>
        <source>Zoom out: the whole window a step smaller.</source>
        <translation>Réduire&#xa0;: toute la fenêtre d’un cran plus petite.</translation>
    </message>
    <message>
        <source>The window at its normal size.</source>
        <translation>La fenêtre à sa taille normale.</translation>
    </message>
    <message>
        <source>Fill the screen with the window; again, as it was.</source>
        <translation>Remplir l’écran avec la fenêtre&#xa0;; à nouveau, comme avant.</translation>
    </message>
    <message>
        <source>Open the board&apos;s menu, or the picture&apos;s where it has the focus.</source>
        <translation>Ouvrir le menu de la grille, ou celui de l’image quand elle a le focus.</translation>
    </message>
    <message>
        <source>Right-click the picture on the left for its own menu: Load Picture, Paste Picture, Choose the Part and Fit the Whole Picture.</source>
        <translation>Faites un clic droit sur l’image de gauche pour son propre menu&#xa0;: Charger une image, Coller une image, Choisir la partie et Ajuster l’image entière.</translation>
    </message>
</context>
<context>
    <name>tessarine::PartChooser</name>
    <message>
        <source>Choose the Part</source>
        <translation>Choisir la partie</translation>
    </message>
    <message>
        <source>Drag the square to move it, or a corner to resize it; the arrow keys move it, the wheel and + and − resize it. Enter plays it at the next move or game.</source>
        <translation>Faites glisser le carré pour le déplacer, ou un coin pour le redimensionner&#xa0;; les flèches le déplacent, la molette et + et − le redimensionnent. Entrée le fait jouer au coup ou à la partie suivante.</translation>
    </message>
</context>
<context>
    <name>tessarine::PartView</name>
    <message>
        <source>The part of the picture to play</source>
        <translation>La partie de l’image à jouer</translation>
    </message>
</context>
<context>
    <name>tessarine::PictureSource</name>
    <message>
        <source>There is no picture on the clipboard to paste.</source>
        <translation>Le presse-papiers ne contient aucune image à coller.</translation>
    </message>
    <message>
        <source>Picture Not Loaded</source>
        <translation>Image non chargée</translation>
    </message>
    <message>
        <source>The Picture should be 4000 X 4000 <byte value="xd"/>
<byte value="xd"/>
Selected picture size was Height : %1 Width %2</source>
        <translation>L’image doit mesurer 4000 X 4000 <byte value="xd"/>
<byte value="xd"/>
Taille de l’image choisie&#xa0;: hauteur %1, largeur %2</translation>
    </message>
    <message>
        <source>Picture Rejected</source>
        <translation>Image refusée</translation>
    </message>
    <message>
        <source>It needs at least %1 × %1 pixels; this one is %2 × %3.</source>
        <extracomment>A third line under the two above, in the picture&apos;s own pixels: width × height, then this picture&apos;s.</extracomment>
        <translation>Il faut au moins %1 × %1 pixels&#xa0;; celle-ci en a %2 × %3.</translation>
    </message>
</context>
</TS>
