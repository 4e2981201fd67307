<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CalculatorWindow</name>
    <message>
        <source>calculator display</source>
        <translation>Anzeige des Rechners</translation>
    </message>
    <message>
        <source>operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>Control</name>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>divide</source>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>point</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>log</source>
        <translation>Logarithmus</translation>
    </message>
    <message>
        <source>natural log</source>
        <translation>natürlicher Logarithmus</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>x squared</source>
        <translation>x Quadrat</translation>
    </message>
    <message>
        <source>x to the power n</source>
        <translation>x hoch n</translation>
    </message>
    <message>
        <source>factorial</source>
        <translation>Fakultät</translation>
    </message>
    <message>
        <source>change sign</source>
        <translation>Vorzeichen wechseln</translation>
    </message>
    <message>
        <source>backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>clear entry</source>
        <translation>Eingabe löschen</translation>
    </message>
    <message>
        <source>all clear</source>
        <translation>alles löschen</translation>
    </message>
    <message>
        <source>e to the power n</source>
        <translation>e hoch n</translation>
    </message>
    <message>
        <source>10 to the power n</source>
        <translation>10 hoch n</translation>
    </message>
    <message>
        <source>random number</source>
        <translation>Zufallszahl</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>radians</source>
        <translation>Bogenmaß</translation>
    </message>
    <message>
        <source>inverse</source>
        <translation>Umkehrfunktion</translation>
    </message>
    <message>
        <source>exponent</source>
        <translation>Exponent</translation>
    </message>
    <message>
        <source>reciprocal</source>
        <translation>Kehrwert</translation>
    </message>
    <message>
        <source>absolute value</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>exclusive or</source>
        <translation>exklusives Oder</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>not</source>
        <translation>nicht</translation>
    </message>
    <message>
        <source>hyperbolic</source>
        <translation>Hyperbelfunktion</translation>
    </message>
</context>
<context>
    <name>Key</name>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
</context>
<context>
    <name>KeyWord</name>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>slash</source>
        <translation>Schrägstrich</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>Gleichheitszeichen</translation>
    </message>
    <message>
        <source>caret</source>
        <translation>Zirkumflex</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>period</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>number sign</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>Und-Zeichen</translation>
    </message>
    <message>
        <source>backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>division sign</source>
        <translation>Geteiltzeichen</translation>
    </message>
    <message>
        <source>multiplication sign</source>
        <translation>Malzeichen</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>no key</source>
        <translation>keine Taste</translation>
    </message>
    <message>
        <source>key: %1</source>
        <translation>Taste: %1</translation>
    </message>
    <message>
        <source>keys: %1</source>
        <translation>Tasten: %1</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>display %1</source>
        <translation>Anzeige %1</translation>
    </message>
    <message>
        <source>display %1, %2</source>
        <translation>Anzeige %1, %2</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>radians</source>
        <translation>Bogenmaß</translation>
    </message>
    <message>
        <source>inverse on</source>
        <translation>Umkehrfunktion an</translation>
    </message>
    <message>
        <source>inverse off</source>
        <translation>Umkehrfunktion aus</translation>
    </message>
    <message>
        <source>hyperbolic on</source>
        <translation>Hyperbelfunktion an</translation>
    </message>
    <message>
        <source>hyperbolic off</source>
        <translation>Hyperbelfunktion aus</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>exclusive or</source>
        <translation>exklusives Oder</translation>
    </message>
    <message>
        <source>not</source>
        <translation>nicht</translation>
    </message>
    <message>
        <source>logarithm</source>
        <translation>Logarithmus</translation>
    </message>
    <message>
        <source>natural logarithm</source>
        <translation>natürlicher Logarithmus</translation>
    </message>
    <message>
        <source>ten to the power</source>
        <translation>zehn hoch</translation>
    </message>
    <message>
        <source>e to the power</source>
        <translation>e hoch</translation>
    </message>
    <message>
        <source>to the power</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>absolute value</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>arc sine</source>
        <translation>Arkussinus</translation>
    </message>
    <message>
        <source>arc cosine</source>
        <translation>Arkuskosinus</translation>
    </message>
    <message>
        <source>arc tangent</source>
        <translation>Arkustangens</translation>
    </message>
    <message>
        <source>hyperbolic sine</source>
        <translation>Sinus hyperbolicus</translation>
    </message>
    <message>
        <source>hyperbolic cosine</source>
        <translation>Kosinus hyperbolicus</translation>
    </message>
    <message>
        <source>hyperbolic tangent</source>
        <translation>Tangens hyperbolicus</translation>
    </message>
    <message>
        <source>inverse hyperbolic sine</source>
        <translation>Areasinus hyperbolicus</translation>
    </message>
    <message>
        <source>inverse hyperbolic cosine</source>
        <translation>Areakosinus hyperbolicus</translation>
    </message>
    <message>
        <source>inverse hyperbolic tangent</source>
        <translation>Areatangens hyperbolicus</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>random number</source>
        <translation>Zufallszahl</translation>
    </message>
    <message>
        <source>point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>Quadratwurzel</translation>
    </message>
</context>
<context>
    <name>quarnel</name>
    <message>
        <source>Try &apos;quarnel --help&apos; for more information.</source>
        <translation>„quarnel --help“ zeigt weitere Informationen.</translation>
    </message>
    <message>
        <source>A small scientific calculator.</source>
        <translation>Ein kleiner wissenschaftlicher Taschenrechner.</translation>
    </message>
    <message>
        <source>Use the Qt platform plugin &lt;name&gt; (xcb, wayland, offscreen, ...).</source>
        <translation>Das Qt-Plattform-Plugin &lt;Name&gt; verwenden (xcb, wayland, offscreen, …).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Open the window on the X server &lt;display&gt;.</source>
        <translation>Das Fenster auf dem X-Server &lt;Anzeige&gt; öffnen.</translation>
    </message>
    <message>
        <source>display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Empty value for &apos;-%1&apos;.</source>
        <translation>Leerer Wert für „-%1“.</translation>
    </message>
    <message>
        <source>the window system could not be started: no such platform plugin, or no display server where DISPLAY, WAYLAND_DISPLAY or -display point</source>
        <translation>das Fenstersystem ließ sich nicht starten: kein solches Plattform-Plugin, oder kein Display-Server dort, wohin DISPLAY, WAYLAND_DISPLAY oder -display zeigen</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set, and no -platform or -display is given</source>
        <translation>braucht eine grafische Sitzung: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt, und weder -platform noch -display ist angegeben</translation>
    </message>
    <message>
        <source>the X display that DISPLAY names cannot be opened: the window opens on Wayland, where its place is neither restored nor saved</source>
        <translation>die X-Anzeige, die DISPLAY nennt, lässt sich nicht öffnen: das Fenster öffnet sich unter Wayland, wo sein Platz weder wiederhergestellt noch gespeichert wird</translation>
    </message>
    <message>
        <source>lines were left out here: standard error was not being read</source>
        <translation>Zeilen wurden hier ausgelassen: die Standardfehlerausgabe wurde nicht gelesen</translation>
    </message>
    <message>
        <source>%1 is left out: only numbers from 1/64 to 64 times the normal scale are taken</source>
        <translation>%1 wird übergangen: nur Zahlen vom 1/64- bis 64-Fachen der normalen Skalierung gelten</translation>
    </message>
</context>
</TS>
