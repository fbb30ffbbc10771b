<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>taal</name>
    <message>
        <source>%1: taal &quot;%2&quot; is onbekend (nl of en); het programma blijft Nederlands</source>
        <translation>%1: language &quot;%2&quot; is unknown (nl or en); the program stays in Dutch</translation>
    </message>
    <message>
        <source>de vertaling %1.qm staat niet in %2; het programma blijft Nederlands</source>
        <translation>the translation %1.qm is not in %2; the program stays in Dutch</translation>
    </message>
</context>
</TS>
