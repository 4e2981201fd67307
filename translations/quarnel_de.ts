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
        <translation>ausschalten</translation>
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
        <extracomment>The logarithm to base 10, beside the natural one.</extracomment>
        <translation>dekadischer Logarithmus</translation>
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
        <source>hyperbolic</source>
        <translation>Hyperbelfunktion</translation>
    </message>
    <message>
        <source>bitwise exclusive or</source>
        <translation>bitweises exklusives Oder</translation>
    </message>
    <message>
        <source>bitwise or</source>
        <translation>bitweises Oder</translation>
    </message>
    <message>
        <source>bitwise and</source>
        <translation>bitweises Und</translation>
    </message>
    <message>
        <source>bitwise not</source>
        <translation>bitweises Nicht</translation>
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
        <translation>Divisionszeichen</translation>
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
        <extracomment>The decimal separator as a number is said aloud: &quot;12 point 5&quot; for 12.5.</extracomment>
        <translation>Komma</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>bitwise or</source>
        <translation>bitweises Oder</translation>
    </message>
    <message>
        <source>bitwise and</source>
        <translation>bitweises Und</translation>
    </message>
    <message>
        <source>bitwise exclusive or</source>
        <translation>bitweises exklusives Oder</translation>
    </message>
    <message>
        <source>bitwise not</source>
        <translation>bitweises Nicht</translation>
    </message>
    <message>
        <source>decimal logarithm</source>
        <translation>dekadischer Logarithmus</translation>
    </message>
    <message>
        <source>times ten to the power</source>
        <extracomment>The E of a number in scientific notation, said as a number is said aloud: &quot;2 times ten to the power minus 5&quot; for 2E-005.</extracomment>
        <translation>mal zehn hoch</translation>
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
        <translation>Verwendet das Qt-Plattform-Plugin &lt;Name&gt; (xcb, wayland, offscreen, …).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Open the window on the X server &lt;display&gt;.</source>
        <translation>Öffnet das Fenster auf dem X-Server &lt;Anzeige&gt;.</translation>
    </message>
    <message>
        <source>display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>the window system could not be started: no such platform plugin, or no display server where DISPLAY, WAYLAND_DISPLAY or -display point</source>
        <translation>das Fenstersystem ließ sich nicht starten: kein solches Plattform-Plugin, oder kein Display-Server dort, wohin DISPLAY, WAYLAND_DISPLAY oder -display zeigen</translation>
    </message>
    <message>
        <source>needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set, and no -platform or -display is given</source>
        <translation>benötigt eine grafische Sitzung: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt, und weder -platform noch -display ist angegeben</translation>
    </message>
    <message>
        <source>the X display that DISPLAY names cannot be opened: the window opens on Wayland, where its place is neither restored nor saved</source>
        <translation>die X-Anzeige, die DISPLAY nennt, lässt sich nicht öffnen: das Fenster öffnet sich unter Wayland, wo sein Platz weder wiederhergestellt noch gespeichert wird</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>fehlender Wert nach „%1“</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Zeigt die Version an.</translation>
    </message>
    <message>
        <source>empty value for &apos;-%1&apos;</source>
        <translation>leerer Wert für „-%1“</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>lines were left out here: standard error was not being read</source>
        <translation>hier wurden Zeilen ausgelassen: die Standardfehlerausgabe wurde nicht gelesen</translation>
    </message>
    <message>
        <source>%1 is left out: only numbers from 1/64 to 64 times the normal scale are taken</source>
        <translation>%1 wird ignoriert: nur Werte vom 1/64- bis zum 64-Fachen der normalen Skalierung gelten</translation>
    </message>
</context>
</TS>
