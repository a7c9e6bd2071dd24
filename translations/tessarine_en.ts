<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Board</name>
    <message numerus="yes">
        <source>Solved: all %n tiles home, the picture is whole</source>
        <translation>
            <numerusform>Solved: all %n tile home, the picture is whole</numerusform>
            <numerusform>Solved: all %n tiles home, the picture is whole</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blank at row %1, column %2; %3 of %n tiles home</source>
        <extracomment>Not shown: what a screen reader says of the board. %3 tiles of %n are in their home cells; rows and columns count from 1 at the top left.</extracomment>
        <translation>
            <numerusform>Blank at row %1, column %2; %3 of %n tile home</numerusform>
            <numerusform>Blank at row %1, column %2; %3 of %n tiles home</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tessarine::GameWindow</name>
    <message numerus="yes">
        <source>The computer solved the puzzle for you, in %n tries.</source>
        <translation>
            <numerusform>The computer solved the puzzle for you, in %n try.</numerusform>
            <numerusform>The computer solved the puzzle for you, in %n tries.</numerusform>
        </translation>
    </message>
</context>
</TS>
