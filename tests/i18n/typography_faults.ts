<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ScreenReader</name>
    <message>
        <source>key: %1</source>
        <translation>touche : %1</translation>
    </message>
</context>
<context>
    <name>quarnel</name>
    <message>
        <source>%1 is left out: only positive numbers are taken</source>
        <translation>La variable %1 est ignorée : seuls les nombres positifs sont acceptés</translation>
    </message>
</context>
</TS>
