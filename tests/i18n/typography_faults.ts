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
        <source>%1 is left out: only numbers from 1/64 to 64 times the normal scale are taken</source>
        <translation>La variable %1 est ignorée : seules les valeurs de 1/64 à 64 fois l’échelle normale sont acceptées</translation>
    </message>
</context>
</TS>
